// The invoice editor's demo script played by quelm-host run on the demo
// database: an invoice of the China order changed to air transport and
// saved, then given a history entry and an expense forecast, then an
// advance bound through the movement editor and an application typed in
// its grid, with the totals "Geral" showed after each.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/host_database.h"
#include "support/host_program.h"
#include "support/scoped_env.h"
#include "support/scratch_folder.h"

namespace quelm::export_shipment {
namespace {

using namespace quelm::testing_support;
namespace fs = std::filesystem;

// A number as the workstation shows it ("391.075,00").
double Shown(std::string text) {
    std::string plain;
    for (char c : text)
        if (c == ',') plain += '.';
        else if (c != '.' && c != ' ') plain += c;
    return std::stod(plain);
}

// The rows printed for Q_Total, in order: advance, net value, commission,
// total and balance.
std::vector<std::vector<double>> PrintedTotals(const std::string& out) {
    std::vector<std::vector<double>> totals;
    std::istringstream lines(out);
    std::string line;
    bool next = false;
    while (std::getline(lines, line)) {
        if (next) {
            std::vector<double> row;
            std::istringstream cells(line);
            for (std::string cell; std::getline(cells, cell, '|');) row.push_back(Shown(cell));
            totals.push_back(row);
        }
        next = line.rfind("VALOR_ADIANTAMENTO | VALOR_LIQUIDO", 0) == 0;
    }
    return totals;
}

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
    // Before the advance, after it (5000 less to commission on, at the
    // order's 2 %) and after the application (1000 less to apply).
    const auto totals = PrintedTotals(result.out);
    ASSERT_EQ(totals.size(), 4u) << result.out;
    const std::vector<double>&before = totals[1], &advanced = totals[2], &applied = totals[3];
    EXPECT_DOUBLE_EQ(advanced[0], before[0] + 5000);
    EXPECT_DOUBLE_EQ(advanced[1], before[1] - 5000);
    EXPECT_NEAR(advanced[2], advanced[1] * 0.02, 0.005);
    EXPECT_NEAR(advanced[3], advanced[1] - advanced[2], 0.005);
    EXPECT_NEAR(advanced[4], before[4] - 5000 + 100, 0.005);
    EXPECT_EQ(std::vector<double>(applied.begin(), applied.end() - 1),
              std::vector<double>(advanced.begin(), advanced.end() - 1));
    EXPECT_NEAR(applied[4], advanced[4] - 1000, 0.005);
    // The application's value in reais: 1000 at the contract's 5.3650.
    EXPECT_NE(result.out.find("| 000207781 | 237 | BANCO BRADESCO S.A. |  |  | 5,3650 | 5.365,00"),
              std::string::npos)
        << result.out;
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
    EXPECT_EQ(rows(*session, "SELECT M.ADIANTAMENTO, M.VALOR, M.ID_INVOICE FROM QUELM_FIN.MOVIMENTO_CONTRATO_CAMBIO M, "
                             "QUELM_FIN.CONTRATO_CAMBIO C WHERE C.ID_CONTRATO_CAMBIO = M.ID_CONTRATO_CAMBIO "
                             "AND C.NUMERO_CONTRATO = '000207781' ORDER BY M.ADIANTAMENTO"),
              (std::vector<std::vector<std::string>>{{"0", "1000", "1"}, {"1", "5000", "1"}}));
}

}  // namespace
}  // namespace quelm::export_shipment
