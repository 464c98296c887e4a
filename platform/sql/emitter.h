#pragma once
// Emits SQLite SQL for a parsed Oracle statement: resolves table names to the
// single quoted tables of the file, columns against the catalogue, rewrites
// Oracle constructs ((+) joins, ROWNUM, DECODE, sequences, package calls...)
// and types every result column.
#include <optional>
#include <string>
#include <utility>

#include "platform/sql/ast.h"
#include "platform/sql/catalogue.h"
#include "platform/sql/identifiers.h"
#include "platform/sql/translation.h"

struct sqlite3;

namespace quelm::sql {

// PL/SQL variables visible to the SQL of a block.
class VariableScope {
public:
    virtual ~VariableScope() = default;
    // When name denotes a variable or a loop record's field: a key naming it
    // and its type; nullopt otherwise.
    virtual std::optional<std::pair<std::string, ColumnType>> lookup(const ast::Name& name) = 0;
};

struct EmitContext {
    sqlite3* db = nullptr;
    Catalogue* catalogue = nullptr;
    std::string userName;        // the current schema for unqualified names
    VariableScope* variables = nullptr;
};

// Translates a SQL statement (not a block). parameters are the text's bind
// names; the translation's first slots are those, in that order.
Translation translateStatement(const ast::Statement& statement,
                               const std::vector<std::string>& parameters, EmitContext& context);

// Translates a query (a cursor of a PL/SQL FOR loop).
Translation translateQuery(const ast::Select& query, const std::vector<std::string>& parameters,
                           EmitContext& context);

// Translates "SELECT <expression>" for the PL/SQL interpreter.
Translation translateExpression(const ast::Expr& expression,
                                const std::vector<std::string>& parameters, EmitContext& context);

}  // namespace quelm::sql
