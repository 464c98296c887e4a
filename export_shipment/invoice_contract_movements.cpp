// TF_OrdemVendaExportacaoDetalheInvoice, page "Contrato de Câmbio": the
// panels' buttons under the advance and application grids, which run the
// movement editor (TF_MovimentoContratoCambioDetalhe) for this invoice
// through a movement list made for one operation and never shown.
#include "export_shipment/exchange_movement_editor_form.h"
#include "export_shipment/exchange_movement_list_form.h"
#include "export_shipment/invoice_editor.h"
#include "foundation/global_routines.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/ui/message_service.h"

namespace quelm::export_shipment {

namespace {

constexpr const char* kNoBalance = "Operação não permitida! A Invoice não possui Saldo.";
constexpr const char* kLiquidated = "Operação não permitida! O Movimento de Contratos de Câmbio já foi liquidado.";

// Passed as a plain int to AbreMovimentoContratoCambio(), which turns it into one click on the
// list form.
enum Operation { kNew = 0, kChange = 1, kDelete = 2 };

// A closed query counts as having no rows, so fields are read only after this test has passed.
bool HasRows(const db::Query& rows) { return rows.active() && !rows.isEmpty(); }

// The movement list of one run: released, with its editor, whatever happens.
class MovementListRun {
public:
    explicit MovementListRun(Component& owner)
        : owner_(owner), list_(ui::createForm<TF_MovimentoContratoCambio>(owner)) {
        F_MovimentoContratoCambio = &list_;
    }
    // The form is told it is being destroyed before its owner frees it. In
    // AbreMovimentoContratoCambio() this runs when the try block is left, normally or by an
    // exception, so the list is gone before the grid is refreshed.
    ~MovementListRun() {
        list_.destroying();
        owner_.free(list_);
    }
    // A copy would free the same form a second time.
    MovementListRun(const MovementListRun&) = delete;
    MovementListRun& operator=(const MovementListRun&) = delete;
    TF_MovimentoContratoCambio& list() { return list_; }

private:
    Component& owner_;
    TF_MovimentoContratoCambio& list_;
};

}  // namespace

// ---- the panels' buttons ------------------------------------------------------------------------------

void TF_OrdemVendaExportacaoDetalheInvoice::includeMovement(db::Query& rows, int advance) {
    // Closed or empty totals count as no balance, and so do zero and negative amounts: 0.01 lets
    // the editor open, 0.00 does not. Advances and applications are tested alike.
    const bool balance = Q_Total.active() && !Q_Total.isEmpty() && Q_Total.fieldByName("VALOR_SALDO").asFloat() > 0;
    if (!balance) {
        ui::messageDlg(kNoBalance, ui::MessageKind::Error);
        return;
    }
    AbreMovimentoContratoCambio(kNew, advance, rows);
}

void TF_OrdemVendaExportacaoDetalheInvoice::changeMovement(db::Query& rows, int advance) {
    if (HasRows(rows)) AbreMovimentoContratoCambio(kChange, advance, rows);
}

void TF_OrdemVendaExportacaoDetalheInvoice::deleteMovement(db::Query& rows, int advance) {
    // A filled DATA_LIQUIDACAO marks the movement as settled. It is tested before the editor is
    // opened, while an empty grid falls through and does nothing.
    if (HasRows(rows) && !rows.fieldByName("DATA_LIQUIDACAO").isNull()) {
        ui::messageDlg(kLiquidated, ui::MessageKind::Error);
        Abort();
    }
    if (HasRows(rows)) AbreMovimentoContratoCambio(kDelete, advance, rows);
}

void TF_OrdemVendaExportacaoDetalheInvoice::btnIncluirAdiantamentoContratoClick(Component*) {
    // The second argument of these calls is the movement's ADIANTAMENTO value, 1 for advances and
    // 0 for applications, and must agree with the query passed beside it.
    includeMovement(Q_Adiantamento, 1);
}
void TF_OrdemVendaExportacaoDetalheInvoice::btnAlteraAdiantamentoContratoClick(Component*) {
    changeMovement(Q_Adiantamento, 1);
}
void TF_OrdemVendaExportacaoDetalheInvoice::btnExcluirAdiantamentoContratoClick(Component*) {
    deleteMovement(Q_Adiantamento, 1);
}
void TF_OrdemVendaExportacaoDetalheInvoice::btnIncluirAplicacoesContratoClick(Component*) {
    includeMovement(Q_Aplicacao, 0);
}
void TF_OrdemVendaExportacaoDetalheInvoice::btnAlterarAplicacoesContratoClick(Component*) {
    changeMovement(Q_Aplicacao, 0);
}
void TF_OrdemVendaExportacaoDetalheInvoice::btnExcluirAplicacoesContratoClick(Component*) {
    deleteMovement(Q_Aplicacao, 0);
}

// ---- the movement editor ------------------------------------------------------------------------------

void TF_OrdemVendaExportacaoDetalheInvoice::AbreMovimentoContratoCambio(int Operacao, int Adiantamento,
                                                                        db::Query& DataSet) {
    // The movement refers to the invoice as it is stored.
    if (invoice().isEditing()) {
        // This also stores an existing invoice under change, not just a new one as the grids' post
        // does.
        Grava();
        Altera();
    }
    // Whatever the run did, the grid shows what is stored and the totals follow it.
    auto refresh = [&] {
        // The query is reopened before the totals are worked out, so both reflect what the run has
        // written.
        reopenWithInvoice(DataSet, "ID_INVOICE");
        AtualizaTotais();
    };
    try {
        MovementListRun run(*this);
        TF_MovimentoContratoCambio& list = run.list();
        list.CadastroInvoice = true;
        // A missing invoice id is passed as 0, because the list keeps the id as a number and not
        // as a Variant.
        list.vId_Invoice = invoiceId().isNullOrEmpty() ? 0 : invoiceId().toDouble();
        list.vAdiantamentoInvoice = Adiantamento == 1;
        list.vPermitirLiquidar = exportParameter("PERMITE_LIQ_CONTRATO_INVOICE") == 1;
        list.RestringeInvoice(invoiceId());

        const Variant company = orderValue("CODIGO_EMPRESA");
        list.Q_Empresa.close();
        // The companies are read afresh before one is chosen, so that chooseCompany() has rows to
        // choose from.
        list.Q_Empresa.open();
        list.chooseCompany(company);

        TDateTime first, last;
        // The choice depends on the grid, not on the operation. With rows, the list is narrowed to
        // the current movement, its own date span and any company (0).
        if (HasRows(DataSet)) {
            first = DateOf(DataSet.fieldByName("MENOR_DATA_MOVIMENTO").asDateTime());
            last = DateOf(DataSet.fieldByName("MAIOR_DATA_MOVIMENTO").asDateTime());
            list.RestringeInvoice(invoiceId(), DataSet.fieldByName("ID_MOVIMENTO_CONTRATO_CAMBIO").value());
            list.MainTable.paramByName("CODIGO_EMPRESA").setAsInteger(0);
        } else {
            last = DateOf(foundation::GetDataServidor());
            // Without rows the list covers the last 30 days by the server's date: on 31 March it
            // runs from 1 March to 31 March, for the order's company.
            first = last - 30;
            list.MainTable.paramByName("CODIGO_EMPRESA").setValue(company);
        }
        list.cxDateEdit1.setDate(first);
        list.cxDateEdit2.setDate(last);
        list.MainTable.paramByName("DATA_INICIAL").setAsDate(first);
        list.MainTable.paramByName("DATA_FINAL").setAsDate(last);
        // Opened last, when company, dates and restrictions are set, since the click handlers
        // below work on the rows this loads.
        list.MainTable.open();
        list.InverterCamposInvoiceContratoCambio();

        switch (Operacao) {
            case kNew: list.B_NovoClick(&list.B_Novo); break;
            case kChange: list.B_AlteraClick(&list.B_Altera); break;
            case kDelete: list.B_ExcluiClick(&list.B_Exclui); break;
            default: break;
        }
    } catch (...) {
        // A failure inside refresh() is swallowed here, so that the throw below passes on the
        // first exception and not a later one.
        try {
            refresh();
        } catch (...) {
            // The run's own failure is the one reported.
        }
        throw;
    }
    // Placed outside the try block, so an error of this refresh goes straight to the caller and
    // does not start a second refresh.
    refresh();
}

}  // namespace quelm::export_shipment
