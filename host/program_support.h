#pragma once
// Helpers shared by the host database programs (host/*_programs.cpp).
#include <map>
#include <string>
#include <vector>

#include "platform/core/variant.h"
#include "platform/sql/database.h"

namespace quelm::host {

// Raises EDatabaseError with the Oracle wording for a call with the wrong
// number of arguments unless args has exactly count values.
void requireArgumentCount(const std::vector<Variant>& args, size_t count, const std::string& program);

// Runs a query on the session and returns the first column of its first row,
// or Null when it returns no row.
Variant queryValue(sql::Session& session, const std::string& oracleSql,
                   const std::map<std::string, Variant>& params = {});

// The session's database user, upper case (as USER reads it).
std::string databaseUser(sql::Session& session);

// A function program: fixed result type, no OUT parameters.
sql::HostProgramInfo functionProgram(sql::HostProgram call, sql::ColumnType resultType);
// A procedure program (no result, no OUT parameters).
sql::HostProgramInfo procedureProgram(sql::HostProgram call);

}  // namespace quelm::host
