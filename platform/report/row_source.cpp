/*
 * Sorts field types into whole-number, fractional and date/time kinds, and finds fields by name
 * using the fieldCount() and fieldName() each source supplies.
 */
#include "platform/report/row_source.h"

#include "platform/core/exceptions.h"
#include "platform/core/text.h"

namespace quelm::report {

bool isIntegerField(FieldType type) {
    return type == FieldType::SmallInt || type == FieldType::Integer || type == FieldType::Word ||
           type == FieldType::LargeInt;
}

bool isFloatField(FieldType type) {
    return type == FieldType::Float || type == FieldType::Currency || type == FieldType::BCD;
}

bool isDateTimeField(FieldType type) {
    return type == FieldType::Date || type == FieldType::Time || type == FieldType::DateTime;
}

// Searches from index 0, so if several names match, the lowest index wins.
int RowSource::fieldIndex(const std::string& name) const {
    const int count = fieldCount();
    for (int i = 0; i < count; ++i) {
        if (SameText(fieldName(i), name)) return i;
    }
    return -1;
}

// Index 0 is a valid field, so only a negative result counts as absent.
int RowSource::requireField(const std::string& name) const {
    const int index = fieldIndex(name);
    if (index < 0) throw Exception("Field '" + name + "' not found");
    return index;
}

}  // namespace quelm::report
