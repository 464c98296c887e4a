#pragma once
// Variant: a value of one of the kinds the platform tells apart.
//
// Conversions follow the platform's rules under the workstation format
// settings (format_settings.h): Null and Empty convert to "" as text, numbers
// use the decimal separator, dates the short date format (plus the time when
// it is not midnight), Booleans read "True"/"False". Empty (unassigned) reads
// as 0 / False where Null raises. A failed conversion raises EConvertError
// ("Could not convert variant of type (Null) into type (Double)").
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/datetime.h"

namespace quelm {

enum class VarType {
    Empty,
    Null,
    Boolean,
    Int8,
    Int16,
    Int32,
    Int64,
    UInt8,   // Byte
    UInt16,  // Word
    UInt32,  // LongWord
    UInt64,
    Single,
    Double,
    Currency,  // fixed point, four decimals
    Date,      // TDateTime
    String,    // the single-byte text kind
    UString,   // the Unicode text kind (the default for text)
    Array,
    Object,
};

// The name of a kind, for messages and tests ("Int32", "UString", ...).
const char* VarTypeName(VarType type);

class Variant {
public:
    using Array = std::vector<Variant>;

    // Empty (unassigned).
    Variant() = default;
    Variant(bool value);
    Variant(int value);             // Int32
    Variant(long value);            // Int64
    Variant(long long value);       // Int64
    Variant(unsigned int value);         // UInt32
    Variant(unsigned long value);        // UInt64
    Variant(unsigned long long value);   // UInt64
    Variant(double value);          // Double
    Variant(const char* value);     // UString
    Variant(const std::string& value);  // UString
    Variant(std::string&& value);       // UString

    static Variant null();
    static Variant empty() { return Variant(); }
    static Variant int8(int8_t v);
    static Variant int16(int16_t v);
    static Variant int32(int32_t v);
    static Variant int64(int64_t v);
    static Variant uint8(uint8_t v);
    static Variant uint16(uint16_t v);
    static Variant uint32(uint32_t v);
    static Variant uint64(uint64_t v);
    static Variant single(float v);
    static Variant currency(double v);  // rounded to four decimals
    static Variant date(TDateTime v);
    static Variant ansiString(std::string v);
    static Variant array(Array items);
    // An object reference (kind Object); the Variant shares ownership.
    static Variant object(std::shared_ptr<void> obj);

    VarType type() const { return type_; }
    bool isEmpty() const { return type_ == VarType::Empty; }
    bool isNull() const { return type_ == VarType::Null; }
    // Null or Empty (the platform's VarIsNull-or-unassigned test).
    bool isNullOrEmpty() const { return isNull() || isEmpty(); }
    bool isIntegerKind() const;
    bool isFloatKind() const;  // Single, Double, Currency
    bool isNumeric() const { return isIntegerKind() || isFloatKind(); }
    bool isText() const { return type_ == VarType::String || type_ == VarType::UString; }

    // VarToStr: Null/Empty give "".
    std::string toString() const;
    // To a number; text is read with the workstation settings ("12,5" = 12.5).
    // Null, arrays, objects and text that is no number raise EConvertError;
    // Empty gives 0, True gives -1, a date gives its day count.
    double toDouble() const;
    // To an integer; floats (and text holding a float) are rounded as the
    // platform does (banker's rounding). Null, out-of-range values and text
    // that is no number raise EConvertError.
    int64_t toInt64() const;
    int toInt() const { return static_cast<int>(toInt64()); }
    // To an integer, or the default when Null/Empty or not convertible.
    int64_t toInt64Def(int64_t def) const;
    // Numbers other than 0 are true; text "True"/"False" (any case) or a
    // number in text; Empty is false; Null and other texts raise EConvertError.
    bool toBool() const;
    // To a TDateTime; text is read with the short date format (then as a day
    // count); Null raises EConvertError.
    TDateTime toDateTime() const;
    const Array& toArray() const;
    std::shared_ptr<void> toObject() const;

    // Equality against text as the platform compares a variant with a string:
    // Null differs from every text (also ""); Empty equals only ""; texts
    // compare exactly (case-sensitive); numbers, Booleans and dates compare
    // with the text read as one (false when it cannot be read).
    bool equalsText(const std::string& text) const;

    // Strict equality of kind class and value (integers compare with integers
    // and floats as numbers, texts with texts; Null equals Null).
    bool operator==(const Variant& other) const;

private:
    VarType type_ = VarType::Empty;
    std::variant<std::monostate, int64_t, uint64_t, double, bool, std::string,
                 std::shared_ptr<Array>, std::shared_ptr<void>>
        value_;
};

}  // namespace quelm
