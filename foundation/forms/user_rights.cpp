/*
 * Reads three restriction flags with one query and offers a refusal for each. Nothing here ties
 * the two together: the caller tests a flag and calls the matching refusal itself. A refusal
 * leaves by Abort, so code after it does not run.
 */
#include "foundation/forms/user_rights.h"

#include "platform/core/exceptions.h"
#include "platform/db/query.h"
#include "platform/ui/message_service.h"

namespace quelm::foundation {

namespace {

bool Forbidden(const db::Query& query, const char* column) {
    const db::Field& field = query.fieldByName(column);
    return !field.isNull() && field.asFloat() == 1.0;
}

[[noreturn]] void Refuse(const char* message) {
    ui::messageBox(message, kWarningCaption, ui::MessageKind::Warning);
    Abort();
}

}  // namespace

UserRights ReadUserRights() {
    db::Query query;
    query.setDatabaseName("Data_Base");
    return ReadUserRightsOn(query);
}

UserRights ReadUserRightsOn(db::Query& query) {
    // The text is added to what the query holds, so it must arrive without SQL of its own.
    query.sql().add(kUserRightsSql);
    query.open();
    UserRights rights;
    rights.noInsert = Forbidden(query, "NO_INSERT");
    rights.noUpdate = Forbidden(query, "NO_UPDATE");
    rights.noDelete = Forbidden(query, "NO_DELETE");
    return rights;
}

void RefuseInsert() { Refuse(kNoInsertMessage); }
void RefuseUpdate() { Refuse(kNoUpdateMessage); }
void RefuseDelete() { Refuse(kNoDeleteMessage); }

}  // namespace quelm::foundation
