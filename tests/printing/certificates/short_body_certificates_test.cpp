// The certificates on short stationery (ostrevo, ostrevo norvia, lumiscar,
// vindaro): whole pages of small prints compared with golden pages, page
// breaks, the closing of the items, the observation slices and markers; an
// ostrevo observation over pages of its own, the lumiscar sender, the
// vindaro date and the report settings the prints leave.
#include "platform/core/exceptions.h"
#include "platform/core/text.h"
#include "platform/sql/database.h"
#include "support/golden_page.h"
#include "support/print_run_fixture.h"

namespace quelm::printing {
namespace {

using namespace testing_print;

class ShortBodyCertificatesTest : public PrintTest {};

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
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM QUELM_PCP.LOTE_ENTRADA WHERE TIPO_DOCUMENTO IS NOT NULL "
                         "OR NUMERO_DOCUMENTO IS NOT NULL").toInt64(), 0)
            << "no entry batch records the print";
    }
}

TEST_F(ShortBodyCertificatesTest, AnOstrevoObservationRunsOverPagesOfItsOwn) {
    OrderNote note("");
    std::string memo;
    std::vector<std::string> slices;
    for (int k = 0; k < 22; ++k) {
        slices.push_back(std::string(1, char('A' + k)) + std::string(125, char('a' + k)));
        memo += slices.back();
    }
    CompactRun run = runCompact("ex_impressao_certificado_sanitario_ostrevo", numberedItems(2),
                                printRequest({{"Memo1", memo}}, {802}));
    // Page 1: items on 15 and 16, the asterisks on 17, slices 1 to 7; page 2:
    // slices 8 to 17; page 3: slices 18 to 22 and the temperature line.
    ASSERT_EQ(run.pages.size(), 3u);
    const struct {
        int page, firstLine, firstSlice, lastSlice;
    } placed[] = {{0, 18, 0, 6}, {1, 15, 7, 16}, {2, 15, 17, 21}};
    for (const auto& p : placed)
        for (int k = p.firstSlice; k <= p.lastSlice; ++k)
            EXPECT_EQ(pageLine(run.pages[p.page], p.firstLine + k - p.firstSlice).substr(5), slices[k])
                << "slice " << k + 1;
    // The first page's marker stands on its last item; the page of
    // observation only has it below the body.
    EXPECT_EQ(pageLine(run.pages[0], 16).substr(123), "CONTINUA...");
    EXPECT_EQ(pageLine(run.pages[1], 25).substr(123), "CONTINUA...");
    EXPECT_EQ(pageLine(run.pages[2], 20).substr(5), "Temp.: 0 GRAUS");
    EXPECT_EQ(run.pages[2].find("CONTINUA..."), std::string::npos);
    EXPECT_EQ(run.form().RDprint2.FonteTamanhoPadrao, dotmatrix::Pitch::S17cpp);
}

TEST_F(ShortBodyCertificatesTest, LumiscarSenderAndShipper) {
    execute("DELETE QUELM_FIS.EMPRESA WHERE CODIGO_EMPRESA = 3");
    const struct {
        const char* sender;
        bool companyThree;
        std::vector<std::pair<std::string, std::string>> values;
        const char* printedSender;
        const char* printedShipper;
    } cases[] = {
        {"CORVEDA", false, {}, "", "FRIGORIFICO LUMISCAR LTDA"},
        {"CORVEDA", true, {}, "FRIGORIFICO CORVEDA S/A", "FRIGORIFICO LUMISCAR LTDA"},
        {"Corveda", true, {}, "Corveda", "FRIGORIFICO ALFA SA"},
        {"CORVEDA", true,
         {{"CheckBox2", "1"}, {"edtRemetente", "REMETENTE TRANSF"}, {"edtEmbarcador", "EMBARCADOR TRANSF"}},
         "REMETENTE TRANSF", "EMBARCADOR TRANSF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.sender) + (c.companyThree ? " with company 3" : ""));
        if (c.companyThree && scalar("SELECT COUNT(*) FROM QUELM_FIS.EMPRESA WHERE CODIGO_EMPRESA = 3").toInt64() == 0)
            insertRow(HostDatabase::instance().hostSession(), "QUELM_FIS.EMPRESA",
                      {{"CODIGO_EMPRESA", 3}, {"RAZAO_SOCIAL", "FRIGORIFICO CORVEDA S/A"}, {"NOME_FANTASIA", "CORVEDA"}});
        const std::string items = StringReplaceAll(itemsText(numberedItems(13)), "'FRIGORIFICO ALFA LTDA' REMETENTE",
                                                   "'" + std::string(c.sender) + "' REMETENTE");
        CompactRun run = runCompactOnText("ex_impressao_certificado_sanitario_lumiscar", items, printRequest(c.values));
        ASSERT_EQ(run.pages.size(), 2u);
        for (const std::string& page : run.pages) {
            const std::string senderLine = pageLine(page, 26);
            EXPECT_EQ(senderLine.substr(std::min<size_t>(85, senderLine.size())), c.printedSender);
            EXPECT_EQ(pageLine(page, 28).substr(85), c.printedShipper);
        }
    }
    execute("DELETE QUELM_FIS.EMPRESA WHERE CODIGO_EMPRESA = 3");
}

// The billing program of the database replaced for one test.
class BillingProgram {
public:
    explicit BillingProgram(std::function<Variant()> result) {
        original_ = *sql::findHostProgram(kName);
        sql::HostProgramInfo replacement = original_;
        replacement.call = [this, result](sql::Session&, std::vector<Variant>&) {
            ++calls;
            return result();
        };
        sql::registerHostProgram(kName, replacement);
    }
    ~BillingProgram() { sql::registerHostProgram(kName, original_); }
    int calls = 0;

private:
    static constexpr const char* kName = "QUELM_VEN.PKG_NOTA_SAIDA.DATA_FATURAMENTO";
    sql::HostProgramInfo original_;
};

TEST_F(ShortBodyCertificatesTest, VindaroDateAndPageSettings) {
    const struct {
        const char* name;
        const char* typed;
        std::function<Variant()> billing;
        int calls;
        const char* day;
        const char* month;
        const char* year;
    } cases[] = {
        {"typed", "20/01/2025", [] { return Variant::date(EncodeDate(2026, 4, 10)); }, 0, "20", "Janeiro", "25"},
        {"billing date", "", [] { return Variant::date(EncodeDate(2026, 4, 10)); }, 1, "10", "Abril", "26"},
        {"null billing date", "", [] { return Variant::null(); }, 1, "14", "Maio", "26"},
        {"failing program", "", []() -> Variant { throw Exception("pacote indisponível"); }, 1, "14", "Maio", "26"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BillingProgram program(c.billing);
        CompactRun run = runCompact("ex_impressao_certificado_sanitario_vindaro", numberedItems(2),
                                    printRequest({{"edit_data_emissao", c.typed}}));
        ASSERT_EQ(run.pages.size(), 1u);
        EXPECT_EQ(program.calls, c.calls);
        EXPECT_TRUE(run.messages.empty());
        const std::string dateLine = pageLine(run.pages[0], 34);
        EXPECT_EQ(dateLine.substr(65, 2), c.day);
        EXPECT_EQ(Copy(dateLine, 71, Length(c.month)), c.month);
        EXPECT_EQ(Copy(dateLine, 89, 2), c.year);
        EXPECT_EQ(run.form().RDprint1.TamanhoQteLinhas, 44);
        EXPECT_EQ(run.form().RDprint1.TamanhoQteColunas, 94);
        EXPECT_EQ(run.form().RDprint1.FonteTamanhoPadrao, dotmatrix::Pitch::S10cpp);
    }
}


}  // namespace
}  // namespace quelm::printing
