// The order report as printed: the two layouts and their print-time rules,
// read from the generated pages, and the detail's print command with its
// dialog TF_OrdemVendaImpressao.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "export_order/order_validation.h"
#include "export_shipment/order_print_dialog.h"
#include "foundation/print/report_component.h"
#include "foundation/print/report_preview_form.h"
#include "order_report_support.h"
#include "platform/core/exceptions.h"
#include "platform/core/text.h"
#include "platform/report/report_engine.h"
#include "platform/ui/screen.h"
#include "support/pdf_tools.h"
#include "support/print_to_file.h"

namespace quelm::export_order::testing_support {
namespace {

using report::Document;
using report::TextElement;

report::Report& LayoutA(TF_OrdemVendaExportacaoDetalhe& detail) { return detail.RB_Relatorio.report(); }

// The texts of the first page, one per line, in drawing order.
std::vector<std::string> Lines(const Document& document) { return SplitString(document.pageText(0), '\n'); }

// The box of the first text element of page 1 reading text.
std::optional<report::Box> BoxOf(const Document& document, const std::string& text) {
    for (const report::PageElement& element : document.pages.at(0).elements)
        if (const auto* t = std::get_if<TextElement>(&element); t && t->text == text) return t->box;
    return std::nullopt;
}

// The line right after the first line reading caption ("" when none).
std::string After(const std::vector<std::string>& lines, const std::string& caption) {
    auto at = std::find(lines.begin(), lines.end(), caption);
    return at == lines.end() || at + 1 == lines.end() ? std::string() : *(at + 1);
}

int Count(const std::vector<std::string>& lines, const std::string& text) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), text));
}

class OrderReportPrintTest : public OrderReportTest {
protected:
    Document generateA(TF_OrdemVendaExportacaoDetalhe& detail) {
        openReport(detail, kChinaOrder);
        return report::generateDocument(LayoutA(detail));
    }
};

TEST_F(OrderReportPrintTest, TotalsAndAdvanceUnderTheWorkstationsSettings) {
    withDetail(kChinaOrderRow, [&](TF_OrdemVendaExportacaoDetalhe& detail) {
        const Document document = generateA(detail);
        ASSERT_EQ(document.pageCount(), 1);
        const auto lines = Lines(document);
        // The items' lines: code, quantity, description, unit price, total.
        std::string items;
        for (const std::string& line : lines) items += line + "|";
        EXPECT_NE(items.find("1001|1.000,000|BEEF STRIPLOIN|5,00|5.000,00"), std::string::npos) << items;
        EXPECT_NE(items.find("1002|500,000|BEEF RUMP|4,00|2.000,00"), std::string::npos) << items;
        EXPECT_NE(items.find("Total|1.500,000|7.000,00"), std::string::npos) << items;
        EXPECT_EQ(After(lines, "Total of Advanced : "), "2.100,00");
        // The signature lines: the exporter's and the buyer's names.
        EXPECT_EQ(After(lines, "SELLER"), "FRIGORIFICO ALFA S/A");
        EXPECT_EQ(After(lines, "BUYER"), "HUAXIN FOOD IMPORT");
        EXPECT_EQ(After(lines, "REFERENCE:"), "HX-2026-07");
        EXPECT_EQ(After(lines, "Destination Country :"), "CHINA");
    });
}

TEST_F(OrderReportPrintTest, FreeAddressTextReplacesThePartysItemisedLines) {
    withDetail(kChinaOrderRow, [&](TF_OrdemVendaExportacaoDetalhe& detail) {
        // The buyer has a free address: its text, and no itemised lines;
        // the consignee and the notify party print theirs.
        auto lines = Lines(generateA(detail));
        EXPECT_EQ(Count(lines, kBuyerFreeAddress), 1);
        EXPECT_EQ(Count(lines, "NANJING ROAD,88"), 0);
        EXPECT_EQ(Count(lines, "AV. COSTANERA"), 1);
        EXPECT_EQ(Count(lines, "SHEIKH ZAYED ROAD,7"), 1);
        // "Address:" and "City:" of the exporter, the consignee and the notify party.
        EXPECT_EQ(Count(lines, "Address:"), 3);
        EXPECT_EQ(Count(lines, "City:"), 3);
        EXPECT_EQ(Count(lines, "eMail:"), 2);

        // Each party by itself: the consignee's free text now, the buyer's gone.
        execute("UPDATE QUELM_VEN.ORDEM_VENDA SET ENDERECO_CLIENTE = NULL,"
                " ENDERECO_CONSIGNATARIO = 'CASILLA 45, SANTIAGO' WHERE ID_ORDEM_VENDA = 1");
        lines = Lines(generateA(detail));
        EXPECT_EQ(Count(lines, kBuyerFreeAddress), 0);
        EXPECT_EQ(Count(lines, "NANJING ROAD,88"), 1);
        EXPECT_EQ(Count(lines, "CASILLA 45, SANTIAGO"), 1);
        EXPECT_EQ(Count(lines, "AV. COSTANERA"), 0);
        EXPECT_EQ(Count(lines, "Address:"), 3);
        EXPECT_EQ(Count(lines, "Tel.:"), 2);
    });
}

TEST_F(OrderReportPrintTest, EmptyInsuranceMovesTheObservationUpWithThreeLines) {
    withDetail(kChinaOrderRow, [&](TF_OrdemVendaExportacaoDetalhe& detail) {
        execute("UPDATE QUELM_VEN.ORDEM_VENDA SET OBSERVACAO_CONDICAO = :O WHERE ID_ORDEM_VENDA = 1",
                {{"O", Variant("STACK 8 HIGH.\r\nKEEP FROZEN.")}});
        auto& insurance = LayoutA(detail).item<report::FieldText>("dbInsurance");
        auto& observation = LayoutA(detail).item<report::FieldText>("dbObservation");

        Document document = generateA(detail);
        const auto insuranceBox = BoxOf(document, "INSURANCE");
        const auto observationBox = BoxOf(document, "OBSERVATION");
        ASSERT_TRUE(insuranceBox && observationBox);
        EXPECT_EQ(After(Lines(document), "INSURANCE"), "BY THE BUYER");
        EXPECT_NEAR(observationBox->y, insuranceBox->bottom(), 0.5) << "right below the insurance line";
        EXPECT_DOUBLE_EQ(observation.height, 2 * insurance.height);
        // Typed on two lines, printed as one.
        EXPECT_EQ(After(Lines(document), "OBSERVATION"), "STACK 8 HIGH.KEEP FROZEN.");

        execute("UPDATE QUELM_VEN.ORDEM_VENDA SET INSURANCE = NULL WHERE ID_ORDEM_VENDA = 1");
        document = generateA(detail);
        EXPECT_FALSE(BoxOf(document, "INSURANCE"));
        EXPECT_FALSE(BoxOf(document, "BY THE BUYER"));
        const auto movedBox = BoxOf(document, "OBSERVATION");
        ASSERT_TRUE(movedBox);
        EXPECT_NEAR(movedBox->y, insuranceBox->y, 0.5) << "in the insurance line's place";
        EXPECT_DOUBLE_EQ(observation.height, 3 * insurance.height);
        // The banks below the conditions keep their place (the conditions end
        // at the same height either way).
        EXPECT_NEAR(BoxOf(document, "BENEFECIARY'S BANK:")->y,
                    BoxOf(generateA(detail), "BENEFECIARY'S BANK:")->y, 0.5);
    });
}

// The dialog on the detail's order: "&Visualiza" shows the chosen layout in
// a previewer; what the previewer showed comes back.
std::vector<std::string> PreviewedLines(ui::ScriptedServices& services) {
    std::vector<std::string> shown;
    auto dialog = ui::makeForm<export_shipment::TF_OrdemVendaImpressao>();
    services.modal.expect("F_Preview", [&](ui::Form& form) {
        auto& preview = static_cast<foundation::ReportPreviewForm&>(form);
        shown = Lines(preview.ppViewer1.viewer().document());
        preview.B_Sair.click();
    });
    dialog->B_Visualiza.click();
    return shown;
}

TEST_F(OrderReportPrintTest, TheConfigurationChoosesTheLayout) {
    const struct { Variant layout; bool layoutA; } cases[] = {
        {Variant("A"), true}, {Variant("B"), false}, {Variant::null(), false}, {Variant("C"), false},
        {Variant("a"), false}};
    withDetail(kChinaOrderRow, [&](TF_OrdemVendaExportacaoDetalhe&) {
        for (const auto& c : cases) {
            execute("UPDATE QUELM.CONFIG_QUELM SET LAYOUT_ORDEM_VENDA = :L", {{"L", c.layout}});
            const auto lines = PreviewedLines(services());
            const std::string layout = c.layout.isNull() ? "Null" : c.layout.toString();
            ASSERT_FALSE(lines.empty()) << layout;
            EXPECT_EQ(Count(lines, "Trader"), c.layoutA ? 1 : 0) << layout;
            EXPECT_EQ(Count(lines, "ASIA MEAT AGENCY"), c.layoutA ? 1 : 0) << layout;
            EXPECT_EQ(Count(lines, "UNIT PRICE US$"), c.layoutA ? 1 : 0) << layout;
            EXPECT_EQ(Count(lines, "US$"), c.layoutA ? 0 : 1) << layout;
            // Both layouts print the rest alike.
            EXPECT_EQ(Count(lines, "Sales Person"), 1) << layout;
            EXPECT_EQ(After(lines, "Total of Advanced : "), "2.100,00") << layout;
        }
    });
}

using quelm::testing_support::PrintToFile;

TEST_F(OrderReportPrintTest, PrintingStoresThePendingHeaderFirst) {
    PrintToFile printing((std::filesystem::temp_directory_path() / "quelm-order-report-test.pdf").string());
    withDetail(kChinaOrderRow, [&](TF_OrdemVendaExportacaoDetalhe& detail) {
        ASSERT_TRUE(detail.orderEditing());
        detail.setOrderField("NUMERO_REFERENCIA_CLIENTE", Variant("HX-2026-08"));
        Variant stored;
        services().modal.expect("F_OrdemVendaImpressao", [&](ui::Form& form) {
            stored = database().value("SELECT NUMERO_REFERENCIA_CLIENTE FROM QUELM_VEN.ORDEM_VENDA"
                                      " WHERE ID_ORDEM_VENDA = 1");
            EXPECT_EQ(form.caption(), "Impressão Ordem Venda Exportação");
            static_cast<export_shipment::TF_OrdemVendaImpressao&>(form).B_Imprime.click();
            form.close();
        });
        detail.B_Imprimir.click();
        EXPECT_EQ(stored.toString(), "HX-2026-08");
        // The order is back in edit.
        EXPECT_TRUE(detail.orderEditing());
    });
    ASSERT_TRUE(std::filesystem::exists(printing.file()));
    const std::string text = quelm::testing_support::pdfPageText(printing.file(), 1);
    EXPECT_NE(text.find("HX-2026-08"), std::string::npos) << text;
    EXPECT_NE(text.find("2.100,00"), std::string::npos) << text;
    EXPECT_EQ(ui::screen().findForm("F_OrdemVendaImpressao"), nullptr);
}

TEST_F(OrderReportPrintTest, ARefusedSavePrintsNothingAndAFailingDialogIsFreed) {
    withDetail(kChinaOrderRow, [&](TF_OrdemVendaExportacaoDetalhe& detail) {
        // The company asks for a buyer: without one the save is refused, and
        // the dialog is never made.
        detail.setOrderField("CODIGO_COMPRADOR", Variant::null());
        services().messages.queue({ui::MessageButton::Ok, std::string(kBuyerRequired), 0});
        EXPECT_ANY_THROW(detail.B_Imprimir.click());
        EXPECT_EQ(services().messages.shown().back().text, kBuyerRequired);
        EXPECT_EQ(services().modal.pendingScripts(), 0);
        EXPECT_EQ(database().value("SELECT CODIGO_COMPRADOR FROM QUELM_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = 1")
                      .toInt64(),
                  20);

        // A dialog that fails while it shows is freed all the same.
        detail.setOrderField("CODIGO_COMPRADOR", Variant(20));
        services().modal.expect("F_OrdemVendaImpressao", [](ui::Form&) { throw Exception("printer on fire"); });
        EXPECT_THROW(detail.B_Imprimir.click(), Exception);
        EXPECT_EQ(ui::screen().findForm("F_OrdemVendaImpressao"), nullptr);
    });
}

}  // namespace
}  // namespace quelm::export_order::testing_support
