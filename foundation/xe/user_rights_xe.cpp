#include "foundation/xe/user_rights_xe.h"

#include "foundation/xe/newer_connection.h"
#include "platform/db/query.h"

namespace quelm::foundation {

namespace {

bool Forbidden(const db::Query& query, const char* column) {
    const db::Field& field = query.fieldByName(column);
    return !field.isNull() && field.asFloat() == 1.0;
}

}  // namespace

UserRights ReadUserRightsXE() {
    db::Query query;
    query.setConnection(&NewerConnection());
    query.sql().add(kUserRightsSql);
    query.open();
    UserRights rights;
    rights.noInsert = Forbidden(query, "NO_INSERT");
    rights.noUpdate = Forbidden(query, "NO_UPDATE");
    rights.noDelete = Forbidden(query, "NO_DELETE");
    return rights;
}

}  // namespace quelm::foundation
