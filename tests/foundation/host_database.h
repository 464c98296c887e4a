#pragma once
// The host's side of the module's tests: one database file with the host
// schema per test program, the host's database programs registered, the
// module configuration pinned to a file of the tests, a host session that
// DBSync binds to, and the database registered as a server under
// kTestServerName for connections that connect by themselves.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "foundation/data_module_library.h"
#include "module/library.h"
#include "host/host_programs.h"
#include "host/host_session.h"
#include "host/module_bridge.h"
#include "host/schema.h"
#include "platform/db/server_registry.h"
#include "platform/sql/database.h"
#include "scoped_module_config.h"

namespace quelm::foundation::testing_support {

using module::bindToHostSession;
using module::libraryState;
using module::LibraryState;
using module::loadLibrary;
using module::unloadLibrary;

inline constexpr const char* kTestServerName = "QUELM_TESTE";

class HostDatabase {
public:
    static HostDatabase& instance() {
        static HostDatabase database;
        return database;
    }

    sql::Database& database() { return *database_; }
    std::shared_ptr<sql::Database> shared() { return database_; }
    // The host's own session (company 1, user QUELM).
    sql::Session& hostSession() { return *hostSession_; }
    const std::filesystem::path& folder() const { return folder_; }

    // A further session, as the host opens one: its language settings and
    // its current company set by the host's session programs.
    std::unique_ptr<sql::Session> openSession(int company = 1) {
        auto session = database_->openSession(host::hostSessionOptions("QUELM"));
        std::vector<Variant> none;
        sql::findHostProgram("QUELM.SET_NLS_PARAMETERS")->call(*session, none);
        std::vector<Variant> args{Variant(company)};
        sql::findHostProgram("QUELM.PKG_QUELM.SET_EMPRESA")->call(*session, args);
        return session;
    }

    // Registers the test database as a server whose sessions check the role
    // password rolePassword (the configured one by default).
    void registerServer(const std::string& rolePassword = kTestRolePassword) {
        sql::SessionOptions options = host::hostSessionOptions("QUELM");
        options.rolePassword = rolePassword;
        db::registerServer(kTestServerName, database_, options);
    }

    // Loads the library afresh when it was released or unloaded, writes the
    // session-parameter rows and binds it to the host session with DBSync.
    void bindModule(const host::SessionParameters& parameters = {}) {
        if (libraryState() != LibraryState::Loaded && libraryState() != LibraryState::Bound) {
            unloadLibrary();
            loadLibrary();
        }
        host::writeSessionParameters(*hostSession_, parameters);
        bindToHostSession(*hostSession_);
    }

    ~HostDatabase() {
        db::unregisterServer(kTestServerName);
        // Database1 must not outlive the session it is attached to.
        if (DataModule_Library) {
            DataModule_Library->Database1.closeDataSets();
            DataModule_Library->Database1.detach();
        }
        hostSession_.reset();
        database_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

private:
    HostDatabase() {
        char pattern[] = "/tmp/quelm-foundation-XXXXXX";
        folder_ = mkdtemp(pattern);
        host::registerHostPrograms();
        database_ = sql::Database::open((folder_ / "host.db").string());
        {
            auto session = database_->openSession(host::hostSessionOptions("QUELM"));
            host::createSchema(*session);
        }
        hostSession_ = openSession();
        registerServer();
    }

    ScopedModuleConfig config_;
    std::filesystem::path folder_;
    std::shared_ptr<sql::Database> database_;
    std::unique_ptr<sql::Session> hostSession_;
};

}  // namespace quelm::foundation::testing_support
