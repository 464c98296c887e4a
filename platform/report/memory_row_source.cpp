/*
 * Keeps rows in a vector and walks them with a cursor made of current_ and eof_. Adding or
 * clearing rows goes back through first(), and reads by index pass through field(), which raises
 * on a bad one.
 */
#include "platform/report/memory_row_source.h"

#include "platform/core/exceptions.h"

namespace quelm::report {

MemoryRowSource::MemoryRowSource(std::vector<MemoryField> fields) : fields_(std::move(fields)) {}

void MemoryRowSource::addRow(std::vector<Variant> values) {
    if (values.size() != fields_.size()) {
        throw Exception("Row of " + std::to_string(values.size()) + " values for " +
                        std::to_string(fields_.size()) + " fields");
    }
    rows_.push_back(std::move(values));
    first();
}

void MemoryRowSource::clear() {
    rows_.clear();
    first();
}

void MemoryRowSource::first() {
    current_ = 0;
    eof_ = rows_.empty();
}

void MemoryRowSource::next() {
    // On the last row current_ stays put and only eof_ changes: with 3 rows, the third next()
    // after first() leaves index 2 with eof_ set.
    if (current_ + 1 < rowCount()) {
        ++current_;
    } else {
        eof_ = true;
    }
}

void MemoryRowSource::prior() {
    if (rows_.empty()) return;
    eof_ = false;
    if (current_ > 0) --current_;
}

const MemoryField& MemoryRowSource::field(int index) const {
    if (index < 0 || index >= fieldCount()) {
        throw Exception("Field index " + std::to_string(index) + " out of range");
    }
    return fields_[static_cast<size_t>(index)];
}

std::string MemoryRowSource::fieldName(int index) const { return field(index).name; }

FieldType MemoryRowSource::fieldType(int index) const { return field(index).type; }

std::string MemoryRowSource::displayLabel(int index) const {
    const MemoryField& f = field(index);
    return f.label.empty() ? f.name : f.label;
}

Variant MemoryRowSource::value(int index) const {
    // Called for its range check alone, since the row below is indexed unchecked; addRow()
    // guarantees a value per field in each row.
    field(index);
    if (rows_.empty()) return Variant::null();
    return rows_[static_cast<size_t>(current_)][static_cast<size_t>(index)];
}

}  // namespace quelm::report
