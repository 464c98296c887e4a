#pragma once
// Names of tables, columns and sequences as this layer stores, quotes and
// compares them (and text literals, quoted alike). Unquoted Oracle names are already upper case when they get
// here (the lexer folds them); these helpers never fold accented letters.
#include <string>
#include <string_view>

#include "platform/sql/ast.h"

namespace quelm::sql {

// The stored name of a table or sequence: its parts joined by "."
// (QUELM_VEN.ORDEM_VENDA).
std::string storedName(const ast::Name& name);

// A SQLite identifier: "name" with quotes doubled.
std::string quoteIdentifier(const std::string& name);

// A SQLite text literal: 'text' with quotes doubled.
std::string quoteLiteral(const std::string& text);

// A stored dotted name as Oracle quotes it in messages: each part in double
// quotes ("QUELM_VEN"."ORDEM_VENDA"."ID").
std::string quoteDottedName(const std::string& name);

// True when both names are equal ignoring the case of ASCII letters.
bool equalsNoCase(std::string_view a, std::string_view b);

}  // namespace quelm::sql
