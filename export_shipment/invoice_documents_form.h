#pragma once
// TF_OrdemVendaExportacaoDocumentos ("Enviar Documentos"): the form that
// produces the export documents of the current order's invoices from the
// document models chosen for the order. The order detail opens it from its
// document models ("Documentos"). For now the form only shows itself: "&Sair"
// closes it with Cancel and it produces nothing.
#include <string>

#include "foundation/forms/single_form5.h"

namespace quelm::export_shipment {

class TF_OrdemVendaExportacaoDocumentos : public foundation::TF_Single_Form5 {
public:
    explicit TF_OrdemVendaExportacaoDocumentos(Component* owner = nullptr,
                                               std::string name = "F_OrdemVendaExportacaoDocumentos");

    // Closes the form with the modal result Cancel.
    void B_SairClick(Component* Sender) override;
};

}  // namespace quelm::export_shipment
