// TF_OrdemVendaExportacaoDetalheContainer: the commands of the "Produtos"
// tab (add, change, delete through the product dialog), the dialog's
// opening state, and the product rows' sequence operations.
#include "export_shipment/container_editor.h"
#include "export_shipment/container_product_dialog.h"
#include "platform/core/exceptions.h"

namespace quelm::export_shipment {

// Runs the product dialog on the list Q_ContainerProduto. FormCreate makes the dialog once, after
// the base form is created, and productDialog throws if it is asked for earlier. Adding and
// changing set the dialog's locks, hand it the list and then reopen the list whether the dialog
// returned or threw, so the grid shows what is stored. Deleting goes to the dialog directly.
void TF_OrdemVendaExportacaoDetalheContainer::FormCreate(Component* Sender) {
    foundation::TF_DetailGrid5::FormCreate(Sender);
    productDialog_ = &ui::createForm<TF_OrdemVendaExportacaoDetalheContainerProduto>(*this, *this);
}

void TF_OrdemVendaExportacaoDetalheContainer::bindProductCommands() {
    b_adiciona.onClick = [this](Component* sender) { b_adicionaClick(sender); };
    b_modifica.onClick = [this](Component* sender) { b_modificaClick(sender); };
    b_exclui.onClick = [this](Component* sender) { b_excluiClick(sender); };
    DBTVContainerProdutoDetalhe.onDblClick = [this](Component* sender) { DBTVContainerProdutoDetalheDblClick(sender); };
}

TF_OrdemVendaExportacaoDetalheContainerProduto& TF_OrdemVendaExportacaoDetalheContainer::productDialog() const {
    if (!productDialog_) throw Exception("O editor de container não tem o diálogo de produtos");
    return *productDialog_;
}

foundation::ContainerEditorHost& TF_OrdemVendaExportacaoDetalheContainer::orderDetail() const { return host(); }

db::Query& TF_OrdemVendaExportacaoDetalheContainer::productContainer() const { return container(); }

int TF_OrdemVendaExportacaoDetalheContainer::SugereSequenciaEmpresa(double idContainer, double codigoEmpresa) {
    return productRules_.SugereSequenciaEmpresa(idContainer, codigoEmpresa);
}

void TF_OrdemVendaExportacaoDetalheContainer::setaSequenciaEmbarque() { productRules_.setaSequenciaEmbarque(); }

void TF_OrdemVendaExportacaoDetalheContainer::prepareProductDialog() {
    TF_OrdemVendaExportacaoDetalheContainerProduto& dialog = productDialog();
    // True as soon as the container has a SEQUENCIAL_PEDIDO; read at each opening because the
    // container may have changed since the last one.
    dialog.containerLiberadoExpedicao = !container().fieldByName("SEQUENCIAL_PEDIDO").isNull();
    // Both conditions are needed: 1 with 0 locks the dialog, while 1 with 1, or 0 with 0, leaves
    // it open.
    const bool integrationLocked =
        parameter("UTILIZA_INTEGRACAO_ZOZU") == 1 && parameter("ZOZU_PERMITE_EDITAR_CONTAINER") == 0;
    // Set both ways and not only when locked, since the same dialog is reused and would keep an
    // earlier lock.
    dialog.edtDescricaoCliente.setEnabled(!integrationLocked);
    dialog.B_Grava.setEnabled(!integrationLocked);
    for (ui::PopupMenu* menu : {&dialog.PopupMenu1, &dialog.PopupMenu2})
        for (ui::MenuItem* item : menu->allItems()) item->setEnabled(!integrationLocked);
    dialog.Parametro_ZOZU = parameter("UTILIZA_INTEGRACAO_ZOZU");
}

void TF_OrdemVendaExportacaoDetalheContainer::b_adicionaClick(Component*) {
    // Product rows belong to a stored container, so a new one is saved before the dialog opens.
    if (container().state() == db::DatasetState::Insert) saveContainerAndEdit();
    prepareProductDialog();
    try {
        productDialog().NovoRegistro(Q_ContainerProduto);
    } catch (...) {
        // The list is refreshed after a failure too, and the same error then goes on to the
        // caller.
        reopenList(Q_ContainerProduto);
        throw;
    }
    reopenList(Q_ContainerProduto);
}

void TF_OrdemVendaExportacaoDetalheContainer::b_modificaClick(Component*) {
    if (!Q_ContainerProduto.active() || Q_ContainerProduto.isEmpty()) return;
    // Read before the dialog opens, because reopening the list loses the current row.
    const Variant remembered = Q_ContainerProduto.fieldByName("ID_CONTAINER_PRODUTO").value();
    auto backOnRow = [this, &remembered] {
        reopenList(Q_ContainerProduto);
        // This also runs while another error is being handled; letting a failed locate escape
        // would replace that error.
        try {
            if (!remembered.isNullOrEmpty()) Q_ContainerProduto.locate("ID_CONTAINER_PRODUTO", remembered);
        } catch (...) {
            // Not returning to the row is no failure of the change.
        }
    };
    prepareProductDialog();
    try {
        productDialog().AlteraRegistro(Q_ContainerProduto);
    } catch (...) {
        backOnRow();
        throw;
    }
    backOnRow();
}

void TF_OrdemVendaExportacaoDetalheContainer::DBTVContainerProdutoDetalheDblClick(Component* Sender) {
    b_modificaClick(Sender);
}

void TF_OrdemVendaExportacaoDetalheContainer::b_excluiClick(Component*) {
    // With no open list or no row there is nothing to delete, so the dialog is not asked.
    if (!Q_ContainerProduto.active() || Q_ContainerProduto.isEmpty()) return;
    productDialog().ExcluiRegistro(Q_ContainerProduto, true);
}

}  // namespace quelm::export_shipment
