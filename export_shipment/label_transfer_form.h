#pragma once
// TF_OrdemVendaExportacaoTransferenciaEtq ("Transferência de Etiquetas
// entre Ordens de Venda"): moves production labels from the current export
// order to another one. So far it holds the product code edit that the
// label reading form reads through the global instance.
#include <string>

#include "foundation/forms/single_form5.h"
#include "platform/ui/edit.h"

namespace quelm::export_shipment {

class TF_OrdemVendaExportacaoTransferenciaEtq : public foundation::TF_Single_Form5 {
public:
    explicit TF_OrdemVendaExportacaoTransferenciaEtq(Component* owner = nullptr,
                                                     std::string name = "F_OrdemVendaExportacaoTransferenciaEtq");
    ~TF_OrdemVendaExportacaoTransferenciaEtq() override;

    ui::Edit& edtProduto;  // the product code
};

// The live instance (nullptr when none exists).
extern TF_OrdemVendaExportacaoTransferenciaEtq* F_OrdemVendaExportacaoTransferenciaEtq;

}  // namespace quelm::export_shipment
