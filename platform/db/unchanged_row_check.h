#pragma once
// Before a change modifies a row, the row as the database holds it now is
// compared with what the dataset read, so that a save never overwrites what
// another session wrote since (ERecordChanged, nothing written).
//
// Compared are the columns the statement writes straight from a field's
// value (":X") where that field read that very column of the table (a plain
// column, not an expression). Each must hold, as the column keeps a value
// (numbers rounded to its scale, dates to the second):
//  - what the dataset read there (the field's stored value), or
//  - what the change writes (nothing would be lost), or
//  - what this session itself last stored there (a statement of its own, a
//    host program, an earlier save: Session::holdsOwnWrite).
// Columns written from an expression are not compared. The row is read
// holding the write lock, so nobody writes between the check and the write.
// A row the condition no longer finds was removed by another session (or
// its key changed): the save is refused (ERecordRemoved), as it would
// write nothing.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/variant.h"
#include "platform/db/dataset.h"
#include "platform/sql/database.h"

namespace quelm::db {

// The row a modify statement writes and what it writes into it.
struct ModifiedRow {
    struct Assignment {
        std::string column;     // as the statement names it
        bool quoted = false;    // a quoted name
        std::string parameter;  // the parameter whose value it takes
    };
    std::string table;      // stored name as the statement gives it (SCHEMA.TABLE or TABLE)
    std::string source;     // the table as written, with its alias
    std::string condition;  // the statement's condition (Oracle text after WHERE)
    std::vector<Assignment> assignments;
};

// The row of an UPDATE statement's text: nullopt when the text is no UPDATE
// with a condition or names no column taken straight from a parameter (a
// text the parser refuses too: running it raises its own error).
std::optional<ModifiedRow> modifiedRowOf(const std::string& updateSql);

// The query that reads the row as the database holds it: its ROWID, then
// the columns of the assignments given (each a member of row.assignments).
std::string rowCheckSql(const ModifiedRow& row, const std::vector<const ModifiedRow::Assignment*>& columns);

// The value of a statement parameter for the change.
using ParameterValue = std::function<Variant(const std::string& name)>;

// The field whose new value the parameter carries: the field of that name,
// except ":OLD_X" of a field X (its stored value); nullptr for none.
const Field* newValueField(const RowChange& change, const std::string& parameter);

// Raises ERecordChanged (the table and the first column found changed)
// when a row that row's condition finds holds, in a compared column,
// neither of the values above, and ERecordRemoved (the table) when the
// condition finds no row. Nothing is checked for a statement that compares
// no column. parameter gives the condition's parameters.
void checkRowUnchanged(const RowChange& change, const ModifiedRow& row, const ParameterValue& parameter,
                       sql::Session& session);

}  // namespace quelm::db
