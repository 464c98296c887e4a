/*
 * Moves the library through its states, held in one static status together with the host's saved
 * exception handler and the load failure. loadLibrary runs the unit initialisations and creates
 * the shared instances, bindToHostSession connects the data module to the host's session, and
 * releaseLibrary frees the instances. The unit finalisations wait for unloadLibrary, which may
 * therefore follow a release. requireUsable and requireBound turn away calls made in the wrong
 * state.
 */
#include "module/library.h"

#include <cstdlib>
#include <utility>

#include "foundation/data_module_library.h"
#include "foundation/error/error_dialog.h"
#include "foundation/search/search_dialogs.h"
#include "foundation/session_parameters.h"
#include "module/unit_initializations.h"
#include "platform/core/application.h"
#include "platform/core/exceptions.h"
#include "platform/core/format_settings.h"
#include "platform/db/query.h"

namespace quelm::module {

using namespace foundation;

namespace {

struct LibraryStatus {
    LibraryState state = LibraryState::NotLoaded;
    // The host's own exception handler, given back when the module lets go
    // (host and module share one application object).
    std::optional<Application::ExceptionHandler> hostHandler;
    std::optional<EntryFailureRecord> loadFailure;
    bool exitHookInstalled = false;
};

LibraryStatus& status() {
    static LibraryStatus current;
    return current;
}

// Clears the variable, then frees the object it held.
template <class T>
void releaseInstance(T*& variable) {
    T* object = variable;
    // Cleared first, so code that runs during the destruction finds null and not a half-destroyed
    // object.
    variable = nullptr;
    if (object) application().free(*object);
}

// The shared forms and the data module, in creation order: each variable is
// cleared before its object is freed.
void releaseSharedInstances() {
    if (status().hostHandler) {
        application().onException = std::move(*status().hostHandler);
        // Without the reset, unloading after LibExit would overwrite whatever handler the host had
        // set in between.
        status().hostHandler.reset();
    }
    FreeF_PesquisaGlobal();
    FreeF_PesquisaGlobal2();
    FreeF_PesquisaGlobal5();
    FreeF_PesquisaGlobalXE();
    releaseInstance(F_Erro);
    // Freeing the data module runs its OnDestroy, which also frees a workspace form left open
    // modelessly.
    releaseInstance(DataModule_Library);
}

// Unloading also happens when the process ends: the hook runs before the
// platform's services that loading touched go away.
void installExitHook() {
    if (status().exitHookInstalled) return;
    status().exitHookInstalled = true;
    // Exit handlers run in reverse order of registration; registering after loading puts this one
    // ahead of the destruction of statics that loading built, status() among them.
    std::atexit([] {
        try {
            unloadLibrary();
        } catch (...) {
            // Nothing can be reported while the process ends.
        }
    });
}

[[noreturn]] void refuse(const std::string& entryPoint, const std::string& reason) {
    throw Exception(entryPoint + ": " + reason);
}

// Bound passes as well as Loaded, so DBSync may be called again on a bound library.
void requireUsable(const std::string& entryPoint) {
    switch (status().state) {
        case LibraryState::Loaded:
        case LibraryState::Bound:
            return;
        case LibraryState::Released:
            refuse(entryPoint, "o módulo já foi liberado por LibExit; só resta descarregá-lo.");
        case LibraryState::LoadFailed:
            refuse(entryPoint, "o módulo não foi carregado: " + libraryLoadError().value_or(""));
        case LibraryState::NotLoaded:
            break;
    }
    refuse(entryPoint, "o módulo não está carregado.");
}

}  // namespace

LibraryState libraryState() { return status().state; }

std::optional<std::string> libraryLoadError() {
    if (!status().loadFailure) return std::nullopt;
    return status().loadFailure->message;
}

const std::optional<EntryFailureRecord>& libraryLoadFailure() { return status().loadFailure; }

void InicializaBiblioteca() {
    Application& owner = application();
    CreateF_PesquisaGlobal(owner);
    CreateF_PesquisaGlobal2(owner);
    CreateF_PesquisaGlobal5(owner);
    CreateF_PesquisaGlobalXE(owner);
    CreateF_Erro(owner);
    DataModule_Library = &owner.make<TDataModule_Library>();
    formatSettings().shortDateFormat = "dd/mm/yyyy";
}

void loadLibrary() noexcept {
    try {
        if (status().state == LibraryState::Loaded || status().state == LibraryState::Bound) return;
        // LibExit left the unit finalisations undone; they must run before the initialisations are
        // run again.
        if (status().state == LibraryState::Released) unloadLibrary();
        status().loadFailure.reset();
        runUnitInitializations();
        InicializaBiblioteca();
        status().state = LibraryState::Loaded;
    } catch (...) {
        // The reason is recorded before the clean-up, so an exception raised while freeing cannot
        // replace it.
        try {
            status().loadFailure = failureRecordOf(std::current_exception());
        } catch (...) {
            // Copying the text can itself fail for lack of memory; the default record then still
            // reports an Error, with an empty text.
            status().loadFailure.emplace();
        }
        try {
            releaseSharedInstances();
            runUnitFinalizations();
        } catch (...) {
            // What was created goes with the process; the failure is what counts.
        }
        status().state = LibraryState::LoadFailed;
    }
    try {
        installExitHook();
    } catch (...) {
        // Without the hook the library is released when LibExit is called.
    }
}

void unloadLibrary() {
    // A failed load has already done its own clean-up, so only the state is reset.
    if (status().state == LibraryState::NotLoaded || status().state == LibraryState::LoadFailed) {
        status().state = LibraryState::NotLoaded;
        return;
    }
    releaseSharedInstances();
    runUnitFinalizations();
    status().state = LibraryState::NotLoaded;
}

std::string LeParametrosSessaoBDE() {
    db::Query query;
    query.setDatabaseName("data_base");
    query.sql().setText(kSessionParametersSql);
    query.open();
    std::vector<std::pair<std::string, std::string>> rows;
    for (; !query.eof(); query.next())
        rows.emplace_back(query.fieldByName("name").asString(), query.fieldByName("c_value").asString());
    const std::string text = BdeParameterText(rows);

    query.close();
    // The rows are deleted only after they have been read and turned into text; an error before
    // this point leaves them in place for another DBSync.
    query.sql().setText(kSessionParametersDeleteSql);
    query.execSql();
    return text;
}

void bindToHostSession(sql::Session& session) {
    requireUsable("DBSync");

    // Saved on the first binding only: on a second DBSync onException is already the module's
    // handler, and saving that would lose the host's.
    if (!status().hostHandler) status().hostHandler = application().onException;
    InstallErrorHandler();

    db::Database& database = DataModule_Library->Database1;
    database.closeDataSets();
    database.close();
    database.attach(session);
    // Set before the parameters are read, so if that reading fails Database1 stays attached and
    // requireBound still passes.
    status().state = LibraryState::Bound;

    const std::string parameters = LeParametrosSessaoBDE();
    // The parameters can be read only over the session, hence the first attach; they are replaced
    // while detached and the session is then attached again.
    database.detach();
    database.params().setText(parameters);
    database.attach(session);

    DataModule_Library->siLangDispatcher_Main.setActiveLanguage(
        LanguageFromParameter(database.params().value("LANGUAGE")));
}

void releaseLibrary() {
    requireUsable("LibExit");
    releaseSharedInstances();
    // Reached only when the release raised nothing; from here requireUsable refuses a second
    // LibExit.
    status().state = LibraryState::Released;
}

void requireBound(const std::string& entryPoint) {
    // Checked first so that a released or failed library reports its own reason; only the Loaded
    // state gets the message about DBSync.
    requireUsable(entryPoint);
    if (status().state != LibraryState::Bound)
        refuse(entryPoint, "o módulo ainda não foi ligado à sessão do banco de dados (DBSync).");
}

}  // namespace quelm::module
