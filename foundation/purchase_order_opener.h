#pragma once
// The direct purchase order forms as the export order's purchase-order page
// uses them. The order workspace may not depend on the purchase orders, so
// the purchase orders register their opener when the library starts and
// the page asks for it here.
#include <functional>
#include <string>

#include "platform/core/component.h"
#include "platform/core/variant.h"

namespace quelm::foundation {

// What the page asks of the purchase order editor.
enum class PurchaseOrderOperation { New, Change, Delete };

// The host session's login, as Database1's parameters give it. It is handed
// on to the purchase connection and kept nowhere else; never shown or logged.
struct PurchaseOrderLogin {
    std::string serverName;
    std::string userName;
    std::string password;
    std::string defaultCompany;
};

struct PurchaseOrderRequest {
    Component* owner = nullptr;       // owns the list form made for the request
    const PurchaseOrderLogin* login = nullptr;
    double salesOrderId = 0;          // the export order whose purchase orders are worked on
    int companyCode = 0;              // that order's company
    PurchaseOrderOperation operation = PurchaseOrderOperation::New;
    // The purchase order to change or delete (unused for New).
    Variant year, number;
};

// Runs one request: returns when the purchase order editor has closed; the
// forms made for it are gone on every path.
using PurchaseOrderOpener = std::function<void(const PurchaseOrderRequest&)>;

// Registers (or replaces) the opener / removes it.
void RegisterPurchaseOrderOpener(PurchaseOrderOpener opener);
void UnregisterPurchaseOrderOpener();
// Runs the registered opener; quelm::Exception when none is registered;
// what the opener raises reaches the caller.
void OpenPurchaseOrders(const PurchaseOrderRequest& request);

}  // namespace quelm::foundation
