#include "platform/sql/number_storage.h"

#include <charconv>
#include <cstring>
#include <string_view>

namespace quelm::sql {
namespace {

constexpr char kWideMark[] = "\xFFN";
constexpr size_t kWideMarkSize = 2;

}  // namespace

std::optional<OracleNumber> wideNumber(const void* bytes, int size) {
    if (!bytes || size <= static_cast<int>(kWideMarkSize) || std::memcmp(bytes, kWideMark, kWideMarkSize) != 0)
        return std::nullopt;
    const std::string_view text(static_cast<const char*>(bytes) + kWideMarkSize, size - kWideMarkSize);
    std::optional<Decimal> d = parsePlain(text);
    if (!d) return std::nullopt;
    return exactNumber(*d, false);
}

std::optional<OracleNumber> wideNumber(sqlite3_value* value) {
    if (sqlite3_value_type(value) != SQLITE_BLOB) return std::nullopt;
    const void* bytes = sqlite3_value_blob(value);
    return wideNumber(bytes, sqlite3_value_bytes(value));
}

std::optional<OracleNumber> storedNumber(sqlite3_value* value) {
    switch (sqlite3_value_type(value)) {
        case SQLITE_INTEGER: return wholeNumber(sqlite3_value_int64(value));
        case SQLITE_FLOAT: return realNumber(sqlite3_value_double(value));
        case SQLITE_BLOB: return wideNumber(value);
        default: return std::nullopt;
    }
}

std::string wideBytes(const Decimal& d) { return kWideMark + plainText(d); }

void resultWideNumber(sqlite3_context* ctx, const Decimal& wide) {
    const std::string bytes = wideBytes(wide);
    sqlite3_result_blob(ctx, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
}

void bindNumber(sqlite3_stmt* stmt, int index, const OracleNumber& n) {
    if (n.isInteger) {
        sqlite3_bind_int64(stmt, index, n.integer);
    } else if (!n.isWide) {
        sqlite3_bind_double(stmt, index, n.real);
    } else {
        const std::string bytes = wideBytes(n.wide);
        sqlite3_bind_blob(stmt, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
    }
}

std::string numberLiteral(const OracleNumber& n) {
    if (n.isInteger) return std::to_string(n.integer);
    if (!n.isWide) {
        // The shortest text that reads back as the double.
        char text[40];
        auto end = std::to_chars(text, text + sizeof text, n.real).ptr;
        std::string out(text, end);
        if (out.find_first_of(".e") == std::string::npos) out += ".0";
        return out;
    }
    static const char kHex[] = "0123456789ABCDEF";
    std::string out = "X'";
    for (unsigned char c : wideBytes(n.wide)) {
        out += kHex[c >> 4];
        out += kHex[c & 0x0F];
    }
    return out + "'";
}

}  // namespace quelm::sql
