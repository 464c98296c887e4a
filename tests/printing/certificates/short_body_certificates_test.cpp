// The certificates on short stationery (ostrevo, ostrevo norvia, lumiscar,
// vindaro): whole pages of small prints compared with golden pages, page
// breaks, the closing of the items, the observation slices and markers.
#include "platform/core/text.h"
#include "support/golden_page.h"
#include "support/print_run_fixture.h"

namespace quelm::printing {
namespace {

using namespace testing_print;

class ShortBodyCertificatesTest : public PrintTest {};

// Expects the pages of the run to be the golden pages name_page_1.txt ...
void expectGoldenPages(const CompactRun& run, const std::string& name, size_t pages, int columns) {
    ASSERT_EQ(run.pages.size(), pages) << name;
    for (size_t i = 0; i < pages; ++i) {
        const std::string file =
            "printing/certificates/golden/" + name + "_page_" + std::to_string(i + 1) + ".txt";
        EXPECT_EQ(testing_support::pageColumns(run.pages[i]), columns) << file;
        testing_support::expectGoldenPage(run.pages[i], file);
    }
}

struct PageCase {
    const char* name;
    const char* exportName;
    int items;
    std::vector<std::pair<std::string, std::string>> values;
    std::vector<int64_t> orders;
    size_t pages;
    int columns;
    // OBSERVACAO_CERTIFICADO of the form's current order (801).
    std::string orderNote = "";
};

// The observation of order 801 for one print, given back afterwards.
class OrderNote {
public:
    explicit OrderNote(const std::string& note) { set(note); }
    ~OrderNote() { set("MANTER CONGELADO"); }

private:
    static void set(const std::string& note) {
        execute("UPDATE QUELM_VEN.PEDIDO SET OBSERVACAO_CERTIFICADO = :N WHERE SEQUENCIAL_PEDIDO = 801",
                {{"N", Variant(note)}});
    }
};

TEST_F(ShortBodyCertificatesTest, WholePages) {
    const std::string memo400 = std::string(126, 'A') + std::string(126, 'B') + std::string(126, 'C') +
                                std::string(22, 'D');
    const std::vector<PageCase> cases = {
        {"ostrevo_ten_items_no_observation", "ex_impressao_certificado_sanitario_ostrevo", 10, {}, {802}, 1, 136},
        {"ostrevo_ten_items_memo", "ex_impressao_certificado_sanitario_ostrevo", 10,
         {{"Memo1", "CARGA VISTORIADA"}}, {802}, 2, 136, "MANTER CONGELADO"},
        {"ostrevo_eleven_items", "ex_impressao_certificado_sanitario_ostrevo", 11, {}, {802}, 2, 136},
        {"norvia_long_observation", "ex_impressao_certificado_sanitario_ostrevo_norvia", 2, {{"Memo1", memo400}},
         {802}, 1, 136},
        {"lumiscar_twelve_items_memo", "ex_impressao_certificado_sanitario_lumiscar", 12,
         {{"Memo1", "CARGA VISTORIADA"}}, {802}, 2, 136, "MANTER CONGELADO"},
        {"vindaro_ten_items_observation", "ex_impressao_certificado_sanitario_vindaro", 10,
         {{"edit_data_emissao", "10/04/2026"}}, {802}, 2, 94, "MANTER CONGELADO"},
        {"vindaro_long_observation", "ex_impressao_certificado_sanitario_vindaro", 2,
         {{"Memo1", std::string(86, 'A') + std::string(86, 'B') + std::string(28, 'C')},
          {"edit_data_emissao", "10/04/2026"}},
         {802}, 1, 94},
        {"vindaro_nine_items_observation", "ex_impressao_certificado_sanitario_vindaro", 9,
         {{"edit_data_emissao", "10/04/2026"}}, {802}, 2, 94, "MANTER CONGELADO"},
    };
    for (const PageCase& c : cases) {
        SCOPED_TRACE(c.name);
        OrderNote note(c.orderNote);
        CompactRun run = runCompact(c.exportName, numberedItems(c.items), printRequest(c.values, c.orders));
        expectGoldenPages(run, c.name, c.pages, c.columns);
    }
}

}  // namespace
}  // namespace quelm::printing
