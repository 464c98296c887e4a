#include "platform/db/exact_number.h"

#include <optional>

#include "platform/core/exceptions.h"
#include "platform/core/format.h"
#include "platform/core/format_settings.h"
#include "platform/db/field.h"
#include "platform/sql/number_arithmetic.h"
#include "platform/sql/oracle_format.h"

namespace quelm::db {
namespace {

// Whole numbers up to this magnitude are held exactly by a double.
constexpr int64_t kLargestExactWhole = int64_t(1) << 53;

}  // namespace

ExactNumber::ExactNumber() : number_(sql::wholeNumber(0)) {}

ExactNumber::ExactNumber(int64_t whole) : number_(sql::wholeNumber(whole)) {}

ExactNumber ExactNumber::of(const Variant& value) {
    if (value.isNullOrEmpty()) return ExactNumber();
    if (value.type() == VarType::Decimal) {
        if (std::optional<sql::OracleNumber> n = sql::numberOfDecimal(value)) return ExactNumber(*n);
        throw EConvertError("Could not convert variant of type (Decimal) into type (Double)");
    }
    if (value.isIntegerKind()) return ExactNumber(sql::wholeNumber(value.toInt64()));
    if (value.isText()) return parse(value.toString());
    return ExactNumber(sql::realNumber(value.toDouble()));
}

ExactNumber ExactNumber::of(const Field& field) { return of(field.value()); }

ExactNumber ExactNumber::parse(const std::string& text) {
    const double approximate = StrToFloat(text);
    // What NUMBER cannot hold stays the double it always was.
    if (!sql::decimalOf(approximate)) return ExactNumber(sql::realNumber(approximate));
    sql::NlsSettings nls;
    nls.decimalCharacter = formatSettings().decimalSeparator;
    nls.groupCharacter = formatSettings().thousandSeparator;
    return ExactNumber(sql::parseNumber(text, nullptr, nls));
}

ExactNumber ExactNumber::operator+(const ExactNumber& other) const {
    return ExactNumber(sql::addNumbers(number_, other.number_));
}

ExactNumber ExactNumber::operator-(const ExactNumber& other) const {
    return ExactNumber(sql::subtractNumbers(number_, other.number_));
}

ExactNumber ExactNumber::operator*(const ExactNumber& other) const {
    return ExactNumber(sql::multiplyNumbers(number_, other.number_));
}

ExactNumber ExactNumber::operator/(const ExactNumber& other) const {
    return ExactNumber(sql::divideNumbers(number_, other.number_));
}

ExactNumber ExactNumber::rounded(int decimals) const {
    if (number_.isInteger && decimals >= 0) return *this;
    const std::optional<sql::Decimal> d = sql::decimalOf(number_);
    if (!d) return ExactNumber(sql::realNumber(sql::roundNumber(number_.real, decimals)));
    return ExactNumber(sql::exactNumber(sql::roundDecimal(*d, decimals, false), false));
}

Variant ExactNumber::value() const {
    if (number_.isWide) return Variant::decimal(sql::plainText(number_.wide));
    if (number_.isInteger) {
        if (number_.integer > kLargestExactWhole || number_.integer < -kLargestExactWhole)
            return Variant::decimal(std::to_string(number_.integer));
        return Variant(static_cast<double>(number_.integer));
    }
    return Variant(number_.real);
}

}  // namespace quelm::db
