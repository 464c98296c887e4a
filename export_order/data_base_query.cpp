#include "export_order/data_base_query.h"

namespace quelm::export_order {

std::unique_ptr<db::Query> OpenQuery(const std::string& sql, const SearchParams& params) {
    auto query = std::make_unique<db::Query>();
    query->setDatabaseName("Data_Base");
    query->sql().setText(sql);
    for (const auto& [name, value] : params) query->paramByName(name).setValue(value);
    query->open();
    return query;
}

Variant FirstValue(const std::string& sql, const SearchParams& params) {
    auto query = OpenQuery(sql, params);
    return query->isEmpty() ? Variant::null() : query->field(0).value();
}

}  // namespace quelm::export_order
