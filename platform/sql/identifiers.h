#pragma once
// Names of tables, columns and sequences as this layer stores, quotes and
// compares them (and text literals, quoted alike). Unquoted Oracle names are already upper case when they get
// here (the lexer folds them); these helpers never fold accented letters.
#include <string>
#include <string_view>
#include <vector>

#include "platform/sql/ast.h"

namespace quelm::sql {

// The stored name of a table or sequence: its parts joined by "."
// (QUELM_VEN.ORDEM_VENDA).
std::string storedName(const ast::Name& name);

// A SQLite identifier: "name" with quotes doubled.
std::string quoteIdentifier(const std::string& name);

// The names as a list of SQLite identifiers: "A", "B".
std::string quoteIdentifiers(const std::vector<std::string>& names);

// A SQLite text literal: 'text' with quotes doubled.
std::string quoteLiteral(const std::string& text);

// A stored dotted name as Oracle quotes it in messages: each part in double
// quotes ("QUELM_VEN"."ORDEM_VENDA"."ID").
std::string quoteDottedName(const std::string& name);

// True when both names are equal ignoring the case of ASCII letters.
// (Inline: a bind by name compares the statement's names.)
inline bool equalsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && upper(a[i]) != upper(b[i])) return false;
    return true;
}

}  // namespace quelm::sql
