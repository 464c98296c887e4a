/*
 * Answers the questions of data-aware controls from whichever dataset the data source shows at the
 * moment. Controls count rows from 0 and the dataset from 1, so positions are converted wherever
 * they cross. Reading another row goes through atRow(), which moves the dataset and brings it
 * back, while attempts to change data end in refuseChange(). A missing or closed dataset gives
 * empty answers to reads.
 */
#include "host/certificate_forms/dataset_view.h"

#include "platform/core/exceptions.h"

namespace quelm::host {
namespace {

ui::FieldKind kindOf(db::FieldType type) {
    switch (type) {
        case db::FieldType::ShortInt:
        case db::FieldType::SmallInt:
        case db::FieldType::Integer:
        case db::FieldType::Word:
        case db::FieldType::LargeInt: return ui::FieldKind::Integer;
        case db::FieldType::Float: return ui::FieldKind::Float;
        case db::FieldType::Currency:
        case db::FieldType::BCD: return ui::FieldKind::Currency;
        case db::FieldType::Date: return ui::FieldKind::Date;
        case db::FieldType::Time: return ui::FieldKind::Time;
        case db::FieldType::DateTime:
        case db::FieldType::TimeStamp: return ui::FieldKind::DateTime;
        case db::FieldType::Boolean: return ui::FieldKind::Boolean;
        case db::FieldType::Memo: return ui::FieldKind::Memo;
        case db::FieldType::Blob:
        case db::FieldType::Graphic: return ui::FieldKind::Blob;
        case db::FieldType::Unknown:
        case db::FieldType::String: break;
    }
    // Unknown and String arrive here, as would a type the switch does not list.
    return ui::FieldKind::Text;
}

}  // namespace

DatasetView::DatasetView(db::DataSource& source) { setDataSource(&source); }

// Detaches from the source first, so that no notice reaches a view that is being destroyed.
DatasetView::~DatasetView() { setDataSource(nullptr); }

// The dataset is asked for on each call, not stored, so a source switched to another dataset is
// followed. Callers that must not throw check isActive() first.
db::Dataset& DatasetView::rows() const {
    db::Dataset* dataset = db::DataObserver::dataset();
    if (!dataset) throw Exception("The data source shows no dataset");
    return *dataset;
}

std::string DatasetView::linkName() const {
    const db::Dataset* dataset = db::DataObserver::dataset();
    return dataset ? dataset->name() : std::string();
}

bool DatasetView::isActive() const {
    const db::Dataset* dataset = db::DataObserver::dataset();
    return dataset && dataset->active();
}

std::vector<ui::FieldInfo> DatasetView::fields() const {
    std::vector<ui::FieldInfo> infos;
    if (!isActive()) return infos;
    const db::Dataset& dataset = rows();
    for (int i = 0; i < dataset.fieldCount(); ++i) {
        const db::Field& field = dataset.field(i);
        ui::FieldInfo info;
        info.name = field.fieldName();
        info.displayLabel = field.displayName();
        info.kind = kindOf(field.dataType());
        // A field that reports no size keeps the default width of FieldInfo.
        if (field.size() > 0) info.displayWidth = field.size();
        info.visible = field.visible;
        info.readOnly = true;
        infos.push_back(std::move(info));
    }
    return infos;
}

int DatasetView::recordCount() const { return isActive() ? rows().recordCount() : 0; }

// Record 1 is row 0. A closed dataset gives -1, and so would record number 0; editText() takes a
// negative row as nothing to read.
int DatasetView::recNo() const { return isActive() ? rows().recNo() - 1 : -1; }

void DatasetView::moveTo(int row) {
    if (isActive()) rows().setRecNo(row + 1);
}

// Row 4 gives "5", and gotoBookmark("5") returns to record 5, which is row 4 again. A row out of
// range gives an empty bookmark.
ui::Bookmark DatasetView::bookmarkAt(int row) const {
    if (row < 0 || row >= recordCount()) return {};
    return std::to_string(row + 1);
}

bool DatasetView::gotoBookmark(const ui::Bookmark& bookmark) {
    int position = 0;
    try {
        position = std::stoi(bookmark);
    } catch (const std::exception&) {
        // stoi throws for an empty or non-numeric bookmark and for a number too large for int;
        // each counts as not found.
        return false;
    }
    if (position < 1 || position > recordCount()) return false;
    rows().setRecNo(position);
    return true;
}

template <class Read>
auto DatasetView::atRow(int row, Read read) const {
    db::Dataset& dataset = rows();
    const int current = dataset.recNo();
    // The current row is read in place, without moving the dataset or holding the controls.
    if (row + 1 == current) return read(dataset);
    dataset.disableControls();
    try {
        dataset.setRecNo(row + 1);
        // The value is taken by copy before the way back, because the fields then show the
        // original row again.
        auto value = read(dataset);
        // The row is restored before the controls are enabled, so they wake up on the row they
        // showed before.
        dataset.setRecNo(current);
        dataset.enableControls();
        return value;
    } catch (...) {
        // The read's error is the one to report; the way back is best effort.
        try {
            dataset.setRecNo(current);
        } catch (...) {
        }
        dataset.enableControls();
        throw;
    }
}

// The range check also covers a closed dataset, whose recordCount() is 0, so atRow() is not
// reached without rows.
std::string DatasetView::displayText(int row, const std::string& field) const {
    if (row < 0 || row >= recordCount()) return {};
    return atRow(row, [&](db::Dataset& dataset) { return dataset.fieldByName(field).displayText(); });
}

// Reads the current row only, so nothing has to move.
std::string DatasetView::editText(const std::string& field) const {
    if (recNo() < 0) return {};
    return rows().fieldByName(field).asString();
}

// Out of range gives null here, where displayText() gives an empty string.
Variant DatasetView::value(int row, const std::string& field) const {
    if (row < 0 || row >= recordCount()) return Variant::null();
    return atRow(row, [&](db::Dataset& dataset) { return dataset.fieldByName(field).value(); });
}

void DatasetView::refuseChange() const { throw Exception(linkName() + ": os dados são somente leitura"); }

void DatasetView::edit() { refuseChange(); }
void DatasetView::append() { refuseChange(); }
void DatasetView::setFieldText(const std::string&, const std::string&) { refuseChange(); }
void DatasetView::setFieldValue(const std::string&, const Variant&) { refuseChange(); }
void DatasetView::deleteRecord() { refuseChange(); }

}  // namespace quelm::host
