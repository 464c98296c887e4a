#pragma once
// One-off statements on the module's "Data_Base" session, with every value
// bound as a parameter.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/variant.h"
#include "platform/db/query.h"

namespace quelm::foundation {

// Named values of a statement (":name" in its text).
using StatementValues = std::vector<std::pair<std::string, Variant>>;

// A query on "Data_Base" over sql, opened with values bound.
std::unique_ptr<db::Query> OpenDataBaseQuery(const std::string& sql, const StatementValues& values);

// The first column of the first row of sql, Null when there is none.
Variant FirstDataBaseValue(const std::string& sql, const StatementValues& values);

}  // namespace quelm::foundation
