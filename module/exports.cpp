/*
 * Runs both C entry points inside runEntryPoint, so a null session handle or a library in the
 * wrong state becomes a recorded failure, not an exception in the host.
 */
#include "module/entry_guard.h"
#include "module/library.h"
#include "platform/core/exceptions.h"
#include "quelm/entry_points.h"

extern "C" {

void DBSync(void*, void* databaseHandle, void*) {
    quelm::module::runEntryPoint([databaseHandle] {
        if (!databaseHandle) throw quelm::Exception("DBSync: o identificador da sessão do banco de dados é nulo.");
        quelm::module::bindToHostSession(*static_cast<quelm::sql::Session*>(databaseHandle));
    });
}

void LibExit() {
    quelm::module::runEntryPoint([] { quelm::module::releaseLibrary(); });
}

}
