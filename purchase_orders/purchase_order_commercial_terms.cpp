// TF_OrdemCompraDiretaDetalhe: the order's totals, its payment condition and
// instalments, and the check of the commercial terms before a save.
#include <cmath>
#include <string>

#include "platform/core/application.h"
#include "platform/core/exceptions.h"
#include "platform/core/format.h"
#include "platform/core/text.h"
#include "platform/ui/message_service.h"
#include "purchase_orders/money_rounding.h"
#include "purchase_orders/payment_condition_statements.h"
#include "purchase_orders/purchase_order_detail_form.h"
#include "purchase_orders/purchase_order_messages.h"

namespace quelm::purchase_orders {

namespace {

// Shared by the instalment grid and the divergence message, so both show amounts alike.
const char* const kMoneyFormat = "###,###,##0.00";

// The part of B that the discounts take, in percent: the commercial
// discount (a percentage, or a value over B) and the payment term's
// discount on what the commercial one leaves.
double DiscountPercentage(double B, double desconto, const std::string& tipoDesconto, double desconto2) {
    // Keeps the divisions by B below from dividing by zero; an order worth nothing has no
    // discount.
    if (B == 0) return 0;
    if (desconto2 > 0 && desconto > 0) {
        // The two discounts are chained, not added. With B 1000, a commercial 10 percent and a
        // term discount of 5: 100 comes off first, then 5 percent of 900, which is 45, and the
        // result is 14.5 percent.
        const double comercial = tipoDesconto == "P" ? desconto / 100.0 * B : desconto;
        const double prazo = desconto2 / 100.0 * (B - comercial);
        return (comercial + prazo) * 100.0 / B;
    }
    if (desconto2 > 0) return desconto2;
    // A value is turned into its share of B: 50 on 200 gives 25. A kind other than "P", an empty
    // one included, counts as a value.
    return tipoDesconto == "P" ? desconto : desconto * 100.0 / B;
}

}  // namespace

// Wires the statements, lists, grid and handlers of the commercial terms. It only sets texts,
// parameter types and links; the datasets are opened later, by methods such as
// AbreCondicoesPagamento and openInstalments.
void TF_OrdemCompraDiretaDetalhe::buildCommercialTerms() {
    Q_TipoAcrescimoDesconto.sql().setText(kDiscountKindSql);
    DS_TipoAcrescimoDesconto.setDataset(&Q_TipoAcrescimoDesconto);
    // Both combos read the same two-row list, whose keys P and V are what the total calculation
    // tests.
    for (ui::DBLookupComboBox* kind : {&cmbTipoDesconto, &cmbTipoAcrescimo}) {
        kind->setListSource(&DS_TipoAcrescimoDesconto);
        kind->setKeyField("TIPO");
        kind->setListField("DESCRICAO");
    }

    Q_ListaCondicaoPagamento.sql().setText(kPaymentConditionListSql);
    Q_ListaCondicaoPagamento.paramByName("CODIGO_FORNECEDOR").setDataType(db::FieldType::Float);
    DS_ListaCondicaoPagamento.setDataset(&Q_ListaCondicaoPagamento);
    cmbPrazoPagamento.setListSource(&DS_ListaCondicaoPagamento);
    cmbPrazoPagamento.setKeyField("ID_CONDICAO_PAGAMENTO_COMPRA");
    cmbPrazoPagamento.setListField("DESCRICAO_CONDICAO_PAGAMENTO");

    Q_CondicaoPagamento.sql().setText(kInstalmentsSql);
    // The statement joins two tables, so the one that takes the changes is named here; the columns
    // foreign to it are taken out of the updates in Q_CondicaoPagamentoAfterOpen.
    Q_CondicaoPagamento.updateTableName = kInstalmentUpdateTable;
    for (const char* name : {"ANO_ORDEM_COMPRA", "NUMERO_ORDEM_COMPRA"})
        Q_CondicaoPagamento.paramByName(name).setDataType(db::FieldType::Float);
    // Edits wait in the cache until Q_CondicaoPagamentoAfterPost applies and commits them.
    Q_CondicaoPagamento.setCachedUpdates(true);
    Q_CondicaoPagamento.afterOpen = [this](db::Dataset& dataset) { Q_CondicaoPagamentoAfterOpen(dataset); };
    Q_CondicaoPagamento.afterPost = [this](db::Dataset& dataset) { Q_CondicaoPagamentoAfterPost(dataset); };
    DS_CondicaoPagamento.setDataset(&Q_CondicaoPagamento);

    Q_GeraParcelasPagamento.sql().setText(kGenerateInstalmentsSql);
    for (const char* name : {"ID_CONDICAO_PAGAMENTO_COMPRA", "CODIGO_EMPRESA", "VALOR_TOTAL", "ANO_ORDEM_COMPRA",
                             "NUMERO_ORDEM_COMPRA"})
        Q_GeraParcelasPagamento.paramByName(name).setDataType(db::FieldType::Float);
    Q_GeraParcelasPagamento.paramByName("PREVISAO_ENTREGA").setDataType(db::FieldType::Date);

    // The instalment grid: due date and value, the values' sum in the footer.
    cxGridParcelas.addLevel(*this, "cxGridParcelasLevel1", cxGridParcelasDBTV);
    cxGridParcelasDBTV.setDataSource(&DS_CondicaoPagamento);
    // The grid starts read-only; btnAlteraParcelaClick opens it for one change and the post closes
    // it again.
    cxGridParcelasDBTV.setEditing(false);
    cxGridParcelasDBTV.setInserting(false);
    cxGridParcelasDBTV.setDeleting(false);
    cxGridParcelasDBTV.addColumn(*this, "cxGridParcelasDBTVDATA_VENCIMENTO", "DATA_VENCIMENTO", "Data Pagamento")
        .setEditor(ui::EditorKind::Date);
    ui::GridColumn& valor =
        cxGridParcelasDBTV.addColumn(*this, "cxGridParcelasDBTVVALOR_PARCELA", "VALOR_PARCELA", "Valor Parcela");
    valor.setEditor(ui::EditorKind::Currency);
    cxGridParcelasDBTV.setFooter(true);
    cxGridParcelasDBTV.addFooterSummary("VALOR_PARCELA", ui::SummaryKind::Sum, kMoneyFormat, &valor);
    cxGridParcelas.setPopupMenu(&PopupMenuParcelas);
    // The popup menu runs the same handlers as the two buttons, so the questions and guards hold
    // for both.
    AdicionaParcela.onClick = [this](Component* sender) { btnGeraParcelasClick(sender); };
    ModificaParcela.onClick = [this](Component* sender) { btnAlteraParcelaClick(sender); };

    btnGeraParcelas.onClick = [this](Component* sender) { btnGeraParcelasClick(sender); };
    btnAlteraParcela.onClick = [this](Component* sender) { btnAlteraParcelaClick(sender); };
    cmbPrazoPagamento.onEnter = [this](Component* sender) { cmbPrazoPagamentoEnter(sender); };
    cmbPrazoPagamento.onCloseUp = [this](Component* sender) { cmbPrazoPagamentoCloseUp(sender); };
    // Leaving one of these four controls recalculates the totals, as each holds an input of
    // CalculaTotais.
    edtDesconto.onExit = [this](Component* sender) { edtDescontoExit(sender); };
    edtAcrescimo.onExit = [this](Component* sender) { edtAcrescimoExit(sender); };
    cmbTipoDesconto.onExit = [this](Component* sender) { cmbTipoDescontoExit(sender); };
    cmbTipoAcrescimo.onExit = [this](Component* sender) { cmbTipoAcrescimoExit(sender); };
}

// ---- totals ---------------------------------------------------------------------

void TF_OrdemCompraDiretaDetalhe::openItems(double frete, double descontoComercial, double acrescimoComercial) {
    db::Dataset& header = orderId();
    // Closed first so that the new parameters take effect on opening. The discount and surcharge
    // are amounts of money here, not percentages.
    Q_ItemCompra.close();
    Q_ItemCompra.paramByName("VALOR_FRETE").setAsFloat(frete);
    Q_ItemCompra.paramByName("DESCONTO_COMERCIAL").setAsFloat(descontoComercial);
    Q_ItemCompra.paramByName("ACRESCIMO_COMERCIAL").setAsFloat(acrescimoComercial);
    Q_ItemCompra.paramByName("ANO_ORDEM_COMPRA").setAsFloat(header.fieldByName("ANO_ORDEM_COMPRA").asFloat());
    Q_ItemCompra.paramByName("NUMERO_ORDEM_COMPRA").setAsFloat(header.fieldByName("NUMERO_ORDEM_COMPRA").asFloat());
    Q_ItemCompra.open();
}

// Opens the items twice: first without discount or surcharge to get the base amount, then with the
// amounts worked out from it, so that the statement itself delivers the final total.
void TF_OrdemCompraDiretaDetalhe::CalculaTotais() {
    db::Dataset& header = orderId();
    const double frete = header.fieldByName("FRETE").asFloat();
    openItems(frete, 0, 0);
    // Without items there is no base to read, and the header's total is left as it is.
    if (Q_ItemCompra.isEmpty()) return;

    const double B = Q_ItemCompra.fieldByName("VALOR_TOTAL_ITEM").asFloat();
    const double D = DiscountPercentage(B, header.fieldByName("DESCONTO").asFloat(),
                                        header.fieldByName("TIPO_DESCONTO").asString(),
                                        header.fieldByName("DESCONTO2").asFloat());
    // Rounding also absorbs what the detour through a percentage loses: a value of 50 on 300
    // becomes 16.666... percent and comes back as 50.00.
    const double descontoComercial = RoundCents(B * D / 100.0);
    const double acrescimos = header.fieldByName("ACRESCIMOS").asFloat();
    // A percentage is taken on the base before discounts: 3 on 1000 gives 30.00, even with a
    // discount present. Any other kind is used as the amount itself.
    const double acrescimoComercial =
        header.fieldByName("TIPO_ACRESCIMO").asString() == "P" ? RoundCents(acrescimos * B / 100.0) : acrescimos;
    openItems(frete, descontoComercial, acrescimoComercial);

    // The total is stored only while the order may change and its header is in editing; otherwise
    // the calculation just refreshes the items shown.
    if (permiteAlteracao && header.isEditing())
        header.fieldByName("VALOR_TOTAL").setAsFloat(Q_ItemCompra.fieldByName("TOTAL_GERAL").asFloat());
}

void TF_OrdemCompraDiretaDetalhe::edtDescontoExit(Component*) { CalculaTotais(); }
void TF_OrdemCompraDiretaDetalhe::edtAcrescimoExit(Component*) { CalculaTotais(); }
void TF_OrdemCompraDiretaDetalhe::cmbTipoDescontoExit(Component*) { CalculaTotais(); }
void TF_OrdemCompraDiretaDetalhe::cmbTipoAcrescimoExit(Component*) { CalculaTotais(); }

// ---- payment condition and instalments ------------------------------------------------

void TF_OrdemCompraDiretaDetalhe::openInstalments() {
    db::Dataset& header = orderId();
    // Reopening is what makes rows written by the generating block visible, since that block
    // bypasses this dataset.
    Q_CondicaoPagamento.close();
    Q_CondicaoPagamento.paramByName("ANO_ORDEM_COMPRA").setAsFloat(header.fieldByName("ANO_ORDEM_COMPRA").asFloat());
    Q_CondicaoPagamento.paramByName("NUMERO_ORDEM_COMPRA")
        .setAsFloat(header.fieldByName("NUMERO_ORDEM_COMPRA").asFloat());
    Q_CondicaoPagamento.open();
}

// Reloads both what the supplier may be offered and what the order has. It must run again when the
// supplier changes, because the list is filtered by the supplier's code.
void TF_OrdemCompraDiretaDetalhe::AbreCondicoesPagamento() {
    Q_ListaCondicaoPagamento.close();
    Q_ListaCondicaoPagamento.paramByName("CODIGO_FORNECEDOR")
        .setAsFloat(orderId().fieldByName("CODIGO_FORNECEDOR").asFloat());
    Q_ListaCondicaoPagamento.open();
    openInstalments();
}

void TF_OrdemCompraDiretaDetalhe::Q_CondicaoPagamentoAfterOpen(db::Dataset& DataSet) {
    SetFlagKey(DataSet, {"ID_PAGAMENTO_ORDEM"});
    // These columns come from the joined payment form or are computed by the query, so they carry
    // no provider flags and stay out of the updates.
    SetFlagField(DataSet, {"DIAS", "MEDIA", "TOTAL_PARCELAS"}, db::ProviderFlags());
    DataSet.disableControls();  // the controls show the formats once they are set
    for (const char* name : {"TOTAL_PARCELAS", "VALOR_PARCELA"}) DataSet.fieldByName(name).displayFormat = kMoneyFormat;
    DataSet.enableControls();
}

void TF_OrdemCompraDiretaDetalhe::Q_CondicaoPagamentoAfterPost(db::Dataset&) {
    // Each posted change is written and committed at once, apart from the saving of the header.
    Q_CondicaoPagamento.applyAndCommitUpdates();
    cxGridParcelasDBTV.setEditing(false);
}

void TF_OrdemCompraDiretaDetalhe::cmbPrazoPagamentoEnter(Component*) {
    // Remembers the condition on entry, so that closing the list can tell a real change from a
    // mere look and can restore it.
    condicaoPagamentoCompraOld = orderId().fieldByName("ID_CONDICAO_PAGAMENTO_COMPRA").asFloat();
}

void TF_OrdemCompraDiretaDetalhe::cmbPrazoPagamentoCloseUp(Component*) {
    db::Dataset& header = orderId();
    db::Field& condicao = header.fieldByName("ID_CONDICAO_PAGAMENTO_COMPRA");
    // Picking the same condition again asks nothing and keeps the instalments, including dates or
    // values changed by hand.
    if (condicao.asFloat() == condicaoPagamentoCompraOld) return;
    try {
        if (ui::messageDlg(kRegenerateOnChange, ui::MessageKind::Confirmation, ui::buttons::YesNo) ==
            ui::ModalResult::Yes) {
            GeraParcelas();
            // Moved on only after GeraParcelas has succeeded; when it throws, the remembered
            // condition stays the earlier one.
            condicaoPagamentoCompraOld = header.fieldByName("ID_CONDICAO_PAGAMENTO_COMPRA").asFloat();
        } else {
            // Answering No takes the choice back, so the header does not name a condition its
            // instalments were not built from.
            if (!header.isEditing()) header.edit();
            condicao.setAsFloat(condicaoPagamentoCompraOld);
        }
    } catch (...) {
        // Shown (a refusal already was) and gone no further.
        application().handleException(std::current_exception());
    }
}

// Rebuilds the instalments in a fixed order: term discount, totals, saving the header, then the
// database block. The block reads the issue date from the stored order and gets the total as a
// parameter, so the header has to be up to date before it runs.
void TF_OrdemCompraDiretaDetalhe::GeraParcelas() {
    db::Dataset& header = orderId();
    // When the header is not in editing, this step is skipped and the instalments are built from
    // the values it already holds.
    if (header.isEditing()) {
        if (Q_ListaCondicaoPagamento.active() &&
            Q_ListaCondicaoPagamento.locate("ID_CONDICAO_PAGAMENTO_COMPRA",
                                            header.fieldByName("ID_CONDICAO_PAGAMENTO_COMPRA").value()))
            header.fieldByName("DESCONTO2").setValue(Q_ListaCondicaoPagamento.fieldByName("DESCONTO").value());
        // The new term discount changes the total the instalments split.
        CalculaTotais();
        Grava();
        Altera();
    }
    // An order without a forecast stops here by Abort, before the block deletes the existing
    // instalments.
    const db::Field& previsao = header.fieldByName("PREVISAO_ENTREGA");
    if (previsao.isNull() || !(previsao.asDateTime() > 0)) {
        ui::messageDlg(kForecastBeforeInstalments, ui::MessageKind::Error);
        Abort();
    }
    auto param = [this](const char* name) -> db::Param& { return Q_GeraParcelasPagamento.paramByName(name); };
    param("ID_CONDICAO_PAGAMENTO_COMPRA").setAsFloat(header.fieldByName("ID_CONDICAO_PAGAMENTO_COMPRA").asFloat());
    param("CODIGO_EMPRESA").setAsFloat(header.fieldByName("CODIGO_EMPRESA").asFloat());
    param("PREVISAO_ENTREGA").setAsDate(previsao.asDateTime());
    param("VALOR_TOTAL").setAsFloat(header.fieldByName("VALOR_TOTAL").asFloat());
    param("ANO_ORDEM_COMPRA").setAsFloat(header.fieldByName("ANO_ORDEM_COMPRA").asFloat());
    param("NUMERO_ORDEM_COMPRA").setAsFloat(header.fieldByName("NUMERO_ORDEM_COMPRA").asFloat());
    try {
        Q_GeraParcelasPagamento.execSql();
    } catch (...) {
        // The dataset is reloaded on failure too, so the grid shows what the database holds; the
        // error then goes on to the caller.
        openInstalments();
        throw;
    }
    openInstalments();
}

void TF_OrdemCompraDiretaDetalhe::btnGeraParcelasClick(Component*) {
    if (!Q_CondicaoPagamento.active()) openInstalments();
    // The question is asked only when there are instalments to lose; an order without them gets
    // its first set directly.
    if (!Q_CondicaoPagamento.isEmpty() &&
        ui::messageDlg(kRegenerateQuestion, ui::MessageKind::Confirmation, ui::buttons::YesNo) != ui::ModalResult::Yes)
        return;
    GeraParcelas();
}

void TF_OrdemCompraDiretaDetalhe::btnAlteraParcelaClick(Component*) {
    // A second click during a change does nothing, so the edit in progress is kept.
    if (Q_CondicaoPagamento.isEditing()) return;
    cxGridParcelasDBTV.setEditing(true);
    Q_CondicaoPagamento.edit();
}

// ---- validation ------------------------------------------------------------------------

bool TF_OrdemCompraDiretaDetalhe::ValidaCondicoesComerciais() {
    // An order that may not change passes without checks, recalculation or messages.
    if (!permiteAlteracao) return true;
    bool valid = true;
    // Totals and instalments are refreshed before they are compared, so the test sees current
    // figures. The checks then all run, and one call may show several messages before it returns
    // false.
    CalculaTotais();
    openInstalments();
    db::Dataset& header = orderId();

    const double parcelas = Q_CondicaoPagamento.fieldByName("TOTAL_PARCELAS").asFloat();
    const double total = header.fieldByName("VALOR_TOTAL").asFloat();
    // Both sides are rounded to cents, so binary remainders of the sum do not count: 333.33 +
    // 333.33 + 333.34 matches 1000.00, while a difference of one cent is refused.
    if (RoundCents(parcelas) != RoundCents(total)) {
        // The header is saved before the message, and stays in editing as
        // the form goes on editing it.
        if (header.isEditing()) {
            Grava();
            Altera();
        }
        ui::messageDlg(kInstalmentsDivergeStart + FormatFloat(kMoneyFormat, parcelas) + kInstalmentsDivergeMiddle +
                           FormatFloat(kMoneyFormat, total) + kInstalmentsDivergeEnd,
                       ui::MessageKind::Error);
        valid = false;
    }
    // The justification is demanded only when the header's flag is 1.
    if (header.fieldByName("SOLICITA_JUSTIFICATIVA").asInteger() == 1) {
        // Counted as the memo holds it: a line break of two characters after every line.
        int length = 0;
        for (const std::string& line : edtJustificativa.lines()) length += Length(line) + 2;
        // The two characters per line count towards the limit: one line of 7 characters gives 9
        // and is refused, one of 8 gives 10 and passes. An empty memo gives 0.
        if (length <= 9) {
            ui::messageDlg(kJustificationRequired, ui::MessageKind::Warning);
            valid = false;
        }
    }
    const db::Field& previsao = header.fieldByName("PREVISAO_ENTREGA");
    if (previsao.isNull() || previsao.asDateTime() < 0) {
        ui::messageDlg(kDeliveryForecastRequired, ui::MessageKind::Error);
        valid = false;
    }
    return valid;
}

}  // namespace quelm::purchase_orders
