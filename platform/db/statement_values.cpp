#include "platform/db/statement_values.h"

namespace quelm::db {

Variant toStatementValue(const Variant& value) {
    switch (value.type()) {
        case VarType::Empty:
        case VarType::Null:
            return Variant::null();
        case VarType::Boolean:
            return Variant::int64(value.toBool() ? 1 : 0);
        case VarType::Int64:
        case VarType::Double:
        case VarType::Decimal:
        case VarType::Date:
        case VarType::String:
        case VarType::UString:
            return value;
        default:
            if (value.isIntegerKind()) return Variant::int64(value.toInt64());
            if (value.isFloatKind()) return Variant(value.toDouble());
            return Variant(value.toString());
    }
}

}  // namespace quelm::db
