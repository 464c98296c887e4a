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

namespace {

// The text between two quote characters, each quote inside doubled.
std::string enclose(const std::string& text, char quote) {
    std::string out(1, quote);
    for (char c : text) {
        out += c;
        if (c == quote) out += quote;
    }
    return out + quote;
}

}  // namespace

std::string quoteIdentifier(const std::string& name) { return enclose(name, '"'); }

std::string quoteIdentifiers(const std::vector<std::string>& names) {
    std::string list;
    for (const std::string& name : names) list += (list.empty() ? "" : ", ") + quoteIdentifier(name);
    return list;
}

std::string quoteLiteral(const std::string& text) { return enclose(text, '\''); }

std::string quoteDottedName(const std::string& name) {
    std::string out = "\"";
    for (char c : name) out += c == '.' ? std::string("\".\"") : std::string(1, c);
    return out + "\"";
}

}  // namespace quelm::sql
