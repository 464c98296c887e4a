// QUELM_FIS.PKG_INCONSISTENCIA_CONTABIL: the inconsistencies that the host's
// accounting posting found for the session's database user wait in
// QUELM_FIS.INCONSISTENCIA_PENDENTE.
//  - GRAVA_INCONSISTENCIA records them in QUELM_FIS.INCONSISTENCIA_CONTABILIZACAO;
//  - ZERA_INCONSISTENCIA discards them (the caller empties the recorded list).
#include "host/host_programs.h"
#include "host/program_support.h"

namespace quelm::host {

namespace {

Variant writeInconsistency(sql::Session& session, std::vector<Variant>& args) {
    requireArgumentCount(args, 0, "GRAVA_INCONSISTENCIA");
    session.execute(
        "INSERT INTO QUELM_FIS.INCONSISTENCIA_CONTABILIZACAO "
        "  (CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO, ORIGEM, USUARIO) "
        "SELECT CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO, ORIGEM, USUARIO "
        "  FROM QUELM_FIS.INCONSISTENCIA_PENDENTE "
        " WHERE USUARIO = :USUARIO",
        {{"USUARIO", Variant(databaseUser(session))}});
    return Variant::null();
}

Variant clearInconsistency(sql::Session& session, std::vector<Variant>& args) {
    requireArgumentCount(args, 0, "ZERA_INCONSISTENCIA");
    session.execute("DELETE FROM QUELM_FIS.INCONSISTENCIA_PENDENTE WHERE USUARIO = :USUARIO",
                    {{"USUARIO", Variant(databaseUser(session))}});
    return Variant::null();
}

}  // namespace

void registerAccountingInconsistencyPrograms() {
    sql::registerHostProgram("QUELM_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA",
                             procedureProgram(writeInconsistency));
    sql::registerHostProgram("QUELM_FIS.PKG_INCONSISTENCIA_CONTABIL.ZERA_INCONSISTENCIA",
                             procedureProgram(clearInconsistency));
}

}  // namespace quelm::host
