// The standalone transit guide and sanitary certificate of the standalone
// certificate form: whole pages of small prints compared with golden pages
// (page breaks, the asterisk line, the observation and its "X" filler, an
// observation that finds its area full, markers on pages with and without
// items, line breaks in the memo), two identical lines typed by hand, and
// the database left as it was.
#include <dlfcn.h>

#include "platform/core/text.h"
#include "quelm/module_entry_table.h"
#include "quelm/standalone_certificate_form.h"
#include "support/golden_page.h"
#include "support/print_run_fixture.h"

namespace quelm::printing {
namespace {

using namespace testing_print;

constexpr const char* kGuide = "ex_impressao_guia_transito_avulso_trevoral";
constexpr const char* kCertificate = "ex_impressao_certificado_sanitario_avulso_trevoral";

// A product line typed on the form.
struct TypedLine {
    int product;
    double weight;
    double volume;
    std::string kind = "CAIXA";
};

// n lines of the picanha (product 1) of 100 + i kg and i boxes.
std::vector<TypedLine> numberedLines(int n) {
    std::vector<TypedLine> lines;
    for (int i = 1; i <= n; ++i) lines.push_back({1, 100.0 + i, double(i)});
    return lines;
}

// The form's lines table holding exactly these lines.
void typeLines(const std::vector<TypedLine>& lines) {
    execute("DELETE QUELM_VEN.TEMP_CERTIFICADO_AVULSA");
    for (const TypedLine& line : lines)
        execute("INSERT INTO QUELM_VEN.TEMP_CERTIFICADO_AVULSA (SEQUENCIAL_PRODUTO, PESO, VOLUME, NATUREZA) "
                "VALUES (:P, :W, :V, :K)",
                {{"P", Variant(line.product)}, {"W", Variant(line.weight)}, {"V", Variant(line.volume)},
                 {"K", Variant(line.kind)}});
}

// The header as the user types it; the copies, series and unit keep the
// form's own texts.
std::vector<std::pair<std::string, std::string>> typedHeader(const std::string& memo) {
    return {{"Edit2", "CASA DE CARNES LUA"}, {"Edit3", "PLACA: ABC1D23"},      {"Edit4", "CURITIBA - PR"},
            {"Edit5", "06:30:00"},           {"Edit6", "LC-700"},              {"Edit8", "5001"},
            {"Edit10", "-18"},               {"Edit12", "CAMPO GRANDE - MS"},  {"Edit13", "FRIGORIFICO ALFA LTDA"},
            {"Edit14", "SIF 1234"},          {"Edit15", "FRIGORIFICO ALFA SA"}, {"Memo1", memo}};
}

struct StandaloneRun {
    std::unique_ptr<host::CertificatePrint> print;
    std::vector<std::string> pages;  // text grids

    host::TF_CertificadoInspecaoAvulsa& form() { return *print->standaloneForm(); }
};

// The export through the module, on the standalone form of company 1.
StandaloneRun runStandalone(const std::string& exportName, const std::string& memo) {
    host::PrintRequest request;
    request.exportName = exportName;
    request.company = 1;
    request.values = typedHeader(memo);
    const entry_points::ModuleEntryTable module =
        entry_points::resolveEntryTable([](const char* name) { return dlsym(RTLD_DEFAULT, name); });
    StandaloneRun run;
    run.print = std::make_unique<host::CertificatePrint>(
        request, [&module](const std::string& name) -> std::optional<print_exports::PrintExportFunction> {
            if (const print_exports::PrintExportFunction* function = module.printExport(name)) return *function;
            return std::nullopt;
        },
        module.LastEntryPointFailure);
    run.print->run();
    for (const auto& page : run.print->report().pages()) run.pages.push_back(dotmatrix::renderTextGrid(page));
    return run;
}

class StandaloneDocumentsTest : public PrintTest {
protected:
    void TearDown() override {
        execute("DELETE QUELM_VEN.TEMP_CERTIFICADO_AVULSA");
        PrintTest::TearDown();
    }
};

struct PageCase {
    const char* name;
    const char* exportName;
    std::vector<TypedLine> lines;
    std::string memo;
    size_t pages;
};

TEST_F(StandaloneDocumentsTest, WholePages) {
    const std::string memo300 = std::string(126, 'A') + std::string(126, 'B') + std::string(48, 'C');
    std::string memo1100, memo1600;
    for (int k = 0; k < 1100; ++k) memo1100 += char('A' + k / 126);
    for (int k = 0; k < 1600; ++k) memo1600 += char('A' + k / 126);
    const std::vector<PageCase> cases = {
        // Items on 12-14, asterisks on 15, the observation's only line on 16.
        {"standalone_guide_ten_character_memo", kGuide, numberedLines(3), "CARGA OK 1", 1},
        // The items fill the page and nothing closes them: the footer at once.
        {"standalone_guide_fifteen_lines", kGuide, numberedLines(15), "", 1},
        // The memo closes them on a new page: observation from 12, "X" to 25.
        {"standalone_guide_fifteen_lines_memo", kGuide, numberedLines(15), "MANTER CONGELADO", 2},
        {"standalone_guide_no_lines", kGuide, {}, "MANTER CONGELADO", 1},
        // Items and asterisks leave no observation line free on the page.
        {"standalone_guide_thirteen_lines_memo", kGuide, numberedLines(13), "MANTER CONGELADO", 2},
        // Two pages of items, each footer with its own page's totals.
        {"standalone_guide_seventeen_lines", kGuide, numberedLines(17), memo300, 2},
        // A break with the marker on the last item's line, a page of "X" lines.
        {"standalone_certificate_twelve_lines", kCertificate, numberedLines(12), "", 2},
        {"standalone_certificate_eleven_lines_memo", kCertificate, numberedLines(11), "MANTER CONGELADO", 2},
        // The observation runs past the area: marker on line 13, totals 0 after.
        {"standalone_certificate_long_observation", kCertificate, numberedLines(3), memo1100, 2},
        // No item at all: the marker below the body, on line 23.
        {"standalone_certificate_no_lines_long_observation", kCertificate, {}, memo1600, 2},
        // CR LF printed as two blanks; the break counts as two characters of
        // the first slice.
        {"standalone_certificate_memo_line_breaks", kCertificate, numberedLines(2),
         std::string(60, 'A') + "\r\n" + std::string(100, 'B'), 1},
    };
    for (const PageCase& c : cases) {
        SCOPED_TRACE(c.name);
        typeLines(c.lines);
        StandaloneRun run = runStandalone(c.exportName, c.memo);
        expectGoldenPages(run.pages, c.name, c.pages, 136);
    }
}

// The lines the Part spells out, read off the pages apart from the goldens.
TEST_F(StandaloneDocumentsTest, ObservationLines) {
    typeLines(numberedLines(3));
    StandaloneRun guide = runStandalone(kGuide, "  CARGA OK 1  ");
    ASSERT_EQ(guide.pages.size(), 1u);
    EXPECT_EQ(pageLine(guide.pages[0], 15), std::string(4, ' ') + stars(74));
    EXPECT_EQ(pageLine(guide.pages[0], 16), std::string(4, ' ') + "OBS:CARGA OK 1" + std::string(112, 'X'));
    for (int line = 17; line <= 25; ++line)
        EXPECT_EQ(pageLine(guide.pages[0], line), std::string(4, ' ') + std::string(126, 'X')) << line;
    EXPECT_EQ(pageLine(guide.pages[0], 26), "");

    typeLines(numberedLines(2));
    StandaloneRun certificate = runStandalone(kCertificate, std::string(60, 'A') + "\r\n" + std::string(100, 'B'));
    ASSERT_EQ(certificate.pages.size(), 1u);
    EXPECT_EQ(pageLine(certificate.pages[0], 14),
              std::string(8, ' ') + std::string(60, 'A') + "  " + std::string(64, 'B'));
    EXPECT_EQ(pageLine(certificate.pages[0], 15), std::string(8, ' ') + std::string(36, 'B') + std::string(90, 'X'));
}

// The certificate leaves out a last single character of its observation.
TEST_F(StandaloneDocumentsTest, TheCertificateDropsALastSingleCharacter) {
    typeLines({});
    StandaloneRun run = runStandalone(kCertificate, std::string(12 * 126, 'A') + "Z");
    ASSERT_EQ(run.pages.size(), 1u);
    EXPECT_EQ(run.pages[0].find('Z'), std::string::npos);
    EXPECT_EQ(pageLine(run.pages[0], 22), std::string(8, ' ') + std::string(126, 'A'));
}

// Two identical lines typed by hand print as one line with their combined
// weight and volume; the page totals count both.
TEST_F(StandaloneDocumentsTest, TwoIdenticalLinesPrintOnceWithBothWeights) {
    const struct {
        const char* exportName;
        int firstLine, weightColumn, volumeColumn, volumeWidth, footerLine;
    } documents[] = {{kGuide, 12, 76, 96, 9, 27}, {kCertificate, 11, 76, 97, 10, 24}};
    for (const auto& d : documents) {
        SCOPED_TRACE(d.exportName);
        typeLines({{1, 100, 5}, {1, 100, 5}, {3, 50.5, 2}});
        StandaloneRun run = runStandalone(d.exportName, "");
        ASSERT_EQ(run.pages.size(), 1u);
        const std::string& page = run.pages[0];
        const std::string first = pageLine(page, d.firstLine);
        EXPECT_NE(first.find("PICANHA BOVINA CONGELADA"), std::string::npos) << first;
        EXPECT_EQ(first.substr(d.weightColumn - 1, 15), right("200,000", 15));
        EXPECT_EQ(first.substr(d.volumeColumn - 1, d.volumeWidth), right("10,00", d.volumeWidth));
        EXPECT_NE(pageLine(page, d.firstLine + 1).find("ALCATRA BOVINA CONGELADA"), std::string::npos);
        EXPECT_EQ(pageLine(page, d.firstLine + 2).find("BOVINA"), std::string::npos) << "no third item line";
        const std::string footer = pageLine(page, d.footerLine);
        EXPECT_EQ(footer.substr(d.weightColumn - 1, 15), right("250,500", 15));
        EXPECT_EQ(footer.substr(d.volumeColumn - 1, d.volumeWidth), right("12,00", d.volumeWidth));
    }
}

// The lines are read in order and left at their end; no row changes, no
// update is left pending and no entry batch records a document.
TEST_F(StandaloneDocumentsTest, NeitherRoutineChangesARow) {
    const auto snapshot = [] {
        return scalar("SELECT COUNT(*) || '/' || SUM(PESO) || '/' || SUM(VOLUME) || '/' || MIN(NATUREZA) "
                      "FROM QUELM_VEN.TEMP_CERTIFICADO_AVULSA")
            .toString();
    };
    for (const char* exportName : {kGuide, kCertificate}) {
        SCOPED_TRACE(exportName);
        typeLines(numberedLines(17));
        const std::string before = snapshot();
        StandaloneRun run = runStandalone(exportName, "MANTER CONGELADO");
        EXPECT_TRUE(run.form().Q_Certificado_Avulsa.eof());
        EXPECT_FALSE(run.form().Q_Certificado_Avulsa.updatesPending());
        EXPECT_EQ(run.form().Memo1.text(), "MANTER CONGELADO");
        EXPECT_EQ(snapshot(), before);
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM QUELM_PCP.LOTE_ENTRADA WHERE TIPO_DOCUMENTO IS NOT NULL "
                         "OR NUMERO_DOCUMENTO IS NOT NULL")
                      .toInt64(),
                  0);
    }
}

}  // namespace
}  // namespace quelm::printing
