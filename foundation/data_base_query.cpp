#include "foundation/data_base_query.h"

namespace quelm::foundation {

std::unique_ptr<db::Query> OpenDataBaseQuery(const std::string& sql, const StatementValues& values) {
    auto query = std::make_unique<db::Query>();
    query->setDatabaseName("Data_Base");
    query->sql().setText(sql);
    for (const auto& [name, value] : values) query->paramByName(name).setValue(value);
    query->open();
    return query;
}

Variant FirstDataBaseValue(const std::string& sql, const StatementValues& values) {
    auto query = OpenDataBaseQuery(sql, values);
    return query->isEmpty() ? Variant::null() : query->field(0).value();
}

int64_t ExecDataBaseStatement(const std::string& sql, const StatementValues& values) {
    db::Query query;
    query.setDatabaseName("Data_Base");
    query.sql().setText(sql);
    for (const auto& [name, value] : values) query.paramByName(name).setValue(value);
    query.execSql();
    return query.rowsAffected();
}

}  // namespace quelm::foundation
