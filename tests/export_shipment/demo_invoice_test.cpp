// The invoice editor's demo script played by quelm-host run on the demo
// database: an invoice of the China order changed to air transport and
// saved, then given a history entry and an expense forecast.
#include <gtest/gtest.h>

#include "support/host_database.h"
#include "support/host_program.h"
#include "support/scoped_env.h"
#include "support/scratch_folder.h"

namespace quelm::export_shipment {
namespace {

using namespace quelm::testing_support;
namespace fs = std::filesystem;

TEST(DemoInvoice, PlaysTheInvoiceEditorScriptOnTheDemoDatabase) {
    ScratchFolder folder;
    ScopedEnv config("QUELM_CONFIG", (folder / "module.ini").string());
    const fs::path file = folder / "demo.db";
    const ProcessResult created = runHost({"demo-db", "--db", file.string()}, folder.path());
    ASSERT_EQ(created.exitCode, 0) << created.err;
    const ProcessResult result = runHost(
        {"run", "--db", file.string(), "--script", (fs::path(QUELM_SOURCE_DIR) / "scripts/demo_invoice.script").string()},
        folder.path());
    ASSERT_EQ(result.exitCode, 0) << result.err << result.out;
    // The totals of the invoice as the editor showed them.
    EXPECT_NE(result.out.find("VALOR_SALDO"), std::string::npos) << result.out;
    auto database = sql::Database::open(file.string());
    auto session = database->openSession();
    EXPECT_EQ(rows(*session, "SELECT NOME_NAVIO, MODO_TRANSPORTE, ID_COMPANHIA_TRANSPORTE "
                             "FROM QUELM_VEN.INVOICE WHERE NUMERO_INVOICE = '001/26'"),
              (std::vector<std::vector<std::string>>{{"CS 4410", "A", "3"}}));
    // The history entry and the forecast the script added, and the summary
    // against the broker's invoice (half of 2800 and of 500 on this invoice).
    EXPECT_EQ(rows(*session, "SELECT DESCRICAO, ID_SITUACAO_INVOICE FROM QUELM_VEN.ORDEM_VENDA_HISTORICO "
                             "WHERE DESCRICAO LIKE 'DOCUMENTOS%'"),
              (std::vector<std::vector<std::string>>{{"DOCUMENTOS ORIGINAIS ENTREGUES AO BANCO", "4"}}));
    EXPECT_EQ(rows(*session, "SELECT CODIGO_EMPRESA, CODIGO_CONTA_CONTABIL, USUARIO_CRIACAO "
                             "FROM QUELM_VEN.INVOICE_DESPESA_PREVISAO WHERE VALOR = 300"),
              (std::vector<std::vector<std::string>>{{"1", "5101", "QUELM"}}));
    EXPECT_NE(result.out.find("5101 | 5101 - FRETE INTERNACIONAL | 1.800,00 | 1.400,00 | 400,00\n"
                              "5102 | 5102 - DESPACHO ADUANEIRO | 200,00 | 250,00 | -50,00\n"),
              std::string::npos)
        << result.out;
}

}  // namespace
}  // namespace quelm::export_shipment
