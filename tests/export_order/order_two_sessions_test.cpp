// One order saved by two users at once: the save of the one who read it
// before the other's save is refused with a warning, writes nothing (child
// rows and queue row included) and leaves what was typed on the screen; the
// other user's change stays. Saves of one user alone still go through, also
// of rows the same save or an earlier one wrote.
#include "foundation/error/error_dialog.h"
#include "foundation/forms/user_rights.h"
#include "order_save_support.h"
#include "platform/core/application.h"
#include "support/host_database.h"
#include "support/host_program.h"
#include "support/scoped_env.h"
#include "support/scratch_folder.h"

namespace quelm::export_order::testing_support {
namespace {

const char* kAgentAndConsignee =
    "SELECT CODIGO_DESPACHANTE, CODIGO_CONSIGNATARIO FROM QUELM_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = 1";
const char* kShipAndBooking = "SELECT NOME_NAVIO, NUMERO_RESERVA FROM QUELM_VEN.INVOICE WHERE ID_INVOICE = 61";

class OrderSavedByTwoSessions : public OrderSaveTest {
protected:
    void SetUp() override {
        OrderSaveTest::SetUp();
        prepareValidOrder();
        // The order's invoice, read with the order.
        database().session().execute(
            "INSERT INTO QUELM_VEN.INVOICE (ID_INVOICE, NUMERO_INVOICE, ID_ORDEM_VENDA, MODO_TRANSPORTE, NOME_NAVIO) "
            "VALUES (61, '001/26', 1, 'M', 'MSC ALINA')");
    }

    // Another user's session on the same database: what it runs is committed.
    static void otherUserRuns(const std::string& sql) {
        quelm::testing_support::HostDatabase::instance().plainSession()->execute(sql);
    }

    // "&Grava" as the user clicks it: an error goes to the module's error
    // dialog, which shows a refusal as a warning box.
    bool clickGrava(TF_OrdemVendaExportacaoDetalhe& detail) {
        foundation::InstallErrorHandler();
        return application().run([&detail] { detail.B_Grava.click(); });
    }
    void expectRefusalShown(const char* message = foundation::kRecordChangedMessage) {
        ASSERT_FALSE(services().messages.shown().empty());
        const ui::MessageBox& box = services().messages.shown().back();
        EXPECT_EQ(box.kind, ui::MessageKind::Warning);
        EXPECT_EQ(box.caption, foundation::kWarningCaption);
        EXPECT_EQ(box.text, message);
    }

    int64_t queueRows() { return count("SELECT COUNT(*) FROM QUELM_VEN.INTEGRACAO_ZOZU"); }
};

TEST_F(OrderSavedByTwoSessions, TheLaterSaveIsRefusedAndTheOtherUsersForwardingAgentKept) {
    const int64_t queued = queueRows();
    services().messages.queue({std::nullopt, std::string(foundation::kRecordChangedMessage), 0});
    withDetail(kChinaOrderRow, [&](TF_OrdemVendaExportacaoDetalhe& detail) {
        // Both opened the order; the other user sets its forwarding agent
        // and saves, then this user changes the consignee and saves.
        otherUserRuns("UPDATE QUELM_VEN.ORDEM_VENDA SET CODIGO_DESPACHANTE = 302 WHERE ID_ORDEM_VENDA = 1");
        detail.orderField("CODIGO_CONSIGNATARIO").setAsInteger(104);
        EXPECT_FALSE(clickGrava(detail));
        expectRefusalShown();
        // Still on the screen, the form open, the order in edit.
        EXPECT_EQ(detail.modalResult(), ui::ModalResult::None);
        EXPECT_EQ(detail.MainTable->state(), db::DatasetState::Edit);
        EXPECT_EQ(detail.orderField("CODIGO_CONSIGNATARIO").asInteger(), 104);
        EXPECT_TRUE(detail.orderField("CODIGO_DESPACHANTE").isNull());
    });
    EXPECT_EQ(rows(kAgentAndConsignee), "302:;");
    EXPECT_EQ(queueRows(), queued);  // the save's queue row went with it
}

TEST_F(OrderSavedByTwoSessions, AnOrderTheOtherUserDeletedIsRefusedNotSavedAsNothing) {
    const int64_t queued = queueRows();
    services().messages.queue({std::nullopt, std::string(foundation::kRecordRemovedMessage), 0});
    withDetail(kChinaOrderRow, [&](TF_OrdemVendaExportacaoDetalhe& detail) {
        // Both opened the order; the other user deletes it (its rows
        // before it), then this user changes the consignee and the invoice's
        // booking and saves.
        otherUserRuns(
            "BEGIN"
            "  DELETE FROM QUELM_VEN.INVOICE WHERE ID_ORDEM_VENDA = 1;"
            "  DELETE FROM QUELM_VEN.ORDEM_VENDA_ITEM WHERE ID_ORDEM_VENDA = 1;"
            "  DELETE FROM QUELM_VEN.ITEM_DISTRIBUICAO_PRODUCAO WHERE ID_ORDEM_VENDA = 1;"
            "  DELETE FROM QUELM_FIN.ORDEM_PAGAMENTO_MOVIMENTO WHERE ID_ORDEM_VENDA = 1;"
            "  DELETE FROM QUELM_FIN.ORDEM_PAGAMENTO_ITEM WHERE ID_ORDEM_VENDA = 1;"
            "  DELETE FROM QUELM_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = 1;"
            "END;");
        detail.orderField("CODIGO_CONSIGNATARIO").setAsInteger(104);
        ASSERT_TRUE(detail.Q_Invoice.locate("ID_INVOICE", Variant(61)));
        detail.Q_Invoice.edit();
        detail.Q_Invoice.fieldByName("NUMERO_RESERVA").setAsString("RES-9");
        EXPECT_FALSE(clickGrava(detail));
        expectRefusalShown(foundation::kRecordRemovedMessage);
        EXPECT_EQ(detail.modalResult(), ui::ModalResult::None);
        EXPECT_EQ(detail.MainTable->state(), db::DatasetState::Edit);
        EXPECT_EQ(detail.orderField("CODIGO_CONSIGNATARIO").asInteger(), 104);
        EXPECT_EQ(detail.Q_Invoice.fieldByName("NUMERO_RESERVA").asString(), "RES-9");
    });
    EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = 1"), 0);
    EXPECT_EQ(rows(kShipAndBooking), "");  // the invoice's row not written again either
    EXPECT_EQ(queueRows(), queued);
}

TEST_F(OrderSavedByTwoSessions, AChildRowTheOtherUserChangedRefusesTheWholeSave) {
    withDetail(kChinaOrderRow, [&](TF_OrdemVendaExportacaoDetalhe& detail) {
        otherUserRuns("UPDATE QUELM_VEN.INVOICE SET NOME_NAVIO = 'MSC BIANCA' WHERE ID_INVOICE = 61");
        detail.orderField("DESCRICAO").setAsString("CHINA REVISTA");
        ASSERT_TRUE(detail.Q_Invoice.locate("ID_INVOICE", Variant(61)));
        detail.Q_Invoice.edit();
        detail.Q_Invoice.fieldByName("NUMERO_RESERVA").setAsString("RES-2");
        EXPECT_FALSE(save(detail));
        EXPECT_NE(lastError.find("QUELM_VEN.INVOICE (NOME_NAVIO)"), std::string::npos) << lastError;
        EXPECT_EQ(detail.MainTable->state(), db::DatasetState::Edit);
        EXPECT_EQ(detail.orderField("DESCRICAO").asString(), "CHINA REVISTA");
        EXPECT_TRUE(detail.Q_Invoice.updatesPending());
        EXPECT_EQ(detail.Q_Invoice.fieldByName("NUMERO_RESERVA").asString(), "RES-2");
    });
    EXPECT_EQ(database().value("SELECT DESCRICAO FROM QUELM_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = 1").toString(),
              "CHINA CONTRAFILE");
    EXPECT_EQ(rows(kShipAndBooking), "MSC BIANCA:;");
}

TEST_F(OrderSavedByTwoSessions, OneUsersSavesOfRowsItWroteItselfGoThrough) {
    withDetail(kChinaOrderRow, [&](TF_OrdemVendaExportacaoDetalhe& detail) {
        // The other user's change of another order is no matter here.
        otherUserRuns("UPDATE QUELM_VEN.ORDEM_VENDA SET CODIGO_DESPACHANTE = 302 WHERE ID_ORDEM_VENDA = 4");
        detail.orderField("CODIGO_CONSIGNATARIO").setAsInteger(104);
        ASSERT_TRUE(detail.Q_Invoice.locate("ID_INVOICE", Variant(61)));
        detail.Q_Invoice.edit();
        detail.Q_Invoice.fieldByName("NOME_NAVIO").setAsString("MSC CARLA");
        // Saved without closing, then changed and saved again: the second
        // save writes the rows the first one wrote.
        EXPECT_TRUE(attempt([&detail] { detail.Grava(); })) << lastError;
        detail.Altera();
        detail.orderField("CODIGO_DESPACHANTE").setAsInteger(301);
        detail.Q_Invoice.edit();
        detail.Q_Invoice.fieldByName("NUMERO_RESERVA").setAsString("RES-3");
        EXPECT_TRUE(save(detail)) << lastError;
    });
    EXPECT_EQ(rows(kAgentAndConsignee), "301:104;");
    EXPECT_EQ(rows(kShipAndBooking), "MSC CARLA:RES-3;");
}

// The same through quelm-host run on the demo data, the other user's save
// staged with the script's sql step between the open and the save.
TEST(OrderSavedByTwoSessionsThroughTheHost, TheRefusalAsTheUserSeesItAndTheDatabaseRightAfter) {
    using namespace quelm::testing_support;
    HostDatabase demo(HostData::Demo);
    ScratchFolder folder;
    ScopedEnv config("QUELM_CONFIG", (folder / "module.ini").string());
    const std::filesystem::path script =
        std::filesystem::path(QUELM_SOURCE_DIR) / "tests/export_order/scripts/order_saved_by_two_sessions.script";
    const ProcessResult result =
        runHost({"run", "--db", demo.file().string(), "--script", script.string()}, folder.path());
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // The script read the refused save back (302 | 102); the second save,
    // after opening the order again, kept the agent.
    EXPECT_EQ(rows(*demo.plainSession(),
                   "SELECT CODIGO_DESPACHANTE, CODIGO_CONSIGNATARIO FROM QUELM_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = 7"),
              (std::vector<std::vector<std::string>>{{"302", "101"}}));
}

}  // namespace
}  // namespace quelm::export_order::testing_support
