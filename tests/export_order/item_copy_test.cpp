// The copy of items from another order ("Copia Itens" of the order detail
// and its dialog TF_OrdemVendaExportacaoCopia).
#include "export_order/item_copy_dialog.h"
#include "support/order_workspace_fixture.h"

namespace quelm::export_order::testing_support {
namespace {

// Order 4 (company 1, no items) is the third row of the default list; order
// 1 (company 1) has items 1 and 2; order 5 belongs to company 3.
constexpr int kOrder4Row = 3;

class ItemCopyDialog : public OrderWorkspaceTest {
protected:
    void SetUp() override {
        OrderWorkspaceTest::SetUp();
        host::demo::insertRow(database().session(), "QUELM_VEN.ORDEM_VENDA_ITEM",
                              {{"ID_ORDEM_VENDA_ITEM", 50}, {"ID_ORDEM_VENDA", kBetaOrder}, {"SEQUENCIAL_PRODUTO", 1},
                               {"QUANTIDADE", 300.0}, {"VALOR_UNITARIO", 5.0}});
    }

    static int64_t number(const std::string& sql) { return database().value(sql).toInt64(); }
    // The products of an order's items and their quantities, by key.
    static std::string productsOf(int order) {
        auto statement = database().session().prepare(
            "SELECT SEQUENCIAL_PRODUTO || '/' || QUANTIDADE FROM QUELM_VEN.ORDEM_VENDA_ITEM "
            "WHERE ID_ORDEM_VENDA = :O ORDER BY ID_ORDEM_VENDA_ITEM");
        statement->bind("O", Variant(order));
        statement->execute();
        std::string text;
        while (statement->next()) text += (text.empty() ? "" : " ") + statement->value(0).toString();
        return text;
    }

    // Opens the copy dialog from the detail of order 4 and runs body on it.
    // afterwards (when given) runs on the detail once the dialog closed.
    void withCopyDialog(const std::function<void(TF_OrdemVendaExportacaoDetalhe&, TF_OrdemVendaExportacaoCopia&)>& body,
                        const std::function<void(TF_OrdemVendaExportacaoDetalhe&)>& afterwards = {}) {
        withDetail(kOrder4Row, [&](TF_OrdemVendaExportacaoDetalhe& detail) {
            ASSERT_EQ(detail.orderField("ID_ORDEM_VENDA").asInteger(), kLastDayOrder);
            services().modal.expect("F_OrdemVendaExportacaoCopia", [&](ui::Form& shown) {
                body(detail, static_cast<TF_OrdemVendaExportacaoCopia&>(shown));
                if (shown.visible()) static_cast<TF_OrdemVendaExportacaoCopia&>(shown).B_Sair.click();
            });
            detail.btnCopiar.click();
            if (afterwards) afterwards(detail);
        });
    }
    static void typeSource(TF_OrdemVendaExportacaoCopia& dialog, const std::string& order) {
        dialog.edtSourceOrder.setText(order);
        dialog.edtSourceOrderExit(&dialog.edtSourceOrder);
    }
    // The ticks of the list, in its order (the current row moves).
    static std::vector<std::string> ticks(TF_OrdemVendaExportacaoCopia& dialog) {
        std::vector<std::string> values;
        db::Query& list = dialog.qryOrdemVendas;
        for (list.first(); !list.eof(); list.next()) values.push_back(list.fieldByName("SELECIONADO").asString());
        return values;
    }
};

TEST_F(ItemCopyDialog, CopiesTheTickedItemsOrExplainsWhyNot) {
    enum class Outcome { NothingTicked, Copied, Refused };
    struct Case {
        const char* what;
        Outcome outcome;
    };
    for (const Case& c : {Case{"nothing ticked", Outcome::NothingTicked}, Case{"both ticked", Outcome::Copied},
                          Case{"an item gone meanwhile", Outcome::Refused}}) {
        SCOPED_TRACE(c.what);
        database().reset();
        services().messages.clear();
        services().messages.answer(ui::MessageButton::Ok);
        withCopyDialog([&](TF_OrdemVendaExportacaoDetalhe&, TF_OrdemVendaExportacaoCopia& dialog) {
            typeSource(dialog, "1");
            EXPECT_EQ(dialog.edtSourceDescription.text(), "CHINA CONTRAFILE");
            ASSERT_EQ(dialog.qryOrdemVendas.recordCount(), 2);
            if (c.outcome != Outcome::NothingTicked) dialog.btnTickAll.click();
            if (c.outcome == Outcome::Refused)
                database().session().execute("DELETE FROM QUELM_VEN.ORDEM_VENDA_ITEM WHERE ID_ORDEM_VENDA_ITEM = 2");
            dialog.B_Copiar.click();
            if (c.outcome == Outcome::Copied) {
                EXPECT_EQ(dialog.edtSourceOrder.text(), "");
                EXPECT_EQ(dialog.edtSourceDescription.text(), "");
                EXPECT_FALSE(dialog.qryOrdemVendas.active());
            } else {
                EXPECT_EQ(dialog.edtSourceOrder.text(), "1");
                EXPECT_EQ(dialog.qryOrdemVendas.recordCount(), 2);
            }
            dialog.B_Sair.click();
        }, [&](TF_OrdemVendaExportacaoDetalhe& detail) {
            // The order's items, read again when the dialog closed.
            EXPECT_TRUE(detail.Q_Produto.active());
            EXPECT_EQ(detail.Q_Produto.recordCount(), c.outcome == Outcome::Copied ? 2 : 0);
        });
        ASSERT_EQ(services().messages.shown().size(), 1u);
        const ui::MessageBox& box = services().messages.shown().front();
        switch (c.outcome) {
            case Outcome::NothingTicked:
                EXPECT_EQ(box.text, kNoItemTicked);
                EXPECT_EQ(box.kind, ui::MessageKind::Information);
                break;
            case Outcome::Copied:
                EXPECT_EQ(box.text, kItemsCopied);
                EXPECT_EQ(box.kind, ui::MessageKind::Information);
                break;
            case Outcome::Refused:
                EXPECT_EQ(box.text.rfind(std::string(kCopyFailed) + "ORA-20002", 0), 0u) << box.text;
                EXPECT_EQ(box.kind, ui::MessageKind::Error);
                break;
        }
        // Copied with new keys; the source keeps its own.
        EXPECT_EQ(productsOf(kLastDayOrder), c.outcome == Outcome::Copied ? "1/1000 2/500" : "");
        EXPECT_EQ(number("SELECT COUNT(*) FROM QUELM_VEN.ORDEM_VENDA_ITEM WHERE ID_ORDEM_VENDA = 4 "
                         "AND ID_ORDEM_VENDA_ITEM IN (1, 2)"),
                  0);
        EXPECT_TRUE(services().failures.empty()) << services().failures.entries().front();
    }
}

TEST_F(ItemCopyDialog, TheTickButtonsActOnEveryItemAndKeepTheCurrentOne) {
    withCopyDialog([&](TF_OrdemVendaExportacaoDetalhe&, TF_OrdemVendaExportacaoCopia& dialog) {
        dialog.btnTickAll.click();  // no list yet: nothing
        typeSource(dialog, "1");
        dialog.tvItems.focusRow(dialog.tvItems.rows().at(1));
        dialog.qryOrdemVendas.edit();
        dialog.qryOrdemVendas.fieldByName("SELECIONADO").setAsInteger(1);
        dialog.qryOrdemVendas.post();
        dialog.btnInvertTicks.click();
        EXPECT_EQ(dialog.qryOrdemVendas.fieldByName("ID_ORDEM_VENDA_ITEM").asInteger(), 2);
        EXPECT_EQ(ticks(dialog), (std::vector<std::string>{"1", "0"}));
        dialog.btnTickAll.click();
        EXPECT_EQ(ticks(dialog), (std::vector<std::string>{"1", "1"}));
        dialog.btnUntickAll.click();
        EXPECT_EQ(ticks(dialog), (std::vector<std::string>{"0", "0"}));
        // "&Sair" leaves the dialog empty for the next time.
        dialog.B_Sair.click();
        EXPECT_EQ(dialog.edtSourceOrder.text(), "");
        EXPECT_EQ(dialog.edtSourceDescription.text(), "");
        EXPECT_FALSE(dialog.qryOrdemVendas.active());
    });
    EXPECT_TRUE(services().failures.empty()) << services().failures.entries().front();
}

TEST_F(ItemCopyDialog, TheSearchOffersOnlyOtherOrdersOfTheCompanyAndForbiddenCompaniesListNothing) {
    withCopyDialog([&](TF_OrdemVendaExportacaoDetalhe&, TF_OrdemVendaExportacaoCopia& dialog) {
        services().search.answerValue("1");
        dialog.btnSourceOrder.click();
        EXPECT_EQ(dialog.edtSourceOrder.text(), "1");
        EXPECT_EQ(dialog.edtSourceDescription.text(), "CHINA CONTRAFILE");
        EXPECT_EQ(dialog.qryOrdemVendas.recordCount(), 2);
        // Neither the order itself nor an order of company 3 is offered.
        for (const char* absent : {"4", "5"}) {
            services().search.answerValue(absent);
            EXPECT_ANY_THROW(dialog.btnSourceOrder.click()) << absent;
            services().failures.clear();
        }
        // Typed, an order of company 3 is taken as typed...
        typeSource(dialog, "5");
        EXPECT_EQ(dialog.edtSourceDescription.text(), "BETA COMPRA");
        EXPECT_EQ(dialog.qryOrdemVendas.recordCount(), 1);
        // ...unless the user may not work for that company.
        database().session().execute("DELETE FROM QUELM.USUARIO_EMPRESA WHERE CODIGO_EMPRESA = 3");
        typeSource(dialog, "5");
        EXPECT_EQ(dialog.edtSourceDescription.text(), "");
        EXPECT_EQ(dialog.qryOrdemVendas.recordCount(), 0);
        services().messages.answer(ui::MessageButton::Ok);
        dialog.btnTickAll.click();
        dialog.B_Copiar.click();
        EXPECT_EQ(services().messages.shown().back().text, kNoItemTicked);
        // Not a number: no description, no items.
        typeSource(dialog, "abc");
        EXPECT_EQ(dialog.edtSourceDescription.text(), "");
        EXPECT_EQ(dialog.qryOrdemVendas.recordCount(), 0);
    });
    const auto& requests = services().search.requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].sql, SourceOrderSearchSql());
    EXPECT_EQ(productsOf(kLastDayOrder), "");
}

TEST_F(ItemCopyDialog, ANewOrderIsSavedBeforeItsItemsAreCopied) {
    const int64_t id = database().value("SELECT QUELM_VEN.SQ_ORDEM_VENDA.NEXTVAL FROM DUAL").toInt64() + 1;
    runInWorkspace(
        "text DBLookupComboBox1 \"( 03) CARNES BETA LTDA\"\n"
        "click B_Novo\n"
        "text rgCategoria \"Sem Contrato\"\n"
        "text DBEdit1 \"NOVA COM ITENS COPIADOS\"\n"
        "text DBEdit6 2402\n"
        "click TabProdutos\n"
        "click btnCopiar\n"
        "search 5\n"
        "key edtSourceOrder F3\n"
        "expect edtSourceDescription.Text \"BETA COMPRA\"\n"
        "click btnTickAll\n"
        "answer OK \"Produto(s) copiado(s) com sucesso!\"\n"
        "click B_Copiar\n"
        "click B_Sair\n"
        "expect DTVProduto.RecordCount 1\n"
        "expect state Q_Produto Browse\n"
        "click B_Sair\n");
    EXPECT_TRUE(services().failures.empty()) << services().failures.entries().front();
    EXPECT_EQ(database().value("SELECT DESCRICAO FROM QUELM_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = " +
                               std::to_string(id)).toString(),
              "NOVA COM ITENS COPIADOS");
    EXPECT_EQ(productsOf(static_cast<int>(id)), "1/300");
}

}  // namespace
}  // namespace quelm::export_order::testing_support
