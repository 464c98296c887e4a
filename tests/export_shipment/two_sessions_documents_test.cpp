// Two sessions of one user at once: two quelm-host processes of the same
// user (one temporary folder) mail the same model, the declaration, for two
// invoices of the China order. Staged so that the second session fills and
// mails its document while the first session's mail waits at the server
// with its own document filled: each recipient gets its own invoice's
// document, and each session's folder keeps its own after the session ended.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "export_shipment/documents_host_run.h"
#include "platform/core/user_temp_folder.h"
#include "support/background_host.h"
#include "support/docx_files.h"
#include "support/scoped_env.h"
#include "support/scratch_folder.h"
#include "support/smtp_test_server.h"

namespace quelm::export_shipment {
namespace {

using namespace quelm::testing_support;
using namespace quelm::export_shipment::testing_support;
namespace fs = std::filesystem;

// The mailed declaration's body, paragraph by paragraph.
std::vector<std::string> MailedDeclaration(const ReceivedMail& mail, const fs::path& file) {
    if (!mail.attachments.count("declaracao_embarque.docx")) return {};
    writeFile(file, mail.attachments.at("declaracao_embarque.docx"));
    return docxParagraphs(file.string());
}

TEST(TwoSessionsDocuments, EachRecipientGetsItsOwnInvoicesDocument) {
    SmtpTestServer server({}, "compras@huaxin.cn");
    ScratchFolder folder;
    // A temporary folder of the test's own: the sessions' folders are the
    // only ones in it.
    ScratchFolder temp;
    ScopedEnv tmpdir("TMPDIR", temp.path().string());
    DocumentsDemo demo(folder, server.port());
    fs::create_directories(folder / "first");
    fs::create_directories(folder / "second");
    const fs::path first = WriteScript(folder, "first.script",
                                       MailDocumentScript(2, kDeclarationRow, "compras@huaxin.cn", true));
    const fs::path second = WriteScript(folder, "second.script",
                                        MailDocumentScript(1, kDeclarationRow, "logistica@huaxin.cn", true));

    // The first session fills 002/26's declaration; its mail waits.
    BackgroundHost waiting({"run", "--db", demo.file().string(), "--script", first.string()}, folder / "first");
    ASSERT_TRUE(server.waitUntilHeld(std::chrono::seconds(60)));
    // Meanwhile the second fills 001/26's under the same name, and mails it.
    const ProcessResult other =
        runHost({"run", "--db", demo.file().string(), "--script", second.string()}, folder / "second");
    EXPECT_EQ(other.exitCode, 0) << other.err;
    server.release();
    const ProcessResult held = waiting.finish(std::chrono::seconds(120));
    EXPECT_EQ(held.exitCode, 0) << held.err;

    const auto mails = server.messages();
    ASSERT_EQ(mails.size(), 2u);
    const struct {
        std::string recipient;
        std::vector<std::string> declaration;  // its invoice and ship
    } expected[] = {
        {"logistica@huaxin.cn", {"Invoice: 001/26", "Navio: ATLANTICA STAR"}},
        {"compras@huaxin.cn", {"Invoice: 002/26", "Navio: OCEANO AZUL II"}},
    };
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(expected[i].recipient);
        EXPECT_EQ(mails[i].recipients, std::vector<std::string>{expected[i].recipient});
        const auto body = MailedDeclaration(mails[i], folder / ("mailed" + std::to_string(i) + ".docx"));
        EXPECT_THAT(body, ::testing::IsSupersetOf(expected[i].declaration));
    }

    // Both sessions ended normally: each one's folder still holds the
    // declaration it filled, for the word processor it was handed to.
    std::vector<std::vector<std::string>> kept;
    for (const auto& entry : fs::directory_iterator(UserTempFolder())) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("session-", 0) != 0) continue;
        const fs::path declaration = entry.path() / "declaracao_embarque.docx";
        ASSERT_TRUE(fs::is_regular_file(declaration)) << declaration;
        kept.push_back(docxParagraphs(declaration.string()));
    }
    ASSERT_EQ(kept.size(), 2u);
    const bool firstIs001 = std::find(kept[0].begin(), kept[0].end(), "Invoice: 001/26") != kept[0].end();
    EXPECT_THAT(kept[firstIs001 ? 0 : 1], ::testing::IsSupersetOf(expected[0].declaration));
    EXPECT_THAT(kept[firstIs001 ? 1 : 0], ::testing::IsSupersetOf(expected[1].declaration));
}

}  // namespace
}  // namespace quelm::export_shipment
