#include "platform/db/server_registry.h"

#include <filesystem>
#include <map>

#include "platform/core/exceptions.h"
#include "platform/core/text.h"

namespace quelm::db {
namespace {

std::map<std::string, Server>& servers() {
    static std::map<std::string, Server> registry;
    return registry;
}

}  // namespace

void registerServer(const std::string& name, std::shared_ptr<sql::Database> database,
                    sql::SessionOptions options) {
    servers()[AnsiUpperCase(name)] = Server{std::move(database), std::move(options)};
}

void unregisterServer(const std::string& name) { servers().erase(AnsiUpperCase(name)); }

Server resolveServer(const std::string& name) {
    auto it = servers().find(AnsiUpperCase(name));
    if (it != servers().end()) return it->second;
    std::error_code ec;
    if (!name.empty() && std::filesystem::is_regular_file(name, ec))
        return Server{sql::Database::open(name), {}};
    throw EDatabaseError("Cannot connect to database '" + name + "'");
}

}  // namespace quelm::db
