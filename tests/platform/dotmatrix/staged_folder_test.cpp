// A print's files put into the output folder all or nothing: they take the
// place of an earlier print's pages and of files of their names, a link in
// their place is written through, and a print that is never put in place,
// or whose files cannot all be, leaves the folder as it was, with nothing
// of its own left beside it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/core/exceptions.h"
#include "platform/dotmatrix/report_files.h"
#include "platform/dotmatrix/staged_folder.h"
#include "support/file_content.h"
#include "support/folder_snapshot.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using quelm::dotmatrix::isTextPageFileName;
using quelm::dotmatrix::StagedFolder;
using quelm::testing_support::folderSnapshot;
using quelm::testing_support::readFile;
using quelm::testing_support::ScratchFolder;
using quelm::testing_support::writeFile;

// An earlier print of three pages, and a file of the user's.
void earlierPrint(const fs::path& out) {
    fs::create_directories(out);
    for (const char* page : {"RDprint1-page-001.txt", "RDprint1-page-002.txt", "RDprint2-page-003.txt"})
        writeFile((out / page).string(), std::string("earlier ") + page);
    writeFile((out / "print.prn").string(), "earlier job");
    writeFile((out / "notas.txt").string(), "the user's notes");
}

void stageOnePage(const StagedFolder& staged) {
    writeFile((staged.path() / "RDprint1-page-001.txt").string(), "new page");
    writeFile((staged.path() / "print.prn").string(), "new job");
    writeFile((staged.path() / "print.pdf").string(), "new preview");
}

TEST(StagedFolder, ThePrintTakesThePlaceOfTheEarlierOneAndLeavesNothingBeside) {
    const ScratchFolder scratch;
    const fs::path out = scratch / "saida";
    earlierPrint(out);
    {
        StagedFolder staged(out);
        EXPECT_EQ(staged.path().parent_path().parent_path(), scratch.path()) << "made beside the output folder";
        stageOnePage(staged);
        staged.commit(isTextPageFileName);
        EXPECT_THROW(staged.commit(isTextPageFileName), quelm::EInOutError);
    }
    EXPECT_EQ(folderSnapshot(out), (std::map<std::string, std::string>{
                                       {"RDprint1-page-001.txt", "file: new page"},
                                       {"notas.txt", "file: the user's notes"},
                                       {"print.pdf", "file: new preview"},
                                       {"print.prn", "file: new job"},
                                   }));
    EXPECT_EQ(folderSnapshot(scratch.path()).size(), folderSnapshot(out).size() + 1) << "only the output folder";

    // Into a folder not there yet, below folders not there yet.
    const fs::path deeper = scratch / "a" / "b" / "saida";
    {
        StagedFolder staged(deeper / "");
        stageOnePage(staged);
        staged.commit(isTextPageFileName);
    }
    EXPECT_EQ(readFile((deeper / "print.prn").string()), "new job");
    EXPECT_EQ(folderSnapshot(deeper.parent_path()).size(), 4u) << "the output folder and its three files";
}

TEST(StagedFolder, APrintNotPutInPlaceOrNotWholeLeavesTheFolderAsItWas) {
    const ScratchFolder scratch;
    const fs::path out = scratch / "saida";
    earlierPrint(out);
    const auto before = folderSnapshot(scratch.path());
    {
        StagedFolder staged(out);  // a print that failed: never committed
        stageOnePage(staged);
    }
    EXPECT_EQ(folderSnapshot(scratch.path()), before);

    // The preview's place is taken by a folder: the pages and the job,
    // already moved, go back, and so do the earlier pages taken out.
    fs::create_directories(out / "print.pdf" / "inside");
    const auto blocked = folderSnapshot(scratch.path());
    {
        StagedFolder staged(out);
        stageOnePage(staged);
        try {
            staged.commit(isTextPageFileName);
            ADD_FAILURE() << "put in place over a folder";
        } catch (const quelm::EInOutError& e) {
            EXPECT_NE(std::string(e.what()).find("Cannot write the file " + (out / "print.pdf").string()),
                      std::string::npos)
                << e.what();
        }
    }
    EXPECT_EQ(folderSnapshot(scratch.path()), blocked);

}

TEST(StagedFolder, ALinkInThePlaceOfAFileIsWrittenThrough) {
    const ScratchFolder scratch;
    const fs::path out = scratch / "saida";
    earlierPrint(out);
    writeFile((scratch / "impressora").string(), "what the printer got before, longer");
    fs::remove(out / "print.prn");
    fs::create_symlink(scratch / "impressora", out / "print.prn");
    {
        StagedFolder staged(out);
        stageOnePage(staged);
        staged.commit(isTextPageFileName);
    }
    EXPECT_TRUE(fs::is_symlink(out / "print.prn"));
    EXPECT_EQ(readFile((scratch / "impressora").string()), "new job");
    EXPECT_EQ(readFile((out / "RDprint1-page-001.txt").string()), "new page");
}

}  // namespace
