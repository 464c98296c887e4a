// The host's part of a print: the form filled and its datasets and report
// opened as the export finds them, the report closed whatever the export does.
#include <dlfcn.h>

#include <functional>

#include <gtest/gtest.h>

#include "host/certificate_forms/certificate_print.h"
#include "platform/core/exceptions.h"
#include "platform/dotmatrix/text_grid.h"
#include "quelm/certificate_form.h"
#include "quelm/module_entry_table.h"
#include "quelm/standalone_certificate_form.h"
#include "support/certificate_fixture.h"

namespace quelm::host {
namespace {

using namespace quelm::testing_fixture;

// What the probe export saw, and what it does.
struct Probe {
    // Address of the form variable the export was handed. It can be taken because the exports
    // receive the pointer by reference, and the tests read it after run(), while the print object
    // is still in scope.
    TF_CertificadoInspecao** variable = nullptr;
    TF_CertificadoInspecaoAvulsa** standaloneVariable = nullptr;
    int calls = 0;
    // Checks to make while the export is running. Left empty, the probe only counts the call.
    std::function<void(TF_CertificadoInspecao&)> onCertificateForm;
    std::function<void(TF_CertificadoInspecaoAvulsa&)> onStandaloneForm;
};
// The probe exports are plain functions and can capture nothing, so what they see and do goes
// through this global. SetUp replaces it, which keeps counts and callbacks from passing from one
// test to the next.
Probe probe;

// Counts before running the callback, so a call that ends in an exception is still counted.
void probeExport(TF_CertificadoInspecao*& form) {
    ++probe.calls;
    probe.variable = &form;
    if (probe.onCertificateForm) probe.onCertificateForm(*form);
}

void probeStandaloneExport(TF_CertificadoInspecaoAvulsa*& form) {
    ++probe.calls;
    probe.standaloneVariable = &form;
    if (probe.onStandaloneForm) probe.onStandaloneForm(*form);
}

// Picks the probe whose parameter type matches the form that the setup names. A name without a
// setup also gets probeExport, so this resolver refuses nothing and an unknown name has to be
// rejected by CertificatePrint itself.
ExportResolver probeResolver() {
    return [](const std::string& name) -> std::optional<print_exports::PrintExportFunction> {
        const PrintSetup* setup = findPrintSetup(name);
        if (setup && setup->form == HostForm::StandaloneInspectionCertificate) return &probeStandaloneExport;
        return &probeExport;
    };
}

class CertificatePrintTest : public testing::Test {
protected:
    void SetUp() override {
        certificateDatabase();
        // Starts with no order selected, so whatever selection() finds inside a callback was put
        // there by the print.
        selectOrders({});
        probe = Probe{};
    }
    // One test switches to METODO_C. Putting METODO_J back here works even after a failed
    // assertion, so later tests don't inherit the change.
    void TearDown() override { setBillingMethod("METODO_J"); }

    static PrintRequest request(const std::string& exportName) {
        PrintRequest r;
        r.exportName = exportName;
        return r;
    }
    // Reads the orders selected under CHAVE 0. They come sorted by number, so the result says
    // which orders were selected but not in what order they were requested.
    static std::vector<int64_t> selection() {
        std::vector<int64_t> orders;
        auto statement = HostDatabase::instance().hostSession().prepare(
            "SELECT NUMERO FROM QUELM.CLAUSULA_IN WHERE CHAVE = 0 ORDER BY NUMERO");
        statement->execute();
        while (statement->next()) orders.push_back(statement->value(0).toInt64());
        return orders;
    }
};

TEST_F(CertificatePrintTest, TheExportFindsTheFormReadyForTheLayout) {
    PrintRequest r = request("ex_impressao_certificado_sanitario_calvoro");
    // Requested as 802, 801, yet the selection and the grid are expected in ascending order, while
    // the first report item below belongs to 802.
    r.orders = {802, 801};
    r.certificateNumber = 77;
    r.documentKind = 0;
    // Values arrive as text. The explicit Contador of 5 must win over the number of selected
    // orders, which is 2 here; without it the load list test expects the count itself.
    r.values = {{"edit_notas", "5001/5002"}, {"Contador", "5"}};
    probe.onCertificateForm = [](TF_CertificadoInspecao& form) {
        EXPECT_EQ(selection(), (std::vector<int64_t>{801, 802}));
        EXPECT_EQ(form.Q_Empresa.fieldByName("CODIGO_EMPRESA").asInteger(), 1);
        EXPECT_EQ(form.Q_Empresa.fieldByName("CIDADE").asString(), "CAMPO GRANDE - MS");
        EXPECT_EQ(form.Q_Verifica_Imprime_Dados.fieldByName("IMPRIME_DADOS_CERTIFICADO").asInteger(), 1);
        // The order query still shows all three orders of the shipment; only the rows of the two
        // requested ones are marked in the grid.
        EXPECT_EQ(form.Q_Pedidos.recordCount(), 3);
        EXPECT_EQ(form.DBGrid2.selectedRows(), (std::vector<ui::Bookmark>{"1", "2"}));
        EXPECT_EQ(form.DBMemo1.text(), "MANTER CONGELADO");
        // The full-page layouts read the order and product of each item.
        EXPECT_EQ(form.Q_Relatorio.recNo(), 1);
        EXPECT_EQ(form.Q_Relatorio.fieldByName("SEQUENCIAL_PEDIDO").asInteger(), 802);
        EXPECT_EQ(form.Q_Relatorio.fieldByName("NUMERO_LACRE").asString(), "LC-700");
        EXPECT_TRUE(form.Q_SIF.active());
        // A fresh form has item 1 chosen in this group, so 0 shows that the document kind of the
        // request was applied.
        EXPECT_EQ(form.AdrockRadioGroup1.itemIndex(), 0);
        EXPECT_EQ(form.NumeroCertificado, 77);
        EXPECT_EQ(form.Contador, 5);
        EXPECT_EQ(form.DeslocamentoColuna, 0);
        EXPECT_FALSE(form.Diversos);
        EXPECT_FALSE(form.DiversosVerificado);
        EXPECT_EQ(form.edit_notas.text(), "5001/5002");
        // Outside "METODO_C" the host's reference and footer totals.
        EXPECT_EQ(form.ConsignatarioAnterior, "CASA DE CARNES LUA");
        EXPECT_EQ(form.DestinoAnterior, "CURITIBA - PR");
        // The weights are those of the composition text: 25 + 40 + 18 = 83. The opening text lists
        // 30 for the third item, which would give 95. The quantity is 1 + 2 + 1 = 4.
        EXPECT_DOUBLE_EQ(form.TotalPesoRodape, 25 + 40 + 18);
        EXPECT_DOUBLE_EQ(form.TotalQuantidadeRodape, 4);
        EXPECT_TRUE(form.RDprint1.isOpen());
        EXPECT_FALSE(form.RDprint2.isOpen());
        EXPECT_EQ(form.RDprint1.TamanhoQteColunas, 155);
        EXPECT_EQ(form.RDprint1.FonteTamanhoPadrao, dotmatrix::Pitch::S20cpp);
        form.RDprint1.ImpF(16, 8, form.Q_Relatorio.fieldByName("DESCRICAO").asString(), 64);
    };
    CertificatePrint print(r, probeResolver());
    print.run();
    ASSERT_EQ(probe.calls, 1);
    TF_CertificadoInspecao* form = print.certificateForm();
    ASSERT_NE(form, nullptr);
    EXPECT_NE(*probe.variable, nullptr);
    EXPECT_FALSE(print.report().isOpen()) << "the host closes the report";
    ASSERT_EQ(print.report().pageCount(), 1);
    EXPECT_EQ(dotmatrix::renderTextGrid(print.report().pages()[0]).substr(156 * 15 + 7, 24), "ALCATRA BOVINA CONGELADA");
}

TEST_F(CertificatePrintTest, TheLoadListGivesTheOrdersAndTheCount) {
    PrintRequest r = request("ex_impressao_certificado_sanitario_lumiscar");
    // No orders are given, so the selection, the count and the marked grid rows must all come from
    // load list 700, which holds three orders.
    r.loadList = 700;
    setBillingMethod("METODO_C");
    probe.onCertificateForm = [](TF_CertificadoInspecao& form) {
        EXPECT_EQ(selection(), (std::vector<int64_t>{801, 802, 803}));
        EXPECT_EQ(form.Contador, 3);
        EXPECT_EQ(form.DBGrid2.selectedCount(), 3);
        EXPECT_EQ(form.ConsignatarioAnterior, "") << "under METODO_C the layouts set the reference";
        // The export decides which of the form's two reports is opened, and report() must then
        // return that same one.
        EXPECT_TRUE(form.RDprint2.isOpen());
        EXPECT_EQ(form.RDprint2.TamanhoQteColunas, 136);
        EXPECT_FALSE(form.RDprint1.isOpen());
    };
    CertificatePrint print(r, probeResolver());
    print.run();
    EXPECT_EQ(probe.calls, 1);
    EXPECT_EQ(print.report().name(), "RDprint2");
}

TEST_F(CertificatePrintTest, TheRoutinesErrorComesBackAfterTheReportCloses) {
    PrintRequest r = request("ex_impressao_certificado_sanitario_pradonel");
    r.orders = {801};
    // Prints first and then throws EAbort, so the test can tell whether output made before the
    // failure survives.
    probe.onCertificateForm = [](TF_CertificadoInspecao& form) {
        form.RDprint1.ImpF(15, 4, "ANTES DO ERRO", 64);
        Abort();
    };
    CertificatePrint print(r, probeResolver());
    // The exception must leave run() with its own type, after the report was closed. Closing keeps
    // the page already printed.
    EXPECT_THROW(print.run(), EAbort);
    EXPECT_FALSE(print.report().isOpen());
    ASSERT_EQ(print.report().pageCount(), 1);
    EXPECT_EQ(print.report().pages()[0].texts.at(0).text, "ANTES DO ERRO");
}

TEST_F(CertificatePrintTest, BadRequestsStopBeforeTheExport) {
    // An unknown export name is refused by the constructor. The requests below construct normally
    // and fail only in run().
    EXPECT_THROW(CertificatePrint(request("ex_impressao_inexistente"), probeResolver()), Exception);
    struct Case {
        const char* name;
        std::function<void(PrintRequest&)> change;
    } cases[] = {
        {"no orders nor load list", [](PrintRequest&) {}},
        {"unknown order", [](PrintRequest& r) { r.orders = {801, 999}; }},
        {"company the user may not see", [](PrintRequest& r) { r.orders = {801}; r.company = 7; }},
        {"unknown control", [](PrintRequest& r) { r.orders = {801}; r.values = {{"edNada", "x"}}; }},
        {"value that does not fit", [](PrintRequest& r) { r.orders = {801}; r.values = {{"Contador", "x"}}; }},
        {"document kind", [](PrintRequest& r) { r.orders = {801}; r.documentKind = 3; }},
    };
    // Each case starts from a new request, so a change made for one doesn't reach the next. The
    // first case changes nothing and therefore has neither orders nor a load list.
    for (const Case& c : cases) {
        PrintRequest r = request("ex_impressao_guia_transito_calvoro");
        c.change(r);
        CertificatePrint print(r, probeResolver());
        EXPECT_THROW(print.run(), Exception) << c.name;
        EXPECT_EQ(print.report().pageCount(), 0) << c.name;
    }
    // The host knows this export name but the resolver finds no function for it, so the failure
    // comes from run() and not from construction.
    CertificatePrint missing(request("ex_impressao_guia_transito_calvoro"),
                             [](const std::string&) -> std::optional<print_exports::PrintExportFunction> {
                                 return std::nullopt;
                             });
    EXPECT_THROW(missing.run(), Exception);
    // Covers every attempt above, since the counter was last reset in SetUp.
    EXPECT_EQ(probe.calls, 0);
}

TEST_F(CertificatePrintTest, StandaloneExportsGetTheStandaloneForm) {
    // The checks read the first record of the query, so a row left in this table could take the
    // place of the one inserted here.
    execute("DELETE QUELM_VEN.TEMP_CERTIFICADO_AVULSA");
    execute("INSERT INTO QUELM_VEN.TEMP_CERTIFICADO_AVULSA (SEQUENCIAL_PRODUTO, PESO, VOLUME, NATUREZA) "
            "VALUES (2, 300, 10, 'FARDO')");
    // Neither orders nor a load list is set: a standalone print works from its own table, where
    // the same omission stops a print on the other form.
    PrintRequest r = request("ex_impressao_guia_transito_avulso_trevoral");
    r.values = {{"Edit2", "casa de carnes lua"}};
    probe.onStandaloneForm = [](TF_CertificadoInspecaoAvulsa& form) {
        EXPECT_EQ(form.Q_Empresa.fieldByName("DESCRICAO_CIDADE").asString(), "CAMPO GRANDE - MS");
        EXPECT_EQ(form.Q_Certificado_Avulsa.fieldByName("DESCRICAO").asString(), "SEBO INDUSTRIAL");
        EXPECT_DOUBLE_EQ(form.Q_Certificado_Avulsa.fieldByName("PESO").asFloat(), 300);
        EXPECT_EQ(form.Edit2.text(), "CASA DE CARNES LUA");
        EXPECT_TRUE(form.RDprint1.isOpen());
    };
    CertificatePrint print(r, probeResolver());
    print.run();
    EXPECT_EQ(probe.calls, 1);
    EXPECT_NE(probe.standaloneVariable, nullptr);
    // There is no certificate form behind a standalone print, so callers must expect null here.
    EXPECT_EQ(print.certificateForm(), nullptr);
    execute("DELETE QUELM_VEN.TEMP_CERTIFICADO_AVULSA");
}

// Through the module's own export: the routine prints on the form the host
// prepared, and the report is closed afterwards with its page.
TEST_F(CertificatePrintTest, ThroughTheModulesExport) {
    PrintRequest r = request("ex_impressao_guia_transito_avulso_trevoral");
    // Looks the entry points up among the symbols already loaded in this process; no library is
    // opened for it.
    const entry_points::ModuleEntryTable module =
        entry_points::resolveEntryTable([](const char* name) { return dlsym(RTLD_DEFAULT, name); });
    // Captures the module by reference, which holds because the module is declared before the
    // print and so outlives it. A null from printExport becomes an empty optional.
    CertificatePrint print(r, [&module](const std::string& name) -> std::optional<print_exports::PrintExportFunction> {
        if (const print_exports::PrintExportFunction* function = module.printExport(name)) return *function;
        return std::nullopt;
    }, module.LastEntryPointFailure);
    print.run();
    EXPECT_FALSE(print.report().isOpen());
    EXPECT_EQ(print.report().pageCount(), 1);
}

}  // namespace
}  // namespace quelm::host
