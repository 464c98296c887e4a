#include "export_shipment/container_move_copy_dialogs.h"

#include <utility>

namespace quelm::export_shipment {

TF_OrdemVendaExportacaoDetalheMoverContainer::TF_OrdemVendaExportacaoDetalheMoverContainer(Component* owner,
                                                                                         std::string name)
    : foundation::TFilter5(owner, std::move(name)),
      edInvoice(ui::create<ui::Edit>(*this, this, "edInvoice")),
      b_invoice(ui::create<ui::SpeedButton>(*this, this, "b_invoice")) {
    setCaption("Mover Container...");
}

TF_OrdemVendaExportacaoDetalheCopiarContainer::TF_OrdemVendaExportacaoDetalheCopiarContainer(Component* owner,
                                                                                           std::string name)
    : foundation::TFilter5(owner, std::move(name)),
      edInvoice(ui::create<ui::Edit>(*this, this, "edInvoice")),
      b_invoice(ui::create<ui::SpeedButton>(*this, this, "b_invoice")),
      AdrockQuantidade(ui::create<ui::Edit>(*this, this, "AdrockQuantidade")) {
    setCaption("Copiar Container...");
    AdrockQuantidade.setText("1");
}

}  // namespace quelm::export_shipment
