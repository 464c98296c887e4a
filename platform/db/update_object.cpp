#include "platform/db/update_object.h"

#include "platform/core/text.h"
#include "platform/db/statement_text.h"
#include "platform/db/statement_values.h"

namespace quelm::db {

UpdateObject::UpdateObject(Component* owner, std::string name) : Component(owner, std::move(name)) {}

Lines& UpdateObject::sql(UpdateKind kind) {
    switch (kind) {
        case UpdateKind::Modify: return modifySql_;
        case UpdateKind::Insert: return insertSql_;
        case UpdateKind::Delete: return deleteSql_;
    }
    return modifySql_;
}

void UpdateObject::apply(const RowChange& change, sql::Session& session) {
    std::string text = sql(change.kind()).text();
    if (isBlankStatement(text)) return;
    auto statement = session.prepare(text);
    for (const std::string& name : statement->parameterNames()) {
        bool old = name.size() > 4 && SameText(name.substr(0, 4), "OLD_");
        const Field* field = change.findField(old ? name.substr(4) : name);
        if (old && !field) {
            field = change.findField(name);  // a field really named OLD_...
            old = false;
        }
        Variant value = Variant::null();
        if (field) value = old ? change.oldValue(*field) : change.newValue(*field);
        statement->bind(name, toStatementValue(value));
    }
    statement->execute();
}

}  // namespace quelm::db
