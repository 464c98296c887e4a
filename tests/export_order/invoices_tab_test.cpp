// The order detail's "Invoices" page: the tool bar and grid menu, add,
// change and delete through the invoice and container editors, the switches
// the external integration sets in them, and the arrow keys of the grid.
#include "foundation/forms/user_rights.h"
#include "order_save_support.h"
#include "platform/ui/keys.h"
#include "platform/ui/menu.h"
#include "platform/ui/message_service.h"

namespace quelm::export_order::testing_support {
namespace {

constexpr int kInvoice = 9010;  // order 1's invoice with containers 10, 11 and 12
constexpr const char* kInvoiceEditor = "F_OrdemVendaExportacaoDetalheInvoice";
constexpr const char* kContainerEditor = "F_OrdemVendaExportacaoDetalheContainer";
constexpr const char* kAgentRequired =
    "Para inserir uma Invoice é necessário informar um Agente na Ordem de Venda para calcular comissão.";

class InvoicesTab : public OrderSaveTest {
protected:
    void SetUp() override {
        OrderSaveTest::SetUp();
        prepareValidOrder();
        sql::Session& s = database().session();
        insertRow(s, "QUELM_VEN.INVOICE",
                  {{"ID_INVOICE", kInvoice}, {"NUMERO_INVOICE", "10/24"}, {"ID_ORDEM_VENDA", kChinaOrder},
                   {"MODO_TRANSPORTE", "M"}, {"VALOR_TAXA_CAMBIO", 5.0}, {"TIPO_COMISSAO", "S"}});
        setIntegration(0, 1, 1, 1);
        insertRow(s, "QUELM_VEN.PEDIDO", {{"SEQUENCIAL_PEDIDO", 900}, {"CODIGO_EMPRESA", 1}, {"SITUACAO", "F"}});
        const struct { int id; const char* number; Variant salesOrder; } containers[] = {
            {10, "MSKU 100200-3", Variant(900)}, {11, "MSKU 100300-1", Variant::null()},
            {12, "MSKU 100400-5", Variant::null()}};
        for (const auto& c : containers)
            insertRow(s, "QUELM_VEN.CONTAINER",
                      {{"ID_CONTAINER", c.id}, {"ID_INVOICE", kInvoice}, {"NUMERO_CONTAINER", c.number},
                       {"SEQUENCIAL_PEDIDO", c.salesOrder}, {"VALOR_FRETE", 80.0}, {"TIPO_ESTUFAGEM", "L"},
                       {"CAMBIO", "M"}});
        insertRow(s, "QUELM_VEN.CONTAINER_PRODUTO",
                  {{"ID_CONTAINER_PRODUTO", 1}, {"ID_CONTAINER", 10}, {"CODIGO_EMPRESA", 1},
                   {"SEQUENCIAL_PRODUTO", 1}, {"TIPO_UNIDADE", "P"}, {"QUANTIDADE", 100.0}, {"VALOR", 10.0},
                   {"SEQUENCIA_EMBARQUE", 1}});
    }
    void TearDown() override {
        setRights(0);
        OrderSaveTest::TearDown();
    }

    void setRights(int noDelete) {
        database().session().execute("UPDATE QUELM.USUARIO_RESTRICAO SET NO_DELETE = :d WHERE USUARIO = 'QUELM'",
                                     {{"d", noDelete}});
    }

    void setIntegration(Variant integration, Variant invoice, Variant container, Variant contract) {
        database().session().execute(
            "UPDATE QUELM_VEN.PARAMETRO_EXPORTACAO SET UTILIZA_INTEGRACAO_ZOZU = :i, ZOZU_PERMITE_EDITAR_INVOICE = :v, "
            "ZOZU_PERMITE_EDITAR_CONTAINER = :c, ZOZU_PERMITE_EDITAR_CONTRATO = :k WHERE CODIGO_EMPRESA = 1",
            {{"i", integration}, {"v", invoice}, {"c", container}, {"k", contract}});
    }

    void withOrder(const std::function<void(TF_OrdemVendaExportacaoDetalhe&)>& body) {
        withChinaOrder([&](TF_OrdemVendaExportacaoDetalhe& detail) {
            detail.PageControl1.setActivePage(&detail.TabInvoices);
            ASSERT_TRUE(detail.Q_Container.active());
            body(detail);
        });
    }

    // Focuses a row of a level of the invoices grid.
    static void focus(ui::TableView& view, int row) {
        view.grid()->setFocusedView(&view);
        view.focusRow(view.rows().at(row));
    }

    static ui::TableView& level(TF_OrdemVendaExportacaoDetalhe& detail, const std::string& name) {
        return name == "invoice" ? detail.DTVInvoice
               : name == "container" ? detail.DTVContainer
                                     : detail.DTVContainerProduto;
    }

    // Closes an editor without saving what it holds.
    static void leave(ui::Form& editor, db::Query& rows) {
        if (rows.isEditing()) rows.cancel();
        editor.find<ui::SpeedButton>("B_Sair").click();
    }

    static bool enabled(ui::Form& editor, const char* name) {
        Component* member = editor.findComponent(name);
        if (auto* control = dynamic_cast<ui::Control*>(member)) return control->enabled();
        if (auto* item = dynamic_cast<ui::MenuItem*>(member)) return item->enabled();
        ADD_FAILURE() << name;
        return false;
    }
};

// The tool bar and menu of the page: the items in order with their
// shortcuts, the e-mail button hidden, each item acting only while its
// button is enabled.
TEST_F(InvoicesTab, TheMenuFollowsTheToolBar) {
    withOrder([&](TF_OrdemVendaExportacaoDetalhe& detail) {
        std::string items;
        for (ui::MenuItem* item : detail.PopupMenu2.items())
            items += item->caption() + (item->shortCut().empty() ? "" : " " + item->shortCut().name()) + "; ";
        EXPECT_EQ(items,
                  "Adiciona; Modifica Alt+Enter; Exclui; -; Liberar/Desfazer Liberação da Expedição Ctrl+E; -; "
                  "Mover Container Ctrl+M; Copiar Container Ctrl+O; -; Liberar/Desfazer Liberação do Faturamento "
                  "Ctrl+F; Enviar E-mail Ctrl+N; ");
        EXPECT_FALSE(detail.find<ui::SpeedButton>("b_EnviarEmail").visible());
        EXPECT_EQ(detail.b_modifica.hint(), "Altera Item");
        // A disabled button: its item does nothing (no question is asked).
        detail.b_exclui.setEnabled(false);
        detail.find<ui::MenuItem>("Exclui1").click();
        detail.b_exclui.setEnabled(true);
        services().messages.answer(ui::MessageButton::No);
        detail.find<ui::MenuItem>("Exclui1").click();
    });
    EXPECT_EQ(messages(), std::vector<std::string>{"Deseja excluir registro?"});
}

// The grid carries the page's menu: its short-cuts reach the commands from
// the grid, each only while its button is enabled (a container stuffed at
// the plant is released for expedition, not for invoicing; one stuffed at
// the warehouse the other way round); the arrows open and close the focused
// invoice with its containers.
TEST_F(InvoicesTab, TheGridsShortCutsAndArrowsWorkFromTheGrid) {
    // Container 12 stuffed at the warehouse: released for invoicing, not for expedition.
    database().session().execute("UPDATE QUELM_VEN.CONTAINER SET TIPO_ESTUFAGEM = 'T' WHERE ID_CONTAINER = 12");
    runInWorkspace("text DBLookupComboBox1 \"( 01) FRIGORIFICO ALFA S/A\"\n"
                   "row grdOVDBTableView1 " + std::to_string(kChinaOrderRow) + "\n"
                   "click B_Altera\n"
                   "click TabInvoices\n"
                   "row DTVInvoice 1\n"
                   "expect DTVInvoice.FocusedExpanded False\n"
                   "key DTVInvoice Right\n"
                   "expect DTVInvoice.FocusedExpanded True\n"
                   "expect DTVContainer.FocusedExpanded True\n"
                   "key DTVInvoice Left\n"
                   "expect DTVInvoice.FocusedExpanded False\n"
                   "expect DTVContainer.FocusedExpanded False\n"
                   "key DTVInvoice Alt+Enter\n"
                   "expect F_OrdemVendaExportacaoDetalheInvoice.Visible True\n"
                   "click B_Sair\n"
                   "row DTVContainer 2\n"
                   "expect b_LiberarExpedicao.Enabled True\n"
                   "expect b_LiberarFaturamento.Enabled False\n"
                   "answer No \"Deseja liberar para expedição o container MSKU 100300-1 ?\"\n"
                   "key DTVContainer Ctrl+E\n"
                   "key DTVContainer Ctrl+F\n"
                   "key DTVContainer Ctrl+M\n"
                   "expect F_OrdemVendaExportacaoDetalheMoverContainer.Caption \"Mover Container...\"\n"
                   "click SpeedButton1\n"
                   "form F_OrdemVendaExportacaoDetalhe\n"
                   "key DTVContainer Ctrl+O\n"
                   "expect F_OrdemVendaExportacaoDetalheCopiarContainer.Caption \"Copiar Container...\"\n"
                   "click SpeedButton1\n"
                   "form F_OrdemVendaExportacaoDetalhe\n"
                   "row DTVContainer 3\n"
                   "expect b_LiberarExpedicao.Enabled False\n"
                   "expect b_LiberarFaturamento.Enabled True\n"
                   "key DTVContainer Ctrl+E\n"
                   "answer No \"Deseja liberar para o faturamento o container MSKU 100400-5 ?\"\n"
                   "key DTVContainer Ctrl+F\n"
                   "click B_Sair\n");
    EXPECT_EQ(rows("SELECT ID_CONTAINER, SEQUENCIAL_PEDIDO FROM QUELM_VEN.CONTAINER WHERE ID_INVOICE = 9010 "
                   "ORDER BY 1"),
              "10:900;11:;12:;");
}

// Add: the editor of the focused level on a new row, or the agent's message
// and nothing opened; the order saved first in every case.
TEST_F(InvoicesTab, AddOpensTheEditorOfTheFocusedLevel) {
    const struct {
        const char* level;
        const char* commission;
        Variant agent;
        const char* editor;  // nullptr: refused with the agent's message
    } cases[] = {
        {"invoice", "S", Variant::null(), kInvoiceEditor},
        {"container", "S", Variant::null(), kContainerEditor},
        {"product", "S", Variant::null(), kContainerEditor},
        {"invoice", "G", Variant(501), kInvoiceEditor},
        {"container", "G", Variant(501), kContainerEditor},
        {"invoice", "G", Variant::null(), nullptr},
        {"container", "R", Variant::null(), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.level) + " " + c.commission);
        database().session().execute(
            "UPDATE QUELM_VEN.ORDEM_VENDA SET TIPO_COMISSAO = :t, CODIGO_AGENTE = :a, DESCRICAO = 'ANTES' "
            "WHERE ID_ORDEM_VENDA = 1",
            {{"t", c.commission}, {"a", c.agent}});
        services().messages.clear();
        const int64_t invoices = count("SELECT COUNT(*) FROM QUELM_VEN.INVOICE WHERE ID_ORDEM_VENDA = 1");
        std::string opened;
        withOrder([&](TF_OrdemVendaExportacaoDetalhe& detail) {
            focus(level(detail, c.level), 0);
            detail.orderField("DESCRICAO").setAsString("DEPOIS");
            if (c.editor) {
                db::Query& rows = std::string(c.editor) == kInvoiceEditor ? detail.Q_Invoice : detail.Q_Container;
                services().modal.expect(c.editor, [&](ui::Form& editor) {
                    opened = editor.name();
                    EXPECT_EQ(rows.state(), db::DatasetState::Insert);
                    leave(editor, rows);
                });
            } else {
                services().messages.answer(ui::MessageButton::Ok);
            }
            EXPECT_EQ(attempt([&] { detail.b_adiciona.click(); }), c.editor != nullptr) << lastError;
            EXPECT_TRUE(detail.orderEditing());
        });
        EXPECT_EQ(opened, c.editor ? c.editor : "");
        EXPECT_EQ(messages(), c.editor ? std::vector<std::string>{} : std::vector<std::string>{kAgentRequired});
        EXPECT_EQ(rows("SELECT DESCRICAO FROM QUELM_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = 1"), "DEPOIS;");
        // Nothing new was written.
        EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.CONTAINER WHERE ID_INVOICE = 9010"), 3);
        EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.INVOICE WHERE ID_ORDEM_VENDA = 1"), invoices);
    }
}

// Change under the external integration: the editors' members follow the
// permissions stored now (a value other than 1 disables); without the
// integration the states are left as they were.
TEST_F(InvoicesTab, ChangeSetsTheEditorsFromTheIntegrationPermissions) {
    const char* invoiceMembers[] = {"B_Novo", "B_Grava", "Novo1", "Grava1", "TabSheet1", "TabSheet2",
                                    "btnInserirDespesasPrevisao", "btnExcluirDespesasPrevisao", "b_adiciona",
                                    "b_exclui", "b_Add_Documento", "b_exl_Documento", "Adiciona1", "Exclui1"};
    const char* contractButtons[] = {"btnIncluirAdiantamentoContrato", "btnExcluirAdiantamentoContrato",
                                     "btnIncluirAplicacoesContrato", "btnExcluirAplicacoesContrato"};
    const char* containerMembers[] = {"B_Novo", "B_Grava", "Novo1", "Grava1", "Panel1", "b_adiciona",
                                      "b_exclui", "TabSheet2", "TabSheet3", "TabSheet4", "tabShiping"};
    const struct {
        Variant integration, invoice, container, contract;
        bool invoiceOn, contractOn, containerOn;
        bool orderSavedBeforeContainer;
    } cases[] = {
        {Variant(1), Variant(0), Variant(1), Variant(1), false, true, true, false},
        {Variant(1), Variant(1), Variant(0), Variant::null(), true, false, false, false},
        {Variant(1), Variant::null(), Variant::null(), Variant(0), false, false, false, false},
        // Without the integration: left as the previous case set them.
        {Variant(0), Variant(1), Variant(1), Variant(1), false, false, false, true},
    };
    withOrder([&](TF_OrdemVendaExportacaoDetalhe& detail) {
        int index = 0;
        for (const auto& c : cases) {
            const std::string description = "ALTERADA " + std::to_string(++index);
            SCOPED_TRACE(c.integration.toString() + "/" + c.invoice.toString() + "/" + c.container.toString() + "/" +
                         c.contract.toString());
            setIntegration(c.integration, c.invoice, c.container, c.contract);
            focus(detail.DTVInvoice, 0);
            services().modal.expect(kInvoiceEditor, [&](ui::Form& editor) {
                EXPECT_EQ(detail.Q_Invoice.fieldByName("ID_INVOICE").asInteger(), kInvoice);
                for (const char* name : invoiceMembers) EXPECT_EQ(enabled(editor, name), c.invoiceOn) << name;
                for (const char* name : contractButtons) EXPECT_EQ(enabled(editor, name), c.contractOn) << name;
                leave(editor, detail.Q_Invoice);
            });
            ASSERT_TRUE(press(detail.b_modifica)) << lastError;
            // The container editor: the order saved first only without the integration.
            detail.orderField("DESCRICAO").setAsString(description);
            focus(detail.DTVContainer, 1);
            services().modal.expect(kContainerEditor, [&](ui::Form& editor) {
                EXPECT_EQ(detail.Q_Container.fieldByName("ID_CONTAINER").asInteger(), 11);
                for (const char* name : containerMembers) {
                    // Without the integration the editor's showing sets its
                    // product buttons by its own rule (container 11 has no notes).
                    const bool productButton = std::string(name) == "b_adiciona" || std::string(name) == "b_exclui";
                    const bool expected = productButton && c.integration.toInt64() == 0 ? true : c.containerOn;
                    EXPECT_EQ(enabled(editor, name), expected) << name;
                }
                leave(editor, detail.Q_Container);
            });
            ASSERT_TRUE(press(detail.b_modifica)) << lastError;
            EXPECT_EQ(rows("SELECT DESCRICAO FROM QUELM_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = 1") == description + ";",
                      c.orderSavedBeforeContainer);
            EXPECT_TRUE(detail.Q_ContainerProduto.active());
        }
    });
}

// Delete: the selected containers after one question, written in one
// transaction with their products and the totals following; a container
// item's shipping criterion refuses it with the item's warning; a refusal
// of the database brings every selected row back; without the delete right nothing is deleted;
// nothing on the product level.
TEST_F(InvoicesTab, DeleteRemovesTheSelectedRowsAsOne) {
    withOrder([&](TF_OrdemVendaExportacaoDetalhe& detail) {
        ui::TableView& containers = detail.DTVContainer;
        auto selectAll = [&] {
            containers.grid()->setFocusedView(&containers);
            const std::vector<int> shown = containers.rows();
            ASSERT_EQ(shown.size(), 3u);
            containers.selectRow(shown[0], false);
            containers.selectRow(shown[1], true);
            containers.selectRow(shown[2], true);
        };
        auto focusInvoice = [&] {
            ASSERT_TRUE(detail.Q_Invoice.locate("ID_INVOICE", Variant(kInvoice)));
            detail.cxGrid1.setFocusedView(&detail.DTVInvoice);
            detail.DTVInvoice.focusRow(detail.DS_Invoice.recNo());
        };
        // The database refuses deleting the invoice that still has its
        // containers: the invoice comes back with its totals, the error shows.
        focusInvoice();
        services().messages.answer(ui::MessageButton::Yes);
        EXPECT_FALSE(press(detail.b_exclui));
        EXPECT_NE(lastError.find("ORA-02292"), std::string::npos) << lastError;
        EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.INVOICE WHERE ID_INVOICE = 9010"), 1);
        EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.CONTAINER WHERE ID_INVOICE = 9010"), 3);
        EXPECT_TRUE(detail.Q_Invoice.locate("ID_INVOICE", Variant(kInvoice)));
        EXPECT_FALSE(detail.Q_Invoice.updatesPending());
        EXPECT_EQ(detail.Q_Invoice.fieldByName("VALOR_MOEDA_VENDA").displayText(), "1.000,00");
        EXPECT_EQ(detail.Q_Container.recordCount(), 3);
        // Without the right: refused before the question.
        setRights(1);
        services().messages.answer(ui::MessageButton::Ok);
        EXPECT_FALSE(press(detail.b_exclui));
        setRights(0);
        // The product level: nothing.
        focus(detail.DTVContainerProduto, 0);
        services().messages.answer(ui::MessageButton::Yes);
        EXPECT_TRUE(press(detail.b_exclui));
        EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.CONTAINER_PRODUTO"), 1);
        EXPECT_EQ(detail.Q_ContainerProduto.recordCount(), 1);
        // A container whose product has a shipping criterion is refused with
        // the product's own warning: the whole selection stays, stored.
        database().session().execute(
            "INSERT INTO QUELM_VEN.CRITERIO_EXPEDICAO_CONTAINER (ID_CONTAINER, SEQUENCIAL_PRODUTO, CODIGO_EMPRESA) "
            "SELECT ID_CONTAINER, SEQUENCIAL_PRODUTO, CODIGO_EMPRESA FROM QUELM_VEN.CONTAINER_PRODUTO");
        selectAll();
        services().messages.answer(ui::MessageButton::Yes);
        services().messages.answer(ui::MessageButton::Ok);
        EXPECT_FALSE(press(detail.b_exclui));
        ASSERT_FALSE(services().messages.shown().empty());
        EXPECT_EQ(services().messages.shown().back().text,
                  "Existe \"critério de expedição\" lançado para esse Item!\rRemova os critérios para poder excluir o Item.");
        EXPECT_EQ(services().messages.shown().back().caption, ".:: advertência ::.");
        EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.CONTAINER WHERE ID_INVOICE = 9010"), 3);
        EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.CONTAINER_PRODUTO"), 1);
        EXPECT_EQ(detail.Q_Container.recordCount(), 3);
        EXPECT_FALSE(detail.Q_Container.updatesPending());
        // Without the criterion the containers go, with the product: one
        // question, the invoice's sale, national and freight values 0.
        database().session().execute("DELETE FROM QUELM_VEN.CRITERIO_EXPEDICAO_CONTAINER");
        selectAll();
        services().messages.answer(ui::MessageButton::Yes);
        EXPECT_TRUE(press(detail.b_exclui)) << lastError;
        EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.CONTAINER_PRODUTO"), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.CONTAINER WHERE ID_INVOICE = 9010"), 0);
        EXPECT_EQ(detail.Q_Container.recordCount(), 0);
        EXPECT_TRUE(detail.Q_Invoice.locate("ID_INVOICE", Variant(kInvoice)));
        for (const char* value : {"VALOR_MOEDA_VENDA", "VALOR_MOEDA_NACIONAL", "VALOR_FRETE"})
            EXPECT_EQ(detail.Q_Invoice.fieldByName(value).asFloat(), 0.0) << value;
        EXPECT_EQ(detail.Q_Invoice.fieldByName("VALOR_MOEDA_VENDA").displayText(), "0,00");
        // Without containers the invoice goes.
        focusInvoice();
        services().messages.answer(ui::MessageButton::Yes);
        EXPECT_TRUE(press(detail.b_exclui)) << lastError;
        EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.INVOICE WHERE ID_INVOICE = 9010"), 0);
    });
    const std::vector<std::string> expected{"Deseja excluir registro?", foundation::kNoDeleteMessage,
                                            "Deseja excluir registro?", "Deseja excluir registro?",
                                            "Existe \"critério de expedição\" lançado para esse Item!\rRemova os "
                                            "critérios para poder excluir o Item.",
                                            "Deseja excluir registro?", "Deseja excluir registro?"};
    EXPECT_EQ(messages(), expected);
}

// Right arrow opens the focused invoice with its containers and their
// products, Left closes them; the same on a container.
TEST_F(InvoicesTab, TheArrowsOpenAndCloseARecordWithItsLevels) {
    withOrder([&](TF_OrdemVendaExportacaoDetalhe& detail) {
        ui::TableView& invoices = detail.DTVInvoice;
        focus(invoices, 0);
        const int invoice = invoices.focusedRow();
        const int container = detail.DTVContainer.rowsFor(invoice).at(0);
        auto press = [](ui::TableView& view, ui::Key key) {
            view.keyDown(key, {});
        };
        press(invoices, ui::keys::Right);
        EXPECT_TRUE(invoices.isExpanded(invoice));
        EXPECT_TRUE(detail.DTVContainer.isExpanded(container));
        press(invoices, ui::keys::Left);
        EXPECT_FALSE(invoices.isExpanded(invoice));
        EXPECT_FALSE(detail.DTVContainer.isExpanded(container));
        focus(detail.DTVContainer, 0);
        press(detail.DTVContainer, ui::keys::Right);
        EXPECT_TRUE(detail.DTVContainer.isExpanded(container));
        press(detail.DTVContainer, ui::keys::Left);
        EXPECT_FALSE(detail.DTVContainer.isExpanded(container));
    });
}

// Tab and Enter move between the cells of each level, containers are
// selected as whole rows, and the products' footer sums the focused
// container's products (the invoice level's sum is kept, not shown).
TEST_F(InvoicesTab, TheGridMovesByCellAndSumsTheProducts) {
    withOrder([&](TF_OrdemVendaExportacaoDetalhe& detail) {
        for (ui::TableView* view : {&detail.DTVInvoice, &detail.DTVContainer, &detail.DTVContainerProduto}) {
            EXPECT_TRUE(view->tabMovesBetweenCells()) << view->name();
            EXPECT_TRUE(view->enterMovesToNextCell()) << view->name();
            EXPECT_FALSE(view->inserting()) << view->name();
        }
        EXPECT_TRUE(detail.DTVContainer.rowSelect());
        EXPECT_TRUE(detail.DTVContainer.multiSelect());
        EXPECT_FALSE(detail.DTVInvoice.footer());
        EXPECT_TRUE(detail.DTVContainerProduto.footer());

        ASSERT_TRUE(detail.Q_Container.locate("ID_CONTAINER", Variant(10)));
        ui::TableView& products = detail.DTVContainerProduto;
        focus(products, 0);
        auto sum = [&](const char* field) {
            auto& items = products.footerSummaries();
            for (size_t i = 0; i < items.size(); ++i)
                if (items[i].fieldName == field) return products.footerSummaryText(int(i));
            return std::string("(no sum)");
        };
        EXPECT_EQ(sum("QUANTIDADE"), "100,000");
        EXPECT_EQ(sum("VALOR_TOTAL"), "1.000,000");

        products.site()->setFocus();
        ui::GridColumn* first = products.focusedColumn();
        ASSERT_NE(first, nullptr);
        detail.pressKey(ui::KeyStroke::parse("Tab"));
        EXPECT_NE(products.focusedColumn(), first);
        EXPECT_EQ(detail.activeControl(), products.site());
        detail.pressKey(ui::KeyStroke::parse("Shift+Enter"));
        EXPECT_EQ(products.focusedColumn(), first);
    });
}

// The page loads its rows the first time it shows for the order, "Altera
// Item" then following the invoices while the integration forbids editing
// them; switching away and back opens nothing; the next order loads again.
TEST_F(InvoicesTab, ThePageLoadsItsRowsOnceForTheOrder) {
    setIntegration(1, 0, 1, 1);
    withOrder([&](TF_OrdemVendaExportacaoDetalhe& detail) {
        int opens = 0;
        std::vector<std::pair<db::Query*, Event<db::Dataset&>>> previous;
        for (db::Query* query : {&detail.Q_Invoice, &detail.Q_Container, &detail.Q_ContainerProduto}) {
            previous.emplace_back(query, query->afterOpen);
            query->afterOpen = [&opens, handler = query->afterOpen](db::Dataset& dataset) {
                ++opens;
                if (handler) handler(dataset);
            };
        }
        auto show = [&](ui::TabSheet& page) {
            detail.PageControl1.setActivePage(&page);
            detail.PageControl1Change(&detail.PageControl1);
        };
        detail.b_modifica.setEnabled(false);
        show(detail.TabInvoices);
        EXPECT_EQ(opens, 3);
        EXPECT_TRUE(detail.b_modifica.enabled());
        show(detail.TabDocumento);
        show(detail.TabInvoices);
        EXPECT_EQ(opens, 3);
        detail.reiniciaControlesTela();
        show(detail.TabInvoices);
        EXPECT_EQ(opens, 6);
        for (auto& [query, handler] : previous) query->afterOpen = handler;
    });
}

}  // namespace
}  // namespace quelm::export_order::testing_support
