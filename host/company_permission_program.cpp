// QUELM.PERMISSAO_EMPRESA(codigo_empresa): 1 when the session's database user
// may work for the company (a row of QUELM.USUARIO_EMPRESA), else 0.
#include "host/host_programs.h"
#include "host/program_support.h"

namespace quelm::host {

namespace {

Variant companyPermission(sql::Session& session, std::vector<Variant>& args) {
    requireArgumentCount(args, 1, "PERMISSAO_EMPRESA");
    if (args[0].isNullOrEmpty()) return Variant::int64(0);
    Variant count = queryValue(session,
                               "SELECT COUNT(*) FROM QUELM.USUARIO_EMPRESA "
                               "WHERE USUARIO = :USUARIO AND CODIGO_EMPRESA = :CODIGO_EMPRESA",
                               {{"USUARIO", Variant(databaseUser(session))}, {"CODIGO_EMPRESA", args[0]}});
    return Variant::int64(count.toInt64Def(0) > 0 ? 1 : 0);
}

}  // namespace

void registerCompanyPermissionProgram() {
    sql::registerHostProgram("QUELM.PERMISSAO_EMPRESA",
                             functionProgram(companyPermission, sql::ColumnType::Integer));
}

}  // namespace quelm::host
