/*
 * Creates and connects the shared Global_Library for a form given a login, and later closes and
 * frees it. The constructor publishes the holder only once it is connected. The destructor and an
 * early releaseHolder call share one path, which empties holder_ first, so a second run finds
 * nothing to do.
 */
#include "purchase_orders/owned_connection_holder.h"

#include "foundation/search/global_search_xe.h"

namespace quelm::purchase_orders {

using foundation::Global_Library;

OwnedConnectionHolder::OwnedConnectionHolder(const std::optional<Login>& login) {
    if (!login || Global_Library) return;
    auto holder = std::make_unique<foundation::TGlobal_Library>();
    db::Connection& connection = holder->DBXConnection;
    connection.close();
    db::Lines& params = connection.params();
    params.setValue("Database", login->server);
    params.setValue("User_Name", login->user);
    params.setValue("Password", login->password);
    params.setValue("DEFAULT COMPANY", login->company);
    connection.open();
    holder_ = std::move(holder);
    Global_Library = holder_.get();
    if (foundation::F_PesquisaGlobalXE && !foundation::F_PesquisaGlobalXE->query.connection())
        foundation::F_PesquisaGlobalXE->query.setConnection(&connection);
}

OwnedConnectionHolder::~OwnedConnectionHolder() { releaseHolder(); }

void OwnedConnectionHolder::releaseHolder() noexcept {
    if (!holder_) return;
    std::unique_ptr<foundation::TGlobal_Library> doomed = std::move(holder_);
    // Cleared before the close, and only when it still points at this holder, so a different one
    // stays in place.
    if (Global_Library == doomed.get()) Global_Library = nullptr;
    try {
        doomed->DBXConnection.close();
    } catch (...) {
        // A dataset's close handler failed: the holder goes all the same.
    }
}

}  // namespace quelm::purchase_orders
