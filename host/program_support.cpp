#include "host/program_support.h"

#include "platform/core/exceptions.h"
#include "platform/core/text.h"

namespace quelm::host {

void requireArgumentCount(const std::vector<Variant>& args, size_t count, const std::string& program) {
    if (args.size() != count) {
        throw EDatabaseError("PLS-00306: wrong number or types of arguments in call to '" + program + "'",
                             6550);
    }
}

Variant queryValue(sql::Session& session, const std::string& oracleSql,
                   const std::map<std::string, Variant>& params) {
    std::unique_ptr<sql::Statement> statement = session.prepare(oracleSql);
    for (const auto& [name, value] : params) statement->bind(name, value);
    statement->execute();
    if (!statement->next()) return Variant::null();
    return statement->value(0);
}

std::string databaseUser(sql::Session& session) {
    return AnsiUpperCase(session.options().userName);
}

sql::HostProgramInfo functionProgram(sql::HostProgram call, sql::ColumnType resultType) {
    sql::HostProgramInfo info;
    info.call = std::move(call);
    info.resultType = resultType;
    return info;
}

sql::HostProgramInfo procedureProgram(sql::HostProgram call) {
    sql::HostProgramInfo info;
    info.call = std::move(call);
    info.isProcedure = true;
    return info;
}

}  // namespace quelm::host
