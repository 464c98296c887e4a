// TGlobal_Library: holder of the newer generation's connections.
#include "foundation/global_library.h"

#include "foundation/log_file.h"
#include "foundation/module_passwords.h"
#include "foundation/session_statements.h"

namespace quelm::foundation {

TGlobal_Library* Global_Library = nullptr;

TGlobal_Library::TGlobal_Library(Component* owner, std::string name)
    : Component(owner, std::move(name)),
      DBXConnection(make<db::Connection>("DBXConnection")),
      SQLconectionThreads(make<db::Connection>("SQLconectionThreads")) {
    // Both handlers capture this, so they hold only while this object lives. They are set before
    // FormCreate first touches a connection.
    DBXConnection.afterConnect = [this](db::CustomConnection& sender) {
        DBXConnectionAfterConnect(sender);
    };
    SQLconectionThreads.beforeConnect = [this](db::CustomConnection& sender) {
        SQLconectionThreadsBeforeConnect(sender);
    };
    FormCreate(this);
}

void TGlobal_Library::FormCreate(Component*) { SQLconectionThreads.close(); }

void TGlobal_Library::DBXConnectionAfterConnect(db::CustomConnection& sender) {
    // The mode is read at the moment of connecting; setting it later does not undo statements
    // already run.
    if (FePDVOFFLine) return;
    RunSessionStatements(sender, 0);
}

void TGlobal_Library::SQLconectionThreadsBeforeConnect(db::CustomConnection&) {
    // A reference to the connection's own list, so each write below takes effect on the connection
    // about to open.
    db::Lines& params = SQLconectionThreads.params();
    const db::Lines& source = DBXConnection.params();
    if (FePDVOFFLine) {
        // Fetched before the first write: a missing password raises here and leaves the parameters
        // as they were.
        const settings::Secret password = offlineAccountPassword();
        params.setValue("DriverName", kOfflineDriverName);
        params.setValue("ConnectionName", kOfflineDriverName);
        params.setValue("LibraryName", "dbexpoda.dll");
        params.setValue("GetDriverFunc", "getSQLDriverORA");
        params.setValue("DATABASE", source.value("DATABASE"));
        params.setValue("USER_NAME", kOfflineAccountName);
        params.setValue("PASSWORD", password.reveal());
        params.setValue("DEFAULT COMPANY", source.value("DEFAULT COMPANY"));
    } else {
        // Replaces the whole list, while the offline branch sets its named entries one by one.
        params.assign(source);
    }
    // Must follow the branches, because assign would bring in DBXConnection's own "EnableBCD"
    // value.
    params.setValue("EnableBCD", "False");
}

void TGlobal_Library::SetEmpresa(double codigo_empresa) { SetEmpresaOn(DBXConnection, codigo_empresa); }

void TGlobal_Library::SaveLog(const std::string& msg, const std::string& Nome) {
    appendLogEntry(logFolder(), msg, Nome);
}

}  // namespace quelm::foundation
