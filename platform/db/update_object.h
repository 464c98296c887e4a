#pragma once
// UpdateObject: the older generation's statements that write a query's
// cached changes — one for modified rows, one for inserted rows, one for
// deleted rows. A parameter ":X" takes the new value of field X and
// ":OLD_X" its stored value (a parameter naming no field is Null). A
// statement that is empty or only comments does nothing, so an update
// object can deliberately write nothing.
#include "platform/core/component.h"
#include "platform/db/dataset.h"
#include "platform/db/lines.h"
#include "platform/sql/database.h"

namespace quelm::db {

class UpdateObject : public Component {
public:
    explicit UpdateObject(Component* owner = nullptr, std::string name = {});

    Lines& modifySql() { return modifySql_; }
    Lines& insertSql() { return insertSql_; }
    Lines& deleteSql() { return deleteSql_; }
    Lines& sql(UpdateKind kind);

    // Runs the statement for change on session. Raises the database's error;
    // the number of rows it touched is not checked.
    void apply(const RowChange& change, sql::Session& session);

private:
    Lines modifySql_;
    Lines insertSql_;
    Lines deleteSql_;
};

}  // namespace quelm::db
