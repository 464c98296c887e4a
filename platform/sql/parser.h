#pragma once
// Recursive-descent parser of the Oracle SQL statements and PL/SQL anonymous
// blocks this layer runs. Raises an Oracle-style EDatabaseError naming the
// construct and its position when the text is not valid or not supported.
#include <string_view>

#include "platform/sql/ast.h"

namespace quelm::sql {

// Parses one statement (a trailing ";" is allowed) or one anonymous block.
ast::ParsedText parseStatement(std::string_view text);

}  // namespace quelm::sql
