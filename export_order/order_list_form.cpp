// TF_OrdemVendaExportacao: the list form, its filter, its commands and the
// events of MainTable.
#include "export_order/order_list_form.h"

#include <cstdio>

#include "export_order/order_detail_form.h"
#include "export_order/order_list_statements.h"
#include "export_order/order_validation_statements.h"
#include "foundation/forms/tool_bar.h"
#include "foundation/global_routines.h"
#include "platform/core/application.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/core/text.h"
#include "platform/ui/form_declaration.h"
#include "platform/ui/label.h"

namespace quelm::export_order {

TF_OrdemVendaExportacao* F_OrdemVendaExportacao = nullptr;

namespace {

struct ListColumn {
    const char* field;
    const char* caption;
    int width;
};

// The columns of the list, in order.
const ListColumn kListColumns[] = {
    {"STATUS_INTEGRACAO", "Integração", 80},
    {"ID_ORDEM_VENDA", "Nº. Ordem V.", 70},
    {"DESCRICAO", "Descrição", 220},
    {"CODIGO_CLIENTE", "Cliente", 55},
    {"RAZAO_SOCIAL_CLIENTE", "Razão Social", 200},
    {"NUMERO_REFERENCIA_FRIGORIFICO", "No. Referência Frigorifico", 110},
    {"NUMERO_REFERENCIA_CLIENTE", "No. Referência Cliente", 110},
    {"DATA_CRIACAO", "Data Criação", 75},
    {"CONTAINER", "Containers", 60},
    {"CODIGO_CONSIGNATARIO", "Consignatário", 70},
    {"RAZAO_SOCIAL_CONSIGNATARIO", "Razão Social", 200},
    {"CODIGO_NOTIFICADO", "Notificado", 60},
    {"RAZAO_SOCIAL_NOTIFICADO", "Razão Social", 200},
    {"DESCRICAO_PAIS", "País", 100},
    {"DESCRICAO_PORTO", "Porto", 100},
    {"FECHAMENTO", "Fechamento", 160},
    {"DESCRICAO_PRODUTO", "Produtos", 250},
};

// Names the list's column of a field.
std::string ColumnName(const std::string& field) { return "grdOVDBTableView1" + field; }

}  // namespace

TF_OrdemVendaExportacao::TF_OrdemVendaExportacao(Component* owner, std::string name)
    : foundation::TF_EntryGrid5(owner, std::move(name)),
      pnlFiltro(ui::create<ui::Panel>(*this, this, "pnlFiltro")),
      DBLookupComboBox1(ui::create<ui::LookupComboBox>(*this, &pnlFiltro, "DBLookupComboBox1")),
      gbSituacao(ui::create<ui::GroupBox>(*this, &pnlFiltro, "gbSituacao")),
      RdBtnAbertas(ui::create<ui::RadioButton>(*this, &gbSituacao, "RdBtnAbertas")),
      RdBtnFechadas(ui::create<ui::RadioButton>(*this, &gbSituacao, "RdBtnFechadas")),
      RdBtnAmbas(ui::create<ui::RadioButton>(*this, &gbSituacao, "RdBtnAmbas")),
      gbCategoria(ui::create<ui::GroupBox>(*this, &pnlFiltro, "gbCategoria")),
      rbComContrato(ui::create<ui::RadioButton>(*this, &gbCategoria, "rbComContrato")),
      rbSemContrato(ui::create<ui::RadioButton>(*this, &gbCategoria, "rbSemContrato")),
      gbPeriodo(ui::create<ui::GroupBox>(*this, &pnlFiltro, "gbPeriodo")),
      edtDataInicial(ui::create<ui::DateEdit>(*this, &gbPeriodo, "edtDataInicial")),
      edtDataFinal(ui::create<ui::DateEdit>(*this, &gbPeriodo, "edtDataFinal")),
      B_LocalizaInvoice(foundation::MakeToolButton(*this, ToolBar1, "B_LocalizaInvoice", "Pes&quisa Avançada",
                                                   "Localizar Invoice")),
      Template_Separator4(foundation::MakeToolSeparator(*this, ToolBar1, "Template_Separator4")),
      grdOV(ui::create<ui::GridControl>(*this, this, "grdOV")),
      grdOVDBTableView1(make<ui::TableView>("grdOVDBTableView1")),
      grdOVDBTableView1STATUS_INTEGRACAO(grdOVDBTableView1.addColumn(
          *this, ColumnName("STATUS_INTEGRACAO"), "STATUS_INTEGRACAO", "Integração", 80)),
      Q_Empresa(make<db::Query>("Q_Empresa")),
      DS_Empresa(make<data_controls::LinkedDataSource>("DS_Empresa")),
      cdsSemanas(make<db::MemoryDataset>("cdsSemanas")),
      dsSemanas(make<data_controls::LinkedDataSource>("dsSemanas")),
      Q_AtualizaDistribuicao(make<db::Query>("Q_AtualizaDistribuicao")),
      Q_VerificaDistribuicao(make<db::Query>("Q_VerificaDistribuicao")),
      Q_InseriProdutosProforma(make<db::Query>("Q_InseriProdutosProforma")) {
    setCaption(kSalesOrderCaption);

    MainTable.sql().setText(OrderListSql());
    UPD_MainTable.insertSql().setText(OrderInsertSql());
    UPD_MainTable.modifySql().setText(OrderModifySql());
    UPD_MainTable.deleteSql().setText(OrderDeleteSql());

    Q_Empresa.setDatabaseName("Data_Base");
    Q_Empresa.sql().setText(CompaniesSql());
    DS_Empresa.setDataset(&Q_Empresa);
    cdsSemanas.addField("NUMERO_SEMANA", db::FieldType::Integer);
    cdsSemanas.addField("SEMANA", db::FieldType::String, 10);
    dsSemanas.setDataset(&cdsSemanas);
    for (auto [query, sql] : {std::pair{&Q_AtualizaDistribuicao, UpdateDistributionSql()},
                              std::pair{&Q_VerificaDistribuicao, CheckDistributionSql()},
                              std::pair{&Q_InseriProdutosProforma, InsertProformaProductsSql()}}) {
        query->setDatabaseName("Data_Base");
        query->sql().setText(sql);
    }

    declareFilter();
    declareGrid();
    // "&Imprime" and its menu item are not offered here.
    B_Print.setVisible(false);
    Imprime1.setVisible(false);
    placeExitButton();

    B_Novo.onClick = [this](Component* sender) { B_NovoClick(sender); };
    DBLookupComboBox1.onCloseUp = [this](Component* sender) { DBLookupComboBox1CloseUp(sender); };
    for (ui::RadioButton* button : {&RdBtnAbertas, &RdBtnFechadas, &RdBtnAmbas, &rbComContrato, &rbSemContrato})
        button->onClick = [this](Component* sender) { FiltroClick(sender); };
    edtDataInicial.onKeyDown = [this](Component* s, ui::Key& k, ui::ShiftState sh) { edtDataInicialKeyDown(s, k, sh); };
    edtDataFinal.onKeyDown = [this](Component* s, ui::Key& k, ui::ShiftState sh) { edtDataFinalKeyDown(s, k, sh); };
    grdOVDBTableView1.onDblClick = [this](Component* sender) { grdOVDblClick(sender); };
    B_LocalizaInvoice.onClick = [this](Component* sender) { B_LocalizaInvoiceClick(sender); };
    MainTable.afterInsert = [this](db::Dataset& dataset) { MainTableAfterInsert(dataset); };
    MainTable.beforePost = [this](db::Dataset& dataset) { MainTableBeforePost(dataset); };
}

TF_OrdemVendaExportacao::~TF_OrdemVendaExportacao() {
    MainTable.afterInsert = nullptr;
    MainTable.beforePost = nullptr;
    if (F_OrdemVendaExportacao == this) F_OrdemVendaExportacao = nullptr;
}

void TF_OrdemVendaExportacao::declareFilter() {
    ui::declareControls(*this, {
        {ui::kind<ui::Label>(), "lblEmpresa", "pnlFiltro", {{"Caption", "Empresa"}}},
        {ui::kind<ui::Label>(), "lblPeriodo", "gbPeriodo", {{"Caption", "a"}}},
    });
    gbSituacao.setCaption("Situação");
    RdBtnAbertas.setCaption("Abertas");
    RdBtnFechadas.setCaption("Fechadas");
    RdBtnAmbas.setCaption("Ambas");
    gbCategoria.setCaption("Categoria");
    rbComContrato.setCaption("Com Contrato");
    rbSemContrato.setCaption("Sem Contrato");
    gbPeriodo.setCaption("Período Criação");
    // Chosen before the click handlers are bound: no search at creation.
    RdBtnAbertas.setChecked(true);
    rbComContrato.setChecked(true);
    DBLookupComboBox1.setListSource(&DS_Empresa);
    DBLookupComboBox1.setKeyField("CODIGO_EMPRESA");
    DBLookupComboBox1.setListField("RAZAO_SOCIAL");
}

void TF_OrdemVendaExportacao::declareGrid() {
    grdOV.addLevel(*this, "grdOVLevel1", grdOVDBTableView1);
    grdOVDBTableView1.setDataSource(&DS_MainTable);
    grdOVDBTableView1.setEditing(false);
    grdOVDBTableView1.setInserting(false);
    grdOVDBTableView1.setDeleting(false);
    for (const ListColumn& column : kListColumns) {
        if (std::string(column.field) == "STATUS_INTEGRACAO") continue;  // made with the view
        ui::GridColumn& added =
            grdOVDBTableView1.addColumn(*this, ColumnName(column.field), column.field, column.caption, column.width);
        if (std::string(column.field) == "DESCRICAO_PRODUTO") {
            added.setEditor(ui::EditorKind::Memo);
            added.setReadOnly(true);
        }
    }
    cxGridTV = &grdOVDBTableView1;
}

void TF_OrdemVendaExportacao::placeExitButton() {
    // B_Sair comes after the advanced search and its divider.
    if (ToolBar1.controls().back() != &B_Sair) {
        B_Sair.setParent(nullptr);
        B_Sair.setParent(&ToolBar1);
    }
    B_Sair.setLeft(Template_Separator4.left() + Template_Separator4.width() + 1);
}

// ---- form ----------------------------------------------------------------------------

void TF_OrdemVendaExportacao::FormCreate(Component* Sender) {
    foundation::TF_EntryGrid5::FormCreate(Sender);
    F_OrdemVendaExportacaoDetalhe =
        &ui::createForm<TF_OrdemVendaExportacaoDetalhe>(application(), *this);
    export_order::F_OrdemVendaExportacaoDetalhe = F_OrdemVendaExportacaoDetalhe;
}

void TF_OrdemVendaExportacao::FormShow(Component* Sender) {
    CarregaSemanas();
    placeExitButton();
    MainTable.paramByName("CHAVE").setAsInteger(0);
    const TDateTime today = DateOf(foundation::GetDataServidor());
    edtDataInicial.setDate(today - 365);
    edtDataFinal.setDate(today);
    // The base opens the list with the filter as it stands (no company yet).
    bindFilter();
    foundation::TF_EntryGrid5::FormShow(Sender);
    Q_Empresa.close();
    Q_Empresa.open();
    chooseCompany(foundation::GetEmpresa());
    B_Localiza.click();
    setWindowState(ui::WindowState::Maximized);
}

void TF_OrdemVendaExportacao::FormDestroy(Component* Sender) {
    foundation::TF_EntryGrid5::FormDestroy(Sender);
    if (TF_OrdemVendaExportacaoDetalhe* detail = F_OrdemVendaExportacaoDetalhe) {
        F_OrdemVendaExportacaoDetalhe = nullptr;
        if (export_order::F_OrdemVendaExportacaoDetalhe == detail) export_order::F_OrdemVendaExportacaoDetalhe = nullptr;
        detail->destroying();
        if (Component* holder = detail->owner()) holder->free(*detail);
    }
}

void TF_OrdemVendaExportacao::CarregaSemanas() {
    cdsSemanas.close();
    cdsSemanas.open();
    cdsSemanas.emptyDataset();
    for (int week = 1; week <= 52; ++week) {
        char text[16];
        std::snprintf(text, sizeof text, "Week %.2d", week);
        cdsSemanas.append();
        cdsSemanas.fieldByName("NUMERO_SEMANA").setAsInteger(week);
        cdsSemanas.fieldByName("SEMANA").setAsString(text);
        cdsSemanas.post();
    }
    cdsSemanas.first();
}

// ---- filter ----------------------------------------------------------------------------

void TF_OrdemVendaExportacao::chooseCompany(const Variant& codigoEmpresa) {
    // Only a company the user may work with is chosen: the orders of any
    // other stay out of the list.
    const bool allowed = Q_Empresa.active() && !codigoEmpresa.isNullOrEmpty() &&
                           Q_Empresa.locate("CODIGO_EMPRESA", codigoEmpresa);
    DBLookupComboBox1.setKeyValue(allowed ? codigoEmpresa : Variant::null());
}

std::string TF_OrdemVendaExportacao::situationFilter() const {
    if (RdBtnAbertas.checked()) return "A";
    if (RdBtnFechadas.checked()) return "F";
    return "AB";
}

std::string TF_OrdemVendaExportacao::categoryFilter() const { return rbComContrato.checked() ? "C" : "S"; }

void TF_OrdemVendaExportacao::B_LocalizaClick(Component* Sender) {
    foundation::TF_EntryGrid5::B_LocalizaClick(Sender);
    MainTable.close();
    bindFilter();
    MainTable.open();
}

void TF_OrdemVendaExportacao::bindFilter() {
    MainTable.paramByName("codigo_empresa").setValue(companyFilter());
    MainTable.paramByName("Situacao").setAsString(situationFilter());
    MainTable.paramByName("CHAVE").setAsInteger(0);
    MainTable.paramByName("CATEGORIA").setAsString(categoryFilter());
    auto bindDay = [this](const char* name, const std::optional<TDateTime>& day) {
        if (day) MainTable.paramByName(name).setAsDate(*day);
        else MainTable.paramByName(name).clear();
    };
    bindDay("DATA_INI", edtDataInicial.date());
    bindDay("DATA_FIM", edtDataFinal.date());
}

void TF_OrdemVendaExportacao::DBLookupComboBox1CloseUp(Component*) {
    chooseCompany(DBLookupComboBox1.keyValue());
    B_Localiza.click();
}

void TF_OrdemVendaExportacao::FiltroClick(Component*) { B_Localiza.click(); }

void TF_OrdemVendaExportacao::edtDataInicialKeyDown(Component*, ui::Key& Key, ui::ShiftState) {
    if (Key == ui::keys::Enter && edtDataFinal.canFocus()) edtDataFinal.setFocus();
}

void TF_OrdemVendaExportacao::edtDataFinalKeyDown(Component*, ui::Key& Key, ui::ShiftState) {
    if (Key == ui::keys::Enter && RdBtnAbertas.canFocus()) RdBtnAbertas.setFocus();
}

void TF_OrdemVendaExportacao::grdOVDblClick(Component* Sender) {
    if (B_Altera.enabled()) B_Altera.click();
}

// ---- commands ----------------------------------------------------------------------------

void TF_OrdemVendaExportacao::B_NovoClick(Component*) {
    F_OrdemVendaExportacaoDetalhe->NovoRegistro(MainTable);
    B_Localiza.click();
}

void TF_OrdemVendaExportacao::B_AlteraClick(Component*) {
    db::Query& integration = F_OrdemVendaExportacaoDetalhe->Q_Integracao_ZOZU;
    integration.close();
    integration.paramByName("chave").setValue(MainTable.fieldByName("ID_ORDEM_VENDA").value());
    integration.paramByName("codigo_empresa").setValue(MainTable.fieldByName("CODIGO_EMPRESA").value());
    integration.open();
    F_OrdemVendaExportacaoDetalhe->AlteraRegistro(MainTable);
    B_Localiza.click();
}

void TF_OrdemVendaExportacao::B_ExcluiClick(Component*) {
    F_OrdemVendaExportacaoDetalhe->ExcluiRegistro(MainTable, true);
}

// ---- MainTable ------------------------------------------------------------------------------

void TF_OrdemVendaExportacao::MainTableAfterOpen(db::Dataset& DataSet) {
    foundation::TF_EntryGrid5::MainTableAfterOpen(DataSet);
    MainTable.fieldByName("PERCENTUAL_COMISSAO").displayFormat = ",0.00";
    MainTable.fieldByName("VALOR_ADIANTAMENTO").displayFormat = ",0.00";
    // An importer, slaughter destination or language of 0 is none: the order
    // names no client, destination or language.
    for (const char* code : {"CODIGO_CLIENTE", "ID_DESTINO_ABATE", "ID_IDIOMA"})
        MainTable.fieldByName(code).zeroMeansNone = true;

    db::Query masks;
    masks.setDatabaseName("Data_Base");
    masks.sql().setText(OrderMasksSql());
    masks.paramByName("CODIGO_EMPRESA").setValue(MainTable.fieldByName("CODIGO_EMPRESA").value());
    masks.open();
    const std::string reference = masks.fieldByName("MASCARA_REFERENCIA_FRIGORIFICO").asString();
    const std::string contract = masks.fieldByName("MASCARA_CONTRATO_CAMBIO").asString();
    if (!Trim(reference).empty()) MainTable.fieldByName("NUMERO_REFERENCIA_FRIGORIFICO").editMask = reference;
    if (!Trim(contract).empty()) MainTable.fieldByName("NUMERO_CONTRATO_PREFERENCIA").editMask = contract;

    grdOVDBTableView1STATUS_INTEGRACAO.setVisible(MainTable.fieldByName("UTILIZA_INTEGRACAO_ZOZU").asInteger() == 1);
}

void TF_OrdemVendaExportacao::MainTableAfterInsert(db::Dataset&) {
    auto set = [this](const char* field, const Variant& value) { MainTable.fieldByName(field).setValue(value); };
    set("ID_ORDEM_VENDA", foundation::GetSequencia(kSalesOrderSequence));
    set("CODIGO_EMPRESA", companyFilter());
    set("TIPO_CONSIGNATARIO", "N");
    set("TIPO_COMISSAO", "G");
    set("PERCENTUAL_COMISSAO", 0);
    set("VALOR_ADIANTAMENTO", 0);
    set("EXIGENCIA", "0");
    set("USUARIO_CRIACAO", foundation::GetUsuarioBanco());
    set("PRE_PAGAMENTO", "P");
    set("CATEGORIA", "C");
    set("TIPO", "ED");
    // What the export-type choice shows for the new row: nothing yet.
    set("TIPO_EXPORTACAO_ZOZU", Variant::null());

    db::Query symbol;
    symbol.setDatabaseName("Data_Base");
    symbol.sql().setText(NationalCurrencySymbolSql());
    symbol.open();
    set("CIFRA_MOEDA_NACIONAL", symbol.field(0).value());

    if (F_OrdemVendaExportacaoDetalhe) F_OrdemVendaExportacaoDetalhe->reiniciaControlesTela();
}

}  // namespace quelm::export_order
