/*
 * Chooses the dataset field type for a column from its declared type, precision and scale.
 */
#include "platform/db/connection.h"

#include <algorithm>

namespace quelm::db {

Connection::Connection(Component* owner, std::string name) : CustomConnection(owner, std::move(name)) {}

FieldType Connection::fieldTypeFor(const sql::ColumnInfo& column) const {
    switch (column.type) {
        case sql::ColumnType::Integer:
        case sql::ColumnType::Number: {
            // Decimals decide first: any scale of 1 or more gives Float, whatever the precision.
            if (column.scale >= 1) return FieldType::Float;
            if (column.precision <= 0)
                return column.type == sql::ColumnType::Integer ? FieldType::LargeInt : FieldType::Float;
            // A negative scale adds whole digits: NUMBER(8,-2) holds 9999999900.
            const int digits = column.precision - std::min(column.scale, 0);
            // Each limit keeps the largest number of that many digits within the integer type: 99
            // fits 8 bits, 9999 fits 16, 99999999 fits 32 and 18 nines fit 64. NUMBER(8,-2) counts
            // as 8 + 2 = 10 digits and becomes LargeInt.
            if (digits <= 2) return FieldType::ShortInt;
            if (digits <= 4) return FieldType::SmallInt;
            if (digits <= 8) return FieldType::Integer;
            if (digits <= 18) return FieldType::LargeInt;
            return FieldType::Float;
        }
        case sql::ColumnType::Text:
            return FieldType::String;
        case sql::ColumnType::Date:
            return FieldType::TimeStamp;
        case sql::ColumnType::Blob:
            return FieldType::Blob;
        case sql::ColumnType::Unknown:
            return FieldType::Unknown;
    }
    return FieldType::Unknown;
}

}  // namespace quelm::db
