/*
 * Keeps a value of one of many kinds in a small byte buffer and converts it to the others. Numbers
 * lie in the eight bytes from offset 8, short texts from offset 2 with their length in byte 1, and
 * longer texts, arrays and objects in a reference-counted heap block whose pointer takes the
 * number's place. Numeric input is widened to int64_t, uint64_t or double when stored, so the kind
 * must be consulted to pick the matching reader. Conversions switch on the kind, pass texts to the
 * parsers and raise EConvertError when there is no result. Equality settles the special kinds
 * first and compares what remains as numbers.
 */
#include "platform/core/variant.h"

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <new>
#include <stdexcept>
#include <type_traits>

#include "platform/core/exceptions.h"
#include "platform/core/format.h"
#include "platform/core/format_settings.h"
#include "platform/core/text.h"

namespace quelm {
namespace {

[[noreturn]] void cannotConvert(VarType from, const char* to) {
    throw EConvertError(std::string("Could not convert variant of type (") + VarTypeName(from) +
                        ") into type (" + to + ")");
}

// Tells which reader fits the stored bytes: signedValue for these kinds, unsignedValue for those
// of isUnsignedKind.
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
    // The test is negated so that NaN, which fails both comparisons, is refused too. The upper
    // bound is 2^63, one more than the largest int64_t, hence the strict "<"; casting a value
    // outside the range would be undefined. Under the default rounding mode 2.5 becomes 2 and 3.5
    // becomes 4.
    if (!(r >= -9.2233720368547758e18 && r < 9.2233720368547758e18)) cannotConvert(from, "Int64");
    return static_cast<int64_t>(r);
}

}  // namespace

// What a shared block holds: a text longer than the inline room, the items
// of an array or an object reference. Made once, never changed, freed with
// its last reference.
struct Variant::Shared {
    // Tells releaseShared which block type surrounds the header. String, UString and Decimal
    // values all use Text blocks.
    enum class Holds : uint8_t { Text, Array, Object };
    explicit Shared(Holds holds) : holds(holds) {}
    // Starts at 1 for the variant the block is made for, so setShared adds no reference.
    std::atomic<uint32_t> references{1};
    const Holds holds;
};

// A text block: the header, then the bytes of the text in the same
// allocation. The header is the first member of each block, so a block and
// its header share their address.
struct Variant::TextBlock {
    explicit TextBlock(size_t length) : length(length) {}
    Shared header{Shared::Holds::Text};
    size_t length;
    // The text starts right behind the struct, in the extra bytes make reserves. No terminating
    // zero is stored, so readers must go by length.
    char* bytes() { return reinterpret_cast<char*>(this + 1); }

    static Shared* make(std::string_view text) {
        // One raw allocation holds header and text, which is why the block is built by placement
        // new and must be released through free below, not by a delete expression.
        void* memory = ::operator new(sizeof(TextBlock) + text.size());
        auto* block = new (memory) TextBlock(text.size());
        if (!text.empty()) std::memcpy(block->bytes(), text.data(), text.size());
        return &block->header;
    }
    static void free(TextBlock* block) {
        block->~TextBlock();
        ::operator delete(block);
    }
};

struct Variant::ArrayBlock {
    Shared header{Shared::Holds::Array};
    Array items;
};

struct Variant::ObjectBlock {
    Shared header{Shared::Holds::Object};
    std::shared_ptr<void> object;
};

// Relaxed order is enough because the caller already holds a reference, so the block cannot be
// freed meanwhile.
void Variant::retainShared() const noexcept { shared()->references.fetch_add(1, std::memory_order_relaxed); }

void Variant::releaseShared() noexcept {
    Shared* block = shared();
    // fetch_sub returns the count before the decrement, so 1 means this was the last reference.
    // The acquire-release order makes other threads' earlier use of the block complete before it
    // is freed. The variant's bytes still hold the pointer afterwards, so the caller must
    // overwrite or reset them.
    if (block->references.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
    switch (block->holds) {
        case Shared::Holds::Text: TextBlock::free(reinterpret_cast<TextBlock*>(block)); break;
        case Shared::Holds::Array: delete reinterpret_cast<ArrayBlock*>(block); break;
        case Shared::Holds::Object: delete reinterpret_cast<ObjectBlock*>(block); break;
    }
}

// Takes over the block's first reference. Whatever the variant held before is not released here.
void Variant::setShared(VarType kind, Shared* block) {
    setKind(kind);
    // The same byte holds the length of an inline text; kShared in it marks that a block pointer
    // follows at offset 8.
    bytes_[1] = kShared;
    std::memcpy(bytes_ + 8, &block, sizeof block);
}

Variant::Shared* Variant::shared() const {
    // A block is reached from its header (its first member).
    static_assert(std::is_standard_layout_v<TextBlock> && std::is_standard_layout_v<ArrayBlock> &&
                  std::is_standard_layout_v<ObjectBlock>);
    Shared* block = nullptr;
    std::memcpy(&block, bytes_ + 8, sizeof block);
    return block;
}

// Overwrites without releasing, so it may only run on a fresh or cleared variant. A text of
// exactly kInlineText bytes still fits inline; one byte more goes to a block.
void Variant::setText(VarType kind, std::string_view text) {
    if (text.size() <= kInlineText) {
        setKind(kind);
        bytes_[1] = static_cast<unsigned char>(text.size());
        if (!text.empty()) std::memcpy(bytes_ + 2, text.data(), text.size());
    } else {
        setShared(kind, TextBlock::make(text));
    }
}

std::string_view Variant::text() const {
    // The view points into this variant's own bytes or into its block, so it must not be used
    // after the variant changes or goes away.
    if (!holdsShared()) return {reinterpret_cast<const char*>(bytes_ + 2), bytes_[1]};
    auto* block = reinterpret_cast<TextBlock*>(shared());
    return {block->bytes(), block->length};
}

// This and the next two readers reinterpret the same eight bytes without checking the kind; the
// caller must have done so. memcpy avoids reading the byte buffer through a pointer of another
// type.
int64_t Variant::signedValue() const {
    int64_t v;
    std::memcpy(&v, bytes_ + 8, sizeof v);
    return v;
}

uint64_t Variant::unsignedValue() const {
    uint64_t v;
    std::memcpy(&v, bytes_ + 8, sizeof v);
    return v;
}

double Variant::floatValue() const {
    double v;
    std::memcpy(&v, bytes_ + 8, sizeof v);
    return v;
}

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
        case VarType::Decimal: return "Decimal";
        case VarType::Date: return "Date";
        case VarType::String: return "String";
        case VarType::UString: return "UString";
        case VarType::Array: return "Array";
        case VarType::Object: return "Object";
    }
    return "Unknown";
}

Variant::Variant(bool value) { setScalar(VarType::Boolean, value); }
// Widening keeps the sign, so an Int32 of -1 is stored as a 64-bit -1 and signedValue needs no
// case per width.
Variant::Variant(int value) { setScalar(VarType::Int32, int64_t{value}); }
Variant::Variant(long value) { setScalar(VarType::Int64, int64_t{value}); }
Variant::Variant(long long value) { setScalar(VarType::Int64, int64_t{value}); }
Variant::Variant(unsigned int value) { setScalar(VarType::UInt32, uint64_t{value}); }
Variant::Variant(unsigned long value) { setScalar(VarType::UInt64, uint64_t{value}); }
Variant::Variant(unsigned long long value) { setScalar(VarType::UInt64, uint64_t{value}); }
Variant::Variant(double value) { setScalar(VarType::Double, value); }
// A null pointer becomes an empty UString; building a string_view from it directly would be
// undefined.
Variant::Variant(const char* value) { setText(VarType::UString, value ? std::string_view(value) : std::string_view()); }
Variant::Variant(const std::string& value) { setText(VarType::UString, value); }
// The bytes are copied even from a temporary, since the text has to live in the variant's own
// storage.
Variant::Variant(std::string&& value) { setText(VarType::UString, value); }
Variant::Variant(std::string_view value) { setText(VarType::UString, value); }

Variant Variant::null() {
    Variant v;
    v.setKind(VarType::Null);
    return v;
}

// ctype limits the range the caller can pass, while stored is the wide type that goes into the
// buffer: uint8(200) is kept as a uint64_t 200 with kind UInt8.
#define QUELM_VARIANT_FACTORY(name, ctype, kind, stored) \
    Variant Variant::name(ctype v) {                     \
        Variant result;                                  \
        result.setScalar(VarType::kind, stored(v));      \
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
    // Rounds to four decimals: 1.23456 is scaled to 12345.6, rounded to 12346 and stored as
    // 1.2346.
    result.setScalar(VarType::Currency, std::nearbyint(v * 10000.0) / 10000.0);
    return result;
}

Variant Variant::decimal(std::string_view plainText) {
    Variant result;
    result.setText(VarType::Decimal, plainText);
    return result;
}

Variant Variant::ansiString(std::string v) {
    Variant result;
    result.setText(VarType::String, v);
    return result;
}

void Variant::assignText(VarType kind, std::string_view newText) {
    // Decimal is refused as well, although its value is also stored as text.
    if (kind != VarType::String && kind != VarType::UString)
        throw std::invalid_argument(std::string("assignText: ") + VarTypeName(kind) + " is no text kind");
    // Equal content of the same kind keeps the present bytes or block and saves an allocation. A
    // String is still rewritten when the same text is assigned as UString.
    if (type() == kind && text() == newText) return;
    clear();
    setText(kind, newText);
}

Variant Variant::array(Array items) {
    // The unique_ptr frees the block if something throws before release() hands it to the variant;
    // from then on releaseShared frees it.
    auto block = std::make_unique<ArrayBlock>();
    block->items = std::move(items);
    Variant result;
    result.setShared(VarType::Array, &block.release()->header);
    return result;
}

Variant Variant::object(std::shared_ptr<void> obj) {
    auto block = std::make_unique<ObjectBlock>();
    block->object = std::move(obj);
    Variant result;
    result.setShared(VarType::Object, &block.release()->header);
    return result;
}

bool Variant::isIntegerKind() const { return isSignedKind(type()) || isUnsignedKind(type()); }

// Decimal counts as a float kind though it is stored as text, and Date does not though it is
// stored as a double.
bool Variant::isFloatKind() const {
    return type() == VarType::Single || type() == VarType::Double || type() == VarType::Currency ||
           type() == VarType::Decimal;
}

std::string Variant::toString() const {
    switch (type()) {
        case VarType::Empty:
        case VarType::Null: return "";
        case VarType::Boolean: return BoolToStr(boolValue());
        case VarType::Single: {
            // A single holds about seven significant digits.
            double v = floatValue();
            char buffer[32];
            // A Single of 0.1 widened to double is 0.10000000149..., which would show its extra
            // digits; "%.7g" cuts it to 0.1. Both snprintf and strtod follow the C locale, so they
            // agree on the decimal point.
            std::snprintf(buffer, sizeof buffer, "%.7g", v);
            return FloatToStr(std::strtod(buffer, nullptr));
        }
        case VarType::Double: return FloatToStr(floatValue());
        case VarType::Currency: return CurrToStr(floatValue());
        case VarType::Decimal: {
            std::string digits(text());
            // Only the decimal point is adapted to the settings; the digits never pass through a
            // double and keep their full precision.
            for (char& c : digits)
                if (c == '.') c = formatSettings().decimalSeparator;
            return digits;
        }
        case VarType::Date: return DateTimeToStr(floatValue());
        case VarType::String:
        case VarType::UString: return std::string(text());
        case VarType::Array:
        case VarType::Object: cannotConvert(type(), "UString");
        default: break;
    }
    // The switch has dealt with the other kinds, so only integers get here.
    if (isSignedKind(type())) return std::to_string(signedValue());
    return std::to_string(unsignedValue());
}

double Variant::toDouble() const {
    switch (type()) {
        case VarType::Empty: return 0;
        // True counts as -1, and toInt64 passes that on. Empty converts to 0, whereas Null raises.
        case VarType::Boolean: return boolValue() ? -1 : 0;
        case VarType::Single:
        case VarType::Double:
        case VarType::Currency:
        case VarType::Date: return floatValue();
        case VarType::Decimal: return std::strtod(std::string(text()).c_str(), nullptr);
        case VarType::String:
        case VarType::UString: {
            const std::string text(this->text());
            if (auto number = TryStrToFloat(text)) return *number;
            throw EConvertError("Could not convert variant of type (" +
                                std::string(VarTypeName(type())) + ") into type (Double): '" +
                                text + "'");
        }
        case VarType::Null:
        case VarType::Array:
        case VarType::Object: cannotConvert(type(), "Double");
        default: break;
    }
    if (isSignedKind(type())) return static_cast<double>(signedValue());
    return static_cast<double>(unsignedValue());
}

int64_t Variant::toInt64() const {
    if (isSignedKind(type())) return signedValue();
    if (isUnsignedKind(type())) {
        uint64_t v = unsignedValue();
        // Only a UInt64 can exceed the limit: 9223372036854775808 is refused, while the narrower
        // unsigned kinds always fit.
        if (v > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
            cannotConvert(type(), "Int64");
        return static_cast<int64_t>(v);
    }
    if (isText()) {
        const std::string text(this->text());
        if (auto integer = TryStrToInt(text)) return *integer;
    }
    if (type() == VarType::Null || type() == VarType::Array || type() == VarType::Object)
        cannotConvert(type(), "Int64");
    return roundBankers(toDouble(), type());
}

int64_t Variant::toInt64Def(int64_t def) const {
    // Without this test Empty would give 0 instead of def.
    if (isNullOrEmpty()) return def;
    try {
        return toInt64();
    } catch (const EConvertError&) {
        // Covers unreadable texts, values out of range and kinds without a number. Exceptions of
        // another type pass through.
        return def;
    }
}

bool Variant::toBool() const {
    switch (type()) {
        case VarType::Empty: return false;
        case VarType::Boolean: return boolValue();
        case VarType::String:
        case VarType::UString: {
            const std::string text(this->text());
            try {
                return StrToBool(text);
            } catch (const EConvertError&) {
                // Replaces the parser's error by one that names the variant's kind and the target.
                cannotConvert(type(), "Boolean");
            }
        }
        case VarType::Null:
        case VarType::Array:
        case VarType::Object: cannotConvert(type(), "Boolean");
        // Nothing is rounded first, so 0.5 is true here although toInt64 makes it 0.
        default: return toDouble() != 0;
    }
}

TDateTime Variant::toDateTime() const {
    if (isText()) {
        const std::string text(this->text());
        // The date reading has precedence; a text that is only a number is then taken as the raw
        // date value.
        if (auto date = TryStrToDateTime(text)) return *date;
        if (auto number = TryStrToFloat(text)) return *number;
        cannotConvert(type(), "Date");
    }
    if (type() == VarType::Null) cannotConvert(type(), "Date");
    return toDouble();
}

// The reference points into the shared block, so it stays valid only while some variant still
// refers to that block.
const Variant::Array& Variant::toArray() const {
    if (type() != VarType::Array) cannotConvert(type(), "Array");
    return reinterpret_cast<const ArrayBlock*>(shared())->items;
}

// The returned pointer shares ownership, so the object can outlive the variant.
std::shared_ptr<void> Variant::toObject() const {
    if (type() != VarType::Object) cannotConvert(type(), "Object");
    return reinterpret_cast<const ObjectBlock*>(shared())->object;
}

// A text that cannot be parsed counts as unequal instead of raising. Empty equals "", but Null
// equals no text at all.
bool Variant::equalsText(const std::string& text) const {
    switch (type()) {
        case VarType::Null:
        case VarType::Array:
        case VarType::Object: return false;
        case VarType::Empty: return text.empty();
        case VarType::String:
        case VarType::UString: return this->text() == text;
        case VarType::Boolean: {
            try {
                return StrToBool(text) == boolValue();
            } catch (const EConvertError&) {
                return false;
            }
        }
        case VarType::Date: {
            // Compares the parsed value exactly, without tolerance.
            if (auto date = TryStrToDateTime(text)) return *date == floatValue();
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
    // A text never equals a number, so "5" and 5 differ. The two text kinds are equal when their
    // bytes are.
    if (isText() || other.isText()) {
        return isText() && other.isText() &&
               text() == other.text();
    }
    if (type() == VarType::Boolean || other.type() == VarType::Boolean)
        return type() == other.type() && boolValue() == other.boolValue();
    if (type() == VarType::Array || other.type() == VarType::Array) {
        if (type() != other.type()) return false;
        return toArray() == other.toArray();
    }
    // Two object variants are equal when they point to the same object; its content is not looked
    // at.
    if (type() == VarType::Object || other.type() == VarType::Object)
        return type() == other.type() && toObject() == other.toObject();
    // Compared as written, without loss through double, so 1.5 and 1.50 differ. A Decimal against
    // another number kind is compared by value at the end.
    if (type() == VarType::Decimal && other.type() == VarType::Decimal) return text() == other.text();
    if (isIntegerKind() && other.isIntegerKind()) {
        bool negA = isSignedKind(type()) && signedValue() < 0;
        bool negB = isSignedKind(other.type()) && other.signedValue() < 0;
        // Needed before the comparison as uint64_t: -1 would become 18446744073709551615 there and
        // equal the largest UInt64. With equal signs the raw comparison is exact, even beyond the
        // 2^53 a double can tell apart.
        if (negA != negB) return false;
        auto raw = [](const Variant& v) {
            return isSignedKind(v.type()) ? static_cast<uint64_t>(v.signedValue())
                                         : v.unsignedValue();
        };
        return raw(*this) == raw(other);
    }
    // Mixed number kinds and dates meet here as doubles. An Int32 of 2 equals a Double of 2.0, but
    // a Single of 0.1 differs from a Double of 0.1, since widening keeps the Single's rounding
    // error.
    return toDouble() == other.toDouble();
}

}  // namespace quelm
