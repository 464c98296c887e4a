// The product level of the invoices grid: a row posted there obeys the
// container products' rules and is written at once (or by the order's save
// that posts it), its shipped figures stored gross so that the row reads
// back what was typed; the company and product lookups and checks, the
// filling of a row from the order's items and the price lists.
#include "export_order/order_save_support.h"
#include "platform/core/exceptions.h"
#include "platform/ui/keys.h"
#include "platform/ui/message_service.h"

namespace quelm::export_order::testing_support {
namespace {

constexpr int kInvoice = 9050;
constexpr int kContainer = 50;
constexpr int kSalesOrder = 950;

class ContainerProductGrid : public OrderSaveTest {
protected:
    void SetUp() override {
        OrderSaveTest::SetUp();
        prepareValidOrder();
        sql::Session& s = database().session();
        for (const char* table : {"QUELM_VEN.CONTAINER_PRODUTO", "QUELM_VEN.CRITERIO_EXPEDICAO_CONTAINER",
                                  "QUELM_VEN.PEDIDO"})
            s.execute(std::string("DELETE FROM ") + table);
        s.execute("UPDATE QUELM_VEN.PARAMETRO_EXPORTACAO SET PERMITE_ALTERAR_VLR_CONTAINER = 1, "
                  "ATIVA_CALCULO_FRETE_MARITIMO = 0, TIPO_TRANSFERENCIA = 'F' WHERE CODIGO_EMPRESA = 1");
        // Product 1 is ordered twice, at two prices.
        s.execute("UPDATE QUELM_VEN.ORDEM_VENDA_ITEM SET TIPO_UNIDADE = 'P', VALOR_UNITARIO_FOB = 7.5, "
                  "VALOR_FRETE = 0.5 WHERE ID_ORDEM_VENDA_ITEM = 1");
        s.execute("UPDATE QUELM_VEN.ORDEM_VENDA_ITEM SET TIPO_UNIDADE = 'U', VALOR_UNITARIO_FOB = 6.5, "
                  "VALOR_FRETE = 0.4 WHERE ID_ORDEM_VENDA_ITEM = 2");
        insertRow(s, "QUELM_VEN.ORDEM_VENDA_ITEM",
                  {{"ID_ORDEM_VENDA_ITEM", 3}, {"ID_ORDEM_VENDA", kChinaOrder}, {"SEQUENCIAL_PRODUTO", 1},
                   {"TIPO_UNIDADE", "P"}, {"QUANTIDADE", 200.0}, {"VALOR_UNITARIO", 8.4},
                   {"VALOR_UNITARIO_FOB", 7.9}, {"VALOR_FRETE", 0.5}});
        insertRow(s, "QUELM_VEN.PRODUTO", {{"SEQUENCIAL_PRODUTO", 3}, {"CODIGO_PRODUTO", 1003}, {"DESCRICAO", "PICANHA"}});
        insertRow(s, "QUELM_VEN.INVOICE",
                  {{"ID_INVOICE", kInvoice}, {"NUMERO_INVOICE", "50/26"}, {"ID_ORDEM_VENDA", kChinaOrder},
                   {"MODO_TRANSPORTE", "M"}, {"VALOR_TAXA_CAMBIO", 5.0}, {"TIPO_COMISSAO", "S"}});
        insertRow(s, "QUELM_VEN.PEDIDO", {{"SEQUENCIAL_PEDIDO", kSalesOrder}, {"CODIGO_EMPRESA", 1}, {"SITUACAO", "A"}});
        insertRow(s, "QUELM_VEN.CONTAINER",
                  {{"ID_CONTAINER", kContainer}, {"ID_INVOICE", kInvoice}, {"NUMERO_CONTAINER", "MSKU 500050"},
                   {"TIPO_ESTUFAGEM", "L"}, {"CAMBIO", "M"}, {"SEQUENCIAL_PEDIDO", kSalesOrder},
                   {"USUARIO_LIBERACAO_EXPEDICAO", "JOAO"}});
        // The sales order's company shipped 10 boxes, 100 kg (105 gross) in
        // all, 3 boxes and 30 kg (32 gross) of them transferred from company 2.
        const struct { int id, company; double units, weight, gross; } rows[] = {
            {501, 1, 10, 100, 105}, {502, 2, 3, 30, 32}};
        for (const auto& r : rows)
            insertRow(s, "QUELM_VEN.CONTAINER_PRODUTO",
                      {{"ID_CONTAINER_PRODUTO", r.id}, {"ID_CONTAINER", kContainer}, {"CODIGO_EMPRESA", r.company},
                       {"SEQUENCIA_EMBARQUE", r.company}, {"SEQUENCIAL_PRODUTO", 1}, {"TIPO_UNIDADE", "P"},
                       {"QUANTIDADE", 100.0}, {"VALOR", 8.0}, {"VALOR_UNITARIO_FOB", 7.5},
                       {"QUANTIDADE_EXPEDIDO", r.units}, {"PESO_EXPEDIDO", r.weight}, {"PESO_BRUTO_EXPEDIDO", r.gross},
                       {"LOCAL_EXPEDICAO", "L"}});
    }
    void TearDown() override {
        EXPECT_TRUE(services().failures.empty()) << services().failures.entries().front();
        OrderSaveTest::TearDown();
    }

    // The order's invoices page with product row id focused in the grid.
    void withProductRow(int id, const std::function<void(TF_OrdemVendaExportacaoDetalhe&, ui::TableView&)>& body) {
        withChinaOrder([&](TF_OrdemVendaExportacaoDetalhe& detail) {
            detail.PageControl1.setActivePage(&detail.TabInvoices);
            ASSERT_TRUE(detail.Q_Invoice.locate("ID_INVOICE", Variant(kInvoice)));
            ASSERT_TRUE(detail.Q_Container.locate("ID_CONTAINER", Variant(kContainer)));
            ui::TableView& view = detail.DTVContainerProduto;
            detail.cxGrid1.setFocusedView(&view);
            bool found = false;
            for (int row : view.rows())
                if (detail.DS_ContainerProduto.value(row, "ID_CONTAINER_PRODUTO").toInt64() == id) {
                    ASSERT_TRUE(view.focusRow(row));
                    found = true;
                }
            ASSERT_TRUE(found) << "product row " << id;
            body(detail, view);
            if (detail.Q_ContainerProduto.isEditing()) detail.Q_ContainerProduto.cancel();
        });
    }

    static ui::GridColumn& column(ui::TableView& view, const std::string& name) {
        ui::GridColumn* found = view.findColumn("DTVContainerProduto" + name);
        if (!found) throw std::runtime_error("no column " + name);
        return *found;
    }

    static std::string listed(db::Query& list, const char* field) {
        std::string text;
        for (list.first(); !list.eof(); list.next()) text += list.fieldByName(field).displayText() + ";";
        return text;
    }

    std::string stored(int id) {
        return rows("SELECT QUANTIDADE_EXPEDIDO, PESO_EXPEDIDO, PESO_BRUTO_EXPEDIDO, VALOR, CODIGO_EMPRESA "
                    "FROM QUELM_VEN.CONTAINER_PRODUTO WHERE ID_CONTAINER_PRODUTO = " + std::to_string(id));
    }
};

// What is typed on a row of the sales order's company is stored with the
// transfers added, and the row reads back as typed; a transfer row as typed.
TEST_F(ContainerProductGrid, ARowReadsBackWhatWasTyped) {
    withProductRow(501, [&](TF_OrdemVendaExportacaoDetalhe& detail, ui::TableView& view) {
        db::Query& rows = detail.Q_ContainerProduto;
        ASSERT_EQ(rows.fieldByName("TIPO_EXPEDICAO").asString(), "FATURAMENTO");
        EXPECT_EQ(rows.fieldByName("PESO_EXPEDIDO").asFloat(), 70.0);
        EXPECT_EQ(rows.fieldByName("QUANTIDADE").displayText(), "100,000");
        rows.refreshValue(rows.fieldByName("VALOR_TOTAL"), Variant(-2.5));  // a figure only shown
        EXPECT_EQ(rows.fieldByName("VALOR_TOTAL").displayText(), "(2,500)");
        view.editCell(column(view, "QUANTIDADE_EXPEDIDO"), "8");
        view.editCell(column(view, "PESO_EXPEDIDO"), "75,5");
        view.editCell(column(view, "PESO_BRUTO_EXPEDIDO"), "80");
        EXPECT_EQ(rows.state(), db::DatasetState::Edit);
        // A price typed in its list posts the row at once.
        view.editCell(column(view, "VALOR"), "8,75");
        EXPECT_EQ(rows.state(), db::DatasetState::Browse);
        EXPECT_FALSE(rows.updatesPending());
    });
    EXPECT_EQ(stored(501), "11:105,5:112:8,75:1;");
    withProductRow(502, [&](TF_OrdemVendaExportacaoDetalhe& detail, ui::TableView& view) {
        db::Query& rows = detail.Q_ContainerProduto;
        EXPECT_EQ(rows.fieldByName("PESO_EXPEDIDO").asFloat(), 30.0);
        view.editCell(column(view, "PESO_EXPEDIDO"), "25");
        view.editCell(column(view, "VALOR"), "8");
    });
    EXPECT_EQ(stored(502), "3:25:32:8:2;");
    // Read again: each row shows what was typed (501 net of 502's new figures).
    withProductRow(501, [&](TF_OrdemVendaExportacaoDetalhe& detail, ui::TableView&) {
        db::Query& rows = detail.Q_ContainerProduto;
        EXPECT_EQ(rows.fieldByName("QUANTIDADE_EXPEDIDO").asFloat(), 8.0);
        EXPECT_EQ(rows.fieldByName("PESO_EXPEDIDO").asFloat(), 80.5);
        EXPECT_EQ(rows.fieldByName("PESO_BRUTO_EXPEDIDO").asFloat(), 80.0);
        EXPECT_EQ(rows.fieldByName("VALOR").asFloat(), 8.75);
    });
}

// The product lookup and a typed code fill the row from the order's items
// and list the order's prices of the product; a code the order does not
// have is refused at the post and nothing is written.
TEST_F(ContainerProductGrid, TheProductFillsTheRowFromTheOrder) {
    withProductRow(501, [&](TF_OrdemVendaExportacaoDetalhe& detail, ui::TableView& view) {
        db::Query& rows = detail.Q_ContainerProduto;
        auto& prices = detail.find<db::Query>("Q_LocalizaItem");
        services().search.answerValue("1002");
        ui::Key f3 = ui::keys::F3;
        view.setFocusedColumn(column(view, "CODIGO_PRODUTO"));
        view.keyDown(f3, {});
        std::string text;
        for (const char* field : {"CODIGO_PRODUTO", "DESCRICAO_PRODUTO", "SEQUENCIAL_PRODUTO", "TIPO_UNIDADE",
                                  "DESCRICAO_TIPO_UNIDADE", "VALOR", "VALOR_UNITARIO_FOB", "VALOR_FRETE"})
            text += rows.fieldByName(field).asString() + ";";
        EXPECT_EQ(text, "1002;ALCATRA;2;U;Unidade;7;6,5;0,4;");
        EXPECT_EQ(listed(prices, "VALOR"), "7;");
        // Typed: the first item of the product; both its prices listed, the FOB ones when the list drops down.
        view.editCell(column(view, "CODIGO_PRODUTO"), "1001");
        EXPECT_EQ(rows.fieldByName("VALOR").asFloat(), 8.0);
        EXPECT_EQ(listed(prices, "VALOR"), "8;8,4;");
        fire(column(view, "VALOR_UNITARIO_FOB").onInitPopup, &column(view, "VALOR_UNITARIO_FOB"));
        EXPECT_EQ(listed(detail.find<db::Query>("Q_LocalizaProduto"), "VALOR_UNITARIO_FOB"), "7,500;7,900;");
        // Not an item of the order: its description and key, prices as they were, an empty list.
        view.editCell(column(view, "CODIGO_PRODUTO"), "1003");
        EXPECT_EQ(rows.fieldByName("DESCRICAO_PRODUTO").asString(), "PICANHA");
        EXPECT_EQ(rows.fieldByName("SEQUENCIAL_PRODUTO").asInteger(), 3);
        EXPECT_EQ(rows.fieldByName("VALOR").asFloat(), 8.0);
        EXPECT_EQ(listed(prices, "VALOR"), "");
        services().messages.queue(ui::MessageAnswer{});
        EXPECT_FALSE(attempt([&] { view.editCell(column(view, "VALOR"), "9"); }));
        EXPECT_EQ(services().messages.shown().back().text, "Produto inexistente nesta ordem de venda !");
        EXPECT_EQ(rows.state(), db::DatasetState::Edit);
        EXPECT_EQ(rows.fieldByName("CODIGO_PRODUTO").asString(), "1003");
        EXPECT_EQ(rows.fieldByName("VALOR").asFloat(), 9.0);
    });
    EXPECT_EQ(rows("SELECT SEQUENCIAL_PRODUTO, VALOR FROM QUELM_VEN.CONTAINER_PRODUTO WHERE ID_CONTAINER_PRODUTO = 501"),
              "1:8;");
}

TEST_F(ContainerProductGrid, ACompanyThatDoesNotExistIsRefused) {
    withProductRow(502, [&](TF_OrdemVendaExportacaoDetalhe& detail, ui::TableView& view) {
        db::Query& rows = detail.Q_ContainerProduto;
        services().messages.queue(ui::MessageAnswer{});
        EXPECT_THROW(view.editCell(column(view, "CODIGO_EMPRESA"), "9"), EAbort);
        const ui::MessageBox& box = services().messages.shown().back();
        EXPECT_EQ(box.text, "Empresa informada não foi localizada!\r\nInforme uma empresa válida.");
        EXPECT_EQ(box.caption, ".:: Advertência ::.");
        EXPECT_EQ(box.kind, ui::MessageKind::Warning);
        EXPECT_EQ(rows.fieldByName("CODIGO_EMPRESA").asInteger(), 2);
        // The company search: every company; the row takes the one picked.
        services().search.answerValue("3");
        column(view, "CODIGO_EMPRESA").clickButton();
        EXPECT_EQ(rows.fieldByName("CODIGO_EMPRESA").asInteger(), 3);
        EXPECT_NE(services().search.requests().back().sql.find("quelm_fis.Empresa"), std::string::npos);
    });
}

// A row left in edit is posted by the order's "&Grava", which writes it
// (gross) with the order in one transaction.
TEST_F(ContainerProductGrid, TheOrdersSaveWritesAPendingProductRow) {
    withProductRow(501, [&](TF_OrdemVendaExportacaoDetalhe& detail, ui::TableView& view) {
        view.editCell(column(view, "PESO_EXPEDIDO"), "60");
        EXPECT_EQ(detail.Q_ContainerProduto.state(), db::DatasetState::Edit);
        EXPECT_TRUE(save(detail)) << lastError;
    });
    EXPECT_EQ(stored(501), "10:90:105:8:1;");
}

}  // namespace
}  // namespace quelm::export_order::testing_support
