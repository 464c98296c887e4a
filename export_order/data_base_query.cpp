/*
 * Passes the statement and its parameters unchanged to the foundation's routines, which open the
 * query or read its first value.
 */
#include "export_order/data_base_query.h"

#include "foundation/data_base_query.h"

namespace quelm::export_order {

std::unique_ptr<db::Query> OpenQuery(const std::string& sql, const SearchParams& params) {
    return foundation::OpenDataBaseQuery(sql, params);
}

Variant FirstValue(const std::string& sql, const SearchParams& params) {
    return foundation::FirstDataBaseValue(sql, params);
}

}  // namespace quelm::export_order
