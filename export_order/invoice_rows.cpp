// TF_OrdemVendaExportacaoDetalhe: the rules every invoice row of the order
// (Q_Invoice) obeys, whoever edits it (the invoices grid or the invoice
// editor): the checks before an insert, the defaults of a new invoice, the
// automatic numbering, the checks before a post, the commission question,
// the totals kept across an edit and the write-through of each change.
#include <cmath>
#include <optional>

#include "export_order/data_base_query.h"
#include "export_order/invoice_numbering.h"
#include "export_order/invoice_statements.h"
#include "export_order/order_detail_form.h"
#include "export_order/order_list_form.h"
#include "export_order/order_validation.h"
#include "foundation/form_creators.h"
#include "foundation/registered_form_classes.h"
#include "foundation/global_routines.h"
#include "platform/core/exceptions.h"
#include "platform/core/format.h"
#include "platform/core/text.h"
#include "platform/db/custom_connection.h"
#include "platform/db/exact_number.h"
#include "platform/ui/edit.h"
#include "platform/ui/message_service.h"

namespace quelm::export_order {

namespace {

inline constexpr const char* kImporterRequired = "É necessário informar o importador!";
inline constexpr const char* kCalculateCommission = "Deseja calcular comissão?";
inline constexpr const char* kCancelledByUser = "Operação cancelada pelo Usuário";

// The invoice's agent, named as its editor labels it.
const OrderParty& InvoiceAgent() {
    // Static, so that the returned reference stays valid after the call; checkInvoiceParties keeps
    // its address while it loops.
    static const OrderParty agent{
        "CODIGO_AGENTE", "Comag", "quelm_fin.representante", "codigo_representante",
        "Atenção! Esse Comag encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "};
    return agent;
}

const OrderParty& InvoiceCustomsBroker() {
    // Finds the broker by field name in the order's own party list, so the order and its invoices
    // share one description of that party.
    for (const OrderParty& party : OrderParties())
        if (party.field == "CODIGO_DESPACHANTE") return party;
    // Reached only when the party list lacks the entry, which is a mistake in the declarations and
    // not in the user's data.
    throw Exception("CODIGO_DESPACHANTE: party not declared");
}

// The transport modes' texts and codes.
std::optional<std::string> TransportModeCode(const std::string& text) {
    // The match is exact, accents and capitals included. For another text the callers leave
    // MODO_TRANSPORTE as it was.
    if (text == "Marítimo") return "M";
    if (text == "Aéreo") return "A";
    if (text == "Rodoviário") return "R";
    return std::nullopt;
}

// The invoice's value in national currency: its sale value at its rate,
// exact (the rate may have more digits than a double holds); Null reads 0.
Variant NationalValue(const db::Dataset& invoice) {
    // A sale value of 1000.00 at a rate of 5.4321 gives 5432.10, with no rounding through a binary
    // double on the way.
    return (db::ExactNumber::of(invoice.fieldByName("VALOR_MOEDA_VENDA")) *
            db::ExactNumber::of(invoice.fieldByName("VALOR_TAXA_CAMBIO")))
        .value();
}

// The field's value differs from the one stored.
bool ChangedFromStored(const db::Field& field) {
    const Variant stored = field.oldValue(), current = field.value();
    // With an empty side, the field has changed only if the other side is filled: empty to empty
    // is no change, empty to 5 is one.
    if (stored.isNullOrEmpty() || current.isNullOrEmpty()) return stored.isNullOrEmpty() != current.isNullOrEmpty();
    return stored.toString() != current.toString();
}

// A party code that names a party: neither empty nor 0.
bool NamesParty(const db::Field& field) { return !field.isNull() && field.asFloat() != 0; }

void SetTotalsFormat(db::Dataset& invoice, const char* field, const char* format) {
    invoice.fieldByName(field).displayFormat = format;
}

}  // namespace

// Has to run before Q_Invoice is first opened; otherwise Q_InvoiceAfterOpen misses that opening
// and the number formats and edit masks stay unset.
void TF_OrdemVendaExportacaoDetalhe::bindInvoiceHandlers() {
    // Floating-point parameters; no invoice given means every invoice of the order.
    for (const char* name : {"id_ordem_venda", "id_invoice"})
        Q_Invoice.paramByName(name).setDataType(db::FieldType::Float);
    Q_Invoice.paramByName("utiliza_valor_base_fob").setDataType(db::FieldType::Integer);
    Q_Invoice.paramByName("id_invoice").clear();
    Q_Invoice.afterOpen = [this](db::Dataset& dataset) { Q_InvoiceAfterOpen(dataset); };
    Q_Invoice.beforeInsert = [this](db::Dataset& dataset) { Q_InvoiceBeforeInsert(dataset); };
    Q_Invoice.afterInsert = [this](db::Dataset& dataset) { Q_InvoiceAfterInsert(dataset); };
    Q_Invoice.beforeEdit = [this](db::Dataset& dataset) { Q_InvoiceBeforeEdit(dataset); };
    Q_Invoice.afterEdit = [this](db::Dataset& dataset) { Q_InvoiceAfterEdit(dataset); };
    Q_Invoice.beforePost = [this](db::Dataset& dataset) { Q_InvoiceBeforePost(dataset); };
    Q_Invoice.afterPost = [this](db::Dataset& dataset) { Q_InvoiceAfterPost(dataset); };
    Q_Invoice.afterDelete = [this](db::Dataset& dataset) { Q_InvoiceAfterDelete(dataset); };
    Q_Invoice.afterScroll = [this](db::Dataset& dataset) { Q_InvoiceAfterScroll(dataset); };
    // If the grid has no such column, findColumn gives null and the validation is simply not
    // attached.
    if (ui::GridColumn* mode = DTVInvoice.findColumn("DTVInvoiceDESC_MODO_TRANSPORTE"))
        mode->onValidate = [this](Component* sender, std::string& display, std::string& text, bool& error) {
            DTVInvoiceDESC_MODO_TRANSPORTEPropertiesValidate(sender, display, text, error);
        };
    if (ui::GridColumn* sale = DTVInvoice.findColumn("DTVInvoiceVALOR_MOEDA_VENDA"))
        sale->onValidate = [this](Component* sender, std::string& display, std::string& text, bool& error) {
            DTVInvoiceVALOR_MOEDA_VENDAPropertiesValidate(sender, display, text, error);
        };
}

// Detaches the dataset from this form, whose address the bound lambdas hold. The list mirrors the
// dataset events set in bindInvoiceHandlers, so an event added there has to be added here too.
void TF_OrdemVendaExportacaoDetalhe::unbindInvoiceHandlers() {
    // Holds addresses because a list of the events themselves would clear copies and leave the
    // dataset's handlers in place.
    for (Event<db::Dataset&>* event :
         {&Q_Invoice.afterOpen, &Q_Invoice.beforeInsert, &Q_Invoice.afterInsert, &Q_Invoice.beforeEdit,
          &Q_Invoice.afterEdit, &Q_Invoice.beforePost, &Q_Invoice.afterPost, &Q_Invoice.afterDelete,
          &Q_Invoice.afterScroll})
        *event = nullptr;
}

// ---- open and scroll ---------------------------------------------------------------------

void TF_OrdemVendaExportacaoDetalhe::Q_InvoiceAfterOpen(db::Dataset& DataSet) {
    // The format changes the display and not the stored value: 1234.5 is shown with a thousands
    // separator and two decimals, and 0 as 0.00.
    for (const char* field : {"VALOR_FRETE", "VALOR_MOEDA_VENDA", "VALOR_MOEDA_NACIONAL", "PERCENTUAL_COMISSAO",
                              "VALOR_PREVISTO"})
        SetTotalsFormat(DataSet, field, ",0.00");
    SetTotalsFormat(DataSet, "VALOR_TAXA_CAMBIO", ",0.0000");
    // The active test comes first, so that a closed query is not asked whether it is empty.
    // Without a parameters row both masks are set to empty text, which also removes a mask left by
    // an earlier opening.
    const bool parameters = Q_ParametroExportacao.active() && !Q_ParametroExportacao.isEmpty();
    auto mask = [&](const char* column) {
        return parameters ? Trim(Q_ParametroExportacao.fieldByName(column).asString()) : std::string();
    };
    DataSet.fieldByName("NUMERO_RE").editMask = mask("MASCARA_NUMERO_RE");
    DataSet.fieldByName("NUMERO_SD").editMask = mask("MASCARA_NUMERO_SD");
}

// The transport mode belongs to the row, so the columns that depend on it are adjusted again
// whenever the current row changes.
void TF_OrdemVendaExportacaoDetalhe::Q_InvoiceAfterScroll(db::Dataset&) { AjustaColunasTransporte(); }

// ---- insert ------------------------------------------------------------------------------

void TF_OrdemVendaExportacaoDetalhe::Q_InvoiceBeforeInsert(db::Dataset& DataSet) {
    // Looks only at an order without invoices: one that already has some must have been stored
    // before them.
    if (orderEditing() && DataSet.isEmpty()) {
        // Its first invoice refers to the order: the order is written first.
        Grava();
        // Takes the order back into editing after the save, so that the user can go on with it
        // once the invoice is added.
        Altera();
    }
    if (orderField("CODIGO_CLIENTE").isNull()) {
        ui::messageDlg(kImporterRequired, ui::MessageKind::Information);
        PageControl1.setActivePage(&TabDados);
        if (DBEdit4.enabled() && DBEdit4.canFocus()) DBEdit4.setFocus();
        // Abort leaves by an exception, so the insert stops before a row exists. The message, the
        // page change and the focus come first because nothing after this line runs.
        Abort();
    }
}

// Fills the new row in layers, where a later step may replace what an earlier one set. The order's
// commission data, its keys and fixed starting values come first, then the broker, then the
// transport data of the latest invoice or the proforma's ports. The numbering mode comes last and
// decides whether the number taken from the order's reference stays.
void TF_OrdemVendaExportacaoDetalhe::Q_InvoiceAfterInsert(db::Dataset& DataSet) {
    auto set = [&DataSet](const char* field, const Variant& value) { DataSet.fieldByName(field).setValue(value); };
    auto order = [this](const char* field) { return orderField(field).value(); };

    set("PERCENTUAL_COMISSAO", order("PERCENTUAL_COMISSAO"));
    set("TIPO_COMISSAO", order("TIPO_COMISSAO"));
    set("DADOS_BANCO_COMISSAO", order("DADOS_BANCO"));
    set("ID_INVOICE", Variant(foundation::GetSequencia("QUELM_VEN.SQ_INVOICE")));
    set("ID_ORDEM_VENDA", order("ID_ORDEM_VENDA"));
    for (const char* field :
         {"VALOR_TAXA_CAMBIO", "VALOR_MOEDA_VENDA", "VALOR_MOEDA_NACIONAL", "VALOR_FRETE", "TIPO_DECLARACAO_EXP"})
        set(field, Variant(0));
    set("NUMERO_INVOICE", order("NUMERO_REFERENCIA_FRIGORIFICO"));
    set("MODO_TRANSPORTE", "M");
    set("CODIGO_EMPRESA_FATURAMENTO", order("CODIGO_EMPRESA"));
    // With the company query closed, the billing company's code is still set and only its
    // description stays empty.
    if (list_.Q_Empresa.active())
        set("DESC_EMPRESA_FATURAMENTO", list_.Q_Empresa.fieldByName("DESC_EMPRESA_FATURAMENTO").value());
    if (!orderField("CODIGO_DESPACHANTE").isNull()) {
        set("CODIGO_DESPACHANTE", order("CODIGO_DESPACHANTE"));
        set("RAZAO_SOCIAL_DESPACHANTE", order("RAZAO_SOCIAL_DESPACHANTE"));
    }
    // Runs after the mode was preset to "M"; the preset stands only when there is no latest
    // invoice to copy from.
    copyLatestTransport(DataSet);

    // Null when no editor has been created or it has no such edit; the defaults are set all the
    // same.
    auto* number = invoiceEditor ? dynamic_cast<ui::CustomEdit*>(invoiceEditor->findComponent("DBEdit3")) : nullptr;
    // Unlocked on each insert, since an earlier automatically numbered invoice may have left the
    // edit read-only.
    if (number) number->setReadOnly(false);
    // The number copied from the order is removed again and stays empty until Q_InvoiceBeforePost
    // draws one, so an insert that is cancelled uses up no counter value.
    if (parameter("NUMERACAO_AUTOMATICA_INVOICE") == 1) {
        DataSet.fieldByName("NUMERO_INVOICE").clear();
        if (number) number->setReadOnly(true);
    }
}

// Takes the transport data from one source only: the order's latest invoice if there is one,
// otherwise the proforma. Fields are written straight into the row being inserted, replacing the
// defaults.
void TF_OrdemVendaExportacaoDetalhe::copyLatestTransport(db::Dataset& invoice) {
    auto latest = OpenQuery(LatestInvoiceTransportSql(), {{"id_ordem_venda", orderField("ID_ORDEM_VENDA").value()}});
    auto copy = [&invoice](db::Dataset& from, const char* source, const char* target) {
        invoice.fieldByName(target).setValue(from.fieldByName(source).value());
    };
    if (!latest->isEmpty()) {
        for (const char* field : {"MODO_TRANSPORTE", "ID_COMPANHIA_TRANSPORTE", "PORTO_ORIGEM", "PORTO_DESTINO",
                                  "DADOS_BANCO", "BANCO_CO_RESPONSAVEL", "DESC_MODO_TRANSPORTE", "DESC_PORTO_ORIGEM",
                                  "DESC_PORTO_DESTINO"})
            copy(*latest, field, field);
        copy(*latest, "COMPANHIA", "COMPANHIA_TRANSPORTE");
        // The proforma is not consulted after this, even if the latest invoice has empty ports;
        // those are copied as empty.
        return;
    }
    // No usable latest invoice: the ports of the order's proforma.
    if (!Q_Proforma.active())
        reopen(Q_Proforma, {{"NUMERO_PROFORMA", orderField("NUMERO_PROFORMA").value()},
                            {"ID_ORDEM_VENDA", orderField("ID_ORDEM_VENDA").value()},
                            {"CODIGO_EMPRESA", orderField("CODIGO_EMPRESA").value()}});
    // Without a proforma the row keeps the defaults set by the caller. With one, only the ports
    // and their descriptions are replaced, so the transport mode stays "M".
    if (Q_Proforma.isEmpty()) return;
    copy(Q_Proforma, "PORTO_ORIGEM", "PORTO_ORIGEM");
    copy(Q_Proforma, "PORTO_DESTINO", "PORTO_DESTINO");
    copy(Q_Proforma, "DESCRICAO_PORTO_ORIGEM", "DESC_PORTO_ORIGEM");
    copy(Q_Proforma, "DESCRICAO_PORTO_DESTINO", "DESC_PORTO_DESTINO");
}

// ---- edit --------------------------------------------------------------------------------

void TF_OrdemVendaExportacaoDetalhe::Q_InvoiceBeforeEdit(db::Dataset& DataSet) {
    // The edited row is the one the grid shows focused.
    ValorMoedaVenda = DataSet.fieldByName("VALOR_MOEDA_VENDA").value();
    ValorMoedaNacional = DataSet.fieldByName("VALOR_MOEDA_NACIONAL").value();
    ValorFrete = DataSet.fieldByName("VALOR_FRETE").value();
}

// Writes back the three amounts that Q_InvoiceBeforeEdit remembered, so the edit begins with the
// amounts the row had before it. The form's members hold the amounts of a single row, so the two
// events have to come as a pair for the same row.
void TF_OrdemVendaExportacaoDetalhe::Q_InvoiceAfterEdit(db::Dataset& DataSet) {
    DataSet.fieldByName("VALOR_MOEDA_VENDA").setValue(ValorMoedaVenda);
    DataSet.fieldByName("VALOR_MOEDA_NACIONAL").setValue(ValorMoedaNacional);
    DataSet.fieldByName("VALOR_FRETE").setValue(ValorFrete);
    lockInvoicingCompany(DataSet);
}

void TF_OrdemVendaExportacaoDetalhe::lockInvoicingCompany(db::Dataset& invoice) {
    // Only the editor's controls are locked, so without an editor the query is not worth running.
    if (!invoiceEditor) return;
    // FirstValue gives Null when the statement finds no row, so a value that is not Null means a
    // sales order of this invoice has been invoiced.
    const bool invoiced =
        !FirstValue(InvoicedSalesOrderSql(), {{"ID_INVOICE", invoice.fieldByName("ID_INVOICE").value()}}).isNull();
    if (auto* company = dynamic_cast<ui::Control*>(invoiceEditor->findComponent("DBEdit10"))) {
        company->setEnabled(!invoiced);
        company->setColor(invoiced ? ui::Color::Menu : ui::Color::Window);
    }
    if (auto* search = dynamic_cast<ui::Control*>(invoiceEditor->findComponent("SpeedButton4")))
        search->setEnabled(!invoiced);
}

// ---- post --------------------------------------------------------------------------------

void TF_OrdemVendaExportacaoDetalhe::Q_InvoiceBeforePost(db::Dataset& DataSet) {
    // Computed again at each post, so a changed rate is taken in even where the change itself did
    // not recalculate the product.
    DataSet.fieldByName("VALOR_MOEDA_NACIONAL").setValue(NationalValue(DataSet));
    if (auto code = TransportModeCode(DataSet.fieldByName("DESC_MODO_TRANSPORTE").asString()))
        DataSet.fieldByName("MODO_TRANSPORTE").setAsString(*code);
    // An edited invoice keeps its number; only an insert draws one. The draw is committed on its
    // own, so a refusal by the party check further down still uses the number up.
    if (DataSet.state() == db::DatasetState::Insert && parameter("NUMERACAO_AUTOMATICA_INVOICE") == 1)
        drawInvoiceNumber(DataSet);
    // Asked only for an edit, because a new row has no stored commission data to compare with.
    if (DataSet.state() == db::DatasetState::Edit) confirmCommission(DataSet);
    // Applies to inserts and edits alike, and its Abort stops the post before the row is accepted.
    checkInvoiceParties(DataSet);
}

void TF_OrdemVendaExportacaoDetalhe::drawInvoiceNumber(db::Dataset& invoice) {
    // Drawn on a connection of its own and committed at once: the number
    // stays consumed, and the transaction of a save running here is left
    // alone.
    if (!Q_Invoice.connection()) throw EDatabaseError(Q_Invoice.name() + ": Missing Database property");
    // The invoice connection's session is handed over so that the draw can refuse at once if that
    // session is writing. The counter is the head company's, whichever company the order belongs
    // to.
    const int64_t counter = DrawInvoiceCounter(Q_Invoice.connection()->session(), empresaMatriz);

    db::Query* parameters = &Q_ParametroExportacao;
    // The suffix has to come from the same company as the counter. With head company 1 and an
    // order of company 3, Q_ParametroMatriz is opened for 1; with an order of company 1,
    // Q_ParametroExportacao already serves that company and is read afresh.
    if (orderField("CODIGO_EMPRESA").asFloat() != empresaMatriz) {
        reopen(Q_ParametroMatriz, {{"codigo_empresa_matriz", Variant(empresaMatriz)}});
        parameters = &Q_ParametroMatriz;
    } else {
        reopen(Q_ParametroExportacao, {{"codigo_empresa", orderField("CODIGO_EMPRESA").value()}});
    }
    // Without a parameters row the suffix is empty, and the number is the bare counter value.
    const std::string suffix =
        parameters->isEmpty() ? std::string() : parameters->fieldByName("SUFIXO_NUMERACAO_INVOICE").asString();
    invoice.fieldByName("NUMERO_INVOICE").setAsString(InvoiceNumberText(counter, suffix));
}

// Two tests come before the question: one of the three commission fields must differ from its
// stored value, and Q_VerificaPedFaturado must find a row for the invoice. If either fails, the
// post goes on unasked. Yes lets it go on as well, and any other answer gives up the edit.
void TF_OrdemVendaExportacaoDetalhe::confirmCommission(db::Dataset& invoice) {
    bool changed = false;
    // Once one field differs, the || skips the comparison of the rest.
    for (const char* field : {"PERCENTUAL_COMISSAO", "TIPO_COMISSAO", "CODIGO_AGENTE"})
        changed = changed || ChangedFromStored(invoice.fieldByName(field));
    if (!changed) return;
    reopen(Q_VerificaPedFaturado, {{"id_invoice", invoice.fieldByName("ID_INVOICE").value()},
                                   {"codigo_empresa", orderField("CODIGO_EMPRESA").value()}});
    if (Q_VerificaPedFaturado.isEmpty()) return;
    if (ui::messageDlg(kCalculateCommission, ui::MessageKind::Confirmation, ui::buttons::YesNo) ==
        ui::ModalResult::Yes)
        return;
    ui::showMessage(kCancelledByUser);
    // cancel discards the changes and Abort then stops the post already under way. Without the
    // Abort, the post would carry on with a row that is no longer being edited.
    invoice.cancel();
    Abort();
}

void TF_OrdemVendaExportacaoDetalhe::checkInvoiceParties(db::Dataset& invoice) {
    // The agent is checked before the customs broker, and the first refusal ends the loop, so the
    // user sees one message at a time.
    for (const OrderParty* party : {&InvoiceAgent(), &InvoiceCustomsBroker()}) {
        const db::Field& code = invoice.fieldByName(party->field);
        // Both parties are optional here: a null code or 0 passes unchecked.
        if (!NamesParty(code)) continue;
        if (auto refusal = PartyRefusal(*party, code.value(), code.asString())) {
            ui::messageDlg(*refusal, ui::MessageKind::Error);
            // There is no cancel before this Abort, so the row keeps its changes and the user can
            // correct the code and post again.
            Abort();
        }
    }
}

// Inside a save's transaction (the invoice editor's) the save writes the row
// and commits it with the rest, or leaves it pending when anything fails.
void TF_OrdemVendaExportacaoDetalhe::Q_InvoiceAfterPost(db::Dataset& DataSet) {
    // With no transaction open there is no save that would pick the row up later, so it is written
    // here.
    if (Q_Invoice.connection() && Q_Invoice.connection()->inTransaction()) return;
    writeChildRow(DataSet);
}

void TF_OrdemVendaExportacaoDetalhe::Q_InvoiceAfterDelete(db::Dataset& DataSet) {
    // A deletion follows the same rule as a post: left to the running save, or else written at
    // once.
    if (Q_Invoice.connection() && Q_Invoice.connection()->inTransaction()) return;
    writeChildRow(DataSet);
}

// ---- grid validations ----------------------------------------------------------------------

void TF_OrdemVendaExportacaoDetalhe::DTVInvoiceDESC_MODO_TRANSPORTEPropertiesValidate(Component*,
                                                                                     std::string& DisplayValue,
                                                                                     std::string&, bool&) {
    // Picking a mode on a row that is only being browsed starts the edit, since a field can be set
    // only in an editing state.
    if (!Q_Invoice.isEditing()) Q_Invoice.edit();
    Q_Invoice.fieldByName("DESC_MODO_TRANSPORTE").setAsString(DisplayValue);
    // The code is set now and not left to the post, so that the row already holds the new mode
    // when the columns are adjusted below.
    if (auto code = TransportModeCode(DisplayValue)) Q_Invoice.fieldByName("MODO_TRANSPORTE").setAsString(*code);
    AjustaColunasTransporte();
}

void TF_OrdemVendaExportacaoDetalhe::DTVInvoiceVALOR_MOEDA_VENDAPropertiesValidate(Component*,
                                                                                  std::string& DisplayValue,
                                                                                  std::string&, bool&) {
    // Unlike the mode column, this one does not start an edit; outside one the typed text is
    // ignored.
    if (!Q_Invoice.isEditing()) return;
    Q_Invoice.fieldByName("VALOR_MOEDA_VENDA").setAsString(DisplayValue);
    // Comes after the sale value is set, because NationalValue reads both factors from the row:
    // 200.00 typed at a rate of 5.00 gives 1000.00.
    Q_Invoice.fieldByName("VALOR_MOEDA_NACIONAL").setValue(NationalValue(Q_Invoice));
}

// ---- the invoice editor ----------------------------------------------------------------------

void TF_OrdemVendaExportacaoDetalhe::createInvoiceEditor() {
    // With no creator registered for the class, both members stay as they are and no error is
    // raised; requireInvoiceEditor reports it once the editor is needed. invoiceEditorForm_ owns
    // the form, and invoiceEditor only points to it.
    if (foundation::FormCreator create = foundation::RegisteredFormCreator(foundation::kInvoiceEditorClass)) {
        invoiceEditorForm_ = create();
        invoiceEditor = invoiceEditorForm_.get();
    }
}

void TF_OrdemVendaExportacaoDetalhe::releaseInvoiceEditor() {
    // Cleared before the form is destroyed, so that code testing invoiceEditor during the
    // destruction finds null and not a half-destroyed form.
    invoiceEditor = nullptr;
    invoiceEditorForm_.reset();
}

foundation::RecordEditorCommands& TF_OrdemVendaExportacaoDetalhe::requireInvoiceEditor() {
    // The cast gives null both for a missing editor and for a form without the editor commands, so
    // the two cases end in the same error. RaiseFormUnavailable must not return, because the
    // pointer is dereferenced right after it.
    auto* editor = dynamic_cast<foundation::RecordEditorCommands*>(invoiceEditor);
    if (!editor) foundation::RaiseFormUnavailable(foundation::kInvoiceEditorClass);
    return *editor;
}

}  // namespace quelm::export_order
