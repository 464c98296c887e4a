/*
 * Hands out the shared newer connection, raising an exception while Global_Library is null instead
 * of dereferencing it.
 */
#include "foundation/xe/newer_connection.h"

#include "foundation/global_library.h"
#include "platform/core/exceptions.h"

namespace quelm::foundation {

db::Connection& NewerConnection() {
    if (!Global_Library) throw Exception("A conexão Global_Library.DBXConnection ainda não foi criada.");
    return Global_Library->DBXConnection;
}

}  // namespace quelm::foundation
