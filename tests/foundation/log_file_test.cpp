/*
 * Checks how log lines are formed and appended to one file per name and day. Each test runs with a
 * scratch folder as the program folder and a fixed clock, so file names and time stamps can be
 * compared exactly; TearDown undoes both settings, which would otherwise reach later tests. The
 * last two tests separate the failures: an unusable folder is passed over silently, a file that
 * can't be opened raises.
 */
#include "foundation/log_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "foundation/workstation.h"
#include "platform/core/exceptions.h"
#include "support/scratch_folder.h"

namespace quelm::foundation {
namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class LogFileTest : public testing::Test {
protected:
    void SetUp() override {
        setHostProgramFolderForTesting(root_);
        SetClockForTesting(EncodeDate(2026, 3, 14) + EncodeTime(10, 5, 7));
    }
    void TearDown() override {
        ClearClockForTesting();
        setHostProgramFolderForTesting(std::nullopt);
        std::error_code ignored;
        // The error code keeps a failure here from throwing out of TearDown.
        fs::permissions(root_, fs::perms::owner_all, ignored);
    }
    testing_support::ScratchFolder scratch_;
    // Must stay below scratch_, as members are initialised in the order of their declaration and
    // this one reads the path.
    fs::path root_ = scratch_.path();
};

TEST_F(LogFileTest, FileNamesCarryTheNameAndTheDay) {
    const TDateTime day = EncodeDate(2026, 3, 14);
    EXPECT_EQ(logFileName("Envio", day), "Envio260314.txt");
    EXPECT_EQ(logFileName("", day), "Notificacoes_260314.txt");
    // The folder part of the name is dropped, so the file can't land outside the log folder.
    EXPECT_EQ(logFileName("../../etc/Envio", day), "Envio260314.txt");
    EXPECT_EQ(logFolder(), root_ / "LogPDV");
}

TEST_F(LogFileTest, LineFormsFollowTheMarkers) {
    const TDateTime now = EncodeDate(2026, 3, 14) + EncodeTime(10, 5, 7);
    EXPECT_EQ(logEntryText("abc", now), "14/03/2026 10:05:07 - abc\n");
    EXPECT_EQ(logEntryText("INICIO processo", now), "INICIO processo\n");
    EXPECT_EQ(logEntryText("FIM", now), "FIM\n\n");
    // With both markers the opening one decides: no time stamp, and no blank line behind it as
    // with FIM alone. Markers in lower case are ordinary text, as the next check shows.
    EXPECT_EQ(logEntryText("INICIO ... FIM", now), "INICIO ... FIM\n");
    EXPECT_EQ(logEntryText("inicio e fim", now), "14/03/2026 10:05:07 - inicio e fim\n");
}

TEST_F(LogFileTest, AppendsToOneFilePerNameAndDayCreatingTheFolder) {
    const fs::path folder = logFolder() / "nivel";  // two missing levels
    appendLogEntry(folder, "INICIO", "Envio");
    appendLogEntry(folder, "abc", "Envio");
    appendLogEntry(folder, "FIM", "Envio");
    appendLogEntry(folder, "sem nome", "");
    EXPECT_EQ(readFile(folder / "Envio260314.txt"),
              "INICIO\n14/03/2026 10:05:07 - abc\nFIM\n\n");
    EXPECT_EQ(readFile(folder / "Notificacoes_260314.txt"), "14/03/2026 10:05:07 - sem nome\n");

    // The day is taken at each call, so the entry one second past midnight starts a new file and
    // the old one stays unchanged.
    SetClockForTesting(EncodeDate(2026, 3, 15) + EncodeTime(0, 0, 1));  // after midnight
    appendLogEntry(folder, "novo dia", "Envio");
    EXPECT_EQ(readFile(folder / "Envio260315.txt"), "15/03/2026 00:00:01 - novo dia\n");
    EXPECT_EQ(readFile(folder / "Envio260314.txt"),
              "INICIO\n14/03/2026 10:05:07 - abc\nFIM\n\n");
}

TEST_F(LogFileTest, UnusableFolderIsASilentNoOp) {
    // A plain file under the folder's name keeps the folder from being created.
    std::ofstream(root_ / "LogPDV") << "a file where the folder should be";
    EXPECT_NO_THROW(appendLogEntry(logFolder(), "abc", "Envio"));
    EXPECT_FALSE(fs::exists(root_ / "LogPDV" / "Envio260314.txt"));
}

TEST_F(LogFileTest, FileThatCannotBeOpenedRaisesInOutError) {
    fs::create_directories(logFolder() / "Envio260314.txt");  // a folder in the file's place
    EXPECT_THROW(appendLogEntry(logFolder(), "abc", "Envio"), EInOutError);
}

}  // namespace
}  // namespace quelm::foundation
