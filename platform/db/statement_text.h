#pragma once
// Reading a statement's text the way the dataset layer needs it, without
// parsing the SQL: parameter markers and whether anything but comments is there.
// String literals ('it''s'), quoted names ("A:B"), "--" line comments and
// "/* */" block comments are skipped.
#include <string>
#include <vector>

namespace quelm::db {

// The parameter names (":name", ":1") in order of first appearance, each name
// once (names compare case-insensitively; the first spelling is kept).
// ":=" (a PL/SQL assignment) and "::" are not parameters.
std::vector<std::string> parameterNamesOf(const std::string& sql);

// True when the text holds nothing but blanks, line breaks and comments:
// running it would do nothing.
bool isBlankStatement(const std::string& sql);

}  // namespace quelm::db
