/*
 * Binds a query local to the call to the newer connection, then lets ReadUserRightsOn read the
 * flags.
 */
#include "foundation/xe/user_rights_xe.h"

#include "foundation/xe/newer_connection.h"
#include "platform/db/query.h"

namespace quelm::foundation {

UserRights ReadUserRightsXE() {
    db::Query query;
    query.setConnection(&NewerConnection());
    return ReadUserRightsOn(query);
}

}  // namespace quelm::foundation
