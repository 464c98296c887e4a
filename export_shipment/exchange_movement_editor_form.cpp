// TF_MovimentoContratoCambioDetalhe: the movement editor's layout, its
// states and its fields' handlers.
#include "export_shipment/exchange_movement_editor_form.h"

#include "export_shipment/exchange_movement_list_form.h"
#include "export_shipment/exchange_movement_rules.h"
#include "export_shipment/exchange_movement_statements.h"
#include "foundation/data_base_query.h"
#include "foundation/forms/tool_bar.h"
#include "foundation/global_routines.h"
#include "foundation/search/bound_search.h"
#include "platform/core/exceptions.h"
#include "platform/ui/keys.h"
#include "platform/ui/message_service.h"

namespace quelm::export_shipment {

namespace {

constexpr const char* kContractNotFound = "Contrato Câmbio não localizado. Por favor verifique.";
constexpr const char* kInvoiceWithoutBalance = "A Invoice informada não possui saldo. Por favor verifique.";
constexpr const char* kInvoiceRequired = "Invoice Precisa ser Informada. Por favor verifique!";
constexpr const char* kOutputInvoiceNotFound = "Nota Fiscal não localizada. Por favor verifique.";
constexpr const char* kUndoQuestion = "Deseja Desfazer a Liquidação do Movimento de Contrato de Câmbio?";
constexpr const char* kUndoFailed = "Falha ao Desfazer a Liquidação! ";

// Liquidation texts that look nothing up.
bool NoDateText(const std::string& text) { return text.empty() || text == "00/00/0000" || text == "31/12/2000"; }

// Null and empty are sorted out before the conversion, so they count as not positive, like 0 and
// negative numbers. It serves for balances, ids and dates alike: a balance of 0.01 passes, 0 does
// not.
bool Positive(const Variant& value) { return !value.isNullOrEmpty() && value.toDouble() > 0; }

// The date of a date edit, 0 when empty.
TDateTime DateOrZero(const ui::DateEdit& edit) { return edit.date() ? *edit.date() : 0; }

}  // namespace

// Builds the controls, then the queries, and edits the row of the list it is given, which has to
// outlive the editor. C++ initialises members in the order the class declares them, so pnlTop and
// pnlTop2 must be declared before the controls that take them as parent.
TF_MovimentoContratoCambioDetalhe::TF_MovimentoContratoCambioDetalhe(Component* owner,
                                                                     TF_MovimentoContratoCambio& list)
    : foundation::TF_DetailGrid5(owner, "F_MovimentoContratoCambioDetalhe"),
      B_DesfazLiquidacao(foundation::MakeToolButton(*this, ToolBar1, "B_DesfazLiquidacao", "&Desfaz Liquidação",
                                                    "Desfazer a Liquidação")),
      pnlTop(ui::create<ui::Panel>(*this, this, "pnlTop")),
      lblCodigo(ui::create<ui::Label>(*this, &pnlTop, "lblCodigo")),
      DBText1(ui::create<ui::DBText>(*this, &pnlTop, "DBText1")),
      lblEmpresa(ui::create<ui::Label>(*this, &pnlTop, "lblEmpresa")),
      DBText2(ui::create<ui::DBText>(*this, &pnlTop, "DBText2")),
      lblContrato(ui::create<ui::Label>(*this, &pnlTop, "lblContrato")),
      DBEdit1(ui::create<ui::DBEdit>(*this, &pnlTop, "DBEdit1")),
      SpeedButton1(ui::create<ui::SpeedButton>(*this, &pnlTop, "SpeedButton1")),
      DBText3(ui::create<ui::DBText>(*this, &pnlTop, "DBText3")),
      lblSaldoVincular(ui::create<ui::Label>(*this, &pnlTop, "lblSaldoVincular")),
      edtSaldoVincular(ui::create<ui::DBEdit>(*this, &pnlTop, "edtSaldoVincular")),
      lblInvoice(ui::create<ui::Label>(*this, &pnlTop, "lblInvoice")),
      DBEdit2(ui::create<ui::DBEdit>(*this, &pnlTop, "DBEdit2")),
      SpeedButton2(ui::create<ui::SpeedButton>(*this, &pnlTop, "SpeedButton2")),
      DBText4(ui::create<ui::DBText>(*this, &pnlTop, "DBText4")),
      pnlTop2(ui::create<ui::Panel>(*this, &pnlTop, "pnlTop2")),
      lblEmpresaInvoice(ui::create<ui::Label>(*this, &pnlTop2, "lblEmpresaInvoice")),
      DBText6(ui::create<ui::DBText>(*this, &pnlTop2, "DBText6")),
      lblSaldoFinanceiroInvoice(ui::create<ui::Label>(*this, &pnlTop, "lblSaldoFinanceiroInvoice")),
      edtSaldoFinanceiroInvoice(ui::create<ui::DBEdit>(*this, &pnlTop, "edtSaldoFinanceiroInvoice")),
      lblDataVinculacao(ui::create<ui::Label>(*this, &pnlTop, "lblDataVinculacao")),
      cxDBDateEdit1(ui::create<ui::DBDateEdit>(*this, &pnlTop, "cxDBDateEdit1")),
      lblNotaFiscal(ui::create<ui::Label>(*this, &pnlTop, "lblNotaFiscal")),
      edtNotaFiscal(ui::create<ui::DBEdit>(*this, &pnlTop, "edtNotaFiscal")),
      btnNotaFiscal(ui::create<ui::SpeedButton>(*this, &pnlTop, "btnNotaFiscal")),
      DBText5(ui::create<ui::DBText>(*this, &pnlTop, "DBText5")),
      lblDataLiquidacao(ui::create<ui::Label>(*this, &pnlTop, "lblDataLiquidacao")),
      cxDBDateEdit2(ui::create<ui::DBDateEdit>(*this, &pnlTop, "cxDBDateEdit2")),
      lblCotacao(ui::create<ui::Label>(*this, &pnlTop, "lblCotacao")),
      edtCotacao(ui::create<foundation::TDBNumEdit>(*this, &pnlTop, "edtCotacao")),
      Label6(ui::create<ui::Label>(*this, &pnlTop, "Label6")),
      DBEdit3(ui::create<ui::DBEdit>(*this, &pnlTop, "DBEdit3")),
      DBCheckBox1(ui::create<ui::DBCheckBox>(*this, &pnlTop, "DBCheckBox1")),
      Q_Invoice(make<db::Query>("Q_Invoice")),
      Q_Total(make<db::Query>("Q_Total")),
      DS_Total(make<data_controls::LinkedDataSource>("DS_Total")),
      Q_Parametro(make<db::Query>("Q_Parametro")),
      Q_Cotacao(make<db::Query>("Q_Cotacao")),
      list_(list) {
    setCaption(kMovementEditorCaption);
    for (auto [query, sql] : {std::pair{&Q_Invoice, MovementInvoiceSql()}, std::pair{&Q_Total, MovementBalancesSql()},
                              std::pair{&Q_Parametro, MovementParametersSql()}, std::pair{&Q_Cotacao, QuotationSql()}}) {
        query->setDatabaseName("Data_Base");
        query->sql().setText(sql);
    }
    // Types are fixed here because the values given before an opening can be null, for instance
    // the invoice of a new movement.
    for (const char* name : {"ID_MOVIMENTO_CONTRATO_CAMBIO", "ID_INVOICE", "ID_CONTRATO_CAMBIO"})
        Q_Total.paramByName(name).setDataType(db::FieldType::Float);
    Q_Total.paramByName("DATA_MOVIMENTO").setDataType(db::FieldType::DateTime);
    for (const char* name : {"ID_MOVIMENTO_CONTRATO_CAMBIO", "ID_INVOICE", "CADASTRO_INVOICE"})
        Q_Invoice.paramByName(name).setDataType(db::FieldType::Float);
    Q_Invoice.paramByName("DATA").setDataType(db::FieldType::Date);
    // The parameter is spelled OPERCAO here and in DBEdit2Exit; both must match the name in the
    // statement's text.
    Q_Invoice.paramByName("OPERCAO").setDataType(db::FieldType::String);
    Q_Parametro.paramByName("CODIGO_EMPRESA").setDataType(db::FieldType::Float);
    Q_Cotacao.paramByName("INDICE").setDataType(db::FieldType::Float);
    Q_Cotacao.paramByName("DATA_LIQUIDACAO").setDataType(db::FieldType::Date);
    DS_Total.setDataset(&Q_Total);
    declareLayout();
    bindHandlers();
}

// The handlers capture this and read the list's row, so they are taken off before the members are
// destroyed; an opening or closing during teardown then calls nothing back.
TF_MovimentoContratoCambioDetalhe::~TF_MovimentoContratoCambioDetalhe() {
    Q_Total.afterOpen = nullptr;
    Q_Total.beforeOpen = nullptr;
    Q_Parametro.beforeOpen = nullptr;
    Q_Cotacao.beforeOpen = nullptr;
}

void TF_MovimentoContratoCambioDetalhe::declareLayout() {
    // One row of the layout table. A caption may be given for labels only, because the loop below
    // casts a control with a caption to ui::Label without a check; other controls need nullptr and
    // get their caption separately, as DBCheckBox1 does.
    struct Place {
        ui::Control& control;
        const char* caption;  // nullptr: none
        int left, top, width;
    };
    const Place places[] = {
        {lblCodigo, "Código", 8, 10, 60},
        {DBText1, nullptr, 110, 10, 80},
        {lblEmpresa, "Empresa", 200, 10, 60},
        {DBText2, nullptr, 260, 10, 300},
        {lblContrato, "Contrato Cambio", 8, 40, 100},
        {DBEdit1, nullptr, 110, 40, 80},
        {SpeedButton1, nullptr, 192, 40, 22},
        {DBText3, nullptr, 220, 40, 220},
        {lblSaldoVincular, "Saldo do Contrato a Vincular", 450, 40, 160},
        {edtSaldoVincular, nullptr, 615, 40, 100},
        {lblInvoice, "Invoice", 8, 70, 100},
        {DBEdit2, nullptr, 110, 70, 80},
        {SpeedButton2, nullptr, 192, 70, 22},
        {DBText4, nullptr, 220, 70, 220},
        {lblSaldoFinanceiroInvoice, "Saldo Financeiro Invoice", 450, 70, 160},
        {edtSaldoFinanceiroInvoice, nullptr, 615, 70, 100},
        {pnlTop2, nullptr, 8, 98, 710},
        {lblDataVinculacao, "Data Vinculação", 8, 130, 100},
        {cxDBDateEdit1, nullptr, 110, 130, 100},
        {lblNotaFiscal, "Nota Fiscal", 8, 160, 100},
        {edtNotaFiscal, nullptr, 110, 160, 80},
        {btnNotaFiscal, nullptr, 192, 160, 22},
        {DBText5, nullptr, 220, 160, 400},
        {lblDataLiquidacao, "Data Liquidação", 8, 190, 100},
        {cxDBDateEdit2, nullptr, 110, 190, 100},
        {lblCotacao, "Cotação", 230, 190, 60},
        {edtCotacao, nullptr, 290, 190, 100},
        {Label6, "Valor", 8, 220, 100},
        {DBEdit3, nullptr, 110, 220, 100},
        {DBCheckBox1, nullptr, 110, 250, 120},
    };
    for (const Place& place : places) {
        place.control.setBounds(place.left, place.top, place.width, 21);
        if (place.caption) static_cast<ui::Label&>(place.control).setCaption(place.caption);
    }
    // These positions count from pnlTop2, which sits at left 8: the text at 102 therefore lines up
    // with the edits at 110 on pnlTop.
    lblEmpresaInvoice.setBounds(0, 4, 100, 21);
    lblEmpresaInvoice.setCaption("Empresa da Invoice");
    DBText6.setBounds(102, 4, 400, 21);
    // Hidden until FormShow or DBEdit2Exit finds an invoice company worth showing.
    pnlTop2.setVisible(false);
    DBCheckBox1.setCaption("Adiantamento");
    // The field holds 1 or 0, so the check box has to translate its two states to these texts.
    DBCheckBox1.setValueChecked("1");
    DBCheckBox1.setValueUnchecked("0");
    edtCotacao.SetDecimals(4);
    edtCotacao.SetShowSeparator(true);
    // The balances are query results from Q_Total, not fields of the movement, so they are locked
    // once here and no state method opens them again.
    for (ui::DBEdit* balance : {&edtSaldoVincular, &edtSaldoFinanceiroInvoice}) setEditable(*balance, false);

    // The edits work directly on the list's current record; there is no copy, so what is typed
    // shows in the list's dataset at once.
    data_controls::LinkedDataSource& row = list_.DS_MainTable;
    // A generic lambda, because the bound controls are of different classes and it needs just
    // these two setters from them.
    auto bind = [](auto& control, data_controls::LinkedDataSource& source, const char* field) {
        control.setDataSource(&source);
        control.setDataField(field);
    };
    bind(DBText1, row, "ID_MOVIMENTO_CONTRATO_CAMBIO");
    bind(DBText2, list_.DS_Empresa, "RAZAO_SOCIAL");
    bind(DBEdit1, row, "ID_CONTRATO_CAMBIO");
    bind(DBText3, row, "NUMERO_CONTRATO");
    bind(edtSaldoVincular, DS_Total, "VALOR_SALDO_CONTRATO");
    bind(DBEdit2, row, "ID_INVOICE");
    bind(DBText4, row, "NUMERO_INVOICE");
    bind(DBText6, row, "EMPRESA_INVOICE_ORDEM");
    bind(edtSaldoFinanceiroInvoice, DS_Total, "VALOR_SALDO_APLICACAO");
    bind(cxDBDateEdit1, row, "DATA_MOVIMENTO");
    bind(edtNotaFiscal, row, "NOTA_SAIDA");
    bind(DBText5, row, "DESC_NOTA_SAIDA");
    bind(cxDBDateEdit2, row, "DATA_LIQUIDACAO");
    bind(edtCotacao, row, "TAXA_CONVERSAO");
    bind(DBEdit3, row, "VALOR");
    bind(DBCheckBox1, row, "ADIANTAMENTO");
}

void TF_MovimentoContratoCambioDetalhe::bindHandlers() {
    // The lookup family: F3 in the edit clicks its button while it is enabled.
    auto f3 = [](ui::SpeedButton& button) {
        // The button is captured by reference, which holds because it belongs to the same form as
        // the edit. Disabling a search button therefore also switches off F3 in its edit.
        return [&button](Component*, ui::Key& key, ui::ShiftState) {
            if (key == ui::keys::F3 && button.enabled()) button.click();
        };
    };
    SpeedButton1.onClick = [this](Component* sender) { SpeedButton1Click(sender); };
    DBEdit1.onKeyDown = f3(SpeedButton1);
    DBEdit1.onExit = [this](Component* sender) { DBEdit1Exit(sender); };
    SpeedButton2.onClick = [this](Component* sender) { SpeedButton2Click(sender); };
    DBEdit2.onKeyDown = f3(SpeedButton2);
    DBEdit2.onExit = [this](Component* sender) { DBEdit2Exit(sender); };
    btnNotaFiscal.onClick = [this](Component* sender) { btnNotaFiscalClick(sender); };
    edtNotaFiscal.onKeyDown = f3(btnNotaFiscal);
    edtNotaFiscal.onExit = [this](Component* sender) { edtNotaFiscalExit(sender); };
    cxDBDateEdit1.onExit = [this](Component* sender) { cxDBDateEdit1Exit(sender); };
    cxDBDateEdit2.onEnter = [this](Component* sender) { cxDBDateEdit2Enter(sender); };
    cxDBDateEdit2.onExit = [this](Component* sender) { cxDBDateEdit2Exit(sender); };
    B_DesfazLiquidacao.onClick = [this](Component* sender) { B_DesfazLiquidacaoClick(sender); };
    // Parameters are filled at the moment of opening, so the rest of the code just closes and
    // opens a query to have it follow the current row.
    Q_Total.beforeOpen = [this](db::Dataset& dataset) { Q_TotalBeforeOpen(dataset); };
    Q_Total.afterOpen = [this](db::Dataset& dataset) {
        // Runs after each opening, when the result's fields are there to take the format; it keeps
        // two decimals even for zero.
        for (const char* field : {"VALOR_SALDO_FINANCEIRO", "VALOR_SALDO_CONTRATO", "VALOR_SALDO_APLICACAO"})
            dataset.fieldByName(field).displayFormat = "##,###,##0.00";
        // The balances show in their format from the first opening on.
        for (ui::DBEdit* balance : {&edtSaldoVincular, &edtSaldoFinanceiroInvoice}) balance->fieldLink().dataChanged();
    };
    Q_Parametro.beforeOpen = [this](db::Dataset& dataset) { Q_ParametroBeforeOpen(dataset); };
    Q_Cotacao.beforeOpen = [this](db::Dataset& dataset) { Q_CotacaoBeforeOpen(dataset); };
}

// ---- helpers ----------------------------------------------------------------------------

db::Query& TF_MovimentoContratoCambioDetalhe::movement() const { return list_.MainTable; }

// Insert is the state of a row that was not yet posted. An existing row put into edit is not new,
// nor is a new one after its post.
bool TF_MovimentoContratoCambioDetalhe::isNewMovement() const {
    return movement().state() == db::DatasetState::Insert;
}

// Changes read-only and colour, not the enabled state, which the state methods set separately. A
// control that is neither kind of edit only changes its colour.
void TF_MovimentoContratoCambioDetalhe::setEditable(ui::Control& control, bool editable) {
    if (auto* edit = dynamic_cast<ui::CustomEdit*>(&control)) edit->setReadOnly(!editable);
    else if (auto* date = dynamic_cast<ui::DateEdit*>(&control)) date->setReadOnly(!editable);
    control.setColor(editable ? ui::Color::Window : ui::Color::BtnFace);
}

// A currency sign "USD" gives "Valor (USD)"; without one the plain "Valor" returns, so the sign of
// an earlier contract does not stay.
void TF_MovimentoContratoCambioDetalhe::updateValueLabel(const Variant& cifra) {
    Label6.setCaption(cifra.isNullOrEmpty() ? std::string("Valor") : "Valor (" + cifra.toString() + ")");
}

// Proposes the most that both sides can bear: an invoice balance of 800 and a contract balance of
// 500 give 500. It acts only on a new movement whose value is null or 0, so a typed amount
// survives, and only if both balances are positive. Q_Total must have been reopened just before.
// The caller names the invoice balance to use, which differs between leaving the contract and
// leaving the invoice.
void TF_MovimentoContratoCambioDetalhe::proposeValue(const char* invoiceBalance) {
    db::Field& value = movement().fieldByName("VALOR");
    if (!isNewMovement() || (!value.isNull() && value.asFloat() != 0)) return;
    const Variant invoice = Q_Total.fieldByName(invoiceBalance).value();
    const Variant contract = Q_Total.fieldByName("VALOR_SALDO_CONTRATO").value();
    if (Positive(invoice) && Positive(contract)) value.setValue(Variant(std::min(invoice.toDouble(), contract.toDouble())));
}

// Number and description are cleared as a pair. The row is put into edit first, as fields can only
// be written then.
void TF_MovimentoContratoCambioDetalhe::clearOutputInvoice() {
    if (!movement().isEditing()) movement().edit();
    movement().fieldByName("NOTA_SAIDA").clear();
    movement().fieldByName("DESC_NOTA_SAIDA").clear();
}

// True when the company's parameters allow invoices of other companies and the invoice's company
// differs from the list's. With list company 1, an invoice of company 2 shows it and one of
// company 1 does not; without a list company, an invoice with a company shows it.
bool TF_MovimentoContratoCambioDetalhe::showsInvoiceCompany() const {
    if (!Q_Parametro.active() || Q_Parametro.isEmpty()) return false;
    const db::Field& allowed = Q_Parametro.fieldByName("PERMITE_INVOICE_OUTRA_EMPRESA");
    const Variant invoiceCompany = movement().fieldByName("CODIGO_EMPRESA_INVOICE").value();
    const Variant listCompany = list_.selectedCompany();
    return !allowed.isNull() && allowed.asFloat() == 1 && Positive(invoiceCompany) &&
           (listCompany.isNullOrEmpty() || invoiceCompany.toDouble() != listCompany.toDouble());
}

// ---- show ----------------------------------------------------------------------------

void TF_MovimentoContratoCambioDetalhe::FormShow(Component* Sender) {
    foundation::TF_DetailGrid5::FormShow(Sender);
    // Reopened on each showing because the movement may belong to another company. It has to come
    // before the state methods, which read it through showsInvoiceCompany and
    // applyIntegrationRule.
    Q_Parametro.close();
    Q_Parametro.open();
    const db::Field& liquidation = movement().fieldByName("DATA_LIQUIDACAO");
    // Both dates start from the stored liquidation, with 0 standing for none, as in DateOrZero.
    oldDataLiquidacao = newDataLiquidacao = liquidation.isNull() ? 0 : liquidation.value().toDateTime();
    updateValueLabel(movement().fieldByName("CIFRA").value());
    // The movement's own state comes first and the integration rule later, since the rule
    // overrides what this call has set.
    applyMovementState();
    Q_Total.close();
    Q_Total.open();
    applyIntegrationRule();
    pnlTop2.setVisible(showsInvoiceCompany());
}

// Sets the controls by three facts: new or existing movement, liquidated or not, and whether the
// list was opened from the invoice. FormShow applies the integration rule on top, so these
// settings are not the last word.
void TF_MovimentoContratoCambioDetalhe::applyMovementState() {
    // Everything is enabled to begin with, because an earlier showing may have disabled some of
    // these controls and the branches below mostly change read-only.
    for (ui::Control* control : std::initializer_list<ui::Control*>{
             &DBEdit1, &DBEdit2, &DBEdit3, &cxDBDateEdit1, &cxDBDateEdit2, &edtCotacao})
        control->setEnabled(true);
    const bool fromInvoice = list_.CadastroInvoice;
    if (isNewMovement()) {
        setEditable(DBEdit1, true);
        SpeedButton1.setEnabled(true);
        setEditable(DBEdit2, true);
        setEditable(cxDBDateEdit1, true);
        setEditable(cxDBDateEdit2, false);
        setEditable(DBEdit3, true);
        setEditable(edtCotacao, true);
        if (fromInvoice) {
            // The invoice is already in the row, so its exit handler is called by hand to look up
            // number and company, read the balances and propose a value. Only then is the field
            // locked.
            DBEdit2Exit(&DBEdit2);
            setEditable(DBEdit2, false);
            SpeedButton2.setEnabled(false);
        } else {
            SpeedButton2.setEnabled(true);
        }
        DBCheckBox1.setEnabled(true);
        B_DesfazLiquidacao.setEnabled(false);
        B_Grava.setEnabled(true);
        return;
    }
    // Contract and invoice are fixed once the movement exists; their search buttons are disabled
    // at the end of this method.
    setEditable(DBEdit1, false);
    setEditable(DBEdit2, false);
    setEditable(cxDBDateEdit1, false);
    // An empty date control means not yet liquidated. Coming from the invoice, the date and the
    // value open only with vPermitirLiquidar; from the movement list that permission is not asked.
    // The rate opens in both cases.
    if (!cxDBDateEdit2.date()) {
        const bool mayLiquidate = !fromInvoice || list_.vPermitirLiquidar;
        setEditable(cxDBDateEdit2, mayLiquidate);
        setEditable(DBEdit3, mayLiquidate);
        setEditable(edtCotacao, true);
        B_DesfazLiquidacao.setEnabled(false);
        B_Grava.setEnabled(true);
    } else {
        // A liquidated movement has its value and rate locked. From the movement list it can only
        // be undone, so saving is off; from the invoice saving stays on and the undo depends on
        // vPermitirLiquidar.
        setEditable(cxDBDateEdit2, false);
        setEditable(DBEdit3, false);
        setEditable(edtCotacao, false);
        if (fromInvoice) {
            B_DesfazLiquidacao.setEnabled(list_.vPermitirLiquidar);
            B_Grava.setEnabled(true);
        } else {
            B_DesfazLiquidacao.setEnabled(true);
            B_Grava.setEnabled(false);
            edtCotacao.setEnabled(false);
        }
    }
    // Reached for existing movements only, as the branch for a new one returns earlier.
    SpeedButton1.setEnabled(false);
    SpeedButton2.setEnabled(false);
    DBCheckBox1.setEnabled(false);
}

void TF_MovimentoContratoCambioDetalhe::applyIntegrationRule() {
    // A missing parameter row or a null field counts as 0, so a company without parameters falls
    // under the rule for no integration.
    auto number = [this](const char* field) {
        if (!Q_Parametro.active() || Q_Parametro.isEmpty()) return 0.0;
        const db::Field& f = Q_Parametro.fieldByName(field);
        return f.isNull() ? 0.0 : f.asFloat();
    };
    // Editing is barred only when the integration is on and its permission is not 1: values 1 and
    // 0 lock the form, 1 and 1 leave it open, and with the integration at 0 the permission does
    // not matter.
    const bool mayEdit = number("UTILIZA_INTEGRACAO_ZOZU") == 0 || number("ZOZU_PERMITE_EDITAR_CONTRATO") == 1;
    if (!mayEdit) {
        for (ui::Control* control : std::initializer_list<ui::Control*>{
                 &DBEdit1, &DBEdit2, &DBEdit3, &cxDBDateEdit1, &cxDBDateEdit2, &SpeedButton1, &SpeedButton2,
                 &DBCheckBox1, &B_Novo, &B_Grava, &edtCotacao})
            control->setEnabled(false);
        // The menu entries go off with their buttons, or the same actions could still be reached
        // from the menu.
        Novo1.setEnabled(false);
        Grava1.setEnabled(false);
        return;
    }
    // Replaces the date states left by applyMovementState: without a liquidation both dates are
    // enabled and editable, for a new movement too, and with one both are disabled. It reads the
    // field, not the control.
    const bool liquidated = !movement().fieldByName("DATA_LIQUIDACAO").isNull();
    for (ui::DBDateEdit* date : {&cxDBDateEdit1, &cxDBDateEdit2}) {
        date->setEnabled(!liquidated);
        if (!liquidated) setEditable(*date, true);
    }
}

// ---- contract ----------------------------------------------------------------------------

void TF_MovimentoContratoCambioDetalhe::SpeedButton1Click(Component*) {
    const Variant chosen = foundation::OpenBoundSearch5(
        ContractSearchSql(), {{"CODIGO_EMPRESA", list_.selectedCompany()},
                              {"ID_MOVIMENTO_CONTRATO_CAMBIO", movement().fieldByName("ID_MOVIMENTO_CONTRATO_CAMBIO").value()}});
    // A cancelled search returns null and leaves the row untouched, not even in edit.
    if (chosen.isNull()) return;
    if (!movement().isEditing()) movement().edit();
    movement().fieldByName("ID_CONTRATO_CAMBIO").setValue(chosen);
    // Setting the field from code does not leave the edit, so the exit handler is called directly
    // to check the contract and refresh what hangs on it.
    DBEdit1Exit(&DBEdit1);
}

// Checks the contract, takes over its number and currency, then reads the balances and proposes a
// value. An empty contract skips the check but still refreshes the balances, as they depend on it.
void TF_MovimentoContratoCambioDetalhe::DBEdit1Exit(Component*) {
    db::Query& m = movement();
    const Variant contract = m.fieldByName("ID_CONTRATO_CAMBIO").value();
    if (!contract.isNullOrEmpty()) {
        // The search is bound to the list's company, so a contract of another company counts as
        // not found.
        auto found = foundation::OpenDataBaseQuery(
            ContractWithCurrencySql(), {{"ID_CONTRATO_CAMBIO", contract}, {"CODIGO_EMPRESA", list_.selectedCompany()}});
        if (!m.isEditing()) m.edit();
        if (found->isEmpty()) {
            ui::messageDlg(kContractNotFound, ui::MessageKind::Warning);
            m.fieldByName("NUMERO_CONTRATO").clear();
            updateValueLabel(Variant::null());
            // Abort stops the handler here: the currency index keeps its earlier value and the
            // balances are not read again.
            Abort();
        }
        m.fieldByName("NUMERO_CONTRATO").setValue(found->fieldByName("NUMERO_CONTRATO").value());
        updateValueLabel(found->fieldByName("CIFRA").value());
        const Variant currency = found->fieldByName("MOEDA").value();
        // Kept for Q_Cotacao, which looks up the quotation of this currency; 0 means unknown and
        // makes it fall back to the row's CODIGO_INDICE.
        codigo_indice = currency.isNullOrEmpty() ? 0 : currency.toDouble();
    }
    Q_Total.close();
    Q_Total.open();
    // Leaving the contract measures the invoice side by VALOR_SALDO_FINANCEIRO, while leaving the
    // invoice uses VALOR_SALDO_APLICACAO.
    proposeValue("VALOR_SALDO_FINANCEIRO");
}

// ---- invoice ----------------------------------------------------------------------------

void TF_MovimentoContratoCambioDetalhe::SpeedButton2Click(Component*) {
    // This one flag decides both which statement is built and whether the company value is passed.
    // The two must stay in step, so that the values match the statement's parameters.
    const bool anyCompany = Q_Parametro.active() && !Q_Parametro.isEmpty() &&
                            Q_Parametro.fieldByName("PERMITE_INVOICE_OUTRA_EMPRESA").asFloat() != 0;
    foundation::SearchValues values;
    if (!anyCompany) values.emplace_back("CODIGO_EMPRESA", list_.selectedCompany());
    const Variant chosen =
        foundation::OpenBoundSearch5(InvoiceSearchSql(anyCompany, !list_.CadastroInvoice), values);
    if (chosen.isNull()) return;
    if (!movement().isEditing()) movement().edit();
    movement().fieldByName("ID_INVOICE").setValue(chosen);
    // As with the contract, the exit handler is called by hand so that a chosen invoice passes the
    // same checks as a typed one.
    DBEdit2Exit(&DBEdit2);
}

// Looks the invoice up with its balance on the binding date, refuses one without balance, takes
// over its number and company, and then refreshes the balances and the proposed value. The queries
// depend on fields written here, so the order of the steps counts.
void TF_MovimentoContratoCambioDetalhe::DBEdit2Exit(Component*) {
    db::Query& m = movement();
    const Variant invoice = m.fieldByName("ID_INVOICE").value();
    const Variant binding = m.fieldByName("DATA_MOVIMENTO").value();
    Q_Invoice.close();
    Q_Invoice.paramByName("ID_INVOICE").setValue(invoice);
    Q_Invoice.paramByName("ID_MOVIMENTO_CONTRATO_CAMBIO").setValue(m.fieldByName("ID_MOVIMENTO_CONTRATO_CAMBIO").value());
    // The balance is asked for the binding date or, while that is empty, for the server's current
    // date; DateOf cuts off the time in both cases.
    Q_Invoice.paramByName("DATA").setAsDate(binding.isNullOrEmpty() ? DateOf(foundation::GetDataServidor())
                                                                    : DateOf(binding.toDateTime()));
    Q_Invoice.paramByName("OPERCAO").setAsString(list_.OperacaoContrato);
    Q_Invoice.paramByName("CADASTRO_INVOICE").setAsInteger(list_.CadastroInvoice ? 1 : 0);
    Q_Invoice.open();
    if (!m.isEditing()) m.edit();
    if (!Q_Invoice.isEmpty()) {
        const Variant balance = Q_Invoice.fieldByName("SALDO").value();
        // A null, zero or negative balance is refused. The message and Abort come before the
        // company fields are written, so those keep their earlier values.
        if (!Positive(balance)) {
            ui::messageDlg(kInvoiceWithoutBalance, ui::MessageKind::Warning);
            m.fieldByName("NUMERO_INVOICE").clear();
            Abort();
        }
        m.fieldByName("EMPRESA_INVOICE_ORDEM").setValue(Q_Invoice.fieldByName("EMPRESA_INVOICE_ORDEM").value());
        m.fieldByName("CODIGO_EMPRESA_INVOICE").setValue(Q_Invoice.fieldByName("CODIGO_EMPRESA_INVOICE").value());
    } else {
        // An invoice that was not found clears the company fields without a message, which also
        // hides the company panel below.
        m.fieldByName("EMPRESA_INVOICE_ORDEM").clear();
        m.fieldByName("CODIGO_EMPRESA_INVOICE").clear();
    }
    if (!invoice.isNullOrEmpty())
        m.fieldByName("NUMERO_INVOICE")
            .setValue(Q_Invoice.isEmpty() ? Variant::null() : Q_Invoice.fieldByName("NUMERO_INVOICE").value());
    // Must follow the writes above, since it compares the company just stored in the row.
    pnlTop2.setVisible(showsInvoiceCompany());
    Q_Total.close();
    Q_Total.open();
    proposeValue("VALOR_SALDO_APLICACAO");
}

// ---- output invoice ----------------------------------------------------------------------------

void TF_MovimentoContratoCambioDetalhe::btnNotaFiscalClick(Component*) {
    const Variant invoice = movement().fieldByName("ID_INVOICE").value();
    // Output invoices are searched by the movement's invoice, so without one there is nothing to
    // offer and a number already in the row is cleared too.
    if (!Positive(invoice)) {
        ui::messageDlg(kInvoiceRequired, ui::MessageKind::Warning);
        clearOutputInvoice();
        return;
    }
    const Variant chosen = foundation::OpenBoundSearch5(OutputInvoiceSearchSql(), {{"ID_INVOICE", invoice}});
    if (chosen.isNull()) return;
    if (!movement().isEditing()) movement().edit();
    movement().fieldByName("NOTA_SAIDA").setValue(chosen);
    edtNotaFiscalExit(&edtNotaFiscal);
}

// Checks a typed or chosen number against the movement's invoice and fills in its description.
// Each case that finds no match clears number and description, and none of them aborts, so the
// user can move on to the next field.
void TF_MovimentoContratoCambioDetalhe::edtNotaFiscalExit(Component*) {
    db::Query& m = movement();
    const Variant number = m.fieldByName("NOTA_SAIDA").value();
    if (number.isNullOrEmpty()) {
        // Only a row already in edit is cleared; passing through the empty field does not put an
        // untouched movement into edit.
        if (m.isEditing()) clearOutputInvoice();
        return;
    }
    const Variant invoice = m.fieldByName("ID_INVOICE").value();
    if (invoice.isNullOrEmpty()) {
        ui::messageDlg(kInvoiceRequired, ui::MessageKind::Warning);
        clearOutputInvoice();
        return;
    }
    if (const std::optional<OutputInvoice> found = FindOutputInvoice(invoice, number)) {
        if (!m.isEditing()) m.edit();
        // The number is written back as the lookup returned it, replacing the typed form.
        m.fieldByName("NOTA_SAIDA").setValue(found->numero);
        m.fieldByName("DESC_NOTA_SAIDA").setValue(found->descricao);
    } else {
        ui::messageDlg(kOutputInvoiceNotFound, ui::MessageKind::Warning);
        clearOutputInvoice();
    }
}

// ---- dates ----------------------------------------------------------------------------

void TF_MovimentoContratoCambioDetalhe::cxDBDateEdit1Exit(Component*) {
    // The binding date is a parameter of the balances, so they are read again when the field is
    // left. No value is proposed here.
    Q_Total.close();
    Q_Total.open();
}

void TF_MovimentoContratoCambioDetalhe::cxDBDateEdit2Enter(Component*) { oldDataLiquidacao = DateOrZero(cxDBDateEdit2); }

void TF_MovimentoContratoCambioDetalhe::cxDBDateEdit2Exit(Component*) {
    // Taken before the early return, so that an emptied date is noted as 0, and before Q_Cotacao
    // opens, since that query reads its date from this member.
    newDataLiquidacao = DateOrZero(cxDBDateEdit2);
    if (NoDateText(cxDBDateEdit2.text())) return;
    Q_Cotacao.close();
    Q_Cotacao.open();
    db::Query& m = movement();
    // UTILIZA_LIQ_INVOICE_CONTRATO picks the source of the rate: other than 0 takes the contract's
    // VALOR_CAMBIO, 0 or no parameter row takes the quotation of the liquidation date.
    const double contractRate = Q_Parametro.active() && !Q_Parametro.isEmpty()
                                    ? Q_Parametro.fieldByName("UTILIZA_LIQ_INVOICE_CONTRATO").asFloat()
                                    : 0;
    const Variant contract = m.fieldByName("ID_CONTRATO_CAMBIO").value();
    if (!m.isEditing()) m.edit();
    // When the contract's rate is wanted but the row has no contract, or it is not found, the rate
    // already in the row stays; the quotation does not step in.
    if (contractRate != 0 && !contract.isNullOrEmpty()) {
        auto found = foundation::OpenDataBaseQuery(
            ContractWithCurrencySql(), {{"ID_CONTRATO_CAMBIO", contract}, {"CODIGO_EMPRESA", list_.selectedCompany()}});
        if (!found->isEmpty()) m.fieldByName("TAXA_CONVERSAO").setValue(found->fieldByName("VALOR_CAMBIO").value());
    }
    if (contractRate == 0) m.fieldByName("TAXA_CONVERSAO").setValue(Q_Cotacao.fieldByName("VALOR").value());
}

// ---- undo ----------------------------------------------------------------------------

void TF_MovimentoContratoCambioDetalhe::B_DesfazLiquidacaoClick(Component*) {
    // The check matters when the handler is called directly and not through the button.
    if (B_DesfazLiquidacao.enabled()) DesfazLiquidacao();
}

// After confirmation, empties the liquidation in the row, saves it at once and opens the controls
// for a new one. It does not wait for the save button, so cancelling the editor afterwards does
// not bring the liquidation back.
void TF_MovimentoContratoCambioDetalhe::DesfazLiquidacao() {
    if (ui::messageDlg(kUndoQuestion, ui::MessageKind::Confirmation, ui::buttons::YesNo) != ui::ModalResult::Yes)
        return;
    try {
        db::Query& m = movement();
        if (!m.isEditing()) m.edit();
        // Date and rate go together, as the rate was taken for that date.
        m.fieldByName("DATA_LIQUIDACAO").clear();
        m.fieldByName("TAXA_CONVERSAO").clear();
        // The order is fixed: the row is posted, its pending update applied, and only then
        // confirmed with commitUpdates. The edit that follows lets the user go on in the same row.
        m.post();
        m.applyUpdates();
        m.commitUpdates();
        m.edit();
        // Both remembered dates return to 0, the value for no liquidation, to match the emptied
        // field.
        newDataLiquidacao = oldDataLiquidacao = 0;
        // The controls are opened directly, without running applyMovementState again, so a change
        // to the unliquidated state there has to be considered here too.
        for (ui::DBDateEdit* date : {&cxDBDateEdit1, &cxDBDateEdit2}) {
            date->setEnabled(true);
            setEditable(*date, true);
        }
        edtCotacao.setEnabled(true);
        setEditable(DBEdit3, true);
        setEditable(edtCotacao, true);
        B_DesfazLiquidacao.setEnabled(false);
    } catch (const EAbort&) {
        // Silent aborts go on to the caller, while another failure is shown with its text and ends
        // here, leaving the editor open.
        throw;
    } catch (const std::exception& failure) {
        ui::messageDlg(std::string(kUndoFailed) + "\n" + "Erro: " + failure.what(), ui::MessageKind::Error);
    }
}

// ---- queries ----------------------------------------------------------------------------

void TF_MovimentoContratoCambioDetalhe::Q_TotalBeforeOpen(db::Dataset&) {
    // The values come from the row as it stands, including what is typed but not yet saved, so the
    // balances follow the contract and invoice just entered.
    db::Query& m = movement();
    Q_Total.paramByName("ID_MOVIMENTO_CONTRATO_CAMBIO").setValue(m.fieldByName("ID_MOVIMENTO_CONTRATO_CAMBIO").value());
    Q_Total.paramByName("ID_INVOICE").setValue(m.fieldByName("ID_INVOICE").value());
    Q_Total.paramByName("ID_CONTRATO_CAMBIO").setValue(m.fieldByName("ID_CONTRATO_CAMBIO").value());
    const Variant binding = m.fieldByName("DATA_MOVIMENTO").value();
    Q_Total.paramByName("DATA_MOVIMENTO")
        .setAsDateTime(Positive(binding) ? binding.toDateTime() : foundation::GetDataServidor());
}

void TF_MovimentoContratoCambioDetalhe::Q_ParametroBeforeOpen(db::Dataset&) {
    // Uses the movement's own company, not the one selected in the list, so the parameters fit the
    // row being edited.
    Q_Parametro.paramByName("CODIGO_EMPRESA").setValue(movement().fieldByName("CODIGO_EMPRESA").value());
}

void TF_MovimentoContratoCambioDetalhe::Q_CotacaoBeforeOpen(db::Dataset&) {
    // An existing movement whose contract field was not left has no index
    // yet: its own contract's currency stands in.
    Variant index(codigo_indice);
    if (codigo_indice == 0) index = movement().fieldByName("CODIGO_INDICE").value();
    Q_Cotacao.paramByName("INDICE").setValue(index);
    // The date comes from the member that cxDBDateEdit2Exit has just set, so that handler must
    // assign it before opening this query.
    Q_Cotacao.paramByName("DATA_LIQUIDACAO").setAsDate(newDataLiquidacao);
}

}  // namespace quelm::export_shipment
