#pragma once
// OwnedConnectionHolder: the newer connection holder (Global_Library) as a
// purchase-order list built for the order workspace holds it. Made with a
// login, it creates and connects Global_Library when none exists and then
// owns it: the holder is freed exactly once, when release() runs or when
// this object goes, whichever comes first, and Global_Library is cleared
// with it. A holder that already existed is used unchanged and stays its
// maker's to free. The password is handed to the connection's parameters
// and kept nowhere else.
#include <memory>
#include <optional>
#include <string>

#include "foundation/global_library.h"

namespace quelm::purchase_orders {

class OwnedConnectionHolder {
public:
    // The host session's login as the order workspace hands it over.
    struct Login {
        const std::string& server;
        const std::string& user;
        const std::string& password;
        const std::string& company;
    };

    // Without a login: owns nothing, whatever Global_Library exists is used.
    // With one, when Global_Library is nil: creates a holder, sets Database,
    // User_Name, Password and "DEFAULT COMPANY" on its closed DBXConnection,
    // connects it (the session statements run) and only then makes it
    // Global_Library; the shared newer search dialog gets the connection
    // when its query has none. A connection failure propagates with the
    // connection's own message, the holder freed and Global_Library left nil.
    explicit OwnedConnectionHolder(const std::optional<Login>& login);
    ~OwnedConnectionHolder();
    OwnedConnectionHolder(const OwnedConnectionHolder&) = delete;
    OwnedConnectionHolder& operator=(const OwnedConnectionHolder&) = delete;

    // True while this object holds a holder it made.
    bool ownsHolder() const { return holder_ != nullptr; }
    // When it owns one: closes DBXConnection (its open datasets close, its
    // queries lose the connection), clears Global_Library and frees the
    // holder. Nothing otherwise; safe to call again.
    void releaseHolder() noexcept;

private:
    std::unique_ptr<foundation::TGlobal_Library> holder_;
};

}  // namespace quelm::purchase_orders
