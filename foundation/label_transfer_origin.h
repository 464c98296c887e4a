#pragma once
// What the order detail sets in the label transfer form, which the shipment
// forms build (foundation/form_creators.h), before showing it: the export
// order whose labels are transferred.
namespace quelm::foundation {

class LabelTransferOrigin {
public:
    virtual ~LabelTransferOrigin() = default;
    // The origin order's ID_ORDEM_VENDA.
    virtual void setOriginOrder(double salesOrderId) = 0;
};

}  // namespace quelm::foundation
