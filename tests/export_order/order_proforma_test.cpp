// The proforma of an order: its acceptance rules with their messages, the
// terms it copies, the fields it locks, the production companies it writes
// at once, and an order already in production keeping its proforma.
#include "export_order/order_proforma.h"
#include "support/order_workspace_fixture.h"

namespace quelm::export_order::testing_support {
namespace {

using OrderProforma = OrderWorkspaceTest;

// Each script fragment ends in a newline, so tests can append further steps directly. Grid rows
// are picked by position, not by order number.
const char* kOpenOrder4 = "row grdOVDBTableView1 3\nclick B_Altera\n";
// The answer line precedes the click that raises the question, as it does for every scripted
// message here. Answering No discards the edit.
const char* kLeaveWithoutSaving =
    "answer No \"Dados alterados. Deseja gravar o registro?\"\n"
    "click B_Sair\n";

// One refused number and the message it must raise. The position in the array matters too, because
// the recorded messages are later read by the same index.
struct RefusalCase {
    const char* number;
    const char* message;
};

// All eight numbers go through a single opening of the order, so each refusal must leave the field
// usable for the next one.
TEST_F(OrderProforma, ARefusedProformaIsClearedAndKeepsTheFocus) {
    // A number linked to another order gets the same message as one that does not exist.
    const RefusalCase cases[] = {
        {"P-NAOEXISTE", kProformaNotFound},
        {"P-OUTRA", kProformaNotFound},  // linked to order 2
        {"P-SEMIMP", kProformaWithoutImporter},
        {"P-SEMITEM", kProformaWithoutItems},
        {"P-ITEMSEMPROD", kProformaItemWithoutProduct},
        {"P-SEMEMP", kProformaWithoutProductionCompany},  // the company distributes production
        {"P-PENDENTE", kProformaNotApproved},        // the company approves proformas
        {"P-NAOREG", kProformaNotRegularized},
    };
    std::string script = kOpenOrder4;
    for (const RefusalCase& c : cases) {
        script += std::string("answer OK \"") + c.message + "\"\n";
        script += std::string("text edtProforma ") + c.number + "\n";
        script += "key edtProforma Tab\n";
        script += "expect edtProforma.Focused True\n";
        script += "expect edtProforma.Text \"\"\n";
        script += "expect dbeImportadorProforma.Text \"\"\n";
    }
    // No answer is queued for the save question, unlike in kLeaveWithoutSaving, because the
    // refusals are expected to leave nothing to save.
    runInWorkspace(script + "click B_Sair\n");  // every refusal put the row back as it was
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(services().messages.shown()[i].kind, ui::MessageKind::Warning);
    // A refusal has to come before the production companies are written. Accepting P-OK on this
    // same order leaves two rows here.
    EXPECT_EQ(database().value("SELECT COUNT(*) FROM QUELM_VEN.ORDEM_VENDA_LINHA_PRODUCAO WHERE ID_ORDEM_VENDA = 4").toInt64(), 0);
}

// Takes P-OK through the search button, then clears the field by hand. Clearing releases the locks
// but not the copied terms, so the order still counts as changed and leaving it raises the save
// question.
TEST_F(OrderProforma, AnAcceptedProformaCopiesItsTermsAndLocksThem) {
    // The std::string is needed because two plain character pointers cannot be added. The adjacent
    // literals after it merge into one before the addition.
    runInWorkspace(std::string(kOpenOrder4) +
                   "search P-OK\n"
                   "click btnProforma\n"
                   "expect edtProforma.Text P-OK\n"
                   "expect dbeImportadorProforma.Text PACIFICO SPA\n"
                   // The terms, each through its own exit.
                   "expect dbeCliente.Text PACIFICO SPA\n"
                   "expect dbeNomeComprador.Text PACIFICO SPA\n"
                   "expect dbePais.Text CHILE\n"
                   "expect dbeDestinoAbate.Text LISTA GERAL\n"
                   "expect dbePortoDestino.Text SAN ANTONIO\n"
                   "expect dbeMoeda.Text EURO\n"
                   "expect dbeFormaPagamento.Text CASH AGAINST DOCUMENTS\n"
                   "expect dbeIncoterms.Text COST AND FREIGHT\n"
                   "expect rgPrePagamento.Value F\n"
                   "expect rgPrePagamento.Enabled False\n"
                   // What the proforma fixes is locked.
                   "expect DBEdit11.ReadOnly True\n"
                   "expect DBEdit11.Color BtnFace\n"
                   "expect b_moeda.Enabled False\n"
                   "expect DBEdit6.ReadOnly True\n"
                   "expect b_pais.Enabled False\n"
                   "expect edtPortoDestino.ReadOnly True\n"
                   "expect DBEdit10.ReadOnly True\n"
                   "expect b_incoterms.Enabled False\n"
                   "expect DBEdit4.ReadOnly True\n"
                   "expect SpeedButton9.Enabled False\n"
                   "expect DTVProduto.Inserting False\n"
                   "expect DTVProduto.NewItemRowVisible False\n"
                   "expect b_AdicionaProduto.Enabled False\n"
                   "expect btnCopiar.Enabled False\n"
                   "expect SpeedButton8.Enabled True\n"
                   // Clearing it unlocks the fields and keeps the copied values.
                   "text edtProforma \"\"\n"
                   "key edtProforma Tab\n"
                   "expect DBEdit11.ReadOnly False\n"
                   "expect b_moeda.Enabled True\n"
                   "expect DBEdit4.ReadOnly False\n"
                   "expect DTVProduto.Inserting True\n"
                   "expect dbeMoeda.Text EURO\n"
                   "expect dbeImportadorProforma.Text \"\"\n" +
                   kLeaveWithoutSaving);
    // The production companies were rebuilt at once, whatever became of the edit.
    EXPECT_EQ(database().value("SELECT COUNT(*) FROM QUELM_VEN.ORDEM_VENDA_LINHA_PRODUCAO WHERE ID_ORDEM_VENDA = 4 "
                               "AND CODIGO_EMPRESA IN (1, 2) AND ID_LINHA_PRODUCAO IS NULL")
                  .toInt64(),
              2);
    // The search offered only what the order may take, with its values bound.
    ASSERT_EQ(services().search.requests().size(), 1u);
    // This checks only that the button hands over that SQL text unchanged. Which proformas it lets
    // through is tested separately below.
    EXPECT_EQ(services().search.requests()[0].sql, ProformaSearchSql());
    EXPECT_EQ(services().search.requests()[0].resultField, "Proforma");
}

TEST_F(OrderProforma, AReadOnlyShowingWritesNoProductionCompanies) {
    // Set before the workspace opens, so the detail is already restricted when it appears. The
    // disabled B_Grava confirms that.
    database().session().execute("UPDATE QUELM.USUARIO_RESTRICAO SET NO_UPDATE = 1 WHERE USUARIO = 'QUELM'");
    // With the search button disabled, the number is put straight into the field, and Tab runs the
    // exit lookup. The importer still shows, so the lookup itself works without the right to
    // update.
    runInWorkspace(std::string(kOpenOrder4) +
                   "expect B_Grava.Enabled False\n"
                   "expect btnProforma.Enabled False\n"
                   "text edtProforma P-OK\n"
                   "key edtProforma Tab\n"
                   "expect dbeImportadorProforma.Text PACIFICO SPA\n"
                   "click B_Sair\n");
    // In an editable order these rows survive even a discarded edit, so zero means the write was
    // skipped, not undone on leaving.
    EXPECT_EQ(database().value("SELECT COUNT(*) FROM QUELM_VEN.ORDEM_VENDA_LINHA_PRODUCAO WHERE ID_ORDEM_VENDA = 4")
                  .toInt64(),
              0);
    EXPECT_TRUE(database().value("SELECT ID_PROFORMA FROM QUELM_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = 4").isNull());
}

TEST_F(OrderProforma, TheSearchOffersOnlyFreeApprovedRegularizedProformas) {
    // Each number is queued as the search's answer, and the click must throw. The cancelled search
    // at the end must not throw, and the empty number then also shows that none of the four
    // attempts left anything in the order.
    withDetail(3, [&](TF_OrdemVendaExportacaoDetalhe& detail) {
        for (const char* refused : {"P-OUTRA", "P-PENDENTE", "P-NAOREG", "P-PROD"}) {
            SCOPED_TRACE(refused);
            services().search.answerValue(refused);
            EXPECT_THROW(detail.btnProformaClick(&detail), Exception);
        }
        services().search.answerCancel();
        detail.btnProformaClick(&detail);
        EXPECT_TRUE(detail.orderField("NUMERO_PROFORMA").isNull());
    });
}

TEST_F(OrderProforma, TheSameNumberAgainChangesNothing) {
    // Closing the query by hand first turns its state into a detector: a lookup during the exit
    // would open it again.
    withDetail(1, [&](TF_OrdemVendaExportacaoDetalhe& detail) {  // order 7, proforma P-PROD
        detail.Q_Proforma.close();
        detail.edtProformaExit(&detail);
        EXPECT_FALSE(detail.Q_Proforma.active());  // no query ran
        EXPECT_EQ(detail.orderField("ID_PROFORMA").asInteger(), 9);
        EXPECT_TRUE(detail.DBEdit6.readOnly());    // still locked by it
    });
    // A different number on this order raises the production refusal, so silence here shows that
    // an unchanged number is let through without it.
    EXPECT_TRUE(messages().empty());
}

// Unlike the refusals on order 4, which blank the field, this one restores the stored number.
TEST_F(OrderProforma, AnOrderInProductionKeepsItsProforma) {
    // Only one answer is queued, so the second Tab must pass without a message.
    runInWorkspace(
        "row grdOVDBTableView1 1\n"  // order 7
        "click B_Altera\n"
        "answer OK \"" + std::string(kProformaProduction) + "\"\n"
        "text edtProforma P-OK\n"
        "key edtProforma Tab\n"
        "expect edtProforma.Focused True\n"
        "expect edtProforma.Text P-PROD\n"
        "key edtProforma Tab\n"  // back at its own number: accepted
        "expect edtProforma.Focused False\n"
        "click B_Sair\n");
}

TEST_F(OrderProforma, AnOrderWithoutContractLosesItsProforma) {
    // The proforma is taken before the category changes, since otherwise the field would be empty
    // anyway and the check for clearing would prove nothing.
    runInWorkspace(
        "click B_Novo\n"
        "search P-OK\n"
        "click btnProforma\n"
        "expect edtProforma.Text P-OK\n"
        "text rgCategoria \"Sem Contrato\"\n"
        "expect edtProforma.Text \"\"\n"
        "expect edtProforma.ReadOnly True\n"
        "expect btnProforma.Enabled False\n" +
        std::string(kLeaveWithoutSaving));
}

}  // namespace
}  // namespace quelm::export_order::testing_support
