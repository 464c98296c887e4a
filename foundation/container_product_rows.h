#pragma once
// What the order detail asks of the container editor, which the shipment
// forms build (foundation/form_creators.h): the editor's dataset of the
// current container's product rows and the computation of a product row's
// totals, and the rules they obey. The detail fills those rows from a
// storage remittance note.
#include "foundation/container_editor_host.h"
#include "foundation/container_product_rules.h"
#include "platform/db/query.h"

namespace quelm::foundation {

class ContainerProductRows {
public:
    virtual ~ContainerProductRows() = default;
    // The editor's product rows (its Q_ContainerProduto), opened for the
    // container id given; pending changes are written by its update object.
    virtual db::Query& openContainerProducts(const Variant& containerId) = 0;
    // The totals of the product row being inserted or edited.
    virtual void CalculaTotalProduto() = 0;
    // The rules bound to those rows (a save that writes them defers their
    // writes there).
    virtual ContainerProductRules& productRules() = 0;
    // The order detail that created the editor (kept for the editor's life;
    // nullptr detaches it).
    virtual void attachHost(ContainerEditorHost* host) = 0;
};

}  // namespace quelm::foundation
