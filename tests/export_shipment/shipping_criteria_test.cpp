// The shipping criteria of a container item, opened from the container
// editor on its current product row: the checks of a criterion with the
// quantity limit, the container's products for the current criterion with
// the copy and removal of a criterion, and the close that posts the
// criterion and the item.
#include <functional>
#include <string>

#include "export_order/order_save_support.h"
#include "export_shipment/container_editor.h"
#include "export_shipment/shipping_criteria_form.h"
#include "foundation/form_creators.h"
#include "platform/ui/message_service.h"
#include "support/sequence_restart.h"

namespace quelm::export_order::testing_support {
namespace {

using export_shipment::TF_OrdemVendaExportacaoCriterioExpedicaoContainer;
using export_shipment::TF_OrdemVendaExportacaoDetalheContainer;
using Criteria = TF_OrdemVendaExportacaoCriterioExpedicaoContainer;

constexpr int kContainer = 50;
constexpr int kItem = 501;  // company 1, product 1, quantity 100

const char* kWarningCaption = ".:: Advertência ::.";

class ShippingCriteria : public OrderSaveTest {
protected:
    void SetUp() override {
        OrderSaveTest::SetUp();
        prepareValidOrder();
        sql::Session& s = database().session();
        // New criteria are numbered from 101 on.
        quelm::testing_support::restartSequence(s, "QUELM_VEN.SQ_CRITERIO_EXP_CONTAINER", 101);
        s.execute("UPDATE QUELM_VEN.PARAMETRO_EXPORTACAO SET ZOZU_PERMITE_EDITAR_CONTAINER = 1, "
                  "ATIVA_CALCULO_FRETE_MARITIMO = 0 WHERE CODIGO_EMPRESA = 1");
        insertRow(s, "QUELM_VEN.INVOICE", {{"ID_INVOICE", 9050}, {"NUMERO_INVOICE", "50/26"},
                                           {"ID_ORDEM_VENDA", kChinaOrder}, {"MODO_TRANSPORTE", "M"},
                                           {"TIPO_COMISSAO", "S"}});
        insertRow(s, "QUELM_VEN.CONTAINER", {{"ID_CONTAINER", kContainer}, {"ID_INVOICE", 9050},
                                             {"NUMERO_CONTAINER", "MSKU 500100-1"}, {"TIPO_ESTUFAGEM", "L"},
                                             {"CAMBIO", "M"}, {"EXPORTACAO_INDIRETA", 0}});
        s.execute("UPDATE QUELM_VEN.ORDEM_VENDA_ITEM SET VALOR_UNITARIO_FOB = VALOR_UNITARIO - 0.5 "
                  "WHERE ID_ORDEM_VENDA = 1");
        // The item, another product of its company, and its product shipped by company 2.
        product(kItem, 1, 1, 100.0);
        product(502, 1, 2, 50.0);
        product(503, 2, 1, 20.0);
    }

    // The order's prices of its products 1 and 2 (FOB half a unit less).
    static double price(int productId) { return productId == 1 ? 8.0 : 7.0; }

    void product(int id, int company, int productId, double quantity) {
        insertRow(database().session(), "QUELM_VEN.CONTAINER_PRODUTO",
                  {{"ID_CONTAINER_PRODUTO", id}, {"ID_CONTAINER", kContainer}, {"CODIGO_EMPRESA", company},
                   {"SEQUENCIAL_PRODUTO", productId}, {"TIPO_UNIDADE", "P"}, {"QUANTIDADE", quantity},
                   {"VALOR", price(productId)}, {"VALOR_UNITARIO_FOB", price(productId) - 0.5},
                   {"SEQUENCIA_EMBARQUE", company}, {"LOCAL_EXPEDICAO", "L"},
                   {"PERMITE_CARREGAR_PRODUCAO_DIA", 0}, {"DESATIVAR_CONTRATO", 0},
                   {"DESATIVAR_TOLERANCIA_EXPEDICAO", 0}});
    }

    void criterion(int id, int item, int company, int productId, TDateTime first, TDateTime last, double quantity) {
        insertRow(database().session(), "QUELM_VEN.CRITERIO_EXPEDICAO_CONTAINER",
                  {{"ID_CRITERIO_EXP_CONTAINER", id}, {"ID_CONTAINER_PRODUTO", item}, {"ID_CONTAINER", kContainer},
                   {"CODIGO_EMPRESA", company}, {"SEQUENCIAL_PRODUTO", productId}, {"DATA_INICIAL", Variant::date(first)},
                   {"DATA_FINAL", Variant::date(last)}, {"QUANTIDADE", quantity}});
    }

    // The container editor on container 50 with the item current; body runs
    // while it is shown.
    using Body = std::function<void(TF_OrdemVendaExportacaoDetalheContainer&, db::Query& item)>;
    void withItem(const Body& body) {
        withChinaOrder([&](TF_OrdemVendaExportacaoDetalhe& detail) {
            auto* editor = dynamic_cast<TF_OrdemVendaExportacaoDetalheContainer*>(detail.containerEditor);
            ASSERT_NE(editor, nullptr);
            db::Query& container = detail.Q_Container;
            ASSERT_TRUE(container.locate("ID_CONTAINER", Variant(kContainer)));
            container.edit();
            services().modal.expect("F_OrdemVendaExportacaoDetalheContainer", [&](ui::Form&) {
                db::Query& item = editor->Q_ContainerProduto;
                ASSERT_TRUE(item.locate("ID_CONTAINER_PRODUTO", Variant(kItem)));
                body(*editor, item);
                if (item.isEditing()) item.cancel();
                if (container.isEditing()) container.cancel();
                editor->close();
            });
            editor->AlteraRegistro(container);
        });
        EXPECT_EQ(services().messages.pendingAnswers(), 0);
        EXPECT_TRUE(services().failures.empty()) << services().failures.entries().front();
    }

    // Opens the criteria as the product dialog does: made through its
    // creator, shown modally, freed.
    void showCriteria(const std::function<void(Criteria&)>& script) {
        ui::FormPtr<ui::Form> form =
            foundation::CreateRegisteredForm("TF_OrdemVendaExportacaoCriterioExpedicaoContainer");
        ASSERT_NE(dynamic_cast<Criteria*>(form.get()), nullptr);
        services().modal.expect("F_OrdemVendaExportacaoCriterioExpedicaoContainer",
                                [&](ui::Form& shown) { script(static_cast<Criteria&>(shown)); });
        form->showModal();
    }

    // "&Sair" refused: the close handshake keeps the form open.
    static bool closeRefused(Criteria& form) {
        form.B_Sair.click();
        return !form.modalFinished();
    }

    void expectWarning(const std::string& text) {
        services().messages.queue(ui::MessageAnswer{std::nullopt, text, 0});
    }

    // Enters a criterion into the current row of the criteria grid and posts it.
    bool enter(Criteria& form, const char* first, const char* last, const char* quantity) {
        return attempt([&] {
            ui::TableView& grid = form.DBTVCriterio;
            grid.editCell(*grid.findColumn("Data Inicial"), first);
            grid.editCell(*grid.findColumn("Data Final"), last);
            grid.editCell(*grid.findColumn("Quantidade"), quantity);
            form.Q_CriterioExpedicao.post();
        });
    }

    static bool focusProduct(Criteria& form, int company, int productId) {
        db::Query& products = form.Q_Produtos;
        for (int row : form.DBTVProdutos.rows()) {
            if (!form.DBTVProdutos.focusRow(row)) return false;
            if (products.fieldByName("CODIGO_EMPRESA").asInteger() == company &&
                products.fieldByName("SEQUENCIAL_PRODUTO").asInteger() == productId)
                return true;
        }
        return false;
    }

    // The ticks of the products list: "company/product=tick" in its order.
    static std::string ticks(Criteria& form) {
        std::string text;
        db::Query& products = form.Q_Produtos;
        if (!products.active()) return "(closed)";
        for (products.first(); !products.eof(); products.next())
            text += products.fieldByName("CODIGO_EMPRESA").asString() + "/" +
                    products.fieldByName("SEQUENCIAL_PRODUTO").asString() + "=" +
                    products.fieldByName("ALTERAR").asString() + ";";
        return text;
    }
};

// The checks of a criterion, in order, on an item of 100: the quantity
// limit counts the item's other stored criteria, not the row's own value.
TEST_F(ShippingCriteria, TheChecksOfACriterionAndTheQuantityLimit) {
    const char* incomplete = export_shipment::kCriterionIncomplete;
    const struct {
        int row;  // 0: a new criterion, else the row to change
        const char* first;
        const char* last;
        const char* quantity;
        std::string refusal;  // empty: accepted
    } cases[] = {
        {0, "01/04/2026", "10/04/2026", "40", ""},
        {0, "11/04/2026", "20/04/2026", "60", ""},
        {0, "21/04/2026", "25/04/2026", "5",
         "A Soma das Quantidades informada nos critérios(105) ultrapassou a quantidade do item do container(100)!"},
        {2, "11/04/2026", "20/04/2026", "60", ""},  // its own stored 60 does not count
        {1, "05/04/2026", "05/04/2026", "40", ""},  // equal dates
        {0, "10/04/2026", "01/04/2026", "0,5", export_shipment::kCriterionDatesReversed},
        {0, "01/05/2026", "02/05/2026", "0", incomplete},
        {0, "01/05/2026", "", "1", incomplete},
        {0, "", "02/05/2026", "1", incomplete},
    };
    withItem([&](TF_OrdemVendaExportacaoDetalheContainer&, db::Query&) {
        showCriteria([&](Criteria& form) {
            EXPECT_EQ(form.caption(), "Critério Expedição Container");
            for (const auto& c : cases) {
                SCOPED_TRACE(std::string(c.first) + "-" + c.last + " " + c.quantity);
                if (c.row == 0) form.b_adiciona.click();
                else form.Q_CriterioExpedicao.setRecNo(c.row);
                if (!c.refusal.empty()) expectWarning(c.refusal);
                EXPECT_EQ(enter(form, c.first, c.last, c.quantity), c.refusal.empty()) << lastError;
                if (!c.refusal.empty()) {
                    const ui::MessageBox& box = services().messages.shown().back();
                    const bool datesReversed = c.refusal == export_shipment::kCriterionDatesReversed;
                    EXPECT_EQ(box.kind, datesReversed ? ui::MessageKind::Error : ui::MessageKind::Warning);
                    if (!datesReversed) {
                        EXPECT_EQ(box.caption, kWarningCaption);
                    }
                    form.Q_CriterioExpedicao.cancel();
                }
            }
            form.B_Sair.click();
        });
    });
    EXPECT_EQ(rows("SELECT ID_CRITERIO_EXP_CONTAINER, ID_CONTAINER_PRODUTO, ID_CONTAINER, CODIGO_EMPRESA, "
                   "SEQUENCIAL_PRODUTO, TO_CHAR(DATA_INICIAL, 'DD/MM'), TO_CHAR(DATA_FINAL, 'DD/MM'), QUANTIDADE, "
                   "USUARIO_CRIACAO FROM QUELM_VEN.CRITERIO_EXPEDICAO_CONTAINER ORDER BY 1"),
              "101:501:50:1:1:05/04:05/04:40:QUELM;102:501:50:1:1:11/04:20/04:60:QUELM;");
}

// No criterion, no products list; after the first one the list shows with
// the item's own product ticked and read-only; a tick copies the criterion
// to that product, clearing it removes exactly that copy.
TEST_F(ShippingCriteria, TicksCopyTheCurrentCriterionToTheContainersOtherProducts) {
    const char* copies =
        "SELECT ID_CONTAINER_PRODUTO, CODIGO_EMPRESA, SEQUENCIAL_PRODUTO, TO_CHAR(DATA_INICIAL, 'DD/MM'), "
        "TO_CHAR(DATA_FINAL, 'DD/MM'), QUANTIDADE, NVL(USUARIO_CRIACAO, '-') "
        "FROM QUELM_VEN.CRITERIO_EXPEDICAO_CONTAINER WHERE NOT (CODIGO_EMPRESA = 1 AND SEQUENCIAL_PRODUTO = 1) "
        "ORDER BY 2, 3";
    withItem([&](TF_OrdemVendaExportacaoDetalheContainer&, db::Query&) {
        showCriteria([&](Criteria& form) {
            EXPECT_EQ(ticks(form), "(closed)");
            form.b_adiciona.click();
            ASSERT_TRUE(enter(form, "01/04/2026", "10/04/2026", "40")) << lastError;
            EXPECT_EQ(ticks(form), "1/2=0;1/1=1;2/1=0;");
            ui::GridColumn& tick = *form.DBTVProdutos.findColumn("Alterar");
            // The item's own product: read-only.
            ASSERT_TRUE(focusProduct(form, 1, 1));
            EXPECT_TRUE(tick.readOnly());
            EXPECT_FALSE(attempt([&] { form.DBTVProdutos.editCell(tick, "0"); }));
            // Two other products ticked: one copy each.
            for (int company : {1, 2}) {
                const int productId = company == 1 ? 2 : 1;
                ASSERT_TRUE(focusProduct(form, company, productId));
                EXPECT_FALSE(tick.readOnly());
                ASSERT_TRUE(attempt([&] { form.DBTVProdutos.editCell(tick, "1"); })) << lastError;
            }
            EXPECT_EQ(rows(copies), "501:1:2:01/04:10/04:40:-;501:2:1:01/04:10/04:40:-;");
            EXPECT_EQ(ticks(form), "1/2=1;1/1=1;2/1=1;");
            EXPECT_FALSE(form.Q_Produtos.updatesPending());
            // Cleared again: that copy alone goes.
            ASSERT_TRUE(focusProduct(form, 1, 2));
            ASSERT_TRUE(attempt([&] { form.DBTVProdutos.editCell(tick, "0"); })) << lastError;
            EXPECT_EQ(form.Q_Produtos.fieldByName("SEQUENCIAL_PRODUTO").asInteger(), 2);  // still the current row
            EXPECT_EQ(rows(copies), "501:2:1:01/04:10/04:40:-;");
            EXPECT_EQ(ticks(form), "1/2=0;1/1=1;2/1=1;");
            form.B_Sair.click();
        });
    });
    EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.CRITERIO_EXPEDICAO_CONTAINER WHERE CODIGO_EMPRESA = 1 "
                    "AND SEQUENCIAL_PRODUTO = 1"),
              1);
}

// Closing posts the item with its flags and leaves it in edit with
// "Critérios" "Sim" while criteria exist and "Não" once all are deleted; a
// refused criterion and a refusal of the item's own checks keep it open.
TEST_F(ShippingCriteria, ClosingPostsTheItemAndSetsItsCriteriaDisplay) {
    criterion(90, kItem, 1, 1, EncodeDate(2026, 4, 1), EncodeDate(2026, 4, 30), 100.0);
    withItem([&](TF_OrdemVendaExportacaoDetalheContainer& editor, db::Query& item) {
        EXPECT_EQ(item.fieldByName("CRITERIOS").asString(), "Sim");
        showCriteria([&](Criteria& form) {
            EXPECT_EQ(form.Q_CriterioExpedicao.recordCount(), 1);
            EXPECT_EQ(ticks(form), "1/2=0;1/1=1;2/1=0;");
            EXPECT_FALSE(form.cbDesativarTolerancia.checked());
            form.cbDesativarTolerancia.userClick();
            form.cbPermiteCarregarProducaoDia.userClick();
            EXPECT_EQ(item.fieldByName("DESATIVAR_TOLERANCIA_EXPEDICAO").asString(), "1");
            // A pending criterion that its checks refuse keeps the form open.
            form.b_adiciona.click();
            form.DBTVCriterio.editCell(*form.DBTVCriterio.findColumn("Data Inicial"), "01/05/2026");
            expectWarning(export_shipment::kCriterionIncomplete);
            EXPECT_TRUE(closeRefused(form));
            EXPECT_EQ(form.Q_CriterioExpedicao.state(), db::DatasetState::Insert);
            form.Q_CriterioExpedicao.cancel();
            // So does a refusal of the item's own checks: a price the order
            // does not have.
            item.fieldByName("VALOR").setAsFloat(8.25);
            expectWarning("Valor Unitário de Venda digitado não pertence ao produto desta Ordem de Venda.");
            EXPECT_TRUE(closeRefused(form));
            EXPECT_EQ(item.state(), db::DatasetState::Edit);
            EXPECT_EQ(rows("SELECT VALOR FROM QUELM_VEN.CONTAINER_PRODUTO WHERE ID_CONTAINER_PRODUTO = 501"), "8;");
            item.fieldByName("VALOR").setAsFloat(8.0);
            form.B_Sair.click();
        });
        EXPECT_EQ(item.state(), db::DatasetState::Edit);
        EXPECT_EQ(item.fieldByName("CRITERIOS").asString(), "Sim");
        EXPECT_EQ(rows("SELECT PERMITE_CARREGAR_PRODUCAO_DIA, DESATIVAR_CONTRATO, DESATIVAR_TOLERANCIA_EXPEDICAO "
                       "FROM QUELM_VEN.CONTAINER_PRODUTO WHERE ID_CONTAINER_PRODUTO = 501"),
                  "1:0:1;");
        EXPECT_FALSE(item.updatesPending());
        // Every criterion deleted: "Não".
        item.cancel();
        showCriteria([&](Criteria& form) {
            services().messages.queue(
                ui::MessageAnswer{ui::MessageButton::Yes, std::string(export_shipment::kCriterionDeleteQuestion), 0});
            form.b_exclui.click();
            EXPECT_EQ(ticks(form), "(closed)");
            form.B_Sair.click();
        });
        EXPECT_EQ(item.fieldByName("CRITERIOS").asString(), "Não");
        EXPECT_EQ(editor.Q_ContainerProduto.state(), db::DatasetState::Edit);
    });
    EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.CRITERIO_EXPEDICAO_CONTAINER"), 0);
}

}  // namespace
}  // namespace quelm::export_order::testing_support
