#pragma once
// The purchase order forms as the export order workspace opens them for one
// of its orders (foundation/purchase_order_opener.h): a list form built
// with the session's login for that order, its show run without showing
// it, one operation of the purchase order editor on its MainTable, and the
// list released again, also when a step fails (which frees a connection
// holder the list made).
#include "foundation/purchase_order_opener.h"

namespace quelm::purchase_orders {

// Runs request: the list (owned by request.owner, stored in
// F_OrdemCompraDireta while it lives) with OrigemOrdemCompra "O",
// IdOrdemVenda and vCodEmpresa of the order; NovoRegistro, or AlteraRegistro
// / ExcluiRegistro (asking first) on the purchase order of request.year and
// request.number. quelm::Exception when that purchase order is not among
// the order's; the connection's, the editor's and the database's errors
// reach the caller.
void OpenForExportOrder(const foundation::PurchaseOrderRequest& request);

// Registers OpenForExportOrder as the module's purchase-order opener /
// removes it (the library's start and end).
void RegisterExportOrderOpener();
void UnregisterExportOrderOpener();

}  // namespace quelm::purchase_orders
