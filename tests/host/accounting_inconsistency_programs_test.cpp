// QUELM_FIS.PKG_INCONSISTENCIA_CONTABIL through the two blocks the error
// handler runs.
#include <gtest/gtest.h>

#include "support/host_database.h"
#include "support/parent_rows.h"

namespace quelm::host {
namespace {

using namespace quelm::testing_support;

const char kRecord[] = "BEGIN  QUELM_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;";
// The two halves clear different tables: the DELETE empties the recorded inconsistencies without
// regard to user, while the pending rows are left to zera_inconsistencia.
const char kReset[] =
    "BEGIN  QUELM_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;  DELETE QUELM_FIS.INCONSISTENCIA_CONTABILIZACAO;END;";

// Only the user and the document vary, being what the test tells rows apart by. The row names
// company 1, which the caller has to insert first.
void addPending(sql::Session& session, const char* user, const char* document) {
    session.execute(
        "INSERT INTO QUELM_FIS.INCONSISTENCIA_PENDENTE (USUARIO, CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO) "
        "VALUES (:U, 1, TO_DATE('02/03/2026', 'DD/MM/YYYY'), 'NF', 'NFS', :D, 'Conta contábil não informada')",
        {{"U", Variant(user)}, {"D", Variant(document)}});
}

// Two users have pending rows, so that both recording and resetting can be seen to keep to the
// session's own user: of 120301, 120302 and 999, only the first two may be recorded.
TEST(AccountingInconsistencies, AreRecordedForTheSessionsUserThenReset) {
    HostDatabase db;
    auto session = db.plainSession("VENDAS");
    writeParents(*session, {company(1)});
    addPending(*session, "VENDAS", "120301");
    addPending(*session, "VENDAS", "120302");
    addPending(*session, "OUTRO", "999");

    session->execute(kRecord);
    // ORDER BY 1 sorts by DOCUMENTO, which makes the comparison independent of the order in which
    // the rows were recorded.
    EXPECT_EQ(rows(*session, "SELECT DOCUMENTO, USUARIO, substr(descricao_erro, 1, 250) FROM "
                             "QUELM_FIS.INCONSISTENCIA_CONTABILIZACAO ORDER BY 1"),
              (std::vector<std::vector<std::string>>{{"120301", "VENDAS", "Conta contábil não informada"},
                                                     {"120302", "VENDAS", "Conta contábil não informada"}}));

    session->execute(kReset);
    // This count covers the whole table, with no filter by user, so it must be exactly zero after
    // the reset.
    EXPECT_EQ(scalar(*session, "SELECT COUNT(*) FROM QUELM_FIS.INCONSISTENCIA_CONTABILIZACAO").toInt64(), 0);
    // This user's pending rows are gone, another user's stay.
    EXPECT_EQ(rows(*session, "SELECT USUARIO FROM QUELM_FIS.INCONSISTENCIA_PENDENTE"),
              (std::vector<std::vector<std::string>>{{"OUTRO"}}));

    // Nothing pending: recording adds nothing.
    session->execute(kRecord);
    EXPECT_EQ(scalar(*session, "SELECT COUNT(*) FROM QUELM_FIS.INCONSISTENCIA_CONTABILIZACAO").toInt64(), 0);
}

}  // namespace
}  // namespace quelm::host
