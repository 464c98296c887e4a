#include "foundation/purchase_order_opener.h"

#include <utility>

#include "platform/core/exceptions.h"

namespace quelm::foundation {

namespace {

PurchaseOrderOpener& Registered() {
    static PurchaseOrderOpener opener;
    return opener;
}

}  // namespace

void RegisterPurchaseOrderOpener(PurchaseOrderOpener opener) { Registered() = std::move(opener); }

void UnregisterPurchaseOrderOpener() { Registered() = nullptr; }

void OpenPurchaseOrders(const PurchaseOrderRequest& request) {
    // A copy: the opener may replace the registration while it runs.
    const PurchaseOrderOpener opener = Registered();
    if (!opener) throw Exception("As ordens de compra diretas não estão disponíveis neste módulo");
    opener(request);
}

}  // namespace quelm::foundation
