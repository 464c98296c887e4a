// Three quelm-host print loops on one database at the same time, each on
// another load list: every print holds its own load list's goods only, the
// same pages as the print made alone.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/file_content.h"
#include "support/scratch_folder.h"

namespace quelm::host {
namespace {

namespace fs = std::filesystem;
using testing_support::readFile;
using testing_support::ScratchFolder;

// Prints each job once on its own as the reference, then forks one child per job that repeats the
// print 40 times against the same database, and at last compares the pages of each of the 120
// folders with their reference. The children report to the parent through their exit status and
// the folders they leave behind.
constexpr int kPrintsPerLoop = 40;

struct Job {
    const char* exportName;
    const char* loadList;
};

const Job kJobs[] = {
    {"ex_impressao_certificado_sanitario_pradonel", "5"},
    {"ex_impressao_guia_transito_calvoro", "9152"},
    {"ex_impressao_guia_transito_dunquera", "9151"},
};

// Kind and certificate number are fixed, so that repeated prints of a job can be equal. The output
// is discarded, which leaves the exit status as the sign of failure.
std::string printCommand(const fs::path& database, const Job& job, const fs::path& out) {
    return std::string(QUELM_BINARY_DIR) + "/host/quelm-host print --db " + database.string() + " --export " +
           job.exportName + " --load-list " + job.loadList + " --document-kind 0 --certificate-number 7 --out " +
           out.string() + " > /dev/null 2>&1";
}

// The text pages of a print folder by file name.
std::map<std::string, std::string> pagesIn(const fs::path& folder) {
    std::map<std::string, std::string> pages;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".txt") pages[entry.path().filename().string()] = readFile(entry.path());
    return pages;
}

TEST(ConcurrentPrintCommand, ThreeLoopsPrintEachTheirOwnGoods) {
    ScratchFolder folder;
    const fs::path database = folder.path() / "demo.db";
    const std::string create = std::string(QUELM_BINARY_DIR) + "/host/quelm-host demo-db --day 31/03/2026 --db " +
                               database.string() + " > /dev/null";
    ASSERT_EQ(std::system(create.c_str()), 0);

    // Each print made alone first.
    std::vector<std::map<std::string, std::string>> alone;
    for (const Job& job : kJobs) {
        const fs::path out = folder.path() / (std::string("alone-") + job.loadList);
        ASSERT_EQ(std::system(printCommand(database, job, out).c_str()), 0) << job.exportName;
        alone.push_back(pagesIn(out));
        // An empty reference would equal an empty loop folder and hide the loss of all pages.
        ASSERT_FALSE(alone.back().empty());
    }

    std::vector<pid_t> loops;
    for (const Job& job : kJobs) {
        const pid_t pid = ::fork();
        // The child must leave through _exit, otherwise it would return into the test program and
        // go on as a second test run. The alarm ends a hanging child by signal after 600 seconds,
        // which the parent sees as not exited.
        if (pid == 0) {
            ::alarm(600);
            int failures = 0;
            for (int i = 0; i < kPrintsPerLoop; ++i) {
                const fs::path out = folder.path() / (std::string("loop-") + job.loadList + "-" + std::to_string(i));
                if (std::system(printCommand(database, job, out).c_str()) != 0) ++failures;
            }
            ::_exit(failures > 100 ? 100 : failures);
        }
        loops.push_back(pid);
    }
    for (pid_t pid : loops) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        // Expected, not asserted, so that the remaining children are still waited for.
        EXPECT_TRUE(WIFEXITED(status)) << "a loop did not end";
        EXPECT_EQ(WEXITSTATUS(status), 0) << "prints reported as failed";
    }

    for (size_t j = 0; j < std::size(kJobs); ++j) {
        int differing = 0;
        for (int i = 0; i < kPrintsPerLoop; ++i) {
            const fs::path out = folder.path() / (std::string("loop-") + kJobs[j].loadList + "-" + std::to_string(i));
            // The folder is checked first because iterating a missing one throws.
            if (!fs::exists(out) || pagesIn(out) != alone[j]) ++differing;
        }
        EXPECT_EQ(differing, 0) << kJobs[j].exportName << " on load list " << kJobs[j].loadList;
    }
}

}  // namespace
}  // namespace quelm::host
