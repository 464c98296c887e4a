// The release of containers from the invoices page: the release buttons as
// the focus moves, release and undo for expedition and for invoicing on the
// database, the origin-port warnings, and closing the order's expedition.
#include "order_save_support.h"
#include "platform/core/format.h"
#include "platform/ui/image.h"
#include "platform/ui/message_service.h"

namespace quelm::export_order::testing_support {
namespace {

// Drives the release buttons of the order's invoices page against a real database session and
// checks both the form and the stored rows. The fixture stores one invoice with four containers,
// which differ in stuffing type and sales order so that the buttons meet their different states. A
// test opens the order through withOrder, focuses a container, queues the answers to the coming
// messages and only then presses a button, since the handlers ask while they run. Results are read
// back through salesOrderOf, count or rows, and the reloaded datasets, hints and captions must
// agree with them.
constexpr int kInvoice = 9020;
// Holds no container after SetUp; the expedition test moves container 20 here. That UPDATE spells
// the number as 9021 in its SQL, so the two must change together.
constexpr int kOtherInvoice = 9021;

// Fixture of the release tests. The containers are 20 (L) and 21 (T), both without a sales order,
// 22 (A) on 950 and 23 (T) on 951. The tests depend on these combinations, so a changed type or
// sales order shifts the expected button states.
class ContainerRelease : public OrderSaveTest {
protected:
    void SetUp() override {
        OrderSaveTest::SetUp();
        prepareValidOrder();
        sql::Session& s = database().session();
        // Both invoices carry an origin port, so the port check stays out of the way unless a test
        // clears the field.
        for (int invoice : {kInvoice, kOtherInvoice})
            insertRow(s, "QUELM_VEN.INVOICE",
                      {{"ID_INVOICE", invoice}, {"NUMERO_INVOICE", std::to_string(invoice)},
                       {"ID_ORDEM_VENDA", kChinaOrder}, {"MODO_TRANSPORTE", "M"}, {"PORTO_ORIGEM", 1},
                       {"VALOR_TAXA_CAMBIO", 5.0}, {"TIPO_COMISSAO", "S"}});
        // 950: released, lots picked; 951: released and invoiced.
        insertRow(s, "QUELM_VEN.PEDIDO", {{"SEQUENCIAL_PEDIDO", 950}, {"CODIGO_EMPRESA", 1}, {"SITUACAO", "A"}});
        insertRow(s, "QUELM_VEN.PEDIDO", {{"SEQUENCIAL_PEDIDO", 951}, {"CODIGO_EMPRESA", 1}, {"SITUACAO", "F"}});
        // The lot row hangs on sales order 950 through item 9500. It is what marks container 22 as
        // picked and disables its expedition button, although its type A would allow expedition.
        insertRow(s, "QUELM_VEN.ITEM_PEDIDO",
                  {{"SEQUENCIAL_ITEM_PEDIDO", 9500}, {"SEQUENCIAL_PEDIDO", 950}, {"SEQUENCIAL_PRODUTO", 1}});
        insertRow(s, "QUELM_VEN.ITEM_PEDIDO_LOTE", {{"ID_ITEM_PEDIDO_LOTE", 95000}, {"SEQUENCIAL_ITEM_PEDIDO", 9500}});
        // This outgoing note ties 951 to an invoice, which disables the invoicing button of
        // container 23 and makes the package refuse its undo.
        insertRow(s, "QUELM_MAT.NOTA_SAIDA",
                  {{"SEQUENCIAL_NOTA_SAIDA", 9510}, {"CODIGO_EMPRESA", 1}, {"NOTA_SAIDA", 7001}, {"SEQUENCIAL_PEDIDO", 951}});
        insertRow(s, "QUELM_VEN.ARMAZEM_EXPORTACAO", {{"ID_ARMAZEM_EXPORTACAO", 1}, {"NOME", "ARMAZEM SANTOS"}});
        const struct { int id; const char* number; const char* stuffing; Variant salesOrder; } containers[] = {
            {20, "LOCL 100000-1", "L", Variant::null()}, {21, "WHSE 100000-2", "T", Variant::null()},
            {22, "BOTH 100000-3", "A", Variant(950)},    {23, "WHSE 100000-4", "T", Variant(951)}};
        // Only the T containers get a warehouse. The sales orders are already stored at this
        // point, as 22 and 23 refer to 950 and 951.
        for (const auto& c : containers)
            insertRow(s, "QUELM_VEN.CONTAINER",
                      {{"ID_CONTAINER", c.id}, {"ID_INVOICE", kInvoice}, {"NUMERO_CONTAINER", c.number},
                       {"TIPO_ESTUFAGEM", c.stuffing}, {"SEQUENCIAL_PEDIDO", c.salesOrder}, {"CAMBIO", "M"},
                       {"ID_ARMAZEM_EXPORTACAO", std::string(c.stuffing) == "T" ? Variant(1) : Variant::null()}});
        // The one product row of container 22, which the button test focuses to see both buttons
        // disabled.
        insertRow(s, "QUELM_VEN.CONTAINER_PRODUTO",
                  {{"ID_CONTAINER_PRODUTO", 200}, {"ID_CONTAINER", 22}, {"CODIGO_EMPRESA", 1},
                   {"SEQUENCIAL_PRODUTO", 1}, {"TIPO_UNIDADE", "U"}, {"QUANTIDADE", 40.0}, {"VALOR", 12.5}});
    }

    // Runs body with the invoices page active and its containers loaded. A failed ASSERT inside
    // body leaves only that lambda, so statements after withOrder in the test still run.
    void withOrder(const std::function<void(TF_OrdemVendaExportacaoDetalhe&)>& body) {
        withChinaOrder([&](TF_OrdemVendaExportacaoDetalhe& detail) {
            detail.PageControl1.setActivePage(&detail.TabInvoices);
            ASSERT_TRUE(detail.Q_Container.active());
            body(detail);
        });
    }

    // Focuses a container as a click does (its invoice first).
    static void focusContainer(TF_OrdemVendaExportacaoDetalhe& detail, int id) {
        // The container view shows the rows of the current invoice, so the cursor has to stand on
        // kInvoice before the search. A failure here or below returns from this helper only; the
        // caller goes on with whatever row is focused.
        ASSERT_TRUE(detail.Q_Invoice.locate("ID_INVOICE", Variant(kInvoice)));
        detail.cxGrid1.setFocusedView(&detail.DTVContainer);
        for (int row : detail.DTVContainer.rows())
            if (detail.DS_Container.value(row, "ID_CONTAINER").toInt64() == id) {
                ASSERT_TRUE(detail.DTVContainer.focusRow(row));
                return;
            }
        FAIL() << "container " << id;
    }

    // Reads the table and not Q_Container, so a test sees what the package stored even when the
    // form shows something else. Null means the container is not released.
    Variant salesOrderOf(int container) {
        return database().value("SELECT SEQUENCIAL_PEDIDO FROM QUELM_VEN.CONTAINER WHERE ID_CONTAINER = " +
                                std::to_string(container));
    }
};

// The buttons follow the focused container: release or undo by its sales
// order, expedition for "L"/"A" not yet picked, invoicing for "T"/"A" not
// yet invoiced; a product row disables both.
TEST_F(ContainerRelease, TheButtonsFollowTheFocusedContainer) {
    withOrder([&](TF_OrdemVendaExportacaoDetalhe& detail) {
        // Enabled state and wording are independent: hint and glyph depend on the sales order
        // alone. Container 22 has 950, so its expedition button shows the undo hint and Image2,
        // yet stays disabled because a lot is picked.
        const struct {
            int container;
            bool expedition;
            const char* expeditionHint;
            const char* expeditionGlyph;
            bool invoicing;
            const char* invoicingHint;
            const char* invoicingGlyph;
        } cases[] = {
            {20, true, "Liberar para expedição", "Image1", false, "Liberar para o Faturamento", "Image3"},
            {21, false, "Liberar para expedição", "Image1", true, "Liberar para o Faturamento", "Image3"},
            {22, false, "Desfazer liberação para expedição", "Image2", true, "Desfazer liberação para o Faturamento",
             "Image4"},
            {23, false, "Desfazer liberação para expedição", "Image2", false,
             "Desfazer liberação para o Faturamento", "Image4"},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.container);
            focusContainer(detail, c.container);
            EXPECT_EQ(detail.b_LiberarExpedicao.enabled(), c.expedition);
            EXPECT_EQ(detail.b_LiberarExpedicao.hint(), c.expeditionHint);
            EXPECT_EQ(detail.b_LiberarExpedicao.glyph(), detail.find<ui::Image>(c.expeditionGlyph).picture());
            EXPECT_EQ(detail.b_LiberarFaturamento.enabled(), c.invoicing);
            EXPECT_EQ(detail.b_LiberarFaturamento.hint(), c.invoicingHint);
            EXPECT_EQ(detail.b_LiberarFaturamento.glyph(), detail.find<ui::Image>(c.invoicingGlyph).picture());
        }
        // The four glyphs differ.
        EXPECT_NE(detail.find<ui::Image>("Image1").picture(), detail.find<ui::Image>("Image2").picture());
        // A product row disables both.
        focusContainer(detail, 22);
        // Guards the check below: the expedition button of 22 is disabled anyway, so only the
        // invoicing button going from enabled to disabled proves the effect of the product row.
        ASSERT_TRUE(detail.b_LiberarFaturamento.enabled());
        detail.cxGrid1.setFocusedView(&detail.DTVContainerProduto);
        ASSERT_EQ(detail.DTVContainerProduto.rows().size(), 1u);
        detail.DTVContainerProduto.focusRow(detail.DTVContainerProduto.rows().at(0));
        EXPECT_FALSE(detail.b_LiberarExpedicao.enabled());
        EXPECT_FALSE(detail.b_LiberarFaturamento.enabled());
    });
}

// Release for expedition and its undo on the database, with the
// confirmations and messages; a refusal of the package is shown after
// "Problemas ao ...".
TEST_F(ContainerRelease, ReleaseForExpeditionAndItsUndo) {
    withOrder([&](TF_OrdemVendaExportacaoDetalhe& detail) {
        focusContainer(detail, 20);
        // Answers are used in the order queued: Yes for the confirmation, Ok for the result
        // message.
        services().messages.answer(ui::MessageButton::Yes);
        services().messages.answer(ui::MessageButton::Ok);
        EXPECT_TRUE(press(detail.b_LiberarExpedicao)) << lastError;
        // The release creates the sales order, so its number is not known beforehand; it is kept
        // to check the reloaded row, the refused confirmation and the deletion by the undo.
        const Variant salesOrder = salesOrderOf(20);
        ASSERT_FALSE(salesOrder.isNull());
        EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = " + salesOrder.toString()),
                  1);
        // The reloaded container shows its sales order and offers the undo.
        EXPECT_EQ(detail.Q_Container.fieldByName("ID_CONTAINER").asInteger(), 20);
        EXPECT_EQ(detail.Q_Container.fieldByName("SEQUENCIAL_PEDIDO").value(), salesOrder);
        EXPECT_EQ(detail.b_LiberarExpedicao.hint(), "Desfazer liberação para expedição");
        EXPECT_TRUE(detail.b_LiberarExpedicao.enabled());

        // A No ends the click after the confirmation, so no Ok is queued for a result message.
        services().messages.answer(ui::MessageButton::No);
        EXPECT_TRUE(press(detail.b_LiberarExpedicao));
        EXPECT_EQ(salesOrderOf(20), salesOrder);
        services().messages.answer(ui::MessageButton::Yes);
        services().messages.answer(ui::MessageButton::Ok);
        EXPECT_TRUE(press(detail.b_LiberarExpedicao)) << lastError;
        EXPECT_TRUE(salesOrderOf(20).isNull());
        // The undo deletes the sales order itself, besides clearing it on the container.
        EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = " + salesOrder.toString()),
                  0);
        EXPECT_TRUE(detail.Q_Container.fieldByName("SEQUENCIAL_PEDIDO").isNull());
        EXPECT_EQ(detail.b_LiberarExpedicao.hint(), "Liberar para expedição");

        // Moved to another invoice meanwhile: the package refuses, nothing is released.
        database().session().execute("UPDATE QUELM_VEN.CONTAINER SET ID_INVOICE = 9021 WHERE ID_CONTAINER = 20");
        // The form still holds container 20 under invoice 9020, as the move went straight to the
        // table. The refusal is shown as a message and not raised, so press returns true and only
        // the message and the null sales order tell that it failed.
        services().messages.answer(ui::MessageButton::Yes);
        services().messages.answer(ui::MessageButton::Ok);
        EXPECT_TRUE(press(detail.b_LiberarExpedicao)) << lastError;
        EXPECT_TRUE(salesOrderOf(20).isNull());
    });
    const auto shown = messages();
    // Seven messages from four clicks: release gives 0 and 1, the declined undo 2, the accepted
    // undo 3 and 4, the refused release 5 and 6. Texts 2 and 3 are therefore the same question
    // asked twice.
    ASSERT_EQ(shown.size(), 7u);
    EXPECT_EQ(shown[0], "Deseja liberar para expedição o container LOCL 100000-1 ?");
    EXPECT_EQ(shown[1], "Liberado para expedição com sucesso !");
    EXPECT_EQ(shown[2], "Deseja cancelar a liberação da expedição do container LOCL 100000-1 ?");
    EXPECT_EQ(shown[3], "Deseja cancelar a liberação da expedição do container LOCL 100000-1 ?");
    EXPECT_EQ(shown[4], "Cancelado a liberação da expedição com sucesso !");
    EXPECT_EQ(shown[5], "Deseja liberar para expedição o container LOCL 100000-1 ?");
    // rfind from position 0 can match only at the start, so this is a prefix test that leaves the
    // rest of the database's error text open.
    EXPECT_EQ(shown[6].rfind("Problemas ao Liberar o Container para expedição !\nORA-20001", 0), 0u) << shown[6];
}

// Release for invoicing: the origin port of the invoice first (the wording
// by transport mode, nothing changed), then the sales order and its undo.
TEST_F(ContainerRelease, ReleaseForInvoicingNeedsTheOriginPort) {
    // The place is put in the middle of the warning with its article, so Aéreo gives "informar o
    // Aeroporto Origem da invoice!".
    const struct {
        const char* mode;
        const char* place;
    } modes[] = {{"Marítimo", "o Porto Origem"}, {"Aéreo", "o Aeroporto Origem"}, {"Rodoviário", "o Local de Embarque"}};
    withOrder([&](TF_OrdemVendaExportacaoDetalhe& detail) {
        for (const auto& m : modes) {
            SCOPED_TRACE(m.mode);
            // The order has two invoices, so the cursor is set before the edit; otherwise the port
            // could be cleared on the other one.
            ASSERT_TRUE(detail.Q_Invoice.locate("ID_INVOICE", Variant(kInvoice)));
            detail.Q_Invoice.edit();
            detail.Q_Invoice.fieldByName("DESC_MODO_TRANSPORTE").setAsString(m.mode);
            detail.Q_Invoice.fieldByName("PORTO_ORIGEM").clear();
            detail.Q_Invoice.post();
            focusContainer(detail, 21);
            services().messages.answer(ui::MessageButton::Yes);
            services().messages.answer(ui::MessageButton::Ok);
            // Unlike a refused expedition release, the missing port makes the click fail: press
            // returns false after the confirmation and the warning.
            EXPECT_FALSE(press(detail.b_LiberarFaturamento)) << lastError;
            EXPECT_TRUE(salesOrderOf(21).isNull());
            EXPECT_EQ(messages().back(), std::string("Antes de liberar o container para o faturamento, é necessário "
                                                     "informar ") +
                                             m.place + " da invoice!");
        }
        // No locate is needed, as focusContainer left the cursor on kInvoice. The mode stays at
        // the last one of the loop, Rodoviário; only the port decides whether the release goes
        // through.
        detail.Q_Invoice.edit();
        detail.Q_Invoice.fieldByName("PORTO_ORIGEM").setAsInteger(1);
        detail.Q_Invoice.post();
        focusContainer(detail, 21);
        services().messages.answer(ui::MessageButton::Yes);
        services().messages.answer(ui::MessageButton::Ok);
        EXPECT_TRUE(press(detail.b_LiberarFaturamento)) << lastError;
        EXPECT_FALSE(salesOrderOf(21).isNull());
        EXPECT_EQ(messages().back(), "Liberado para o faturamento com sucesso !");
        // Releasing for invoicing sets the sales order but must leave the expedition release date
        // empty.
        EXPECT_TRUE(database().value("SELECT DATA_LIBERACAO_EXPEDICAO FROM QUELM_VEN.CONTAINER "
                                     "WHERE ID_CONTAINER = 21").isNull());
        EXPECT_EQ(detail.b_LiberarFaturamento.hint(), "Desfazer liberação para o Faturamento");
        // The undo: the package removes the release first; the container's
        // post is then refused by the warehouse rule, whose message shows.
        services().messages.answer(ui::MessageButton::Yes);
        services().messages.answer(ui::MessageButton::Ok);
        EXPECT_FALSE(press(detail.b_LiberarFaturamento)) << lastError;
        // The failed click does not bring the sales order back: the package's removal stands even
        // though the post after it was refused.
        EXPECT_TRUE(salesOrderOf(21).isNull());
        EXPECT_EQ(messages().back().rfind("Os campos: Armazenagem, Transportadora", 0), 0u) << messages().back();
        // Discards the container edit left by the refused post, so that it does not interfere when
        // the focus moves to container 23.
        detail.Q_Container.cancel();
        // Invoiced: the package refuses the undo and the error is raised.
        services().messages.answer(ui::MessageButton::Yes);
        focusContainer(detail, 23);
        // Only the confirmation is answered, since this refusal arrives as an error: press returns
        // false and the text is found in lastError.
        EXPECT_FALSE(press(detail.b_LiberarFaturamento));
        EXPECT_NE(lastError.find("ORA-20004"), std::string::npos) << lastError;
        EXPECT_EQ(salesOrderOf(23).toInt64(), 951);
    });
}

// The currency is locked once a container of the order is released and invoiced.
TEST_F(ContainerRelease, TheCurrencyLocksAfterAReleasedInvoicedContainer) {
    // Set before the order is opened, so the form loads it. Container 20 is then marked invoiced
    // but has no sales order, which is not enough to lock the currency; the release below supplies
    // the other half.
    database().session().execute("UPDATE QUELM_VEN.CONTAINER SET SITUACAO = 'F' WHERE ID_CONTAINER = 20");
    withOrder([&](TF_OrdemVendaExportacaoDetalhe& detail) {
        // Container 23 has a sales order with an outgoing note, but SetUp gives it no SITUACAO F,
        // and the currency is still open here.
        EXPECT_TRUE(detail.DBEdit11.enabled());
        focusContainer(detail, 20);
        services().messages.answer(ui::MessageButton::Yes);
        services().messages.answer(ui::MessageButton::Ok);
        EXPECT_TRUE(press(detail.b_LiberarExpedicao)) << lastError;
        EXPECT_FALSE(detail.DBEdit11.enabled());
    });
}

// Closing the expedition stores the server's date and time, the database
// user and situation 1 and shows them; the second click reopens it.
TEST_F(ContainerRelease, ClosingTheExpeditionTwiceReopensIt) {
    withOrder([&](TF_OrdemVendaExportacaoDetalhe& detail) {
        ASSERT_EQ(detail.SpeedButton15.caption(), "&Encerrar Expedição");
        // No answer is queued, as this button works without a confirmation, unlike the release
        // buttons.
        EXPECT_TRUE(press(detail.SpeedButton15)) << lastError;
        EXPECT_EQ(rows("SELECT USUARIO_CONCLUSAO_EXPEDICAO, SITUACAO_CONCLUSAO_EXPEDICAO FROM QUELM_VEN.ORDEM_VENDA "
                       "WHERE ID_ORDEM_VENDA = 1"),
                  "QUELM:1;");
        // The time comes from the server's clock and cannot be fixed in the test, so the stored
        // value is read back in the format the form uses and compared with the shown text.
        const Variant stored = database().value(
            "SELECT TO_CHAR(DATA_CONCLUSAO_EXPEDICAO, 'DD/MM/YYYY HH24:MI:SS') FROM QUELM_VEN.ORDEM_VENDA "
            "WHERE ID_ORDEM_VENDA = 1");
        ASSERT_FALSE(stored.isNull());
        EXPECT_EQ(detail.orderField("FECHAMENTO").asString(), "QUELM - " + stored.toString());
        EXPECT_EQ(detail.SpeedButton15.caption(), "&Desfazer Encerramento Expedição");

        EXPECT_TRUE(press(detail.SpeedButton15)) << lastError;
        // NVL turns the cleared user and date into "-", so "-:-:0;" shows that both are null while
        // the situation goes back to 0 and not to null.
        EXPECT_EQ(rows("SELECT NVL(USUARIO_CONCLUSAO_EXPEDICAO, '-'), NVL(TO_CHAR(DATA_CONCLUSAO_EXPEDICAO), '-'), "
                       "SITUACAO_CONCLUSAO_EXPEDICAO FROM QUELM_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = 1"),
                  "-:-:0;");
        EXPECT_TRUE(detail.orderField("FECHAMENTO").isNull());
        EXPECT_EQ(detail.SpeedButton15.caption(), "&Encerrar Expedição");
    });
}

}  // namespace
}  // namespace quelm::export_order::testing_support
