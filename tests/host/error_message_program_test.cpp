// QUELM.PKG_ERRO.MENSAGEM_ERRO: the wording the error dialog shows.
#include <gtest/gtest.h>

#include "support/host_database.h"

namespace quelm::host {
namespace {

using namespace quelm::testing_support;

TEST(ErrorMessage, GivesTheUserWordingOfADatabaseError) {
    HostDatabase db;
    auto session = db.plainSession();
    session->execute("INSERT INTO QUELM.MENSAGEM_ERRO (CODIGO_ERRO, MENSAGEM) VALUES ('ORA-00001', 'Registro já cadastrado.')");
    session->execute("INSERT INTO QUELM.MENSAGEM_ERRO (CODIGO_ERRO, MENSAGEM) VALUES ('ORA-02292', 'Possui dependentes.')");
    struct Case {
        std::string message;
        std::string shown;
    };
    const Case cases[] = {
        {"ORA-00001: unique constraint (QUELM_VEN.PK_INVOICE) violated", "Registro já cadastrado."},
        {"Erro ao gravar: ORA-00001: unique constraint violated", "Registro já cadastrado."},
        {"ORA-20001: Container já liberado para faturamento.\nORA-06512: at \"QUELM_VEN.PKG_CONTAINER\", line 40",
         "Container já liberado para faturamento."},
        {"ORA-20999:   Limite excedido", "Limite excedido"},
        // A refused reference keeps the constraint that tells what depends.
        {"ORA-02292: integrity constraint (QUELM_VEN.FK_INVOICE_ORDEM_VENDA) violated - child record found",
         "Possui dependentes. (QUELM_VEN.FK_INVOICE_ORDEM_VENDA)"},
        {"ORA-02292: integrity constraint violated - child record found", "Possui dependentes."},
        {"ORA-02291: integrity constraint (QUELM_VEN.FK_ORDEM_VENDA_IDIOMA) violated - parent key not found",
         "ORA-02291: integrity constraint (QUELM_VEN.FK_ORDEM_VENDA_IDIOMA) violated - parent key not found"},
        {"ORA-01400: cannot insert NULL into (\"QUELM_VEN\".\"INVOICE\".\"ID_ORDEM_VENDA\")",
         "ORA-01400: cannot insert NULL into (\"QUELM_VEN\".\"INVOICE\".\"ID_ORDEM_VENDA\")"},
        {"Access violation at address 0", "Access violation at address 0"},
        {"ORA-2000 is not a code", "ORA-2000 is not a code"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(scalar(*session, "select quelm.pkg_erro.mensagem_erro(:1) mensagem from dual", {{"1", Variant(c.message)}})
                      .toString(),
                  c.shown)
            << c.message;
    }
    EXPECT_TRUE(scalar(*session, "select quelm.pkg_erro.mensagem_erro(:1) mensagem from dual", {{"1", Variant("")}})
                    .isNull());
}

}  // namespace
}  // namespace quelm::host
