// The container product dialog opened from the container editor's
// "Produtos" tab: what may be edited for which container, the opening state
// the editor prepares, the product and price exits, the lookups kept to the
// order's items and the step to the shipping criteria.
#include "container_product_support.h"
#include "foundation/form_creators.h"
#include "foundation/registered_form_classes.h"
#include "platform/core/exceptions.h"
#include "platform/ui/keys.h"

namespace quelm::export_order::testing_support {
namespace {

constexpr const char* kDialogName = "F_OrdemVendaExportacaoDetalheContainerProduto";

class ContainerProductDialog : public ContainerProductTest {
protected:
    using DialogBody = std::function<void(TF_OrdemVendaExportacaoDetalheContainerProduto&, db::Query&)>;

    // The editor shown on container 40 (its row changed by prepare first),
    // then the dialog opened by "Altera Item" on product row 1 (or by
    // "Inclui Item"); body runs while the dialog is shown, then the row's
    // change is dropped and the dialog closed.
    void withDialog(const std::function<void(db::Query&)>& prepare, bool add, const DialogBody& body) {
        withEditorShown(kProductContainer, [&](TF_OrdemVendaExportacaoDetalhe& detail,
                                               TF_OrdemVendaExportacaoDetalheContainer& editor) {
            prepare(detail.Q_Container);
            TF_OrdemVendaExportacaoDetalheContainerProduto& dialog = editor.productDialog();
            services().modal.expect(kDialogName, [&](ui::Form&) {
                body(dialog, editor.Q_ContainerProduto);
                if (editor.Q_ContainerProduto.isEditing()) editor.Q_ContainerProduto.cancel();
                editor.Q_ContainerProduto.cancelUpdates();
                if (dialog.visible()) dialog.close();
            });
            if (add) {
                editor.b_adiciona.click();
            } else {
                ASSERT_TRUE(editor.Q_ContainerProduto.locate("ID_CONTAINER_PRODUTO", Variant(1)));
                editor.b_modifica.click();
            }
        });
    }
    void withDialog(bool add, const DialogBody& body) {
        withDialog([](db::Query&) {}, add, body);
    }

    // Types into an edit and leaves it for another, as a user does.
    static void typeAndLeave(ui::DBEdit& edit, const std::string& text, ui::Control& next) {
        edit.setFocus();
        edit.setText(text);
        next.setFocus();
    }
};

// "E"/"-": enabled or not, for: "Novo", the criteria button, company code,
// product code, quantity, sale price, FOB price, stuffed units, shipping
// place; then the shipping place the row holds.
std::string Enabling(TF_OrdemVendaExportacaoDetalheContainerProduto& dialog, db::Query& row) {
    std::string text;
    for (const ui::Control* control :
         {static_cast<const ui::Control*>(&dialog.B_Novo), static_cast<const ui::Control*>(&dialog.B_CriteriosExpedicao),
          static_cast<const ui::Control*>(&dialog.edtCodigoEmpresa),
          static_cast<const ui::Control*>(&dialog.edtCodigoProduto),
          static_cast<const ui::Control*>(&dialog.edtQuantidade), static_cast<const ui::Control*>(&dialog.edtValor),
          static_cast<const ui::Control*>(&dialog.edtValorUnitarioFOB),
          static_cast<const ui::Control*>(&dialog.edtQuantidadeExpedido),
          static_cast<const ui::Control*>(&dialog.rgLocalExpedicao)})
        text += control->enabled() ? "E" : "-";
    return text + " " + row.fieldByName("LOCAL_EXPEDICAO").asString();
}

TEST_F(ContainerProductDialog, WhatMayBeEditedFollowsTheContainer) {
    const struct {
        const char* name;
        const char* stuffing;
        const char* stuffingText;
        Variant invoiceNote, exitNote, salesOrder;
        int integration, otherPrices;
        const char* expected;
    } cases[] = {
        {"local, prices kept to the order's", "L", "Local", Variant::null(), Variant::null(), Variant::null(), 1, 0,
         "EEEEE---- L"},
        {"other prices allowed", "L", "Local", Variant::null(), Variant::null(), Variant::null(), 1, 1, "EEEEEEE-- L"},
        {"invoice note, integration on", "L", "Local", Variant("5001"), Variant::null(), Variant::null(), 1, 1,
         "-E------- L"},
        {"exit note, integration off", "L", "Local", Variant::null(), Variant("7001"), Variant::null(), 0, 1,
         "--------- L"},
        {"shipping order", "L", "Local", Variant::null(), Variant::null(), Variant(901), 1, 1, "-E------- L"},
        {"warehouse: the stuffed figures, shipped from the warehouse", "T", "Armazem", Variant::null(),
         Variant::null(), Variant::null(), 1, 0, "EEEEE--E- A"},
        {"both: the shipping place is chosen", "A", "Ambos", Variant::null(), Variant::null(), Variant::null(), 1, 0,
         "EEEEE---E L"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setParameters("UTILIZA_INTEGRACAO_ZOZU = " + std::to_string(c.integration) +
                      ", PERMITE_ALTERAR_VLR_CONTAINER = " + std::to_string(c.otherPrices));
        withDialog(
            [&](db::Query& container) {
                container.fieldByName("TIPO_ESTUFAGEM").setAsString(c.stuffing);
                container.fieldByName("DESC_TIPO_ESTUFAGEM").setAsString(c.stuffingText);
                container.fieldByName("NUMERO_NOTA").setValue(c.invoiceNote);
                container.fieldByName("NOTA_SAIDA").setValue(c.exitNote);
                container.fieldByName("SEQUENCIAL_PEDIDO").setValue(c.salesOrder);
            },
            false, [&](TF_OrdemVendaExportacaoDetalheContainerProduto& dialog, db::Query& row) {
                EXPECT_EQ(dialog.caption(), "Item do Container");
                EXPECT_EQ(Enabling(dialog, row), c.expected);
                EXPECT_EQ(dialog.containerLiberadoExpedicao, !c.salesOrder.isNull());
            });
    }
}

TEST_F(ContainerProductDialog, TheParametersShapeTheDialog) {
    setParameters("TIPO_TRANSFERENCIA = 'F', UTILIZA_VALOR_BASE_FOB = 1, MASCARA_NUMERO_RE = '  99/9999999-999'");
    withDialog(false, [&](TF_OrdemVendaExportacaoDetalheContainerProduto& dialog, db::Query& row) {
        EXPECT_TRUE(dialog.pnlSequencia.visible());
        EXPECT_TRUE(dialog.pnlFOB.visible());
        EXPECT_TRUE(dialog.pnlTotaisFOB.visible());
        // The parameters' mask (literal characters not stored) without its blanks.
        EXPECT_EQ(row.fieldByName("NUMERO_RE").editMask, "99/9999999-999;0");
        EXPECT_EQ(dialog.activeControl(), &dialog.edtCodigoEmpresa);
        EXPECT_TRUE(dialog.edtDescricaoCliente.enabled());
        EXPECT_TRUE(dialog.B_Grava.enabled());
    });
    // The integration that may not change containers: no customer
    // description, no save, no menu; the focus stays where the base put it.
    setParameters("TIPO_TRANSFERENCIA = 'I', UTILIZA_VALOR_BASE_FOB = 0, ZOZU_PERMITE_EDITAR_CONTAINER = 0");
    withDialog(false, [&](TF_OrdemVendaExportacaoDetalheContainerProduto& dialog, db::Query&) {
        EXPECT_FALSE(dialog.pnlSequencia.visible());
        EXPECT_FALSE(dialog.pnlFOB.visible());
        EXPECT_FALSE(dialog.pnlTotaisFOB.visible());
        EXPECT_FALSE(dialog.edtDescricaoCliente.enabled());
        EXPECT_FALSE(dialog.B_Grava.enabled());
        EXPECT_FALSE(dialog.Grava1.enabled());
        EXPECT_FALSE(dialog.Exclui1.enabled());
        EXPECT_EQ(dialog.Parametro_ZOZU, 1);
    });
}

// Leaving the product code copies unit, prices, freight and the
// description in the order's language from the order's item.
TEST_F(ContainerProductDialog, TheProductExitCopiesTheOrdersItem) {
    withDialog(true, [&](TF_OrdemVendaExportacaoDetalheContainerProduto& dialog, db::Query& row) {
        typeAndLeave(dialog.edtCodigoProduto, "1002", dialog.edtQuantidade);
        std::string text;
        for (const char* field : {"DESCRICAO_PRODUTO", "SEQUENCIAL_PRODUTO", "TIPO_UNIDADE", "DESCRICAO_TIPO_UNIDADE",
                                  "VALOR", "VALOR_UNITARIO_FOB", "VALOR_FRETE", "DESCRICAO_CLIENTE"})
            text += row.fieldByName(field).asString() + ";";
        EXPECT_EQ(text, "ALCATRA;2;U;Unidade;7;6,5;0,4;RUMP STEAK;");
        // The quantity's exit computes the totals; the row saves as the Part's rules allow.
        typeAndLeave(dialog.edtQuantidade, "20", dialog.edtValorDesconto);
        EXPECT_DOUBLE_EQ(row.fieldByName("VALOR_TOTAL").asFloat(), 140.0);
        EXPECT_DOUBLE_EQ(row.fieldByName("VALOR_TOTAL_FOB").asFloat(), 130.0);
        EXPECT_TRUE(attempt([&] { dialog.B_Grava.click(); })) << lastError << lastBox();
    });
    EXPECT_EQ(rows("SELECT CODIGO_EMPRESA, SEQUENCIA_EMBARQUE, SEQUENCIAL_PRODUTO, QUANTIDADE, DESCRICAO_CLIENTE "
                   "FROM QUELM_VEN.CONTAINER_PRODUTO WHERE ID_CONTAINER = 40 AND ID_CONTAINER_PRODUTO >= 100"),
              "1:1:2:20:RUMP STEAK;");
}

TEST_F(ContainerProductDialog, TheExitsRefuseWhatTheOrderDoesNotHave) {
    setParameters("PERMITE_ALTERAR_VLR_CONTAINER = 0");
    withDialog(true, [&](TF_OrdemVendaExportacaoDetalheContainerProduto& dialog, db::Query& row) {
        // An unknown product keeps the focus.
        answerBox();
        EXPECT_FALSE(attempt([&] { typeAndLeave(dialog.edtCodigoProduto, "9999", dialog.edtQuantidade); }));
        EXPECT_EQ(lastBox(), box("Produto não localizado.", ".:: advertência ::.", ui::MessageKind::Warning));
        EXPECT_EQ(dialog.activeControl(), &dialog.edtCodigoProduto);
        // A price that is not the order's for the product becomes 0 (the
        // edit is reached here although the parameter keeps it disabled).
        row.fieldByName("CODIGO_PRODUTO").setAsInteger(1001);
        row.fieldByName("VALOR").setAsFloat(9.5);
        answerBox();
        EXPECT_THROW(dialog.edtValorExit(&dialog.edtValor), EAbort);
        EXPECT_EQ(lastBox(), box("Valor digitado não pertence ao produto desta Ordem de Venda.", kWarningCaption,
                                 ui::MessageKind::Warning));
        EXPECT_DOUBLE_EQ(row.fieldByName("VALOR").asFloat(), 0.0);
        row.fieldByName("VALOR").setAsFloat(8);
        EXPECT_NO_THROW(dialog.edtValorExit(&dialog.edtValor));
    });
    // A row with shipping criteria keeps its product.
    insertRow(database().session(), "QUELM_VEN.CRITERIO_EXPEDICAO_CONTAINER",
              {{"ID_CRITERIO_EXP_CONTAINER", 1}, {"ID_CONTAINER_PRODUTO", 1}, {"ID_CONTAINER", kProductContainer},
               {"CODIGO_EMPRESA", 1}, {"SEQUENCIAL_PRODUTO", 1}, {"QUANTIDADE", 5.0}});
    withDialog(false, [&](TF_OrdemVendaExportacaoDetalheContainerProduto& dialog, db::Query& row) {
        ASSERT_EQ(row.fieldByName("CRITERIOS").asString(), "Sim");
        answerBox();
        EXPECT_FALSE(attempt([&] { typeAndLeave(dialog.edtCodigoProduto, "1002", dialog.edtQuantidade); }));
        EXPECT_EQ(lastBox(), box("Existe \"critério de expedição\" lançado para esse Item!\r"
                                 "Remova os critérios para poder alterar o produto ou a empresa.",
                                 ".:: advertência ::.", ui::MessageKind::Warning));
        EXPECT_EQ(row.fieldByName("DESCRICAO_PRODUTO").asString(), "CONTRAFILE");
    });
}

// The searches offer the order's items only; a company picked sets its
// name and, on a new row, its sequence.
TEST_F(ContainerProductDialog, TheLookupsKeepToTheOrder) {
    withDialog(true, [&](TF_OrdemVendaExportacaoDetalheContainerProduto& dialog, db::Query& row) {
        services().search.answerValue("2");
        dialog.btnEmpresa.click();
        EXPECT_EQ(row.fieldByName("RAZAO_SOCIAL_EMPRESA").asString(), "ALFA FILIAL NORTE");
        EXPECT_EQ(row.fieldByName("SEQUENCIA_EMBARQUE").asInteger(), 2);
        services().search.answerValue("1001");
        ui::Key f3 = ui::keys::F3;
        dialog.edtCodigoProduto.onKeyDown(&dialog.edtCodigoProduto, f3, {});
        EXPECT_EQ(row.fieldByName("DESCRICAO_PRODUTO").asString(), "CONTRAFILE");
        services().search.answerCancel();
        dialog.btnValorFOB.click();
        EXPECT_DOUBLE_EQ(row.fieldByName("VALOR_UNITARIO_FOB").asFloat(), 7.5);
        const auto& requests = services().search.requests();
        ASSERT_EQ(requests.size(), 3u);
        for (const auto& request : requests) EXPECT_NE(request.sql.find("/*PRG #8209*/"), std::string::npos);
        EXPECT_NE(requests[1].sql.find("ORDEM_VENDA_ITEM"), std::string::npos);
        EXPECT_NE(requests[2].sql.find("VALOR_UNITARIO_FOB \"Valor Unitário\""), std::string::npos);
    });
}

// "&Critérios Expedição" saves the row, then shows the criteria form (the
// placeholder, closing with Cancel) owned by the dialog; the row is back in
// edit afterwards, also when the criteria form cannot be made.
TEST_F(ContainerProductDialog, TheCriteriaStepSavesTheRowFirst) {
    withDialog(false, [&](TF_OrdemVendaExportacaoDetalheContainerProduto& dialog, db::Query& row) {
        row.fieldByName("QUANTIDADE").setAsFloat(11);
        ui::Form* shown = nullptr;
        services().modal.expect("F_OrdemVendaExportacaoCriterioExpedicaoContainer", [&](ui::Form& form) {
            shown = &form;
            EXPECT_EQ(form.caption(), "Critério Expedição Container");
            EXPECT_EQ(form.owner(), &dialog);
            EXPECT_EQ(rows("SELECT QUANTIDADE FROM QUELM_VEN.CONTAINER_PRODUTO WHERE ID_CONTAINER_PRODUTO = 1"), "11;");
            EXPECT_EQ(row.state(), db::DatasetState::Edit);
            form.find<ui::SpeedButton>("B_Sair").click();
        });
        EXPECT_TRUE(attempt([&] { dialog.B_CriteriosExpedicao.click(); })) << lastError << lastBox();
        EXPECT_NE(shown, nullptr);
        EXPECT_EQ(dialog.findComponent("F_OrdemVendaExportacaoCriterioExpedicaoContainer"), nullptr);
        EXPECT_EQ(row.state(), db::DatasetState::Edit);

        // Without a criteria form the step fails, the row in edit all the same.
        const foundation::FormCreator creator =
            foundation::RegisteredFormCreator(foundation::kShippingCriteriaFormClass);
        foundation::UnregisterFormCreator(foundation::kShippingCriteriaFormClass);
        row.fieldByName("QUANTIDADE").setAsFloat(12);
        EXPECT_FALSE(attempt([&] { dialog.B_CriteriosExpedicao.click(); }));
        foundation::RegisterFormCreator(foundation::kShippingCriteriaFormClass, creator);
        EXPECT_NE(lastError.find("TF_OrdemVendaExportacaoCriterioExpedicaoContainer"), std::string::npos) << lastError;
        EXPECT_EQ(row.state(), db::DatasetState::Edit);
        EXPECT_EQ(rows("SELECT QUANTIDADE FROM QUELM_VEN.CONTAINER_PRODUTO WHERE ID_CONTAINER_PRODUTO = 1"), "12;");
    });
}

}  // namespace
}  // namespace quelm::export_order::testing_support
