#include "platform/sql/identifiers.h"

#include <algorithm>
#include <cctype>

namespace quelm::sql {

std::string storedName(const ast::Name& name) {
    std::string out;
    for (const ast::Identifier& id : name) {
        if (!out.empty()) out += '.';
        out += id.text;
    }
    return out;
}

std::string quoteIdentifier(const std::string& name) {
    std::string out = "\"";
    for (char c : name) {
        out += c;
        if (c == '"') out += '"';
    }
    return out + "\"";
}

std::string quoteDottedName(const std::string& name) {
    std::string out = "\"";
    for (char c : name) out += c == '.' ? std::string("\".\"") : std::string(1, c);
    return out + "\"";
}

bool equalsNoCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
           });
}

}  // namespace quelm::sql
