#include "foundation/exports.h"

#include "foundation/library.h"
#include "platform/core/exceptions.h"

extern "C" {

void DBSync(void*, void* databaseHandle, void*) {
    if (!databaseHandle) throw quelm::Exception("DBSync: o identificador da sessão do banco de dados é nulo.");
    quelm::foundation::bindToHostSession(*static_cast<quelm::sql::Session*>(databaseHandle));
}

void LibExit() { quelm::foundation::releaseLibrary(); }

}
