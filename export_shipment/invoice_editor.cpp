/*
 * Edits one invoice of an export order over the row in MainTable, with its contracts, proformas,
 * expenses and history on tabs. An entry operation binds the row to DS_Invoice; FormShow then sets
 * the captions, opens the detail queries by the invoice id, computes the totals and applies the
 * permissions. The order row and the export parameters are read from the component that owns
 * MainTable, so the editor depends on who opened it. Some tabs load their data when they are
 * selected. The editor is reused between invoices, so state set for one has to be set again or
 * closed for the next.
 */
#include "export_shipment/invoice_editor.h"

#include <utility>

#include "export_shipment/invoice_editor_statements.h"
#include "export_shipment/invoice_lookups.h"
#include "foundation/data_base_query.h"
#include "foundation/global_routines.h"
#include "foundation/search/bound_search.h"
#include "platform/core/exceptions.h"
#include "platform/ui/keys.h"
#include "platform/ui/message_service.h"

namespace quelm::export_shipment {

// Points to the editor constructed last, or is null when that one has been destroyed.
TF_OrdemVendaExportacaoDetalheInvoice* F_OrdemVendaExportacaoDetalheInvoice = nullptr;

namespace {

// Wording of the transport fields for one mode. cargoDeadLine decides whether Label3 and its date
// edit are shown at all.
struct TransportCaptions {
    const char* mode;
    const char* company;
    const char* origin;
    const char* destination;
    const char* vehicle;
    const char* documentNumber;
    const char* documentDate;
    bool cargoDeadLine;
};

// The first column must match the values of cxDBRadioGroup1, which are also the codes stored in
// MODO_TRANSPORTE. Road transport is the one mode that hides the deadline fields.
const TransportCaptions kTransportCaptions[] = {
    {"M", "Companhia Marítima", "Porto Origem", "Porto Destino", "Navio", "Número BL", "Data BL", true},
    {"A", "Companhia Aérea", "Aeroporto Origem", "Aeroporto Destino", "No. Vôo", "Número AWB", "Data AWB", true},
    {"R", "Transportadora", "Local Embarque", "Local Desembarque", "No. Veículo", "Número Doc. Transporte",
     "Data Doc. Transporte", false},
};

// Position in the item list given to RadioGroupTipoComissao, counted from 0: Conta Gráfica is 0,
// Remeter 1, Sem Comissão 2. Reordering that list means changing this number too.
inline constexpr int kWithoutCommission = 2;  // "Sem Comissão"

// Lets null and empty values take part in sums and comparisons as 0.
double NumberOrZero(const Variant& value) { return value.isNullOrEmpty() ? 0.0 : value.toDouble(); }

}  // namespace

// The comma expression in declared_ runs declareLayout before the find calls, which look up by
// name the components it creates. C++ initialises members in the order the class declares them, so
// declared_ has to stay ahead of the references there, whatever the order of this list.
TF_OrdemVendaExportacaoDetalheInvoice::TF_OrdemVendaExportacaoDetalheInvoice(Component* owner, std::string name)
    : foundation::TF_DetailGrid5(owner, std::move(name)),
      declared_((declareLayout(), true)),
      PageControl1(find<ui::PageControl>("PageControl1")),
      TabSheet1(find<ui::TabSheet>("TabSheet1")),
      TabSheet2(find<ui::TabSheet>("TabSheet2")),
      TabSheet5(find<ui::TabSheet>("TabSheet5")),
      TS_EnvioDocumentos(find<ui::TabSheet>("TS_EnvioDocumentos")),
      TabSheet3(find<ui::TabSheet>("TabSheet3")),
      tbPedidosGerados(find<ui::TabSheet>("tbPedidosGerados")),
      TabSheet4(find<ui::TabSheet>("TabSheet4")),
      pgDespesas(find<ui::PageControl>("pgDespesas")),
      tbDespesasPrevistas(find<ui::TabSheet>("tbDespesasPrevistas")),
      tbDespesasRealizadas(find<ui::TabSheet>("tbDespesasRealizadas")),
      tbResumo(find<ui::TabSheet>("tbResumo")),
      DBEdit1(find<ui::DBEdit>("DBEdit1")),
      Label2(find<ui::Label>("Label2")),
      DBEdit2(find<ui::DBEdit>("DBEdit2")),
      DBEdit3(find<ui::DBEdit>("DBEdit3")),
      Label5(find<ui::Label>("Label5")),
      DBEdit5(find<ui::DBEdit>("DBEdit5")),
      Label3(find<ui::Label>("Label3")),
      AdrockDBDateTimeEdit1(find<ui::DBDateEdit>("AdrockDBDateTimeEdit1")),
      Label6(find<ui::Label>("Label6")),
      AdrockDBDateTimeEdit2(find<ui::DBDateEdit>("AdrockDBDateTimeEdit2")),
      AdrockDBDateTimeEdit3(find<ui::DBDateEdit>("AdrockDBDateTimeEdit3")),
      AdrockDBDateTimeEdit4(find<ui::DBDateEdit>("AdrockDBDateTimeEdit4")),
      cxDBDateEdit5(find<ui::DBDateEdit>("cxDBDateEdit5")),
      cxDBDateEdit6(find<ui::DBDateEdit>("cxDBDateEdit6")),
      edtValorPrevisto(find<ui::DBEdit>("edtValorPrevisto")),
      cxDBRadioGroup1(find<ui::DBRadioGroup>("cxDBRadioGroup1")),
      Label12(find<ui::Label>("Label12")),
      DBEdit7(find<ui::DBEdit>("DBEdit7")),
      SpeedButton1(find<ui::SpeedButton>("SpeedButton1")),
      Label13(find<ui::Label>("Label13")),
      DBEdit8(find<ui::DBEdit>("DBEdit8")),
      SpeedButton2(find<ui::SpeedButton>("SpeedButton2")),
      Label14(find<ui::Label>("Label14")),
      DBEdit9(find<ui::DBEdit>("DBEdit9")),
      SpeedButton3(find<ui::SpeedButton>("SpeedButton3")),
      DBEdit14(find<ui::DBEdit>("DBEdit14")),
      b_despachante(find<ui::SpeedButton>("b_despachante")),
      DBEdit10(find<ui::DBEdit>("DBEdit10")),
      SpeedButton4(find<ui::SpeedButton>("SpeedButton4")),
      DBMemo1(find<ui::DBMemo>("DBMemo1")),
      cmbTipoExportacao(find<ui::DBLookupComboBox>("cmbTipoExportacao")),
      lbValorMoedaVenda(find<ui::Label>("lbValorMoedaVenda")),
      DBEditPercentInvoice(find<ui::DBEdit>("DBEditPercentInvoice")),
      RadioGroupTipoComissao(find<ui::DBRadioGroup>("RadioGroupTipoComissao")),
      DBMemoDadosBancInvoirce(find<ui::DBMemo>("DBMemoDadosBancInvoirce")),
      DBEdit13(find<ui::DBEdit>("DBEdit13")),
      b_agente_comissao(find<ui::SpeedButton>("b_agente_comissao")),
      pnlAdiantamentoContrato(find<ui::Panel>("pnlAdiantamentoContrato")),
      btnIncluirAdiantamentoContrato(find<ui::SpeedButton>("btnIncluirAdiantamentoContrato")),
      btnExcluirAdiantamentoContrato(find<ui::SpeedButton>("btnExcluirAdiantamentoContrato")),
      DTVAdiantamento(find<ui::TableView>("DTVAdiantamento")),
      pnlAplicacoesContrato(find<ui::Panel>("pnlAplicacoesContrato")),
      btnIncluirAplicacoesContrato(find<ui::SpeedButton>("btnIncluirAplicacoesContrato")),
      btnExcluirAplicacoesContrato(find<ui::SpeedButton>("btnExcluirAplicacoesContrato")),
      DTVAplicacao(find<ui::TableView>("DTVAplicacao")),
      PopupMenuAplicacao(find<ui::PopupMenu>("PopupMenuAplicacao")),
      btnAlteraAdiantamentoContrato(find<ui::SpeedButton>("btnAlteraAdiantamentoContrato")),
      btnAlterarAplicacoesContrato(find<ui::SpeedButton>("btnAlterarAplicacoesContrato")),
      PopupMenuAdiantamento(find<ui::PopupMenu>("PopupMenuAdiantamento")),
      Upd_Adiantamento(find<db::UpdateObject>("Upd_Adiantamento")),
      Upd_Aplicacao(find<db::UpdateObject>("Upd_Aplicacao")),
      b_adiciona(find<ui::SpeedButton>("b_adiciona")),
      b_exclui(find<ui::SpeedButton>("b_exclui")),
      cxGrid1DBTableView1(find<ui::TableView>("cxGrid1DBTableView1")),
      cxDBDateEdit3(find<ui::DBDateEdit>("cxDBDateEdit3")),
      cxDBDateEdit4(find<ui::DBDateEdit>("cxDBDateEdit4")),
      b_Add_Documento(find<ui::SpeedButton>("b_Add_Documento")),
      b_mod_Documento(find<ui::SpeedButton>("b_mod_Documento")),
      b_exl_Documento(find<ui::SpeedButton>("b_exl_Documento")),
      DBTVHistoricoInvoice(find<ui::TableView>("DBTVHistoricoInvoice")),
      DBTVPedidosGerados(find<ui::BandedTableView>("DBTVPedidosGerados")),
      btnInserirDespesasPrevisao(find<ui::SpeedButton>("btnInserirDespesasPrevisao")),
      btnAlteraDespesasPrevisao(find<ui::SpeedButton>("btnAlteraDespesasPrevisao")),
      btnExcluirDespesasPrevisao(find<ui::SpeedButton>("btnExcluirDespesasPrevisao")),
      grdDespesasPrevisaoDBTableView1(find<ui::TableView>("grdDespesasPrevisaoDBTableView1")),
      cxGrid5DBTableView1(find<ui::TableView>("cxGrid5DBTableView1")),
      cxGridDBResumoDespesas(find<ui::TableView>("cxGridDBResumoDespesas")),
      DS_Invoice(find<data_controls::LinkedDataSource>("DS_Invoice")),
      Q_OrdemVenda(find<db::Query>("Q_OrdemVenda")),
      DS_OrdemVenda(find<data_controls::LinkedDataSource>("DS_OrdemVenda")),
      Q_Total(find<db::Query>("Q_Total")),
      DS_Total(find<data_controls::LinkedDataSource>("DS_Total")),
      Q_TipoExportacao(find<db::Query>("Q_TipoExportacao")),
      DS_TipoExportacao(find<data_controls::LinkedDataSource>("DS_TipoExportacao")),
      Q_PedidosGerados(find<db::Query>("Q_PedidosGerados")),
      DS_PedidosGerados(find<data_controls::LinkedDataSource>("DS_PedidosGerados")),
      Q_Proforma(find<db::Query>("Q_Proforma")),
      DS_Proforma(find<data_controls::LinkedDataSource>("DS_Proforma")),
      Q_Adiantamento(find<db::Query>("Q_Adiantamento")),
      DS_Adiantamento(find<data_controls::LinkedDataSource>("DS_Adiantamento")),
      Q_Aplicacao(find<db::Query>("Q_Aplicacao")),
      DS_Aplicacao(find<data_controls::LinkedDataSource>("DS_Aplicacao")),
      Q_InvoiceEnvioBanco(find<db::Query>("Q_InvoiceEnvioBanco")),
      DS_InvoiceEnvioBanco(find<data_controls::LinkedDataSource>("DS_InvoiceEnvioBanco")),
      Q_OrdemVendaHistorico(find<db::Query>("Q_OrdemVendaHistorico")),
      DS_OrdemVendaHistorico(find<data_controls::LinkedDataSource>("DS_OrdemVendaHistorico")),
      Q_NotasDespesa(find<db::Query>("Q_NotasDespesa")),
      DS_NotasDespesa(find<data_controls::LinkedDataSource>("DS_NotasDespesa")),
      Q_DespesasPrevisao(find<db::Query>("Q_DespesasPrevisao")),
      DS_DespesasPrevisao(find<data_controls::LinkedDataSource>("DS_DespesasPrevisao")),
      Q_Despesas(find<db::Query>("Q_Despesas")),
      DS_Despesas(find<data_controls::LinkedDataSource>("DS_Despesas")),
      Upd_InvoiceEnvioBanco(find<db::UpdateObject>("Upd_InvoiceEnvioBanco")),
      Upd_OrdemVendaHistorico(find<db::UpdateObject>("Upd_OrdemVendaHistorico")),
      UPD_DespesasPrevisao(find<db::UpdateObject>("UPD_DespesasPrevisao")) {
    setCaption("Detalhes Invoice");
    // Items and values pair up by position, so index 1 is Aéreo and stores A. cxDBRadioGroup1Click
    // relies on the same order when it turns the index into a code.
    cxDBRadioGroup1.setItems({"Marítimo", "Aéreo", "Rodoviário"});
    cxDBRadioGroup1.setValues({"M", "A", "R"});
    RadioGroupTipoComissao.setItems(
        {"Conta Gráfica", "Remeter", "Sem Comissão", "Pago em Território Nacional", "Deduzido da Fatura"});
    // Paired by position with the captions above; index 2 has to remain S, because
    // kWithoutCommission tests the index and not the stored letter.
    RadioGroupTipoComissao.setValues({"G", "R", "S", "P", "D"});
    setActiveControl(&DBEdit1);
    bindHandlers();
    F_OrdemVendaExportacaoDetalheInvoice = this;
}

TF_OrdemVendaExportacaoDetalheInvoice::~TF_OrdemVendaExportacaoDetalheInvoice() {
    // The invoice dataset is handed in by the caller and is not owned here, so the data source
    // lets go of it before the form's controls are destroyed.
    DS_Invoice.setDataset(nullptr);
    Q_Total.afterOpen = nullptr;
    unbindContractHandlers();
    // A later editor may have taken over the global pointer; it is cleared only if it still refers
    // to this one.
    if (F_OrdemVendaExportacaoDetalheInvoice == this) F_OrdemVendaExportacaoDetalheInvoice = nullptr;
}

void TF_OrdemVendaExportacaoDetalheInvoice::bindHandlers() {
    bindRecordHandlers();
    cxDBRadioGroup1.onClick = [this](Component* sender) { cxDBRadioGroup1Click(sender); };
    RadioGroupTipoComissao.onChange = [this](Component* sender) { RadioGroupTipoComissaoPropertiesChange(sender); };
    PageControl1.onChange = [this](Component* sender) { PageControl1Change(sender); };
    // Runs after each open, so the formats are in place again whenever AtualizaTotais requeries
    // the totals.
    Q_Total.afterOpen = [](db::Dataset& DataSet) {
        for (const char* field : {"VALOR_ADIANTAMENTO", "VALOR_LIQUIDO", "VALOR_COMISSAO", "VALOR_TOTAL", "VALOR_SALDO"})
            DataSet.fieldByName(field).displayFormat = ",0.00";
    };
    Q_PedidosGerados.afterOpen = [](db::Dataset& DataSet) {
        // The part after the semicolon formats negative quantities, with a minus sign and a space
        // before the number.
        for (const char* field : {"QUANTIDADE", "QUANTIDADE_EXPEDIDO", "QUANTIDADE_PESO"})
            DataSet.fieldByName(field).displayFormat = ",0.000;- ,0.000";
    };
    // Wires a search button and an edit for each entry of the lookup table, so a new lookup needs
    // an entry there and no handler of its own. The handlers keep references to the entries, which
    // therefore have to outlive the editor.
    for (const InvoiceLookup& lookup : InvoiceLookups()) {
        auto& edit = find<ui::DBEdit>(lookup.edit);
        auto& button = find<ui::SpeedButton>(lookup.button);
        button.onClick = [this, &lookup](Component*) { LookupSearch(lookup); };
        edit.onKeyDown = [&button](Component*, ui::Key& key, ui::ShiftState) {
            // F3 in the edit acts as a click on its button, and a disabled button blocks the key
            // as well.
            if (key == ui::keys::F3 && button.enabled()) button.click();
        };
        edit.onExit = [this, &lookup](Component*) { LookupExit(lookup); };
    }
    bindContractHandlers();
}

// ---- entry operations ------------------------------------------------------------------------

void TF_OrdemVendaExportacaoDetalheInvoice::bindEditor(db::Query& MTable) { DS_Invoice.setDataset(&MTable); }

// Binds the row before the base operation runs, so that the data controls already follow MTable
// when the base class starts its work. AlteraRegistro keeps the same order.
void TF_OrdemVendaExportacaoDetalheInvoice::NovoRegistro(db::Query& MTable) {
    bindEditor(MTable);
    foundation::TF_DetailGrid5::NovoRegistro(MTable);
}

void TF_OrdemVendaExportacaoDetalheInvoice::AlteraRegistro(db::Query& MTable) {
    bindEditor(MTable);
    foundation::TF_DetailGrid5::AlteraRegistro(MTable);
}

// ---- where the editor reads the order ---------------------------------------------------------

db::Query& TF_OrdemVendaExportacaoDetalheInvoice::invoice() const {
    // Throws when there is no invoice dataset. Handlers that may fire before a row is bound test
    // MainTable themselves and return quietly instead of reaching this.
    if (!MainTable) throw Exception(name() + ": MainTable não informado");
    return *MainTable;
}

// Looks for a component on the form or module that owns MainTable. The result is null without a
// table, without an owner or without a component of that name, so callers have to test it.
Component* TF_OrdemVendaExportacaoDetalheInvoice::detailComponent(const std::string& component) const {
    Component* detail = MainTable ? MainTable->owner() : nullptr;
    return detail ? detail->findComponent(component) : nullptr;
}

// When the owner of MainTable is itself a record editor, its own MainTable is the order this
// invoice belongs to. For another kind of owner the cast gives null, and callers then go on
// without order data.
db::Dataset* TF_OrdemVendaExportacaoDetalheInvoice::orderRow() const {
    auto* detail = dynamic_cast<foundation::RecordEditorCommands*>(MainTable ? MainTable->owner() : nullptr);
    return detail ? detail->MainTable : nullptr;
}

// Gives 0 when the parameter query is missing, closed or empty, and also when the field is missing
// or null. Callers compare with 1, so an absent parameter counts as switched off.
double TF_OrdemVendaExportacaoDetalheInvoice::exportParameter(const std::string& field) const {
    auto* parameters = dynamic_cast<db::Query*>(detailComponent("Q_ParametroExportacao"));
    if (!parameters || !parameters->active() || parameters->isEmpty()) return 0;
    db::Field* value = parameters->findField(field);
    return value ? NumberOrZero(value->value()) : 0;
}

Variant TF_OrdemVendaExportacaoDetalheInvoice::invoiceId() const {
    return invoice().fieldByName("ID_INVOICE").value();
}

// Closing first makes the open run again with the new id. The parameter name is passed in because
// the queries do not spell it alike.
void TF_OrdemVendaExportacaoDetalheInvoice::reopenWithInvoice(db::Query& query, const std::string& param) {
    query.close();
    query.paramByName(param).setValue(invoiceId());
    query.open();
}

// ---- show ---------------------------------------------------------------------------------------

void TF_OrdemVendaExportacaoDetalheInvoice::FormShow(Component* Sender) {
    // A caller that set MainTable itself (instead of an entry operation)
    // gets the data controls on it too.
    if (MainTable && DS_Invoice.dataset() != MainTable) bindEditor(*MainTable);
    foundation::TF_DetailGrid5::FormShow(Sender);
    db::Dataset* order = orderRow();
    // With a currency sign of US$ the caption reads Valor (US$); without an order row it becomes
    // Valor ().
    lbValorMoedaVenda.setCaption("Valor (" + (order ? order->fieldByName("CIFRA_MOEDA").asString() : std::string()) +
                                 ")");
    atualiza_labels();
    // Has to come before AtualizaTotais, which takes its sums from the advance and application
    // grids and would otherwise add up closed or earlier data.
    openDatasets();
    AtualizaTotais();

    // With automatic numbering the invoice number cannot be typed, and the grey background shows
    // it. Both branches are set because the previous order may have used the other one.
    const bool numbered = exportParameter("NUMERACAO_AUTOMATICA_INVOICE") == 1;
    DBEdit3.setReadOnly(numbered);
    DBEdit3.setColor(numbered ? ui::Color::BtnFace : ui::Color::Window);

    applyDefaultAgent();
    applyContractPermission();
    cxGrid5DBTableView1.fullExpand();
    cxGridDBResumoDespesas.fullExpand();
    applyProformaPorts();
    applyIntegrationRule();
}

// Loads what is needed as soon as the form shows. Bank dispatch, history and generated orders are
// left to PageControl1Change. Q_OrdemVenda is keyed by the order id, the other parameterised
// queries by the invoice id.
void TF_OrdemVendaExportacaoDetalheInvoice::openDatasets() {
    reopenWithInvoice(Q_Adiantamento, "ID_INVOICE");
    reopenWithInvoice(Q_Aplicacao, "ID_INVOICE");
    Q_OrdemVenda.close();
    Q_OrdemVenda.paramByName("id_ordem_venda").setValue(invoice().fieldByName("ID_ORDEM_VENDA").value());
    Q_OrdemVenda.open();
    reopenWithInvoice(Q_NotasDespesa, "id_invoice");
    reopenWithInvoice(Q_Proforma, "ID_INVOICE");
    reopenWithInvoice(Q_DespesasPrevisao, "id_invoice");
    reopenWithInvoice(Q_Despesas, "ID_INVOICE");
    Q_TipoExportacao.close();
    Q_TipoExportacao.open();
}

// Fills an empty agent in two attempts: first the agent typed on the order form, then the standard
// agent of the order's company. A row that is not being edited, or that already has an agent, is
// left alone.
void TF_OrdemVendaExportacaoDetalheInvoice::applyDefaultAgent() {
    db::Query& row = invoice();
    if (!row.isEditing()) return;
    db::Field& agent = row.fieldByName("CODIGO_AGENTE");
    if (!agent.isNull()) return;
    const InvoiceLookup& lookup = InvoiceLookupOf("DBEdit13");
    auto runExit = [&] {
        try {
            LookupExit(lookup);
        } catch (const EAbort&) {
            // The refusal was shown; the show goes on.
        }
    };
    // Takes the text of the order form's edit, not the order's field. The agent then goes through
    // the same exit handling as one typed by the user.
    if (auto* orderAgent = dynamic_cast<ui::DBEdit*>(detailComponent("DBEdit12")); orderAgent && !orderAgent->text().empty()) {
        agent.setAsString(orderAgent->text());
        runExit();
    }
    // An order agent that survived the exit handling ends the search here. If the field was left
    // null, the company's standard agent is tried next.
    if (!agent.isNull()) return;
    db::Dataset* order = orderRow();
    const int standard = BuscaAgentePadrao(order ? order->fieldByName("CODIGO_EMPRESA").asString() : std::string());
    agent.setValue(Variant(standard));
    // BuscaAgentePadrao returns 0 when there is no standard agent. The test reads the edit after
    // the field was set, so it relies on DBEdit13 showing the new value at once: agent 37 gives
    // the text 37 and runs the exit handling, while 0 goes on to the clear and the message.
    if (DBEdit13.text() != "0") {
        runExit();
        return;
    }
    agent.clear();
    ui::messageDlg(kDefaultAgentMissing, ui::MessageKind::Confirmation, ui::buttons::Ok);
}

// Hides the contract panels and also stops inserting and editing in their grids unless the
// parameter is 1. Both states are written on each show, so a permission from an earlier order does
// not linger.
void TF_OrdemVendaExportacaoDetalheInvoice::applyContractPermission() {
    const bool allowed = exportParameter("PERMITE_VINC_CONTRATO_INVOICE") == 1;
    for (ui::Panel* panel : {&pnlAdiantamentoContrato, &pnlAplicacoesContrato}) {
        panel->setEnabled(allowed);
        panel->setVisible(allowed);
    }
    for (ui::TableView* view : {&DTVAdiantamento, &DTVAplicacao}) {
        // The present text is passed back so that only the visibility of the new item row changes.
        view->setNewItemRow(allowed, view->newItemRowText());
        view->setInserting(allowed);
        view->setEditing(allowed);
    }
}

void TF_OrdemVendaExportacaoDetalheInvoice::applyProformaPorts() {
    const bool proforma = exportParameter("UTILIZA_PROFORMA") == 1;
    const std::pair<const char*, std::pair<ui::DBEdit*, ui::SpeedButton*>> ports[] = {
        {"PORTO_ORIGEM", {&DBEdit8, &SpeedButton2}}, {"PORTO_DESTINO", {&DBEdit9, &SpeedButton3}}};
    for (const auto& [field, controls] : ports) {
        // A port taken from the proforma stays as it is; without proforma
        // both ports are free (the editor is reused between orders).
        const bool free = !proforma || invoice().fieldByName(field).isNull();
        controls.first->setEnabled(free);
        // Disabling the button also stops F3 in the edit, whose key handler checks the button
        // first.
        controls.second->setEnabled(free);
    }
}

void TF_OrdemVendaExportacaoDetalheInvoice::applyIntegrationRule() {
    // Columns are locked only when the integration is on and its edit permission is not 1.
    // Integration 0 gives editable, 1 with permission 1 gives editable, 1 with permission 0 gives
    // locked. Missing parameters read as 0 and leave the grids editable.
    const bool editable = exportParameter("UTILIZA_INTEGRACAO_ZOZU") != 1 ||
                          exportParameter("ZOZU_PERMITE_EDITAR_INVOICE") == 1;
    // The cast is needed because a braced list in a range-for must have a single element type, and
    // the banded view has its own. The two contract grids are also governed by
    // applyContractPermission, there for the whole view and here by column.
    for (ui::TableView* view :
         {&DTVAdiantamento, &DTVAplicacao, static_cast<ui::TableView*>(&DBTVPedidosGerados), &cxGrid1DBTableView1,
          &DBTVHistoricoInvoice})
        HabilitaEdicaoColunas(*view, editable);
}

// ---- captions, transport mode and commission ------------------------------------------------------

void TF_OrdemVendaExportacaoDetalheInvoice::atualiza_labels() {
    // May be called before a row is bound, and then leaves the captions alone. A mode that is not
    // in the table also leaves them as they were.
    if (!MainTable || !MainTable->active()) return;
    const std::string mode = invoice().fieldByName("MODO_TRANSPORTE").asString();
    for (const TransportCaptions& captions : kTransportCaptions) {
        if (mode != captions.mode) continue;
        Label12.setCaption(captions.company);
        Label13.setCaption(captions.origin);
        Label14.setCaption(captions.destination);
        Label2.setCaption(captions.vehicle);
        Label5.setCaption(captions.documentNumber);
        Label6.setCaption(captions.documentDate);
        Label3.setVisible(captions.cargoDeadLine);
        AdrockDBDateTimeEdit1.setVisible(captions.cargoDeadLine);
    }
}

void TF_OrdemVendaExportacaoDetalheInvoice::cxDBRadioGroup1Click(Component*) {
    if (!MainTable || !MainTable->active()) return;
    db::Query& row = invoice();
    const int item = cxDBRadioGroup1.itemIndex();
    const std::pair<const char*, const char*> mode = item == 0   ? std::pair{"M", "Marítimo"}
                                                     : item == 1 ? std::pair{"A", "Aéreo"}
                                                                 : std::pair{"R", "Rodoviário"};
    // Compares code and description first, so clicking the mode already stored does not put the
    // row into edit and make it look changed.
    if (row.fieldByName("MODO_TRANSPORTE").asString() != mode.first ||
        row.fieldByName("DESC_MODO_TRANSPORTE").asString() != mode.second) {
        if (!row.isEditing()) row.edit();
        row.fieldByName("MODO_TRANSPORTE").setAsString(mode.first);
        row.fieldByName("DESC_MODO_TRANSPORTE").setAsString(mode.second);
    }
    // Comes after the write because the captions are chosen from MODO_TRANSPORTE in the row and
    // not from the radio group.
    atualiza_labels();
}

// Choosing Sem Comissão sets the percentage to 0, clears the bank data and locks both controls.
// Another choice unlocks them but does not bring the earlier values back. Outside editing nothing
// happens, since the fields could not be written.
void TF_OrdemVendaExportacaoDetalheInvoice::RadioGroupTipoComissaoPropertiesChange(Component*) {
    if (!MainTable || !MainTable->isEditing()) return;
    const bool without = RadioGroupTipoComissao.itemIndex() == kWithoutCommission;
    if (without) {
        invoice().fieldByName("PERCENTUAL_COMISSAO").setAsFloat(0);
        invoice().fieldByName("DADOS_BANCO_COMISSAO").clear();
    }
    DBEditPercentInvoice.setReadOnly(without);
    DBMemoDadosBancInvoirce.setReadOnly(without);
}

// ---- totals, status, columns ---------------------------------------------------------------------

double TF_OrdemVendaExportacaoDetalheInvoice::footerSum(ui::TableView& view) {
    // Reads the first footer summary of the grid, so that summary has to stay the amount to be
    // totalled. A closed source, an empty grid or a failing summary counts as 0, which lets the
    // totals open anyway.
    try {
        auto* source = view.dataSource();
        if (!source || !source->isActive() || view.recordCount() == 0) return 0;
        return NumberOrZero(view.footerSummaryValue(0));
    } catch (const std::exception&) {
        return 0;
    }
}

// Passes the sums of the two contract grids, the invoice value and the commission percentage to
// Q_Total, which does the calculation. It has to be called again after one of these changes,
// because the query does not follow them by itself.
void TF_OrdemVendaExportacaoDetalheInvoice::AtualizaTotais() {
    const double advances = footerSum(DTVAdiantamento);
    const double applications = footerSum(DTVAplicacao);
    db::Dataset* order = orderRow();
    // The controls see the totals once their formats are set (after open).
    Q_Total.disableControls();
    // Enables the controls again on leaving the method, also when the query throws; otherwise
    // Q_Total's controls would stay frozen.
    struct Enable {
        db::Query& totals;
        ~Enable() { totals.enableControls(); }
    } enable{Q_Total};
    Q_Total.close();
    Q_Total.paramByName("valor_adiantamento").setValue(Variant(advances));
    Q_Total.paramByName("valor_invoice").setValue(invoice().fieldByName("VALOR_MOEDA_VENDA").value());
    // The percentage comes from the order row; without one, null is bound.
    Q_Total.paramByName("percentual_comissao")
        .setValue(order ? order->fieldByName("PERCENTUAL_COMISSAO").value() : Variant::null());
    Q_Total.paramByName("valor_aplicacao").setValue(Variant(applications));
    Q_Total.open();
}

// Returns 0 for a company without a standard agent, which applyDefaultAgent takes as not found.
int TF_OrdemVendaExportacaoDetalheInvoice::BuscaAgentePadrao(const std::string& codigoEmpresa) {
    const Variant agent = foundation::FirstDataBaseValue(DefaultAgentSql(), {{"codigo_empresa", Variant(codigoEmpresa)}});
    return agent.isNullOrEmpty() ? 0 : static_cast<int>(agent.toDouble());
}

// Copies the status found in the database into the invoice row. The row stays in edit mode
// afterwards, as nothing is posted here, so the caller has to save it. Without a status row the
// invoice is not touched.
void TF_OrdemVendaExportacaoDetalheInvoice::AtualizaSituacaoInvoice() {
    if (!MainTable || !MainTable->active()) return;
    db::Query& row = invoice();
    // A null id is bound as 0, so a row that has no id yet can still be queried.
    auto status = foundation::OpenDataBaseQuery(InvoiceStatusSql(),
                                                {{"id_invoice", Variant(NumberOrZero(invoiceId()))}});
    if (status->isEmpty()) return;
    if (!row.isEditing()) {
        try {
            row.edit();
        } catch (const EAbort&) {
            return;  // a refusal to edit leaves the row as it is
        }
    }
    row.fieldByName("ID_SITUACAO_INVOICE").setValue(status->fieldByName("ID_SITUACAO_INVOICE").value());
    row.fieldByName("DESCRICAO_SITUACAO").setValue(status->fieldByName("DESCRICAO").value());
}

// Gives all columns of the view the same flag, whatever they had before.
void TF_OrdemVendaExportacaoDetalheInvoice::HabilitaEdicaoColunas(ui::TableView& view, bool editable) {
    for (ui::GridColumn* column : view.columns()) column->setEditing(editable);
}

void TF_OrdemVendaExportacaoDetalheInvoice::CalculaValorNacional() {
    if (!MainTable || !MainTable->isEditing()) return;
    invoice().fieldByName("VALOR_MOEDA_NACIONAL").setValue(invoice().fieldByName("VALOR_MOEDA_VENDA").value());
}

// ---- pages ---------------------------------------------------------------------------------------

void TF_OrdemVendaExportacaoDetalheInvoice::PageControl1Change(Component*) {
    ui::TabSheet* page = PageControl1.activePage();
    if (!MainTable || !MainTable->active()) return;
    // Bank dispatch and history are queried again on each visit to their pages, so changes made in
    // the meantime appear.
    if (page == &TS_EnvioDocumentos) {
        Q_InvoiceEnvioBanco.close();
        Q_InvoiceEnvioBanco.paramByName("Id_Invoice").setValue(Variant(NumberOrZero(invoiceId())));
        Q_InvoiceEnvioBanco.open();
    }
    // Two pages share the history query, so moving from one to the other reloads it.
    if (page == &TabSheet5 || page == &TabSheet3) {
        Q_OrdemVendaHistorico.close();
        Q_OrdemVendaHistorico.paramByName("id_invoice").setValue(Variant(static_cast<int64_t>(NumberOrZero(invoiceId()))));
        Q_OrdemVendaHistorico.open();
    }
    // Opened on the first visit and then kept. FormClose closes it, otherwise the next invoice
    // would show the orders of this one.
    if (page == &tbPedidosGerados && !Q_PedidosGerados.active()) reopenWithInvoice(Q_PedidosGerados, "ID_INVOICE");
    // Entering the expenses page starts on the expected expenses, whichever inner page was used
    // last.
    if (page == &TabSheet4) pgDespesas.setActivePage(&tbDespesasPrevistas);
}

// ---- buttons and form events -----------------------------------------------------------------------

void TF_OrdemVendaExportacaoDetalheInvoice::B_GravaClick(Component* Sender) {
    // Drops the focus before the base class saves, because leaving an edit is what triggers its
    // exit handling, such as the lookups. B_NovoClick and B_SairClick do the same first.
    setActiveControl(nullptr);
    foundation::TF_DetailGrid5::B_GravaClick(Sender);
}

void TF_OrdemVendaExportacaoDetalheInvoice::B_NovoClick(Component* Sender) {
    setActiveControl(nullptr);
    foundation::TF_DetailGrid5::B_NovoClick(Sender);
}

void TF_OrdemVendaExportacaoDetalheInvoice::B_SairClick(Component* Sender) {
    setActiveControl(nullptr);
    // Only a change is saved: a user who may not update leaves an untouched
    // row without a refusal. After a save refused because another user
    // changed or removed the invoice, the close question decides instead.
    if (Parametro_ZOZU == 0 && MainTable && MainTable->active() &&
        (foundation::RegistroAlterado(MainTable) || MainTable->updatesPending()))
        saveBeforeLeaving();
    // Follows whether or not a save was tried. A Parametro_ZOZU other than 0 skips the save and
    // comes straight here.
    foundation::TF_DetailGrid5::B_SairClick(Sender);
}

void TF_OrdemVendaExportacaoDetalheInvoice::FormActivate(Component* Sender) {
    foundation::TF_DetailGrid5::FormActivate(Sender);
    // Each activation returns to the first page, after the base class has done its part.
    PageControl1.setActivePage(&TabSheet1);
}

void TF_OrdemVendaExportacaoDetalheInvoice::FormClose(Component* Sender, ui::CloseAction& Action) {
    foundation::TF_DetailGrid5::FormClose(Sender, Action);
    // The base class may refuse the close by setting the action to None. The form then stays open
    // and keeps its data.
    if (Action != ui::CloseAction::None) Q_PedidosGerados.close();
}

// ---- proformas ------------------------------------------------------------------------------------

void TF_OrdemVendaExportacaoDetalheInvoice::VinculaProforma() {
    db::Query& row = invoice();
    // The link refers to the invoice by id, so a new invoice is first written to the database.
    // Editing then resumes, so the user can go on with the same row.
    if (row.state() == db::DatasetState::Insert) {
        row.post();
        row.applyUpdates();
        row.edit();
    }
    const Variant order = row.fieldByName("ID_ORDEM_VENDA").value();
    // Read after the save above, so an id assigned while saving is the one used.
    const Variant id = invoiceId();
    const Variant number = foundation::OpenBoundSearch5(LinkableProformasSearchSql(),
                                                        {{"id_ordem_venda", order}, {"id_invoice", id}}, 1, 1);
    // No number means that nothing was chosen. A new invoice saved above stays saved in that case.
    if (number.isNullOrEmpty()) return;
    // The search returns the proforma's number while the link needs its id, hence this second
    // lookup.
    const Variant proforma = foundation::BuscaValor("quelm_ven.proforma", "id_proforma", "numero_proforma", "", number);
    db::Query link;
    link.setDatabaseName("Data_Base");
    link.sql().setText(LinkProformaSql());
    link.paramByName("id_proforma").setValue(proforma);
    link.paramByName("id_invoice").setValue(id);
    // The link is written by a query of its own and not held among the invoice row's pending
    // updates. Q_Proforma therefore has to be reopened to show it.
    link.execSql();
    reopenWithInvoice(Q_Proforma, "ID_INVOICE");
}

void TF_OrdemVendaExportacaoDetalheInvoice::DesvinculaProforma() {
    // Without a current proforma there is nothing to remove, so the user is not asked.
    if (!Q_Proforma.active() || Q_Proforma.isEmpty()) return;
    if (ui::messageDlg("Deseja excluir registro?", ui::MessageKind::Confirmation, ui::buttons::YesNo) !=
        ui::ModalResult::Yes)
        return;
    db::Query unlink;
    unlink.setDatabaseName("Data_Base");
    unlink.sql().setText(UnlinkProformaSql());
    // The current row of Q_Proforma names the link to remove, so it has to be read before the
    // reopen below moves the cursor.
    unlink.paramByName("ID_PROFORMA_INVOICE").setValue(Q_Proforma.fieldByName("ID_PROFORMA_INVOICE").value());
    unlink.execSql();
    reopenWithInvoice(Q_Proforma, "ID_INVOICE");
}

}  // namespace quelm::export_shipment
