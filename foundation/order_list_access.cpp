/*
 * Keeps a single pointer to the registered order list; each registration remembers the one it
 * replaced and restores it when destroyed.
 */
#include "foundation/order_list_access.h"

namespace quelm::foundation {

namespace {
OrderListAccess* current = nullptr;
}

OrderListAccess* currentOrderList() { return current; }

OrderListRegistration::OrderListRegistration(OrderListAccess& list) : previous_(current), registered_(&list) {
    current = &list;
}

OrderListRegistration::~OrderListRegistration() {
    // A registration that is not the newest leaves the pointer alone.
    if (current == registered_) current = previous_;
}

}  // namespace quelm::foundation
