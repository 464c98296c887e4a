// The container level of the invoices grid: which cells are editable, in
// which style, and which lookup buttons act for each container (stuffing
// type, stored products, remittance note, output invoice), add and delete
// under the integration's permissions, and the stuffing combo.
#include "support/module_call.h"
#include "order_save_support.h"
#include "platform/ui/message_service.h"

namespace quelm::export_order::testing_support {
namespace {

constexpr int kInvoice = 9030;
const ui::Color kGrey = ui::Color(0x00CFCFCF);
const ui::Color kNormal = ui::Color(0x00FFDFDF);

class ContainerGrid : public OrderSaveTest {
protected:
    void SetUp() override {
        OrderSaveTest::SetUp();
        prepareValidOrder();
        sql::Session& s = database().session();
        s.execute("UPDATE QUELM_VEN.PARAMETRO_EXPORTACAO SET UTILIZA_INTEGRACAO_ZOZU = 0, "
                  "PERMITE_ALTERAR_VLR_CONTAINER = 0 WHERE CODIGO_EMPRESA = 1");
        insertRow(s, "QUELM_VEN.INVOICE",
                  {{"ID_INVOICE", kInvoice}, {"NUMERO_INVOICE", "30/24"}, {"ID_ORDEM_VENDA", kChinaOrder},
                   {"MODO_TRANSPORTE", "M"}, {"VALOR_TAXA_CAMBIO", 5.0}, {"TIPO_COMISSAO", "S"}});
        insertRow(s, "QUELM_VEN.ARMAZEM_EXPORTACAO", {{"ID_ARMAZEM_EXPORTACAO", 77}, {"NOME", "Armazém Santos"}});
        insertRow(s, "QUELM_VEN.PEDIDO", {{"SEQUENCIAL_PEDIDO", 960}, {"CODIGO_EMPRESA", 1}, {"SITUACAO", "F"}});
        // 9600: the output invoice of sales order 960; 9601: a remittance note.
        insertRow(s, "QUELM_MAT.NOTA_SAIDA",
                  {{"SEQUENCIAL_NOTA_SAIDA", 9600}, {"CODIGO_EMPRESA", 1}, {"NOTA_SAIDA", 8000}, {"SEQUENCIAL_PEDIDO", 960}});
        insertRow(s, "QUELM_MAT.NOTA_SAIDA", {{"SEQUENCIAL_NOTA_SAIDA", 9601}, {"CODIGO_EMPRESA", 1}, {"NOTA_SAIDA", 8001}});
        const struct { int id; const char* stuffing; Variant note; Variant salesOrder; } containers[] = {
            {30, "L", Variant::null(), Variant::null()}, {31, "T", Variant::null(), Variant::null()},
            {32, "T", Variant::null(), Variant::null()}, {33, "T", Variant(9601), Variant::null()},
            {34, "A", Variant::null(), Variant(960)}};
        for (const auto& c : containers)
            insertRow(s, "QUELM_VEN.CONTAINER",
                      {{"ID_CONTAINER", c.id}, {"ID_INVOICE", kInvoice}, {"NUMERO_CONTAINER", "C" + std::to_string(c.id)},
                       {"TIPO_ESTUFAGEM", c.stuffing}, {"SEQUENCIAL_NOTA_REMESSA", c.note},
                       {"SEQUENCIAL_PEDIDO", c.salesOrder}, {"CAMBIO", "M"}});
        for (int container : {32, 33})
            insertRow(s, "QUELM_VEN.CONTAINER_PRODUTO",
                      {{"ID_CONTAINER_PRODUTO", container * 10}, {"ID_CONTAINER", container}, {"CODIGO_EMPRESA", 1},
                       {"SEQUENCIAL_PRODUTO", 1}, {"TIPO_UNIDADE", "U"}, {"QUANTIDADE", 10.0}, {"VALOR", 2.0}});
    }

    void withOrder(const std::function<void(TF_OrdemVendaExportacaoDetalhe&)>& body) {
        withChinaOrder([&](TF_OrdemVendaExportacaoDetalhe& detail) {
            detail.PageControl1.setActivePage(&detail.TabInvoices);
            ASSERT_TRUE(detail.Q_Invoice.locate("ID_INVOICE", Variant(kInvoice)));
            detail.cxGrid1.setFocusedView(&detail.DTVContainer);
            body(detail);
        });
    }

    static void focusContainer(TF_OrdemVendaExportacaoDetalhe& detail, int id) {
        for (int row : detail.DTVContainer.rows())
            if (detail.DS_Container.value(row, "ID_CONTAINER").toInt64() == id) {
                ASSERT_TRUE(detail.DTVContainer.focusRow(row));
                return;
            }
        FAIL() << "container " << id;
    }

    // "E" editable or "R" read-only, "g" grey or "n" normal style, "+"/"-" the lookup button.
    static std::string state(ui::TableView& view, const std::string& column, bool withButton) {
        ui::GridColumn* c = view.findColumn(view.name() + column);
        if (!c) return "(no column)";
        std::string text = c->readOnly() ? "R" : "E";
        text += c->contentColor() == kGrey ? "g" : c->contentColor() == kNormal ? "n" : "w";
        if (withButton) text += c->buttonEnabled() ? "+" : "-";
        return text;
    }
};

TEST_F(ContainerGrid, TheCellsFollowTheFocusedContainer) {
    const struct {
        int container;
        const char* date;
        const char* warehouse;
        const char* note;
        const char* carrier;
        const char* plate;
        const char* productCode;  // the products' code, quantity, prices
        const char* shipped;      // the products' shipped quantity and weight: "E" editable, "R" read-only
        bool add, remove;
    } cases[] = {
        // local: the logistics cells read-only in the normal style
        {30, "En", "Rn-", "Rn-", "Rn-", "Rn", "Ew+", "RE", true, true},
        // warehouse without products: every logistics cell editable, grey
        {31, "En", "Eg+", "Eg+", "Eg+", "Eg", "Ew+", "RE", true, true},
        // warehouse with products and no remittance note: the note locked, the shipped figures open
        {32, "En", "Eg+", "Rn-", "Eg+", "Eg", "Ew+", "EE", true, true},
        // with the note: the note editable again, the shipped figures locked
        {33, "En", "Eg+", "Eg+", "Eg+", "Eg", "Ew+", "RR", true, true},
        // both, invoiced: the date and the products locked, delete off; the
        // shipped figures as their columns define them again
        {34, "Rg", "Rn-", "Rn-", "Rn-", "Rn", "Rw-", "RE", true, false},
    };
    withOrder([&](TF_OrdemVendaExportacaoDetalhe& detail) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.container);
            focusContainer(detail, c.container);
            ui::TableView& view = detail.DTVContainer;
            EXPECT_EQ(state(view, "DATA_CARREGAMENTO", false), c.date);
            EXPECT_EQ(state(view, "ID_ARMAZEM_EXPORTACAO", true), c.warehouse);
            EXPECT_EQ(state(view, "NOTA_SAIDA", true), c.note);
            EXPECT_EQ(state(view, "SEQUENCIAL_TRANSPORTADORA", true), c.carrier);
            EXPECT_EQ(state(view, "PLACA_VEICULO", false), c.plate);
            EXPECT_EQ(state(detail.DTVContainerProduto, "CODIGO_PRODUTO", true), c.productCode);
            EXPECT_EQ(state(detail.DTVContainerProduto, "QUANTIDADE", false).substr(0, 1),
                      std::string(c.productCode).substr(0, 1));
            // The prices: grey while their change in the container is not allowed.
            EXPECT_EQ(state(detail.DTVContainerProduto, "VALOR", false),
                      std::string(c.productCode).substr(0, 1) + "g");
            EXPECT_EQ(state(detail.DTVContainerProduto, "QUANTIDADE_EXPEDIDO", false).substr(0, 1) +
                          state(detail.DTVContainerProduto, "PESO_EXPEDIDO", false).substr(0, 1),
                      c.shipped);
            EXPECT_EQ(detail.b_adiciona.enabled(), c.add);
            EXPECT_EQ(detail.b_exclui.enabled(), c.remove);
        }
        // The lookup button of a locked column does nothing.
        focusContainer(detail, 30);
        detail.DTVContainer.findColumn("DTVContainerID_ARMAZEM_EXPORTACAO")->clickButton();
        EXPECT_TRUE(services().search.requests().empty());
    });
}

// With the integration on and neither invoices nor containers editable, add
// and delete stay off on every container.
TEST_F(ContainerGrid, TheIntegrationKeepsAddAndDeleteOff) {
    database().session().execute(
        "UPDATE QUELM_VEN.PARAMETRO_EXPORTACAO SET UTILIZA_INTEGRACAO_ZOZU = 1, ZOZU_PERMITE_EDITAR_INVOICE = 0, "
        "ZOZU_PERMITE_EDITAR_CONTAINER = NULL WHERE CODIGO_EMPRESA = 1");
    withOrder([&](TF_OrdemVendaExportacaoDetalhe& detail) {
        for (int container : {30, 31, 34}) {
            SCOPED_TRACE(container);
            focusContainer(detail, container);
            EXPECT_FALSE(detail.b_adiciona.enabled());
            EXPECT_FALSE(detail.b_exclui.enabled());
        }
    });
}

// "Terceirizado" posts the row at once and stores "A", whose logistics cells
// stay read-only after the next scroll; the warehouse lookup fills the name.
TEST_F(ContainerGrid, TheStuffingComboPostsAtOnce) {
    withOrder([&](TF_OrdemVendaExportacaoDetalhe& detail) {
        focusContainer(detail, 30);
        ui::GridColumn& stuffing = *detail.DTVContainer.findColumn("DTVContainerTIPO_ESTUFAGEM");
        EXPECT_EQ(stuffing.items(), (std::vector<std::string>{"Local", "Terceirizado"}));
        EXPECT_TRUE(attempt([&] { detail.DTVContainer.editCell(stuffing, "Terceirizado"); })) << lastError;
        EXPECT_FALSE(detail.Q_Container.isEditing());
        EXPECT_EQ(database().value("SELECT TIPO_ESTUFAGEM FROM QUELM_VEN.CONTAINER WHERE ID_CONTAINER = 30").toString(),
                  "A");
        focusContainer(detail, 31);
        focusContainer(detail, 30);
        EXPECT_EQ(state(detail.DTVContainer, "ID_ARMAZEM_EXPORTACAO", true), "Rn-");

        // A warehouse container: the lookup fills code and name; a cancelled search changes nothing.
        focusContainer(detail, 31);
        services().search.answerCancel();
        detail.DTVContainer.findColumn("DTVContainerID_ARMAZEM_EXPORTACAO")->clickButton();
        EXPECT_FALSE(detail.Q_Container.isEditing());
        services().search.answerValue("77");
        detail.DTVContainer.findColumn("DTVContainerID_ARMAZEM_EXPORTACAO")->clickButton();
        EXPECT_TRUE(detail.Q_Container.isEditing());
        EXPECT_EQ(detail.Q_Container.fieldByName("ID_ARMAZEM_EXPORTACAO").asInteger(), 77);
        EXPECT_EQ(detail.Q_Container.fieldByName("DESCRICAO_ARMAZEM").asString(), "Armazém Santos");
        detail.Q_Container.cancel();

        // The right taken away meanwhile: the lookup is refused before its search.
        database().session().execute("UPDATE QUELM.USUARIO_RESTRICAO SET NO_UPDATE = 1 WHERE USUARIO = 'QUELM'");
        const size_t searches = services().search.requests().size();
        services().messages.answer(ui::MessageButton::Ok);
        EXPECT_FALSE(attempt([&] {
            detail.DTVContainer.findColumn("DTVContainerSEQUENCIAL_TRANSPORTADORA")->clickButton();
        }));
        EXPECT_EQ(services().search.requests().size(), searches);
        EXPECT_EQ(messages().back(), "Usuário sem permissão para alterar registros!");
        EXPECT_FALSE(detail.Q_Container.isEditing());
    });
}

// Typed carrier codes: an unknown one and an inactive one are refused with
// their messages, the cell keeping its value.
TEST_F(ContainerGrid, TypedCarriersAreChecked) {
    sql::Session& s = database().session();
    insertRow(s, "QUELM_VEN.ENTIDADE", {{"ID_ENTIDADE", 9901}, {"NOME", "Rodo Inativa"}, {"ATIVA", 0}});
    insertRow(s, "QUELM_VEN.TRANSPORTADORA",
              {{"SEQUENCIAL_TRANSPORTADORA", 9901}, {"RAZAO_SOCIAL", "Rodo Inativa"}, {"ID_ENTIDADE", 9901}});
    withOrder([&](TF_OrdemVendaExportacaoDetalhe& detail) {
        focusContainer(detail, 31);
        ui::GridColumn& carrier = *detail.DTVContainer.findColumn("DTVContainerSEQUENCIAL_TRANSPORTADORA");
        services().messages.answer(ui::MessageButton::Ok);
        EXPECT_FALSE(attempt([&] { detail.DTVContainer.editCell(carrier, "9901"); }));
        services().messages.answer(ui::MessageButton::Ok);
        EXPECT_FALSE(attempt([&] { detail.DTVContainer.editCell(carrier, "424242"); }));
        EXPECT_TRUE(detail.Q_Container.fieldByName("SEQUENCIAL_TRANSPORTADORA").isNull());
        if (detail.Q_Container.isEditing()) detail.Q_Container.cancel();
    });
    const auto shown = messages();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], "Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de "
                        "Entidades! ");
    EXPECT_NE(shown[1].find("424242"), std::string::npos) << shown[1];
}

// A user without the update right sees the order read-only: on every
// container no cell of either level takes typing, no lookup button acts, and
// add, delete and both release buttons stay off. The same form shown again
// to a user who may update gets them back by the locks' rules.
TEST_F(ContainerGrid, TheReadOnlyModeLocksBothLevelsUntilAnUpdaterOpensTheOrder) {
    sql::Session& s = database().session();
    insertRow(s, "QUELM_VEN.CONTAINER_PRODUTO",
              {{"ID_CONTAINER_PRODUTO", 340}, {"ID_CONTAINER", 34}, {"CODIGO_EMPRESA", 1}, {"SEQUENCIAL_PRODUTO", 1},
               {"TIPO_UNIDADE", "U"}, {"QUANTIDADE", 10.0}, {"VALOR", 2.0}});
    const char* lookups[] = {"ID_ARMAZEM_EXPORTACAO", "NOTA_SAIDA", "SEQUENCIAL_TRANSPORTADORA"};
    auto column = [](ui::TableView& view, const std::string& name) -> ui::GridColumn& {
        return *view.findColumn(view.name() + name);
    };
    auto onInvoicesPage = [&](TF_OrdemVendaExportacaoDetalhe& detail) {
        detail.PageControl1.setActivePage(&detail.TabInvoices);
        ASSERT_TRUE(detail.Q_Invoice.locate("ID_INVOICE", Variant(kInvoice)));
        detail.cxGrid1.setFocusedView(&detail.DTVContainer);
    };
    auto readOnly = [&](TF_OrdemVendaExportacaoDetalhe& detail) {
        ASSERT_FALSE(detail.B_Grava.enabled());
        onInvoicesPage(detail);
        for (int container : {30, 31, 34}) {
            SCOPED_TRACE(container);
            focusContainer(detail, container);
            for (const char* name : lookups) EXPECT_FALSE(column(detail.DTVContainer, name).buttonEnabled()) << name;
            for (ui::SpeedButton* button :
                 {&detail.b_adiciona, &detail.b_exclui, &detail.b_LiberarExpedicao, &detail.b_LiberarFaturamento})
                EXPECT_FALSE(button->enabled()) << button->name();
            EXPECT_FALSE(attempt([&] { detail.DTVContainer.editCell(column(detail.DTVContainer, "LACRE"), "X1"); }));
            column(detail.DTVContainer, "ID_ARMAZEM_EXPORTACAO").clickButton();
        }
        detail.cxGrid1.setFocusedView(&detail.DTVContainerProduto);
        ASSERT_EQ(detail.DTVContainerProduto.rows().size(), 1u);
        ASSERT_TRUE(detail.DTVContainerProduto.focusRow(detail.DTVContainerProduto.rows().at(0)));
        ui::GridColumn& company = column(detail.DTVContainerProduto, "CODIGO_EMPRESA");
        EXPECT_FALSE(company.buttonEnabled());
        company.clickButton();
        EXPECT_FALSE(attempt([&] { detail.DTVContainerProduto.editCell(company, "2"); }));
        EXPECT_TRUE(services().search.requests().empty());
        EXPECT_FALSE(detail.Q_Container.isEditing());
        EXPECT_FALSE(detail.Q_ContainerProduto.isEditing());
    };
    auto updatable = [&](TF_OrdemVendaExportacaoDetalhe& detail) {
        onInvoicesPage(detail);
        focusContainer(detail, 30);
        EXPECT_TRUE(detail.b_LiberarExpedicao.enabled());
        EXPECT_TRUE(detail.b_adiciona.enabled());
        focusContainer(detail, 31);
        for (const char* name : lookups) EXPECT_TRUE(column(detail.DTVContainer, name).buttonEnabled()) << name;
        EXPECT_TRUE(detail.b_LiberarFaturamento.enabled());
        focusContainer(detail, 34);
        EXPECT_TRUE(column(detail.DTVContainerProduto, "CODIGO_EMPRESA").buttonEnabled());
        EXPECT_TRUE(detail.DTVContainer.editing());
        EXPECT_TRUE(detail.DTVContainerProduto.editing());
    };
    s.execute("UPDATE QUELM.USUARIO_RESTRICAO SET NO_UPDATE = 1 WHERE USUARIO = 'QUELM'");
    services().modal.expect("F_OrdemVendaExportacao", [&](ui::Form& shown) {
        auto& list = static_cast<TF_OrdemVendaExportacao&>(shown);
        list.DBLookupComboBox1.setKeyValue(Variant(1));
        list.B_Localiza.click();
        auto openDetail = [&](const std::function<void(TF_OrdemVendaExportacaoDetalhe&)>& body) {
            ASSERT_TRUE(list.MainTable.locate("ID_ORDEM_VENDA", Variant(kChinaOrder)));
            services().modal.expect("F_OrdemVendaExportacaoDetalhe", [&](ui::Form& form) {
                auto& detail = static_cast<TF_OrdemVendaExportacaoDetalhe&>(form);
                body(detail);
                detail.MainTable->cancel();
                detail.close();
            });
            list.B_Altera.click();
        };
        openDetail(readOnly);
        s.execute("UPDATE QUELM.USUARIO_RESTRICAO SET NO_UPDATE = 0 WHERE USUARIO = 'QUELM'");
        openDetail(updatable);
        list.B_Sair.click();
    });
    quelm::testing_support::callModule(&Ex_F_OrdemVendaExportacao, nullptr, true);
    EXPECT_EQ(services().modal.pendingScripts(), 0);
    EXPECT_TRUE(database().value("SELECT LACRE FROM QUELM_VEN.CONTAINER WHERE ID_CONTAINER = 30").isNull());
}

}  // namespace
}  // namespace quelm::export_order::testing_support
