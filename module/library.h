#pragma once
// The library's own life as the host sees it: loading (the unit
// initialisations, then the start block InicializaBiblioteca), the binding to
// the host's open database session (DBSync) and the release of the shared
// instances before unloading (LibExit).
//
// States: loaded (shared instances exist, Database1 not bound), bound (after
// DBSync), released (after LibExit: no entry point but unloading is valid).
// Calling a working entry point before DBSync, or any entry point after
// LibExit, raises quelm::Exception with a clear text, never a crash.
#include <optional>
#include <string>

#include "module/entry_guard.h"
#include "platform/sql/database.h"

namespace quelm::module {

enum class LibraryState { NotLoaded, Loaded, Bound, Released, LoadFailed };

LibraryState libraryState();
// Why loading failed (LoadFailed), nullopt otherwise.
std::optional<std::string> libraryLoadError();
// The same with the kind of what loading raised (LibraryLoadFailure).
const std::optional<EntryFailureRecord>& libraryLoadFailure();

// The start block: creates the shared instances, each owned by the
// application object and stored in its variable, in this order:
// F_PesquisaGlobal, F_PesquisaGlobal2, F_PesquisaGlobal5, F_PesquisaGlobalXE,
// F_Erro (those that exist in this build), then DataModule_Library; then
// sets the short date format to "dd/mm/yyyy".
void InicializaBiblioteca();

// What runs when the host loads the module: the unit initialisations in
// unit order (the SOAP contracts' registrations), then InicializaBiblioteca.
// A failure frees what was created and leaves the library LoadFailed: every
// entry point then raises the reason. Loading again after an unload (or a
// failed load) starts afresh. Never raises.
void loadLibrary() noexcept;
// What runs when the host unloads the module (also at process exit): frees
// the shared instances still alive and runs the unit finalisations. Nothing
// when the library is not loaded.
void unloadLibrary();

// The statements of LeParametrosSessaoBDE.
inline constexpr const char* kSessionParametersSql =
    "select * from quelm.quelm_session where name like '*BDE*%' order by n_value";
inline constexpr const char* kSessionParametersDeleteSql = "delete quelm.quelm_session where name like '*BDE*%'";

// Reads the rows of QUELM.QUELM_SESSION named "*BDE*%" on "data_base" in
// their N_VALUE order, then deletes them; returns their parameter text
// ("name=value" lines, CR LF after each; "" for none). Database errors reach
// the caller; the query is freed on every path.
std::string LeParametrosSessaoBDE();

// DBSync's work: the error dialog's handler, every dataset on Database1 and
// Database1 itself closed, Database1 attached to the session,
// LeParametrosSessaoBDE, detached, its parameter list replaced by that text,
// attached again, and the language of "LANGUAGE" made active. Attaching runs
// no session statement. A database error ends it with Database1 attached to
// the session and its previous parameters. Raises quelm::Exception when the
// library is not loaded or was released.
void bindToHostSession(sql::Session& session);

// LibExit's work: for each shared instance in creation order, its variable
// is cleared and then its object freed. Raises quelm::Exception after an
// earlier LibExit or when the library is not loaded.
void releaseLibrary();

// Raises quelm::Exception naming the entry point unless the library is bound.
void requireBound(const std::string& entryPoint);

}  // namespace quelm::module
