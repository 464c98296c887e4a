// TF_OrdemVendaExportacaoDetalhe, pages "Financeiro" and "Ordens Pagamento":
// what each page reads when it is shown, the balance of the exchange
// contracts linked to the order's invoices, the formats of the financial
// lists, and the payment order's movements and links that follow the
// payment order current in its grid. Nothing here writes.
#include <initializer_list>
#include <string>
#include <utility>

#include "export_order/order_detail_form.h"
#include "platform/core/format.h"
#include "platform/core/text.h"

namespace quelm::export_order {

namespace {

// Display formats of fields, shown at once by the controls on them.
void SetFormat(db::Dataset& rows, std::initializer_list<const char*> fields, const char* format) {
    // Controls stay disabled for the whole loop, so a list with ten formatted fields refreshes
    // once instead of ten times.
    rows.disableControls();
    struct Shown {
        db::Dataset& rows;
        // Enabling sits in a destructor so that it also runs when a field lookup in the loop
        // throws; otherwise the controls on this dataset would stay frozen.
        ~Shown() { rows.enableControls(); }
    } shown{rows};
    for (const char* field : fields) rows.fieldByName(field).displayFormat = format;
}

// The payment order current in its grid (Null while none is open).
Variant CurrentPaymentOrder(const db::Query& paymentOrders) {
    // The Null goes into the ID_ORDEM_PAGAMENTO parameter of the dependent queries. In SQL a
    // comparison with Null is never true, so those lists come back empty instead of showing
    // another payment order's rows.
    return paymentOrders.active() ? paymentOrders.fieldByName("ID_ORDEM_PAGAMENTO").value() : Variant::null();
}

// The summary panel's captions, each followed by the payment order's symbol.
const std::pair<const char*, const char*> kPaymentOrderCaptions[] = {
    {"lblAdiantamentosOP", "Adiantamentos ("},
    {"lblSaldoOP", "Saldo (Balance) ("},
    {"lblMovimentacoesDebito", "Movimentações Débito ("},
    {"lblMovimentacoesCredito", "Movimentações Crédito ("},
    {"lblTotalLiquidoOP", "Total Líquido ("},
};

}  // namespace

// The lambdas that capture this are valid only while the form lives. unbindFinanceHandlers has to
// clear the dataset events before the form's parts go.
void TF_OrdemVendaExportacaoDetalhe::bindFinanceHandlers() {
    Q_ContratoCambio.afterOpen = [this](db::Dataset& dataset) { Q_ContratoCambioAfterOpen(dataset); };
    Q_TitulosPagarJurosContrato.afterOpen = [this](db::Dataset& dataset) {
        Q_TitulosPagarJurosContratoAfterOpen(dataset);
    };
    Q_ResumoFinanceiro.afterOpen = [this](db::Dataset& dataset) { Q_ResumoFinanceiroAfterOpen(dataset); };
    qryResumoFinanceiroHistorico.afterOpen = [](db::Dataset& dataset) { SetFormat(dataset, {"VALOR"}, ",0.00"); };
    Q_OrdensPagamento.afterOpen = [](db::Dataset& dataset) { SetFormat(dataset, {"VALOR"}, ",0.00"); };
    qryMovimentacaoFinanceira.afterOpen = [](db::Dataset& dataset) { SetFormat(dataset, {"VALOR"}, ",0.00"); };
    // The two link queries fill their own parameters just before opening, so whoever opens them
    // needs no knowledge of the current keys.
    qryOPInvoice.beforeOpen = [this](db::Dataset& dataset) { qryOPInvoiceBeforeOpen(dataset); };
    qryOPInvoice.afterOpen = [this](db::Dataset& dataset) { qryOPInvoiceAfterOpen(dataset); };
    qryInvoiceContrato.beforeOpen = [this](db::Dataset& dataset) { qryInvoiceContratoBeforeOpen(dataset); };
    qryInvoiceContrato.afterOpen = [this](db::Dataset& dataset) { qryInvoiceContratoAfterOpen(dataset); };

    grdOrdensPagamentoDBTableView1.onCellClick = [this](Component* sender, ui::GridColumn& column) {
        grdOrdensPagamentoDBTableView1CellClick(sender, column);
    };
    grdOrdensPagamentoDBTableView1.onDataChanged = [this](Component* sender) {
        grdOrdensPagamentoDBTableView1DataChanged(sender);
    };
    grdInvoiceDBTableView1.onCanFocusRecord = [this](Component* sender, int record, bool& allow) {
        grdInvoiceDBTableView1CanFocusRecord(sender, record, allow);
    };
    grdInvoiceDBTableView1.onKeyDown = [this](Component* sender, ui::Key& key, ui::ShiftState shift) {
        grdInvoiceDBTableView1KeyDown(sender, key, shift);
    };
}

void TF_OrdemVendaExportacaoDetalhe::unbindFinanceHandlers() {
    // The lists close with the form: nothing of it may run then.
    grdOrdensPagamentoDBTableView1.onDataChanged = nullptr;
    // Every query loses all eight events, whether or not bindFinanceHandlers set them; clearing an
    // unset one changes nothing. A new query with handlers on these pages belongs in this list
    // too.
    for (db::Query* rows : {&Q_Desconto, &Q_ContratoCambio, &Q_TitulosPagarJurosContrato, &Q_ResumoFinanceiro,
                            &qryResumoFinanceiroHistorico, &Q_OrdensPagamento, &qryMovimentacaoFinanceira,
                            &qryOPInvoice, &qryInvoiceContrato})
        for (Event<db::Dataset&>* event : {&rows->beforeOpen, &rows->afterOpen, &rows->afterInsert,
                                           &rows->beforeInsert, &rows->beforeEdit, &rows->beforeDelete,
                                           &rows->beforePost, &rows->afterPost})
            *event = nullptr;
}

// ---- "Financeiro" ----------------------------------------------------------------------------

void TF_OrdemVendaExportacaoDetalhe::loadFinancePage() {
    // Without an open order there is no id to bind, so the page keeps what it showed.
    if (!MainTable || !MainTable->active()) return;
    const Variant order = orderField("ID_ORDEM_VENDA").value();
    loadDiscounts();
    // This has to come before the balance is computed at the end, because linkedContractsBalance
    // reads the applied total from this query. Opened later, the label would show the balance of
    // the previous contents.
    reopen(Q_ContratoCambio, {{"id_ordem_Venda", order}});
    reopen(Q_ResumoFinanceiro, {{"id_ordem_venda", order}});
    reopen(Q_TitulosPagarJurosContrato, {{"id_ordem_venda", order}});
    find<ui::Label>("lblValorSaldoVinculado").setCaption(FormatFloat(",0.00", linkedContractsBalance()));
}

double TF_OrdemVendaExportacaoDetalhe::linkedContractsBalance() {
    // The invoice list, as its page loads it the first time it is shown.
    if (!abriuInvoice) {
        // The flag is set only after the load returns, so a load that throws is tried again on the
        // next call.
        CarregaInvoices();
        abriuInvoice = true;
    }
    double invoices = 0;
    // The invoice total is taken from the grid's footer, found by field name and not by position,
    // so moving columns does no harm. Only the first matching summary counts, and without one the
    // total stays 0.
    for (int i = 0; i < static_cast<int>(DTVInvoice.footerSummaries().size()); ++i) {
        if (!SameText(DTVInvoice.footerSummaries()[i].fieldName, "VALOR_MOEDA_VENDA")) continue;
        try {
            const Variant total = DTVInvoice.footerSummaryValue(i);
            if (!total.isNullOrEmpty()) invoices = total.toDouble();
        } catch (const std::exception&) {
            invoices = 0;  // a total that cannot be read counts as nothing
        }
        break;
    }
    // LinkedContractsSql repeats VALOR_TOTAL_APLICADO on each of its rows, so whichever row is
    // current gives the full sum. A query that is not open counts as 0.
    const double applied = Q_ContratoCambio.active() ? Q_ContratoCambio.fieldByName("VALOR_TOTAL_APLICADO").asFloat() : 0;
    return invoices - applied;
}

void TF_OrdemVendaExportacaoDetalhe::Q_ContratoCambioAfterOpen(db::Dataset& DataSet) {
    SetFormat(DataSet, {"VALOR", "VALOR_TOTAL_APLICADO", "VALOR_REAIS"}, ",0.00");
    // Rates need four decimals: 5.1234 shown with two would read 5.12 and no longer explain the
    // converted amount.
    SetFormat(DataSet, {"VALOR_TAXA"}, ",0.0000");
    // The parameters' mask already ends in ";0".
    const std::string mask = Q_ParametroExportacao.active() && !Q_ParametroExportacao.isEmpty()
                                 ? Trim(Q_ParametroExportacao.fieldByName("MASCARA_CONTRATO_CAMBIO").asString())
                                 : std::string();
    // The mask is assigned even when it is empty, so a reopening without parameters drops the mask
    // set by an earlier one.
    DataSet.fieldByName("NUMERO_CONTRATO").editMask = mask;
}

void TF_OrdemVendaExportacaoDetalhe::Q_TitulosPagarJurosContratoAfterOpen(db::Dataset& DataSet) {
    SetFormat(DataSet, {"VALOR", "VALOR_ABERTO", "VALOR_LIQUIDADO"}, ",0.00");
}

void TF_OrdemVendaExportacaoDetalhe::Q_ResumoFinanceiroAfterOpen(db::Dataset& DataSet) {
    // These names match the column aliases in FinancialSummarySql; rename them in both places
    // together.
    SetFormat(DataSet,
              {"VALOR_ESTIMADO_PREVISTO", "VALOR_ADTO_PREVISTO", "VALOR_ADTO_RECEBIDO", "VALOR_SLD_RECEBIDO",
               "VALOR_MOV_DEBITO", "VALOR_MOV_CREDITO", "VALOR_SALDO_PREVISTO", "VALOR_SALDO_RECEBIDO",
               "VALOR_TOTAL_LIQUIDO", "VALOR_TOTAL_LIQUIDO_OP"},
              ",0.00 ");
}

// ---- "Ordens Pagamento" ------------------------------------------------------------------------

void TF_OrdemVendaExportacaoDetalhe::loadPaymentOrdersPage() {
    if (!MainTable || !MainTable->active()) return;
    reopen(Q_OrdensPagamento, {{"id_ordem_venda", orderField("ID_ORDEM_VENDA").value()}});
    // The symbol comes from the row current after the reopening and goes into all five captions,
    // so payment orders in different currencies still share one symbol here.
    const std::string symbol = Q_OrdensPagamento.fieldByName("CIFRA").asString();
    for (const auto& [label, caption] : kPaymentOrderCaptions)
        find<ui::Label>(label).setCaption(std::string(caption) + symbol + ")");
}

// Reloads everything that depends on the current payment order: its invoice links, their contracts
// and its movements.
void TF_OrdemVendaExportacaoDetalhe::CarregaMovimentacaoFinanceira() {
    for (db::Query* links : {&qryOPInvoice, &qryInvoiceContrato}) {
        // Closing first makes the open a real one, so the beforeOpen handler runs again and binds
        // the payment order that is current now.
        links->close();
        links->open();
    }
    qryMovimentacaoFinanceira.close();
    if (MainTable && MainTable->active()) {
        // The movements query has no beforeOpen handler, so its parameters are set here, between
        // close and open.
        qryMovimentacaoFinanceira.paramByName("ID_ORDEM_VENDA").setValue(orderField("ID_ORDEM_VENDA").value());
        qryMovimentacaoFinanceira.paramByName("ID_ORDEM_PAGAMENTO").setValue(CurrentPaymentOrder(Q_OrdensPagamento));
    }
    qryMovimentacaoFinanceira.open();
}

void TF_OrdemVendaExportacaoDetalhe::qryOPInvoiceBeforeOpen(db::Dataset&) {
    if (!MainTable || !MainTable->active()) return;
    // Both keys are needed, since one payment order can hold items of several sales orders.
    qryOPInvoice.paramByName("ID_ORDEM_VENDA").setValue(orderField("ID_ORDEM_VENDA").value());
    qryOPInvoice.paramByName("ID_ORDEM_PAGAMENTO").setValue(CurrentPaymentOrder(Q_OrdensPagamento));
}

void TF_OrdemVendaExportacaoDetalhe::qryOPInvoiceAfterOpen(db::Dataset& DataSet) {
    SetFormat(DataSet, {"VALOR_VINCULADO_INVOICE"}, ",0.00");
}

void TF_OrdemVendaExportacaoDetalhe::qryInvoiceContratoBeforeOpen(db::Dataset&) {
    if (!MainTable || !MainTable->active()) return;
    qryInvoiceContrato.paramByName("ID_ORDEM_VENDA").setValue(orderField("ID_ORDEM_VENDA").value());
    qryInvoiceContrato.paramByName("ID_ORDEM_PAGAMENTO").setValue(CurrentPaymentOrder(Q_OrdensPagamento));
}

void TF_OrdemVendaExportacaoDetalhe::qryInvoiceContratoAfterOpen(db::Dataset& DataSet) {
    SetFormat(DataSet, {"VALOR_VINCULADO_CONTRATO"}, ",0.00");
}

void TF_OrdemVendaExportacaoDetalhe::grdOrdensPagamentoDBTableView1CellClick(Component*, ui::GridColumn&) {
    // A click on the row that is already current also runs the three queries again, which
    // refreshes their lists.
    CarregaMovimentacaoFinanceira();
}

void TF_OrdemVendaExportacaoDetalhe::grdOrdensPagamentoDBTableView1DataChanged(Component*) {
    CarregaMovimentacaoFinanceira();
}

}  // namespace quelm::export_order
