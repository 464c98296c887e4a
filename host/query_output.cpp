#include "host/query_output.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "platform/core/format.h"
#include "platform/sql/oracle_number.h"

namespace quelm::host {

namespace {

// Fixed notation of the decimal the double stands for in the database (its
// 15 significant digits), so sums such as 1228.5220000000002 read 1228.522
// and 2E125 reads 2 and 125 zeros, not the double's binary expansion.
std::string plainNumber(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (const std::optional<sql::Decimal> decimal = sql::decimalOf(value)) return sql::plainText(*decimal);
    // Beyond the range of NUMBER: the double rounded to 15 digits.
    char rounded[64];
    std::snprintf(rounded, sizeof rounded, "%.14e", value);
    value = std::strtod(rounded, nullptr);
    if (value == 0) return "0";  // also -0
    char buffer[512];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

std::string escapedText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            default: out += c;
        }
    }
    return out;
}

}  // namespace

std::string formatField(const Variant& value, sql::ColumnType type) {
    if (value.isNullOrEmpty()) return "";
    if (type == sql::ColumnType::Blob) return "[BLOB " + std::to_string(value.toString().size()) + " bytes]";
    switch (value.type()) {
        case VarType::Date:
            return FormatDateTime("dd/mm/yyyy hh:nn:ss", value.toDateTime());
        case VarType::Boolean:
            return value.toBool() ? "1" : "0";
        case VarType::Single:
        case VarType::Double:
        case VarType::Currency:
            return plainNumber(value.toDouble());
        case VarType::Decimal:
            return std::string(value.decimalText());  // every digit the database keeps
        default:
            break;
    }
    if (value.isIntegerKind()) return std::to_string(value.toInt64());
    return escapedText(value.toString());
}

int64_t writeQueryResult(sql::Statement& statement, std::ostream& out) {
    const int columns = statement.columnCount();
    for (int i = 0; i < columns; ++i) {
        if (i > 0) out << '\t';
        out << statement.column(i).name;
    }
    out << '\n';
    int64_t rows = 0;
    while (statement.next()) {
        for (int i = 0; i < columns; ++i) {
            if (i > 0) out << '\t';
            out << formatField(statement.value(i), statement.column(i).type);
        }
        out << '\n';
        ++rows;
    }
    return rows;
}

}  // namespace quelm::host
