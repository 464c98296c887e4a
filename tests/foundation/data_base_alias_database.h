#pragma once
// A database file of one test program with the host schema and programs, a
// table of the tests made by `tableDdl`, a host session and the alias
// "Data_Base" attached to it (the data module's Database1 when the library
// made one, else a database component of the tests). The form and print
// tests' databases build on it.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "host/host_programs.h"
#include "host/host_session.h"
#include "host/schema.h"
#include "platform/db/database.h"
#include "platform/sql/database.h"
#include "scoped_module_config.h"

namespace quelm::foundation::testing_support {

class DataBaseAliasDatabase {
public:
    DataBaseAliasDatabase(const DataBaseAliasDatabase&) = delete;
    DataBaseAliasDatabase& operator=(const DataBaseAliasDatabase&) = delete;

    sql::Session& session() { return *session_; }
    db::Database& dataBase() { return *dataBase_; }
    const std::filesystem::path& folder() const { return folder_; }

protected:
    DataBaseAliasDatabase(const std::string& folderPrefix, const std::string& tableDdl) {
        std::string pattern = "/tmp/" + folderPrefix + "-XXXXXX";
        folder_ = mkdtemp(pattern.data());
        host::registerHostPrograms();
        database_ = sql::Database::open((folder_ / "host.db").string());
        {
            auto setup = database_->openSession(host::hostSessionOptions("QUELM"));
            host::createSchema(*setup);
            setup->execute(tableDdl);
        }
        session_ = host::openHostSession(*database_, host::HostSessionSettings{"QUELM", 1});
        dataBase_ = db::findDatabase("Data_Base");
        if (!dataBase_) {
            ownDataBase_ = std::make_unique<db::Database>(nullptr, "Database1");
            ownDataBase_->setDatabaseName("Data_Base");
            dataBase_ = ownDataBase_.get();
        }
        dataBase_->attach(*session_);
    }

    ~DataBaseAliasDatabase() {
        if (ownDataBase_) ownDataBase_->close();
        else if (dataBase_) dataBase_->detach();
        ownDataBase_.reset();
        session_.reset();
        database_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    ScopedModuleConfig config_;
    std::filesystem::path folder_;
    std::shared_ptr<sql::Database> database_;
    std::unique_ptr<sql::Session> session_;
    std::unique_ptr<db::Database> ownDataBase_;
    db::Database* dataBase_ = nullptr;
};

}  // namespace quelm::foundation::testing_support
