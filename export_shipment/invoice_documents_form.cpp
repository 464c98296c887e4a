#include "export_shipment/invoice_documents_form.h"

#include "platform/ui/modal_result.h"

namespace quelm::export_shipment {

TF_OrdemVendaExportacaoDocumentos::TF_OrdemVendaExportacaoDocumentos(Component* owner, std::string name)
    : foundation::TF_Single_Form5(owner, std::move(name)) {
    setCaption("Enviar Documentos");
}

void TF_OrdemVendaExportacaoDocumentos::B_SairClick(Component* Sender) {
    setModalResult(ui::ModalResult::Cancel);
    foundation::TF_Single_Form5::B_SairClick(Sender);
}

}  // namespace quelm::export_shipment
