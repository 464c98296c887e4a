#include "platform/db/database.h"

#include <map>

#include "platform/core/exceptions.h"
#include "platform/core/text.h"

namespace quelm::db {
namespace {

std::map<std::string, Database*>& aliases() {
    static std::map<std::string, Database*> registry;
    return registry;
}

}  // namespace

Database::Database(Component* owner, std::string name) : CustomConnection(owner, std::move(name)) {}

Database::~Database() {
    if (!databaseName_.empty()) aliases().erase(AnsiUpperCase(databaseName_));
}

void Database::setDatabaseName(const std::string& alias) {
    std::string key = AnsiUpperCase(alias);
    if (SameText(alias, databaseName_)) {
        databaseName_ = alias;
        return;
    }
    if (!alias.empty()) {
        auto it = aliases().find(key);
        if (it != aliases().end() && it->second != this)
            throw EDatabaseError("Duplicate database name '" + alias + "'");
    }
    close();
    if (!databaseName_.empty()) aliases().erase(AnsiUpperCase(databaseName_));
    databaseName_ = alias;
    if (!alias.empty()) aliases()[key] = this;
}

void Database::attach(sql::Session& session) { attachSession(session); }

void Database::detach() {
    if (attached()) close();
}

FieldType Database::fieldTypeFor(const sql::ColumnInfo& column) const {
    switch (column.type) {
        case sql::ColumnType::Integer:
        case sql::ColumnType::Number:
            return FieldType::Float;
        case sql::ColumnType::Text:
            return FieldType::String;
        case sql::ColumnType::Date:
            return FieldType::DateTime;
        case sql::ColumnType::Blob:
            return FieldType::Blob;
        case sql::ColumnType::Unknown:
            return FieldType::Unknown;
    }
    return FieldType::Unknown;
}

Database* findDatabase(const std::string& alias) {
    auto it = aliases().find(AnsiUpperCase(alias));
    return it == aliases().end() ? nullptr : it->second;
}

}  // namespace quelm::db
