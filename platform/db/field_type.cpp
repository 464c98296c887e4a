#include "platform/db/field_type.h"

#include <cmath>
#include <limits>

#include "platform/core/exceptions.h"

namespace quelm::db {

const char* FieldTypeName(FieldType type) {
    switch (type) {
        case FieldType::Unknown: return "Unknown";
        case FieldType::String: return "String";
        case FieldType::Memo: return "Memo";
        case FieldType::ShortInt: return "ShortInt";
        case FieldType::SmallInt: return "SmallInt";
        case FieldType::Integer: return "Integer";
        case FieldType::Word: return "Word";
        case FieldType::LargeInt: return "LargeInt";
        case FieldType::Float: return "Float";
        case FieldType::Currency: return "Currency";
        case FieldType::BCD: return "BCD";
        case FieldType::Date: return "Date";
        case FieldType::Time: return "Time";
        case FieldType::DateTime: return "DateTime";
        case FieldType::TimeStamp: return "TimeStamp";
        case FieldType::Boolean: return "Boolean";
        case FieldType::Blob: return "Blob";
        case FieldType::Graphic: return "Graphic";
    }
    return "Unknown";
}

bool isIntegerField(FieldType t) {
    return t == FieldType::ShortInt || t == FieldType::SmallInt || t == FieldType::Integer ||
           t == FieldType::Word || t == FieldType::LargeInt;
}
bool isFloatField(FieldType t) {
    return t == FieldType::Float || t == FieldType::Currency || t == FieldType::BCD;
}
bool isNumericField(FieldType t) { return isIntegerField(t) || isFloatField(t); }
bool isDateTimeField(FieldType t) {
    return t == FieldType::Date || t == FieldType::Time || t == FieldType::DateTime ||
           t == FieldType::TimeStamp;
}
bool isTextField(FieldType t) { return t == FieldType::String || t == FieldType::Memo; }
bool isBlobField(FieldType t) {
    return t == FieldType::Blob || t == FieldType::Graphic || t == FieldType::Memo;
}

FieldType fieldTypeOfValue(const Variant& value) {
    switch (value.type()) {
        case VarType::Boolean: return FieldType::Boolean;
        case VarType::Int8: return FieldType::ShortInt;
        case VarType::Int16: return FieldType::SmallInt;
        case VarType::Int32: return FieldType::Integer;
        case VarType::UInt8: return FieldType::Word;
        case VarType::UInt16: return FieldType::Word;
        case VarType::UInt32: return FieldType::LargeInt;
        case VarType::Int64: return FieldType::LargeInt;
        case VarType::UInt64: return FieldType::LargeInt;
        case VarType::Single: return FieldType::Float;
        case VarType::Double: return FieldType::Float;
        case VarType::Currency: return FieldType::Currency;
        case VarType::Decimal: return FieldType::Float;
        case VarType::Date: return FieldType::DateTime;
        case VarType::String: return FieldType::Blob;
        case VarType::UString: return FieldType::String;
        default: return FieldType::Unknown;
    }
}

namespace {

int64_t checkedInteger(const Variant& value, int64_t lo, int64_t hi, FieldType type) {
    int64_t v = value.toInt64();
    if (v < lo || v > hi)
        throw EConvertError("Value " + std::to_string(v) + " is out of range for a " +
                            FieldTypeName(type) + " field");
    return v;
}

}  // namespace

Variant toFieldValue(FieldType type, const Variant& value) {
    if (value.isNullOrEmpty()) return Variant::null();
    if (value.isText() && value.equalsText("") && type != FieldType::Blob &&
        type != FieldType::Graphic)
        return Variant::null();
    switch (type) {
        case FieldType::Unknown:
            return value;
        case FieldType::String:
        case FieldType::Memo:
            if (value.type() == VarType::UString) return value;
            return Variant(value.toString());
        case FieldType::ShortInt:
            return Variant::int8(static_cast<int8_t>(checkedInteger(value, -128, 127, type)));
        case FieldType::SmallInt:
            return Variant::int16(static_cast<int16_t>(checkedInteger(value, -32768, 32767, type)));
        case FieldType::Integer:
            if (value.type() == VarType::Int32) return value;
            return Variant::int32(static_cast<int32_t>(
                checkedInteger(value, std::numeric_limits<int32_t>::min(),
                               std::numeric_limits<int32_t>::max(), type)));
        case FieldType::Word:
            return Variant::uint16(static_cast<uint16_t>(checkedInteger(value, 0, 65535, type)));
        case FieldType::LargeInt:
            if (value.type() == VarType::Int64) return value;
            return Variant::int64(value.toInt64());
        case FieldType::Float:
            // A decimal of more digits than a double holds stays exact.
            if (value.type() == VarType::Double || value.type() == VarType::Decimal) return value;
            return Variant(value.toDouble());
        case FieldType::Currency:
        case FieldType::BCD:
            if (value.type() == VarType::Currency) return value;
            return Variant::currency(value.toDouble());
        case FieldType::Date:
        case FieldType::Time:
        case FieldType::DateTime:
        case FieldType::TimeStamp:
            if (value.type() == VarType::Date) return value;
            return Variant::date(value.toDateTime());
        case FieldType::Boolean:
            if (value.type() == VarType::Boolean) return value;
            return Variant(value.toBool());
        case FieldType::Blob:
        case FieldType::Graphic:
            if (value.type() == VarType::String) return value;
            return Variant::ansiString(value.toString());
    }
    return value;
}

}  // namespace quelm::db
