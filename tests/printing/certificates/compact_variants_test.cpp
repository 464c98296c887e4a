// The kestrova, zfy, rocamba and jarpena certificates: whole pages of small
// prints, page breaks, refusals, working fields and the lots' document.
#include "platform/core/format.h"
#include "support/print_run_fixture.h"

namespace quelm::printing {
namespace {

using namespace testing_print;

// Prints certificates through runCompact and compares the resulting text pages with expected ones,
// mostly built cell by cell from a line and a column counted from 1. The footer helpers hold what
// stays the same on the pages of a plant, while the tests add items, fillers and marks. Numbered
// items carry weight 100 + i and quantity i, so page totals can be worked out by hand. Beyond the
// page text, checks cover values left in the form and the document recorded in an entry batch.
class CompactVariantsTest : public PrintTest {};

// ---- kestrova and zfy --------------------------------------------------------

constexpr ItemPlaces kKestrovaItem{5, 78, 95, 111};
// The second and third columns, 75 and 95, are also where the zfy footer prints its weight and
// quantity totals, so the figures stand under their items.
constexpr ItemPlaces kZfyItem{7, 75, 95, 120};

// Only the two totals differ between pages. The consignee and the date 10 Abril 26 are the values
// typed into the request of the kestrova test, so this footer fits only a print made with those
// fields.
void kestrovaFooter(ExpectedPage& page, const std::string& weight, const std::string& quantity) {
    page.at(24, 20, "5001")
        .at(24, 54, "0")
        .at(24, 78, right(weight, 15))
        .at(24, 95, right(quantity, 9))
        .at(24, 111, "0 GRAUS")
        .at(26, 25, "CAMPO GRANDE - MS")
        .at(26, 93, "FRIGORIFICO ALFA LTDA")
        .at(27, 24, "ALFA")
        .at(27, 94, "CONSIGNATARIO DIGITADO")
        .at(28, 28, "SIF 1234 - ALFA")
        .at(28, 93, "FRIGORIFICO ALFA SA")
        .at(29, 25, "RODOVIARIO - ABC1D23")
        .at(29, 92, "SAO PAULO - SP")
        .at(30, 29, "06:30:00")
        .at(30, 93, "LC-700")
        .at(31, 61, "03")
        .at(33, 95, "10")
        .at(33, 105, "Abril")
        .at(33, 134, "26");
}

TEST_F(CompactVariantsTest, KestrovaBreaksAfterTenItemsWithTheTypedValues) {
    host::PrintRequest r =
        printRequest({{"edit_consignatario", "CONSIGNATARIO DIGITADO"}, {"edit_data_emissao", "10/04/2026"}});
    r.documentKind = 0;
    r.certificateNumber = 31;
    CompactRun run = runCompact("ex_impressao_certificado_sanitario_kestrova", numberedItems(11), r);
    ASSERT_EQ(run.pages.size(), 2u);
    ExpectedPage first(44, 136);
    numberedLines(first, 14, kKestrovaItem, 1, 10);
    kestrovaFooter(first, "1.055,000", "55,000");
    first.at(25, 125, "CONTINUA...");
    EXPECT_EQ(run.pages[0], first.text());

    ExpectedPage second(44, 136);
    numberedLines(second, 14, kKestrovaItem, 11, 11);
    observationArea(second, 15, 23, 5, 132, "OBS: MANTER CONGELADO");
    kestrovaFooter(second, "111,000", "11,000");
    EXPECT_EQ(run.pages[1], second.text());

    EXPECT_EQ(run.form().ConsignatarioPrimeiro, "CONSIGNATARIO DIGITADO");
    EXPECT_EQ(run.form().DestinoPrimeiro, "SAO PAULO - SP");
    // The form is left with the total of the last page, item 11 alone, and not with the 1166 of
    // the whole print.
    EXPECT_DOUBLE_EQ(run.form().TotalPeso, 111);
    EXPECT_EQ(batchDocument(851), std::make_pair(std::string("G"), 31));
}

TEST_F(CompactVariantsTest, ZfyCutsTheTypedConsigneeOnOnePage) {
    CompactRun run = runCompact("ex_impressao_certificado_sanitario_zfy_alimentos",
                                {{"PICANHA BOVINA", 40, 2}, {"ALCATRA BOVINA", 25.5, 1}},
                                printRequest({{"edit_consignatario", "CONSIGNATARIO DIGITADO COM NOME MUITO LONGO"}}));
    ASSERT_EQ(run.pages.size(), 1u);
    ExpectedPage page(44, 136);
    itemLine(page, 12, kZfyItem, "PICANHA BOVINA", "40,000", "2,00");
    itemLine(page, 13, kZfyItem, "ALCATRA BOVINA", "25,500", "1,00");
    observationArea(page, 14, 22, 7, 130, "OBS: MANTER CONGELADO");
    // 40 + 25.5 = 65.5 and 2 + 1 = 3. The quantity total has three decimals although the item
    // lines show two.
    page.at(24, 25, "5001")
        .at(24, 55, "0")
        .at(24, 75, right("65,500", 15))
        .at(24, 95, right("3,000", 9))
        .at(24, 120, "0 GRAUS")
        .at(26, 25, "CAMPO GRANDE - MS")
        .at(26, 87, "FRIGORIFICO ALFA LTDA")
        .at(27, 23, "ALFA")
        .at(27, 89, "CONSIGNATARIO DIGITADO COM NOME MU")
        .at(28, 32, "SIF 1234 - ALFA")
        .at(28, 88, "FRIGORIFICO ALFA SA")
        .at(29, 25, "RODOVIARIO - ABC1D23")
        .at(29, 84, "SAO PAULO - SP")
        .at(30, 32, "06:30:00")
        .at(30, 87, "LC-700")
        .at(31, 64, "03")
        .at(34, 87, "14")
        .at(34, 95, "Maio")
        .at(34, 132, "26");
    EXPECT_EQ(run.pages[0], page.text());
    // The typed name is cut to its first 34 characters, and the form keeps the cut text too, not
    // just the page.
    EXPECT_EQ(run.form().ConsignatarioPrimeiro, "CONSIGNATARIO DIGITADO COM NOME MU");
    EXPECT_EQ(batchDocument(851), std::make_pair(std::string("C"), 1));
}

TEST_F(CompactVariantsTest, KestrovaAndZfyRefuseWithoutProducts) {
    for (const char* exportName :
         {"ex_impressao_certificado_sanitario_kestrova", "ex_impressao_certificado_sanitario_zfy_alimentos"}) {
        host::PrintRequest r = printRequest();
        // The refusal follows from the order: the item passed to the run does not prevent it.
        r.orders = {803};
        CompactRun run = runCompact(exportName, numberedItems(1), r);
        EXPECT_TRUE(run.aborted) << exportName;
        ASSERT_EQ(run.messages.size(), 1u) << exportName;
        EXPECT_EQ(run.messages[0].text, "Não há produtos para imprimir!");
        // The report still has its first page at this point, but nothing has been written on it.
        EXPECT_TRUE(run.print->report().pages()[0].texts.empty()) << exportName;
        EXPECT_EQ(batchDocument(855), std::make_pair(std::string(""), 0));
    }
}

// ---- rocamba -------------------------------------------------------------------

void rocambaFooter(ExpectedPage& page, const std::string& weight) {
    page.at(38, 20, "5001")
        .at(38, 78, "0")
        .at(38, 93, right(weight, 15))
        .at(38, 130, "0 GRAUS")
        .at(41, 29, "CAMPO GRANDE - MS")
        .at(41, 96, "FRIGORIFICO ALFA LTDA")
        .at(42, 28, "ALFA")
        .at(42, 98, "MERCADO SOL LTDA")
        .at(43, 35, "SIF 1234 - ALFA")
        .at(43, 95, "FRIGORIFICO ALFA SA")
        .at(44, 28, "RODOVIARIO PLACA ABC1D23")
        .at(44, 93, "SAO PAULO - SP")
        .at(46, 25, "LC-700")
        .at(45, 43, "06:30:00")
        .at(47, 94, "03")
        .at(51, 67, right("CAMPO GRANDE", 24))
        .at(51, 115, "14")
        .at(51, 124, "Maio")
        .at(51, 152, "2026");
}

TEST_F(CompactVariantsTest, RocambaPrintsProductionLinesAndBreaksAfterTheEleventhItem) {
    std::vector<Item> items = numberedItems(12);
    for (Item& item : items) item.productionAndExpiry = "FAB 20/02/2026 VAL 20/02/2027";
    CompactRun run = runCompact("ex_impressao_certificado_sanitario_rocamba", items, printRequest());
    ASSERT_EQ(run.pages.size(), 2u);
    // The text is 29 characters long and is filled up with 121 stars to 150.
    const std::string production = "FAB 20/02/2026 VAL 20/02/2027" + stars(150 - 29);
    ExpectedPage first(57, 155);
    for (int i = 1; i <= 11; ++i) {
        // An item takes two lines, its own and the production line below: item 1 is on 15 and 16,
        // item 11 on 35 and 36. That fills the 22 body lines, so item 12 opens a new page.
        const int line = 13 + 2 * i;
        first.at(line, 7, productName(i))
            .at(line, 93, right(weightOf(i), 15))
            .at(line, 113, right(quantityOf(i), 12))
            .at(line, 130, "CAIXA")
            .at(line + 1, 7, production);
    }
    // 101 + 102 + ... + 111 = 1166.
    rocambaFooter(first, "1.166,000");
    first.at(36, 135, "CONTINUA...");
    EXPECT_EQ(run.pages[0], first.text());

    ExpectedPage second(57, 155);
    second.at(15, 7, "PRODUTO 12").at(15, 93, right("112,000", 15)).at(15, 113, right("12,00", 12)).at(15, 130, "CAIXA");
    second.at(16, 7, production);
    for (int line = 17; line <= 36; ++line) second.at(line, 7, stars(150));
    rocambaFooter(second, "112,000");
    EXPECT_EQ(run.pages[1], second.text());
    EXPECT_EQ(batchDocument(852), std::make_pair(std::string("C"), 1));
}

TEST_F(CompactVariantsTest, RocambaWithoutItemsPrintsFillersAndRecordsNothing) {
    CompactRun run = runCompact("ex_impressao_certificado_sanitario_rocamba", {}, printRequest());
    ASSERT_EQ(run.pages.size(), 1u);
    // A page line is 155 columns plus a line break, so line n starts at 156 * (n - 1). The 6 skips
    // to column 7, from where 149 stars reach the last column, 155.
    for (int line = 15; line <= 36; ++line)
        EXPECT_EQ(run.pages[0].substr(156 * (line - 1) + 6, 149), stars(149)) << line;
    EXPECT_EQ(run.pages[0].substr(156 * 36, 155), std::string(155, ' '));
    // Having no items is not refused here, but without a printed row this batch gets no document.
    EXPECT_EQ(batchDocument(851), std::make_pair(std::string(""), 0));
}

// ---- jarpena ---------------------------------------------------------------------

TEST_F(CompactVariantsTest, JarpenaSeparatorObservationAndCertificateFooter) {
    std::string memo;
    // The repeating alphabet makes a wrong cut visible, which a memo of one repeated letter could
    // hide.
    for (int i = 0; i < 300; ++i) memo += static_cast<char>('A' + i % 26);
    CompactRun run = runCompact("ex_impressao_certificado_sanitario_jarpena", numberedItems(3),
                                printRequest({{"Memo1", memo}}));
    ASSERT_EQ(run.pages.size(), 1u);
    host::TF_CertificadoInspecao& form = run.form();
    ExpectedPage page(44, 155);
    for (int i = 1; i <= 3; ++i)
        page.at(11 + i, 20, productName(i))
            .at(11 + i, 98, right(weightOf(i), 15))
            .at(11 + i, 117, right(quantityOf(i), 12))
            .at(11 + i, 137, "CAIXA");
    page.at(15, 15, stars(89));
    // The 300 characters wrap at 126: two full lines and a rest of 300 - 252 = 48.
    page.at(16, 15, memo.substr(0, 126)).at(17, 15, memo.substr(126, 126)).at(18, 15, memo.substr(252));
    // The footer outside "METODO_C", the company's data printed: the
    // footer totals as the host left them.
    const std::string firm = form.Q_Empresa.fieldByName("NOME_EMPRESA").asString();
    page.at(23, 30, "5001")
        .at(23, 60, "0")
        .at(23, 77, right(FormatFloat(",0.000", form.TotalPesoRodape), 15))
        .at(23, 97, right(FormatFloat(",0.00", form.TotalQuantidadeRodape), 10))
        .at(23, 113, "0 GRAUS")
        .at(26, 37, "CAMPO GRANDE - MS")
        .at(26, 103, firm)
        .at(27, 33, "ALFA")
        .at(27, 103, form.ConsignatarioAnterior)
        .at(28, 47, "S.I.F. 1234")
        .at(28, 103, firm);
    int column = 52;
    for (form.Q_SIF.first(); !form.Q_SIF.eof(); form.Q_SIF.next(), column += 5)
        page.at(28, column, " " + form.Q_SIF.fieldByName("SIF").asString());
    page.at(29, 39, "Rodoviário - RODOVIARIO PLACA ABC1D23")
        .at(29, 96, "SAO PAULO - SP")
        .at(30, 47, "06:30:00")
        .at(30, 100, "LC-700")
        .at(31, 87, "03")
        .at(34, 94, "02")
        .at(34, 106, "Março")
        .at(34, 135, "2026");
    EXPECT_EQ(run.pages[0], page.text());
    EXPECT_EQ(form.DeslocamentoColuna, 0);
    EXPECT_DOUBLE_EQ(form.TotalPeso, 101 + 102 + 103);
    EXPECT_EQ(batchDocument(851), std::make_pair(std::string("C"), 1));
}

// Under "METODO_C" the items move 10 columns left and each page's footer
// shows that page's totals; the page after the break starts from zero.
TEST_F(CompactVariantsTest, JarpenaUnderMethodCBreaksWithPageTotals) {
    setBillingMethod("METODO_C");
    CompactRun run = runCompact("ex_impressao_certificado_sanitario_jarpena", numberedItems(11), printRequest());
    ASSERT_EQ(run.pages.size(), 2u);
    const std::string& first = run.pages[0];
    auto cell = [](const std::string& page, int line, int column, int width) {
        return page.substr(156 * (line - 1) + column - 1, width);
    };
    EXPECT_EQ(cell(first, 12, 10, 10), "PRODUTO 01");
    EXPECT_EQ(cell(first, 21, 10, 10), "PRODUTO 10");
    EXPECT_EQ(cell(first, 22, 80, 6), "Totais");
    EXPECT_EQ(cell(first, 22, 88, 15), right("1.055,000", 15));
    EXPECT_EQ(cell(first, 22, 107, 12), right("55,00", 12));
    EXPECT_EQ(cell(first, 21, 130, 11), "CONTINUA...");
    const std::string& second = run.pages[1];
    EXPECT_EQ(cell(second, 12, 10, 10), "PRODUTO 11");
    EXPECT_EQ(cell(second, 12, 130, 13), "FINALIZADO   ");
    EXPECT_EQ(cell(second, 13, 5, 89), stars(89)) << "the separator";
    EXPECT_EQ(cell(second, 22, 88, 15), right("111,000", 15));
    EXPECT_EQ(cell(second, 22, 107, 12), right("11,00", 12));
    EXPECT_DOUBLE_EQ(run.form().TotalPesoRodape, 111);
}

}  // namespace
}  // namespace quelm::printing
