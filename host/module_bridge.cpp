/*
 * Ties the loaded module to the host's session for the length of one piece of work, and checks the
 * session language named on the command line. lifecycleEntryPoints picks the functions the binding
 * needs from the module's table and fails early if one is missing. runBoundModule then writes the
 * parameter rows, hands the same session to DBSync, runs the work and calls LibExit. The rows are
 * written first so that they are in place when DBSync runs.
 */
#include "host/module_bridge.h"

#include "host/module_library.h"
#include "platform/sql/database.h"
#include "quelm/entry_failure.h"

namespace quelm::host {

std::optional<int> languageOption(const std::string& text) {
    if (text == "1" || text == "2" || text == "3") return text[0] - '0';
    return std::nullopt;
}

std::string languageOptionRefusal(const std::string& text) {
    return "--language is 1 (Portuguese), 2 (Spanish) or 3 (English), not \"" + text + "\"";
}

void writeSessionParameters(sql::Session& session, const SessionParameters& parameters) {
    const std::pair<const char*, std::string> rows[] = {
        {"*BDE*LANGUAGE", std::to_string(parameters.language)},
        {"*BDE*DEFAULT COMPANY", std::to_string(parameters.defaultCompany)},
        {"*BDE*SERVER NAME", parameters.serverName},
        {"*BDE*USER NAME", parameters.userName},
        {"*BDE*PASSWORD", parameters.password},
    };
    // The delete and the inserts share one transaction, so a failure halfway brings back the
    // former rows instead of leaving a partial set.
    session.startTransaction();
    try {
        session.execute("DELETE FROM QUELM.QUELM_SESSION WHERE NAME LIKE '*BDE*%'");
        int order = 1;
        for (const auto& [name, value] : rows) {
            session.execute("INSERT INTO QUELM.QUELM_SESSION (NAME, C_VALUE, N_VALUE) VALUES (:NAME, :C_VALUE, :N_VALUE)",
                            {{"NAME", Variant(name)}, {"C_VALUE", Variant(value)}, {"N_VALUE", Variant(order++)}});
        }
        session.commit();
    } catch (...) {
        session.rollback();
        throw;
    }
}

ModuleEntryPoints lifecycleEntryPoints(const ModuleLibrary& module) {
    const entry_points::ModuleEntryTable& table = module.entryTable();
    if (!table.DBSync) module.entryPoint("DBSync");  // raises the missing export
    if (!table.LibExit) module.entryPoint("LibExit");
    if (!table.LastEntryPointFailure) module.entryPoint("LastEntryPointFailure");
    return {table.DBSync, table.LibExit, table.LastEntryPointFailure};
}

void runBoundModule(const ModuleEntryPoints& module, sql::Session& session, const SessionParameters& parameters,
                    const std::function<void()>& work) {
    try {
        writeSessionParameters(session, parameters);
        entry_points::callEntryPoint(module.lastFailure, module.dbSync, nullptr, &session, nullptr);
        work();
    } catch (...) {
        try {
            entry_points::callEntryPoint(module.lastFailure, module.libExit);
        } catch (...) {
            // The work's own failure is the one reported.
        }
        throw;
    }
    // Stands outside the try block, so a failure of LibExit reaches the caller and does not lead
    // to a second call.
    entry_points::callEntryPoint(module.lastFailure, module.libExit);
}

}  // namespace quelm::host
