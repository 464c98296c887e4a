// The error dialog as the application's exception handler: the database's
// wording of an error, the copied texts, the silent abort, and the
// accounting-inconsistency path.
#include <gtest/gtest.h>

#include "forms_database.h"
#include "foundation/error/accounting_inconsistency_list.h"
#include "foundation/error/error_dialog.h"
#include "host/host_programs.h"
#include "platform/core/application.h"
#include "platform/db/query.h"
#include "platform/db/record_changed.h"
#include "platform/sql/database.h"
#include "support/parent_rows.h"
#include "platform/ui/scripted_services.h"

namespace quelm::foundation {
namespace {

using testing_support::FormsDatabase;

class ErrorDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        FormsDatabase::instance().reset();
        // Leaves ORA-00001 as the one error with a stored wording, so the other tests see how
        // errors without one are shown.
        session().execute("DELETE FROM QUELM.MENSAGEM_ERRO");
        session().execute(
            "INSERT INTO QUELM.MENSAGEM_ERRO (CODIGO_ERRO, MENSAGEM) VALUES ('ORA-00001', 'Registro já cadastrado!')");
        // The application object outlives the test, so its handler is kept here and put back in
        // TearDown.
        savedHandler = application().onException;
        InstallErrorHandler();
    }
    void TearDown() override {
        application().onException = savedHandler;
        // Some tests unregister or replace host programs. Registering them again keeps that from
        // reaching later tests, and drops replacements that refer to a finished test's locals.
        host::registerHostPrograms();
        // The streamed part is evaluated only when the expectation fails, so front() is not called
        // on an empty list.
        EXPECT_TRUE(services.failures.empty()) << services.failures.entries().front();
    }
    static sql::Session& session() { return FormsDatabase::instance().session(); }

    // Raises the database's own error for a duplicate key and hands it to
    // the application as the event loop would.
    void failOnDuplicateKey() {
        application().run([] {
            db::Query insert;
            insert.setDatabaseName("Data_Base");
            // ID 1 already belongs to a sample row, so the insert breaks the unique key.
            insert.sql().add("INSERT INTO QUELM.TESTE_CADASTRO (ID, NOME) VALUES (1, 'REPETIDO')");
            insert.execSql();
        });
    }

    // Expects the error dialog: records what it shows, then runs closing.
    void expectDialog(std::string* shown, std::string* technical, std::function<void(TF_Erro&)> closing) {
        // The callback runs after this function has returned, so it copies the pointers and
        // closing. The strings behind the pointers must live until the dialog has been shown; a
        // null pointer means that the text is not wanted.
        services.modal.expect("F_Erro", [=](ui::Form& form) {
            auto& dialog = static_cast<TF_Erro&>(form);
            if (shown) *shown = dialog.Memo1.text();
            if (technical) *technical = dialog.sMensagemTecnica;
            closing(dialog);
        });
    }

    testing_support::ScopedErrorDialog errorDialog;
    ui::ScriptedServices services;
    Application::ExceptionHandler savedHandler;
};

TEST_F(ErrorDialogTest, ADatabaseErrorIsShownInTheDatabasesWordingAndCopiedWithItsTechnicalText) {
    std::string shown, technical;
    expectDialog(&shown, &technical, [](TF_Erro& dialog) {
        dialog.Copiarinformaestcnicas1.click();
        dialog.Memo1.setFocus();
        dialog.pressKey(ui::KeyStroke::parse("Enter"));  // Fechar1
    });
    failOnDuplicateKey();

    EXPECT_EQ(services.modal.shownForms(), std::vector<std::string>{"F_Erro"});
    EXPECT_EQ(shown, "Registro já cadastrado!");
    // The memo shows only the stored wording, while the technical text keeps the database's code
    // for whoever gets the copy.
    EXPECT_NE(technical.find("ORA-00001"), std::string::npos);
    EXPECT_EQ(F_Erro->modalResult(), ui::ModalResult::Ok);
    // Both blocks go to the clipboard in a single write; two writes would leave just the second
    // one there.
    ASSERT_EQ(services.clipboard.history().size(), 1u);
    EXPECT_EQ(services.clipboard.text(), "****** Mensagem Exibida ******\r\nRegistro já cadastrado!\r\n\r\n\r\n"
                                         "****** Mensagem Técnica ******\r\n" + technical + "\r\n");
}

TEST_F(ErrorDialogTest, AnApplicationErrorShowsItsOwnTextAndTheOkButtonCloses) {
    std::string shown;
    expectDialog(&shown, nullptr, [](TF_Erro& dialog) { dialog.SpeedButton1.userClick(); });
    // Oracle reserves the codes 20000 to 20999 for errors raised by applications. The code in
    // front and the ORA-06512 stack line are dropped, leaving the text between them.
    application().handleException(
        std::make_exception_ptr(EDatabaseError("ORA-20001: Pedido bloqueado\nORA-06512: at line 3", 20001)));
    EXPECT_EQ(shown, "Pedido bloqueado");
}

TEST_F(ErrorDialogTest, ASaveRefusedOverAnotherUsersChangeOrRemovalIsAWarningNotTheDialog) {
    const struct {
        std::exception_ptr refusal;
        const char* message;
    } cases[] = {
        {std::make_exception_ptr(db::ERecordChanged("QUELM_VEN.ORDEM_VENDA", "CODIGO_DESPACHANTE")),
         kRecordChangedMessage},
        {std::make_exception_ptr(db::ERecordRemoved("QUELM_VEN.ORDEM_VENDA_ITEM")), kRecordRemovedMessage},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // Cleared in each round, so the count of one and the entry at index 0 belong to the
        // current case.
        services.messages.clear();
        services.messages.queue({std::nullopt, std::string(c.message), 0});
        application().handleException(c.refusal);
        EXPECT_TRUE(services.modal.shownForms().empty());
        ASSERT_EQ(services.messages.shown().size(), 1u);
        EXPECT_EQ(services.messages.shown()[0].kind, ui::MessageKind::Warning);
        EXPECT_EQ(services.messages.shown()[0].caption, ".:: Advertência ::.");
        EXPECT_EQ(services.messages.shown()[0].text, c.message);
    }
}

TEST_F(ErrorDialogTest, CopyingAnEmptyMemoStillWritesBothHeaders) {
    F_Erro->Memo1.setText("");
    F_Erro->sMensagemTecnica = "x";
    // The handler is called directly on the existing dialog, without showing it. The empty memo
    // leaves a blank line under the first header, and the technical block still follows.
    F_Erro->Copiarinformaestcnicas1Click(nullptr);
    EXPECT_EQ(services.clipboard.text(),
              "****** Mensagem Exibida ******\r\n\r\n\r\n****** Mensagem Técnica ******\r\nx\r\n");
}

TEST_F(ErrorDialogTest, ASilentAbortNeverReachesTheDialog) {
    // run() returns false for the aborted action. The next line hands an abort straight to
    // Translate, so the dialog's own handling is checked even if run() does not pass aborts on.
    EXPECT_FALSE(application().run([] { Abort(); }));
    F_Erro->Translate(nullptr, EAbort());
    EXPECT_TRUE(services.modal.shownForms().empty());
}

TEST_F(ErrorDialogTest, WhenTheDatabaseCannotTranslateTheMessageItselfIsShown) {
    // Without this program the lookup of the wording cannot work. The trouble during the lookup
    // must not hide the original error, whose own message is shown instead.
    sql::unregisterHostProgram("QUELM.PKG_ERRO.MENSAGEM_ERRO");
    std::string shown;
    expectDialog(&shown, nullptr, [](TF_Erro& dialog) { dialog.SpeedButton1.click(); });
    application().handleException(std::make_exception_ptr(Exception("Falha qualquer")));
    EXPECT_EQ(shown, "Falha qualquer");
}

// Builds on the error dialog fixture, because the accounting errors enter through the same
// application handler and may end in the same dialog.
class AccountingInconsistencyTest : public ErrorDialogTest {
protected:
    // Company 1 is written first because the pending row names it. The description has 300
    // characters so that the listing test can see it cut to 250.
    void pending(const std::string& user, const std::string& chave, const std::string& especie,
                 const std::string& data) {
        ::quelm::testing_support::writeParents(session(), {::quelm::testing_support::company(1)});
        session().execute(
            "INSERT INTO QUELM_FIS.INCONSISTENCIA_PENDENTE (USUARIO, CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, "
            "DOCUMENTO, DESCRICAO_ERRO) VALUES (:U, 1, TO_DATE(:D, 'DD/MM/YYYY'), :C, :E, '123', :X)",
            {{"U", Variant(user)}, {"C", Variant(chave)}, {"E", Variant(especie)}, {"D", Variant(data)},
             {"X", Variant(std::string(300, 'x'))}});
    }
    int64_t count(const std::string& table) {
        // The argument is pasted into the statement as it stands, which lets callers add a WHERE
        // clause behind the table name.
        auto statement = session().prepare("SELECT COUNT(*) FROM " + table);
        statement->execute();
        statement->next();
        return statement->value(0).toInt64();
    }
    void raiseCtb() {
        // An error of this form, with CTB_ONLINE in its text, takes the path of the inconsistency
        // list instead of going straight to the error dialog.
        application().handleException(
            std::make_exception_ptr(EDatabaseError("ORA-20900: CTB_ONLINE: lançamento inconsistente", 20900)));
    }
};

TEST_F(AccountingInconsistencyTest, TheRecordedInconsistenciesAreListedThenClearedAndNoErrorIsShown) {
    // The row with the later date is written first, so finding A at the top shows that the list is
    // sorted. The third row belongs to another user and must be neither listed nor deleted.
    pending("QUELM", "B", "NF", "02/03/2024");
    pending("QUELM", "A", "NF", "01/03/2024");
    pending("OUTRO", "C", "NF", "01/03/2024");
    // The values are copied out while the window is open, because its global pointer is null again
    // once raiseCtb() returns.
    int rows = -1;
    std::string footer, first, descricao, periodo;
    // Answers the message that the list's print button brings up while the window is open.
    services.messages.queue({ui::MessageButton::Ok, kReportUnavailableMessage, 0});
    services.modal.expect("F_ProcessarContabilizacaoInconsistencia", [&](ui::Form& form) {
        auto& list = static_cast<TF_ProcessarContabilizacaoInconsistencia&>(form);
        EXPECT_EQ(&list, F_ProcessarContabilizacaoInconsistencia);
        EXPECT_EQ(list.caption(), "Inconsistências Contábeis");
        rows = list.cxGrid1DBTableView1.recordCount();
        footer = list.cxGrid1DBTableView1.footerSummaryText(0);
        first = list.Q_Inconsistencia.fieldByName("CHAVE").asString();
        descricao = list.Q_Inconsistencia.fieldByName("DESCRICAO").asString();
        periodo = list.sPeriodoContabil;
        list.B_Imprime.userClick();
        list.pressKey(ui::KeyStroke::parse("Esc"));  // Sair1
    });
    raiseCtb();

    EXPECT_EQ(services.modal.shownForms(), std::vector<std::string>{"F_ProcessarContabilizacaoInconsistencia"});
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(footer, "Total:2");
    EXPECT_EQ(first, "A");
    EXPECT_EQ(descricao.size(), 250u);
    EXPECT_NE(periodo.find(" a "), std::string::npos);
    EXPECT_EQ(F_ProcessarContabilizacaoInconsistencia, nullptr);
    // Afterwards the recorded rows are gone and so are this user's pending ones, while the row of
    // OUTRO is still there.
    EXPECT_EQ(count("QUELM_FIS.INCONSISTENCIA_CONTABILIZACAO"), 0);
    EXPECT_EQ(count("QUELM_FIS.INCONSISTENCIA_PENDENTE WHERE USUARIO = 'QUELM'"), 0);
    EXPECT_EQ(count("QUELM_FIS.INCONSISTENCIA_PENDENTE WHERE USUARIO = 'OUTRO'"), 1);
}

TEST_F(AccountingInconsistencyTest, WithoutInconsistenciesNoWindowOpensAndBothBlocksStillRun) {
    std::vector<std::string> calls;
    auto record = [&calls](const char* name) {
        sql::HostProgramInfo info;
        info.isProcedure = true;
        // The name is captured by value because this lambda outlives the call of record. The
        // vector is captured by reference, which holds as long as the programs run within this
        // test.
        info.call = [&calls, name](sql::Session&, std::vector<Variant>&) {
            calls.push_back(name);
            return Variant::null();
        };
        return info;
    };
    sql::registerHostProgram("QUELM_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA", record("grava"));
    sql::registerHostProgram("QUELM_FIS.PKG_INCONSISTENCIA_CONTABIL.ZERA_INCONSISTENCIA", record("zera"));
    raiseCtb();
    EXPECT_TRUE(services.modal.shownForms().empty());
    // Recording comes before the reset, since the reset clears what the recording reads. Both run
    // even when there is nothing to list.
    EXPECT_EQ(calls, (std::vector<std::string>{"grava", "zera"}));
}

TEST_F(AccountingInconsistencyTest, AFailedRecordingStillResetsAndShowsTheMessage) {
    // Recording now fails while the reset program stays registered. The zero count at the end
    // shows that the reset ran all the same.
    sql::unregisterHostProgram("QUELM_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA");
    pending("QUELM", "A", "NF", "01/03/2024");
    std::string shown;
    expectDialog(&shown, nullptr, [](TF_Erro& dialog) { dialog.SpeedButton1.click(); });
    raiseCtb();
    // The original error is shown, not the one from the failed recording. Here the text keeps its
    // ORA-20900 prefix, while the 20001 error in the earlier test loses its own.
    EXPECT_EQ(shown, "ORA-20900: CTB_ONLINE: lançamento inconsistente");
    EXPECT_EQ(count("QUELM_FIS.INCONSISTENCIA_PENDENTE"), 0);
}

}  // namespace
}  // namespace quelm::foundation
