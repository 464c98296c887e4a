// The order's discounts on the "Financeiro" page: the defaults of a new
// discount, the national value in the grid and in the discount editor, the
// resolution of the typed invoice and title within the order, what the list
// shows, the write at once, the commands and the user's rights.
#include "export_order/discount_dialog.h"
#include "export_order/order_discount_texts.h"
#include "foundation/forms/user_rights.h"
#include "order_finance_support.h"
#include "platform/ui/keys.h"
#include "platform/ui/menu.h"
#include "support/older_file_rows.h"

namespace quelm::export_order::testing_support {
namespace {

class Discounts : public OrderFinanceTest {
protected:
    // Order 1's detail on its "Financeiro" page.
    void withDiscounts(const std::function<void(TF_OrdemVendaExportacaoDetalhe&)>& body) {
        withDetail(kOrder1Row, [&](TF_OrdemVendaExportacaoDetalhe& detail) {
            show(detail, detail.TabFinanceiro);
            body(detail);
        });
    }
    // A discount row of order 1 stored as it is given.
    // A stored discount; an older file may hold one whose invoice or title is
    // gone, which is written as that file was.
    void storeDiscount(int id, const Variant& invoice, const Variant& title) {
        quelm::testing_support::writeAsAnOlderFile(
            database().session(),
            "INSERT INTO QUELM_VEN.ORDEM_VENDA_DESCONTO (ID_ORDEM_VENDA_DESCONTO, ID_ORDEM_VENDA, ID_INVOICE, "
            "SEQUENCIAL_TITULO_RECEBER, VALOR, DATA_TAXA_CAMBIO, VALOR_TAXA_CAMBIO, MOTIVO) "
            "VALUES (:ID, 1, :I, :T, 100, :D, 5.25, 'ARMAZENAGEM')",
            {{"ID", Variant(id)}, {"I", invoice}, {"T", title}, {"D", day(2026, 3, 2)}});
    }
    static void type(ui::TableView& grid, const char* column, const std::string& text) {
        grid.editCell(*grid.findColumn(column), text);
    }
};

TEST_F(Discounts, ANewDiscountStartsAtZeroWithTodaysRateOfTheOrdersCurrency) {
    struct Case {
        int currency;
        double rate;  // the currency's rate of today, 0 without one
    };
    for (const Case c : {Case{2, 5.5}, Case{3, 0}}) {
        SCOPED_TRACE(c.currency);
        execute("UPDATE QUELM_VEN.ORDEM_VENDA SET CODIGO_MOEDA = " + std::to_string(c.currency) +
                " WHERE ID_ORDEM_VENDA = 1");
        const int64_t key = database().value("SELECT QUELM_VEN.SQ_ORDEM_VENDA_DESCONTO.NEXTVAL FROM DUAL").toInt64() + 1;
        withDiscounts([&](TF_OrdemVendaExportacaoDetalhe& detail) {
            ui::TableView& grid = detail.DTV_Desconto;
            EXPECT_TRUE(grid.newItemRowVisible());
            EXPECT_EQ(grid.newItemRowText(), "Clique aqui para incluir um novo registro");
            grid.startNewItem();
            db::Query& row = detail.Q_Desconto;
            EXPECT_EQ(row.state(), db::DatasetState::Insert);
            EXPECT_EQ(row.fieldByName("ID_ORDEM_VENDA_DESCONTO").asInteger(), key);
            EXPECT_EQ(row.fieldByName("ID_ORDEM_VENDA").asInteger(), kChinaOrder);
            EXPECT_EQ(row.fieldByName("VALOR").asFloat(), 0);
            EXPECT_DOUBLE_EQ(row.fieldByName("VALOR_TAXA_CAMBIO").asFloat(), c.rate);
            // The server's date (its clock is the workstation's here), without time.
            EXPECT_EQ(row.fieldByName("DATA_TAXA_CAMBIO").asDateTime(), EncodeDate(2026, 3, 10));
            row.cancel();
        });
    }
}

TEST_F(Discounts, TheNationalValueIsTheValueAtTheRateInTheGridAndInTheEditor) {
    withDiscounts([&](TF_OrdemVendaExportacaoDetalhe& detail) {
        db::Query& row = detail.Q_Desconto;
        ui::TableView& grid = detail.DTV_Desconto;
        grid.startNewItem();
        type(grid, "Valor", "100");
        EXPECT_DOUBLE_EQ(row.fieldByName("VALOR_MOEDA_NACIONAL").asFloat(), 550);  // today's 5,5
        type(grid, "Valor Câmbio", "5,25");
        EXPECT_DOUBLE_EQ(row.fieldByName("VALOR_MOEDA_NACIONAL").asFloat(), 525);
        EXPECT_TRUE(grid.findColumn("Valor Nacional")->readOnly());
        row.cancel();

        services().modal.expect("F_OrdemVendaExportacaoDetalheDesconto", [&](ui::Form& shown) {
            auto& editor = static_cast<TF_OrdemVendaExportacaoDetalheDesconto&>(shown);
            EXPECT_EQ(editor.caption(), "Detalhes Desconto");
            EXPECT_EQ(editor.DBText1.caption(), "US$");
            editor.DBEdit3.setFocus();
            editor.DBEdit3.setText("100");
            editor.DBEdit4.setFocus();  // leaving the value
            EXPECT_EQ(editor.DBText2.caption(), "550,000");
            editor.DBEdit4.setText("6");
            editor.DBMemo1.setFocus();  // leaving the rate
            EXPECT_DOUBLE_EQ(row.fieldByName("VALOR_MOEDA_NACIONAL").asFloat(), 600);
            row.cancel();
            shown.setModalResult(ui::ModalResult::Cancel);
        });
        detail.b_AdicionaDesconto.click();
    });
}

TEST_F(Discounts, APostTakesTheInvoiceOfThisOrderAndATitleOfThatInvoice) {
    struct Case {
        const char* name;
        const char* invoice;
        const char* title;
        const char* refusal;  // nullptr: posted and written
        int invoiceId, titleId;
    };
    const Case cases[] = {
        {"the order's 010/26, not order 4's", "010/26", "T-100", nullptr, 11, 1},
        {"its other invoice", "011/26", "T-200", nullptr, 12, 2},
        {"an invoice of no order", "099/26", "T-100", kDiscountInvoiceRefused, 0, 0},
        {"no invoice", "", "T-100", kDiscountInvoiceRefused, 0, 0},
        {"a title of another invoice of the order", "010/26", "T-200", kDiscountTitleRefused, 0, 0},
        {"the title of order 4's 010/26", "010/26", "T-300", kDiscountTitleRefused, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        execute("DELETE FROM QUELM_VEN.ORDEM_VENDA_DESCONTO");
        services().messages.clear();
        withDiscounts([&](TF_OrdemVendaExportacaoDetalhe& detail) {
            ui::TableView& grid = detail.DTV_Desconto;
            grid.startNewItem();
            type(grid, "Invoice", c.invoice);
            type(grid, "Título", c.title);
            type(grid, "Valor", "100");
            db::Query& row = detail.Q_Desconto;
            if (c.refusal) services().messages.answer(ui::MessageButton::Ok);
            if (c.refusal) {
                EXPECT_THROW(row.post(), EAbort);
                ASSERT_EQ(services().messages.shown().size(), 1u);
                EXPECT_EQ(services().messages.shown()[0].text, c.refusal);
                EXPECT_EQ(services().messages.shown()[0].kind, ui::MessageKind::Error);
                EXPECT_EQ(row.state(), db::DatasetState::Insert);  // what was typed stays
                row.cancel();
            } else {
                row.post();
                EXPECT_FALSE(row.updatesPending());
                EXPECT_EQ(row.fieldByName("ID_INVOICE").asInteger(), c.invoiceId);
            }
        });
        EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.ORDEM_VENDA_DESCONTO"), c.refusal ? 0 : 1);
        if (!c.refusal) {
            EXPECT_EQ(count("SELECT ID_INVOICE FROM QUELM_VEN.ORDEM_VENDA_DESCONTO"), c.invoiceId);
            EXPECT_EQ(count("SELECT SEQUENCIAL_TITULO_RECEBER FROM QUELM_VEN.ORDEM_VENDA_DESCONTO"), c.titleId);
            EXPECT_DOUBLE_EQ(database().value("SELECT VALOR * VALOR_TAXA_CAMBIO FROM QUELM_VEN.ORDEM_VENDA_DESCONTO")
                                 .toDouble(),
                             550);
        }
    }
}

TEST_F(Discounts, AListedDiscountShowsItsInvoiceAndTitleAndNeedsBoth) {
    storeDiscount(1, Variant(11), Variant(1));
    storeDiscount(2, Variant(12), Variant(99));  // its title is gone
    storeDiscount(3, Variant(99), Variant(2));   // its invoice is gone
    withDiscounts([&](TF_OrdemVendaExportacaoDetalhe& detail) {
        db::Query& rows = detail.Q_Desconto;
        ASSERT_EQ(rows.recordCount(), 1);
        EXPECT_EQ(rows.fieldByName("NUMERO_INVOICE").asString(), "010/26");
        EXPECT_EQ(rows.fieldByName("NUMERO_TITULO").asString(), "T-100");
        EXPECT_EQ(rows.fieldByName("VALOR_MOEDA_NACIONAL").displayText(), "525,000");
        EXPECT_EQ(rows.fieldByName("VALOR").displayText(), "100,00");
        EXPECT_EQ(rows.fieldByName("VALOR_TAXA_CAMBIO").displayText(), "5,25000");
        EXPECT_EQ(detail.DTV_Desconto.footerSummaryText(0), "100,00");
        EXPECT_EQ(detail.DTV_Desconto.footerSummaryText(1), "525,00");
    });
}

TEST_F(Discounts, TheEditorsLookupsAndSaveWriteTheDiscount) {
    withDiscounts([&](TF_OrdemVendaExportacaoDetalhe& detail) {
        services().modal.expect("F_OrdemVendaExportacaoDetalheDesconto", [&](ui::Form& shown) {
            auto& editor = static_cast<TF_OrdemVendaExportacaoDetalheDesconto&>(shown);
            services().search.answerValue("011/26");
            ui::Key f3 = ui::keys::F3;
            editor.DBEdit1KeyDown(&editor.DBEdit1, f3, {});
            services().search.answerCancel();  // a cancelled search changes nothing
            editor.b_titulo.click();
            EXPECT_EQ(detail.Q_Desconto.fieldByName("NUMERO_TITULO").asString(), "");
            services().search.answerValue("T-200");
            editor.DBEdit2KeyDown(&editor.DBEdit2, f3, {});
            editor.DBEdit3.setFocus();
            editor.DBEdit3.setText("40");
            editor.B_Grava.click();
        });
        detail.b_AdicionaDesconto.click();
        EXPECT_EQ(detail.Q_Desconto.recordCount(), 1);
        EXPECT_EQ(detail.Q_Desconto.state(), db::DatasetState::Browse);
    });
    EXPECT_EQ(database().value("SELECT ID_INVOICE || '/' || SEQUENCIAL_TITULO_RECEBER || '/' || VALOR "
                               "FROM QUELM_VEN.ORDEM_VENDA_DESCONTO")
                  .toString(),
              "12/2/40");
}

TEST_F(Discounts, TheGridsLookupsOfferTheOrdersInvoicesAndTheTitlesOfTheTypedOne) {
    withDiscounts([&](TF_OrdemVendaExportacaoDetalhe& detail) {
        ui::TableView& grid = detail.DTV_Desconto;
        EXPECT_EQ(grid.findColumn("Invoice")->clickKey(), ui::keys::F3);
        EXPECT_EQ(grid.findColumn("Título")->clickKey(), ui::keys::F3);
        // On an empty list the search starts a discount.
        services().search.answerValue("010/26");
        grid.findColumn("Invoice")->clickButton();
        EXPECT_EQ(detail.Q_Desconto.state(), db::DatasetState::Insert);
        services().search.answerValue("T-100");
        grid.findColumn("Título")->clickButton();
        const auto& searches = services().search.requests();
        ASSERT_EQ(searches.size(), 2u);
        // The searches name the order and the typed invoice as bound values.
        EXPECT_NE(searches[0].sql.find(":id_ordem_venda"), std::string::npos);
        EXPECT_NE(searches[1].sql.find(":numero_invoice"), std::string::npos);
        detail.Q_Desconto.post();
    });
    EXPECT_EQ(count("SELECT SEQUENCIAL_TITULO_RECEBER FROM QUELM_VEN.ORDEM_VENDA_DESCONTO"), 1);
}

TEST_F(Discounts, TheCommandsAndTheGridObeyTheUsersRights) {
    storeDiscount(1, Variant(11), Variant(1));
    withDiscounts([&](TF_OrdemVendaExportacaoDetalhe& detail) {
        execute("UPDATE QUELM.USUARIO_RESTRICAO SET NO_INSERT = 1, NO_UPDATE = 1, NO_DELETE = 1 WHERE USUARIO = 'QUELM'");
        services().messages.clear();
        for (int i = 0; i < 5; ++i) services().messages.answer(ui::MessageButton::Ok);
        ui::TableView& grid = detail.DTV_Desconto;
        grid.focusRow(grid.rows().at(0));
        EXPECT_THROW(type(grid, "Valor", "1"), EAbort);
        EXPECT_THROW(grid.startNewItem(), EAbort);
        EXPECT_THROW(detail.Q_Desconto.deleteRecord(), EAbort);
        EXPECT_THROW(detail.b_AdicionaDesconto.click(), EAbort);  // the editor's own refusal
        EXPECT_THROW(detail.b_ExcluiDesconto.click(), EAbort);
        EXPECT_EQ(detail.Q_Desconto.state(), db::DatasetState::Browse);
        execute("UPDATE QUELM.USUARIO_RESTRICAO SET NO_INSERT = 0, NO_UPDATE = 0, NO_DELETE = 0 WHERE USUARIO = 'QUELM'");
        EXPECT_EQ(messages(), (std::vector<std::string>{foundation::kNoUpdateMessage, foundation::kNoInsertMessage,
                                                        foundation::kNoDeleteMessage, foundation::kNoInsertMessage,
                                                        foundation::kNoDeleteMessage}));

        // With the rights, the menu deletes as its button does, after the question.
        services().messages.clear();
        services().messages.answer(ui::MessageButton::Yes);
        detail.find<ui::MenuItem>("Exclui2").click();
        EXPECT_EQ(messages(), std::vector<std::string>{"Deseja excluir registro?"});
        EXPECT_EQ(detail.Q_Desconto.recordCount(), 0);
        // A menu item whose button is disabled does nothing.
        detail.b_AdicionaDesconto.setEnabled(false);
        detail.find<ui::MenuItem>("Adiciona2").click();
        EXPECT_EQ(detail.Q_Desconto.state(), db::DatasetState::Browse);
    });
    EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.ORDEM_VENDA_DESCONTO"), 0);
}

}  // namespace
}  // namespace quelm::export_order::testing_support
