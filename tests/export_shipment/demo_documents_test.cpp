// The invoice documents' demo script played by quelm-host run on a fresh
// demo database, with a mail server and a print file of the test's own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/host_program.h"
#include "support/pdf_tools.h"
#include "support/scoped_env.h"
#include "support/scratch_folder.h"
#include "support/smtp_test_server.h"
#include "support/user_temp_files.h"

namespace quelm::export_shipment {
namespace {

using namespace quelm::testing_support;
namespace fs = std::filesystem;

TEST(DemoDocuments, PlaysTheDocumentsScriptOnTheDemoDatabase) {
    ScopedUserTempFiles userTempFiles;
    ScratchFolder folder;
    ScopedEnv config("QUELM_CONFIG", (folder / "module.ini").string());
    ScopedEnv registry("QUELM_REGISTRY", (folder / "registry.ini").string());
    SmtpTestServer server;
    const fs::path file = folder / "demo.db";
    const ProcessResult created = runHost({"demo-db", "--db", file.string()}, folder.path());
    ASSERT_EQ(created.exitCode, 0) << created.err;
    // The head company sends through the test's server.
    const ProcessResult moved =
        runHost({"sql", "--db", file.string(),
                 "UPDATE QUELM_FIS.EMPRESA SET PORTA = " + std::to_string(server.port()) + " WHERE CODIGO_EMPRESA = 1"},
                folder.path());
    ASSERT_EQ(moved.exitCode, 0) << moved.err;
    // The previewer prints into a file of the test's own.
    const fs::path printed = folder / "romaneio.pdf";
    std::ofstream(folder / "module.ini", std::ios::app) << "\n[print]\npdf_file=" << printed.string() << "\n";
    const ProcessResult result =
        runHost({"run", "--db", file.string(), "--script",
                 (fs::path(QUELM_SOURCE_DIR) / "scripts/demo_documents.script").string()},
                folder.path());
    ASSERT_EQ(result.exitCode, 0) << result.err << result.out;

    // The demo's word processor showed both declarations as text, filled,
    // a paragraph a line: the number, the ship split across runs, no
    // placeholder left.
    for (const char* filled : {"\nInvoice: 001/26\n", "\nNavio: ATLANTICA STAR\n", "\nInvoice: 002/26\n",
                               "\nNavio: OCEANO AZUL II\n", "\nImportador: SHANGHAI HUAXIN FOOD IMPORT CO LTD\n"})
        EXPECT_NE(result.out.find(filled), std::string::npos) << filled << "\n" << result.out;
    EXPECT_EQ(result.out.find("<<"), std::string::npos) << result.out;
    EXPECT_EQ(result.out.find("<w:"), std::string::npos) << result.out;
    // The first invoice started unticked, the bank's folder unlisted.
    EXPECT_NE(result.out.find("1 | 001/26 | 0\n2 | 002/26 | 1\n"), std::string::npos) << result.out;
    EXPECT_EQ(result.out.find("INSTRUCOES AO BANCO"), std::string::npos) << result.out;

    // The container list of the first invoice, printed from the previewer:
    // its header once, its containers with their weights.
    const std::string page = pdfPageText(printed.string(), 1);
    for (const char* text : {"ROMANEIO DE CONTAINERS", "001/26", "ATLANTICA STAR", "AZLU 410233-5", "AZLU 410871-2",
                             "Total 54.000,000"})
        EXPECT_NE(page.find(text), std::string::npos) << text << "\n" << page;
    EXPECT_EQ(page.find("OAZU"), std::string::npos) << page;

    // By e-mail: the second invoice's declaration, then its container list.
    const auto mails = server.messages();
    ASSERT_EQ(mails.size(), 2u);
    for (const auto& mail : mails) EXPECT_EQ(mail.recipients, std::vector<std::string>{"compras@huaxin.cn"});
    ASSERT_EQ(mails[0].attachments.count("declaracao_embarque.docx"), 1u);
    EXPECT_NE(mails[0].attachments.at("declaracao_embarque.docx").find("word/document.xml"), std::string::npos);
    ASSERT_EQ(mails[1].attachments.count("relatorio.pdf"), 1u);
    EXPECT_EQ(mails[1].attachments.at("relatorio.pdf").rfind("%PDF", 0), 0u);
}

}  // namespace
}  // namespace quelm::export_shipment
