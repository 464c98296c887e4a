// The document e-mail dialog: a real sending through the test SMTP server
// from the logged-on employee's account, and what is kept of the password.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "export_shipment/document_email_dialog.h"
#include "foundation/forms/password_prompt.h"
#include "foundation/order_list_access.h"
#include "platform/core/exceptions.h"
#include "platform/mail/mail_library.h"
#include "platform/ui/scripted_services.h"
#include "support/host_database.h"
#include "support/scoped_module_config.h"
#include "support/smtp_test_server.h"

namespace quelm::export_shipment {
namespace {

using testing_support::SmtpTestServer;

constexpr const char* kMailKey = "chave-dos-testes-de-email-0001";
constexpr int kEntity = 900;

// The host's shared test database with the alias "Data_Base" attached to
// its host session.
class EmailDatabase {
public:
    EmailDatabase() : host_(testing_support::HostDatabase::instance()) { host_.attachDataBaseAlias(); }

    sql::Session& session() { return host_.hostSession(); }
    const std::filesystem::path& folder() const { return host_.folder(); }

    // The company's mail server and the employee of the user QUELM, afresh.
    void reset(int port, int authentication, int ssl, bool withEmployee = true) {
        sql::Session& s = session();
        s.execute("DELETE FROM QUELM_RH.FUNCIONARIO");
        s.execute("DELETE FROM QUELM_VEN.ENTIDADE");
        s.execute("DELETE FROM QUELM_FIS.EMPRESA");
        s.execute("INSERT INTO QUELM_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, ENDERECO, NUMERO, SMTP, PORTA, POP3, "
                  "E_MAIL, FONE, POSSUI_CONEXAO_SEGURA_SSL, UTILIZA_AUTENTICACAO_SERVIDOR) VALUES (1, "
                  "'FRIGORIFICO TESTE S/A', 'RUA A', '10', '127.0.0.1', :port, 110, 'exporta@teste.com', '1234', "
                  ":ssl, :authentication)",
                  {{"port", Variant(port)}, {"ssl", Variant(ssl)}, {"authentication", Variant(authentication)}});
        s.execute("INSERT INTO QUELM_VEN.ENTIDADE (ID_ENTIDADE, NOME, E_MAIL, SENHA_AUTENTICACAO_MAIL, "
                  "GRAVAR_SENHA_AUTENTICACAO_MAIL) VALUES (:id, 'PAULO ALVES', 'paulo@teste.com', NULL, 0)",
                  {{"id", Variant(kEntity)}});
        if (withEmployee)
            s.execute("INSERT INTO QUELM_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, ID_ENTIDADE) "
                      "VALUES (1, 'PAULO ALVES', 'QUELM', :id)",
                      {{"id", Variant(kEntity)}});
    }

    void storePassword(const Variant& text, int keep) {
        session().execute("UPDATE QUELM_VEN.ENTIDADE SET SENHA_AUTENTICACAO_MAIL = :t, "
                          "GRAVAR_SENHA_AUTENTICACAO_MAIL = :k WHERE ID_ENTIDADE = :id",
                          {{"t", text}, {"k", Variant(keep)}, {"id", Variant(kEntity)}});
    }

    // SENHA_AUTENTICACAO_MAIL (Null: nullopt) and the flag.
    std::pair<std::optional<std::string>, int> kept() {
        auto st = session().prepare("SELECT SENHA_AUTENTICACAO_MAIL, GRAVAR_SENHA_AUTENTICACAO_MAIL "
                                    "FROM QUELM_VEN.ENTIDADE WHERE ID_ENTIDADE = :id");
        st->bind("id", Variant(kEntity));
        st->execute();
        if (!st->next()) return {std::nullopt, -1};
        const Variant text = st->value(0);
        return {text.isNull() ? std::nullopt : std::optional<std::string>(text.toString()),
                static_cast<int>(st->value(1).toInt64())};
    }

private:
    testing_support::HostDatabase& host_;
};

EmailDatabase& database() {
    static EmailDatabase instance;
    return instance;
}

// The order list as the shipment forms see it: company 1 chosen.
struct ListOfCompanyOne : foundation::OrderListAccess {
    Variant currentCompany() const override { return Variant(1); }
};

class DocumentEmailTest : public ::testing::Test {
protected:
    void SetUp() override {
        database();
        useMailKey(kMailKey);
        attachment_ = database().folder() / "Invoice 7.pdf";
        std::ofstream(attachment_, std::ios::binary) << "%PDF-1.4 invoice";
    }
    void TearDown() override {
        config_.reset();
        std::filesystem::remove(attachment_);
    }

    // The tests' configuration with the mail key (none: no key) while the test runs.
    void useMailKey(const std::optional<std::string>& key) {
        config_.reset();
        config_.emplace(testing_support::kTestRolePassword, testing_support::kTestOfflinePassword, key);
    }

    // Shows the dialog, types the recipient, subject and body, presses OK
    // and answers the message that follows; `prompt` acts on the password
    // prompt when one is expected. True when the OK ended in a silent abort.
    bool sendThroughDialog(const std::string& recipient, const std::string& subject, const std::string& body,
                           const std::string& expectedMessage,
                           const std::function<void(foundation::TF_AutenticaSenha&)>& prompt = {}) {
        auto dialog = ui::makeForm<TF_OrdemVendaExportacaoDocumentosEmail>();
        dialog->arquivo = attachment_.string();
        bool aborted = false;
        services.messages.queue({ui::MessageButton::Ok, expectedMessage, 0});
        services.modal.expect("F_OrdemVendaExportacaoDocumentosEmail", [&](ui::Form&) {
            EXPECT_EQ(dialog->Memo1.text(), "");
            dialog->Edit1.userType(recipient);
            dialog->Edit2.userType(subject);
            dialog->Memo1.userType(body);
            if (prompt)
                services.modal.expect("F_AutenticaSenha", [&](ui::Form& shown) {
                    prompt(static_cast<foundation::TF_AutenticaSenha&>(shown));
                });
            try {
                dialog->SpeedButton2Click(&dialog->SpeedButton2);
            } catch (const EAbort&) {
                aborted = true;
            }
        });
        dialog->Memo1.setText("left from before");
        dialog->showModal();
        EXPECT_EQ(dialog->modalResult(), ui::ModalResult::Ok);
        EXPECT_EQ(services.modal.pendingScripts(), 0);
        return aborted;
    }

    // The password prompt answered with `password` and "Lembrar Senha" ticked.
    static std::function<void(foundation::TF_AutenticaSenha&)> rememberedPassword(const std::string& password) {
        return [password](foundation::TF_AutenticaSenha& prompt) {
            prompt.edtSenha.setText(password);
            prompt.cbGravaSenha.setChecked(true);
            prompt.B_ConfirmaClick(&prompt.B_Confirma);
        };
    }

    ui::ScriptedServices services;
    ListOfCompanyOne list_;
    foundation::OrderListRegistration registration_{list_};
    std::optional<testing_support::ScopedModuleConfig> config_;
    std::filesystem::path attachment_;
};

TEST_F(DocumentEmailTest, SendsFromTheEmployeesAccountAndClearsAPasswordNoLongerNeeded) {
    SmtpTestServer server;
    database().reset(server.port(), /*authentication*/ 0, /*ssl*/ 0);
    database().storePassword(Variant(mail::Encrypt("antiga")), 1);

    EXPECT_FALSE(sendThroughDialog("Ana@X.COM; Beto@Y.COM", "Documentos da invoice 7", "Segue o documento.",
                                   kEmailEnviadoMessage));
    ASSERT_EQ(services.messages.shown().size(), 1u);
    EXPECT_EQ(services.messages.shown()[0].kind, ui::MessageKind::Information);
    const auto mails = server.messages();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].recipients, (std::vector<std::string>{"ana@x.com", "beto@y.com"}));
    EXPECT_EQ(mails[0].mailFrom, "paulo@teste.com");
    EXPECT_EQ(mails[0].from, "paulo@teste.com");
    EXPECT_EQ(mails[0].login, "");  // the company's server wants no login
    EXPECT_EQ(mails[0].subject, "Documentos da invoice 7");
    EXPECT_EQ(mails[0].body, "Segue o documento.");
    EXPECT_EQ(mails[0].attachments.at("Invoice 7.pdf"), "%PDF-1.4 invoice");
    EXPECT_EQ(database().kept(), std::make_pair(std::optional<std::string>(), 0));
}

TEST_F(DocumentEmailTest, WhatIsKeptOfThePasswordAfterTheSending) {
    struct Case {
        const char* what;
        bool remember;
        bool cancelPrompt;
        std::vector<std::string> refused;
        bool sent;
    };
    const Case cases[] = {
        {"remembered", true, false, {}, true},
        {"not remembered", false, false, {}, true},
        {"prompt cancelled", true, true, {}, false},
        {"recipient refused", true, false, {"ana@x.com"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SmtpTestServer server({"paulo@teste.com:Senha#2026", c.refused});
        database().reset(server.port(), /*authentication*/ 1, /*ssl*/ 0);
        const std::string before = mail::Encrypt("Senha#2026");
        database().storePassword(Variant(before), 1);
        services.messages.clear();

        const bool aborted = sendThroughDialog(
            "ana@x.com", "Invoice", "Corpo", c.sent ? kEmailEnviadoMessage : kProblemasEnvioMessage,
            [&](foundation::TF_AutenticaSenha& prompt) {
                // The kept password is offered, with the box ticked.
                EXPECT_EQ(prompt.edtEmail.text(), "paulo@teste.com");
                EXPECT_TRUE(prompt.cbGravaSenha.checked());
                EXPECT_EQ(prompt.edtSenha.text(), "Senha#2026");
                if (c.cancelPrompt) {
                    prompt.B_SairClick(&prompt.B_Sair);
                    return;
                }
                prompt.cbGravaSenha.setChecked(c.remember);
                prompt.B_ConfirmaClick(&prompt.B_Confirma);
            });
        EXPECT_EQ(aborted, !c.sent);
        EXPECT_EQ(server.messages().size(), c.sent ? 1u : 0u);
        const auto [text, flag] = database().kept();
        if (!c.sent) {
            EXPECT_EQ(text, std::optional<std::string>(before));  // untouched
            EXPECT_EQ(flag, 1);
            EXPECT_EQ(services.messages.shown().back().kind, ui::MessageKind::Error);
        } else if (c.remember) {
            ASSERT_TRUE(text);
            EXPECT_NE(*text, before);
            EXPECT_EQ(mail::Decrypt(*text), "Senha#2026");
            EXPECT_EQ(flag, 1);
            EXPECT_EQ(server.messages()[0].login, "paulo@teste.com");
        } else {
            EXPECT_EQ(text, std::nullopt);
            EXPECT_EQ(flag, 0);
        }
        for (const auto& box : services.messages.shown())
            EXPECT_EQ(box.text.find("Senha#2026"), std::string::npos);
    }
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

TEST_F(DocumentEmailTest, AServerSilentAfterTheWholeMessageEndsInTheErrorWithinTheReplyLimit) {
    SmtpTestServer server({.requiredLogin = "paulo@teste.com:Senha#2026", .stall = SmtpTestServer::Stall::EndOfData});
    database().reset(server.port(), /*authentication*/ 1, /*ssl*/ 0);

    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(sendThroughDialog("ana@x.com", "Invoice", "Corpo", kProblemasEnvioMessage,
                                  rememberedPassword("Senha#2026")));
    EXPECT_LT(secondsSince(start), 20.0);  // the message's end is awaited 15 s
    ASSERT_EQ(services.messages.shown().size(), 1u);
    EXPECT_EQ(services.messages.shown()[0].kind, ui::MessageKind::Error);
    EXPECT_TRUE(server.messages().empty());
    EXPECT_EQ(database().kept(), std::make_pair(std::optional<std::string>(), 0));  // nothing kept
}

TEST_F(DocumentEmailTest, AServerThatTookTheMessageButNeverAnswersQuitStillSendsIt) {
    SmtpTestServer server({.requiredLogin = "paulo@teste.com:Senha#2026", .stall = SmtpTestServer::Stall::Quit});
    database().reset(server.port(), /*authentication*/ 1, /*ssl*/ 0);

    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(sendThroughDialog("ana@x.com", "Invoice", "Corpo", kEmailEnviadoMessage,
                                   rememberedPassword("Senha#2026")));
    EXPECT_LT(secondsSince(start), 6.0);  // QUIT's reply is awaited 3 s
    ASSERT_EQ(services.messages.shown().size(), 1u);
    EXPECT_EQ(services.messages.shown()[0].kind, ui::MessageKind::Information);
    ASSERT_EQ(server.messages().size(), 1u);
    EXPECT_EQ(server.messages()[0].login, "paulo@teste.com");
    const auto [text, flag] = database().kept();
    ASSERT_TRUE(text);
    EXPECT_EQ(mail::Decrypt(*text), "Senha#2026");
    EXPECT_EQ(flag, 1);
}

TEST_F(DocumentEmailTest, FailsWithoutAnySendingWhenThereIsNoAccountOrNoWayToKeepThePassword) {
    {
        SCOPED_TRACE("database user without an employee row");
        SmtpTestServer server;
        database().reset(server.port(), /*authentication*/ 1, /*ssl*/ 0, /*withEmployee*/ false);
        EXPECT_TRUE(sendThroughDialog("ana@x.com", "Invoice", "Corpo", kProblemasEnvioMessage));
        EXPECT_TRUE(server.messages().empty());
        EXPECT_EQ(database().kept(), std::make_pair(std::optional<std::string>(), 0));
    }
    {
        SCOPED_TRACE("password to be kept without a mail key");
        SmtpTestServer server({"paulo@teste.com:segredo", {}});
        database().reset(server.port(), /*authentication*/ 1, /*ssl*/ 0);
        useMailKey(std::nullopt);
        EXPECT_TRUE(sendThroughDialog("ana@x.com", "Invoice", "Corpo", kProblemasEnvioMessage,
                                      [](foundation::TF_AutenticaSenha& prompt) {
                                          EXPECT_EQ(prompt.edtSenha.text(), "");
                                          prompt.edtSenha.setText("segredo");
                                          prompt.cbGravaSenha.setChecked(true);
                                          prompt.B_ConfirmaClick(&prompt.B_Confirma);
                                      }));
        EXPECT_TRUE(server.messages().empty());
        EXPECT_EQ(database().kept(), std::make_pair(std::optional<std::string>(), 0));
    }
    {
        SCOPED_TRACE("TLS required of a server without it");
        SmtpTestServer server;
        database().reset(server.port(), /*authentication*/ 0, /*ssl*/ 1);
        EXPECT_TRUE(sendThroughDialog("ana@x.com", "Invoice", "Corpo", kProblemasEnvioMessage));
        EXPECT_TRUE(server.messages().empty());
    }
}

}  // namespace
}  // namespace quelm::export_shipment
