/*
 * Gives the controls a row-by-row view of a dataset, counting rows from 0 where the dataset counts
 * from 1. Reads of a given row go through readRow, which reaches other rows without moving the
 * dataset; edits, appends, field writes and deletions go through datasetToChange, which refuses
 * them in read-only mode. Notices travel the other way, from the data source through the forwarder
 * to the controls. Two functions for the script driver print a dataset and tell its state, whether
 * they are given the dataset or a data source.
 */
#include "platform/data_controls/linked_data_source.h"

#include <ostream>

#include "platform/core/exceptions.h"
#include "platform/core/format.h"
#include "platform/ui/dataset_printer.h"
#include "platform/ui/dataset_status.h"

namespace quelm::data_controls {

namespace {

ui::FieldKind KindOf(db::FieldType type) {
    using db::FieldType;
    switch (type) {
        case FieldType::Memo: return ui::FieldKind::Memo;
        case FieldType::ShortInt:
        case FieldType::SmallInt:
        case FieldType::Integer:
        case FieldType::Word:
        case FieldType::LargeInt: return ui::FieldKind::Integer;
        case FieldType::Float: return ui::FieldKind::Float;
        case FieldType::Currency:
        case FieldType::BCD: return ui::FieldKind::Currency;
        case FieldType::Date: return ui::FieldKind::Date;
        case FieldType::Time: return ui::FieldKind::Time;
        case FieldType::DateTime:
        case FieldType::TimeStamp: return ui::FieldKind::DateTime;
        case FieldType::Boolean: return ui::FieldKind::Boolean;
        case FieldType::Blob:
        case FieldType::Graphic: return ui::FieldKind::Blob;
        // Types with no case above, String and Unknown among them, are shown as text.
        default: return ui::FieldKind::Text;
    }
}

// Prints any dataset of the dataset layer (or the dataset of a data source)
// for the script driver.
bool PrintDataset(Component& component, std::ostream& out) {
    db::Dataset* dataset = dynamic_cast<db::Dataset*>(&component);
    if (!dataset)
        if (auto* source = dynamic_cast<db::DataSource*>(&component)) dataset = source->dataset();
    if (!dataset) return false;
    // The link exists for this call only; its destructor detaches the forwarder again when the
    // function returns.
    LinkedDataSource link;
    link.setDataset(dataset);
    ui::printDatasetLink(link, out);
    return true;
}

const ui::ScopedDatasetPrinter kDatasetPrinter(PrintDataset);

// The state and the pending cached changes of any dataset of the dataset
// layer (or of a data source's dataset) for the script driver.
std::optional<ui::DatasetStatus> DatasetStatusOf(Component& component) {
    db::Dataset* dataset = dynamic_cast<db::Dataset*>(&component);
    if (!dataset)
        if (auto* source = dynamic_cast<db::DataSource*>(&component)) dataset = source->dataset();
    if (!dataset) return std::nullopt;
    switch (dataset->state()) {
        // A closed dataset is reported with no pending changes, without asking it.
        case db::DatasetState::Inactive: return ui::DatasetStatus{"Inactive", false};
        case db::DatasetState::Edit: return ui::DatasetStatus{"Edit", dataset->updatesPending()};
        case db::DatasetState::Insert: return ui::DatasetStatus{"Insert", dataset->updatesPending()};
        default: return ui::DatasetStatus{"Browse", dataset->updatesPending()};
    }
}

const ui::ScopedDatasetStatusReader kDatasetStatusReader(DatasetStatusOf);

}  // namespace

LinkedDataSource::LinkedDataSource(Component* owner, std::string name)
    : db::DataSource(owner, std::move(name)) {
    forwarder_.setDataSource(this);
}

// The member forwarder_ is destroyed before the DataSource base, so it is detached here, while
// both still exist.
LinkedDataSource::~LinkedDataSource() { forwarder_.setDataSource(nullptr); }

db::Dataset& LinkedDataSource::requireDataset() const {
    if (!dataset()) throw Exception(name() + ": Missing DataSet property");
    return *dataset();
}

// A missing dataset is reported before read-only mode is looked at, so the read-only message can
// name the dataset.
db::Dataset& LinkedDataSource::datasetToChange() const {
    db::Dataset& dataset = requireDataset();
    if (readOnly_) throw Exception(linkName() + ": os dados são somente leitura");
    return dataset;
}

// recNo() is -1 while the dataset is closed; the test for row >= 0 keeps a row of -1 from counting
// as current then.
bool LinkedDataSource::isCurrentRow(int row) const { return row >= 0 && row == recNo(); }

template <class Read>
auto LinkedDataSource::readRow(int row, Read read) const -> decltype(read()) {
    using Result = decltype(read());
    // A row that does not exist gives the default of the result type, such as an empty string,
    // instead of raising.
    if (!isActive() || row < 0 || row >= recordCount()) return Result();
    // The current row is read straight from the fields, so the values typed so far are seen; this
    // also covers the row being inserted, which has no record number in the dataset yet.
    if (isCurrentRow(row)) return read();
    return requireDataset().readRecord(row + 1, read);
}

std::string LinkedDataSource::linkName() const { return dataset() ? dataset()->name() : name(); }

bool LinkedDataSource::isActive() const { return dataset() && dataset()->active(); }

bool LinkedDataSource::canModify() const { return !readOnly_ && dataset() && dataset()->canModify(); }

bool LinkedDataSource::isEditing() const { return dataset() && dataset()->isEditing(); }

bool LinkedDataSource::isInserting() const {
    return dataset() && dataset()->state() == db::DatasetState::Insert;
}

// Needs a dataset but not an open one: the fields are listed even while it is closed.
std::vector<ui::FieldInfo> LinkedDataSource::fields() const {
    std::vector<ui::FieldInfo> out;
    if (!dataset()) return out;
    for (int i = 0; i < dataset()->fieldCount(); ++i) {
        const db::Field& field = dataset()->field(i);
        ui::FieldInfo info;
        info.name = field.fieldName();
        info.displayLabel = field.displayName();
        info.kind = KindOf(field.dataType());
        // A field without a size gets a width of 10.
        info.displayWidth = field.size() > 0 ? field.size() : 10;
        info.visible = field.visible;
        info.readOnly = readOnly_ || field.readOnly;
        out.push_back(std::move(info));
    }
    return out;
}

bool LinkedDataSource::hasField(const std::string& name) const {
    return dataset() && dataset()->findField(name) != nullptr;
}

int LinkedDataSource::recordCount() const {
    if (!isActive()) return 0;
    // With 5 records and an insert under way this gives 6, and recNo() gives 5, the 0-based
    // position of the new last row.
    return dataset()->recordCount() + (isInserting() ? 1 : 0);
}

int LinkedDataSource::recNo() const {
    if (!isActive()) return -1;
    if (isInserting()) return dataset()->recordCount();
    return dataset()->recNo() - 1;
}

void LinkedDataSource::moveTo(int row) {
    if (!isActive() || row < 0 || row >= recordCount()) throw Exception(linkName() + ": no record there");
    // Returning here keeps a click on the row being edited from posting it.
    if (isCurrentRow(row)) return;
    // The row is named before the edited one is posted: the post may put a
    // new row among the others (or move the edited one, under a filter).
    db::Dataset& dataset = requireDataset();
    const db::Bookmark target = dataset.readRecord(row + 1, [&] { return dataset.bookmark(); });
    dataset.gotoBookmark(target);
}

// Outside read-only mode the text is a 1-based index into bookmarks_: the first row asked about
// gets "1", the next different one "2". Asking again for a known row finds its old entry. Entries
// are only ever added, never removed or reordered, so a text handed out earlier keeps naming the
// same dataset bookmark.
ui::Bookmark LinkedDataSource::bookmarkAt(int row) const {
    if (readOnly_) return row >= 0 && row < recordCount() ? std::to_string(row + 1) : ui::Bookmark();
    if (isInserting() && isCurrentRow(row)) return {};  // the new row has none until it is posted
    const db::Bookmark mark = readRow(row, [this] { return dataset()->bookmark(); });
    if (mark.empty()) return {};
    for (size_t i = 0; i < bookmarks_.size(); ++i)
        if (bookmarks_[i] == mark) return std::to_string(i + 1);
    bookmarks_.push_back(mark);
    return std::to_string(bookmarks_.size());
}

bool LinkedDataSource::gotoBookmark(const ui::Bookmark& bookmark) {
    const std::optional<int64_t> index = TryStrToInt(bookmark);
    // The text is read by the mode in force now: a row position in read-only mode, an index into
    // bookmarks_ otherwise. A text taken in one mode therefore does not carry over to the other.
    if (readOnly_) {
        if (!index || *index < 1 || *index > recordCount()) return false;
        requireDataset().setRecNo(static_cast<int>(*index));
        return true;
    }
    if (!index || *index < 1 || *index > static_cast<int64_t>(bookmarks_.size())) return false;
    db::Dataset& dataset = requireDataset();
    const db::Bookmark& mark = bookmarks_[static_cast<size_t>(*index - 1)];
    if (!dataset.bookmarkValid(mark)) return false;
    dataset.gotoBookmark(mark);
    return true;
}

std::string LinkedDataSource::displayText(int row, const std::string& field) const {
    return readRow(row, [&] { return requireDataset().fieldByName(field).displayText(); });
}

std::string LinkedDataSource::editText(const std::string& field) const {
    // This reads the current row only, and gives an empty text when there is none.
    if (!isActive() || recNo() < 0) return {};
    return requireDataset().fieldByName(field).asString();
}

Variant LinkedDataSource::value(int row, const std::string& field) const {
    // Tested here although readRow tests it too: readRow would return a default Variant, which is
    // Empty, while a missing row must read as Null.
    if (!isActive() || row < 0 || row >= recordCount()) return Variant::null();
    return readRow(row, [&] { return requireDataset().fieldByName(field).value(); });
}

void LinkedDataSource::edit() {
    db::Dataset& dataset = datasetToChange();
    if (!dataset.isEditing()) dataset.edit();
}

void LinkedDataSource::append() { datasetToChange().append(); }

void LinkedDataSource::setFieldText(const std::string& field, const std::string& text) {
    datasetToChange().fieldByName(field).setAsString(text);
}

void LinkedDataSource::setFieldValue(const std::string& field, const Variant& value) {
    datasetToChange().fieldByName(field).setValue(value);
}

void LinkedDataSource::post() {
    // The mode is tested first, so in read-only mode this does nothing even when no dataset is
    // set; otherwise a missing dataset raises.
    if (!readOnly_) requireDataset().post();
}

void LinkedDataSource::cancel() {
    if (!readOnly_) requireDataset().cancel();
}

void LinkedDataSource::deleteRecord() { datasetToChange().deleteRecord(); }

db::Dataset* DatasetOf(const ui::DatasetLink* link) {
    // A null link is allowed: dynamic_cast of a null pointer gives null, and the result is then
    // nullptr.
    const auto* source = dynamic_cast<const LinkedDataSource*>(link);
    return source ? source->dataset() : nullptr;
}

// ---- notices -------------------------------------------------------------

void LinkedDataSource::Forwarder::activeChanged() {
    // Opening or closing alters both the state and the rows, so both notices are sent, the state
    // first.
    owner_.notifyStateChanged();
    owner_.notifyDataChanged();
}

void LinkedDataSource::Forwarder::dataChanged() {
    owner_.notifyDataChanged();
}

void LinkedDataSource::Forwarder::scrolled() { owner_.notifyDataChanged(); }

void LinkedDataSource::Forwarder::recordChanged(db::Field* field) {
    // A null field is passed on as an empty field name.
    owner_.notifyFieldChanged(field ? field->fieldName() : std::string());
}

void LinkedDataSource::Forwarder::stateChanged() { owner_.notifyStateChanged(); }

void LinkedDataSource::Forwarder::updateData() {
    // In read-only mode the controls hold no typed text to write.
    if (!owner_.readOnly_) owner_.notifyUpdateRecord();
}

}  // namespace quelm::data_controls
