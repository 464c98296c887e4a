#pragma once
// Database servers that connections reach by name.
//
// A connection that connects by itself names its server in its parameters
// ("SERVER NAME" for the older database component, "DATABASE" for the newer
// connection). The host registers its database under the server name its
// session parameters carry; a name that is not registered is taken as the
// path of an existing database file.
#include <memory>
#include <string>

#include "platform/sql/database.h"

namespace quelm::db {

struct Server {
    std::shared_ptr<sql::Database> database;
    // Options of every session opened on this server (role and its password
    // are the server's); the connection's user name replaces userName.
    sql::SessionOptions options;
};

// Registers (or replaces) a server; names compare case-insensitively.
void registerServer(const std::string& name, std::shared_ptr<sql::Database> database,
                    sql::SessionOptions options = {});
void unregisterServer(const std::string& name);

// The registered server, or the database file at that path; EDatabaseError
// "Cannot connect to database 'name'" when it is neither.
Server resolveServer(const std::string& name);

}  // namespace quelm::db
