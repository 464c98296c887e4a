// The release buttons of the invoices page over the demo's containers in
// each release state, played by quelm-host run on a fresh demo database.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/host_database.h"
#include "support/host_program.h"
#include "support/scoped_env.h"
#include "support/scratch_folder.h"

namespace quelm::export_order::testing_support {
namespace {

using namespace quelm::testing_support;
namespace fs = std::filesystem;

// The second company's orders: the China order's plant containers (one
// released and invoiced, one not released), then the Hong Kong order's
// container stuffed at both places, released for expedition with lots
// picked, and its warehouse container released for invoicing only.
constexpr const char* kScript = R"(click B_OrdemVendaExportacao
text DBLookupComboBox1 "( 03) CARNES SERRA AZUL LTDA"
row grdOVDBTableView1 2
click B_Altera
expect DBEdit1.Text "CHINA - COSTELA E PATINHO"
click TabInvoices
row DTVInvoice 1
expect DTVContainer.RecordCount 2
row DTVContainer 2
expect b_LiberarExpedicao.Enabled True
expect b_LiberarExpedicao.Hint "Liberar para expedição"
expect b_LiberarFaturamento.Enabled False
expect b_LiberarFaturamento.Hint "Liberar para o Faturamento"
row DTVContainer 1
expect b_LiberarExpedicao.Enabled False
expect b_LiberarFaturamento.Enabled False
click B_Sair

row grdOVDBTableView1 1
click B_Altera
expect DBEdit1.Text "HONG KONG - MUSCULO"
click TabInvoices
row DTVInvoice 1
expect DTVContainer.RecordCount 2
row DTVContainer 1
expect b_LiberarExpedicao.Enabled False
expect b_LiberarExpedicao.Hint "Desfazer liberação para expedição"
expect b_LiberarFaturamento.Enabled True
expect b_LiberarFaturamento.Hint "Desfazer liberação para o Faturamento"
answer Yes "Deseja cancelar a liberação do faturamento do container OAZU 582210-4 ?"
click b_LiberarFaturamento
expect Memo1.Text "A expedição do pedido 5005 já foi iniciada."
click SpeedButton1
expect error "ORA-20003: A expedição do pedido 5005 já foi iniciada."
sql SELECT SEQUENCIAL_PEDIDO FROM QUELM_VEN.CONTAINER WHERE NUMERO_CONTAINER = 'OAZU 582210-4'
sql row 1 5005
row DTVContainer 2
expect b_LiberarExpedicao.Enabled False
expect b_LiberarExpedicao.Hint "Desfazer liberação para expedição"
expect b_LiberarFaturamento.Enabled True
expect b_LiberarFaturamento.Hint "Desfazer liberação para o Faturamento"
click B_Sair
click B_Sair
)";

TEST(DemoContainerRelease, TheReleaseButtonsFollowTheDemoContainers) {
    ScratchFolder folder;
    ScopedEnv config("QUELM_CONFIG", (folder / "module.ini").string());
    const fs::path file = folder / "demo.db";
    const ProcessResult created = runHost({"demo-db", "--db", file.string()}, folder.path());
    ASSERT_EQ(created.exitCode, 0) << created.err;
    std::ofstream(folder / "release.script") << kScript;
    const ProcessResult result =
        runHost({"run", "--db", file.string(), "--script", (folder / "release.script").string()}, folder.path());
    EXPECT_EQ(result.exitCode, 0) << result.err << result.out;
}

}  // namespace
}  // namespace quelm::export_order::testing_support
