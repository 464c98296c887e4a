#pragma once
// What the dialogs that move and copy a container, which the shipment forms
// build (foundation/form_creators.h), ask of the order detail that creates
// them: the order's invoices, containers and container products, the order
// itself and the recomputation of an invoice's displayed totals.
#include "platform/core/variant.h"
#include "platform/db/query.h"

namespace quelm::foundation {

class ContainerTransferHost {
public:
    virtual ~ContainerTransferHost() = default;
    // The order's invoices (the detail's Q_Invoice), its containers, the
    // current one being the container moved or copied (Q_Container), and
    // their products (Q_ContainerProduto).
    virtual db::Query& orderInvoices() = 0;
    virtual db::Query& orderContainers() = 0;
    virtual db::Query& orderContainerProducts() = 0;
    // ID_ORDEM_VENDA of the order the detail edits.
    virtual Variant orderId() const = 0;
    // Recomputes the displayed totals of the current row of Q_Invoice.
    virtual void RecalculaTotalInvoice() = 0;
};

// The dialog's side: the detail attaches itself for the dialog's life
// (nullptr detaches it).
class ContainerTransferDialog {
public:
    virtual ~ContainerTransferDialog() = default;
    virtual void attachHost(ContainerTransferHost* host) = 0;
};

}  // namespace quelm::foundation
