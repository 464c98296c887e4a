// The order detail's purchase-order page: the linked purchase orders with
// their purchase situation, the link and unlink by document number of a
// company that links existing purchase orders, and the purchase order forms
// opened for the order with the session's own login.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "export_order/purchase_order_tab_statements.h"
#include "foundation/data_module_library.h"
#include "foundation/global_library.h"
#include "order_save_support.h"
#include "platform/core/application.h"
#include "purchase_orders/purchase_order_detail_form.h"
#include "purchase_orders/purchase_order_list_form.h"
#include "support/host_database.h"

namespace quelm::export_order::testing_support {
namespace {

constexpr const char* kSessionPassword = "senha-da-sessao-4417";

// The purchase side the page reads: categories, places, the materials
// parameters of company 3, a carrier, suppliers with postal codes (301 in a
// registered city, 302 in an unknown postal code).
void InsertPurchaseRegistries(sql::Session& s) {
    for (const char* table : {"QUELM_MAT.ITEM_COMPRA", "QUELM_MAT.ORDEM_COMPRA_ENTREGUE", "QUELM_MAT.ORDEM_COMPRA",
                              "QUELM_MAT.PROCESSO_COMPRA", "QUELM_MAT.CATEGORIA_COMPRA_DIRETA",
                              "QUELM_MAT.LOCAL_ENTREGA", "QUELM_MAT.PARAMETRO_MATERIAIS",
                              "QUELM_MAT.NOTA_ENTRADA_PARAMETROS", "QUELM_VEN.TRANSPORTADORA", "QUELM_FIN.CEP",
                              "QUELM_FIN.CIDADE"})
        s.execute(std::string("DELETE FROM ") + table);
    insertRow(s, "QUELM_MAT.CATEGORIA_COMPRA_DIRETA",
              {{"ID_CATEGORIA_COMPRA_DIRETA", 2}, {"CODIGO", "EMB"}, {"DESCRICAO", "EMBALAGEM"}});
    insertRow(s, "QUELM_MAT.CATEGORIA_COMPRA_DIRETA",
              {{"ID_CATEGORIA_COMPRA_DIRETA", 3}, {"CODIGO", "MAN"}, {"DESCRICAO", "MANUTENCAO"}});
    insertRow(s, "QUELM_MAT.LOCAL_ENTREGA",
              {{"SEQUENCIAL_LOCAL_ENTREGA", 1}, {"DESCRICAO_LOCAL", "ALMOXARIFADO"}, {"LOCAL_DEFAULT", 1}});
    insertRow(s, "QUELM_MAT.PARAMETRO_MATERIAIS", {{"ID_PARAMETRO_MATERIAIS", 3}, {"CODIGO_EMPRESA", 3}});
    insertRow(s, "QUELM_VEN.TRANSPORTADORA", {{"SEQUENCIAL_TRANSPORTADORA", 11}, {"RAZAO_SOCIAL", "RAPIDO SUL"}});
    insertRow(s, "QUELM_FIN.CIDADE", {{"CODIGO_CIDADE", 4106902}, {"NOME", "CURITIBA"}, {"UF", "PR"}});
    insertRow(s, "QUELM_FIN.CEP", {{"CEP", "80010-000"}, {"CODIGO_CIDADE", 4106902}});
    s.execute("UPDATE QUELM_MAT.FORNECEDOR SET CEP = '80010-000', RAZAO_SOCIAL = '  PORTO SEGURO DESPACHOS '"
              " WHERE CODIGO_FORNECEDOR = 301");
    s.execute("UPDATE QUELM_MAT.FORNECEDOR SET CEP = '99999-000' WHERE CODIGO_FORNECEDOR = 302");
    s.execute("UPDATE QUELM_FIS.EMPRESA SET CODIGO_INDICE = 2 WHERE CODIGO_EMPRESA = 3");
}

// A purchase order of company 3 linked to the Beta order, approved and not
// sent, with what columns change.
void InsertPurchaseOrder(sql::Session& s, int sequential, int year, int number, std::vector<Column> columns = {}) {
    std::vector<Column> row = {
        {"SEQUENCIAL_ORDEM_COMPRA", sequential}, {"ANO_ORDEM_COMPRA", year}, {"NUMERO_ORDEM_COMPRA", number},
        {"NUMERO_ORDEM", std::to_string(year) + "/" + std::to_string(number)}, {"DATA_EMISSAO", day(2026, 3, 1)},
        {"CODIGO_EMPRESA", 3}, {"CODIGO_FORNECEDOR", 301}, {"CODIGO_INDICE", 2}, {"SEQUENCIAL_LOCAL_ENTREGA", 1},
        {"FRETE", 1234.5}, {"VALOR_TOTAL", 56000.0}, {"DIRETA", 1}, {"WORKFLOW", 0}, {"ENVIADA", 0},
        {"ORIGEM", "O"}, {"ID_ORDEM_VENDA", kBetaOrder}, {"APROVADO", "S"}, {"PREVISAO_ENTREGA", day(2026, 3, 20)},
        {"USUARIO_CRIACAO", "QUELM"}};
    for (const Column& change : columns) {
        auto found = std::find_if(row.begin(), row.end(),
                                  [&](const Column& c) { return std::string(c.name) == change.name; });
        if (found != row.end()) found->value = change.value;
        else row.push_back(change);
    }
    insertRow(s, "QUELM_MAT.ORDEM_COMPRA", row);
}

class PurchaseOrderTab : public OrderSaveTest {
protected:
    void SetUp() override {
        OrderSaveTest::SetUp();
        InsertPurchaseRegistries(database().session());
        foundation::Global_Library = nullptr;
    }

    // The Beta order (company 3, type "IC") in its detail form.
    void withBetaOrder(const std::function<void(TF_OrdemVendaExportacaoDetalhe&)>& body) {
        withChosenDetail(
            [](TF_OrdemVendaExportacao& list) {
                list.DBLookupComboBox1.setKeyValue(Variant(3));
                list.B_Localiza.click();
                ASSERT_TRUE(list.MainTable.locate("ID_ORDEM_VENDA", Variant(kBetaOrder)));
            },
            body);
    }

    // Company 3 makes its purchase orders from the order (the forms mode),
    // and the host left its session's login for the module.
    void useForms() {
        database().session().execute(
            "UPDATE QUELM_VEN.PARAMETRO_EXPORTACAO SET INFORMAR_ORDEM_COMPRA = 0 WHERE CODIGO_EMPRESA = 3");
        host::SessionParameters login;
        login.serverName = quelm::testing_support::kTestServerName;
        login.userName = "QUELM";
        login.password = kSessionPassword;
        quelm::testing_support::HostDatabase::instance().bindModule(login);
    }

    // The column of every row of the page's list, in its order.
    static std::vector<std::string> listed(TF_OrdemVendaExportacaoDetalhe& detail, const char* column) {
        std::vector<std::string> values;
        db::Query& list = detail.Q_OrdemCompra;
        for (list.first(); !list.eof(); list.next()) values.push_back(list.fieldByName(column).asString());
        return values;
    }

    // The export order each purchase order of a document number belongs to ("-" for none), by sequential.
    std::string holders(const char* document) {
        return rows("SELECT SEQUENCIAL_ORDEM_COMPRA, NVL(TO_CHAR(ID_ORDEM_VENDA), '-') FROM QUELM_MAT.ORDEM_COMPRA "
                    "WHERE NUMERO_ORDEM = '" + std::string(document) + "' ORDER BY 1");
    }

    // Focuses the page's row of a purchase order number.
    static void focus(TF_OrdemVendaExportacaoDetalhe& detail, int number) {
        ui::TableView& view = detail.cxgOrdemCompraTB;
        for (int row : view.rows()) {
            view.focusRow(row);
            if (detail.Q_OrdemCompra.fieldByName("NUMERO_ORDEM_COMPRA").asInteger() == number) return;
        }
        ADD_FAILURE() << "no row of purchase order " << number;
    }
};

// ---- the list ---------------------------------------------------------------------------

TEST_F(PurchaseOrderTab, ListsTheOrdersPurchaseOrdersNewestFirstWithTheirDescriptions) {
    sql::Session& s = database().session();
    InsertPurchaseOrder(s, 1, 2025, 40, {{"TIPO_ACRESCIMO", Variant::null()}, {"TIPO_DESCONTO", "V"}});
    // Without category, supplier or place of its own; and one of another export order.
    InsertPurchaseOrder(s, 2, 2026, 3,
                        {{"ID_CATEGORIA_COMPRA_DIRETA", Variant::null()}, {"CODIGO_FORNECEDOR", Variant::null()},
                         {"SEQUENCIAL_LOCAL_ENTREGA", Variant::null()}, {"SEQUENCIAL_TRANSPORTADORA", 11},
                         {"REDESPACHO", Variant::null()}});
    InsertPurchaseOrder(s, 3, 2026, 1);
    InsertPurchaseOrder(s, 4, 2026, 9, {{"ID_ORDEM_VENDA", kChinaOrder}});
    withBetaOrder([&](TF_OrdemVendaExportacaoDetalhe& detail) {
        EXPECT_EQ(listed(detail, "NUMERO_ORDEM"), (std::vector<std::string>{"2026/3", "2026/1", "2025/40"}));
        std::vector<std::string> captions;
        for (const ui::GridColumn* column : detail.cxgOrdemCompraTB.columns()) captions.push_back(column->caption());
        EXPECT_EQ(captions,
                  (std::vector<std::string>{"Ano", "Número", "Documento", "Redespacho", "Emissão", "Usuário", "Situação",
                                            "Previsão Entrega", "Local Entrega", "Frete", "Valor Total"}));
        db::Query& list = detail.Q_OrdemCompra;
        list.first();  // 2026/3: category 2 when it has none, the carrier, no supplier
        EXPECT_EQ(list.fieldByName("DESCRICAO_CATEGORIA").asString(), "EMBALAGEM");
        EXPECT_EQ(list.fieldByName("RAZAO_SOCIAL_TRANSPORTADORA").asString(), "RAPIDO SUL");
        EXPECT_EQ(list.fieldByName("REDESPACHO").asString(), "0");
        EXPECT_TRUE(list.fieldByName("LOCAL_ENTREGA").isNull());
        EXPECT_EQ(list.fieldByName("FRETE").displayText(), "1.234,50");
        EXPECT_EQ(list.fieldByName("VALOR_TOTAL").displayText(), "56.000,00");
        list.last();  // 2025/40
        EXPECT_EQ(list.fieldByName("ORIGEM_DESCRICAO").asString(), "Ordem Venda");
        EXPECT_EQ(list.fieldByName("TIPO_ACRESCIMO").asString(), "P");
        EXPECT_EQ(list.fieldByName("TIPO_DESCONTO").asString(), "V");
        EXPECT_EQ(list.fieldByName("RAZAO_SOCIAL_FORNECEDOR").asString(), "PORTO SEGURO DESPACHOS");
        EXPECT_EQ(list.fieldByName("DESCRICAO_MOEDA_CIFRA").asString(), "(US$) DOLAR AMERICANO");
        EXPECT_EQ(list.fieldByName("DESCRICAO_EMPRESA").asString(), "3 - CARNES BETA LTDA");
        EXPECT_EQ(list.fieldByName("LOCAL_ENTREGA").asString(), "ALMOXARIFADO");
        // Nothing to change or delete on an empty list: nothing happens.
        s.execute("UPDATE QUELM_MAT.ORDEM_COMPRA SET ID_ORDEM_VENDA = NULL WHERE ID_ORDEM_VENDA = 5");
        detail.CarregaOrdensCompra();
        detail.B_ExcluirOrdemCompra.click();
        detail.b_AlteraOrdemCompra.click();
        EXPECT_EQ(services().modal.shownForms().size(), 2u);  // the list and the detail only
    });
}

// Today is the server's 10/03/2026. One purchase order of the Beta order
// per case (a year and number names one purchase order only).
TEST_F(PurchaseOrderTab, TheSituationIsTheFirstOfTheTenRulesThatHolds) {
    struct Item {
        double quantity, received;
    };
    struct SituationCase {
        const char* name;
        Variant approved, workflow;
        int sent;
        Variant closed, forecast;
        std::vector<Item> items;
        bool delivered, processes;
        const char* expected;
    };
    const Variant none = Variant::null(), yes("S"), no("N");
    const Variant closed = day(2026, 3, 5), past = day(2026, 3, 1), yesterday = day(2026, 3, 9),
                  today = day(2026, 3, 10), later = day(2026, 3, 20);
    const SituationCase cases[] = {
        {"sent, closed, an item with nothing received", yes, Variant(0), 1, closed, past, {{10, 10}, {10, 0}}, true,
         true, "Baixadas"},
        {"sent and closed after a partial receipt", yes, Variant(0), 1, closed, past, {{10, 5}}, true, true,
         "Recebimento Integral"},
        {"sent, open, every item received", yes, Variant(0), 1, none, past, {{10, 10}, {4, 4}}, true, true,
         "Recebimento Integral"},
        {"sent, open, partly received and delivered", yes, Variant(0), 1, none, past, {{10, 4}}, true, true,
         "Recebimento Parcial"},
        {"sent, due yesterday, nothing delivered", yes, Variant(0), 1, none, yesterday, {{10, 0}}, false, true,
         "Recebimento em Atraso"},
        {"sent, due today, nothing delivered", yes, Variant(0), 1, none, today, {{10, 0}}, false, true,
         "Aguardando Recebimento"},
        {"sent, partly received, not delivered, due later", yes, Variant(0), 1, none, later, {{10, 4}}, false, true,
         "Aguardando Recebimento"},
        {"rejected", no, Variant(0), 0, none, later, {{10, 0}}, false, true, "Reprovado"},
        {"approved, not sent", yes, Variant(0), 0, none, later, {{10, 0}}, false, true, "Aprovado"},
        {"not sent, not approved, in the workflow", none, Variant(1), 0, none, later, {{10, 0}}, false, true,
         "Liberado Aprovação"},
        {"waiting, while purchase processes exist", none, Variant(0), 0, none, later, {{10, 0}}, false, true,
         "Pendente"},
        {"waiting, without purchase processes", none, Variant(0), 0, none, later, {{10, 0}}, false, false,
         "Baixadas"},
        {"sent without forecast or delivery", yes, Variant(0), 1, none, none, {{10, 4}}, false, false, "Baixadas"},
    };
    withBetaOrder([&](TF_OrdemVendaExportacaoDetalhe& detail) {
        sql::Session& s = database().session();
        for (const SituationCase& c : cases) {
            SCOPED_TRACE(c.name);
            for (const char* table : {"QUELM_MAT.ITEM_COMPRA", "QUELM_MAT.ORDEM_COMPRA_ENTREGUE",
                                      "QUELM_MAT.ORDEM_COMPRA", "QUELM_MAT.PROCESSO_COMPRA"})
                s.execute(std::string("DELETE FROM ") + table);
            InsertPurchaseOrder(s, 1, 2026, 12,
                                {{"APROVADO", c.approved}, {"WORKFLOW", c.workflow}, {"ENVIADA", c.sent},
                                 {"DATA_BAIXA", c.closed}, {"PREVISAO_ENTREGA", c.forecast}});
            int itemId = 0;
            for (const Item& item : c.items)
                insertRow(s, "QUELM_MAT.ITEM_COMPRA",
                          {{"ID_ITEM_COMPRA", ++itemId}, {"ANO_ORDEM_COMPRA", 2026}, {"NUMERO_ORDEM_COMPRA", 12},
                           {"QUANTIDADE", item.quantity}, {"QUANTIDADE_RECEBIDA", item.received}});
            if (c.delivered)
                insertRow(s, "QUELM_MAT.ORDEM_COMPRA_ENTREGUE",
                          {{"ID_ORDEM_COMPRA_ENTREGUE", 1}, {"ANO_ORDEM_COMPRA", 2026}, {"NUMERO_ORDEM_COMPRA", 12},
                           {"DATA_ENTREGA", day(2026, 3, 4)}});
            if (c.processes)
                insertRow(s, "QUELM_MAT.PROCESSO_COMPRA",
                          {{"ANO_PROCESSO_COMPRA", 2026}, {"NUMERO_PROCESSO_COMPRA", 1}});
            detail.CarregaOrdensCompra();
            EXPECT_EQ(listed(detail, "SITUACAO_COMPRA"), std::vector<std::string>{c.expected});
        }
    });
}

// ---- linking by document number (INFORMAR_ORDEM_COMPRA 1) ------------------------------

TEST_F(PurchaseOrderTab, LinkingTakesOnlyFreePurchaseOrdersAndUnlinkingOnlyThisOrders) {
    sql::Session& s = database().session();
    // "DOC-77": two free purchase orders (one of another company and
    // supplier) and one of the China order; "DOC-88" is only the China
    // order's; "DOC-90" is free.
    InsertPurchaseOrder(s, 1, 2026, 21, {{"NUMERO_ORDEM", "DOC-77"}, {"ID_ORDEM_VENDA", Variant::null()}});
    InsertPurchaseOrder(s, 2, 2026, 22, {{"NUMERO_ORDEM", "DOC-77"}, {"ID_ORDEM_VENDA", Variant::null()},
                                         {"CODIGO_EMPRESA", 1}, {"CODIGO_FORNECEDOR", 302},
                                         {"DATA_EMISSAO", day(2026, 3, 4)}});
    InsertPurchaseOrder(s, 3, 2026, 23, {{"NUMERO_ORDEM", "DOC-77"}, {"ID_ORDEM_VENDA", kChinaOrder}});
    InsertPurchaseOrder(s, 4, 2026, 24, {{"NUMERO_ORDEM", "DOC-88"}, {"ID_ORDEM_VENDA", kChinaOrder}});
    InsertPurchaseOrder(s, 5, 2026, 25, {{"NUMERO_ORDEM", "DOC-90"}, {"ID_ORDEM_VENDA", Variant::null()},
                                         {"DATA_EMISSAO", day(2026, 2, 1)}});
    // The search offers the free ones, newest first, with the supplier's
    // city by its postal code (none for an unknown code).
    EXPECT_EQ(rows("SELECT \"Número O.C\", \"Fornecedor\", \"Cidade\", \"UF\", \"Número Ordem\" FROM (" +
                   PurchaseOrderLinkSearchSql() + ")"),
              "22:302:::DOC-77;21:301:CURITIBA:PR:DOC-77;25:301:CURITIBA:PR:DOC-90;");
    withBetaOrder([&](TF_OrdemVendaExportacaoDetalhe& detail) {
        EXPECT_FALSE(detail.b_AlteraOrdemCompra.visible());
        // A number only another export order holds is not offered.
        services().search.answerValue("DOC-88");
        EXPECT_FALSE(press(detail.b_IncluirOrdemCompra));
        EXPECT_NE(lastError.find("DOC-88"), std::string::npos) << lastError;
        EXPECT_EQ(holders("DOC-88"), "4:1;");
        // Both free purchase orders of the chosen number come; the China order's stays.
        services().search.answerValue("DOC-77");
        ASSERT_TRUE(press(detail.b_IncluirOrdemCompra)) << lastError;
        EXPECT_EQ(holders("DOC-77"), "1:5;2:5;3:1;");
        EXPECT_FALSE(s.inTransaction());
        EXPECT_EQ(listed(detail, "NUMERO_ORDEM_COMPRA"), (std::vector<std::string>{"22", "21"}));
        // A cancelled search links nothing.
        services().search.answerCancel();
        ASSERT_TRUE(press(detail.b_IncluirOrdemCompra));
        EXPECT_EQ(holders("DOC-90"), "5:-;");
        // Unlinking a row's number frees this order's two and leaves the China order's.
        focus(detail, 21);
        ASSERT_TRUE(press(detail.B_ExcluirOrdemCompra)) << lastError;
        EXPECT_EQ(holders("DOC-77"), "1:-;2:-;3:1;");
        EXPECT_TRUE(listed(detail, "NUMERO_ORDEM").empty());
        EXPECT_TRUE(services().messages.shown().empty());  // no confirmation
    });
}

// ---- the purchase order forms (INFORMAR_ORDEM_COMPRA 0) -------------------------------

TEST_F(PurchaseOrderTab, IncludingOnANewOrderSavesItFirstAndLinksTheNewPurchaseOrderToIt) {
    useForms();
    withBetaOrder([&](TF_OrdemVendaExportacaoDetalhe& detail) {
        detail.B_Novo.click();  // the Beta order saved, a new one started
        ASSERT_EQ(detail.order().state(), db::DatasetState::Insert);
        db::Query& order = detail.order();
        order.fieldByName("DESCRICAO").setAsString("NOVA COMPRA INDIRETA");
        order.fieldByName("TIPO").setAsString("IC");
        detail.rdgTipoClick(&detail.rdgTipo);  // as choosing the type does: no production page
        order.fieldByName("CODIGO_PAIS").setAsInteger(1589);
        order.fieldByName("PAIS_DESTINO").setAsInteger(3);
        services().modal.expect("F_OrdemCompraDiretaDetalhe", [&](ui::Form& shown) {
            auto& editor = static_cast<purchase_orders::TF_OrdemCompraDiretaDetalhe&>(shown);
            // The list made for the press works for the stored order.
            ASSERT_NE(purchase_orders::F_OrdemCompraDireta, nullptr);
            EXPECT_EQ(purchase_orders::F_OrdemCompraDireta->OrigemOrdemCompra, "O");
            EXPECT_EQ(purchase_orders::F_OrdemCompraDireta->IdOrdemVenda,
                      order.fieldByName("ID_ORDEM_VENDA").asFloat());
            EXPECT_EQ(purchase_orders::F_OrdemCompraDireta->vCodEmpresa, 3);
            editor.MainTable->fieldByName("CODIGO_FORNECEDOR").setAsInteger(301);
            editor.MainTable->fieldByName("PREVISAO_ENTREGA").setAsDateTime(EncodeDate(2026, 3, 20));
            editor.B_Grava.click();
        });
        ASSERT_TRUE(press(detail.b_IncluirOrdemCompra)) << lastError;
        const Variant id = order.fieldByName("ID_ORDEM_VENDA").value();
        EXPECT_EQ(database().value("SELECT DESCRICAO FROM QUELM_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = :ID",
                                   {{"ID", id}}).toString(),
                  "NOVA COMPRA INDIRETA");
        EXPECT_EQ(order.state(), db::DatasetState::Edit);
        EXPECT_EQ(rows("SELECT ORIGEM, ID_ORDEM_VENDA, CODIGO_EMPRESA, CODIGO_FORNECEDOR FROM QUELM_MAT.ORDEM_COMPRA"),
                  "O:" + id.toString() + ":3:301;");
        EXPECT_EQ(listed(detail, "SITUACAO_COMPRA").size(), 1u);
        // The forms and their connection lived for the press only.
        EXPECT_EQ(purchase_orders::F_OrdemCompraDireta, nullptr);
        EXPECT_EQ(purchase_orders::F_OrdemCompraDiretaDetalhe, nullptr);
        EXPECT_EQ(foundation::Global_Library, nullptr);
    });
}

TEST_F(PurchaseOrderTab, ChangingAndDeletingWorkOnThePurchaseOrderChosenOnThePage) {
    useForms();
    sql::Session& s = database().session();
    InsertPurchaseOrder(s, 1, 2025, 501);
    InsertPurchaseOrder(s, 2, 2026, 502);
    withBetaOrder([&](TF_OrdemVendaExportacaoDetalhe& detail) {
        auto opened = [&](const std::string& number) {
            services().modal.expect("F_OrdemCompraDiretaDetalhe", [number](ui::Form& shown) {
                auto& editor = static_cast<purchase_orders::TF_OrdemCompraDiretaDetalhe&>(shown);
                EXPECT_EQ(editor.MainTable->fieldByName("NUMERO_ORDEM").asString(), number);
                editor.B_Sair.click();
            });
        };
        // The older one, by the button and by a double click.
        focus(detail, 501);
        opened("2025/501");
        ASSERT_TRUE(press(detail.b_AlteraOrdemCompra)) << lastError;
        focus(detail, 502);
        opened("2026/502");
        fire(detail.cxgOrdemCompraTB.onDblClick, &detail.cxgOrdemCompraTB);
        EXPECT_EQ(services().modal.pendingScripts(), 0);
        // A disabled button does nothing, nor does the double click.
        detail.b_AlteraOrdemCompra.setEnabled(false);
        fire(detail.cxgOrdemCompraTB.onDblClick, &detail.cxgOrdemCompraTB);
        detail.b_AlteraOrdemCompra.setEnabled(true);
        // The older one deleted after the question.
        focus(detail, 501);
        services().messages.queue({ui::MessageButton::Yes, std::string("Deseja excluir registro?"), 0});
        ASSERT_TRUE(press(detail.B_ExcluirOrdemCompra)) << lastError;
        EXPECT_EQ(rows("SELECT NUMERO_ORDEM FROM QUELM_MAT.ORDEM_COMPRA"), "2026/502;");
        EXPECT_EQ(listed(detail, "NUMERO_ORDEM"), std::vector<std::string>{"2026/502"});
        EXPECT_EQ(foundation::Global_Library, nullptr);
    });
}

TEST_F(PurchaseOrderTab, TheFormsGoAlsoWhenTheEditorFailsAndAFailedConnectionShowsNoLogin) {
    useForms();
    InsertPurchaseOrder(database().session(), 1, 2026, 31);
    withBetaOrder([&](TF_OrdemVendaExportacaoDetalhe& detail) {
        const int owned = detail.componentCount();
        services().modal.expect("F_OrdemCompraDiretaDetalhe", [](ui::Form&) { throw Exception("falha do editor"); });
        EXPECT_FALSE(press(detail.b_AlteraOrdemCompra));
        EXPECT_EQ(lastError, "falha do editor");
        EXPECT_EQ(detail.componentCount(), owned);
        EXPECT_EQ(purchase_orders::F_OrdemCompraDireta, nullptr);
        EXPECT_EQ(foundation::Global_Library, nullptr);

        // A server the purchase connection cannot reach.
        foundation::DataModule_Library->Database1.params().setValue("SERVER NAME", "SERVIDOR_AUSENTE");
        EXPECT_FALSE(press(detail.b_IncluirOrdemCompra));
        EXPECT_FALSE(lastError.empty());
        for (const char* secret : {kSessionPassword, "Password", "PASSWORD", "User_Name", "DEFAULT COMPANY"})
            EXPECT_EQ(lastError.find(secret), std::string::npos) << lastError;
        EXPECT_EQ(detail.componentCount(), owned);
        EXPECT_EQ(foundation::Global_Library, nullptr);
    });
}

}  // namespace
}  // namespace quelm::export_order::testing_support
