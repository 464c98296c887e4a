// TF_OrdemVendaExportacaoDetalheInvoice, page "Despesas": the expected
// expenses of the invoice, edited through the forecast dialog, beside the
// expenses booked through incoming invoices and the summary of both.
#include "export_shipment/invoice_editor.h"
#include "export_shipment/invoice_expense_forecast_dialog.h"
#include "foundation/global_routines.h"
#include "foundation/order_list_access.h"

namespace quelm::export_shipment {

void TF_OrdemVendaExportacaoDetalheInvoice::btnInserirDespesasPrevisaoClick(Component* Sender) {
    auto& dialog =
        ui::createForm<TF_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao>(*this, DS_DespesasPrevisao);
    RunForOnePress(
        *this, dialog,
        [&] {
            db::Query& forecasts = Q_DespesasPrevisao;
            const bool rows = forecasts.active() && !forecasts.isEmpty();
            if (!editingAllowedUnderIntegration()) {
                // Whatever was pressed, the current forecast is only shown.
                dialog.makeViewOnly();
                if (rows) dialog.AlteraRegistro(forecasts);
                return;
            }
            if (Sender == &btnInserirDespesasPrevisao) {
                dialog.NovoRegistro(forecasts);
            } else if (Sender == &btnAlteraDespesasPrevisao && rows) {
                dialog.AlteraRegistro(forecasts);
            } else if (Sender == &btnExcluirDespesasPrevisao && rows) {
                dialog.ExcluiRegistro(forecasts, true);
            }
        },
        [this] {
            reloadForecasts();
            AtualizaSituacaoInvoice();
        });
}

void TF_OrdemVendaExportacaoDetalheInvoice::reloadForecasts() {
    if (!MainTable || !MainTable->active()) return;
    reopenWithInvoice(Q_DespesasPrevisao, "id_invoice");
    // The summary compares the forecasts as they are now.
    reopenWithInvoice(Q_Despesas, "ID_INVOICE");
    cxGridDBResumoDespesas.fullExpand();
}

void TF_OrdemVendaExportacaoDetalheInvoice::Q_DespesasPrevisaoAfterInsert(db::Dataset& DataSet) {
    auto set = [&DataSet](const char* field, const Variant& value) { DataSet.fieldByName(field).setValue(value); };
    set("ID_INVOICE_DESPESA_PREVISAO", Variant(foundation::GetSequencia("quelm_ven.sq_invoice_despesa_previsao")));
    db::Dataset* order = orderRow();
    set("CODIGO_EMPRESA", order ? order->fieldByName("CODIGO_EMPRESA").value() : Variant::null());
    const foundation::OrderListAccess* list = foundation::currentOrderList();
    set("RAZAO_SOCIAL", list ? list->currentCompanyName() : Variant::null());
    set("ID_INVOICE", invoiceId());
    set("USUARIO_CRIACAO", Variant(foundation::GetUsuarioBanco()));
    DataSet.fieldByName("DATA_CRIACAO").setAsDateTime(foundation::GetDataServidor());
}

void TF_OrdemVendaExportacaoDetalheInvoice::Q_DespesasPrevisaoAfterOpen(db::Dataset& DataSet) {
    DataSet.fieldByName("VALOR").displayFormat = ",0.00";
}

}  // namespace quelm::export_shipment
