// Filling DOCX documents: placeholders found however the runs split them,
// in the body and the headers, every occurrence replaced; the replacement
// kept as plain text; the rest of the package untouched; files that are no
// DOCX refused by name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/exceptions.h"
#include "platform/office/word_document.h"
#include "support/docx_files.h"
#include "support/file_content.h"
#include "support/scratch_folder.h"

namespace quelm::office {
namespace {

using namespace quelm::testing_support;

// Checks the filling of Word models from file to file: a model is built in memory, written to a
// scratch folder, opened through WordApplication, searched with findExecute, saved, and read back
// as paragraph texts or raw package parts. The stream below is a temporary, so the file is flushed
// and closed before its path goes back to the caller. A document reference comes from its
// application and is used before close or quit; once quit has run, the application refuses to open
// even a good file.
std::string WriteModel(ScratchFolder& folder, const std::string& name, const std::string& bytes) {
    const std::string path = (folder / name).string();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

TEST(WordDocument, PlaceholdersAreReplacedWhereverTheRunsSplitThem) {
    // A tab between the halves separates them, as it does for the user.
    const std::string tabbed =
        "<w:p><w:r><w:t>&lt;&lt;A</w:t><w:tab/><w:t>&gt;&gt;</w:t></w:r></w:p>";
    const struct {
        const char* what;
        // The strings given to docxParagraph become separate runs, so "<<NO", "ME_NA", "VIO>>"
        // puts one placeholder in three runs.
        std::string paragraph;
        // The brackets are part of the searched text, which is why "<<A>>" does not match inside
        // "<<AB>>".
        std::string find, replace;
        bool found;
        // The reader gives text with the XML escapes undone and without tabs. That is why the
        // tabbed case expects "<<A>>" here although findExecute must not find it.
        std::string text;
    } cases[] = {
        {"one run", docxParagraph({"Invoice: <<NUMERO>>."}), "<<NUMERO>>", "12/24", true, "Invoice: 12/24."},
        {"split in three runs", docxParagraph({"Navio <<NO", "ME_NA", "VIO>> fim"}), "<<NOME_NAVIO>>", "ATLANTICA",
         true, "Navio ATLANTICA fim"},
        {"split at the brackets", docxParagraph({"<", "<X>", ">"}), "<<X>>", "", true, ""},
        {"twice in a paragraph", docxParagraph({"<<A>> e <<", "A>>"}), "<<A>>", "7", true, "7 e 7"},
        {"markup in the value stays text", docxParagraph({"<<A>>"}), "<<A>>", "a < b & c > d", true,
         "a < b & c > d"},
        {"a longer name is another placeholder", docxParagraph({"<<AB>>"}), "<<A>>", "x", false, "<<AB>>"},
        {"not across a tab", tabbed, "<<A>>", "x", false, "<<A>>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchFolder folder;
        const std::string path = WriteModel(folder, "model.docx", makeDocx({c.paragraph}));
        WordApplication word;
        WordDocument& document = word.openDocument(path);
        EXPECT_EQ(document.findExecute(c.find, c.replace), c.found);
        // Saves over the very file the document was opened from.
        document.saveAs(path);
        const auto paragraphs = docxParagraphs(path);
        // An empty replacement may empty the paragraph but must not remove it, so one paragraph is
        // expected in that case too.
        ASSERT_EQ(paragraphs.size(), 1u);
        EXPECT_EQ(paragraphs[0], c.text);
    }
}

TEST(WordDocument, TheHeaderIsFilledAndTheRestOfThePackageIsKept) {
    ScratchFolder folder;
    const std::string original = makeDocx({docxParagraph({"Invoice <<NUMERO_INVOICE>>"}),
                                           docxParagraph({"Fecho"})},
                                          {docxParagraph({"VALE VERDE - <<NUMERO_", "INVOICE>>"})});
    const std::string path = WriteModel(folder, "model.docx", original);
    const std::string filled = (folder / "filled.docx").string();
    {
        WordApplication word;
        word.setVisible(false);
        WordDocument& document = word.openDocument(path);
        // A single call has to fill both the body and the header, where the name is split between
        // two runs.
        EXPECT_TRUE(document.findExecute("<<NUMERO_INVOICE>>", "12/24"));
        EXPECT_FALSE(document.findExecute("<<SEM_LUGAR>>", "x"));
        document.saveAs(filled);
        document.close();
        EXPECT_EQ(word.documentCount(), 0);
        word.quit();
    }
    EXPECT_EQ(docxParagraphs(filled), (std::vector<std::string>{"Invoice 12/24", "Fecho"}));
    EXPECT_EQ(docxParagraphs(filled, "word/header1.xml"), std::vector<std::string>{"VALE VERDE - 12/24"});
    // These parts hold no placeholder, so their bytes must come through the save unchanged.
    for (const char* part : {"word/media/image1.png", "[Content_Types].xml", "_rels/.rels",
                             "word/_rels/document.xml.rels"})
        EXPECT_EQ(docxPart(filled, part), docxPart(path, part)) << part;
    // The model itself is as it was, and the filled file opens again.
    EXPECT_EQ(readFile(path), original);
    WordApplication again;
    EXPECT_FALSE(again.openDocument(filled).findExecute("<<NUMERO_INVOICE>>", "x"));
}

TEST(WordDocument, AFileThatIsNoDocxIsRefusedByName) {
    ScratchFolder folder;
    const std::string text = WriteModel(folder, "carta.docx", "Prezados senhores, <<NUMERO_INVOICE>>");
    const std::string workbook =
        WriteModel(folder, "planilha.docx", makeZip({{"xl/workbook.xml", "<workbook/>"}}));
    const std::string broken = WriteModel(folder, "quebrado.docx", makeDocx({"<w:p><w:r><w:t>aberto"}));
    WordApplication word;
    // Three ways to fail: plain text that is no zip, a zip without a Word document inside, and a
    // DOCX whose XML breaks off in an open element.
    for (const std::string& path : {text, workbook, broken}) {
        try {
            word.openDocument(path);
            ADD_FAILURE() << path << " opened";
        } catch (const Exception& e) {
            EXPECT_NE(std::string(e.what()).find("\"" + path + "\" não é um documento DOCX"), std::string::npos)
                << e.what();
        }
    }
    // A missing file is an input/output error, kept apart from the refusal of a file that exists
    // but has the wrong content.
    EXPECT_THROW(word.openDocument((folder / "nenhum.docx").string()), EInOutError);
    const std::string good = WriteModel(folder, "bom.docx", makeDocx({docxParagraph({"x"})}));
    // The failed openings above must leave the same application usable.
    EXPECT_NO_THROW(word.openDocument(good));
    word.quit();
    EXPECT_THROW(word.openDocument(good), Exception);
}

}  // namespace
}  // namespace quelm::office
