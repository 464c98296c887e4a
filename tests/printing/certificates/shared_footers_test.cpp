// The shared footers: the S.I.F. list, the footer totals under "METODO_C",
// the observation lines and the consignee choice, on the host's form.
#include "printing/common/shared_footers.h"
#include "support/print_run_fixture.h"

namespace quelm::printing {
namespace {

using namespace testing_print;

void (*footerUnderTest)(host::TF_CertificadoInspecao&) = nullptr;
std::string observationOfItems;

// The host's form with three S.I.F. numbers and one items row, then the footer.
void footerThunk(host::TF_CertificadoInspecao*& form) {
    form->Q_SIF.close();
    form->Q_SIF.sql().setText("SELECT 1234 SIF FROM DUAL UNION ALL SELECT 2345 FROM DUAL UNION ALL "
                              "SELECT 3456 FROM DUAL");
    form->Q_SIF.open();
    std::string items = itemsText({{"PICANHA", 40, 2}});
    const std::string from = "'OBS DO PEDIDO' OBSERVACAO_CERTIFICADO";
    items.replace(items.find(from), from.size(), testing_print::quoted(observationOfItems) + " OBSERVACAO_CERTIFICADO");
    form->Q_Relatorio.close();
    form->Q_Relatorio.sql().setText(items);
    form->Q_Relatorio.open();
    form->TotalPeso = 40;
    form->TotalQuantidade = 2;
    footerUnderTest(*form);
}

class SharedFootersTest : public testing::Test {
protected:
    void SetUp() override {
        certificateDatabase();
        observationOfItems = "";
    }
    void TearDown() override { setBillingMethod("METODO_J"); }

    // The first page of the footer printed on the form of a guide print.
    std::string print(void (*footer)(host::TF_CertificadoInspecao&),
                      std::vector<std::pair<std::string, std::string>> values = {}) {
        footerUnderTest = footer;
        host::PrintRequest r;
        r.exportName = "ex_impressao_guia_transito_jarpena";
        r.orders = {801};
        r.values = std::move(values);
        print_ = std::make_unique<host::CertificatePrint>(
            r, [](const std::string&) -> std::optional<print_exports::PrintExportFunction> { return &footerThunk; });
        print_->run();
        columns_ = print_->report().pages()[0].settings.columns;
        return dotmatrix::renderTextGrid(print_->report().pages()[0]);
    }
    std::string cell(const std::string& page, int line, int column, int width) const {
        return page.substr((columns_ + 1) * (line - 1) + column - 1, width);
    }
    host::TF_CertificadoInspecao& form() { return *print_->certificateForm(); }

    std::unique_ptr<host::CertificatePrint> print_;
    int columns_ = 0;
};

TEST_F(SharedFootersTest, UnderMethodCTheGuideFooterListsTheSifWithBlanks) {
    setBillingMethod("METODO_C");
    const std::string page = print(&ImprimeRodapeGuia);
    // The first entry stands over the label's last point.
    EXPECT_EQ(cell(page, 26, 45, 21), "S.I.F 1234 2345 3456 ");
    EXPECT_EQ(form().DeslocamentoColuna, 0);
    EXPECT_EQ(cell(page, 26, 97, 19), "FRIGORIFICO ALFA SA");
    // The page totals handed over become the footer totals.
    EXPECT_DOUBLE_EQ(form().TotalPesoRodape, 40);
    EXPECT_EQ(cell(page, 23, 71, 15), right("40,000", 15));
    EXPECT_EQ(cell(page, 23, 92, 9), right("2,00", 9));
}

TEST_F(SharedFootersTest, OutsideMethodCTheListUsesCommasAndTheHostsTotals) {
    const std::string page = print(&ImprimeRodapeGuia, {{"TotalPesoRodape", "83"}});
    EXPECT_EQ(cell(page, 26, 52, 15), ",1234,2345,3456");
    EXPECT_EQ(cell(page, 23, 71, 15), right("83,000", 15));
    EXPECT_EQ(form().DeslocamentoColuna, 0);
}

TEST_F(SharedFootersTest, TheColumnShiftMovesEveryText) {
    const std::string page = print(&ImprimeRodapeGuia3, {{"DeslocamentoColuna", "3"}});
    EXPECT_EQ(cell(page, 27, 29, 4), "5001");
    EXPECT_EQ(cell(page, 30, 43, 4), "ALFA");
    EXPECT_EQ(form().DeslocamentoColuna, 3);
}

TEST_F(SharedFootersTest, ObservationLinesTakeTwiceEightyTwoCharacters) {
    setBillingMethod("METODO_C");
    observationOfItems = std::string(82, 'A') + std::string(82, 'B') + std::string(36, 'C');
    const std::string page = print(&ImprimeRodapeGuia);
    EXPECT_EQ(cell(page, 30, 15, 83), std::string(82, 'A') + " ");
    EXPECT_EQ(cell(page, 31, 15, 83), std::string(82, 'B') + " ");
    EXPECT_EQ(cell(page, 31, 15, 120).find('C'), std::string::npos) << "later characters are not printed";
}

TEST_F(SharedFootersTest, TheConsigneeIsTypedDiversosOrTheReference) {
    struct Case {
        std::vector<std::pair<std::string, std::string>> values;
        std::string consignee;
    } cases[] = {
        {{{"edit_consignatario", "DIGITADO"}, {"Diversos", "1"}}, "DIGITADO"},
        {{{"Diversos", "1"}}, "DIVERSOS"},
        {{{"ConsignatarioAnterior", "REFERENCIA"}}, "REFERENCIA"},
    };
    for (const Case& c : cases) {
        const std::string page = print(&ImprimeRodapeGuiaEmpresa, c.values);
        EXPECT_EQ(cell(page, 26, 95, static_cast<int>(c.consignee.size()) + 1), c.consignee + " ") << c.consignee;
        EXPECT_EQ(cell(page, 26, 31, 7), "JARPENA");
    }
}

}  // namespace
}  // namespace quelm::printing
