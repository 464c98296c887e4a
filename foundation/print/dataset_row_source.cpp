/*
 * Adapts a dataset to the row interface of the report layer by forwarding each call to the
 * dataset, whose cursor is the only position kept. A closed dataset looks like one without rows or
 * fields. Name, type, label, value and text all go through field(), which checks the index.
 */
#include "foundation/print/dataset_row_source.h"

#include "platform/core/exceptions.h"

namespace quelm::foundation {

// The switch has no default, so a compiler can warn about a kind added later; until it is mapped,
// it reads as Unknown.
report::FieldType ReportFieldType(db::FieldType type) {
    using F = db::FieldType;
    using R = report::FieldType;
    switch (type) {
        case F::String: return R::String;
        case F::Memo: return R::Memo;
        case F::ShortInt:
        case F::SmallInt: return R::SmallInt;
        case F::Integer: return R::Integer;
        case F::Word: return R::Word;
        case F::LargeInt: return R::LargeInt;
        case F::Float: return R::Float;
        case F::Currency: return R::Currency;
        case F::BCD: return R::BCD;
        case F::Date: return R::Date;
        case F::Time: return R::Time;
        case F::DateTime:
        case F::TimeStamp: return R::DateTime;
        case F::Boolean: return R::Boolean;
        case F::Blob:
        case F::Graphic: return R::Blob;
        case F::Unknown: break;
    }
    return R::Unknown;
}

void DatasetRowSource::first() { dataset_.first(); }

void DatasetRowSource::next() { dataset_.next(); }

void DatasetRowSource::prior() { dataset_.prior(); }

// A closed dataset counts as finished, so a loop testing eof() first stops without reading.
bool DatasetRowSource::eof() const { return !dataset_.active() || dataset_.eof(); }

bool DatasetRowSource::isEmpty() const { return !dataset_.active() || dataset_.isEmpty(); }

int DatasetRowSource::fieldCount() const { return dataset_.active() ? dataset_.fieldCount() : 0; }

db::Field& DatasetRowSource::field(int index) const {
    // With a closed dataset fieldCount() is 0, so every index raises here.
    if (index < 0 || index >= fieldCount()) {
        throw Exception(dataset_.name() + ": no field " + std::to_string(index));
    }
    return dataset_.field(index);
}

std::string DatasetRowSource::fieldName(int index) const { return field(index).fieldName(); }

report::FieldType DatasetRowSource::fieldType(int index) const {
    return ReportFieldType(field(index).dataType());
}

std::string DatasetRowSource::displayLabel(int index) const { return field(index).displayName(); }

Variant DatasetRowSource::value(int index) const {
    // The field is looked up before the test for rows, so a bad index raises even when the dataset
    // is empty.
    db::Field& f = field(index);
    if (dataset_.isEmpty()) return Variant::null();
    return f.value();
}

std::string DatasetRowSource::displayText(int index) const {
    db::Field& f = field(index);
    if (dataset_.isEmpty()) return {};
    return f.displayText();
}

}  // namespace quelm::foundation
