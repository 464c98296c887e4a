#pragma once
// The module's entry points, with C linkage, as the host calls them and the
// module defines them: the one declaration both sides compile against. The
// host never names these functions: it finds them by name in the module it
// loaded and calls them through the pointer types below (module_entry_table.h),
// so a changed signature here fails to compile on both sides.
//
// The host calls DBSync after loading the module and before any other entry
// point, and LibExit before unloading it.
//
// No exception leaves an entry point: the code of an exception object the
// module raised goes with the module when the host unloads it, so the host
// could not even read its text. An entry point whose work raised ends
// normally and leaves what it raised as a failure record, which the host
// reads right after the call with LastEntryPointFailure and raises as its own
// exception of the same kind (quelm/entry_failure.h). Where the entries below
// say "raises", that is what the host's call then raises.

extern "C" {

// How an entry point ended: kind 0 when it returned normally, else a
// quelm::entry_points::FailureKind; code is a database error's number (0 when
// it has none); message is the error's text, held by the module until the
// next entry point is called (or the module is unloaded): the host copies it.
struct EntryPointFailure {
    int kind;
    int code;
    const char* message;
};

// Fills failure with how the last entry point called ended (all entry points
// run on the host's user-interface thread). Never fails.
void LastEntryPointFailure(EntryPointFailure* failure);

// Fills failure with why loading the module failed (kind 0 when it loaded):
// what its start raised, an unreadable translation file of the suite for
// one. A module that failed to load refuses every other entry point with
// that reason. Never fails.
void LibraryLoadFailure(EntryPointFailure* failure);

// Binds the module to the host's open database session. The second argument
// is the address of the host's quelm::sql::Session, which must stay open
// while the module is bound; the first and third are not used. Raises
// quelm::Exception when the handle is null, the library failed to load or
// was released; a database error while reading the session parameters ends
// the call with that error.
void DBSync(void* ignored, void* databaseHandle, void* ignoredToo);

// Frees the shared instances (each variable cleared before its object is
// freed, in creation order). Raises quelm::Exception when called again after
// an earlier LibExit.
void LibExit();

// Opens the export sales order workspace (the first argument is the host's
// and is not used): modally after a check that the workstation's clock
// agrees with the database server's, or modelessly without that check. A
// modeless workspace that is still alive is shown again instead of a second
// one being made (a modal call uses it too, and frees it after). Raises
// quelm::Exception unless the module is bound (DBSync), and the errors of the
// database and of the workspace's forms.
void Ex_F_OrdemVendaExportacao(void* ignored, bool Modal);

}

namespace quelm::entry_points {

using DBSyncFunction = decltype(&::DBSync);
using LibExitFunction = decltype(&::LibExit);
using OrderWorkspaceFunction = decltype(&::Ex_F_OrdemVendaExportacao);
using FailureFunction = decltype(&::LastEntryPointFailure);

}  // namespace quelm::entry_points
