#include "platform/dotmatrix/text_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/dotmatrix/error_message_box.h"

namespace quelm::dotmatrix {
namespace {

// Records what reaches the error message box while a test runs.
class MessageBoxRecorder {
public:
    MessageBoxRecorder() {
        previous_ = setErrorMessageBox([this](const std::string& text) { shown.push_back(text); });
    }
    ~MessageBoxRecorder() { setErrorMessageBox(previous_); }
    std::vector<std::string> shown;

private:
    ErrorMessageBox previous_;
};

// A report shaped as the certificate form's first component opens it.
struct CertificateReport : ::testing::Test {
    CertificateReport() {
        report.TamanhoQteLinhas = 44;
        report.TamanhoQteColunas = 136;
        report.FonteTamanhoPadrao = Pitch::S17cpp;
        report.OnError = [this](TextReport&, const std::string& text) { errors.push_back(text); };
    }
    TextReport report{nullptr, "RDprint1"};
    std::vector<std::string> errors;
};

TEST_F(CertificateReport, AcceptsLines1To999AndColumns1ToTheColumnCount) {
    struct Case {
        int line, column;
        bool accepted;
    };
    const Case cases[] = {
        {1, 1, true},     {999, 136, true},  {45, 10, true},  // the line count is no bound
        {51, 152, false}, {10, 137, false},  {10, 0, false},  {10, -3, false},
        {0, 10, false},   {1000, 10, false}, {-1, -1, false},
    };
    report.open();
    int queued = 0;
    for (const Case& c : cases) {
        errors.clear();
        EXPECT_EQ(report.ImpF(c.line, c.column, "X", 64), c.accepted) << c.line << "," << c.column;
        if (c.accepted) {
            ++queued;
            EXPECT_TRUE(errors.empty());
        } else {
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_EQ(errors[0], "Erro #09 - (POSIÇÃO INVÁLIDA) Linha " + std::to_string(c.line) + ", Coluna " +
                                     std::to_string(c.column));
        }
    }
    EXPECT_EQ(static_cast<int>(report.pages()[0].texts.size()), queued);
}

TEST_F(CertificateReport, ARefusedPositionWithoutErrorEventIsSilentAndThePrintGoesOn) {
    MessageBoxRecorder box;
    report.OnError = nullptr;
    report.open();
    EXPECT_FALSE(report.ImpF(25, 140, "CONTINUA...", 64));
    EXPECT_TRUE(report.ImpF(25, 124, "CONTINUA...", 64));
    EXPECT_TRUE(box.shown.empty());
    ASSERT_EQ(report.pages()[0].texts.size(), 1u);
    EXPECT_EQ(report.pages()[0].texts[0].column, 124);
}

TEST_F(CertificateReport, OperationsOnAReportThatIsNotOpenReportAndQueueNothing) {
    EXPECT_FALSE(report.ImpF(1, 1, "A", 64));
    EXPECT_FALSE(report.Imp(1, 1, "A"));
    EXPECT_EQ(report.NovaPagina(), -1);
    EXPECT_EQ(errors, (std::vector<std::string>{"Erro #06 - (IMP/IMPF) Relatório não foi aberto...",
                                                "Erro #06 - (IMP/IMPF) Relatório não foi aberto...",
                                                "Erro #04 - (NOVA PÁGINA) Relatório não foi aberto..."}));
    EXPECT_EQ(report.pageCount(), 0);

    // Without an error event the texts go to the error message box; after
    // close the report is not open any more.
    MessageBoxRecorder box;
    report.OnError = nullptr;
    report.open();
    report.close();
    EXPECT_FALSE(report.ImpF(1, 1, "A", 64));
    EXPECT_EQ(report.NovaPagina(), -1);
    EXPECT_EQ(box.shown, (std::vector<std::string>{"Erro #06 - (IMP/IMPF) Relatório não foi aberto...",
                                                   "Erro #04 - (NOVA PÁGINA) Relatório não foi aberto..."}));
    ASSERT_EQ(report.pageCount(), 1);
    EXPECT_TRUE(report.pages()[0].texts.empty());
}

TEST_F(CertificateReport, PagesBeginWithTheirEventAndTakeTheirOwnTexts) {
    std::vector<int> begun;
    report.OnNewPage = [&](TextReport& sender, int page) {
        begun.push_back(page);
        sender.ImpF(1, 1, "PAGINA " + std::to_string(page), 64);  // the host's page heading
    };
    report.open();
    report.ImpF(15, 4, "ITEM 1", 64);
    EXPECT_EQ(report.NovaPagina(), 2);
    report.ImpF(15, 4, "ITEM 2", 64);
    EXPECT_EQ(report.NovaPagina(), 3);
    report.close();

    EXPECT_EQ(begun, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(report.pageCount(), 3);
    for (int i = 0; i < 3; ++i) {
        const ReportPage& page = report.pages()[i];
        EXPECT_EQ(page.number, i + 1);
        EXPECT_EQ(page.texts.front().text, "PAGINA " + std::to_string(i + 1));
    }
    EXPECT_EQ(report.pages()[0].texts.back().text, "ITEM 1");
    EXPECT_EQ(report.pages()[1].texts.back().text, "ITEM 2");
    EXPECT_EQ(report.pages()[2].texts.size(), 1u);

    // Opening again starts a new report.
    report.open();
    EXPECT_EQ(report.pageCount(), 1);
    EXPECT_EQ(report.pages()[0].texts.size(), 1u);
    EXPECT_EQ(begun.back(), 1);
}

TEST_F(CertificateReport, SettingsALayoutWritesStayOnTheComponentAndOnItsPages) {
    report.open();
    // A layout sets its own page before its first line.
    report.TamanhoQteLinhas = 57;
    report.TamanhoQteColunas = 155;
    report.TamanhoQteLPP = LinesPerInch::Oito;
    report.FonteTamanhoPadrao = Pitch::S20cpp;
    EXPECT_TRUE(report.ImpF(53, 150, "2025", 16));
    report.NovaPagina();
    report.close();

    for (const ReportPage& page : report.pages()) {
        EXPECT_EQ(page.settings.lines, 57);
        EXPECT_EQ(page.settings.columns, 155);
        EXPECT_EQ(page.settings.lpi, LinesPerInch::Oito);
        EXPECT_EQ(page.settings.pitch, Pitch::S20cpp);
    }
    // The next print on the same component keeps them until someone writes them again.
    report.open();
    EXPECT_EQ(report.TamanhoQteColunas, 155);
    EXPECT_TRUE(report.ImpF(53, 150, "2025", 16));
    report.TamanhoQteColunas = 94;
    EXPECT_FALSE(report.ImpF(53, 150, "2025", 16));
    EXPECT_TRUE(report.ImpF(21, 89, "VINDARO", 64));
    report.close();
    EXPECT_EQ(report.pages()[0].settings.columns, 94);
    EXPECT_EQ(report.pages()[0].settings.lines, 57);
}

TEST_F(CertificateReport, ImpPrintsInTheDefaultStyleAndImpFInItsOwn) {
    report.FonteEstiloPadrao = StyleBold;
    report.open();
    report.Imp(26, 4, "CONTINUA...");
    report.ImpF(26, 20, "X", 16, 0x0000FF);
    const auto& texts = report.pages()[0].texts;
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].style, StyleBold);
    EXPECT_EQ(texts[0].colour, TextReport::DefaultColor);
    EXPECT_EQ(texts[1].style, 16);
    EXPECT_EQ(texts[1].colour, 0x0000FFu);
}

TEST(TextReportOwnership, IsOwnedLikeAnyComponent) {
    Component form(nullptr, "F_CertificadoInspecao");
    TRDprint& rdprint = form.make<TRDprint>("RDprint2");
    EXPECT_EQ(form.findComponent("rdprint2"), &rdprint);
    EXPECT_EQ(rdprint.owner(), &form);
}

TEST(PrintStyleTest, StyleValuesMapToPitchAndAttributes) {
    struct Case {
        int style;
        Pitch pitch;
        bool bold, italic, underline, expanded;
    };
    const Case cases[] = {
        {0, Pitch::S17cpp, false, false, false, false},    // no size flag: the default pitch
        {64, Pitch::S17cpp, false, false, false, false},   // body
        {16, Pitch::S10cpp, false, false, false, false},   // date lines
        {128, Pitch::S20cpp, false, false, false, false},  // footer block of a guide
        {32, Pitch::S12cpp, false, false, false, false},  {256, Pitch::S15cpp, false, false, false, false},
        {8, Pitch::S17cpp, false, false, false, true},    {1 | 2 | 4 | 16, Pitch::S10cpp, true, true, true, false},
        {16 | 64, Pitch::S10cpp, false, false, false, false},
    };
    for (const Case& c : cases) {
        const PrintStyle s = resolveStyle(c.style, Pitch::S17cpp);
        EXPECT_EQ(s.pitch, c.pitch) << c.style;
        EXPECT_EQ(s.bold, c.bold) << c.style;
        EXPECT_EQ(s.italic, c.italic) << c.style;
        EXPECT_EQ(s.underline, c.underline) << c.style;
        EXPECT_EQ(s.expanded, c.expanded) << c.style;
    }
}

}  // namespace
}  // namespace quelm::dotmatrix
