// The order workspace while another user's session holds a write on the
// database (for longer than the busy timeout) and on a database shared
// read-only, played through quelm-host run on the demo data:
//  - printing the sales confirmation of an order opened with "&Altera" and
//    not changed saves the order first, which has nothing to write: the
//    print dialog opens and previews at once, and the file is not touched;
//  - saving an integrated order, whose save draws the number of a queue
//    row, tells the user the database is busy (ORA-00054), not that the
//    queue's sequence is missing, and writes nothing.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/settings/module_config.h"
#include "support/host_database.h"
#include "support/host_program.h"
#include "support/scoped_env.h"
#include "support/scratch_folder.h"

namespace quelm::export_order::testing_support {
namespace {

using namespace quelm::testing_support;
namespace fs = std::filesystem;

fs::path scriptPath(const char* name) { return fs::path(QUELM_SOURCE_DIR) / "tests/export_order/scripts" / name; }

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Another user's save, still open: it holds the database's write lock
// while the object lives.
class OtherUsersOpenSave {
public:
    explicit OtherUsersOpenSave(HostDatabase& database) : session_(database.plainSession()) {
        session_->startTransaction();
        session_->execute("UPDATE QUELM_VEN.ORDEM_VENDA SET DESCRICAO = DESCRICAO WHERE ID_ORDEM_VENDA = 5");
    }
    ~OtherUsersOpenSave() { session_->rollback(); }
    OtherUsersOpenSave(const OtherUsersOpenSave&) = delete;
    OtherUsersOpenSave& operator=(const OtherUsersOpenSave&) = delete;

private:
    std::unique_ptr<sql::Session> session_;
};

// A copy of the demo database in a folder of its own, file and folder
// marked read-only as on a read-only share (modes given back at the end,
// so the folder can be removed). The file's mode alone makes the database
// open read-only, also for the superuser, whom the folder's mode does not
// stop.
class ReadOnlyShare {
public:
    ReadOnlyShare() : file_(folder_ / "quelm.db") {
        fs::copy_file(hostTemplate(HostData::Demo), file_);
        ::chmod(file_.c_str(), 0444);
        ::chmod(folder_.path().c_str(), 0555);
    }
    ~ReadOnlyShare() { ::chmod(folder_.path().c_str(), 0755); }
    ReadOnlyShare(const ReadOnlyShare&) = delete;
    ReadOnlyShare& operator=(const ReadOnlyShare&) = delete;
    const fs::path& file() const { return file_; }

private:
    ScratchFolder folder_;
    fs::path file_;
};

TEST(OrderBesideAWriter, AnUnchangedOrderPrintsWhileAnotherSessionWritesAndOnAReadOnlyShare) {
    ScratchFolder folder;
    ScopedEnv config("QUELM_CONFIG", (folder / "module.ini").string());
    const std::vector<std::string> run = {"run", "--script", scriptPath("unchanged_order_printed.script").string()};
    auto on = [&run](const fs::path& database) {
        std::vector<std::string> arguments = run;
        arguments.insert(arguments.begin() + 1, {"--db", database.string()});
        return arguments;
    };
    {
        SCOPED_TRACE("another session writing");
        HostDatabase demo(HostData::Demo);
        OtherUsersOpenSave writer(demo);
        const ProcessResult result = runHost(on(demo.file()), folder.path());
        EXPECT_EQ(result.exitCode, 0) << result.err;
    }
    {
        SCOPED_TRACE("read-only share");
        ReadOnlyShare share;
        const std::string before = bytesOf(share.file());
        const ProcessResult result = runHost(on(share.file()), folder.path());
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(bytesOf(share.file()), before);
    }
}

TEST(OrderBesideAWriter, AnIntegratedOrdersSaveTellsTheDatabaseIsBusyAndWritesNothing) {
    HostDatabase demo(HostData::Demo);
    ScratchFolder folder;
    ScopedEnv config("QUELM_CONFIG", (folder / "module.ini").string());
    // The other user's save is held past a short wait of this workstation.
    settings::ModuleConfig shortWait;
    shortWait.setBusyTimeoutSeconds(1);
    shortWait.save(folder / "module.ini");
    const char* const written[] = {"SELECT * FROM QUELM_VEN.ORDEM_VENDA ORDER BY ID_ORDEM_VENDA",
                                   "SELECT * FROM QUELM_VEN.INTEGRACAO_ZOZU ORDER BY ID_INTEGRACAO_ZOZU",
                                   "SELECT * FROM QUELM_VEN.INVOICE ORDER BY ID_INVOICE"};
    std::vector<std::vector<std::vector<std::string>>> before;
    for (const char* query : written) before.push_back(rows(*demo.plainSession(), query));
    {
        OtherUsersOpenSave writer(demo);
        const ProcessResult result =
            runHost({"run", "--db", demo.file().string(), "--script",
                     scriptPath("integrated_order_saved_while_database_busy.script").string()},
                    folder.path());
        ASSERT_EQ(result.exitCode, 0) << result.err;
    }
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(rows(*demo.plainSession(), written[i]), before[i]);
}

}  // namespace
}  // namespace quelm::export_order::testing_support
