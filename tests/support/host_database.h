#pragma once
// The host's database for tests: a file of its own with the host schema
// (and the demo data when asked), copied from a template built once per
// test program, in a folder removed with the object; the host's database
// programs registered. On demand it also holds what the module's tests
// need of the host: the host's own session (user QUELM, company 1, its
// language settings, its server clock set apart from the workstation's
// when a test asks), the module configuration pinned to a file of the
// tests, the database registered as a server, the alias "Data_Base"
// attached to the host session, and the module bound to the host session
// (DBSync).
//
// HostDatabase::instance() is the module tests' one database of a test
// program: configuration pinned and the server kTestServerName registered.
// Each test finds it as the schema alone leaves it: when a test ends, every
// table is emptied (a fixture writes the rows it needs when its test
// starts) and the triggers a test made are dropped, the server's clock is
// put back on the workstation's and the pinned configuration file back as
// it was made; a transaction the test left open on the host session fails
// the test, and so does a row left naming a missing parent (checked after
// each test on the shared database, and when an object of a test's own
// goes; but for a test that wrote rows as an older file, older_file_rows.h).
#include <gtest/gtest.h>

#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "foundation/data_module_library.h"
#include "host/database_file.h"
#include "host/demo_data.h"
#include "host/host_programs.h"
#include "host/host_session.h"
#include "host/module_bridge.h"
#include "host/schema.h"
#include "module/library.h"
#include "platform/core/datetime.h"
#include "platform/core/variant.h"
#include "platform/db/database.h"
#include "platform/db/server_registry.h"
#include "platform/sql/database.h"
#include "platform/sql/session_impl.h"
#include "support/empty_tables.h"
#include "support/older_file_rows.h"
#include "support/scoped_module_config.h"
#include "support/scratch_folder.h"
#include "support/session_transaction.h"
#include "support/shared_template.h"

namespace quelm::testing_support {

// The server name the shared database is registered under.
inline constexpr const char* kTestServerName = "QUELM_TESTE";
// How long the sessions of the shared database wait for another writer.
inline constexpr int kTestBusyTimeoutSeconds = 2;

// What a new host database holds.
enum class HostData { Schema, Demo };

// The template file of the kind, built once for the test processes of the
// build tree (see sharedTemplate).
inline const std::filesystem::path& hostTemplate(HostData data) {
    static const std::filesystem::path schema = sharedTemplate("schema.db", [](const std::filesystem::path& path) {
        host::createDatabaseFile(path, false, [](sql::Session& session) { host::createSchema(session); });
    });
    if (data == HostData::Schema) return schema;
    static const std::filesystem::path demo = sharedTemplate("demo.db", [](const std::filesystem::path& path) {
        host::registerHostPrograms();
        host::createDatabaseFile(path, false, [](sql::Session& session) {
            host::createSchema(session);
            host::loadDemoData(session);
        });
    });
    return demo;
}

// The first column of the statement's first row (Null when there is none).
inline Variant scalar(sql::Session& session, const std::string& oracleSql,
                      const std::map<std::string, Variant>& params = {}) {
    std::unique_ptr<sql::Statement> statement = session.prepare(oracleSql);
    for (const auto& [name, value] : params) statement->bind(name, value);
    statement->execute();
    return statement->next() ? statement->value(0) : Variant::null();
}

// Every row of a query, each field as text (Null as "<null>").
inline std::vector<std::vector<std::string>> rows(sql::Session& session, const std::string& oracleSql,
                                                  const std::map<std::string, Variant>& params = {}) {
    std::unique_ptr<sql::Statement> statement = session.prepare(oracleSql);
    for (const auto& [name, value] : params) statement->bind(name, value);
    statement->execute();
    std::vector<std::vector<std::string>> result;
    while (statement->next()) {
        std::vector<std::string> row;
        for (int i = 0; i < statement->columnCount(); ++i) {
            Variant v = statement->value(i);
            row.push_back(v.isNull() ? "<null>" : v.toString());
        }
        result.push_back(row);
    }
    return result;
}

class HostDatabase {
public:
    // A fresh copy of the template of the kind.
    explicit HostDatabase(HostData data = HostData::Schema) {
        host::registerHostPrograms();
        std::filesystem::copy_file(hostTemplate(data), file());
        database_ = sql::Database::open(file().string());
    }

    // The module tests' shared database of the test program (schema only,
    // configuration pinned, registered as kTestServerName).
    static HostDatabase& instance() {
        static HostDatabase database(Shared{});
        return database;
    }

    HostDatabase(const HostDatabase&) = delete;
    HostDatabase& operator=(const HostDatabase&) = delete;

    ~HostDatabase() {
        if (!shared_ && database_) expectNoBrokenReference();
        if (serverRegistered_) db::unregisterServer(*serverRegistered_);
        if (ownDataBase_) ownDataBase_->close();
        // Database1 must not outlive the session it is attached to.
        if (hostSession_ && foundation::DataModule_Library &&
            foundation::DataModule_Library->Database1.attached()) {
            foundation::DataModule_Library->Database1.closeDataSets();
            foundation::DataModule_Library->Database1.detach();
        }
        ownDataBase_.reset();
        hostSession_.reset();
        database_.reset();
        folder_.reset();
        config_.reset();
    }

    sql::Database& database() { return *database_; }
    std::shared_ptr<sql::Database> shared() { return database_; }
    const std::filesystem::path& folder() const { return folder_->path(); }
    std::filesystem::path file() const { return folder_->path() / "host.db"; }

    // The host's own session (user QUELM, company 1, language settings),
    // opened on first use and kept with the object.
    sql::Session& hostSession() {
        if (!hostSession_) hostSession_ = openSession();
        return *hostSession_;
    }

    // A further session as the host opens one: its language settings and
    // its current company set by the host's session programs.
    std::unique_ptr<sql::Session> openSession(int company = 1) {
        return host::openHostSession(*database_, host::HostSessionSettings{"QUELM", company},
                                     [this] { return Now() + serverClockOffset_; });
    }

    // How far (in days) the database server's clock, which SYSDATE reads in
    // the sessions of openSession and hostSession, runs ahead of the
    // workstation's (Now(), which tests pin); 0 at first.
    void setServerClockOffset(double days) { serverClockOffset_ = days; }

    // A bare session of the user: no session program run.
    std::unique_ptr<sql::Session> plainSession(const std::string& user = "QUELM") {
        sql::SessionOptions options;
        options.userName = user;
        return database_->openSession(options);
    }

    // The rows of the file that name a missing parent, as PRAGMA
    // foreign_key_check lists them ("table rowid parent"); none after any
    // test: whatever a test deletes takes or refuses what depends on it.
    std::vector<std::string> brokenReferences() {
        std::unique_ptr<sql::Session> session = database_->openSession();
        std::vector<std::string> broken;
        sqlite3_exec(
            session->impl().db, "PRAGMA foreign_key_check",
            [](void* out, int columns, char** values, char**) {
                std::string row;
                for (int i = 0; i < columns && i < 3; ++i) row += std::string(i ? " " : "") + (values[i] ? values[i] : "NULL");
                static_cast<std::vector<std::string>*>(out)->push_back(row);
                return 0;
            },
            &broken, nullptr);
        return broken;
    }

    // Statements on the host session.
    void execute(const std::string& sql, const std::map<std::string, Variant>& params = {}) {
        hostSession().execute(sql, params);
    }
    Variant scalar(const std::string& sql, const std::map<std::string, Variant>& params = {}) {
        return testing_support::scalar(hostSession(), sql, params);
    }

    // Every table emptied on the host session, as the schema alone leaves
    // them; a transaction still open there is rolled back first.
    void emptyTables() {
        if (hostSession().inTransaction()) hostSession().rollback();
        testing_support::emptyTables(hostSession());
    }

    // Writes a fixture's rows (one transaction) unless this test has
    // written the rows of that name already: several helpers of a test may
    // ask for the same rows, which the end of the test empties again.
    void writeOncePerTest(const std::string& rows, const std::function<void(sql::Session&)>& write) {
        if (!rowsWritten_.insert(rows).second) return;
        try {
            inOneTransaction(hostSession(), [&] { write(hostSession()); });
        } catch (...) {
            rowsWritten_.erase(rows);
            throw;
        }
    }

    // The restrictions of user QUELM (true = forbidden), on the host session.
    void setRights(bool noInsert, bool noUpdate, bool noDelete) {
        hostSession().execute("DELETE FROM QUELM.USUARIO_RESTRICAO WHERE USUARIO = 'QUELM'");
        hostSession().execute(
            "INSERT INTO QUELM.USUARIO_RESTRICAO (USUARIO, NO_INSERT, NO_UPDATE, NO_DELETE) "
            "VALUES ('QUELM', :I, :U, :D)",
            {{"I", Variant(noInsert ? 1 : 0)}, {"U", Variant(noUpdate ? 1 : 0)}, {"D", Variant(noDelete ? 1 : 0)}});
    }

    // Points the module configuration at a file of the tests (role and
    // offline passwords of the tests, a wait of kTestBusyTimeoutSeconds for
    // another writer) while the object lives.
    void pinModuleConfig() {
        if (config_) return;
        config_.emplace();
        // A save held by another session in a test is refused after a short
        // wait, not after a workstation's.
        config_->setBusyTimeoutSeconds(kTestBusyTimeoutSeconds);
    }

    // Registers the database as a server whose sessions check the role
    // password rolePassword (the configured one by default); registering
    // again replaces the options.
    void registerServer(const std::string& rolePassword = kTestRolePassword,
                        const std::string& name = kTestServerName) {
        sql::SessionOptions options = host::hostSessionOptions("QUELM");
        options.rolePassword = rolePassword;
        db::registerServer(name, database_, options);
        serverRegistered_ = name;
    }

    // The alias "Data_Base" attached to the host session: the data module's
    // Database1 when the library made one, else a database component of the
    // tests kept with the object.
    db::Database& attachDataBaseAlias() {
        db::Database* alias = db::findDatabase("Data_Base");
        if (!alias) {
            ownDataBase_ = std::make_unique<db::Database>(nullptr, "Database1");
            ownDataBase_->setDatabaseName("Data_Base");
            alias = ownDataBase_.get();
        }
        alias->attach(hostSession());
        return *alias;
    }

    // Loads the library afresh when it is not loaded (or was released),
    // writes the session-parameter rows and binds it to the host session
    // with DBSync.
    void bindModule(const host::SessionParameters& parameters = {}) {
        using module::LibraryState;
        if (module::libraryState() != LibraryState::Loaded && module::libraryState() != LibraryState::Bound) {
            module::unloadLibrary();
            module::loadLibrary();
        }
        host::writeSessionParameters(hostSession(), parameters);
        module::bindToHostSession(hostSession());
    }

private:
    struct Shared {};
    explicit HostDatabase(Shared) : HostDatabase(HostData::Schema) {
        shared_ = true;
        pinModuleConfig();
        registerServer();
        // The listeners are gtest's to delete.
        ::testing::UnitTest::GetInstance()->listeners().Append(new AfterEachTest(*this));
    }

    // Puts the shared database back after every test (see instance()).
    class AfterEachTest : public ::testing::EmptyTestEventListener {
    public:
        explicit AfterEachTest(HostDatabase& database) : database_(database) {}
        void OnTestEnd(const ::testing::TestInfo&) override { database_.endTest(); }

    private:
        HostDatabase& database_;
    };

    void endTest() {
        serverClockOffset_ = 0;
        rowsWritten_.clear();
        if (config_) config_->restore();
        try {
            if (hostSession().inTransaction()) {
                ADD_FAILURE() << "the test left a transaction open on the host session";
                hostSession().rollback();
            }
            expectNoBrokenReference();
            dropTriggers(hostSession());
            emptyTables();
        } catch (const std::exception& error) {
            ADD_FAILURE() << "the shared database could not be emptied after the test: " << error.what();
        }
    }

    void expectNoBrokenReference() {
        // A test that wrote rows as an older file holds them knowingly.
        if (testThatWroteAsAnOlderFile() == runningTestName()) return;
        const std::vector<std::string> broken = brokenReferences();
        if (broken.empty()) return;
        std::string listed;
        for (const std::string& row : broken) listed += "\n  " + row;
        ADD_FAILURE() << broken.size() << " rows name a missing parent after the test:" << listed;
    }

    bool shared_ = false;
    std::optional<ScopedModuleConfig> config_;
    std::unique_ptr<ScratchFolder> folder_ = std::make_unique<ScratchFolder>();
    std::shared_ptr<sql::Database> database_;
    std::unique_ptr<sql::Session> hostSession_;
    std::unique_ptr<db::Database> ownDataBase_;
    std::optional<std::string> serverRegistered_;
    double serverClockOffset_ = 0;
    std::set<std::string> rowsWritten_;
};

}  // namespace quelm::testing_support
