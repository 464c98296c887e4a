// TF_OrdemVendaExportacaoTransferenciaEtq: the label transfer form.
#include "export_shipment/label_transfer_form.h"

namespace quelm::export_shipment {

TF_OrdemVendaExportacaoTransferenciaEtq* F_OrdemVendaExportacaoTransferenciaEtq = nullptr;

TF_OrdemVendaExportacaoTransferenciaEtq::TF_OrdemVendaExportacaoTransferenciaEtq(Component* owner, std::string name)
    : foundation::TF_Single_Form5(owner, std::move(name)),
      edtProduto(ui::create<ui::Edit>(*this, this, "edtProduto")) {
    setCaption("Transferência de Etiquetas entre Ordens de Venda");
    F_OrdemVendaExportacaoTransferenciaEtq = this;
}

TF_OrdemVendaExportacaoTransferenciaEtq::~TF_OrdemVendaExportacaoTransferenciaEtq() {
    if (F_OrdemVendaExportacaoTransferenciaEtq == this) F_OrdemVendaExportacaoTransferenciaEtq = nullptr;
}

}  // namespace quelm::export_shipment
