#pragma once
// The dialogs that move the order detail's current container to another
// invoice (TF_OrdemVendaExportacaoDetalheMoverContainer, "Mover
// Container...") and copy it into an invoice
// (TF_OrdemVendaExportacaoDetalheCopiarContainer, "Copiar Container...").
// The detail creates each once and shows it modally. For now they only show
// the destination invoice's edit and its lookup button (and the copy's
// number of copies): "&OK" and "&Cancela" both close them and nothing is
// moved or copied.
#include <string>

#include "foundation/forms/filter5.h"
#include "platform/ui/button.h"
#include "platform/ui/edit.h"

namespace quelm::export_shipment {

class TF_OrdemVendaExportacaoDetalheMoverContainer : public foundation::TFilter5 {
public:
    explicit TF_OrdemVendaExportacaoDetalheMoverContainer(
        Component* owner = nullptr, std::string name = "F_OrdemVendaExportacaoDetalheMoverContainer");
    ui::Edit& edInvoice;         // "Invoice Destino"
    ui::SpeedButton& b_invoice;  // its lookup
};

class TF_OrdemVendaExportacaoDetalheCopiarContainer : public foundation::TFilter5 {
public:
    explicit TF_OrdemVendaExportacaoDetalheCopiarContainer(
        Component* owner = nullptr, std::string name = "F_OrdemVendaExportacaoDetalheCopiarContainer");
    ui::Edit& edInvoice;          // "Invoice Destino"
    ui::SpeedButton& b_invoice;   // its lookup
    ui::Edit& AdrockQuantidade;   // "Quantidade Ocorrências", the number of copies (1)
};

}  // namespace quelm::export_shipment
