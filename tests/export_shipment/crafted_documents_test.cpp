// Stored models and templates made to do harm, mailed as the user mails an
// invoice's document: quelm-host runs the documents form on a demo database
// whose model holds the crafted file, under a 512 MiB memory cap. Each
// mails its filled document or ends the sending with a clear error within
// seconds, and the host goes on: the form still answers, and the program
// ends by itself.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <iostream>

#include "export_shipment/documents_host_run.h"
#include "support/capped_run.h"
#include "support/crafted_inputs.h"
#include "support/docx_files.h"
#include "support/smtp_test_server.h"

namespace quelm::export_shipment {
namespace {

using namespace quelm::testing_support;
using namespace quelm::export_shipment::testing_support;
namespace fs = std::filesystem;

// Seconds one run of the host may take with its crafted document.
constexpr double kSeconds = kUnderAddressSanitizer ? 120 : 20;

struct Crafted {
    const char* what;
    int model;        // the model replaced
    std::string bytes;
    // Mailed: what the mailed document's paragraphs begin with; refused:
    // the text the error holds.
    std::string mailed;
    std::string error;
};

// Mails the document of the row for 002/26 to compras@huaxin.cn from a
// fresh demo database of the folder, which prepare changes first;
// quelm-host runs under the memory cap.
CappedResult MailFromFreshDemo(const ScratchFolder& folder, int port, int documentRow, bool sent,
                               const std::function<void(DocumentsDemo&)>& prepare) {
    DocumentsDemo demo(folder, port);
    prepare(demo);
    const fs::path script =
        WriteScript(folder, "send.script", MailDocumentScript(2, documentRow, "compras@huaxin.cn", sent));
    return runHostCapped({"run", "--db", demo.file().string(), "--script", script.string()}, folder.path(),
                         std::chrono::seconds(300));
}

std::string Placeholders(int count) {
    return craftedDocx(placeholdersParagraph(count, "<<NUMERO_INVOICE>>", true));
}

// The crafted files, each made only by the test that mails it (some take a
// while to make): one test per file, so that they run side by side.
struct CraftedCase {
    const char* name;
    std::function<Crafted()> make;
};

const std::string kPicture = "<w:p><w:r><w:t>&lt;&lt;NUMERO_INVOICE&gt;&gt;</w:t></w:r></w:p>";
const std::string kLoadError = "O modelo de relatório \"ROMANEIO DE CONTAINERS\" não pôde ser carregado: ";

const CraftedCase kCrafted[] = {
    {"NestedRuns", [] {
         return Crafted{"100,000 nested runs", kDeclarationModel,
                        craftedDocx(nestedRunsParagraph(100000, "Invoice <<NUMERO_INVOICE>>")), "Invoice 002/26", ""};
     }},
    {"PlaceholdersInAParagraph", [] {
         return Crafted{"150,000 placeholders in a paragraph", kDeclarationModel, Placeholders(150000),
                        "002/26 002/26 002/26", ""};
     }},
    {"PictureClaimingAGibibyte", [] {
         return Crafted{"a picture that claims 1 GiB", kDeclarationModel, claimedPictureDocx(kPicture, 1ull << 30), "",
                        "declaracao_embarque.docx\" não é um documento DOCX: o arquivo não é um pacote zip"};
     }},
    {"ZipBomb", [] {
         return Crafted{"a zip bomb of 512 MiB", kDeclarationModel, zipBombDocx(kPicture, 512), "",
                        "declaracao_embarque.docx\" não pode ser lido: a parte word/media/image1.png passa de 64 MiB "
                        "descompactada"};
     }},
    {"NestedRegions", [] {
         return Crafted{"20,000 nested regions", kContainerListModel, nestedTemplate("region", 20000), "",
                        kLoadError + "Report template, line 36: regions and sub-reports nest more than 32 deep"};
     }},
    {"NestedSubReports", [] {
         return Crafted{"20,000 nested sub-reports", kContainerListModel, nestedTemplate("subReport", 20000), "",
                        kLoadError + "Report template, line 36: regions and sub-reports nest more than 32 deep"};
     }},
    {"HugeGif", [] {
         return Crafted{"a 35-byte GIF of 20000 x 20000", kContainerListModel,
                        pictureTemplate(gifDeclaring(20000, 20000), "gif"), "",
                        kLoadError + "Report template, line 8: the picture declares 20000 x 20000 pixels, more than "
                                     "the 40000000 a picture may have"};
     }},
    {"HugeProgressiveJpeg", [] {
         return Crafted{"a progressive JPEG of 60000 x 60000", kContainerListModel,
                        pictureTemplate(jpegDeclaring(60000, 60000, true), "jpeg"), "",
                        kLoadError + "Report template, line 8: the picture declares 60000 x 60000 pixels"};
     }},
    {"BandOf1e308Millimetres", [] {
         return Crafted{"a band 1e308 mm tall", kContainerListModel, tallBandTemplate("1e308"), "",
                        "Report 'ALTO': the band 'Detail' is taller than 10000 mm, more than a band may be"};
     }},
    {"BandOf1e9Millimetres", [] {
         return Crafted{"a band 1e9 mm tall", kContainerListModel, tallBandTemplate("1e9"), "",
                        "Report 'ALTO': the band 'Detail' is taller than 10000 mm, more than a band may be"};
     }},
};

class CraftedDocument : public ::testing::TestWithParam<CraftedCase> {};

TEST_P(CraftedDocument, IsMailedOrRefusedWithinSecondsAndTheHostGoesOn) {
    const Crafted c = GetParam().make();
    SCOPED_TRACE(c.what);
    SmtpTestServer server;
    ScratchFolder folder;
    const bool sent = c.error.empty();
    const CappedResult result =
        MailFromFreshDemo(folder, server.port(), c.model == kDeclarationModel ? kDeclarationRow : kContainerListRow,
                          sent, [&](DocumentsDemo& demo) { demo.setModel(c.model, c.bytes); });
    EXPECT_TRUE(result.finished) << "still running after " << result.seconds << " s";
    EXPECT_TRUE(result.exited) << "ended by signal " << result.signal << "\n" << result.err;
    EXPECT_LT(result.seconds, kSeconds);
    std::cout << "[ crafted  ] " << c.what << " (" << c.bytes.size() << " bytes): "
              << (sent ? "mailed" : "refused") << " in " << result.seconds << " s, exit " << result.exitCode << "\n";
    // The form answered after the sending, and closed.
    EXPECT_NE(result.out.find("2 | 002/26 | "), std::string::npos) << result.out << result.err;
    const auto received = server.messages();
    if (sent) {
        EXPECT_EQ(result.exitCode, 0) << result.err;
        ASSERT_EQ(received.size(), 1u);
        const auto& attachments = received[0].attachments;
        ASSERT_EQ(attachments.count("declaracao_embarque.docx"), 1u);
        writeFile(folder / "mailed.docx", attachments.at("declaracao_embarque.docx"));
        const auto paragraphs = docxParagraphs((folder / "mailed.docx").string());
        ASSERT_FALSE(paragraphs.empty());
        EXPECT_EQ(paragraphs[0].substr(0, c.mailed.size()), c.mailed);
        EXPECT_EQ(paragraphs[0].find("<<"), std::string::npos);
    } else {
        // The error nobody expected ends the script: it is the one reported.
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_NE(result.err.find(c.error), std::string::npos) << result.err;
        EXPECT_TRUE(received.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Crafted, CraftedDocument, ::testing::ValuesIn(kCrafted),
                         [](const ::testing::TestParamInfo<CraftedCase>& info) { return std::string(info.param.name); });

TEST(CraftedDocuments, TheModelsStoredFileNameReachesTheMailAsWrittenAndAddsNoHeader) {
    const struct {
        const char* what;
        std::string stored;    // NOME_ARQUIVO
        std::string received;  // the attachment's name in the mail reader
        std::string header;    // the part's disposition
    } cases[] = {
        {"accents", "Declaração de embarque.docx", "Declaração de embarque.docx",
         "Content-Disposition: attachment; filename*=UTF-8''Declara%C3%A7%C3%A3o%20de%20embarque.docx"},
        {"a line break", "declaracao.docx\r\nX-Injected: yes", "declaracao.docx  X-Injected: yes",
         "Content-Disposition: attachment; filename=\"declaracao.docx  X-Injected: yes\""},
    };
    SmtpTestServer server;
    size_t mails = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchFolder folder;
        const CappedResult result = MailFromFreshDemo(folder, server.port(), kDeclarationRow, true,
                                                      [&](DocumentsDemo& demo) {
            demo.execute("UPDATE QUELM.MODELO_DOCUMENTO SET NOME_ARQUIVO = :NOME WHERE ID_MODELO_DOCUMENTO = :ID",
                         {{"NOME", Variant(c.stored)}, {"ID", Variant(kDeclarationModel)}});
        });
        EXPECT_EQ(result.exitCode, 0) << result.err;
        const auto received = server.messages();
        EXPECT_EQ(received.size(), mails + 1);
        if (received.size() != mails + 1) continue;
        const auto& mail = received[mails++];
        EXPECT_EQ(mail.attachments.size(), 1u);
        EXPECT_EQ(mail.attachments.count(c.received), 1u) << mail.raw.substr(0, 4000);
        const std::string headers = attachmentPartHeaders(mail.raw);
        EXPECT_NE(headers.find(c.header), std::string::npos) << headers;
        EXPECT_EQ(mail.raw.find("\r\nX-Injected"), std::string::npos);
    }
}

}  // namespace
}  // namespace quelm::export_shipment
