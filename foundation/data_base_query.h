#pragma once
// One-off statements on the module's "Data_Base" session, with every value
// bound as a parameter.
#include <cstdint>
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

// Runs a DML statement or block on "Data_Base" with values bound (inside the
// session's transaction when one is open); returns the rows it changed.
int64_t ExecDataBaseStatement(const std::string& sql, const StatementValues& values);

}  // namespace quelm::foundation
