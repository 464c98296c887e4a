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
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/datetime.h"

namespace quelm {

enum class VarType : uint8_t {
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
    Decimal,   // an exact decimal number of more digits than a double holds (the platform's FMTBcd)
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
    explicit Variant(std::string_view value);  // UString

    Variant(const Variant& other) noexcept { copyFrom(other); }
    Variant(Variant&& other) noexcept { takeFrom(other); }
    Variant& operator=(const Variant& other) noexcept {
        if (this != &other) {
            Variant copy(other);
            swap(copy);
        }
        return *this;
    }
    Variant& operator=(Variant&& other) noexcept {
        if (this != &other) {
            clear();
            takeFrom(other);
        }
        return *this;
    }
    ~Variant() { clear(); }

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
    // An exact decimal, given as its plain text: an optional "-", the digits,
    // "." before the decimals, no exponent, no zero after the last decimal
    // and none before the first digit but the one of "0." ("-1234567890.12345678",
    // "0.00000001"). The database layer makes one for a NUMBER of more
    // significant digits than a double holds. Two Decimals are equal when
    // their texts are.
    static Variant decimal(std::string_view plainText);
    static Variant date(TDateTime v);
    static Variant ansiString(std::string v);
    static Variant array(Array items);
    // An object reference (kind Object); the Variant shares ownership.
    static Variant object(std::shared_ptr<void> obj);

    // Makes this a text of the kind (String or UString) holding text. When
    // it already holds that very text of that kind it is left as it is, so
    // a long text keeps sharing its block with the copies made of it.
    // std::invalid_argument for a kind that is no text.
    void assignText(VarType kind, std::string_view text);

    VarType type() const { return static_cast<VarType>(bytes_[0]); }
    bool isEmpty() const { return type() == VarType::Empty; }
    bool isNull() const { return type() == VarType::Null; }
    // Null or Empty (the platform's VarIsNull-or-unassigned test).
    bool isNullOrEmpty() const { return isNull() || isEmpty(); }
    bool isIntegerKind() const;
    bool isFloatKind() const;  // Single, Double, Currency, Decimal
    bool isNumeric() const { return isIntegerKind() || isFloatKind(); }
    bool isText() const { return type() == VarType::String || type() == VarType::UString; }
    // The bytes of a text kind, valid while this Variant holds them (copies
    // of a longer text share them); empty for the other kinds.
    std::string_view textView() const { return isText() ? text() : std::string_view(); }
    // The plain text of a Decimal ("-1234567890.12345678"), valid while this
    // Variant holds it; empty for the other kinds.
    std::string_view decimalText() const {
        return type() == VarType::Decimal ? text() : std::string_view();
    }

    // Texts up to this many bytes are kept inside the value itself.
    static constexpr size_t kInlineText = 14;

    // VarToStr: Null/Empty give ""; a Decimal gives all its digits with the
    // decimal separator of the settings ("1234567890,12345678").
    std::string toString() const;
    // To a number; text is read with the workstation settings ("12,5" = 12.5);
    // a Decimal gives the double nearest to it.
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
    // A value takes 16 bytes, so that the rows of a large dataset stay small:
    //   byte 0      the kind (VarType);
    //   byte 1      for a text, its length when it is kept in bytes 2 to 15
    //               (up to kInlineText bytes); kShared when bytes 8 to 15
    //               hold a shared block instead (a longer text, an array or
    //               an object, counted by reference and never changed, so
    //               that a copy only takes another reference);
    //   bytes 8-15  the number, Boolean or date of the other kinds.
    struct Shared;
    struct TextBlock;
    struct ArrayBlock;
    struct ObjectBlock;
    static constexpr unsigned char kShared = 0xFF;

    bool holdsShared() const { return bytes_[1] == kShared; }
    void copyFrom(const Variant& other) noexcept {
        std::memcpy(bytes_, other.bytes_, sizeof bytes_);
        if (holdsShared()) retainShared();
    }
    void takeFrom(Variant& other) noexcept {
        std::memcpy(bytes_, other.bytes_, sizeof bytes_);
        std::memset(other.bytes_, 0, sizeof other.bytes_);
    }
    void clear() noexcept {
        if (holdsShared()) releaseShared();
        std::memset(bytes_, 0, sizeof bytes_);
    }
    void swap(Variant& other) noexcept {
        unsigned char kept[sizeof bytes_];
        std::memcpy(kept, bytes_, sizeof bytes_);
        std::memcpy(bytes_, other.bytes_, sizeof bytes_);
        std::memcpy(other.bytes_, kept, sizeof bytes_);
    }
    void retainShared() const noexcept;
    void releaseShared() noexcept;

    void setKind(VarType type) { bytes_[0] = static_cast<unsigned char>(type); }
    void setText(VarType kind, std::string_view text);
    void setShared(VarType kind, Shared* shared);
    Shared* shared() const;
    // The text of a text kind.
    std::string_view text() const;
    int64_t signedValue() const;
    uint64_t unsignedValue() const;
    double floatValue() const;
    bool boolValue() const { return bytes_[8] != 0; }
    template <class T>
    void setScalar(VarType kind, T value) {
        setKind(kind);
        std::memcpy(bytes_ + 8, &value, sizeof value);
    }

    alignas(8) unsigned char bytes_[16] = {};
};

static_assert(sizeof(Variant) == 16);

}  // namespace quelm
