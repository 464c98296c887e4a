/*
 * Ties the class names by which other code asks for forms to functions that build those forms. One
 * table pairs each name with a creator, and both registration and removal walk it, so the two stay
 * in step. A new form needs its header and one table row; nothing is built until a registered
 * creator is called.
 */
#include "export_shipment/shipment_forms.h"

#include "export_shipment/container_editor.h"
#include "export_shipment/container_move_copy_dialogs.h"
#include "export_shipment/container_product_dialog.h"
#include "export_shipment/invoice_documents_form.h"
#include "export_shipment/invoice_editor.h"
#include "export_shipment/label_transfer_form.h"
#include "export_shipment/order_print_dialog.h"
#include "export_shipment/shipping_criteria_form.h"
#include "export_shipment/technical_sheet_print_form.h"
#include "foundation/form_creators.h"
#include "foundation/registered_form_classes.h"

namespace quelm::export_shipment {

namespace {

// Instantiated once per form class; each instance has the same signature, which lets the table
// hold plain function pointers to them.
template <class F>
foundation::FormCreator CreatorOf() {
    // Ownership passes from the pointer to F to a pointer to the base form: release gives the form
    // up and the returned FormPtr takes it over at once, so it has one owner throughout.
    return [] { return ui::FormPtr<ui::Form>(ui::makeForm<F>().release()); };
}

// The creator is kept as a function to call, so the FormCreator object itself is made only at
// registration.
struct RegisteredForm {
    const char* formClass;
    foundation::FormCreator (*creator)();
};

const RegisteredForm kShipmentForms[] = {
    {foundation::kInvoiceEditorClass, &CreatorOf<TF_OrdemVendaExportacaoDetalheInvoice>},
    {foundation::kTechnicalSheetFormClass, &CreatorOf<TF_RFichaTecnica>},
    {foundation::kContainerEditorClass, &CreatorOf<TF_OrdemVendaExportacaoDetalheContainer>},
    {foundation::kMoveContainerDialogClass, &CreatorOf<TF_OrdemVendaExportacaoDetalheMoverContainer>},
    {foundation::kCopyContainerDialogClass, &CreatorOf<TF_OrdemVendaExportacaoDetalheCopiarContainer>},
    {foundation::kOrderPrintDialogClass, &CreatorOf<TF_OrdemVendaImpressao>},
    {foundation::kInvoiceDocumentsFormClass, &CreatorOf<TF_OrdemVendaExportacaoDocumentos>},
    {foundation::kLabelTransferFormClass, &CreatorOf<TF_OrdemVendaExportacaoTransferenciaEtq>},
    {foundation::kShippingCriteriaFormClass, &CreatorOf<TF_OrdemVendaExportacaoCriterioExpedicaoContainer>},
};

}  // namespace

void RegisterShipmentForms() {
    for (const RegisteredForm& form : kShipmentForms) foundation::RegisterFormCreator(form.formClass, form.creator());
}

void UnregisterShipmentForms() {
    for (const RegisteredForm& form : kShipmentForms) foundation::UnregisterFormCreator(form.formClass);
}

}  // namespace quelm::export_shipment
