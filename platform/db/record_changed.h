#pragma once
// ERecordChanged: a change of a row was not written because another session
// changed the row since the dataset read it (the save would have overwritten
// what that session wrote). Nothing of the change was written; the dataset
// keeps it pending, as after any failed write.
// ERecordRemoved, one of them: another session deleted the row meanwhile, so
// the save would have written nothing.
#include <string>

#include "platform/core/exceptions.h"

namespace quelm::db {

class ERecordChanged : public EDatabaseError {
public:
    // table: the row's table; column: the first column found changed.
    ERecordChanged(const std::string& table, const std::string& column)
        : ERecordChanged("Record changed by another user: " + table + " (" + column + ")", table, column) {}

    const std::string& table() const { return table_; }
    // Empty for a row that was removed.
    const std::string& column() const { return column_; }

protected:
    ERecordChanged(const std::string& message, const std::string& table, const std::string& column)
        : EDatabaseError(message), table_(table), column_(column) {}

private:
    std::string table_;
    std::string column_;
};

class ERecordRemoved : public ERecordChanged {
public:
    // table: the row's table.
    explicit ERecordRemoved(const std::string& table)
        : ERecordChanged("Record removed by another user: " + table, table, "") {}
};

}  // namespace quelm::db
