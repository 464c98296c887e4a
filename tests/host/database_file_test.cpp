// Creating the database file: never overwriting by accident, never leaving a
// half-written file behind.
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <stdexcept>

#include "platform/core/exceptions.h"
#include "support/another_user.h"
#include "support/file_content.h"
#include "support/host_database.h"
#include "support/host_program.h"
#include "support/own_mount_namespace.h"
#include "support/scoped_env.h"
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

// A file in a folder this user may not pass through is there, and cannot
// be read: said so with the system's reason, not as a file not found.
TEST(DatabaseFile, AFileInAFolderTheUserMayNotEnterIsRefusedWithTheSystemsReason) {
    const std::optional<fs::path> shared = TemporaryFolderForAnotherUser();
    if (!shared) GTEST_SKIP() << "no temporary folder here that another user may pass through";
    ScratchFolder scratch(*shared);
    ::chmod(scratch.path().c_str(), 0711);
    const fs::path closed = scratch / "fechada";
    fs::create_directory(closed);
    createDatabaseFile(closed / "host.db", false, [](sql::Session&) {});
    ::chmod(closed.c_str(), 0700);
    const std::optional<std::string> answer = asAnotherUser([&closed]() -> std::string {
        openExistingDatabase(closed / "host.db");
        return "opened";
    });
    ::chmod(closed.c_str(), 0755);
    if (!answer) GTEST_SKIP() << "the test could not become another user";
    if (*answer == "opened") GTEST_SKIP() << "this user passes through any folder";
    EXPECT_EQ(*answer, "error: cannot open the database file " + (closed / "host.db").string() + ": Permission denied");
}


// ---- replacing a file that another process used --------------------------------

// A child process on the database file: it runs body, reports through a pipe
// when body calls ready(), and is killed at the latest after a minute.
class ChildOnFile {
public:
    template <typename Body>
    explicit ChildOnFile(Body body) {
        int fds[2];
        if (::pipe(fds) != 0) throw std::runtime_error("pipe failed");
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(fds[0]);
            ::alarm(60);
            const int out = fds[1];
            try {
                body([out] {
                    const char byte = 1;
                    if (::write(out, &byte, 1) != 1) ::_exit(3);
                });
            } catch (...) {
                ::_exit(2);
            }
            ::_exit(0);
        }
        ::close(fds[1]);
        readFd_ = fds[0];
    }
    ~ChildOnFile() {
        kill();
        ::close(readFd_);
    }
    // Waits until the child reported (false when it ended first).
    bool waitReady() {
        char byte = 0;
        return ::read(readFd_, &byte, 1) == 1;
    }
    void kill() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    int readFd_ = -1;
};

std::string integrityCheck(const fs::path& file) {
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            result = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return result;
}

class DatabaseFileReplaced : public ::testing::Test {
protected:
    void SetUp() override {
        createDatabaseFile(file_, false, [](sql::Session& s) {
            s.execute("CREATE TABLE QUELM.REGISTRO (ID NUMBER(10) PRIMARY KEY, TEXTO VARCHAR2(100))");
        });
    }
    ProcessResult demoDb() {
        return runHost({"demo-db", "--day", "31/03/2026", "--force", "--db", file_.string()}, output_.path());
    }

    ScratchFolder folder_, output_;
    ScopedEnv config_{"QUELM_CONFIG", (output_ / "module.ini").string()};
    fs::path file_ = folder_ / "demo.db";
};

TEST_F(DatabaseFileReplaced, TheLogOfAKilledWriterIsNotReplayedOntoTheNewFile) {
    const fs::path file = file_;
    ChildOnFile writer([file](auto ready) {
        auto session = sql::Database::open(file.string())->openSession();
        for (int i = 0;; ++i) {
            session->execute("INSERT INTO QUELM.REGISTRO (ID, TEXTO) VALUES (:ID, :TEXTO)",
                             {{"ID", Variant(i)}, {"TEXTO", Variant(std::string(80, 'x'))}});
            if (i == 200) ready();
        }
    });
    ASSERT_TRUE(writer.waitReady());
    writer.kill();
    ASSERT_TRUE(fs::exists(file_.string() + "-wal")) << "the killed writer left its log";

    const ProcessResult created = demoDb();
    ASSERT_EQ(created.exitCode, 0) << created.err;
    EXPECT_EQ(integrityCheck(file_), "ok");
    auto session = openExistingDatabase(file_)->openSession();
    EXPECT_EQ(scalar(*session, "SELECT COUNT(*) FROM QUELM_VEN.ORDEM_VENDA").toInt64(), 11);
}

TEST_F(DatabaseFileReplaced, AFileThatAnotherProcessHasOpenIsRefused) {
    const fs::path file = file_;
    {
        ChildOnFile reader([file](auto ready) {
            auto session = sql::Database::open(file.string())->openSession();
            scalar(*session, "SELECT COUNT(*) FROM QUELM.REGISTRO");
            ready();
            ::pause();
        });
        ASSERT_TRUE(reader.waitReady());
        const std::string before = readFile(file_.string());
        const ProcessResult refused = demoDb();
        EXPECT_EQ(refused.exitCode, 1);
        EXPECT_NE(refused.err.find("demo.db is open in another program"), std::string::npos) << refused.err;
        EXPECT_EQ(readFile(file_.string()), before);
    }
    const ProcessResult created = demoDb();
    EXPECT_EQ(created.exitCode, 0) << created.err;
}

TEST_F(DatabaseFileReplaced, TemporaryFilesOfAKilledRunAreRemovedByTheNext) {
    for (const char* name : {".demo.db.Ab12Cd", ".demo.db.Ab12Cd-wal", ".demo.db.Xy34Zw"})
        std::ofstream(folder_ / name) << "left behind";
    std::ofstream(folder_ / ".other.db.Ab12Cd") << "not ours";
    createDatabaseFile(file_, true, [](sql::Session& s) { s.execute("CREATE TABLE QUELM.T (X NUMBER)"); });
    EXPECT_EQ(folderEntries(folder_.path()), (std::vector<std::string>{".other.db.Ab12Cd", "demo.db"}));
}

// A database made on a disk that fills up: the message names the user's
// file and the system's reason, not a file of the host's own schema, and
// nothing of the half-made file is left.
TEST(DatabaseFile, AFullDiskIsReportedWithTheUsersFileAndTheSystemsReason) {
    ScratchFolder folder;
    const fs::path disk = folder / "disco";
    fs::create_directory(disk);
    const ScopedEnv config("QUELM_CONFIG", (folder / "module.ini").string());
    const std::string seen = inOwnMountNamespace([&]() -> std::string {
        if (const std::string refused = mountFileSystem({}, disk, "size=2m,mode=0755"); !refused.empty())
            return "SKIP: " + refused;
        // Room for a part of the schema's tables, not all of them.
        if (!fillFileSystem(disk / "enchimento", 1024 * 1024)) return "SKIP: the small file system cannot be filled";
        const ProcessResult result = runHost({"init-db", "--db", (disk / "host.db").string()}, folder.path());
        std::string report = std::to_string(result.exitCode) + "\n" + result.err;
        for (const std::string& name : folderEntries(disk)) report += name + "\n";
        return report;
    });
    if (seen.rfind("SKIP: ", 0) == 0) GTEST_SKIP() << seen.substr(6);
    EXPECT_EQ(seen, "1\nquelm-host: error: cannot create the database file " + (disk / "host.db").string() +
                        ": ORA-00604: error in the embedded database: database or disk is full\nenchimento\n");
}

}  // namespace
}  // namespace quelm::host
