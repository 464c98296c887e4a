// TF_OrdemVendaExportacaoDetalheInvoice, pages "Envio de Documentos" and
// "Histórico": the courier dispatches of the invoice's documents, edited in
// their grid, and the history entries, edited through the history dialog.
#include "export_shipment/invoice_editor.h"
#include "export_shipment/invoice_history_dialog.h"
#include "export_shipment/invoice_records_texts.h"
#include "foundation/global_routines.h"
#include "platform/core/exceptions.h"
#include "platform/ui/message_service.h"

namespace quelm::export_shipment {

namespace {

// A closed list counts as having no rows, and isEmpty() is asked of an open one alone, so the
// delete and history handlers can test either list at any time.
bool HasRows(const db::Query& list) { return list.active() && !list.isEmpty(); }

}  // namespace

// The answer is no in a single case: the first parameter is not 0 and the second is not 1. So 1
// and 0 refuse, 1 and 1 allow. When the first is 0 the second is not read at all.
bool TF_OrdemVendaExportacaoDetalheInvoice::editingAllowedUnderIntegration() const {
    return exportParameter("UTILIZA_INTEGRACAO_ZOZU") == 0 || exportParameter("ZOZU_PERMITE_EDITAR_INVOICE") == 1;
}

// ---- "Envio de Documentos" ------------------------------------------------------------------------

void TF_OrdemVendaExportacaoDetalheInvoice::b_adicionaClick(Component*) {
    // A dispatch refers to a stored invoice.
    db::Query& row = invoice();
    // After Grava the invoice goes back into edit, so the user can carry on with the change that
    // was under way. A row that was not being edited is left as it is.
    if (row.isEditing()) {
        Grava();
        row.edit();
    }
    auto& grid = find<ui::GridControl>("cxGrid1");
    if (grid.canFocus()) grid.setFocus();
    // The first visible column in the view's order takes the focus, so typing starts at the left
    // of the new row. Hidden columns are passed over, and a view without a visible one keeps its
    // focus.
    for (ui::GridColumn* column : cxGrid1DBTableView1.columns()) {
        if (!column->visible()) continue;
        cxGrid1DBTableView1.setFocusedColumn(*column);
        break;
    }
    Q_InvoiceEnvioBanco.insert();
}

void TF_OrdemVendaExportacaoDetalheInvoice::b_excluiClick(Component*) {
    if (!HasRows(Q_InvoiceEnvioBanco)) return;
    if (ui::messageDlg(kDeleteDispatchQuestion, ui::MessageKind::Confirmation, ui::buttons::YesNo) !=
        ui::ModalResult::Yes)
        return;
    Q_InvoiceEnvioBanco.deleteRecord();
}

// Runs within the insert() of b_adicionaClick: the key is drawn and the invoice linked as the row
// appears, not when it is posted.
void TF_OrdemVendaExportacaoDetalheInvoice::Q_InvoiceEnvioBancoAfterInsert(db::Dataset& DataSet) {
    DataSet.fieldByName("ID_INVOICE_ENVIO_BANCO")
        .setValue(Variant(foundation::GetSequencia("quelm_ven.sq_invoice_envio_banco")));
    DataSet.fieldByName("ID_INVOICE").setValue(invoiceId());
}

// ---- "Histórico" ---------------------------------------------------------------------------------

void TF_OrdemVendaExportacaoDetalheInvoice::b_Add_DocumentoClick(Component* Sender) {
    // One handler serves the three history buttons and tells them apart by the address of Sender,
    // so a new button needs its own branch here.
    auto& dialog =
        ui::createForm<TF_OrdemVendaExportacaoDetalheInvoiceHistorico>(*this, DS_OrdemVendaHistorico);
    RunForOnePress(
        *this, dialog,
        [&] {
            db::Query& history = Q_OrdemVendaHistorico;
            if (Sender == &b_Add_Documento) {
                dialog.NovoRegistro(history);
            } else if (Sender == &b_mod_Documento && HasRows(history)) {
                // The dialog is made view-only before the entry is opened in it, so the user can
                // still read an entry that the integration settings keep from being changed.
                if (!editingAllowedUnderIntegration()) dialog.makeViewOnly();
                dialog.AlteraRegistro(history);
            } else if (Sender == &b_exl_Documento && HasRows(history)) {
                dialog.ExcluiRegistro(history, true);
            }
        },
        [this] { AtualizaSituacaoInvoice(); });
}

void TF_OrdemVendaExportacaoDetalheInvoice::Q_OrdemVendaHistoricoAfterInsert(db::Dataset& DataSet) {
    DataSet.fieldByName("ID_ORDEM_VENDA_HISTORICO")
        .setValue(Variant(foundation::GetSequencia("QUELM_VEN.SQ_ORDEM_VENDA_HISTORICO")));
    DataSet.fieldByName("ID_INVOICE").setValue(invoiceId());
    DataSet.fieldByName("DATA_CRIACAO").setAsDateTime(foundation::GetDataServidor());
    DataSet.fieldByName("USUARIO_CRIACAO").setAsString(foundation::GetUsuarioBanco());
}

// The stamp is taken when editing begins, not at the post, so DATA_ALTERACAO holds the server's
// time at the start of the change.
void TF_OrdemVendaExportacaoDetalheInvoice::Q_OrdemVendaHistoricoAfterEdit(db::Dataset& DataSet) {
    DataSet.fieldByName("DATA_ALTERACAO").setAsDateTime(foundation::GetDataServidor());
    DataSet.fieldByName("USUARIO_ALTERACAO").setAsString(foundation::GetUsuarioBanco());
}

// A history entry without a status is refused: the user is warned first, then Abort leaves the
// handler by exception, so the post does not go through and the row stays open for correction.
void TF_OrdemVendaExportacaoDetalheInvoice::Q_OrdemVendaHistoricoBeforePost(db::Dataset& DataSet) {
    if (!DataSet.fieldByName("ID_SITUACAO_INVOICE").value().isNullOrEmpty()) return;
    ui::messageBox(kHistoryStatusRequired, "", ui::MessageKind::Warning);
    // The post may come while no dialog exists or while it is hidden, so the pointer and its
    // visibility are both checked before the focus is moved.
    if (auto* dialog = F_OrdemVendaExportacaoDetalheInvoiceHistorico; dialog && dialog->visible()) {
        try {
            dialog->dbSituacao.setFocus();
        } catch (const std::exception&) {
            // The refusal stands without the focus.
        }
    }
    Abort();
}

}  // namespace quelm::export_shipment
