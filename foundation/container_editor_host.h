#pragma once
// What the container editor, which the shipment forms build
// (foundation/form_creators.h), asks of the order detail that creates it:
// the company's export parameters, the count of a container's stored
// products, and the check of a negotiated exchange; and what the rules of
// the container product rows (foundation/container_product_rules.h) read of
// the order and do to its invoices.
#include "platform/core/variant.h"
#include "platform/db/dataset.h"
#include "platform/db/query.h"

namespace quelm::foundation {

class ContainerEditorHost {
public:
    virtual ~ContainerEditorHost() = default;
    // The export parameters of the order's company (the detail's
    // Q_ParametroExportacao); closed until buscaParametrosExp loads them.
    virtual db::Query& exportParameters() = 0;
    // Loads the export parameters of the order's company.
    virtual void buscaParametrosExp() = 0;
    // The count of a container's stored products (the detail's
    // Q_VerificaProduto, parameter :ID_CONTAINER).
    virtual db::Query& containerProductCount() = 0;
    // Refuses (message, then the silent abort) a row with negotiated
    // exchange but without exchange date or rate.
    virtual void validaCambio(db::Dataset& DataSet) = 0;

    // ID_ORDEM_VENDA, CODIGO_EMPRESA and ID_IDIOMA (its language) of the
    // export order shown.
    virtual Variant exportOrderId() const = 0;
    virtual Variant exportOrderCompany() const = 0;
    virtual Variant exportOrderLanguage() const = 0;
    // ID_INVOICE of the detail's current invoice row; Null without one.
    virtual Variant currentInvoiceId() const = 0;
    // The sale, national and freight values shown on the invoice's row,
    // computed again from what the database holds (nothing when the detail
    // does not show that invoice).
    virtual void recalculateInvoiceTotals(const Variant& invoiceId) = 0;
};

}  // namespace quelm::foundation
