#include "platform/core/variant.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "platform/core/exceptions.h"
#include "platform/core/format.h"
#include "platform/core/text.h"

namespace quelm {
namespace {

enum Slot { kNone, kSigned, kUnsigned, kFloat, kBool, kText, kArray, kObject };

[[noreturn]] void cannotConvert(VarType from, const char* to) {
    throw EConvertError(std::string("Could not convert variant of type (") + VarTypeName(from) +
                        ") into type (" + to + ")");
}

bool isSignedKind(VarType t) {
    return t == VarType::Int8 || t == VarType::Int16 || t == VarType::Int32 || t == VarType::Int64;
}
bool isUnsignedKind(VarType t) {
    return t == VarType::UInt8 || t == VarType::UInt16 || t == VarType::UInt32 ||
           t == VarType::UInt64;
}

// Rounds to the nearest integer, halves to the even one.
int64_t roundBankers(double value, VarType from) {
    double r = std::nearbyint(value);
    if (!(r >= -9.2233720368547758e18 && r < 9.2233720368547758e18)) cannotConvert(from, "Int64");
    return static_cast<int64_t>(r);
}

}  // namespace

const char* VarTypeName(VarType type) {
    switch (type) {
        case VarType::Empty: return "Empty";
        case VarType::Null: return "Null";
        case VarType::Boolean: return "Boolean";
        case VarType::Int8: return "Int8";
        case VarType::Int16: return "Int16";
        case VarType::Int32: return "Int32";
        case VarType::Int64: return "Int64";
        case VarType::UInt8: return "UInt8";
        case VarType::UInt16: return "UInt16";
        case VarType::UInt32: return "UInt32";
        case VarType::UInt64: return "UInt64";
        case VarType::Single: return "Single";
        case VarType::Double: return "Double";
        case VarType::Currency: return "Currency";
        case VarType::Date: return "Date";
        case VarType::String: return "String";
        case VarType::UString: return "UString";
        case VarType::Array: return "Array";
        case VarType::Object: return "Object";
    }
    return "Unknown";
}

Variant::Variant(bool value) : type_(VarType::Boolean), value_(value) {}
Variant::Variant(int value) : type_(VarType::Int32), value_(int64_t{value}) {}
Variant::Variant(long value) : type_(VarType::Int64), value_(int64_t{value}) {}
Variant::Variant(long long value) : type_(VarType::Int64), value_(int64_t{value}) {}
Variant::Variant(unsigned int value) : type_(VarType::UInt32), value_(uint64_t{value}) {}
Variant::Variant(unsigned long value) : type_(VarType::UInt64), value_(uint64_t{value}) {}
Variant::Variant(unsigned long long value) : type_(VarType::UInt64), value_(uint64_t{value}) {}
Variant::Variant(double value) : type_(VarType::Double), value_(value) {}
Variant::Variant(const char* value) : type_(VarType::UString), value_(std::string(value ? value : "")) {}
Variant::Variant(const std::string& value) : type_(VarType::UString), value_(value) {}
Variant::Variant(std::string&& value) : type_(VarType::UString), value_(std::move(value)) {}

Variant Variant::null() {
    Variant v;
    v.type_ = VarType::Null;
    return v;
}

#define QUELM_VARIANT_FACTORY(name, ctype, kind, stored) \
    Variant Variant::name(ctype v) {                     \
        Variant result;                                  \
        result.type_ = VarType::kind;                    \
        result.value_ = stored(v);                       \
        return result;                                   \
    }

QUELM_VARIANT_FACTORY(int8, int8_t, Int8, int64_t)
QUELM_VARIANT_FACTORY(int16, int16_t, Int16, int64_t)
QUELM_VARIANT_FACTORY(int32, int32_t, Int32, int64_t)
QUELM_VARIANT_FACTORY(int64, int64_t, Int64, int64_t)
QUELM_VARIANT_FACTORY(uint8, uint8_t, UInt8, uint64_t)
QUELM_VARIANT_FACTORY(uint16, uint16_t, UInt16, uint64_t)
QUELM_VARIANT_FACTORY(uint32, uint32_t, UInt32, uint64_t)
QUELM_VARIANT_FACTORY(uint64, uint64_t, UInt64, uint64_t)
QUELM_VARIANT_FACTORY(single, float, Single, double)
QUELM_VARIANT_FACTORY(date, TDateTime, Date, double)
#undef QUELM_VARIANT_FACTORY

Variant Variant::currency(double v) {
    Variant result;
    result.type_ = VarType::Currency;
    result.value_ = std::nearbyint(v * 10000.0) / 10000.0;
    return result;
}

Variant Variant::ansiString(std::string v) {
    Variant result;
    result.type_ = VarType::String;
    result.value_ = std::move(v);
    return result;
}

Variant Variant::array(Array items) {
    Variant result;
    result.type_ = VarType::Array;
    result.value_ = std::make_shared<Array>(std::move(items));
    return result;
}

Variant Variant::object(std::shared_ptr<void> obj) {
    Variant result;
    result.type_ = VarType::Object;
    result.value_ = std::move(obj);
    return result;
}

bool Variant::isIntegerKind() const { return isSignedKind(type_) || isUnsignedKind(type_); }

bool Variant::isFloatKind() const {
    return type_ == VarType::Single || type_ == VarType::Double || type_ == VarType::Currency;
}

std::string Variant::toString() const {
    switch (type_) {
        case VarType::Empty:
        case VarType::Null: return "";
        case VarType::Boolean: return BoolToStr(std::get<bool>(value_));
        case VarType::Single: {
            // A single holds about seven significant digits.
            double v = std::get<double>(value_);
            char buffer[32];
            std::snprintf(buffer, sizeof buffer, "%.7g", v);
            return FloatToStr(std::strtod(buffer, nullptr));
        }
        case VarType::Double: return FloatToStr(std::get<double>(value_));
        case VarType::Currency: return CurrToStr(std::get<double>(value_));
        case VarType::Date: return DateTimeToStr(std::get<double>(value_));
        case VarType::String:
        case VarType::UString: return std::get<std::string>(value_);
        case VarType::Array:
        case VarType::Object: cannotConvert(type_, "UString");
        default: break;
    }
    if (isSignedKind(type_)) return std::to_string(std::get<int64_t>(value_));
    return std::to_string(std::get<uint64_t>(value_));
}

double Variant::toDouble() const {
    switch (type_) {
        case VarType::Empty: return 0;
        case VarType::Boolean: return std::get<bool>(value_) ? -1 : 0;
        case VarType::Single:
        case VarType::Double:
        case VarType::Currency:
        case VarType::Date: return std::get<double>(value_);
        case VarType::String:
        case VarType::UString: {
            const std::string& text = std::get<std::string>(value_);
            if (auto number = TryStrToFloat(text)) return *number;
            throw EConvertError("Could not convert variant of type (" +
                                std::string(VarTypeName(type_)) + ") into type (Double): '" +
                                text + "'");
        }
        case VarType::Null:
        case VarType::Array:
        case VarType::Object: cannotConvert(type_, "Double");
        default: break;
    }
    if (isSignedKind(type_)) return static_cast<double>(std::get<int64_t>(value_));
    return static_cast<double>(std::get<uint64_t>(value_));
}

int64_t Variant::toInt64() const {
    if (isSignedKind(type_)) return std::get<int64_t>(value_);
    if (isUnsignedKind(type_)) {
        uint64_t v = std::get<uint64_t>(value_);
        if (v > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
            cannotConvert(type_, "Int64");
        return static_cast<int64_t>(v);
    }
    if (isText()) {
        const std::string& text = std::get<std::string>(value_);
        if (auto integer = TryStrToInt(text)) return *integer;
    }
    if (type_ == VarType::Null || type_ == VarType::Array || type_ == VarType::Object)
        cannotConvert(type_, "Int64");
    return roundBankers(toDouble(), type_);
}

int64_t Variant::toInt64Def(int64_t def) const {
    if (isNullOrEmpty()) return def;
    try {
        return toInt64();
    } catch (const EConvertError&) {
        return def;
    }
}

bool Variant::toBool() const {
    switch (type_) {
        case VarType::Empty: return false;
        case VarType::Boolean: return std::get<bool>(value_);
        case VarType::String:
        case VarType::UString: {
            const std::string& text = std::get<std::string>(value_);
            try {
                return StrToBool(text);
            } catch (const EConvertError&) {
                cannotConvert(type_, "Boolean");
            }
        }
        case VarType::Null:
        case VarType::Array:
        case VarType::Object: cannotConvert(type_, "Boolean");
        default: return toDouble() != 0;
    }
}

TDateTime Variant::toDateTime() const {
    if (isText()) {
        const std::string& text = std::get<std::string>(value_);
        if (auto date = TryStrToDateTime(text)) return *date;
        if (auto number = TryStrToFloat(text)) return *number;
        cannotConvert(type_, "Date");
    }
    if (type_ == VarType::Null) cannotConvert(type_, "Date");
    return toDouble();
}

const Variant::Array& Variant::toArray() const {
    if (type_ != VarType::Array) cannotConvert(type_, "Array");
    return *std::get<std::shared_ptr<Array>>(value_);
}

std::shared_ptr<void> Variant::toObject() const {
    if (type_ != VarType::Object) cannotConvert(type_, "Object");
    return std::get<std::shared_ptr<void>>(value_);
}

bool Variant::equalsText(const std::string& text) const {
    switch (type_) {
        case VarType::Null:
        case VarType::Array:
        case VarType::Object: return false;
        case VarType::Empty: return text.empty();
        case VarType::String:
        case VarType::UString: return std::get<std::string>(value_) == text;
        case VarType::Boolean: {
            try {
                return StrToBool(text) == std::get<bool>(value_);
            } catch (const EConvertError&) {
                return false;
            }
        }
        case VarType::Date: {
            if (auto date = TryStrToDateTime(text)) return *date == std::get<double>(value_);
            return false;
        }
        default: {
            auto number = TryStrToFloat(text);
            return number && *number == toDouble();
        }
    }
}

bool Variant::operator==(const Variant& other) const {
    if (isNull() || other.isNull()) return isNull() && other.isNull();
    if (isEmpty() || other.isEmpty()) return isEmpty() && other.isEmpty();
    if (isText() || other.isText()) {
        return isText() && other.isText() &&
               std::get<std::string>(value_) == std::get<std::string>(other.value_);
    }
    if (type_ == VarType::Boolean || other.type_ == VarType::Boolean)
        return type_ == other.type_ && std::get<bool>(value_) == std::get<bool>(other.value_);
    if (type_ == VarType::Array || other.type_ == VarType::Array) {
        if (type_ != other.type_) return false;
        return toArray() == other.toArray();
    }
    if (type_ == VarType::Object || other.type_ == VarType::Object)
        return type_ == other.type_ && toObject() == other.toObject();
    if (isIntegerKind() && other.isIntegerKind()) {
        bool negA = isSignedKind(type_) && std::get<int64_t>(value_) < 0;
        bool negB = isSignedKind(other.type_) && std::get<int64_t>(other.value_) < 0;
        if (negA != negB) return false;
        auto raw = [](const Variant& v) {
            return isSignedKind(v.type_) ? static_cast<uint64_t>(std::get<int64_t>(v.value_))
                                         : std::get<uint64_t>(v.value_);
        };
        return raw(*this) == raw(other);
    }
    return toDouble() == other.toDouble();
}

}  // namespace quelm
