// The mail library: Enviar against a real SMTP server on the loopback
// address, and the stored form of a mail password.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/core/exceptions.h"
#include "platform/mail/mail_library.h"
#include "support/scoped_module_config.h"
#include "support/smtp_test_server.h"

namespace quelm::mail {
namespace {

using testing_support::ScopedModuleConfig;
using testing_support::SmtpTestServer;
using testing_support::attachmentPartHeaders;

struct Sending {
    std::string smtpUser = "ana@exporta.com";
    std::string smtpPassword = "segredo";
    std::string from = "ana@exporta.com";
    std::string fromName;
    std::string recipients = "cliente@importa.cn";
    std::string subject = "Invoice 001/26";
    std::string attachment;
    std::string body = "Segue a invoice.";
    int authentication = 0;
    int ssl = 0;
    int receipt = 0;
};

int send(const SmtpTestServer& server, const Sending& s, int attempts = 1) {
    return Enviar("pop.invalid", 110, "pop-user", "pop-password", "127.0.0.1", server.port(), s.smtpUser,
                  s.smtpPassword, s.from, s.fromName, s.recipients, s.subject, s.attachment, s.body,
                  s.authentication, s.ssl, "text/plain", s.receipt, attempts);
}

// The result of a sending and the seconds it took.
std::pair<int, double> timedSend(const SmtpTestServer& server, const Sending& s, int attempts = 1) {
    const auto start = std::chrono::steady_clock::now();
    const int result = send(server, s, attempts);
    return {result, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()};
}

std::string writeAttachment(const SmtpTestServer& server, const std::string& name, const std::string& bytes) {
    const auto path = server.folder() / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
}

TEST(MailSending, AMessageArrivesWithItsRecipientsSubjectBodyAndAttachment) {
    SmtpTestServer server;
    Sending s;
    s.recipients = "cliente@importa.cn; despachante@porto.com.br";
    s.subject = std::string(300, 'S');
    std::string body;
    for (int line = 1; line <= 120; ++line)
        body += "Linha " + std::to_string(line) + " do corpo com acentuação: açúcar, pêssego e maçã.\n";
    body += std::string(1500, 'x');  // one very long line
    s.body = body;
    std::string bytes;
    for (int i = 0; i < 4096; ++i) bytes += static_cast<char>(i % 256);
    s.attachment = writeAttachment(server, "Invoice 001.pdf", bytes);

    ASSERT_EQ(send(server, s), 1);
    const auto mails = server.messages();
    ASSERT_EQ(mails.size(), 1u);
    const auto& mail = mails[0];
    EXPECT_EQ(mail.mailFrom, "ana@exporta.com");
    EXPECT_EQ(mail.recipients, (std::vector<std::string>{"cliente@importa.cn", "despachante@porto.com.br"}));
    EXPECT_EQ(mail.subject, std::string(255, 'S'));
    EXPECT_EQ(mail.body, body);
    EXPECT_EQ(mail.contentType, "text/plain");
    ASSERT_EQ(mail.attachments.size(), 1u);
    EXPECT_EQ(mail.attachments.begin()->first, "Invoice 001.pdf");
    EXPECT_EQ(mail.attachments.begin()->second, bytes);
    EXPECT_EQ(mail.from, "ana@exporta.com");  // no display name given
    EXPECT_EQ(mail.login, "");                // no login asked for
    EXPECT_EQ(mail.receipt, "");
}

TEST(MailSending, EachArgumentLandsWhereItBelongs) {
    SmtpTestServer server({"vendas@exporta.com:s3nha", {}});
    Sending s;
    s.smtpUser = "vendas@exporta.com";  // (7)
    s.smtpPassword = "s3nha";           // (8)
    s.from = "remetente@exporta.com";   // (9)
    s.fromName = "Exportação Vale";     // (10)
    s.recipients = "a@b.com,c@d.com";   // (11)
    s.subject = "Assunto com acentuação";  // (12)
    s.attachment = writeAttachment(server, "doc.txt", "conteudo");  // (13)
    s.body = "corpo";                   // (14)
    s.authentication = 1;               // (15)
    s.receipt = 1;                      // (18)
    ASSERT_EQ(send(server, s), 1);
    const auto mail = server.messages().at(0);
    EXPECT_EQ(mail.login, "vendas@exporta.com");
    EXPECT_EQ(mail.mailFrom, "remetente@exporta.com");
    EXPECT_EQ(mail.from, "Exportação Vale <remetente@exporta.com>");
    EXPECT_EQ(mail.recipients, (std::vector<std::string>{"a@b.com", "c@d.com"}));
    EXPECT_EQ(mail.subject, "Assunto com acentuação");
    EXPECT_EQ(mail.attachments.at("doc.txt"), "conteudo");
    EXPECT_EQ(mail.body, "corpo");
    EXPECT_EQ(mail.receipt, "remetente@exporta.com");

    s.smtpPassword = "errada";
    EXPECT_EQ(send(server, s), 0);
    s.authentication = 0;  // no login: the server refuses the mail
    s.smtpPassword = "s3nha";
    EXPECT_EQ(send(server, s), 0);
    EXPECT_EQ(server.messages().size(), 1u);
}

TEST(MailSending, FailuresReturnAnotherValueAndDeliverNothing) {
    SmtpTestServer server({std::nullopt, {"recusado@importa.cn"}});
    struct Case {
        const char* what;
        std::function<void(Sending&)> change;
    };
    const Case cases[] = {
        {"refused recipient", [](Sending& s) { s.recipients = "cliente@importa.cn;recusado@importa.cn"; }},
        {"TLS asked of a server without it", [](Sending& s) { s.ssl = 1; }},
        {"attachment that cannot be read", [](Sending& s) { s.attachment = "/nonexistent/invoice.pdf"; }},
        {"no recipient", [](Sending& s) { s.recipients = " ; "; }},
        {"recipient holding a line break", [](Sending& s) { s.recipients = "a@b.com\r\nRCPT TO:<x@y.com>"; }},
        {"sender without an address", [](Sending& s) { s.from = ""; }},
    };
    for (const Case& c : cases) {
        Sending s;
        c.change(s);
        EXPECT_EQ(send(server, s), 0) << c.what;
    }
    EXPECT_TRUE(server.messages().empty());
    EXPECT_EQ(Enviar("", 0, "", "", "127.0.0.1", 1, "", "", "a@b.com", "", "c@d.com", "", "", "", 0, 0,
                     "text/plain", 0, 3),
              0);  // nobody listens there
}

TEST(MailSending, ALineBreakInTheSubjectAddsNoHeader) {
    SmtpTestServer server;
    Sending s;
    s.subject = "Invoice\r\nBcc: oculto@fora.com";
    ASSERT_EQ(send(server, s), 1);
    const auto mail = server.messages().at(0);
    EXPECT_EQ(mail.subject, "Invoice  Bcc: oculto@fora.com");
    EXPECT_EQ(mail.raw.find("\r\nBcc:"), std::string::npos);
    EXPECT_EQ(mail.recipients, std::vector<std::string>{"cliente@importa.cn"});
}

TEST(MailSending, AnAttachmentArrivesUnderItsNameWhateverItHolds) {
    SmtpTestServer server;
    const struct {
        const char* what;
        std::string name;      // the file's base name, as the stored model gives it
        std::string received;  // the name the mail reader shows
        std::string header;    // the part's Content-Disposition line
    } cases[] = {
        {"plain ASCII, as always", "Invoice 001.pdf", "Invoice 001.pdf",
         "Content-Disposition: attachment; filename=\"Invoice 001.pdf\""},
        {"a quote", "Romaneio \"final\".pdf", "Romaneio \"final\".pdf",
         "Content-Disposition: attachment; filename=\"Romaneio \\\"final\\\".pdf\""},
        {"accents", "Declaração de embarque.docx", "Declaração de embarque.docx",
         "Content-Disposition: attachment; filename*=UTF-8''Declara%C3%A7%C3%A3o%20de%20embarque.docx"},
        {"a line break", "decl\r\nX-Injected: yes.docx", "decl  X-Injected: yes.docx",
         "Content-Disposition: attachment; filename=\"decl  X-Injected: yes.docx\""},
        {"a line break and accents", "Relatório\r\nX-Injected: sim.pdf", "Relatório  X-Injected: sim.pdf",
         "Content-Disposition: attachment; filename*=UTF-8''Relat%C3%B3rio%20%20X-Injected%3A%20sim.pdf"},
    };
    size_t sent = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Sending s;
        s.attachment = writeAttachment(server, c.name, "conteudo");
        ASSERT_EQ(send(server, s), 1);
        const auto mail = server.messages().at(sent++);
        ASSERT_EQ(mail.attachments.size(), 1u);
        EXPECT_EQ(mail.attachments.begin()->first, c.received);
        EXPECT_EQ(mail.attachments.begin()->second, "conteudo");
        const std::string headers = attachmentPartHeaders(mail.raw);
        EXPECT_NE(headers.find(c.header), std::string::npos) << headers;
        EXPECT_EQ(mail.raw.find("\r\nX-Injected"), std::string::npos) << mail.raw;
        for (unsigned char ch : headers)
            EXPECT_TRUE((ch >= 0x20 && ch < 0x7f) || ch == '\r' || ch == '\n') << headers;
    }
}

TEST(MailSending, AMessageTheServerAcceptedIsSentWhateverBecomesOfQuit) {
    const struct {
        const char* what;
        SmtpTestServer::Options options;
    } cases[] = {
        {"QUIT never answered", {.stall = SmtpTestServer::Stall::Quit}},
        {"connection dropped at QUIT", {.hangUpAtQuit = true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SmtpTestServer server(c.options);
        const auto [result, seconds] = timedSend(server, Sending{});
        EXPECT_EQ(result, 1);
        EXPECT_LT(seconds, 6.0);  // QUIT's reply is awaited 3 s
        EXPECT_EQ(server.messages().size(), 1u);
    }
}

TEST(MailSending, AServerSilentAfterTheWholeMessageIsGivenUpOnOnceAndNotTriedAgain) {
    SmtpTestServer server({.stall = SmtpTestServer::Stall::EndOfData});
    const auto [result, seconds] = timedSend(server, Sending{}, /*attempts*/ 3);
    EXPECT_EQ(result, 0);
    // The reply to the message's end is awaited 15 s, once: the server may
    // have kept the message, so it is not sent again.
    EXPECT_GE(seconds, 14.0);
    EXPECT_LT(seconds, 20.0);
    EXPECT_TRUE(server.messages().empty());
}

TEST(StoredMailPassword, RoundTripsUnderTheConfiguredKeyOnly) {
    std::string stored;
    {
        const auto key = ScopedModuleConfig::withMailKey("chave-da-demo-0123456789");
        stored = Encrypt("minha senha ç");
        EXPECT_LE(stored.size(), 255u);
        for (char c : stored) EXPECT_TRUE(c > 0x20 && c < 0x7f) << stored;
        EXPECT_EQ(stored.find("minha"), std::string::npos);
        EXPECT_NE(Encrypt("minha senha ç"), stored);  // a new nonce every time
        EXPECT_EQ(Decrypt(stored), "minha senha ç");

        std::string altered = stored;
        altered[altered.size() / 2] = altered[altered.size() / 2] == 'A' ? 'B' : 'A';
        for (const std::string& bad : {altered, std::string(), std::string("v1."), std::string("texto qualquer"),
                                       stored.substr(0, stored.size() - 4)})
            EXPECT_EQ(Decrypt(bad), "") << bad;

        const std::string longest(kLongestStoredPassword, 'p');
        EXPECT_LE(Encrypt(longest).size(), 255u);
        EXPECT_EQ(Decrypt(Encrypt(longest)), longest);
        try {
            Encrypt(longest + "q");
            ADD_FAILURE() << "a password too long to keep was accepted";
        } catch (const Exception& e) {
            EXPECT_EQ(std::string(e.what()).find("pppp"), std::string::npos);
        }
    }
    {
        const auto otherKey = ScopedModuleConfig::withMailKey("outra-chave");
        EXPECT_EQ(Decrypt(stored), "");
    }
    {
        const auto noKey = ScopedModuleConfig::withMailKey(std::nullopt);
        EXPECT_EQ(Decrypt(stored), "");
        try {
            Encrypt("segredo");
            ADD_FAILURE() << "kept a password without a key";
        } catch (const Exception& e) {
            EXPECT_NE(std::string(e.what()).find("mail key"), std::string::npos);
            EXPECT_EQ(std::string(e.what()).find("segredo"), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace quelm::mail
