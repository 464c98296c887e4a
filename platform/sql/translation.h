#pragma once
// The translation of one Oracle statement: what the session runs for it.
#include <memory>
#include <string>
#include <vector>

#include "platform/sql/ast.h"
#include "platform/sql/database.h"
#include "platform/sql/table_references.h"

namespace quelm::sql {

// One SQLite parameter ("?N" is slots[N-1]): a bind parameter of the text or
// a PL/SQL variable the interpreter binds.
struct ParameterSlot {
    std::string name;      // bind name (upper case) or variable key
    bool variable = false; // a PL/SQL variable or record field
    // The type the value is compared with or stored into, when known: a text
    // bound there is converted as Oracle converts it implicitly.
    ColumnType expected = ColumnType::Unknown;
    bool used = false;
};

struct CompiledBlock;  // plsql_interpreter.h

struct Translation {
    enum class Kind { Query, Dml, Ddl, Block, SetRole, Commit, Rollback };
    Kind kind = Kind::Query;

    // Query and DML: one SQLite statement. DDL: a script run in one savepoint.
    std::string sql;
    std::vector<std::string> script;
    // DDL of sequences, run by the session itself.
    enum class SequenceAction { None, Create, Drop } sequenceAction = SequenceAction::None;
    std::string sequenceName;
    ast::CreateSequence sequence;
    // ALTER TABLE ... ADD CONSTRAINT: the references the session adds to
    // the table (checking the rows it holds), instead of a script.
    std::vector<TableReference> references;
    // DDL that only makes a new object (CREATE TABLE, VIEW, INDEX or
    // SEQUENCE): every table there was stays as it was.
    bool createsOnly = false;
    // ALTER TABLE ... ADD of columns: the table they go to (stored name);
    // script holds SQLite's ALTER TABLE for each.
    std::string addsColumnsTo;
    // CREATE GLOBAL TEMPORARY TABLE: each session then works on its own copy.
    bool createsTemporaryTable = false;

    std::vector<ParameterSlot> slots;
    std::vector<std::string> parameterNames;  // bind names, order of first appearance
    std::vector<ColumnInfo> columns;          // result columns of a query

    std::shared_ptr<CompiledBlock> block;
    std::string role;
    std::string password;
    bool hasPassword = false;
};

}  // namespace quelm::sql
