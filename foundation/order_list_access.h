#pragma once
// OrderListAccess: what the forms of the shipment subsystem read from the
// export order list (F_OrdemVendaExportacao), the workspace's entry screen,
// which they may not reach directly. The list registers itself here for its
// whole life; the shipment forms ask for it when they need the workspace's
// current company or order.
#include "platform/core/variant.h"

namespace quelm::foundation {

class OrderListAccess {
public:
    virtual ~OrderListAccess() = default;
    // CODIGO_EMPRESA of the company the list shows (the row of its Q_Empresa
    // chosen in its filter); Null when none is chosen.
    virtual Variant currentCompany() const = 0;
    // RAZAO_SOCIAL of that row of Q_Empresa, as the filter shows it; Null
    // when none is chosen.
    virtual Variant currentCompanyName() const { return Variant::null(); }
};

// The order list alive now, or nullptr when none is.
OrderListAccess* currentOrderList();

// Registers the list for the lifetime of this object (the previous one, if
// any, comes back when it ends).
class OrderListRegistration {
public:
    explicit OrderListRegistration(OrderListAccess& list);
    ~OrderListRegistration();
    OrderListRegistration(const OrderListRegistration&) = delete;
    OrderListRegistration& operator=(const OrderListRegistration&) = delete;

private:
    OrderListAccess* previous_;
    OrderListAccess* registered_;
};

}  // namespace quelm::foundation
