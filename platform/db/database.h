#pragma once
// Database: the older generation's database component, known to queries by
// its alias ("Data_Base"; resolved case-insensitively, so "data_base" finds
// it too).
//
// It either attaches to a session the host already holds open (the host
// keeps owning it; attaching runs no after-connect event) or connects by
// itself from its parameters "SERVER NAME" and "USER NAME" (after-connect
// runs). Its parameter list is "name=value" lines ("LANGUAGE",
// "DEFAULT COMPANY", ...).
#include <string>

#include "platform/db/custom_connection.h"

namespace quelm::db {

class Database : public CustomConnection {
public:
    explicit Database(Component* owner = nullptr, std::string name = {});
    ~Database() override;

    const std::string& databaseName() const { return databaseName_; }
    // Gives the component its alias (registered process-wide); EDatabaseError
    // "Duplicate database name 'X'" when another component has it.
    void setDatabaseName(const std::string& alias);

    // Works on the host's open session from now on (closing the current
    // connection first). The session must outlive the attachment.
    void attach(sql::Session& session);
    // Closes the datasets open on it and lets the session go (still open).
    void detach();
    bool attached() const { return connected() && !ownsSession(); }

    // Older mapping: numbers of any precision are Float, dates DateTime,
    // texts String, large objects Blob.
    FieldType fieldTypeFor(const sql::ColumnInfo& column) const override;

protected:
    std::string serverName() const override { return params().value("SERVER NAME"); }
    std::string userName() const override { return params().value("USER NAME"); }

private:
    std::string databaseName_;
};

// The database component with that alias (case-insensitive), or nullptr.
Database* findDatabase(const std::string& alias);

}  // namespace quelm::db
