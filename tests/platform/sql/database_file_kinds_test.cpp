// Opening files: another program's SQLite file, an empty file and a text
// file are refused and left as they were; a read-only database answers
// queries and refuses writes.
#include <sqlite3.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/core/exceptions.h"
#include "sql_fixture.h"
#include "support/scratch_folder.h"

namespace quelm::sql::testing {
namespace {

namespace fs = std::filesystem;
using testing_support::ScratchFolder;

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::vector<std::string> entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Another program's database: a table of its own, a rollback journal.
void writeForeignDatabase(const fs::path& file) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "PRAGMA journal_mode=DELETE; CREATE TABLE AGENDA (ID INTEGER, NOME TEXT);"
                               "INSERT INTO AGENDA VALUES (1, 'ANA');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
}

TEST(DatabaseFileKinds, FilesThatAreNotOursAreRefusedAndLeftAsTheyWere) {
    ScratchFolder folder;
    writeForeignDatabase(folder.path() / "agenda.db");
    std::ofstream(folder.path() / "empty.db").close();
    std::ofstream(folder.path() / "notes.db") << "shopping list\nmilk\n";
    const struct {
        const char* file;
        const char* reason;
    } cases[] = {
        {"agenda.db", "it is not a database of this system"},
        {"empty.db", "the file is empty, not a database of this system"},
        {"notes.db", "it is not a database of this system"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const fs::path file = folder.path() / c.file;
        const std::string before = bytesOf(file);
        try {
            Database::open(file.string());
            ADD_FAILURE() << "opened";
        } catch (const EDatabaseError& e) {
            EXPECT_EQ(e.code(), 12154);
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
        EXPECT_EQ(bytesOf(file), before);
    }
    EXPECT_EQ(entries(folder.path()), (std::vector<std::string>{"agenda.db", "empty.db", "notes.db"}));
}

TEST(DatabaseFileKinds, ANewDatabaseNeedsAMissingOrEmptyFile) {
    ScratchFolder folder;
    std::ofstream(folder.path() / "empty.db").close();
    EXPECT_NO_THROW(Database::create((folder.path() / "empty.db").string())->openSession()->execute(
        "CREATE TABLE QUELM.T (X NUMBER)"));
    writeForeignDatabase(folder.path() / "agenda.db");
    const std::string before = bytesOf(folder.path() / "agenda.db");
    EXPECT_THROW(Database::create((folder.path() / "agenda.db").string()), EDatabaseError);
    EXPECT_EQ(bytesOf(folder.path() / "agenda.db"), before);
}

TEST(DatabaseFileKinds, AReadOnlyDatabaseAnswersQueriesAndRefusesWrites) {
    ScratchFolder folder;
    const fs::path file = folder.path() / "arquivo.db";
    {
        auto session = Database::open(file.string())->openSession();
        session->execute("CREATE TABLE QUELM.T (X NUMBER)");
        session->execute("INSERT INTO QUELM.T (X) VALUES (7)");
    }
    ::chmod(file.c_str(), 0444);
    const std::string before = bytesOf(file);
    std::shared_ptr<Database> database = Database::open(file.string());
    EXPECT_TRUE(database->readOnly());
    auto session = database->openSession();
    EXPECT_EQ(queryValue(*session, "SELECT X FROM QUELM.T").toInt64(), 7);
    for (const char* write : {"INSERT INTO QUELM.T (X) VALUES (8)", "UPDATE QUELM.T SET X = 9"}) {
        try {
            session->execute(write);
            ADD_FAILURE() << write;
        } catch (const EDatabaseError& e) {
            EXPECT_EQ(e.code(), 16000) << e.what();
            EXPECT_NE(std::string(e.what()).find("ORA-16000: database open for read-only access"), std::string::npos)
                << e.what();
        }
    }
    EXPECT_EQ(queryValue(*session, "SELECT COUNT(*) FROM QUELM.T").toInt64(), 1);
    session.reset();
    database.reset();
    EXPECT_EQ(bytesOf(file), before);
}

}  // namespace
}  // namespace quelm::sql::testing
