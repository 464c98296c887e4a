// TF_MovimentoContratoCambio: the list form, its filter, its commands and
// the invoice editor's restriction. The rules of MainTable's rows are in
// exchange_movement_rules.cpp.
#include "export_shipment/exchange_movement_list_form.h"

#include "export_shipment/exchange_movement_editor_form.h"
#include "export_shipment/exchange_movement_statements.h"
#include "foundation/global_routines.h"
#include "platform/core/application.h"
#include "platform/core/datetime.h"
#include "platform/ui/form_declaration.h"
#include "platform/ui/label.h"

namespace quelm::export_shipment {

// The constructor never sets this pointer. The destructor clears it only when it still names the
// form being destroyed, so another instance's registration survives.
TF_MovimentoContratoCambio* F_MovimentoContratoCambio = nullptr;

namespace {

// Both strings are bare pointers, so an entry must use literals or other storage that outlives the
// table.
struct ListColumn {
    const char* field;
    const char* caption;
    int width;
};

// Array order is the order in which declareGrid adds the columns. Each field name is also the
// suffix of its column's component name, e.g. VALOR gives cxGrid1DBTableView1VALOR, so a field
// listed twice would produce the same name twice.
const ListColumn kListColumns[] = {
    {"DATA_MOVIMENTO", "Data Movimento", 90}, {"NUMERO_CONTRATO", "Contrato Cambio", 160},
    {"ORDEM_VENDA", "Ordem de Venda", 110},    {"NUMERO_INVOICE", "Invoice", 110},
    {"CIFRA", "Moeda", 50},                    {"VALOR", "Valor", 110},
};

}  // namespace

// C++ initialises members in the order the class declares them, not in the order written here.
// pnlFiltro must therefore be declared before the controls that take it as parent, and gbMovimento
// before its two date editors.
TF_MovimentoContratoCambio::TF_MovimentoContratoCambio(Component* owner, std::string name)
    : foundation::TF_EntryGrid5(owner, std::move(name)),
      pnlFiltro(ui::create<ui::Panel>(*this, this, "pnlFiltro")),
      DBLookupComboBox1(ui::create<ui::LookupComboBox>(*this, &pnlFiltro, "DBLookupComboBox1")),
      gbMovimento(ui::create<ui::GroupBox>(*this, &pnlFiltro, "gbMovimento")),
      cxDateEdit1(ui::create<ui::DateEdit>(*this, &gbMovimento, "cxDateEdit1")),
      cxDateEdit2(ui::create<ui::DateEdit>(*this, &gbMovimento, "cxDateEdit2")),
      cxGrid1(ui::create<ui::GridControl>(*this, this, "cxGrid1")),
      cxGrid1DBTableView1(make<ui::TableView>("cxGrid1DBTableView1")),
      Q_Empresa(make<db::Query>("Q_Empresa")),
      DS_Empresa(make<data_controls::LinkedDataSource>("DS_Empresa")) {
    setCaption(kMovementListCaption);

    MainTable.sql().setText(MovementListSql());
    UPD_MainTable.insertSql().setText(MovementInsertSql());
    UPD_MainTable.modifySql().setText(MovementModifySql());
    UPD_MainTable.deleteSql().setText(MovementDeleteSql());
    // These three start out null but typed. The company is bound by each search, while the two
    // restriction values change only through RestringeInvoice.
    for (const char* name : {"CODIGO_EMPRESA", "ID_INVOICE_RESTRITO", "ID_MOVIMENTO_RESTRITO"}) {
        MainTable.paramByName(name).setDataType(db::FieldType::Float);
        MainTable.paramByName(name).clear();
    }
    // The dates get a type but no value here; FormShow binds them before the base opens the list.
    for (const char* name : {"DATA_INICIAL", "DATA_FINAL"}) MainTable.paramByName(name).setDataType(db::FieldType::Date);

    Q_Empresa.setDatabaseName("Data_Base");
    Q_Empresa.sql().setText(MovementCompaniesSql());
    DS_Empresa.setDataset(&Q_Empresa);

    declareFilter();
    declareGrid();
    B_Print.setVisible(false);
    Imprime1.setVisible(false);

    B_Novo.onClick = [this](Component* sender) { B_NovoClick(sender); };
    DBLookupComboBox1.onCloseUp = [this](Component* sender) { DBLookupComboBox1CloseUp(sender); };
    cxDateEdit2.onExit = [this](Component* sender) { cxDateEdit2Exit(sender); };
    cxGrid1DBTableView1.onDblClick = [this](Component* sender) { cxGrid1DBTableView1DblClick(sender); };
    MainTable.afterInsert = [this](db::Dataset& dataset) { MainTableAfterInsert(dataset); };
    MainTable.beforePost = [this](db::Dataset& dataset) { MainTableBeforePost(dataset); };
    MainTable.beforeDelete = [this](db::Dataset& dataset) { MainTableBeforeDelete(dataset); };
}

// The callbacks capture this, so they are detached before the base destructor runs. A dataset
// event raised during teardown would otherwise call into a form already partly destroyed.
TF_MovimentoContratoCambio::~TF_MovimentoContratoCambio() {
    MainTable.afterInsert = nullptr;
    MainTable.beforePost = nullptr;
    MainTable.beforeDelete = nullptr;
    if (F_MovimentoContratoCambio == this) F_MovimentoContratoCambio = nullptr;
}

void TF_MovimentoContratoCambio::declareFilter() {
    ui::declareControls(*this, {
        {ui::kind<ui::Label>(), "lblEmpresa", "pnlFiltro", {{"Caption", "Empresa"}}},
        {ui::kind<ui::Label>(), "lblPeriodo", "gbMovimento", {{"Caption", "a"}}},
    });
    gbMovimento.setCaption("Movimento");
    DBLookupComboBox1.setListSource(&DS_Empresa);
    DBLookupComboBox1.setKeyField("CODIGO_EMPRESA");
    DBLookupComboBox1.setListField("RAZAO_SOCIAL");
}

void TF_MovimentoContratoCambio::declareGrid() {
    cxGrid1.addLevel(*this, "cxGrid1Level1", cxGrid1DBTableView1);
    cxGrid1DBTableView1.setDataSource(&DS_MainTable);
    // The grid is read-only: rows are added, changed and deleted through the editor form, which
    // works on the same MainTable.
    cxGrid1DBTableView1.setEditing(false);
    cxGrid1DBTableView1.setInserting(false);
    cxGrid1DBTableView1.setDeleting(false);
    for (const ListColumn& column : kListColumns)
        cxGrid1DBTableView1.addColumn(*this, std::string("cxGrid1DBTableView1") + column.field, column.field,
                                      column.caption, column.width);
    cxGrid1DBTableView1.setFooter(true);
    cxGrid1DBTableView1.addFooterSummary("VALOR", ui::SummaryKind::Sum, ",0.00");
    cxGridTV = &cxGrid1DBTableView1;
}

// ---- form ----------------------------------------------------------------------------

void TF_MovimentoContratoCambio::FormCreate(Component* Sender) {
    foundation::TF_EntryGrid5::FormCreate(Sender);
    // The list is passed twice, as the editor's owner and as its data source. The commands
    // dereference this global without a null check, so it must be set before any of them can run.
    F_MovimentoContratoCambioDetalhe = &ui::createForm<TF_MovimentoContratoCambioDetalhe>(*this, *this);
    // Creation resets the opening mode, so a caller that wants another one has to set these after
    // FormCreate has run.
    CadastroInvoice = false;
    OperacaoContrato = "C";
    vId_Invoice = 0;
    vAdiantamentoInvoice = false;
    vPermitirLiquidar = false;
}

void TF_MovimentoContratoCambio::FormDestroy(Component* Sender) {
    foundation::TF_EntryGrid5::FormDestroy(Sender);
    if (TF_MovimentoContratoCambioDetalhe* editor = F_MovimentoContratoCambioDetalhe) {
        // The global is emptied before the editor is freed, so code that runs during its
        // destruction cannot reach it through the pointer.
        F_MovimentoContratoCambioDetalhe = nullptr;
        free(*editor);
    }
}

void TF_MovimentoContratoCambio::FormShow(Component* Sender) {
    // The base opens the list: the company and range are in place first.
    Q_Empresa.close();
    Q_Empresa.open();
    chooseCompany(foundation::GetEmpresa());
    // The range comes from the server's date, not the workstation's, and reaches back 30 days: on
    // 31 March it starts on 1 March.
    const TDateTime today = DateOf(foundation::GetDataServidor());
    cxDateEdit1.setDate(today - 30);
    cxDateEdit2.setDate(today);
    MainTable.paramByName("CODIGO_EMPRESA").setValue(selectedCompany());
    MainTable.paramByName("DATA_INICIAL").setAsDate(today - 30);
    MainTable.paramByName("DATA_FINAL").setAsDate(today);
    foundation::TF_EntryGrid5::FormShow(Sender);
    // The click runs the search again, this time reading company and dates from the filter
    // controls.
    B_Localiza.click();
}

// ---- filter ----------------------------------------------------------------------------

Variant TF_MovimentoContratoCambio::selectedCompany() const {
    // The combo's key only tells whether a company is chosen. The code itself is read from the
    // current row of Q_Empresa, so that cursor must stand on the chosen company.
    if (!Q_Empresa.active() || Q_Empresa.isEmpty() || DBLookupComboBox1.keyValue().isNullOrEmpty())
        return Variant::null();
    return Q_Empresa.fieldByName("CODIGO_EMPRESA").value();
}

void TF_MovimentoContratoCambio::chooseCompany(const Variant& codigoEmpresa) {
    // locate both tests the code and moves the cursor to its row, which selectedCompany relies on.
    // A null code or one missing from the query empties the combo, and the search then binds a
    // null company.
    const bool allowed = Q_Empresa.active() && !codigoEmpresa.isNullOrEmpty() &&
                         Q_Empresa.locate("CODIGO_EMPRESA", codigoEmpresa);
    DBLookupComboBox1.setKeyValue(allowed ? Q_Empresa.fieldByName("CODIGO_EMPRESA").value() : Variant::null());
}

// Leaves MainTable closed, so the restriction shows only after the next open. It stays bound
// through later searches until this is called again.
void TF_MovimentoContratoCambio::RestringeInvoice(const Variant& idInvoice, const Variant& idMovimento) {
    MainTable.close();
    MainTable.paramByName("ID_INVOICE_RESTRITO").setValue(idInvoice);
    MainTable.paramByName("ID_MOVIMENTO_RESTRITO").setValue(idMovimento);
}

void TF_MovimentoContratoCambio::B_LocalizaClick(Component* Sender) {
    foundation::TF_EntryGrid5::B_LocalizaClick(Sender);
    MainTable.close();
    MainTable.paramByName("CODIGO_EMPRESA").setValue(selectedCompany());
    // An empty date clears its parameter; otherwise the day of the previous search would stay in
    // force.
    auto bindDay = [this](const char* name, const std::optional<TDateTime>& day) {
        if (day) MainTable.paramByName(name).setAsDate(*day);
        else MainTable.paramByName(name).clear();
    };
    bindDay("DATA_INICIAL", cxDateEdit1.date());
    bindDay("DATA_FINAL", cxDateEdit2.date());
    MainTable.open();
}

void TF_MovimentoContratoCambio::DBLookupComboBox1CloseUp(Component*) {
    // Choosing the key again puts Q_Empresa on the matching row before the search reads it.
    chooseCompany(DBLookupComboBox1.keyValue());
    B_Localiza.click();
}

// Only the end date searches on exit; a changed start date waits for the next search.
void TF_MovimentoContratoCambio::cxDateEdit2Exit(Component*) { B_Localiza.click(); }

void TF_MovimentoContratoCambio::cxGrid1DBTableView1DblClick(Component*) {
    // A double click obeys the button's state, so it cannot open the editor while changing is
    // disabled.
    if (B_Altera.enabled()) B_Altera.click();
}

// ---- commands ----------------------------------------------------------------------------

void TF_MovimentoContratoCambio::B_NovoClick(Component*) { F_MovimentoContratoCambioDetalhe->NovoRegistro(MainTable); }

void TF_MovimentoContratoCambio::B_AlteraClick(Component* Sender) {
    foundation::TF_EntryGrid5::B_AlteraClick(Sender);
    F_MovimentoContratoCambioDetalhe->AlteraRegistro(MainTable);
}

void TF_MovimentoContratoCambio::B_ExcluiClick(Component* Sender) {
    foundation::TF_EntryGrid5::B_ExcluiClick(Sender);
    F_MovimentoContratoCambioDetalhe->ExcluiRegistro(MainTable, true);
}

void TF_MovimentoContratoCambio::MainTableAfterOpen(db::Dataset& DataSet) {
    foundation::TF_EntryGrid5::MainTableAfterOpen(DataSet);
    // A column absent from the result is skipped. The formats affect display only, not the stored
    // values.
    if (db::Field* rate = DataSet.findField("TAXA_CONVERSAO")) rate->displayFormat = ",0.0000";
    if (db::Field* value = DataSet.findField("VALOR")) value->displayFormat = "##,###,##0.00";
}

// ---- editor layout ----------------------------------------------------------------------------

void TF_MovimentoContratoCambio::InverterCamposInvoiceContratoCambio() {
    TF_MovimentoContratoCambioDetalhe& e = *F_MovimentoContratoCambioDetalhe;
    // Both tops are saved before anything moves, because the loops shift the very controls they
    // are measured from. With the contract at 40 and the invoice at 70, a contract label at 43
    // goes to 43 - 40 + 70 = 73, keeping its offset of 3 from the edit.
    const int contractTop = e.DBEdit1.top(), invoiceTop = e.DBEdit2.top();
    for (ui::Control* c : std::initializer_list<ui::Control*>{&e.lblContrato, &e.DBEdit1, &e.SpeedButton1, &e.DBText3})
        c->setTop(c->top() - contractTop + invoiceTop);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&e.lblInvoice, &e.DBEdit2, &e.SpeedButton2, &e.DBText4})
        c->setTop(c->top() - invoiceTop + contractTop);
    auto swapTop = [](ui::Control& a, ui::Control& b) {
        const int top = a.top();
        a.setTop(b.top());
        b.setTop(top);
    };
    swapTop(e.lblSaldoVincular, e.lblSaldoFinanceiroInvoice);
    swapTop(e.edtSaldoVincular, e.edtSaldoFinanceiroInvoice);
    // setEditable is private to the editor and reachable here through its friend declaration. A
    // second call would swap the rows back but leave the invoice field locked.
    e.setEditable(e.DBEdit2, false);
    e.SpeedButton2.setEnabled(false);
}

}  // namespace quelm::export_shipment
