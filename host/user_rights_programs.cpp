// QUELM.PKG_QUELM.GET_NO_INSERT / GET_NO_UPDATE / GET_NO_DELETE: the
// restrictions of the session's database user, from QUELM.USUARIO_RESTRICAO.
#include "host/host_programs.h"
#include "host/program_support.h"

namespace quelm::host {

namespace {

// The user's flag in the given column (1 = forbidden), Null when the user has
// no row (the callers read Null as allowed).
sql::HostProgram restrictionOf(const std::string& column, const std::string& program) {
    const std::string query = "SELECT " + column + " FROM QUELM.USUARIO_RESTRICAO WHERE USUARIO = :USUARIO";
    return [query, program](sql::Session& session, std::vector<Variant>& args) {
        requireArgumentCount(args, 0, program);
        return queryValue(session, query, {{"USUARIO", Variant(databaseUser(session))}});
    };
}

}  // namespace

void registerUserRightsPrograms() {
    sql::registerHostProgram("QUELM.PKG_QUELM.GET_NO_INSERT",
                             functionProgram(restrictionOf("NO_INSERT", "GET_NO_INSERT"), sql::ColumnType::Integer));
    sql::registerHostProgram("QUELM.PKG_QUELM.GET_NO_UPDATE",
                             functionProgram(restrictionOf("NO_UPDATE", "GET_NO_UPDATE"), sql::ColumnType::Integer));
    sql::registerHostProgram("QUELM.PKG_QUELM.GET_NO_DELETE",
                             functionProgram(restrictionOf("NO_DELETE", "GET_NO_DELETE"), sql::ColumnType::Integer));
}

}  // namespace quelm::host
