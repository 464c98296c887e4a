/*
 * Builds the options for a host user's database session, opens the session with them, and creates
 * a first module configuration with random secrets. openHostSession starts from
 * hostSessionOptions, adds the clock and runs both login statements before it returns, so a
 * failing login statement leaves the caller without a session. writeDemoConfiguration takes its
 * secrets from generatePassword and hands the finished configuration to save.
 */
#include "host/host_session.h"

#include <random>
#include <system_error>

#include "platform/settings/module_config.h"

namespace quelm::host {

namespace fs = std::filesystem;

sql::SessionOptions hostSessionOptions(const std::string& userName) {
    sql::SessionOptions options;
    options.userName = userName;
    options.roleName = kModuleRole;
    if (auto password = settings::moduleConfig().rolePassword()) options.rolePassword = password->reveal();
    if (auto wait = settings::moduleConfig().busyTimeoutMs()) options.busyTimeoutMs = *wait;
    return options;
}

std::unique_ptr<sql::Session> openHostSession(sql::Database& database, const HostSessionSettings& settings,
                                              std::function<TDateTime()> serverClock) {
    sql::SessionOptions options = hostSessionOptions(settings.userName);
    options.clock = std::move(serverClock);
    std::unique_ptr<sql::Session> session = database.openSession(options);
    session->execute("BEGIN QUELM.SET_NLS_PARAMETERS; END;");
    session->execute("BEGIN QUELM.PKG_QUELM.SET_EMPRESA(:empresa); END;", {{"empresa", Variant(settings.company)}});
    return session;
}

std::string generatePassword(size_t length) {
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device source;
    // sizeof counts the closing NUL, and the upper bound is inclusive: 37 - 2 = 35, the index of
    // the last character, 9.
    std::uniform_int_distribution<size_t> pick(0, sizeof alphabet - 2);
    std::string password;
    password.reserve(length);
    for (size_t i = 0; i < length; ++i) password += alphabet[pick(source)];
    return password;
}

bool writeDemoConfiguration(const fs::path& file) {
    std::error_code error;
    // A check that itself fails also gives false, so the outcome then rests with save.
    if (fs::exists(file, error)) return false;
    settings::ModuleConfig config;
    config.setRolePassword(generatePassword(29));
    config.setOfflineAccountPassword(generatePassword(29));
    config.setMailKey(generatePassword(43));
    // The demo shows a filled document's text instead of opening a word processor.
    config.setOfficeProgram(kDemoWordProcessor);
    config.save(file);
    return true;
}

}  // namespace quelm::host
