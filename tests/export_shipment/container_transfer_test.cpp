// The move and copy dialogs of the order detail's containers: the
// destination invoice resolved by its number, the move through the
// container row's post with everything the container holds following it,
// and the copy through the database's copy with the detail's lists and
// totals following it.
#include <sqlite3.h>

#include <functional>
#include <string>
#include <vector>

#include "export_order/order_save_support.h"
#include "export_shipment/container_move_copy_dialogs.h"
#include "host/host_programs.h"
#include "platform/sql/session_impl.h"
#include "platform/ui/keys.h"
#include "platform/ui/message_service.h"

namespace quelm::export_order::testing_support {
namespace {

using export_shipment::F_OrdemVendaExportacaoDetalheCopiarContainer;
using export_shipment::F_OrdemVendaExportacaoDetalheMoverContainer;
using export_shipment::TF_OrdemVendaExportacaoDetalheCopiarContainer;
using export_shipment::TF_OrdemVendaExportacaoDetalheMoverContainer;

constexpr int kSource = 9040;       // "40/26" of order 1, holds container 40
constexpr int kDestination = 9041;  // "41/26" of order 1, empty
constexpr int kContainer = 40;

const char* kMoveDialog = "F_OrdemVendaExportacaoDetalheMoverContainer";
const char* kCopyDialog = "F_OrdemVendaExportacaoDetalheCopiarContainer";

// Everything a container holds, as stored.
const char* kHeldLists =
    "SELECT 'P', ID_CONTAINER_PRODUTO, SEQUENCIAL_PRODUTO, QUANTIDADE FROM QUELM_VEN.CONTAINER_PRODUTO "
    " WHERE ID_CONTAINER = 40 "
    "UNION ALL SELECT 'C', ID_CONTAINER_CERTIFICADO, 0, 0 FROM QUELM_VEN.CONTAINER_CERTIFICADO WHERE ID_CONTAINER = 40 "
    "UNION ALL SELECT 'N', ID_CONTAINER_EXPORT_INDIRETA, SEQUENCIAL_NOTA_ENTRADA, 0 "
    "  FROM QUELM_VEN.CONTAINER_EXPORT_INDIRETA WHERE ID_CONTAINER = 40 "
    "UNION ALL SELECT 'S', ID_CONTAINER_SHIPING, 0, 0 FROM QUELM_VEN.CONTAINER_SHIPING WHERE ID_CONTAINER = 40 "
    "ORDER BY 1, 2";

class ContainerTransfer : public OrderSaveTest {
protected:
    void SetUp() override {
        OrderSaveTest::SetUp();
        prepareValidOrder();
        sql::Session& s = database().session();
        for (const char* sequence :
             {"QUELM_VEN.SQ_CONTAINER", "QUELM_VEN.SQ_CONTAINER_PRODUTO", "QUELM_VEN.SQ_CONTAINER_SHIPING"})
            while (database().value(std::string("SELECT ") + sequence + ".NEXTVAL FROM DUAL").toInt64() < 100) {
            }
        s.execute("UPDATE QUELM_VEN.PARAMETRO_EXPORTACAO SET ATIVA_CALCULO_FRETE_MARITIMO = 0 WHERE CODIGO_EMPRESA = 1");
        // Order 1's two invoices; "41/26" also names an invoice of order 4,
        // "43/26" only one of order 4, "44/26" one of order 4 and one of order 6.
        const struct { int id; const char* number; int order; } invoices[] = {
            {kSource, "40/26", kChinaOrder},    {kDestination, "41/26", kChinaOrder},
            {9042, "41/26", kLastDayOrder},     {9043, "43/26", kLastDayOrder},
            {9044, "44/26", kLastDayOrder},     {9045, "44/26", kReleasedOrder}};
        for (const auto& invoice : invoices)
            insertRow(s, "QUELM_VEN.INVOICE",
                      {{"ID_INVOICE", invoice.id}, {"NUMERO_INVOICE", invoice.number}, {"ID_ORDEM_VENDA", invoice.order},
                       {"MODO_TRANSPORTE", "M"}, {"VALOR_TAXA_CAMBIO", 5.0}, {"TIPO_COMISSAO", "S"}});
        insertRow(s, "QUELM_VEN.CONTAINER",
                  {{"ID_CONTAINER", kContainer}, {"ID_INVOICE", kSource}, {"NUMERO_CONTAINER", "MSKU 400100-1"},
                   {"TIPO_ESTUFAGEM", "L"}, {"CAMBIO", "M"}, {"VALOR_FRETE", 0.0}});
        // 100 kg at 10 and 10 units at 2,5: 1.025,00.
        insertRow(s, "QUELM_VEN.CONTAINER_PRODUTO",
                  {{"ID_CONTAINER_PRODUTO", 1}, {"ID_CONTAINER", kContainer}, {"CODIGO_EMPRESA", 1},
                   {"SEQUENCIAL_PRODUTO", 1}, {"TIPO_UNIDADE", "P"}, {"QUANTIDADE", 100.0}, {"VALOR", 10.0},
                   {"SEQUENCIA_EMBARQUE", 1}, {"LOCAL_EXPEDICAO", "L"}});
        insertRow(s, "QUELM_VEN.CONTAINER_PRODUTO",
                  {{"ID_CONTAINER_PRODUTO", 2}, {"ID_CONTAINER", kContainer}, {"CODIGO_EMPRESA", 1},
                   {"SEQUENCIAL_PRODUTO", 2}, {"TIPO_UNIDADE", "U"}, {"QUANTIDADE", 10.0}, {"VALOR", 2.5},
                   {"SEQUENCIA_EMBARQUE", 1}, {"LOCAL_EXPEDICAO", "L"}});
        insertRow(s, "QUELM_VEN.CONTAINER_CERTIFICADO",
                  {{"ID_CONTAINER_CERTIFICADO", 1}, {"ID_CONTAINER", kContainer}, {"TIPO", "SA"}, {"NUMERO", "SIF-1"}});
        insertRow(s, "QUELM_MAT.NOTA_ENTRADA", {{"SEQUENCIAL_NOTA_ENTRADA", 7}});
        insertRow(s, "QUELM_VEN.CONTAINER_EXPORT_INDIRETA",
                  {{"ID_CONTAINER_EXPORT_INDIRETA", 1}, {"ID_CONTAINER", kContainer}, {"SEQUENCIAL_NOTA_ENTRADA", 7}});
        insertRow(s, "QUELM_VEN.CONTAINER_SHIPING",
                  {{"ID_CONTAINER_SHIPING", 1}, {"ID_CONTAINER", kContainer}, {"SHIPING_MARK", "HUAXIN / QINGDAO"}});
    }
    void TearDown() override {
        host::registerContainerPrograms();
        sqlite3_exec(database().session().impl().db, "DROP TRIGGER IF EXISTS falha_copia", nullptr, nullptr, nullptr);
        OrderSaveTest::TearDown();
    }


    // A container stored behind the detail's back, with a product of a
    // sales order: the detail's lists show it once they are read again.
    void storeUnseenContainer() {
        sql::Session& s = database().session();
        insertRow(s, "QUELM_VEN.PEDIDO", {{"SEQUENCIAL_PEDIDO", 990}, {"CODIGO_EMPRESA", 1}, {"SITUACAO", "A"}});
        insertRow(s, "QUELM_VEN.CONTAINER",
                  {{"ID_CONTAINER", 49}, {"ID_INVOICE", kSource}, {"TIPO_ESTUFAGEM", "L"}, {"CAMBIO", "M"},
                   {"SEQUENCIAL_PEDIDO", 990}});
        insertRow(s, "QUELM_VEN.CONTAINER_PRODUTO",
                  {{"ID_CONTAINER_PRODUTO", 3}, {"ID_CONTAINER", 49}, {"CODIGO_EMPRESA", 1}, {"SEQUENCIAL_PRODUTO", 1},
                   {"TIPO_UNIDADE", "P"}, {"QUANTIDADE", 1.0}, {"VALOR", 0.0}, {"SEQUENCIAL_PEDIDO", 990}});
    }
    static bool seesUnseenContainer(TF_OrdemVendaExportacaoDetalhe& detail) {
        return detail.Q_Container.locate("ID_CONTAINER", Variant(49)) &&
               detail.Q_ContainerProduto.locate("ID_CONTAINER", Variant(49));
    }

    // The sale value shown for an invoice.
    std::string shownSale(TF_OrdemVendaExportacaoDetalhe& detail, int invoice) {
        db::Query& invoices = detail.Q_Invoice;
        if (!invoices.locate("ID_INVOICE", Variant(invoice))) return "(no invoice)";
        return invoices.fieldByName("VALOR_MOEDA_VENDA").displayText();
    }

    void expectMessage(const std::string& text) {
        services().messages.queue(ui::MessageAnswer{std::nullopt, text, 0});
    }

    // Opens the China order on container 40 and shows the dialog of the
    // button; body runs while it is shown.
    void withDialog(const char* button, const char* dialog,
                    const std::function<void(TF_OrdemVendaExportacaoDetalhe&, ui::Form&)>& body,
                    const std::function<void(TF_OrdemVendaExportacaoDetalhe&)>& after = {}) {
        withChinaOrder([&](TF_OrdemVendaExportacaoDetalhe& detail) {
            ASSERT_TRUE(detail.Q_Container.locate("ID_CONTAINER", Variant(kContainer)));
            services().modal.expect(dialog, [&](ui::Form& form) {
                body(detail, form);
                if (form.modalResult() == ui::ModalResult::None) form.setModalResult(ui::ModalResult::Cancel);
            });
            detail.find<ui::SpeedButton>(button).click();
            if (after) after(detail);
            if (detail.Q_Container.isEditing()) detail.Q_Container.cancel();
        });
        EXPECT_EQ(services().messages.pendingAnswers(), 0);
        EXPECT_TRUE(services().failures.empty()) << services().failures.entries().front();
    }
};

// The typed number names the order's own invoice first, else the one
// invoice that carries it; none, or several of other orders, is refused.
TEST_F(ContainerTransfer, TheDestinationIsTheOrdersInvoiceOrTheOnlyOneOfItsNumber) {
    const struct {
        const char* typed;
        int resolved;  // 0: refused with "Invoice inválida !"
    } cases[] = {
        {"40/26", kSource},       // the container's own invoice (the move refuses it later)
        {"41/26", kDestination},  // the order's, not order 4's of the same number
        {"43/26", 9043},          // only order 4 has it: taken
        {"44/26", 0},             // orders 4 and 6 both have it
        {"99/26", 0},             // nobody has it
        {"", 0},
    };
    withChinaOrder([&](TF_OrdemVendaExportacaoDetalhe&) {
        TF_OrdemVendaExportacaoDetalheMoverContainer* dialog = F_OrdemVendaExportacaoDetalheMoverContainer;
        ASSERT_NE(dialog, nullptr);
        for (const auto& c : cases) {
            dialog->edInvoice.setText(c.typed);
            if (c.resolved == 0) expectMessage(export_shipment::kInvalidInvoice);
            Variant resolved;
            const bool accepted = attempt([&] { resolved = dialog->resolveDestination(); });
            EXPECT_EQ(accepted, c.resolved != 0) << c.typed << " " << lastError;
            if (accepted) {
                EXPECT_EQ(resolved.toInt64(), c.resolved) << c.typed;
            }
            EXPECT_EQ(dialog->edInvoice.text(), c.typed);
        }
    });
    EXPECT_EQ(services().messages.pendingAnswers(), 0);
    ASSERT_EQ(messages().size(), 3u);
    EXPECT_EQ(services().messages.shown().front().kind, ui::MessageKind::Error);
}

// The move: refused into the container's own invoice, then the container
// row carries the new invoice with everything it holds, both invoices'
// totals follow and the detail's lists are read again.
TEST_F(ContainerTransfer, AMovedContainerTakesEverythingItHoldsToTheNewInvoice) {
    const std::string held = rows(kHeldLists);
    withDialog(
        "b_MoverContainer", kMoveDialog,
        [&](TF_OrdemVendaExportacaoDetalhe& detail, ui::Form& form) {
            auto& dialog = static_cast<TF_OrdemVendaExportacaoDetalheMoverContainer&>(form);
            EXPECT_EQ(dialog.caption(), "Mover Container...");
            EXPECT_EQ(dialog.edInvoice.text(), "");
            EXPECT_EQ(shownSale(detail, kSource), "1.025,00");
            dialog.edInvoice.setText("40/26");
            expectMessage(export_shipment::kContainerAlreadyInInvoice);
            EXPECT_FALSE(press(dialog.SpeedButton2));
            EXPECT_EQ(dialog.modalResult(), ui::ModalResult::None);
            EXPECT_EQ(dialog.edInvoice.text(), "40/26");
            storeUnseenContainer();
            dialog.edInvoice.setText("41/26");
            expectMessage(export_shipment::kContainerMoved);
            EXPECT_TRUE(press(dialog.SpeedButton2)) << lastError;
            EXPECT_EQ(dialog.modalResult(), ui::ModalResult::Ok);
        },
        [&](TF_OrdemVendaExportacaoDetalhe& detail) {
            EXPECT_EQ(count("SELECT ID_INVOICE FROM QUELM_VEN.CONTAINER WHERE ID_CONTAINER = 40"), kDestination);
            EXPECT_EQ(rows(kHeldLists), held);
            EXPECT_TRUE(seesUnseenContainer(detail));
            ASSERT_TRUE(detail.Q_Container.locate("ID_CONTAINER", Variant(kContainer)));
            EXPECT_EQ(detail.Q_Container.fieldByName("ID_INVOICE").asInteger(), kDestination);
            EXPECT_FALSE(detail.Q_Container.updatesPending());
            EXPECT_EQ(shownSale(detail, kSource), "0,00");
            EXPECT_EQ(shownSale(detail, kDestination), "1.025,00");
        });
    // The next showing starts empty again; the lookup (also F3) offers the
    // order's invoices and a cancelled search changes nothing.
    withDialog("b_MoverContainer", kMoveDialog, [&](TF_OrdemVendaExportacaoDetalhe&, ui::Form& form) {
        auto& dialog = static_cast<TF_OrdemVendaExportacaoDetalheMoverContainer&>(form);
        EXPECT_EQ(dialog.edInvoice.text(), "");
        services().search.answerValue("40/26");
        dialog.setActiveControl(&dialog.edInvoice);
        dialog.pressKey(ui::KeyStroke::parse("F3"));
        EXPECT_EQ(dialog.edInvoice.text(), "40/26");
        services().search.answerCancel();
        dialog.b_invoice.click();
        EXPECT_EQ(dialog.edInvoice.text(), "40/26");
        ASSERT_EQ(services().search.requests().size(), 2u);
        EXPECT_EQ(services().search.requests().front().resultField, "Invoice");
    });
}

// A move the container's own checks refuse: their message, the dialog open,
// the row in edit with the new invoice, nothing written.
TEST_F(ContainerTransfer, AMoveTheContainerChecksRefuseKeepsTheDialogAndTheRowInEdit) {
    // Stuffed at a warehouse without any of the warehouse's data.
    database().session().execute("UPDATE QUELM_VEN.CONTAINER SET TIPO_ESTUFAGEM = 'T' WHERE ID_CONTAINER = 40");
    withDialog(
        "b_MoverContainer", kMoveDialog,
        [&](TF_OrdemVendaExportacaoDetalhe& detail, ui::Form& form) {
            auto& dialog = static_cast<TF_OrdemVendaExportacaoDetalheMoverContainer&>(form);
            dialog.edInvoice.setText("43/26");
            expectMessage("Os campos: Armazenagem, Transportadora, Placa do Veículo e Lacre são obrigatórios! "
                          "Verifique se todos estão preenchidos! ");
            EXPECT_FALSE(press(dialog.SpeedButton2));
            EXPECT_EQ(dialog.modalResult(), ui::ModalResult::None);
            EXPECT_EQ(detail.Q_Container.state(), db::DatasetState::Edit);
            EXPECT_EQ(detail.Q_Container.fieldByName("ID_INVOICE").asInteger(), 9043);
            EXPECT_EQ(count("SELECT ID_INVOICE FROM QUELM_VEN.CONTAINER WHERE ID_CONTAINER = 40"), kSource);
            press(dialog.SpeedButton1);
            EXPECT_EQ(dialog.modalResult(), ui::ModalResult::Cancel);
        });
    EXPECT_EQ(count("SELECT ID_INVOICE FROM QUELM_VEN.CONTAINER WHERE ID_CONTAINER = 40"), kSource);
}

// A copy of 3: one call of the database's copy, three containers with
// their products in the destination, the invoices on it with its totals,
// the lists read again; the container's own invoice may take a copy too.
TEST_F(ContainerTransfer, CopiesLandInTheDestinationWithTheDetailFollowing) {
    std::vector<std::string> calls;
    const sql::HostProgramInfo original = *sql::findHostProgram("QUELM_VEN.PKG_CONTAINER.COPIAR");
    sql::HostProgramInfo recording = original;
    recording.call = [&calls, call = original.call](sql::Session& session, std::vector<Variant>& args) {
        std::string entry;
        for (const Variant& arg : args) entry += (entry.empty() ? "" : ",") + arg.toString();
        calls.push_back(entry);
        return call(session, args);
    };
    sql::registerHostProgram("QUELM_VEN.PKG_CONTAINER.COPIAR", recording);

    withDialog(
        "b_CopiarContainer", kCopyDialog,
        [&](TF_OrdemVendaExportacaoDetalhe& detail, ui::Form& form) {
            auto& dialog = static_cast<TF_OrdemVendaExportacaoDetalheCopiarContainer&>(form);
            EXPECT_EQ(dialog.caption(), "Copiar Container...");
            EXPECT_EQ(dialog.edInvoice.text(), "");
            EXPECT_EQ(dialog.AdrockQuantidade.value(), 1);
            // Nothing below 1 or above 9999.
            dialog.AdrockQuantidade.userType("0");
            EXPECT_EQ(dialog.AdrockQuantidade.value(), 1);
            dialog.AdrockQuantidade.userType("10000");
            EXPECT_EQ(dialog.AdrockQuantidade.value(), 9999);
            dialog.AdrockQuantidade.userType("3");
            dialog.edInvoice.setText("41/26");
            ASSERT_TRUE(detail.Q_Invoice.locate("ID_INVOICE", Variant(kSource)));
            storeUnseenContainer();
            expectMessage(export_shipment::kContainerCopied);
            EXPECT_TRUE(press(dialog.SpeedButton2)) << lastError;
            EXPECT_EQ(dialog.modalResult(), ui::ModalResult::Ok);
        },
        [&](TF_OrdemVendaExportacaoDetalhe& detail) {
            EXPECT_EQ(calls, std::vector<std::string>{"40,9041,3"});
            EXPECT_EQ(rows("SELECT C.ID_INVOICE, COUNT(*) FROM QUELM_VEN.CONTAINER C, QUELM_VEN.CONTAINER_PRODUTO P "
                           " WHERE P.ID_CONTAINER = C.ID_CONTAINER AND C.ID_CONTAINER <> 40 AND C.ID_CONTAINER <> 49 "
                           " GROUP BY C.ID_CONTAINER, C.ID_INVOICE ORDER BY C.ID_CONTAINER"),
                      "9041:2;9041:2;9041:2;");
            // The invoices stand on the destination with its totals; the
            // containers and products are read again.
            EXPECT_EQ(detail.Q_Invoice.fieldByName("ID_INVOICE").asInteger(), kDestination);
            // 3 x 1.025,00 at the invoice's rate of 5.
            EXPECT_EQ(detail.Q_Invoice.fieldByName("VALOR_MOEDA_VENDA").displayText(), "3.075,00");
            EXPECT_EQ(detail.Q_Invoice.fieldByName("VALOR_MOEDA_NACIONAL").displayText(), "15.375,00");
            EXPECT_TRUE(seesUnseenContainer(detail));
            int copies = 0;
            for (detail.Q_Container.first(); !detail.Q_Container.eof(); detail.Q_Container.next())
                copies += detail.Q_Container.fieldByName("ID_INVOICE").asInteger() == kDestination;
            EXPECT_EQ(copies, 3);
        });
    // Its own invoice; the showing starts again from 1 copy.
    withDialog("b_CopiarContainer", kCopyDialog, [&](TF_OrdemVendaExportacaoDetalhe&, ui::Form& form) {
        auto& dialog = static_cast<TF_OrdemVendaExportacaoDetalheCopiarContainer&>(form);
        EXPECT_EQ(dialog.edInvoice.text(), "");
        EXPECT_EQ(dialog.AdrockQuantidade.value(), 1);
        dialog.edInvoice.setText("40/26");
        expectMessage(export_shipment::kContainerCopied);
        EXPECT_TRUE(press(dialog.SpeedButton2)) << lastError;
    });
    EXPECT_EQ(calls.back(), "40,9040,1");
    EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.CONTAINER WHERE ID_INVOICE = 9040"), 3);  // 40, 49 and the copy
}

// A copy that fails in the database reaches the error handler, leaves no
// partial copy, reopens nothing and keeps the dialog open.
TEST_F(ContainerTransfer, AFailingCopyLeavesNothingAndReopensNothing) {
    // The second container written into the destination fails.
    ASSERT_EQ(sqlite3_exec(database().session().impl().db,
                           "CREATE TEMP TRIGGER falha_copia BEFORE INSERT ON main.\"QUELM_VEN.CONTAINER\" "
                           "WHEN (SELECT COUNT(*) FROM main.\"QUELM_VEN.CONTAINER\" WHERE ID_INVOICE = 9041) >= 1 "
                           "BEGIN SELECT RAISE(ABORT, 'falha simulada'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    withDialog("b_CopiarContainer", kCopyDialog, [&](TF_OrdemVendaExportacaoDetalhe& detail, ui::Form& form) {
        auto& dialog = static_cast<TF_OrdemVendaExportacaoDetalheCopiarContainer&>(form);
        dialog.AdrockQuantidade.userType("3");
        dialog.edInvoice.setText("41/26");
        storeUnseenContainer();
        EXPECT_FALSE(press(dialog.SpeedButton2));
        EXPECT_NE(lastError.find("falha simulada"), std::string::npos) << lastError;
        EXPECT_EQ(dialog.modalResult(), ui::ModalResult::None);
        EXPECT_FALSE(seesUnseenContainer(detail));
    });
    EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.CONTAINER WHERE ID_INVOICE = 9041"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.CONTAINER_PRODUTO WHERE ID_CONTAINER NOT IN (40, 49)"), 0);
    EXPECT_TRUE(messages().empty());
}

}  // namespace
}  // namespace quelm::export_order::testing_support
