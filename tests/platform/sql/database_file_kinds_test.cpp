// Opening files: another program's SQLite file, an empty file and a text
// file are refused and left as they were; a read-only database answers
// queries and refuses writes, also in a folder its user may not write.
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include "platform/core/exceptions.h"
#include "sql_fixture.h"
#include "support/another_user.h"
#include "support/scratch_folder.h"

namespace quelm::sql::testing {
namespace {

namespace fs = std::filesystem;
using testing_support::asAnotherUser;
using testing_support::ScratchFolder;
using testing_support::TemporaryFolderForAnotherUser;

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

// Opens the file, reads the table, tries a write: what each answered.
std::string readAndWrite(const fs::path& file) {
    std::shared_ptr<Database> database = Database::open(file.string());
    auto session = database->openSession();
    std::string answer = "count " + queryValue(*session, "SELECT COUNT(*) FROM QUELM.T").toString();
    try {
        session->execute("INSERT INTO QUELM.T (X) VALUES (9)");
        answer += "; written";
    } catch (const EDatabaseError& e) {
        answer += "; ORA-" + std::to_string(e.code());
    }
    return answer;
}

// A process that writes the rows and ends without closing the database, as
// a writer still working or killed does: its log (and, unless removed, the
// log's shared-memory file) stays beside the file.
void leaveRowsInTheLog(const fs::path& file, int rows) {
    const pid_t child = ::fork();
    if (child == 0) {
        sqlite3* db = nullptr;
        if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) ::_exit(1);
        sqlite3_exec(db, "PRAGMA wal_autocheckpoint=0", nullptr, nullptr, nullptr);
        for (int i = 0; i < rows; ++i)
            if (sqlite3_exec(db, "INSERT INTO \"QUELM.T\" (X) VALUES (8)", nullptr, nullptr, nullptr) != SQLITE_OK)
                ::_exit(2);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST(DatabaseFileKinds, AReadOnlyDatabaseInAReadOnlyFolderIsReadOrRefusedAsReadOnly) {
    const std::optional<fs::path> shared = TemporaryFolderForAnotherUser();
    if (!shared) GTEST_SKIP() << "no temporary folder here that another user may pass through";
    ScratchFolder scratch(*shared);
    ::chmod(scratch.path().c_str(), 0711);
    const struct {
        const char* name;
        int rowsInTheLog;       // left by a writer that did not close
        bool withSharedMemory;  // the log's shared-memory file kept beside it
        const char* answer;     // what the other user gets
    } cases[] = {
        {"a file closed by its last writer", 0, false, "count 1; ORA-16000"},
        {"a log and its shared memory left by a writer", 2, true, "count 3; ORA-16000"},
        {"a log without its shared memory", 2, false,
         "error: ORA-12154: could not open the database {file}: the database is read-only here and cannot be "
         "read: its write-ahead log ({file}-wal) holds changes that can only be read through a shared-memory "
         "file beside it ({file}-shm), which this user may not make or open in that folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = scratch.path() / std::to_string(&c - cases);
        fs::create_directory(folder);
        const fs::path file = folder / "arquivo.db";
        {
            auto session = Database::open(file.string())->openSession();
            session->execute("CREATE TABLE QUELM.T (X NUMBER)");
            session->execute("INSERT INTO QUELM.T (X) VALUES (7)");
        }
        if (c.rowsInTheLog > 0) leaveRowsInTheLog(file, c.rowsInTheLog);
        if (!c.withSharedMemory) fs::remove(folder / "arquivo.db-shm");
        for (const auto& entry : fs::directory_iterator(folder)) ::chmod(entry.path().c_str(), 0444);
        ::chmod(folder.c_str(), 0555);
        const std::set<std::string> before = [&] {
            std::set<std::string> names;
            for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
            return names;
        }();
        const std::string bytes = bytesOf(file);
        const std::optional<std::string> answer = asAnotherUser([&file] { return readAndWrite(file); });
        if (!answer) {
            ::chmod(folder.c_str(), 0755);
            GTEST_SKIP() << "run as the superuser, and the test could not become another user";
        }
        std::string expected = c.answer;
        for (size_t at; (at = expected.find("{file}")) != std::string::npos;) expected.replace(at, 6, file.string());
        EXPECT_EQ(answer->substr(0, expected.size()), expected) << *answer;
        // Nothing of the folder changed.
        std::set<std::string> after;
        for (const auto& entry : fs::directory_iterator(folder)) after.insert(entry.path().filename().string());
        EXPECT_EQ(after, before);
        EXPECT_EQ(bytesOf(file), bytes);
        ::chmod(folder.c_str(), 0755);
    }
}

// A file this user may not read, or one in a folder this user may not pass
// through: the refusal gives the system's reason, not SQLite's "unable to
// open database file", and the file is left as it was.
TEST(DatabaseFileKinds, AFileThisUserMayNotReadIsRefusedWithTheSystemsReason) {
    const std::optional<fs::path> shared = TemporaryFolderForAnotherUser();
    if (!shared) GTEST_SKIP() << "no temporary folder here that another user may pass through";
    ScratchFolder scratch(*shared);
    ::chmod(scratch.path().c_str(), 0711);
    const struct {
        const char* name;
        mode_t fileMode;
        mode_t folderMode;
    } cases[] = {
        {"a file of mode 0000", 0000, 0755},
        {"a folder others may not pass through", 0644, 0700},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = scratch.path() / std::to_string(&c - cases);
        fs::create_directory(folder);
        const fs::path file = folder / "arquivo.db";
        {
            auto session = Database::open(file.string())->openSession();
            session->execute("CREATE TABLE QUELM.T (X NUMBER)");
        }
        ::chmod(file.c_str(), c.fileMode);
        ::chmod(folder.c_str(), c.folderMode);
        const std::string bytes = bytesOf(file);
        const std::optional<std::string> answer = asAnotherUser([&file] { return readAndWrite(file); });
        ::chmod(folder.c_str(), 0755);
        if (!answer) GTEST_SKIP() << "run as the superuser, and the test could not become another user";
        EXPECT_EQ(*answer, "error: ORA-12154: could not open the database " + file.string() + ": Permission denied");
        EXPECT_EQ(bytesOf(file), bytes);
        EXPECT_EQ(entries(folder), (std::vector<std::string>{"arquivo.db"}));
    }
}

}  // namespace
}  // namespace quelm::sql::testing
