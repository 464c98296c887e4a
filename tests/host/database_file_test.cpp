// Creating the database file: never overwriting by accident, never leaving a
// half-written file behind.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/exceptions.h"
#include "support/file_content.h"
#include "support/host_database.h"
#include "support/scratch_folder.h"

namespace quelm::host {
namespace {

using namespace quelm::testing_support;
namespace fs = std::filesystem;

std::vector<std::string> folderEntries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(DatabaseFile, IsCreatedWithItsContent) {
    ScratchFolder folder;
    createDatabaseFile(folder / "new.db", false, [](sql::Session& s) {
        s.execute("CREATE TABLE QUELM.T (X NUMBER)");
        s.execute("INSERT INTO QUELM.T (X) VALUES (7)");
    });
    EXPECT_EQ(folderEntries(folder.path()), (std::vector<std::string>{"new.db"}));
    auto session = openExistingDatabase(folder / "new.db")->openSession();
    EXPECT_EQ(scalar(*session, "SELECT X FROM QUELM.T").toInt64(), 7);
}

TEST(DatabaseFile, RefusesToReplaceAnExistingFileUnlessForced) {
    ScratchFolder folder;
    { std::ofstream(folder / "old.db") << "precious"; }
    auto fill = [](sql::Session& s) { s.execute("CREATE TABLE QUELM.T (X NUMBER)"); };
    try {
        createDatabaseFile(folder / "old.db", false, fill);
        FAIL() << "expected a refusal";
    } catch (const EInOutError& e) {
        EXPECT_NE(std::string(e.what()).find("already exists"), std::string::npos) << e.what();
    }
    EXPECT_EQ(readFile(folder / "old.db"), "precious");
    EXPECT_EQ(folderEntries(folder.path()), (std::vector<std::string>{"old.db"}));

    createDatabaseFile(folder / "old.db", true, fill);
    EXPECT_EQ(scalar(*openExistingDatabase(folder / "old.db")->openSession(), "SELECT COUNT(*) FROM QUELM.T").toInt64(), 0);
}

TEST(DatabaseFile, LeavesNothingBehindWhenFillingFails) {
    ScratchFolder folder;
    { std::ofstream(folder / "kept.db") << "old content"; }
    auto failing = [](sql::Session& s) {
        s.execute("CREATE TABLE QUELM.T (X NUMBER)");
        throw EDatabaseError("ORA-00942: table or view does not exist");
    };
    EXPECT_THROW(createDatabaseFile(folder / "fresh.db", false, failing), EDatabaseError);
    EXPECT_THROW(createDatabaseFile(folder / "kept.db", true, failing), EDatabaseError);
    EXPECT_EQ(folderEntries(folder.path()), (std::vector<std::string>{"kept.db"}));
    EXPECT_EQ(readFile(folder / "kept.db"), "old content");
}

TEST(DatabaseFile, OpeningAMissingFileCreatesNothing) {
    ScratchFolder folder;
    EXPECT_THROW(openExistingDatabase(folder / "missing.db"), EInOutError);
    EXPECT_TRUE(folderEntries(folder.path()).empty());
}

}  // namespace
}  // namespace quelm::host
