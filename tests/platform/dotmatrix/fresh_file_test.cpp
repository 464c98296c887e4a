// Print files written over those of an earlier print: the old content goes
// whole, and a link in the file's place is written through, never replaced.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/core/exceptions.h"
#include "platform/dotmatrix/fresh_file.h"
#include "support/file_content.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using quelm::testing_support::ScratchFolder;

std::string contentOf(const fs::path& file) { return quelm::testing_support::readFile(file.string()); }

TEST(FreshFile, ReplacesAnEarlierFileAndWritesThroughALink) {
    const ScratchFolder folder;
    const fs::path job = folder / "print.prn";
    quelm::dotmatrix::writeFreshFile(job, std::string(5000, 'a'));  // none there yet
    quelm::dotmatrix::writeFreshFile(job, "short");
    EXPECT_EQ(contentOf(job), "short");

    const fs::path target = folder / "target.pdf";
    const fs::path link = folder / "print.pdf";
    quelm::dotmatrix::writeFreshFile(target, "old preview, longer than the new one");
    fs::create_symlink(target, link);
    quelm::dotmatrix::writeFreshFile(link, "new");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(contentOf(target), "new");

    EXPECT_THROW(quelm::dotmatrix::writeFreshFile(folder / "missing" / "print.prn", "x"), quelm::EInOutError);
}

}  // namespace
