#include "export_shipment/shipment_forms.h"

#include "export_shipment/container_editor.h"
#include "export_shipment/container_move_copy_dialogs.h"
#include "export_shipment/invoice_editor.h"
#include "foundation/form_creators.h"

namespace quelm::export_shipment {

namespace {

template <class FormClass>
void Register(const char* formClass) {
    foundation::RegisterFormCreator(formClass,
                                    [] { return ui::FormPtr<ui::Form>(ui::makeForm<FormClass>().release()); });
}

const char* const kContainerForms[] = {"TF_OrdemVendaExportacaoDetalheContainer",
                                       "TF_OrdemVendaExportacaoDetalheMoverContainer",
                                       "TF_OrdemVendaExportacaoDetalheCopiarContainer"};

}  // namespace

void RegisterShipmentForms() {
    Register<TF_OrdemVendaExportacaoDetalheInvoice>("TF_OrdemVendaExportacaoDetalheInvoice");
    Register<TF_OrdemVendaExportacaoDetalheContainer>(kContainerForms[0]);
    Register<TF_OrdemVendaExportacaoDetalheMoverContainer>(kContainerForms[1]);
    Register<TF_OrdemVendaExportacaoDetalheCopiarContainer>(kContainerForms[2]);
}

void UnregisterShipmentForms() {
    foundation::UnregisterFormCreator("TF_OrdemVendaExportacaoDetalheInvoice");
    for (const char* formClass : kContainerForms) foundation::UnregisterFormCreator(formClass);
}

}  // namespace quelm::export_shipment
