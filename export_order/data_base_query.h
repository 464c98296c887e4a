#pragma once
// One-off statements of the order forms on the module's "Data_Base"
// session, with every value bound as a parameter.
#include <memory>
#include <string>

#include "export_order/order_search.h"
#include "platform/db/query.h"

namespace quelm::export_order {

// A query on "Data_Base" over sql, opened with params bound.
std::unique_ptr<db::Query> OpenQuery(const std::string& sql, const SearchParams& params);

// The first column of the first row of sql, Null when there is none.
Variant FirstValue(const std::string& sql, const SearchParams& params);

}  // namespace quelm::export_order
