#pragma once
// TF_OrdemVendaExportacaoTransferenciaEtq ("Transferência de Etiquetas
// entre Ordens de Venda"): moves production labels from the current export
// order to another one. So far it takes the origin order, reads the labels
// ticked on the order detail's production page and closes ("&Sair", a
// Cancel) without changing anything; it holds the product code edit that
// the label reading form reads through the global instance.
#include <string>
#include <vector>

#include "foundation/forms/single_form5.h"
#include "foundation/label_transfer_origin.h"
#include "platform/core/variant.h"
#include "platform/ui/edit.h"

namespace quelm::export_shipment {

class TF_OrdemVendaExportacaoTransferenciaEtq : public foundation::TF_Single_Form5,
                                                public foundation::LabelTransferOrigin {
public:
    explicit TF_OrdemVendaExportacaoTransferenciaEtq(Component* owner = nullptr,
                                                     std::string name = "F_OrdemVendaExportacaoTransferenciaEtq");
    ~TF_OrdemVendaExportacaoTransferenciaEtq() override;

    ui::Edit& edtProduto;  // the product code

    // The export order the labels come from (ID_ORDEM_VENDA).
    double vIdOrdemVendaOrigem = 0;
    void setOriginOrder(double salesOrderId) override { vIdOrdemVendaOrigem = salesOrderId; }

    // The ID_LOTE_ENTRADA of the labels ticked (SELECIONADO = 1) in the
    // order detail's label list Q_EtqOv, in the list's order; its current row
    // is kept. quelm::Exception when the order detail is not open.
    std::vector<Variant> selectedLabels() const;
};

// The live instance (nullptr when none exists).
extern TF_OrdemVendaExportacaoTransferenciaEtq* F_OrdemVendaExportacaoTransferenciaEtq;

}  // namespace quelm::export_shipment
