// A print's files put into the output folder all or nothing: they take the
// place of an earlier print's pages and of files of their names, a link in
// their place is written through when it is the user's own, and a print
// that is never put in place, or whose files cannot all be, leaves the
// folder as it was, with nothing of its own left beside it. A print killed
// while its files go in is put right by the next one, and the private
// folders of ended prints go.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "platform/core/exceptions.h"
#include "platform/dotmatrix/interrupted_prints.h"
#include "platform/dotmatrix/report_files.h"
#include "platform/dotmatrix/staged_folder.h"
#include "support/another_user.h"
#include "support/file_content.h"
#include "support/folder_snapshot.h"
#include "support/own_mount_namespace.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using quelm::dotmatrix::isTextPageFileName;
using quelm::dotmatrix::recoverOutputFolder;
using quelm::dotmatrix::StagedFolder;
using quelm::testing_support::fillFileSystem;
using quelm::testing_support::folderSnapshot;
using quelm::testing_support::inOwnMountNamespace;
using quelm::testing_support::kNobody;
using quelm::testing_support::mountFileSystem;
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

    // The preview's place is taken by a folder: nothing moves, and the
    // earlier pages stay.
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

mode_t modeOf(const fs::path& file) {
    struct stat info {};
    return ::stat(file.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// How many private folders of prints into `out` lie beside it.
int privateFoldersBeside(const fs::path& out) {
    int count = 0;
    for (const auto& entry : fs::directory_iterator(out.parent_path()))
        count += entry.path().filename().string().rfind("." + out.filename().string() + ".print-", 0) == 0;
    return count;
}

// Runs a print in a child process that ends without clearing up after
// itself, as a killed one does: its private folder stays. The exit status.
int endedPrint(const fs::path& out, const std::function<void(StagedFolder&)>& print) {
    const pid_t child = ::fork();
    if (child == 0) {
        try {
            StagedFolder staged(out);
            print(staged);
            ::_exit(0);  // gone without its destructor
        } catch (...) {
            ::_exit(2);
        }
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
}

// A print of one page, its job and its preview, named after the print.
void stagePrint(StagedFolder& staged, const std::string& print) {
    staged.write("RDprint1-page-001.txt", print + " page 1");
    staged.write("print.prn", print + " job");
    staged.write("print.pdf", print + " preview", "the PDF preview");
}

// Runs the print "new" into out in a child process that is killed (SIGKILL)
// right after the kill-th step of its move, or ends when the move has fewer
// steps (exit status 0, 2 when it failed). The child's status.
int printStoppedAfter(const fs::path& out, int kill) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::setenv("QUELM_PRINT_MOVE_FAULT", ("kill=" + std::to_string(kill)).c_str(), 1);
        try {
            StagedFolder staged(out);
            stagePrint(staged, "new");
            staged.commit(isTextPageFileName);
        } catch (...) {
            ::_exit(2);
        }
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
}

// A print killed right after each step of its move (each file taken out or
// moved in, the note that all are in, each linked file replaced) is undone
// or completed by the next run of the command, or replaced by the next
// print: the folder then holds one print whole, and nothing of the killed
// print is left, beside the folder or in it.
TEST(StagedFolder, AMoveKilledAtAnyStepIsPutRightByTheNextPrint) {
    const struct {
        const char* label;
        bool linkedPreview;  // print.pdf is a link of the user's to a file beside the folder
        int steps;
        int lastUndone;  // the steps after which the move is undone, not completed
    } cases[] = {
        {"files of their own", false, 8, 7},  // 4 out, 3 in, the note
        {"a linked preview", true, 7, 5},     // 3 out, 2 in, the note, the preview's file
    };
    for (const auto& c : cases) {
        for (int kill = 1; kill <= c.steps + 1; ++kill) {
            const bool byTheNextPrint = kill % 2 == 0;
            SCOPED_TRACE(std::string(c.label) + ", killed after step " + std::to_string(kill) +
                         (byTheNextPrint ? ", then the next print" : ", then the next run's recovery"));
            const ScratchFolder scratch;
            const fs::path out = scratch / "saida";
            const fs::path preview = scratch / "visualizacao.pdf";
            fs::create_directory(out);
            const auto whole = [&](const std::string& print, bool earlier) {
                std::map<std::string, std::string> files = {
                    {"saida", "folder"},
                    {"saida/RDprint1-page-001.txt", "file: " + print + " page 1"},
                    {"saida/print.prn", "file: " + print + " job"},
                    {"saida/notas.txt", "file: the user's notes"},
                };
                if (earlier) files["saida/RDprint1-page-002.txt"] = "file: " + print + " page 2";
                if (c.linkedPreview) {
                    files["saida/print.pdf"] = "link to " + preview.string();
                    files["visualizacao.pdf"] = "file: " + print + " preview";
                } else {
                    files["saida/print.pdf"] = "file: " + print + " preview";
                }
                return files;
            };
            for (const char* page : {"1", "2"})
                writeFile((out / ("RDprint1-page-00" + std::string(page) + ".txt")).string(),
                          std::string("earlier page ") + page);
            writeFile((out / "print.prn").string(), "earlier job");
            writeFile((out / "notas.txt").string(), "the user's notes");
            if (c.linkedPreview) {
                writeFile(preview.string(), "earlier preview");
                fs::create_symlink(preview, out / "print.pdf");
            } else {
                writeFile((out / "print.pdf").string(), "earlier preview");
            }
            ASSERT_EQ(folderSnapshot(scratch.path()), whole("earlier", true));

            const int status = printStoppedAfter(out, kill);
            if (kill <= c.steps) {
                ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
            } else {
                ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
            }

            if (byTheNextPrint) {
                StagedFolder next(out);
                stagePrint(next, "next");
                next.commit(isTextPageFileName);
            } else {
                recoverOutputFolder(out);
            }
            const auto expected = byTheNextPrint        ? whole("next", false)
                                  : kill <= c.lastUndone ? whole("earlier", true)
                                                         : whole("new", false);
            EXPECT_EQ(folderSnapshot(scratch.path()), expected);
        }
    }
}

// A print killed while its files went in, whose output folder the user then
// removed and made again under its name: its journal names a folder that is
// gone, so the next print into the new folder leaves no private folder of
// it. A linked file outside the folder gets the killed print's content when
// all its files were in, and keeps its own otherwise.
TEST(StagedFolder, AMoveIntoAFolderSinceRemovedLeavesNothingAfterTheNextPrint) {
    const struct {
        const char* label;
        bool linkedPreview;
        int kill;
        const char* preview;  // what the linked file then holds
    } cases[] = {
        {"files of their own, killed while they went in", false, 2, nullptr},
        {"files of their own, killed once all were in", false, 8, nullptr},
        {"a linked preview, killed while the files went in", true, 3, "earlier preview"},
        {"a linked preview, killed before it was replaced", true, 7, "new preview"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const ScratchFolder scratch;
        const fs::path out = scratch / "saida";
        const fs::path preview = scratch / "visualizacao.pdf";
        earlierPrint(out);
        if (c.linkedPreview) {
            writeFile(preview.string(), "earlier preview");
            fs::create_symlink(preview, out / "print.pdf");
        }
        const int status = printStoppedAfter(out, c.kill);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
        ASSERT_EQ(privateFoldersBeside(out), 1);

        fs::remove_all(out);
        fs::create_directory(out);
        {
            StagedFolder next(out);
            stagePrint(next, "next");
            next.commit(isTextPageFileName);
        }
        std::map<std::string, std::string> expected = {
            {"saida", "folder"},
            {"saida/RDprint1-page-001.txt", "file: next page 1"},
            {"saida/print.prn", "file: next job"},
            {"saida/print.pdf", "file: next preview"},
        };
        if (c.linkedPreview) expected["visualizacao.pdf"] = std::string("file: ") + c.preview;
        EXPECT_EQ(folderSnapshot(scratch.path()), expected);
    }
}

TEST(StagedFolder, APrintRemovesThePrivateFoldersOfEndedPrintsAndKeepsOneStillRunning) {
    const ScratchFolder scratch;
    const fs::path out = scratch / "saida";
    earlierPrint(out);
    StagedFolder running(out);
    stagePrint(running, "running");
    for (int ended = 0; ended < 3; ++ended)
        ASSERT_EQ(endedPrint(out, [](StagedFolder& staged) { stagePrint(staged, "ended"); }), 0);
    ASSERT_EQ(privateFoldersBeside(out), 4);
    {
        StagedFolder next(out);
        stagePrint(next, "next");
        next.commit(isTextPageFileName);
        EXPECT_EQ(privateFoldersBeside(out), 2) << "the running print's and the next print's own";
    }
    EXPECT_EQ(privateFoldersBeside(out), 1);
    EXPECT_EQ(readFile((out / "print.prn").string()), "next job");

    running.commit(isTextPageFileName);
    EXPECT_EQ(readFile((out / "print.prn").string()), "running job");
}

// A shared folder of another user, who planted print.prn there as a link to
// the printing user's own private file: the print is refused, the file
// keeps its content, and the folder stays as it was.
TEST(StagedFolder, ALinkThatAnotherUserPlantedIsNotFollowedAndNothingIsWritten) {
    if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can make files of another user here";
    const ScratchFolder scratch;
    const fs::path secret = scratch / "segredo.txt";
    writeFile(secret.string(), "the user's own secret");
    ::chmod(secret.c_str(), 0600);
    const fs::path out = scratch / "compartilhada";
    earlierPrint(out);
    fs::remove(out / "print.prn");
    fs::create_symlink(secret, out / "print.prn");
    ASSERT_EQ(::lchown((out / "print.prn").c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(::chown(out.c_str(), kNobody, kNobody), 0);
    const auto before = folderSnapshot(scratch.path());
    {
        StagedFolder staged(out);
        stagePrint(staged, "new");
        try {
            staged.commit(isTextPageFileName);
            ADD_FAILURE() << "written through another user's link";
        } catch (const quelm::EInOutError& e) {
            EXPECT_EQ(std::string(e.what()), "Cannot write the file " + (out / "print.prn").string() +
                                                 ": it is a link of another user, and only the user's own are "
                                                 "written through");
        }
    }
    EXPECT_EQ(folderSnapshot(scratch.path()), before);
    EXPECT_EQ(modeOf(secret), 0600u);
}

// On a file system that is full: a linked preview keeps its earlier content
// whole and the rest of the print goes back; a print into a new folder
// below one that is full leaves no folder of its own.
TEST(StagedFolder, OnAFullFileSystemALinkedFileKeepsItsContentAndNoNewFolderStays) {
    const ScratchFolder scratch;
    const fs::path disk = scratch / "disco";
    fs::create_directory(disk);
    const fs::path out = scratch / "saida";
    earlierPrint(out);
    fs::create_symlink(disk / "relatorio.pdf", out / "print.pdf");

    const std::string seen = inOwnMountNamespace([&]() -> std::string {
        if (const std::string refused = mountFileSystem({}, disk, "size=256k,mode=0755"); !refused.empty())
            return "SKIP: " + refused;
        writeFile((disk / "relatorio.pdf").string(), "earlier preview");
        if (!fillFileSystem(disk / "enchimento")) return "SKIP: the small file system cannot be filled";
        const auto before = folderSnapshot(scratch.path());
        std::string report;
        try {
            StagedFolder staged(out);
            stagePrint(staged, std::string(20000, 'n'));
            staged.commit(isTextPageFileName);
            report += "put in place\n";
        } catch (const quelm::EInOutError& e) {
            report += e.what() + std::string("\n");
        }
        report += "preview: " + readFile((disk / "relatorio.pdf").string()) + "\n";
        report += folderSnapshot(scratch.path()) == before ? "as it was\n" : "changed\n";
        try {
            StagedFolder staged(disk / "nova" / "filha");
            stagePrint(staged, std::string(20000, 'n'));
            report += "written\n";
        } catch (const quelm::EInOutError& e) {
            report += e.what() + std::string("\n");
        }
        for (const auto& entry : fs::directory_iterator(disk)) report += entry.path().filename().string() + " ";
        return report;
    });
    if (seen.rfind("SKIP: ", 0) == 0) GTEST_SKIP() << seen.substr(6);
    const std::string left[] = {"enchimento relatorio.pdf ", "relatorio.pdf enchimento "};
    EXPECT_EQ(seen.substr(0, seen.rfind('\n') + 1),
              "Cannot write the file " + (out / "print.pdf").string() + ": No space left on device\n"
              "preview: earlier preview\n"
              "as it was\n"
              "Cannot write the file " + (disk / "nova" / "filha" / "RDprint1-page-001.txt").string() +
                  ": No space left on device\n");
    const std::string listed = seen.substr(seen.rfind('\n') + 1);
    EXPECT_TRUE(listed == left[0] || listed == left[1]) << listed << " (nothing but the two files)";
}

TEST(StagedFolder, ANewFileTakesTheUmaskAndAFileThatReplacesOneKeepsItsMode) {
    const ScratchFolder scratch;
    const fs::path out = scratch / "saida";
    earlierPrint(out);
    ::chmod((out / "RDprint1-page-001.txt").c_str(), 0664);
    ::chmod((out / "print.prn").c_str(), 0600);
    const mode_t umask = ::umask(022);
    {
        StagedFolder staged(out);
        stagePrint(staged, "new");
        staged.write("RDprint1-page-002.txt", "new page 2");
        staged.commit(isTextPageFileName);
    }
    ::umask(umask);
    EXPECT_EQ(modeOf(out / "RDprint1-page-001.txt"), 0664u);
    EXPECT_EQ(modeOf(out / "RDprint1-page-002.txt"), 0644u);
    EXPECT_EQ(modeOf(out / "print.prn"), 0600u);
    EXPECT_EQ(modeOf(out / "print.pdf"), 0644u);
}

}  // namespace
