/*
 * Plays a test script against a loaded module. Database, session and module are set up first, and
 * the script itself runs in a callback handed to runBoundModule, so the form and the driver live
 * only inside that callback.
 */
#include "host/script_run.h"

#include <fstream>
#include <iostream>

#include "host/database_file.h"
#include "host/host_main_form.h"
#include "host/module_bridge.h"
#include "host/module_library.h"
#include "platform/core/application.h"
#include "platform/core/exceptions.h"
#include "platform/sql/database.h"
#include "platform/ui/script_driver.h"

namespace quelm::host {

void runModuleScript(const std::filesystem::path& databaseFile, const std::filesystem::path& scriptFile,
                     const std::filesystem::path& moduleFile, const HostSessionSettings& settings, std::ostream& out) {
    // Checked before the database is opened, so a wrong path, or a directory, fails before
    // anything else starts.
    if (!std::filesystem::is_regular_file(scriptFile))
        throw EInOutError("there is no script " + scriptFile.string());
    std::shared_ptr<sql::Database> database = openExistingDatabase(databaseFile);
    std::unique_ptr<sql::Session> session = openHostSession(*database, settings);
    ModuleLibrary module(moduleFile);
    const ModuleEntryPoints entryPoints = lifecycleEntryPoints(module);
    // Stays null when the module lacks this export; the run goes on and the form is created with
    // the null pointer.
    const auto openWorkspace =
        module.hasEntryPoint("Ex_F_OrdemVendaExportacao")
            ? reinterpret_cast<OrderWorkspaceEntry>(module.entryPoint("Ex_F_OrdemVendaExportacao"))
            : nullptr;

    SessionParameters parameters;
    parameters.defaultCompany = settings.company;
    parameters.serverName = databaseFile.string();
    parameters.userName = settings.userName;
    runBoundModule(entryPoints, *session, parameters, [&] {
        ui::ScriptDriver driver(out, std::cerr);
        TF_QuelmHost& host = ui::createForm<TF_QuelmHost>(application(), openWorkspace);
        // Frees the form also when show or a script step throws. Being declared after the driver,
        // it is destroyed first, so the driver outlives the form.
        struct FreeHost {
            TF_QuelmHost& form;
            ~FreeHost() {
                form.destroying();
                application().free(form);
            }
        } freeHost{host};
        host.show();
        std::ifstream script(scriptFile);
        driver.run(script, scriptFile.filename().string());
    });
}

}  // namespace quelm::host
