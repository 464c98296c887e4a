// The product technical sheet TF_RFichaTecnica: its layouts as data, the
// layout arithmetic, the pictures typed by name, the guards, and the sheets
// as printed (read back with pdftotext).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "export_shipment/technical_sheet_layouts.h"
#include "export_shipment/technical_sheet_print_form.h"
#include "foundation/global_routines.h"
#include "foundation/print/report_preview_form.h"
#include "platform/core/exceptions.h"
#include "platform/core/text.h"
#include "platform/core/user_temp_folder.h"
#include "platform/report/report_engine.h"
#include "platform/ui/screen.h"
#include "support/order_workspace_fixture.h"
#include "support/pdf_tools.h"
#include "support/print_to_file.h"
#include "support/technical_sheet_rows.h"

namespace quelm::export_shipment {
namespace {

using report::Document;
using report::Region;

// Pages are joined in page order with a line break after each, so offsets found in the result
// follow the printed order, which TheLayoutsAsData relies on, and a search cannot match words run
// together across a page end.
std::string AllText(const Document& document) {
    std::string text;
    for (int page = 0; page < document.pageCount(); ++page) text += document.pageText(page) + "\n";
    return text;
}

// The box of the first text reading text on any page (page index in page).
std::optional<report::Box> BoxOf(const Document& document, const std::string& text, int* page = nullptr) {
    // Pages are searched in order and the element's whole text must be equal, so a longer text
    // that merely contains the words is passed over. With no match the result is empty and page
    // keeps its old value.
    for (int p = 0; p < document.pageCount(); ++p)
        for (const report::PageElement& element : document.pages[static_cast<size_t>(p)].elements)
            if (const auto* t = std::get_if<report::TextElement>(&element); t && t->text == text) {
                if (page) *page = p;
                return t->box;
            }
    return std::nullopt;
}

// Printing goes to a PDF file of the test's own.
class PrintToFile : public testing_support::PrintToFile {
public:
    // The bare name is placed in the system's temporary folder. The object has to outlive both the
    // print and the reading back of file(), so the tests keep it as a local.
    explicit PrintToFile(const std::string& name)
        : testing_support::PrintToFile((std::filesystem::temp_directory_path() / name).string()) {}
};

// Gives each test a new sheet form over freshly inserted rows. The helpers drive that one form:
// choose sets the product, generate builds a layout's document without a preview or printer, and
// openQueries reads which section queries that left open.
class TechnicalSheetTest : public export_order::testing_support::OrderWorkspaceTest {
protected:
    void SetUp() override {
        OrderWorkspaceTest::SetUp();
        sql::Session& s = database().session();
        s.startTransaction();
        testing_support::InsertSheetRows(s);
        s.commit();
        // The list under key 1 is kept outside the form, and some tests fill it with
        // InsereClausulaIn. It is emptied both here and in TearDown, so that products left by one
        // test cannot print in another.
        foundation::LimpaClausulaIn(1);
        sheet_ = ui::makeForm<TF_RFichaTecnica>();
    }
    void TearDown() override {
        // The form is released before the base class tears down, because its queries work on the
        // database that the base fixture provides.
        sheet_.reset();
        foundation::LimpaClausulaIn(1);
        OrderWorkspaceTest::TearDown();
    }

    TF_RFichaTecnica& sheet() { return *sheet_; }
    // Setting the value does not look the product up; the exit handler does. It is called by hand
    // here, as if the focus had left the field, and it fills vSequencialProduto and txtProduto. An
    // unknown code makes it throw EAbort.
    void choose(double code) {
        sheet().edtProduto.SetValue(code);
        sheet().edtProdutoExit(&sheet().edtProduto);
    }
    Document generate(const std::string& layout) {
        return report::generateDocument(sheet().reportFor(layout));
    }
    void execute(const std::string& sql, const std::map<std::string, Variant>& params = {}) {
        database().session().execute(sql, params);
    }
    // The sheet's queries that are open.
    std::set<std::string> openQueries() {
        // A set, so the comparison ignores the order in which the sections were opened. Q_Produto
        // is not among the names, which is why the tests check it separately.
        std::set<std::string> open;
        for (const std::string& name : SheetSectionQueries())
            if (sheet().find<db::Query>(name).active()) open.insert(name);
        return open;
    }
    // Passing nullptr unticks all five boxes, since none of their addresses equals null. TheGuards
    // uses this to reach the state with no layout chosen.
    void tickOnly(ui::CheckBox* box) {
        for (ui::CheckBox* each : {&sheet().ckbLayoutComercial, &sheet().ckbLayoutExportacao,
                                   &sheet().ckbLayoutFabrica, &sheet().ckbLayoutPD, &sheet().ckbLayoutFiscal})
            each->setChecked(each == box);
    }

private:
    ui::FormPtr<TF_RFichaTecnica> sheet_;
};

TEST_F(TechnicalSheetTest, TheFormAtStart) {
    EXPECT_EQ(sheet().caption(), "Ficha Técnica");
    EXPECT_TRUE(sheet().pnlProduto.visible());
    EXPECT_EQ(sheet().height(), 266);
    EXPECT_EQ(sheet().edtProduto.Decimals(), 0);
    EXPECT_FALSE(sheet().edtProduto.ShowSeparator());
    // Captions are compared in their raw form, so the P&D box is expected with its ampersand
    // doubled.
    const std::vector<std::pair<ui::CheckBox*, std::string>> boxes{
        {&sheet().ckbLayoutComercial, "Layout Comercial"}, {&sheet().ckbLayoutExportacao, "Layout Exportação"},
        {&sheet().ckbLayoutFabrica, "Layout Fábrica"},     {&sheet().ckbLayoutPD, "Layout P&&D"},
        {&sheet().ckbLayoutFiscal, "Layout Fiscal"}};
    for (const auto& [box, caption] : boxes) {
        EXPECT_EQ(box->caption(), caption);
        // The commercial box alone starts ticked, so a test that ticks another box without
        // tickOnly gets both sheets.
        EXPECT_EQ(box->checked(), box == &sheet().ckbLayoutComercial) << caption;
    }
    sheet().habilitaPesquisaProduto(false);
    EXPECT_FALSE(sheet().pnlProduto.visible());
    // Hiding the product panel also takes its height off the form, so the 266 checked above holds
    // only while the panel is visible.
    EXPECT_EQ(sheet().height(), 266 - sheet().pnlProduto.height());
}

// Which sections each layout prints, in which order, what the
// characteristics follow and which section queries it opens.
TEST_F(TechnicalSheetTest, TheLayoutsAsData) {
    const std::vector<std::string> standards{"Q_PadraoMicrobiologico", "Q_PadraoQualidade"};
    const std::vector<std::string> pictures{"Q_ImagensEmbalagemPrimaria", "Q_ImagensEmbalagemSecundaria",
                                            "Q_ImagensProduto"};
    // Builds the full expectation from what the layouts share, two standards queries and three
    // picture queries, plus a layout's own. C therefore expects six open queries, F eight and P
    // nine.
    auto set = [&](std::initializer_list<std::string> own) {
        std::set<std::string> all(standards.begin(), standards.end());
        all.insert(pictures.begin(), pictures.end());
        all.insert(own.begin(), own.end());
        return all;
    };
    const struct {
        std::string letter;
        bool descriptions, languages, nutrition, materials, revision;
        const char* characteristicsFollow;
        std::set<std::string> queries;
    } cases[] = {
        {"C", true, false, true, false, false, "rgNutricional", set({"Q_InformacaoNutricional"})},
        {"E", false, true, false, false, false, "rgPadroes", set({"Q_DescricaoIdiomas"})},
        {"F", true, false, true, true, false, "rgNutricional",
         set({"Q_InformacaoNutricional", "Q_EmbalagemPrimaria", "Q_EmbalagemSecundaria"})},
        {"P", true, false, true, true, true, "rgNutricional",
         set({"Q_InformacaoNutricional", "Q_EmbalagemPrimaria", "Q_EmbalagemSecundaria", "Q_Revisao"})},
    };
    // The product is chosen once and the four layouts then run on the same form. Each round thus
    // also proves that the previous layout's sections were undone: E after C must have
    // Q_InformacaoNutricional closed again.
    choose(1001);
    // Empty in the first round, which has nothing to compare with; from then on it holds the
    // previous layout's position.
    std::optional<report::Box> regionTop;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.letter);
        const Document document = generate(c.letter);
        const std::string text = AllText(document);
        auto printed = [&](const std::string& title) { return text.find(title) != std::string::npos; };
        // Comparing with the flag checks both directions: a section must appear where the layout
        // has it and be absent where it does not.
        EXPECT_EQ(printed("Descrição de Tipo:"), c.descriptions);
        EXPECT_EQ(printed("Descrição Ingles"), c.languages);
        EXPECT_EQ(printed("FROZEN BONELESS BEEF STRIPLOIN"), c.languages);
        EXPECT_EQ(printed("INFORMAÇÃO NUTRICIONAL - PORÇÃO DE 100G (1/2 PRATO FUNDO)"), c.nutrition);
        EXPECT_EQ(printed("SACO TERMOENCOLHIVEL"), c.materials);
        EXPECT_EQ(printed("CAIXA PAPELAO 25KG"), c.materials);
        EXPECT_EQ(printed("TROCA DE EMBALAGEM"), c.revision);
        // The sections every layout prints, in their order.
        size_t last = 0;
        for (const char* title : {"Código Produto:", "CARACTERÍSTICAS DA QUALIDADE", "CARACTERÍSTICAS PRODUTO",
                                  "EMBALAGEM PRIMÁRIA", "EMBALAGEM SECUNDÁRIA"}) {
            // Takes the first occurrence of the title. As last starts at 0 and the comparison is
            // strict, some text must come before the product code as well, and each title must
            // start after the one before it.
            const size_t at = text.find(title);
            ASSERT_NE(at, std::string::npos) << title;
            EXPECT_GT(at, last) << title;
            last = at;
        }
        report::Report& main = sheet().ppRelatorio.report();
        // Compares addresses, so the region must hang below that very item. The export layout has
        // no nutrition table, and its characteristics therefore follow the standards region
        // instead.
        EXPECT_EQ(main.item<Region>("rgCaracteristicas").follows, &main.item<Region>(c.characteristicsFollow));
        EXPECT_EQ(openQueries(), c.queries);
        EXPECT_TRUE(sheet().Q_Produto.active());
        // The export layout's languages take the product region's place.
        const auto first = BoxOf(document, c.descriptions ? "Descrição de Tipo:" : "Descrição Ingles");
        ASSERT_TRUE(first);
        if (regionTop) {
            EXPECT_NEAR(first->y, regionTop->y, 0.5);
        }
        regionTop = first;
    }
    // Any other letter reopens Q_Produto alone.
    sheet().AbreSecoesLayout("X");
    EXPECT_TRUE(sheet().Q_Produto.active());
    EXPECT_TRUE(openQueries().empty());
}

TEST_F(TechnicalSheetTest, LayoutArithmetic) {
    // retornaTamanhoMemo with lines of 150 characters, 0,1667 in each.
    const struct { std::string text; double height; } memos[] = {
        {std::string(320, 'x') + "\r\n" + std::string(10, 'y'), 0.6668},
        {"", 0},
        {"\r\n\r\n", 0},
        {std::string(150, 'a'), 0.1667},
        {std::string(151, 'a'), 0.3334},
        {"a\nb\rc", 0.5001},
        {std::string(150, 'a') + "ç", 0.3334},
        {std::string(149, 'a') + "ç", 0.1667},
    };
    // 320 characters fill lines of 150, 150 and 20, and the short second line makes four: 4 x
    // 0.1667 = 0.6668. Line breaks alone give no height, and a lone \n or \r breaks a line as \r\n
    // does. The two cases with ç show that characters are counted, not UTF-8 bytes: 149 letters
    // and a ç still fit one line.
    for (const auto& m : memos)
        EXPECT_NEAR(sheet().retornaTamanhoMemo(m.text, 150, 0.1667), m.height, 1e-9) << m.text.size();

    // Frame and next top.
    const DescriptionPlacement one = PlaceDescription("CORTE", 1.0);
    EXPECT_TRUE(one.shown);
    EXPECT_NEAR(one.textHeight, 0.1667, 1e-9);
    // The frame is the text height plus 0.0937, and what comes next starts 0.15 below the frame.
    // One line placed at 1.0 gives a frame of 0.2604 and a next top of 1.4104.
    EXPECT_NEAR(one.frameHeight, 0.1667 + 0.0937, 1e-9);
    EXPECT_NEAR(one.nextTop, 1.0 + 0.1667 + 0.0937 + 0.15, 1e-9);
    const DescriptionPlacement empty = PlaceDescription("", 1.0);
    EXPECT_FALSE(empty.shown);
    // Without text neither the frame nor the gap is added, so the next item starts exactly where
    // the description would have been.
    EXPECT_DOUBLE_EQ(empty.nextTop, 1.0);

    // The nutrition table in two columns: 5 rows give 3 lines, 4 give 2.
    auto lines = [&] {
        // Product and layout are run anew on each call, so that the query reads the rows as they
        // are after the DELETE below.
        choose(1001);
        generate("C");
        std::vector<std::string> out;
        db::Query& q = sheet().Q_InformacaoNutricional;
        for (q.first(); !q.eof(); q.next())
            out.push_back(q.fieldByName("LINHA").asString() + ":" + q.fieldByName("DESCRICAO_1").asString() + "|" +
                          q.fieldByName("DESCRICAO_2").asString());
        return out;
    };
    // The left column is filled first, with half the rows rounded up, and the right column takes
    // the rest. Five rows make three lines, so row 1 stands beside row 4, row 2 beside row 5, and
    // row 3 has an empty right side.
    EXPECT_EQ(lines(), (std::vector<std::string>{"1:Valor energetico|Gorduras saturadas", "2:Proteinas|Sodio",
                                                 "3:Gorduras totais|"}));
    execute("DELETE FROM QUELM_VEN.TABELA_NUTRICIONAL WHERE DESCRICAO = 'Sodio'");
    // With four rows the split moves to two and two: Gorduras totais, last on the left before, now
    // heads the right column.
    EXPECT_EQ(lines(), (std::vector<std::string>{"1:Valor energetico|Gorduras totais",
                                                 "2:Proteinas|Gorduras saturadas"}));
}

TEST_F(TechnicalSheetTest, AnEmptyDescriptionHidesItsFrameAndThePhotosMoveUp) {
    report::Report& main = sheet().ppRelatorio.report();
    // These references stay valid through every generate below, because the layouts change the
    // items of one report in place instead of building a new one.
    auto& frame = main.item<report::Shape>("shpCaracteristica");
    auto& photos = main.item<Region>("rgImagensProduto");
    choose(1001);
    Document document = generate("C");
    EXPECT_TRUE(frame.visible);
    EXPECT_NEAR(frame.height, 0.1667 + 0.0937, 1e-9);
    EXPECT_NEAR(photos.top, frame.top + frame.height + 0.15, 1e-9);
    const auto filledTitle = BoxOf(document, "CARACTERÍSTICAS PRODUTO");
    const auto filledPhotos = BoxOf(document, "PECA INTEIRA");
    ASSERT_TRUE(filledTitle && filledPhotos);

    // No characteristics text: no frame, the photos in its place.
    execute("UPDATE QUELM_VEN.PRODUTO SET CARACTERISTICA_PRODUTO = NULL WHERE SEQUENCIAL_PRODUTO = 1");
    // No new choose is needed: generating reads the product again, so the NULL just stored takes
    // effect.
    document = generate("C");
    EXPECT_FALSE(frame.visible);
    EXPECT_FALSE(main.item<report::FieldText>("dbCaracteristica").visible);
    EXPECT_DOUBLE_EQ(photos.top, frame.top);
    const auto title = BoxOf(document, "CARACTERÍSTICAS PRODUTO");
    const auto moved = BoxOf(document, "PECA INTEIRA");
    ASSERT_TRUE(title && moved);
    // Each distance is measured from the section's title, which cancels any shift of the whole
    // section between the two documents. What remains is the frame and gap that fell away, 0.4104
    // inch or about 29.5 points.
    EXPECT_NEAR((filledPhotos->y - filledTitle->y) - (moved->y - title->y),
                report::toPoints(0.1667 + 0.0937 + 0.15, report::Unit::Inch), 0.5);
    EXPECT_FALSE(BoxOf(document, "CORTE LIMPO SEM APONEUROSE"));

    // The factory layout: the packaging photos follow the materials list,
    // and the description when the list is empty.
    document = generate("F");
    auto& primaryPhotos = main.item<Region>("rgImagensEmbalagemPrimaria");
    EXPECT_EQ(primaryPhotos.follows, &main.item<Region>("rgMateriaisEmbalagemPrimaria"));
    execute("DELETE FROM QUELM_PCP.FICHA_TECNICA_ITEM WHERE TIPO_EMBALAGEM = 'P'");
    document = generate("F");
    // With no materials to follow, the region is detached and its top counts instead: one line of
    // description, the frame's margin and the gap below the frame's own top.
    EXPECT_EQ(primaryPhotos.follows, nullptr);
    EXPECT_NEAR(primaryPhotos.top, main.item<report::Shape>("shpEmbalagemPrimaria").top + 0.1667 + 0.0937 + 0.15,
                1e-9);
}

TEST_F(TechnicalSheetTest, PicturesAreTypedByTheirNames) {
    // The photos' pictures (kind by kind) and frames of the commercial sheet.
    struct Printed {
        std::vector<report::ImageType> pictures;
        int frames = 0;
    };
    auto printed = [&] {
        Printed out;
        const Document document = generate("C");
        for (const auto& page : document.pages)
            for (const auto& element : page.elements) {
                // Only images that carry data and are narrower than 100 points count as photos, so
                // a wider picture on the sheet does not disturb the list.
                if (const auto* image = std::get_if<report::ImageElement>(&element);
                    image && image->data && image->box.width < 100)
                    out.pictures.push_back(image->type);
                // A photo frame is recognised by its size alone, 1.35 by 1 inch, that is 97.2 by
                // 72 points, give or take half a point.
                if (const auto* frame = std::get_if<report::RectElement>(&element);
                    frame && std::abs(frame->box.width - 1.35 * 72) < 0.5 && std::abs(frame->box.height - 72) < 0.5)
                    ++out.frames;
            }
        return out;
    };
    choose(1001);
    using report::ImageType;
    // PNG, Jpg, tif (a drawing file: its frame, empty) and JPEG.
    Printed sheetPhotos = printed();
    EXPECT_EQ(sheetPhotos.pictures, (std::vector<ImageType>{ImageType::Png, ImageType::Jpeg, ImageType::Jpeg}));
    EXPECT_EQ(sheetPhotos.frames, 4);
    const struct { const char* name; std::optional<ImageType> type; } names[] = {
        {"a.BMP", ImageType::Bitmap}, {"a.GIF", ImageType::Gif}, {"a.ICO", ImageType::Icon},
        {"a.JPEG", ImageType::Jpeg},  {"a.Jpg", ImageType::Jpeg}, {"a.PNG", ImageType::Png},
        {"a.tif", std::nullopt},      {"sem_extensao", std::nullopt}};
    for (const auto& n : names) {
        // Only the file name changes and the stored picture stays the same, so a different type
        // can come only from the extension. Row 20 is the first photo printed, hence the check of
        // pictures.at(0) below.
        execute("UPDATE QUELM_PCP.IMAGENS_FICHA_TECNICA SET NOME_ARQUIVO = :n WHERE ID_IMAGEM_FICHA_TECNICA = 20",
                {{"n", Variant(n.name)}});
        sheetPhotos = printed();
        EXPECT_EQ(sheetPhotos.frames, 4) << n.name;
        if (n.type) {
            ASSERT_EQ(sheetPhotos.pictures.size(), 3u) << n.name;
            EXPECT_EQ(sheetPhotos.pictures.at(0), *n.type) << n.name;
        } else {
            // A name with no known picture extension drops the picture but not its place: two
            // pictures remain while the frames stay at four.
            EXPECT_EQ(sheetPhotos.pictures.size(), 2u) << n.name;
        }
    }
}

TEST_F(TechnicalSheetTest, TheGuards) {
    // No product.
    services().messages.queue({ui::MessageButton::Ok, std::string(kSheetProductRequired), 0});
    EXPECT_THROW(sheet().B_Visualiza.click(), EAbort);
    // A product but no layout.
    choose(1001);
    EXPECT_EQ(sheet().txtProduto.text(), "CONTRAFILE");
    EXPECT_EQ(sheet().vSequencialProduto.toInt64(), 1);
    tickOnly(nullptr);
    services().messages.queue({ui::MessageButton::Ok, std::string(kSheetLayoutRequired), 0});
    EXPECT_THROW(sheet().B_Imprime.click(), EAbort);
    // An unknown code clears the product.
    services().messages.queue({ui::MessageButton::Ok, std::string(kSheetProductNotFound), 0});
    sheet().edtProduto.SetValue(9999);
    EXPECT_THROW(sheet().edtProdutoExit(&sheet().edtProduto), EAbort);
    // The failed lookup resets the code to 0 along with the product, so the earlier CONTRAFILE
    // cannot be printed under a mistyped code.
    EXPECT_EQ(sheet().edtProduto.GetValue(), 0);
    EXPECT_EQ(sheet().vSequencialProduto.toInt64(), 0);
    EXPECT_EQ(sheet().txtProduto.text(), "");
    // Three guards, three messages: each one spoke exactly once, and every queued answer was used
    // up.
    EXPECT_EQ(services().messages.shown().size(), 3u);
    EXPECT_EQ(services().messages.pendingAnswers(), 0);
    // The search by description (F3 in the code).
    sheet().show();
    services().search.answerValue("1002");
    ui::Key f3 = ui::keys::F3;
    // The key handler does the whole lookup: the search answers with a product code, and the
    // product is filled in without a call to edtProdutoExit.
    sheet().edtProduto.onKeyDown(&sheet().edtProduto, f3, {});
    EXPECT_EQ(sheet().txtProduto.text(), "ALCATRA");
    EXPECT_EQ(sheet().vSequencialProduto.toInt64(), 2);
}

TEST_F(TechnicalSheetTest, CommercialAndFiscalPreviewOneAfterTheOther) {
    choose(1001);
    // The commercial box is already ticked from the start, so this makes two layouts for one
    // click.
    sheet().ckbLayoutFiscal.setChecked(true);
    std::vector<std::string> shown;
    for (int i = 0; i < 2; ++i)
        services().modal.expect("F_Preview", [&](ui::Form& form) {
            auto& preview = static_cast<foundation::ReportPreviewForm&>(form);
            // The text is copied while the preview is open. Closing it with B_Sair then lets the
            // click on B_Visualiza go on to the second sheet.
            shown.push_back(AllText(preview.ppViewer1.viewer().document()));
            preview.B_Sair.click();
        });
    sheet().B_Visualiza.click();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_NE(shown[0].find("FICHA TÉCNICA DE CORTES \"IN NATURA\""), std::string::npos);
    EXPECT_NE(shown[1].find("Produtos - Fiscal"), std::string::npos);
    EXPECT_EQ(ui::screen().findForm("F_Preview"), nullptr);
}

TEST_F(TechnicalSheetTest, ThreeProductsPrintInProductCodeOrder) {
    PrintToFile printing("quelm-technical-sheet-test.pdf");
    // The products the caller put under key 1 print with the chosen one.
    foundation::InsereClausulaIn(1, Variant(3));
    // The keys go in as 3 and then 2, with product 1 chosen last, so the expected 1001, 1002, 1003
    // cannot come from the order of insertion.
    foundation::InsereClausulaIn(1, Variant(2));
    sheet().printsSelection = true;
    choose(1001);
    tickOnly(&sheet().ckbLayoutPD);
    sheet().B_Imprime.click();
    const int pages = testing_support::pdfPageCount(printing.file());
    ASSERT_GE(pages, 3);
    // Each page: its product's code and its place in the product's pages.
    const std::regex code("Código Produto: +([0-9]+)");
    // Allows any run of spaces, since the text read back from a PDF pads the gaps between items.
    const std::regex pageOf("PÁGINAS +([0-9]+) de ([0-9]+)");
    std::vector<std::string> groups;
    std::string all;
    for (int page = 1; page <= pages; ++page) {
        const std::string text = testing_support::pdfPageText(printing.file(), page);
        all += text;
        EXPECT_NE(text.find("Usuário: QUELM"), std::string::npos) << page;
        EXPECT_NE(text.find("OLVAREST Software"), std::string::npos) << page;
        std::smatch n, c;
        ASSERT_TRUE(std::regex_search(text, n, pageOf)) << "page n of m on page " << page << "\n" << text;
        // Page numbers restart for each product, so a page numbered 1 opens a new group, and only
        // there is the product code read. Three products must give three such pages, however many
        // pages each one takes.
        if (n[1] == "1") {
            ASSERT_TRUE(std::regex_search(text, c, code)) << page;
            groups.push_back(c[1]);
        }
    }
    EXPECT_EQ(groups, (std::vector<std::string>{"1001", "1002", "1003"}));
    for (const char* title : {"FICHA TÉCNICA DE CORTES \"IN NATURA\"", "DATA DE EMISSÃO", "NÚMERO DA REVISÃO",
                              "REVISÃO", "INCLUSÃO", "AJUSTE DE PESO;NOVA FOTO", "7890000000011", "17890000000018",
                              "2 à 4 pças", "MARIA SOUZA", "CAIXA PAPELAO 25KG", "ALCATRA BOVINA", "PICANHA BOVINA"})
        EXPECT_NE(all.find(title), std::string::npos) << title;
    EXPECT_EQ(all.find("7890000000999"), std::string::npos) << "the other company's EAN";
}

TEST_F(TechnicalSheetTest, TheFiscalSheet) {
    choose(1001);
    // The tick serves B_Imprime further down; generate goes by its letter and does not need it.
    tickOnly(&sheet().ckbLayoutFiscal);
    const Document document = generate("I");
    std::vector<bool> ticks;
    // The boxes are collected in the order the page holds them, so the expected list depends on
    // position. The four ticked ones are the first, fifth, seventh and ninth: Destaca IPI, papel
    // imune, sebo and comestível.
    for (const auto& element : document.pages.at(0).elements)
        if (const auto* box = std::get_if<report::CheckBoxElement>(&element)) ticks.push_back(box->checked);
    // Destaca IPI, PIS/COFINS, desconto, retenção, papel imune; carne, sebo,
    // farinha; comestível, pagamento à vista, principal.
    EXPECT_EQ(ticks, (std::vector<bool>{true, false, false, false, true, false, true, false, true, false, false}));

    PrintToFile printing("quelm-technical-sheet-fiscal-test.pdf");
    sheet().B_Imprime.click();
    const std::string text = testing_support::pdfPageText(printing.file(), 1);
    for (const char* expected : {"Produtos - Fiscal", "1001 - CONTRAFILE", "20 - CARNE BOVINA CONGELADA",
                                 "-1.234,50", "12,00 %", "ALTERAÇÕES", "NCM ALTERADO", "Usuário: QUELM",
                                 "04 - PRODUTO ACABADO"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
    EXPECT_EQ(text.find("GRUPO ICMS ALTERADO"), std::string::npos);
    EXPECT_EQ(text.find("CREDITO ALTERADO"), std::string::npos);
}

TEST_F(TechnicalSheetTest, GerarPdfWritesIntoThePrivateFolder) {
    execute("INSERT INTO QUELM_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (123, 4123, 'COXAO')");
    // What another command left under key 1 is not printed with it.
    foundation::InsereClausulaIn(1, Variant(2));
    // The argument is the product's sequential number, not its code: 123 names the file
    // Produto123.pdf, while the page shows the code 4123.
    const std::string path = sheet().gerarPDF(Variant(123), 1);
    EXPECT_EQ(path, SessionTempFolder() + "Produto123.pdf");
    const int pages = testing_support::pdfPageCount(path);
    EXPECT_GE(pages, 1);
    EXPECT_NE(testing_support::pdfPageText(path, 1).find("4123"), std::string::npos);
    // Key 1 holds sequential number 2, whose product code is 1002, so that code must not turn up
    // on any page.
    for (int page = 1; page <= pages; ++page)
        EXPECT_EQ(testing_support::pdfPageText(path, page).find("1002"), std::string::npos) << page;
    std::filesystem::remove(path);
    // The second argument picks the layout: 1 is accepted above, and 5 must raise an Exception.
    EXPECT_THROW(sheet().gerarPDF(Variant(123), 5), Exception);
    execute("DELETE FROM QUELM_VEN.PRODUTO WHERE SEQUENCIAL_PRODUTO = 123");
}

}  // namespace
}  // namespace quelm::export_shipment
