#pragma once
// TGlobal_Library: holder of the newer generation's connections. Its
// DBXConnection serves the newer forms (purchase orders, the newer search
// dialog, notifications) and runs the session statements when it connects,
// except in offline point-of-sale mode; SQLconectionThreads is reserved for
// background work and never connected by the module. It also writes the
// module's text logs (SaveLog). One instance, Global_Library, created on
// first use by the direct purchase order list.
#include <string>

#include "platform/core/component.h"
#include "platform/db/connection.h"

namespace quelm::foundation {

inline constexpr const char* kOfflineDriverName = "Oracle (Core Lab)";

class TGlobal_Library : public Component {
public:
    // Creates both connections and runs FormCreate.
    explicit TGlobal_Library(Component* owner = nullptr, std::string name = "Global_Library");

    db::Connection& DBXConnection;
    db::Connection& SQLconectionThreads;
    // Offline point-of-sale mode: no session statements on DBXConnection and
    // the offline account on SQLconectionThreads. False unless a caller sets it.
    bool FePDVOFFLine = false;

    // Leaves SQLconectionThreads disconnected.
    void FormCreate(Component* sender);
    // DBXConnection's after-connect handler: the session statements on the
    // connection that connected (company 0 when "DEFAULT COMPANY" is missing
    // or not a number); none at all with FePDVOFFLine.
    void DBXConnectionAfterConnect(db::CustomConnection& sender);
    // SQLconectionThreads' before-connect handler: with FePDVOFFLine, the
    // offline account's parameters ("DriverName", "ConnectionName",
    // "LibraryName", "GetDriverFunc", "DATABASE" and "DEFAULT COMPANY" of
    // DBXConnection, "USER_NAME" QUELM$PDV, "PASSWORD" from the module
    // configuration); otherwise a copy of DBXConnection's whole parameter
    // list. Then "EnableBCD" = "False" in both cases.
    void SQLconectionThreadsBeforeConnect(db::CustomConnection& sender);
    // Makes codigo_empresa the current company of DBXConnection's session.
    void SetEmpresa(double codigo_empresa);
    // Appends one entry to the log named Nome (log_file.h) in the "LogPDV"
    // folder of the host program: a folder that cannot be created makes it a
    // silent no-op; a file error raises EInOutError.
    void SaveLog(const std::string& msg, const std::string& Nome);
};

// The shared instance; nullptr until its first user creates it.
extern TGlobal_Library* Global_Library;

}  // namespace quelm::foundation
