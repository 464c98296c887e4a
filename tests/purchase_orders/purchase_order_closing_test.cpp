// Closing and reopening a purchase order: approval with enough authority or
// the hand-over to the workflow, the refusals on the way, the answers No,
// and the supplier's payment-data rule of the host's database.
#include <gtest/gtest.h>

#include <functional>

#include "foundation/forms/user_rights.h"
#include "platform/core/exceptions.h"
#include "purchase_order_fixture.h"
#include "purchase_orders/purchase_order_messages.h"
#include "purchase_orders/supplier_bank_data_form.h"

namespace quelm::purchase_orders {
namespace {

using testing_support::database;
using testing_support::PurchaseOrderTest;

// Drives order 101 through the detail form's close button and then checks three places: the
// messages shown, the state of the form and its header dataset, and the stored rows. A test sets
// up authority with the level helpers, calls readyOrder() and clicks.
class ClosingTest : public PurchaseOrderTest {
protected:
    // The base set-up runs first; the levels are cleared afterwards so that a test starts without
    // authority and grants just what it names.
    void SetUp() override {
        PurchaseOrderTest::SetUp();
        clearLevels();
    }
    // Empties the tables that decide between approval and workflow. The looping tests that grant
    // authority call it again after resetData(), so one case's levels can't decide the next.
    static void clearLevels() {
        // Children before their parents.
        for (const char* table : {"QUELM_MAT.USUARIO_ALCADA", "QUELM_MAT.ALCADA", "QUELM_MAT.USUARIO_ALCADA_ESPECIAL",
                                  "QUELM_MAT.ALCADA_ESPECIAL", "QUELM_GER.WORKFLOW_ITEM", "QUELM_GER.WORKFLOW"})
            execute(std::string("DELETE FROM ") + table);
    }
    // Writes straight through the session, past the form, so a form that is already open keeps
    // what it has loaded.
    static void execute(const std::string& sql) { database().session().execute(sql); }
    // columns is a free SQL expression, mostly several columns joined with '|' so that one
    // comparison checks them together. Callers wrap nullable columns in NVL because Oracle joins
    // NULL as an empty text, which would hide it.
    static std::string order101(const std::string& columns) {
        return scalar("SELECT " + columns + " FROM QUELM_MAT.ORDEM_COMPRA WHERE NUMERO_ORDEM_COMPRA = 101");
    }
    // Order 101 ready to close: a forecast, an item of 100.00 of family 1
    // group 1 (and a second one of quantity 0), the instalments of the
    // condition 10 making up the total; shown in the detail form.
    TF_OrdemCompraDiretaDetalhe& readyOrder() {
        // The forecast lies in the future so that an order approved and sent reads as awaiting
        // receipt and not as overdue.
        execute("UPDATE QUELM_MAT.ORDEM_COMPRA SET PREVISAO_ENTREGA = TRUNC(SYSDATE) + 10, "
                "ID_CONDICAO_PAGAMENTO_COMPRA = 10 WHERE NUMERO_ORDEM_COMPRA = 101");
        // 10 units at 10 make the order total of 100 that the limits in the cases are measured
        // against.
        execute("INSERT INTO QUELM_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, "
                "CODIGO_MATERIAL, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL) VALUES (81001, 2025, 101, 7001, 10, 10, 100)");
        // Quantity 0 adds nothing to the total but lets the tests see how such an item is stamped
        // on closing and cleared on reopening.
        execute("INSERT INTO QUELM_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, "
                "CODIGO_MATERIAL, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL) VALUES (81002, 2025, 101, 7004, 0, 5, 0)");
        // The rows must be stored before the form opens, and the instalments can only be generated
        // once the form has the order. Clearing the messages last leaves shownTexts() with those
        // of the test's own clicks.
        TF_OrdemCompraDiretaDetalhe& detail = editOrder(101);
        detail.GeraParcelas();
        services().messages.clear();
        return detail;
    }
public:
    // The approval levels and approvers of the user QUELM (or another).
    void companyLevel(int sequencial, const char* limit, const char* user = "QUELM") {
        // The sequence number ties the level to its approver, so the level goes in first. The
        // limit is pasted into the SQL as a literal, which is why it comes as text such as
        // "99.99".
        execute("INSERT INTO QUELM_MAT.ALCADA (SEQUENCIAL_ALCADA, CODIGO_EMPRESA, VALOR_LIMITE) VALUES (" +
                std::to_string(sequencial) + ", 1, " + limit + ")");
        execute("INSERT INTO QUELM_MAT.USUARIO_ALCADA (SEQUENCIAL_ALCADA, CODIGO_USUARIO, PRIORIDADE) VALUES (" +
                std::to_string(sequencial) + ", '" + user + "', 1)");
    }
    // The sequence is fixed at 1, unlike in companyLevel(), so a case can add just one special
    // level.
    void specialLevel(int familia, int grupo, const char* limit) {
        execute("INSERT INTO QUELM_MAT.ALCADA_ESPECIAL (SEQUENCIAL_ALCADA_ESPECIAL, CODIGO_FAMILIA, CODIGO_GRUPO, "
                "CODIGO_EMPRESA, VALOR_LIMITE) VALUES (1, " + std::to_string(familia) + ", " + std::to_string(grupo) +
                ", 1, " + limit + ")");
        execute("INSERT INTO QUELM_MAT.USUARIO_ALCADA_ESPECIAL (SEQUENCIAL_ALCADA_ESPECIAL, CODIGO_USUARIO, "
                "PRIORIDADE) VALUES (1, 'QUELM', 1)");
    }
    // Also uses a fixed key, 1, so it is called at most once per case. Base table, operation and
    // active flag are parameters because the cases vary the table and the flag to show when an
    // approver counts.
    void workflowApprover(int tabelaBase, const char* operacao, int ativo) {
        execute("INSERT INTO QUELM_GER.WORKFLOW (ID_WORKFLOW, ID_TABELA_BASE) VALUES (1, " +
                std::to_string(tabelaBase) + ")");
        execute(std::string("INSERT INTO QUELM_GER.WORKFLOW_ITEM (ID_WORKFLOW, OPERACAO, ATIVO, USERNAME) "
                            "VALUES (1, '") + operacao + "', " + std::to_string(ativo) + ", 'QUELM')");
    }
protected:
    // Clicks the close button answering the question with answer.
    void clickClose(TF_OrdemCompraDiretaDetalhe& detail, ui::MessageButton answer = ui::MessageButton::Yes) {
        // The answer has to be queued before the click, because the question is asked and answered
        // while click() is still running.
        services().messages.answer(answer);
        detail.B_FecharReabrir.click();
    }
};

TEST_F(ClosingTest, ApprovalAuthorityDecidesBetweenApprovingAndTheWorkflow) {
    struct Case {
        const char* what;
        // The lambdas reach the fixture through a ClosingTest reference. The test body is a class
        // derived from it, and C++ denies access to protected members through a base reference, so
        // the level helpers must be public.
        std::function<void(ClosingTest&)> levels;
        bool approved;
    };
    // The total is 100 in every case. The limit is inclusive: 100 approves, 99.99 hands over to
    // the workflow. An approver counts only when active and on base table 2.
    const Case cases[] = {
        {"a company level equal to the total", [](ClosingTest& t) { t.companyLevel(1, "100"); }, true},
        {"a company level below the total", [](ClosingTest& t) { t.companyLevel(1, "99.99"); }, false},
        {"a company level of another user", [](ClosingTest& t) { t.companyLevel(1, "500", "OUTRO"); }, false},
        {"a special level of the first item's family and group replaces a sufficient company level",
         [](ClosingTest& t) {
             // The matching special level decides alone: 50 is below 100, so the order is not
             // approved although the company level of 1000 would cover it.
             t.companyLevel(1, "1000");
             t.specialLevel(1, 1, "50");
         },
         false},
        {"a sufficient special level", [](ClosingTest& t) { t.specialLevel(1, 1, "100"); }, true},
        {"a special level of another group leaves the company level",
         [](ClosingTest& t) {
             // The first item is in group 1, so the special level for group 2 doesn't apply and
             // 1000 against 100 approves.
             t.companyLevel(1, "1000");
             t.specialLevel(1, 2, "50");
         },
         true},
        {"an active approver of a workflow on base table 2", [](ClosingTest& t) { t.workflowApprover(2, "A", 1); },
         true},
        {"an inactive approver", [](ClosingTest& t) { t.workflowApprover(2, "A", 0); }, false},
        {"an approver of another base table", [](ClosingTest& t) { t.workflowApprover(3, "A", 1); }, false},
        {"no authority at all", [](ClosingTest&) {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from fresh data because readyOrder() inserts items with the fixed keys
        // 81001 and 81002. The levels are granted after the clearing and before the click that
        // reads them.
        resetData();
        clearLevels();
        c.levels(*this);
        TF_OrdemCompraDiretaDetalhe& detail = readyOrder();
        clickClose(detail);
        // The hand-over to the workflow is silent: both outcomes show the close question and
        // nothing more.
        EXPECT_EQ(shownTexts(), std::vector<std::string>{kCloseQuestion});
        db::Query& header = list().MainTable;
        // Closing stores the header and leaves it in edit state again, whichever way the order
        // went.
        EXPECT_EQ(header.state(), db::DatasetState::Edit);
        EXPECT_EQ(detail.B_FecharReabrir.caption(), "&Reabrir");
        EXPECT_FALSE(detail.permiteAlteracao);
        EXPECT_TRUE(detail.edtFornecedor.readOnly());
        EXPECT_EQ(detail.txtSituacao.fontColor(), ui::Color::Navy);
        if (c.approved) {
            // Approval also marks the order as sent, so with the forecast ten days ahead the
            // status goes straight to awaiting receipt.
            EXPECT_EQ(header.fieldByName("SITUACAO_COMPRA").asString(), kAwaitingReceipt);
            // TRUNC drops the time, so the stamps are compared by day. NVL lets WORKFLOW pass as 0
            // or NULL, since either means the workflow was not used.
            EXPECT_EQ(order101("APROVADO || '|' || ENVIADA || '|' || NVL(WORKFLOW, 0) || '|' || "
                               "DECODE(TRUNC(DATA_APROVADO), TRUNC(SYSDATE), 'today', 'other') || '|' || "
                               "DECODE(TRUNC(DATA_ENVIO), TRUNC(SYSDATE), 'today', 'other')"),
                      "S|1|0|today|today");
            // Each item reads quantity=flag, user, day. The item of quantity 0 gets the flag 0,
            // yet user and date are stamped on it as on the approved one.
            EXPECT_EQ(scalar("SELECT LISTAGG(QUANTIDADE || '=' || APROVADO || USUARIO || "
                             "DECODE(TRUNC(DATA_APROVADO), TRUNC(SYSDATE), ' today', ' other'), ' ') WITHIN GROUP (ORDER BY ID_ITEM_COMPRA) "
                             "FROM QUELM_MAT.ITEM_COMPRA WHERE NUMERO_ORDEM_COMPRA = 101"),
                      "10=1QUELM today 0=0QUELM today");
        } else {
            EXPECT_EQ(header.fieldByName("SITUACAO_COMPRA").asString(), kReleasedForApproval);
            // The hand-over sets only WORKFLOW; the order stays unapproved and unsent, and the
            // next check shows that no item is stamped either.
            EXPECT_EQ(order101("NVL(APROVADO, '-') || '|' || ENVIADA || '|' || WORKFLOW"), "-|0|1");
            EXPECT_EQ(scalar("SELECT COUNT(*) FROM QUELM_MAT.ITEM_COMPRA WHERE NUMERO_ORDEM_COMPRA = 101 "
                             "AND APROVADO IS NOT NULL"),
                      "0");
        }
        // The stored row reads as the screen shows it.
        EXPECT_EQ(scalar("SELECT SITUACAO_COMPRA FROM QUELM_MAT.V_ORDEM_COMPRA_DIRETA WHERE NUMERO_ORDEM_COMPRA = 101"),
                  header.fieldByName("SITUACAO_COMPRA").asString());
        // Leaves the edit state before the next pass resets the rows underneath the dataset.
        header.cancel();
    }
}

TEST_F(ClosingTest, RefusalsStopTheCloseWhereTheyArise) {
    struct Case {
        const char* what;
        const char* before;  // run before the order is shown
        // The deletions have to come this late because readyOrder() itself inserts the items and
        // generates the instalments; run earlier, they would be undone.
        const char* after;   // run once it is shown
        bool noUpdate;
        std::vector<std::string> shown;
        // Only some refusals abort: the diverging instalments end the click normally, while
        // missing items and the missing right raise EAbort.
        bool aborted;  // the refusal ends the click with the silent abort
    };
    // Without instalments their sum is 0,00 against the item total of 100,00. The text is compared
    // whole, so the number format counts too.
    const std::string diverge =
        "ATENÇÃO! O Valor Total das Parcelas das Condições Comerciais(R$ 0,00) está divergente do Valor Total da "
        "Compra(R$ 100,00). Por favor verifique.";
    const std::string pendingSupplier = std::string(kPaymentDataPendingStart) + "401" + kPaymentDataPendingEnd;
    const Case cases[] = {
        {"instalments that diverge from the total", "", "DELETE FROM QUELM_MAT.PAGAMENTO_ORDEM", false,
         {kCloseQuestion, diverge}, false},
        {"no items", "", "DELETE FROM QUELM_MAT.ITEM_COMPRA", false, {kCloseQuestion, kItemsRequired}, true},
        {"a user without the update right", "", "", true, {foundation::kNoUpdateMessage}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetData();
        clearLevels();
        // Authority well above the total of 100, so that only the refusal under test can keep the
        // order from being approved.
        companyLevel(1, "1000");
        if (*c.before) execute(c.before);
        TF_OrdemCompraDiretaDetalhe& detail = readyOrder();
        if (*c.after) execute(c.after);
        // Set once the form is open. This right is checked before the close question, so the
        // question is missing from that case's expected messages.
        detail.NO_Update = c.noUpdate;
        // Yes to the close question; OK to every refusal.
        for (const std::string& text : c.shown)
            services().messages.answer(text == kCloseQuestion ? ui::MessageButton::Yes : ui::MessageButton::Ok);
        if (c.aborted)
            EXPECT_THROW(detail.B_FecharReabrir.click(), EAbort);
        else
            detail.B_FecharReabrir.click();
        // Compares the complete list in order, so an extra message after the refusal would fail as
        // well.
        EXPECT_EQ(shownTexts(), c.shown);
        // More than one message means the click got past the close question, and the last one is
        // then the refusal whose kind is checked.
        if (c.shown.size() > 1) {
            EXPECT_EQ(services().messages.shown().back().kind,
                      c.shown.back() == pendingSupplier ? ui::MessageKind::Warning : ui::MessageKind::Error);
        }
        // A refused close leaves nothing half done: no approval, sent mark or workflow mark on the
        // order, no stamped item, and a form that still offers closing and editing.
        EXPECT_EQ(order101("NVL(APROVADO, '-') || '|' || NVL(ENVIADA, 0) || '|' || NVL(WORKFLOW, 0)"), "-|0|0");
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM QUELM_MAT.ITEM_COMPRA WHERE APROVADO IS NOT NULL"), "0");
        EXPECT_EQ(list().MainTable.fieldByName("SITUACAO_COMPRA").asString(), kPending);
        EXPECT_EQ(detail.B_FecharReabrir.caption(), "&Fechar");
        EXPECT_TRUE(detail.permiteAlteracao);
        list().MainTable.cancel();
    }
}

TEST_F(ClosingTest, NoToTheQuestionsSavesTheHeaderAndReopeningClearsTheApproval) {
    // 1000 covers the total of 100, so the first Yes approves; the level is taken away further
    // down to reach the workflow branch.
    companyLevel(1, "1000");
    TF_OrdemCompraDiretaDetalhe& detail = readyOrder();
    db::Query& header = list().MainTable;

    // No to the close question: the header being edited is still saved.
    header.fieldByName("OBSERVACAO").setAsString("ENTREGAR PELA MANHA");
    clickClose(detail, ui::MessageButton::No);
    // Read from the database and not from the dataset, which proves that the typed note was posted
    // although the close was declined.
    EXPECT_EQ(order101("OBSERVACAO || '|' || NVL(APROVADO, '-')"), "ENTREGAR PELA MANHA|-");
    // The save is followed by a return to edit state, so the user can go on typing after answering
    // No.
    EXPECT_EQ(header.state(), db::DatasetState::Edit);
    EXPECT_EQ(detail.B_FecharReabrir.caption(), "&Fechar");
    EXPECT_FALSE(detail.edtFornecedor.readOnly());

    clickClose(detail);
    EXPECT_EQ(order101("APROVADO || ENVIADA"), "S1");

    // No to the reopen question changes nothing stored.
    services().messages.clear();
    clickClose(detail, ui::MessageButton::No);
    // The same button asks the reopen question once the order is closed; the messages were cleared
    // before so that the earlier close questions don't count here.
    EXPECT_EQ(shownTexts(), std::vector<std::string>{kReopenQuestion});
    EXPECT_EQ(order101("APROVADO || ENVIADA"), "S1");
    EXPECT_EQ(detail.B_FecharReabrir.caption(), "&Reabrir");

    // Reopening clears every item's approval, the quantity 0 one included.
    clickClose(detail);
    // Reopening takes back everything the approval wrote: flag and both dates return to NULL, the
    // sent and workflow marks to 0.
    EXPECT_EQ(order101("NVL(APROVADO, '-') || '|' || NVL(TO_CHAR(DATA_APROVADO), '-') || '|' || ENVIADA || '|' || "
                       "NVL(TO_CHAR(DATA_ENVIO), '-') || '|' || WORKFLOW"),
              "-|-|0|-|0");
    // Looks at user and date besides the flag, because closing stamps all three on each item.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM QUELM_MAT.ITEM_COMPRA WHERE NUMERO_ORDEM_COMPRA = 101 AND "
                     "(APROVADO IS NOT NULL OR USUARIO IS NOT NULL OR DATA_APROVADO IS NOT NULL)"),
              "0");
    EXPECT_EQ(header.fieldByName("SITUACAO_COMPRA").asString(), kPending);
    EXPECT_EQ(header.state(), db::DatasetState::Edit);
    EXPECT_EQ(detail.B_FecharReabrir.caption(), "&Fechar");
    EXPECT_TRUE(detail.permiteAlteracao);
    EXPECT_FALSE(detail.edtFornecedor.readOnly());
    EXPECT_EQ(detail.txtSituacao.fontColor(), ui::Color::Red);

    // An order sent to the workflow reopens the same way.
    execute("DELETE FROM QUELM_MAT.USUARIO_ALCADA");
    // With no level left, the next close finds no authority and goes to the workflow. The approver
    // row was deleted first because it refers to this level.
    execute("DELETE FROM QUELM_MAT.ALCADA");
    clickClose(detail);
    EXPECT_EQ(order101("WORKFLOW"), "1");
    clickClose(detail);
    // Both marks are back to 0, and the view read next derives the pending status from the stored
    // row, not from the form.
    EXPECT_EQ(order101("WORKFLOW || ENVIADA"), "00");
    EXPECT_EQ(scalar("SELECT SITUACAO_COMPRA FROM QUELM_MAT.V_ORDEM_COMPRA_DIRETA WHERE NUMERO_ORDEM_COMPRA = 101"),
              kPending);
    header.cancel();
}

TEST_F(ClosingTest, TheSupplierPaymentDataArePendingUntilTheirFormHasWhatItNeeds) {
    // The bank comes first because several cases, and the supplier data used for the close below,
    // refer to code 341.
    execute("INSERT INTO QUELM_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (341, 'ITAU')");
    struct Case {
        const char* assignments;
        // The function's answer as text: "1" while something is missing, "0" when the data are
        // complete.
        const char* pending;
    };
    // No form at all is pending. 'B' is complete with a bank, 'P' needs both key type and key, and
    // 'D' is pending without the account or its digit. An agency digit of one blank counts as
    // missing.
    const Case cases[] = {
        {"FORMA_LANCAMENTO = NULL", "1"},
        {"FORMA_LANCAMENTO = 'B'", "1"},
        {"FORMA_LANCAMENTO = 'B', CODIGO_BANCO = 341", "0"},
        {"FORMA_LANCAMENTO = 'D', CODIGO_BANCO = 341, CODIGO_AGENCIA = 1234, DIGITO_AGENCIA = '5', "
         "CONTA_CORRENTE_FORNECEDOR = 99887, DIGITO_CONTA_CORRENTE = 'X'",
         "0"},
        {"FORMA_LANCAMENTO = 'D', CODIGO_BANCO = 341, CODIGO_AGENCIA = 1234, DIGITO_AGENCIA = ' ', "
         "CONTA_CORRENTE_FORNECEDOR = 99887, DIGITO_CONTA_CORRENTE = 'X'",
         "1"},
        {"FORMA_LANCAMENTO = 'D', CODIGO_BANCO = 341, CODIGO_AGENCIA = 1234, DIGITO_AGENCIA = '5', "
         "DIGITO_CONTA_CORRENTE = 'X'",
         "1"},
        {"FORMA_LANCAMENTO = 'D', CODIGO_BANCO = 341, CODIGO_AGENCIA = 1234, DIGITO_AGENCIA = '5', "
         "CONTA_CORRENTE_FORNECEDOR = 99887",
         "1"},
        {"FORMA_LANCAMENTO = 'P', TIPO_CHAVE = '02', CHAVE_PIX = 'financeiro@sul.com.br'", "0"},
        {"FORMA_LANCAMENTO = 'P', TIPO_CHAVE = '02'", "1"},
        {"FORMA_LANCAMENTO = 'P', CHAVE_PIX = 'financeiro@sul.com.br'", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.assignments);
        // Every column is emptied first, or one case would complete the next: the key stored by
        // the full 'P' case would still be there for the case with TIPO_CHAVE alone, which would
        // then answer "0" and not "1".
        execute("UPDATE QUELM_MAT.FORNECEDOR SET FORMA_LANCAMENTO = NULL, CODIGO_BANCO = NULL, CODIGO_AGENCIA = NULL, "
                "DIGITO_AGENCIA = NULL, CONTA_CORRENTE_FORNECEDOR = NULL, DIGITO_CONTA_CORRENTE = NULL, "
                "TIPO_CHAVE = NULL, CHAVE_PIX = NULL WHERE CODIGO_FORNECEDOR = 401");
        execute(std::string("UPDATE QUELM_MAT.FORNECEDOR SET ") + c.assignments + " WHERE CODIGO_FORNECEDOR = 401");
        EXPECT_EQ(scalar("SELECT QUELM_MAT.PKG_FORNECEDOR.VERIFICA_PENDENCIA_FORMA_PAGTO(401) FROM DUAL"), c.pending);
    }
    // No supplier, nothing to complete.
    EXPECT_EQ(scalar("SELECT QUELM_MAT.PKG_FORNECEDOR.VERIFICA_PENDENCIA_FORMA_PAGTO(999) FROM DUAL"), "0");

    // With complete data the close passes the check and goes on in the same click.
    execute("UPDATE QUELM_MAT.FORNECEDOR SET FORMA_LANCAMENTO = 'B', CODIGO_BANCO = 341 WHERE CODIGO_FORNECEDOR = 401");
    // Switches on the payment-data check during closing; without it the click below would not show
    // that complete data pass.
    execute("UPDATE QUELM_MAT.NOTA_ENTRADA_PARAMETROS SET ATIVA_VALIDACAO_PAGAMENTO_OC = 1");
    companyLevel(1, "1000");
    TF_OrdemCompraDiretaDetalhe& detail = readyOrder();
    // The form's own check must agree with the database function for the same supplier.
    EXPECT_FALSE(detail.PossuiPendenciaFormaPagamento(401));
    clickClose(detail);
    EXPECT_EQ(shownTexts(), std::vector<std::string>{kCloseQuestion});
    EXPECT_EQ(order101("APROVADO"), "S");
    list().MainTable.cancel();
}

// Runs the same click twice. The warning opens the bank form in both passes, and what is done in
// that form decides whether the close continues or aborts.
TEST_F(ClosingTest, IncompletePaymentDataOfferTheBankFormAndTheCloseGoesOnOnceTheyAreComplete) {
    const std::string pending = std::string(kPaymentDataPendingStart) + "401" + kPaymentDataPendingEnd;
    for (const bool complete : {false, true}) {
        SCOPED_TRACE(complete ? "completed" : "left incomplete");
        resetData();
        clearLevels();
        companyLevel(1, "1000");
        // Deleting first lets the insert work on the second pass whether or not the bank is still
        // there.
        execute("DELETE FROM QUELM_FIN.BANCO WHERE CODIGO_BANCO = 341");
        execute("INSERT INTO QUELM_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (341, 'ITAU')");
        execute("UPDATE QUELM_MAT.NOTA_ENTRADA_PARAMETROS SET ATIVA_VALIDACAO_PAGAMENTO_OC = 1");
        TF_OrdemCompraDiretaDetalhe& detail = readyOrder();
        // Queued in the order the messages come: Yes to the close question, then OK to the
        // pending-data warning.
        services().messages.answer(ui::MessageButton::Yes);
        services().messages.answer(ui::MessageButton::Ok);
        bool offered = false;
        // Registered before the click because the modal form opens and closes inside it. The
        // script only records what it saw in offered, which is checked after the click returns.
        services().modal.expect("F_OrdemCompraDiretaDetalhePagamentoDadosBancarios", [&](ui::Form& shown) {
            auto& form = static_cast<TF_OrdemCompraDiretaDetalhePagamentoDadosBancarios&>(shown);
            offered = form.Qr_FornecedorDadosBancario.fieldByName("CODIGO_FORNECEDOR").asInteger() == 401 &&
                      form.Qr_FornecedorDadosBancario.state() == db::DatasetState::Edit;
            // Boleto with a bank is the shortest way to complete data, so two entries and the save
            // are enough for the close to go on.
            if (complete) {
                form.DBRG_FormaLancamento.userClick("Boleto Bancário");
                form.DBE_Banco.userType("341");
                form.B_Grava.click();
            } else {
                // Leaving without saving keeps the data pending, and the close then ends with
                // EAbort.
                form.B_Sair.click();
            }
        });
        if (complete)
            detail.B_FecharReabrir.click();
        else
            EXPECT_THROW(detail.B_FecharReabrir.click(), EAbort);
        EXPECT_TRUE(offered);
        // Zero means the script was used, so the form really opened; an unopened form would leave
        // it waiting.
        EXPECT_EQ(services().modal.pendingScripts(), 0);
        EXPECT_EQ(F_OrdemCompraDiretaDetalhePagamentoDadosBancarios, nullptr);  // released
        // The list is the same in both passes: after the data are completed the check passes
        // without a second warning, and the close question is not asked again.
        EXPECT_EQ(shownTexts(), (std::vector<std::string>{kCloseQuestion, pending}));
        EXPECT_EQ(services().messages.shown().back().kind, ui::MessageKind::Warning);
        EXPECT_EQ(order101("NVL(APROVADO, '-')"), complete ? "S" : "-");
        EXPECT_EQ(detail.B_FecharReabrir.caption(), complete ? "&Reabrir" : "&Fechar");
        list().MainTable.cancel();
    }
}

// Here the status comes from stored columns alone: no close is clicked, the row is updated
// directly and the form opened on it.
TEST_F(ClosingTest, EachStoredStatusSetsTheEditingTheButtonAndTheColour) {
    struct Case {
        // The SET part of an UPDATE; columns it doesn't name keep what resetData() left in them.
        const char* stored;
        const char* status;
        bool editable;
        const char* caption;
        // The caption alone doesn't tell whether the button works: approved but unsent, rejected
        // and received orders read "&Reabrir" with the button disabled.
        bool enabled;
        ui::Color colour;
    };
    // The forecast is set relative to today, so the cases don't age: five days ahead is awaiting
    // receipt, five days back is overdue. A DATA_BAIXA makes an approved and sent order received.
    const Case cases[] = {
        {"APROVADO = NULL, WORKFLOW = 0", kPending, true, "&Fechar", true, ui::Color::Red},
        {"APROVADO = NULL, WORKFLOW = 1", kReleasedForApproval, false, "&Reabrir", true, ui::Color::Navy},
        {"APROVADO = 'S', ENVIADA = 0", kApproved, false, "&Reabrir", false, ui::Color::Navy},
        {"APROVADO = 'S', ENVIADA = 1, PREVISAO_ENTREGA = TRUNC(SYSDATE) + 5", kAwaitingReceipt, false, "&Reabrir",
         true, ui::Color::Navy},
        {"APROVADO = 'S', ENVIADA = 1, PREVISAO_ENTREGA = TRUNC(SYSDATE) - 5", kReceiptOverdue, false, "&Reabrir",
         true, ui::Color::Navy},
        {"APROVADO = 'N'", kRejected, false, "&Reabrir", false, ui::Color::Red},
        {"APROVADO = 'S', ENVIADA = 1, DATA_BAIXA = TRUNC(SYSDATE)", "Recebido", false, "&Reabrir", false,
         ui::Color::Navy},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        resetData();
        // Must run before editOrder(), which loads the row and sets up the controls from its
        // status.
        execute(std::string("UPDATE QUELM_MAT.ORDEM_COMPRA SET ") + c.stored + " WHERE NUMERO_ORDEM_COMPRA = 101");
        TF_OrdemCompraDiretaDetalhe& detail = editOrder(101);
        EXPECT_EQ(list().MainTable.fieldByName("SITUACAO_COMPRA").asString(), c.status);
        EXPECT_EQ(detail.permiteAlteracao, c.editable);
        // Only the pending status allows editing, so the supplier field and the add button have to
        // follow permiteAlteracao in every case.
        EXPECT_EQ(detail.edtFornecedor.readOnly(), !c.editable);
        EXPECT_EQ(detail.B_Adiciona.enabled(), c.editable);
        EXPECT_EQ(detail.B_FecharReabrir.caption(), c.caption);
        EXPECT_EQ(detail.B_FecharReabrir.enabled(), c.enabled);
        EXPECT_EQ(detail.txtSituacao.fontColor(), c.colour);
        list().MainTable.cancel();
    }
}

}  // namespace
}  // namespace quelm::purchase_orders
