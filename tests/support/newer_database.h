#pragma once
// The database side of the search, newer-form, notification and purchase
// order tests: the host's shared test database (support/host_database.h), the module loaded and bound to the host session (so
// "Data_Base" works), and the newer connection holder Global_Library whose
// DBXConnection connects by itself to the same file, running its session
// statements (role, language settings, company 1).
#include <map>
#include <memory>
#include <string>

#include "foundation/data_module_library.h"
#include "foundation/global_library.h"
#include "platform/core/variant.h"
#include "platform/sql/database.h"
#include "support/host_database.h"

namespace quelm::testing_support {

class NewerDatabase {
public:
    static NewerDatabase& instance() {
        static NewerDatabase database;
        return database;
    }

    HostDatabase& host() { return HostDatabase::instance(); }
    sql::Session& session() { return host().hostSession(); }

    // Binds the module and creates Global_Library when either is missing.
    void prepare() {
        host().bindModule();
        if (!holder_) {
            holder_ = std::make_unique<foundation::TGlobal_Library>();
            holder_->DBXConnection.params().setValue("DATABASE", kTestServerName);
            holder_->DBXConnection.params().setValue("USER_NAME", "QUELM");
            holder_->DBXConnection.params().setValue("DEFAULT COMPANY", "1");
        }
        foundation::Global_Library = holder_.get();
    }

    db::Connection& connection() { return holder_->DBXConnection; }

    // The restrictions of the session's user QUELM (true = forbidden).
    void setRights(bool noInsert, bool noUpdate, bool noDelete) {
        host().setRights(noInsert, noUpdate, noDelete);
    }

    // The first column of the first row of a statement run on the host
    // session ("<none>" when there is no row).
    std::string scalar(const std::string& sql, const std::map<std::string, Variant>& params = {}) {
        auto statement = session().prepare(sql);
        for (const auto& [name, value] : params) statement->bind(name, value);
        statement->execute();
        return statement->next() ? statement->value(0).toString() : std::string("<none>");
    }

    // Runs before the host database goes: the module's Database1 lets the
    // host session go first (queries the shared dialogs prepared on it are
    // released while the session still exists).
    ~NewerDatabase() {
        foundation::Global_Library = nullptr;
        holder_.reset();
        if (foundation::DataModule_Library && foundation::DataModule_Library->Database1.attached())
            foundation::DataModule_Library->Database1.detach();
    }

private:
    // The host database is made first, so it goes last.
    NewerDatabase() { HostDatabase::instance(); }
    std::unique_ptr<foundation::TGlobal_Library> holder_;
};

}  // namespace quelm::testing_support
