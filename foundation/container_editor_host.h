#pragma once
// What the container editor, which the shipment forms build
// (foundation/form_creators.h), asks of the order detail that creates it:
// the company's export parameters, the count of a container's stored
// products, and the check of a negotiated exchange.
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
};

}  // namespace quelm::foundation
