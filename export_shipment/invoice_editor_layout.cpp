// TF_OrdemVendaExportacaoDetalheInvoice: its pages, controls, grids and
// datasets, made before the members that name them.
#include <utility>
#include <vector>

#include "export_shipment/invoice_editor.h"
#include "export_shipment/invoice_editor_statements.h"
#include "platform/ui/form_declaration.h"
#include "platform/ui/memo.h"

namespace quelm::export_shipment {

namespace {

using ui::kind;

// Each row gives a control's kind, name, parent name and starting properties. After PageControl1,
// a row's parent is declared in an earlier row: TabSheet4 comes before pgDespesas, and pgDespesas
// before its own three tabs. Keep that order when adding a page, because the other two tables also
// hang their controls on the tabs named here.
const std::vector<ui::ControlDeclaration>& Pages() {
    // A function-local static is built on the first call and reused by later ones, so the kind
    // calls run when a form is first laid out and not during the program's static initialisation.
    // The table is shared by every instance of the form and must stay constant.
    static const std::vector<ui::ControlDeclaration> rows{
        {kind<ui::PageControl>(), "PageControl1", "", {}},
        {kind<ui::TabSheet>(), "TabSheet1", "PageControl1", {{"Caption", "Geral"}}},
        {kind<ui::TabSheet>(), "TabSheet2", "PageControl1", {{"Caption", "Comissão"}}},
        {kind<ui::TabSheet>(), "TabSheet5", "PageControl1", {{"Caption", "Contrato de Câmbio"}}},
        {kind<ui::TabSheet>(), "TS_EnvioDocumentos", "PageControl1", {{"Caption", "Envio de Documentos"}}},
        {kind<ui::TabSheet>(), "TabSheet3", "PageControl1", {{"Caption", "Histórico"}}},
        {kind<ui::TabSheet>(), "tbPedidosGerados", "PageControl1", {{"Caption", "Pedidos Gerados"}}},
        {kind<ui::TabSheet>(), "TabSheet4", "PageControl1", {{"Caption", "Despesas"}}},
        {kind<ui::PageControl>(), "pgDespesas", "TabSheet4", {}},
        {kind<ui::TabSheet>(), "tbDespesasPrevistas", "pgDespesas", {{"Caption", "Despesas Previstas"}}},
        {kind<ui::TabSheet>(), "tbDespesasRealizadas", "pgDespesas", {{"Caption", "Despesas Realizadas"}}},
        {kind<ui::TabSheet>(), "tbResumo", "pgDespesas", {{"Caption", "Resumo Despesas"}}},
    };
    return rows;
}

// Declares the controls of "Geral" without their data. Each data control here needs a row of the
// same name in kInvoiceFields, kTotalFields or kOrderFields, or it stays unbound. The transport
// captions start with the sea wording ("Navio", "Número BL"); atualiza_labels later rewrites them
// for the row's MODO_TRANSPORTE. The two group boxes come before the controls that name them as
// parent.
const std::vector<ui::ControlDeclaration>& GeneralPage() {
    static const std::vector<ui::ControlDeclaration> rows{
        {kind<ui::Label>(), "Label1", "TabSheet1", {{"Caption", "Número Reserva"}}},
        {kind<ui::DBEdit>(), "DBEdit1", "TabSheet1", {}},
        {kind<ui::Label>(), "Label4", "TabSheet1", {{"Caption", "Número Invoice"}}},
        {kind<ui::DBEdit>(), "DBEdit3", "TabSheet1", {}},
        {kind<ui::DBRadioGroup>(), "cxDBRadioGroup1", "TabSheet1", {{"Caption", "Modo de Transporte"}, {"Columns", "3"}}},
        {kind<ui::Label>(), "Label12", "TabSheet1", {{"Caption", "Companhia Marítima"}}},
        {kind<ui::DBEdit>(), "DBEdit7", "TabSheet1", {}},
        {kind<ui::SpeedButton>(), "SpeedButton1", "TabSheet1", {}},
        {kind<ui::DBText>(), "transportCompanyName", "TabSheet1", {}},
        {kind<ui::Label>(), "Label2", "TabSheet1", {{"Caption", "Navio"}}},
        {kind<ui::DBEdit>(), "DBEdit2", "TabSheet1", {}},
        {kind<ui::Label>(), "Label13", "TabSheet1", {{"Caption", "Porto Origem"}}},
        {kind<ui::DBEdit>(), "DBEdit8", "TabSheet1", {}},
        {kind<ui::SpeedButton>(), "SpeedButton2", "TabSheet1", {}},
        {kind<ui::DBText>(), "originPortName", "TabSheet1", {}},
        {kind<ui::Label>(), "Label14", "TabSheet1", {{"Caption", "Porto Destino"}}},
        {kind<ui::DBEdit>(), "DBEdit9", "TabSheet1", {}},
        {kind<ui::SpeedButton>(), "SpeedButton3", "TabSheet1", {}},
        {kind<ui::DBText>(), "destinationPortName", "TabSheet1", {}},
        {kind<ui::Label>(), "Label5", "TabSheet1", {{"Caption", "Número BL"}}},
        {kind<ui::DBEdit>(), "DBEdit5", "TabSheet1", {}},
        {kind<ui::Label>(), "Label6", "TabSheet1", {{"Caption", "Data BL"}}},
        {kind<ui::DBDateEdit>(), "AdrockDBDateTimeEdit2", "TabSheet1", {}},
        {kind<ui::Label>(), "Label3", "TabSheet1", {{"Caption", "Dead Line Carga"}}},
        {kind<ui::DBDateEdit>(), "AdrockDBDateTimeEdit1", "TabSheet1", {}},
        {kind<ui::Label>(), "Label7", "TabSheet1", {{"Caption", "Expectativa Saída"}}},
        {kind<ui::DBDateEdit>(), "AdrockDBDateTimeEdit3", "TabSheet1", {}},
        {kind<ui::Label>(), "Label8", "TabSheet1", {{"Caption", "Expectativa Chegada"}}},
        {kind<ui::DBDateEdit>(), "AdrockDBDateTimeEdit4", "TabSheet1", {}},
        {kind<ui::Label>(), "Label9", "TabSheet1", {{"Caption", "Dead Line Draft"}}},
        {kind<ui::DBDateEdit>(), "cxDBDateEdit5", "TabSheet1", {}},
        {kind<ui::Label>(), "Label10", "TabSheet1", {{"Caption", "Entrega Documentos"}}},
        {kind<ui::DBDateEdit>(), "cxDBDateEdit6", "TabSheet1", {}},
        {kind<ui::Label>(), "Label11", "TabSheet1", {{"Caption", "Valor Previsto"}}},
        {kind<ui::DBEdit>(), "edtValorPrevisto", "TabSheet1", {}},
        {kind<ui::Label>(), "Label15", "TabSheet1", {{"Caption", "Despachante"}}},
        {kind<ui::DBEdit>(), "DBEdit14", "TabSheet1", {}},
        {kind<ui::SpeedButton>(), "b_despachante", "TabSheet1", {}},
        {kind<ui::DBText>(), "customsBrokerName", "TabSheet1", {}},
        {kind<ui::Label>(), "Label16", "TabSheet1", {{"Caption", "Empresa Faturamento"}}},
        {kind<ui::DBEdit>(), "DBEdit10", "TabSheet1", {}},
        {kind<ui::SpeedButton>(), "SpeedButton4", "TabSheet1", {}},
        {kind<ui::DBText>(), "billingCompanyName", "TabSheet1", {}},
        {kind<ui::Label>(), "Label17", "TabSheet1", {{"Caption", "Observação"}}},
        {kind<ui::DBMemo>(), "DBMemo1", "TabSheet1", {}},
        {kind<ui::GroupBox>(), "exportDeclarationGroup", "TabSheet1", {{"Caption", "Declaração Exportação"}}},
        {kind<ui::Label>(), "Label18", "exportDeclarationGroup", {{"Caption", "Número"}}},
        {kind<ui::DBEdit>(), "declarationNumber", "exportDeclarationGroup", {}},
        {kind<ui::Label>(), "Label19", "exportDeclarationGroup", {{"Caption", "Tipo"}}},
        {kind<ui::DBLookupComboBox>(), "cmbTipoExportacao", "exportDeclarationGroup", {}},
        {kind<ui::Label>(), "Label20", "exportDeclarationGroup", {{"Caption", "Data"}}},
        {kind<ui::DBDateEdit>(), "declarationDate", "exportDeclarationGroup", {}},
        {kind<ui::Label>(), "Label21", "exportDeclarationGroup", {{"Caption", "Data Averbação"}}},
        {kind<ui::DBDateEdit>(), "endorsementDate", "exportDeclarationGroup", {}},
        {kind<ui::Label>(), "Label22", "exportDeclarationGroup", {{"Caption", "RUC"}}},
        {kind<ui::DBEdit>(), "rucNumber", "exportDeclarationGroup", {}},
        // The read-only values of the invoice and its totals.
        {kind<ui::Label>(), "Label23", "TabSheet1", {{"Caption", "Valor Frete"}}},
        {kind<ui::DBText>(), "freightValue", "TabSheet1", {}},
        {kind<ui::Label>(), "lbValorMoedaVenda", "TabSheet1", {{"Caption", "Valor"}}},
        {kind<ui::DBText>(), "saleValue", "TabSheet1", {}},
        {kind<ui::Label>(), "Label24", "TabSheet1", {{"Caption", "Situação"}}},
        {kind<ui::DBText>(), "statusDescription", "TabSheet1", {}},
        {kind<ui::Label>(), "Label25", "TabSheet1", {{"Caption", "Adiantamento"}}},
        {kind<ui::DBText>(), "advanceTotal", "TabSheet1", {}},
        {kind<ui::Label>(), "Label26", "TabSheet1", {{"Caption", "Valor Líquido"}}},
        {kind<ui::DBText>(), "netTotal", "TabSheet1", {}},
        {kind<ui::Label>(), "Label27", "TabSheet1", {{"Caption", "Comissão"}}},
        {kind<ui::DBText>(), "commissionTotal", "TabSheet1", {}},
        {kind<ui::Label>(), "Label28", "TabSheet1", {{"Caption", "Valor Total"}}},
        {kind<ui::DBText>(), "invoiceTotal", "TabSheet1", {}},
        {kind<ui::Label>(), "Label29", "TabSheet1", {{"Caption", "Saldo a Aplicar"}}},
        {kind<ui::DBText>(), "balanceToApply", "TabSheet1", {}},
        // The order.
        {kind<ui::GroupBox>(), "orderGroup", "TabSheet1", {{"Caption", "Dados da Ordem de Venda"}}},
        {kind<ui::Label>(), "Label30", "orderGroup", {{"Caption", "N°"}}},
        {kind<ui::DBText>(), "orderId", "orderGroup", {}},
        {kind<ui::Label>(), "Label31", "orderGroup", {{"Caption", "Descrição"}}},
        {kind<ui::DBText>(), "orderDescription", "orderGroup", {}},
        {kind<ui::Label>(), "Label32", "orderGroup", {{"Caption", "Empresa"}}},
        {kind<ui::DBText>(), "orderCompany", "orderGroup", {}},
        {kind<ui::Label>(), "Label33", "orderGroup", {{"Caption", "N° Ref. Frigorífico"}}},
        {kind<ui::DBText>(), "orderPlantReference", "orderGroup", {}},
        {kind<ui::Label>(), "Label34", "orderGroup", {{"Caption", "N° Ref. Cliente"}}},
        {kind<ui::DBText>(), "orderClientReference", "orderGroup", {}},
        {kind<ui::Label>(), "Label35", "orderGroup", {{"Caption", "Shipping Marks"}}},
        {kind<ui::DBText>(), "orderShippingMarks", "orderGroup", {}},
    };
    return rows;
}

// Declares the pages after "Geral". The grid controls are bare here: they show nothing until a
// view is attached as a level in declareGrids or in the contract tab it calls. The change buttons,
// such as b_mod_Documento and btnAlteraDespesasPrevisao, have no row in this table; look for them
// with the contract tab and the record pages.
const std::vector<ui::ControlDeclaration>& OtherPages() {
    static const std::vector<ui::ControlDeclaration> rows{
        // "Comissão"
        {kind<ui::Label>(), "Label36", "TabSheet2", {{"Caption", "Percentual"}}},
        {kind<ui::DBEdit>(), "DBEditPercentInvoice", "TabSheet2", {}},
        {kind<ui::DBRadioGroup>(), "RadioGroupTipoComissao", "TabSheet2", {{"Caption", "Tipo Comissão"}}},
        {kind<ui::Label>(), "Label37", "TabSheet2", {{"Caption", "Dados Bancários"}}},
        {kind<ui::DBMemo>(), "DBMemoDadosBancInvoirce", "TabSheet2", {}},
        {kind<ui::Label>(), "Label38", "TabSheet2", {{"Caption", "Comag"}}},
        {kind<ui::DBEdit>(), "DBEdit13", "TabSheet2", {}},
        {kind<ui::SpeedButton>(), "b_agente_comissao", "TabSheet2", {}},
        {kind<ui::DBText>(), "agentName", "TabSheet2", {}},
        // "Contrato de Câmbio"
        {kind<ui::GroupBox>(), "advancesGroup", "TabSheet5", {{"Caption", "A&diantamentos Contrato Câmbio"}}},
        {kind<ui::Panel>(), "pnlAdiantamentoContrato", "advancesGroup", {}},
        {kind<ui::SpeedButton>(), "btnIncluirAdiantamentoContrato", "pnlAdiantamentoContrato", {{"Hint", "Inclui Item"}}},
        {kind<ui::SpeedButton>(), "btnExcluirAdiantamentoContrato", "pnlAdiantamentoContrato", {{"Hint", "Exclui Item"}}},
        {kind<ui::GridControl>(), "cxGridAdiantamento", "advancesGroup", {}},
        {kind<ui::GroupBox>(), "applicationsGroup", "TabSheet5", {{"Caption", "&Aplicações Contrato Câmbio"}}},
        {kind<ui::Panel>(), "pnlAplicacoesContrato", "applicationsGroup", {}},
        {kind<ui::SpeedButton>(), "btnIncluirAplicacoesContrato", "pnlAplicacoesContrato", {{"Hint", "Inclui Item"}}},
        {kind<ui::SpeedButton>(), "btnExcluirAplicacoesContrato", "pnlAplicacoesContrato", {{"Hint", "Exclui Item"}}},
        {kind<ui::GridControl>(), "cxGridAplicacao", "applicationsGroup", {}},
        // "Envio de Documentos"
        {kind<ui::SpeedButton>(), "b_adiciona", "TS_EnvioDocumentos", {{"Hint", "Inclui Item"}}},
        {kind<ui::SpeedButton>(), "b_exclui", "TS_EnvioDocumentos", {{"Hint", "Exclui Item"}}},
        {kind<ui::GridControl>(), "cxGrid1", "TS_EnvioDocumentos", {}},
        // "Histórico"
        {kind<ui::Label>(), "Label39", "TabSheet3", {{"Caption", "Data Aprovação"}}},
        {kind<ui::DBDateEdit>(), "cxDBDateEdit3", "TabSheet3", {}},
        {kind<ui::Label>(), "Label40", "TabSheet3", {{"Caption", "Data Assinatura"}}},
        {kind<ui::DBDateEdit>(), "cxDBDateEdit4", "TabSheet3", {}},
        {kind<ui::SpeedButton>(), "b_Add_Documento", "TabSheet3", {{"Hint", "Inclui Item"}}},
        {kind<ui::SpeedButton>(), "b_exl_Documento", "TabSheet3", {{"Hint", "Exclui Item"}}},
        {kind<ui::GridControl>(), "cxGridHistorico", "TabSheet3", {}},
        // "Pedidos Gerados"
        {kind<ui::GridControl>(), "cxGridPedidosGerados", "tbPedidosGerados", {}},
        // "Despesas"
        {kind<ui::SpeedButton>(), "btnInserirDespesasPrevisao", "tbDespesasPrevistas", {{"Hint", "Inclui Item"}}},
        {kind<ui::SpeedButton>(), "btnExcluirDespesasPrevisao", "tbDespesasPrevistas", {{"Hint", "Exclui Item"}}},
        {kind<ui::GridControl>(), "grdDespesasPrevisao", "tbDespesasPrevistas", {}},
        {kind<ui::GridControl>(), "cxGrid5", "tbDespesasRealizadas", {}},
        {kind<ui::GridControl>(), "cxGridResumoDespesas", "tbResumo", {}},
    };
    return rows;
}

// The invoice column each data control edits or shows.
const std::pair<const char*, const char*> kInvoiceFields[] = {
    {"DBEdit1", "NUMERO_RESERVA"},
    {"DBEdit2", "NOME_NAVIO"},
    {"DBEdit3", "NUMERO_INVOICE"},
    {"DBEdit5", "NUMERO_BL"},
    {"AdrockDBDateTimeEdit1", "DEAD_LINE_CARGA"},
    {"AdrockDBDateTimeEdit2", "DATA_BL"},
    {"AdrockDBDateTimeEdit3", "DATA_EXPECTATIVA_SAIDA"},
    {"AdrockDBDateTimeEdit4", "DATA_EXPECTATIVA_CHEGADA"},
    {"cxDBDateEdit5", "DEAD_LINE_DRAFT"},
    {"cxDBDateEdit6", "DATA_ENTREGA_DOCUMENTO"},
    {"edtValorPrevisto", "VALOR_PREVISTO"},
    {"cxDBRadioGroup1", "MODO_TRANSPORTE"},
    {"DBEdit7", "ID_COMPANHIA_TRANSPORTE"},
    {"transportCompanyName", "COMPANHIA_TRANSPORTE"},
    {"DBEdit8", "PORTO_ORIGEM"},
    {"originPortName", "DESC_PORTO_ORIGEM"},
    {"DBEdit9", "PORTO_DESTINO"},
    {"destinationPortName", "DESC_PORTO_DESTINO"},
    {"DBEdit14", "CODIGO_DESPACHANTE"},
    {"customsBrokerName", "RAZAO_SOCIAL_DESPACHANTE"},
    {"DBEdit10", "CODIGO_EMPRESA_FATURAMENTO"},
    {"billingCompanyName", "DESC_EMPRESA_FATURAMENTO"},
    {"DBMemo1", "OBSERVACAO"},
    {"declarationNumber", "NUMERO_DECLARACAO_EXP"},
    {"cmbTipoExportacao", "TIPO_DECLARACAO_EXP"},
    {"declarationDate", "DATA_DECLARACAO_EXP"},
    {"endorsementDate", "DATA_AVERBACAO_SD"},
    {"rucNumber", "NUMERO_RUC"},
    {"freightValue", "VALOR_FRETE"},
    {"saleValue", "VALOR_MOEDA_VENDA"},
    {"statusDescription", "DESCRICAO_SITUACAO"},
    {"DBEditPercentInvoice", "PERCENTUAL_COMISSAO"},
    {"RadioGroupTipoComissao", "TIPO_COMISSAO"},
    {"DBMemoDadosBancInvoirce", "DADOS_BANCO_COMISSAO"},
    {"DBEdit13", "CODIGO_AGENTE"},
    {"agentName", "RAZAO_SOCIAL"},
    {"cxDBDateEdit3", "DATA_APROVACAO_DOCUMENTO"},
    {"cxDBDateEdit4", "DATA_ASSINATURA_DOCUMENTO"},
};

// These columns come from Q_Total and not from the invoice row, so the five texts change when
// AtualizaTotais reopens that query, not when the invoice is posted. VALOR_SALDO, shown here as
// the balance to apply, is also the value the header gives as the test for including a contract
// movement.
const std::pair<const char*, const char*> kTotalFields[] = {
    {"advanceTotal", "VALOR_ADIANTAMENTO"}, {"netTotal", "VALOR_LIQUIDO"}, {"commissionTotal", "VALOR_COMISSAO"},
    {"invoiceTotal", "VALOR_TOTAL"},        {"balanceToApply", "VALOR_SALDO"},
};

// The order's values go to DBText controls, so they are shown on the invoice page but cannot be
// typed over there.
const std::pair<const char*, const char*> kOrderFields[] = {
    {"orderId", "ID_ORDEM_VENDA"},
    {"orderDescription", "DESCRICAO"},
    {"orderCompany", "EMPRESA"},
    {"orderPlantReference", "NUMERO_REFERENCIA_FRIGORIFICO"},
    {"orderClientReference", "NUMERO_REFERENCIA_CLIENTE"},
    {"orderShippingMarks", "SHIPPING_MARKS"},
};

// Binds the named control, whatever its data-aware kind, to a field of source.
template <class Control>
bool TryBind(ui::Form& form, const char* name, ui::DatasetLink& source, const char* field) {
    // The cast gives null both for a null component and for a control of another class, so a false
    // result means "not this kind" and does not tell the two cases apart. Bind relies on this to
    // try one class after another.
    auto* control = dynamic_cast<Control*>(form.findComponent(name));
    if (!control) return false;
    control->setDataSource(&source);
    control->setDataField(field);
    return true;
}

// The attempts are joined with ||, so the first class that matches binds the control and the rest
// are skipped. For example freightValue, declared as a DBText, is bound to VALOR_FRETE no later
// than the third attempt. A new kind of data control must be added to this chain before a binding
// table can name it.
void Bind(ui::Form& form, const char* name, ui::DatasetLink& source, const char* field) {
    if (TryBind<ui::DBEdit>(form, name, source, field) || TryBind<ui::DBMemo>(form, name, source, field) ||
        TryBind<ui::DBText>(form, name, source, field) || TryBind<ui::DBDateEdit>(form, name, source, field) ||
        TryBind<ui::DBRadioGroup>(form, name, source, field) ||
        TryBind<ui::DBLookupComboBox>(form, name, source, field))
        return;
    // Reached when the name matches no control of the six kinds, for example after a control is
    // renamed in one table but not in the other. Throwing stops the layout at once with the name
    // in the message, where a silent return would leave an empty field on the page.
    throw Exception(std::string("Controle sem dados: ") + name);
}

// One dataset of the editor: the query's component name, the name of the source that publishes it,
// and the function that returns its statement.
struct QueryDeclaration {
    const char* query;
    const char* source;
    // A pointer to the function and not the text itself, so the statement is built when
    // declareDatasets runs and the table holds nothing but constant addresses.
    std::string (*sql)();
};

// The source names are the keys by which the binding loops and the grid views find their data, so
// a renamed source must be changed there too. The edited invoice has no row: its source DS_Invoice
// is made in declareLayout and gets its dataset from the entry operation.
const QueryDeclaration kQueries[] = {
    {"Q_OrdemVenda", "DS_OrdemVenda", InvoiceOrderSql},
    {"Q_Total", "DS_Total", InvoiceTotalSql},
    {"Q_TipoExportacao", "DS_TipoExportacao", ExportDeclarationKindsSql},
    {"Q_PedidosGerados", "DS_PedidosGerados", GeneratedOrdersSql},
    {"Q_Proforma", "DS_Proforma", LinkedProformasSql},
    {"Q_Adiantamento", "DS_Adiantamento", InvoiceAdvancesSql},
    {"Q_Aplicacao", "DS_Aplicacao", InvoiceApplicationsSql},
    {"Q_InvoiceEnvioBanco", "DS_InvoiceEnvioBanco", InvoiceDispatchesSql},
    {"Q_OrdemVendaHistorico", "DS_OrdemVendaHistorico", InvoiceHistorySql},
    {"Q_NotasDespesa", "DS_NotasDespesa", ExpenseNotesSql},
    {"Q_DespesasPrevisao", "DS_DespesasPrevisao", ExpenseForecastsSql},
    {"Q_Despesas", "DS_Despesas", ExpenseSummarySql},
};

// One grid column. The last two members have defaults, so a row with three texts is a plain column
// in band 0 without grouping. A fourth value sets the band, and a group index can be given only
// after it, which is why grouped columns in band 0 end with "0, 0".
struct ColumnDeclaration {
    // Appended to the view's name to form the column's component name. The prefix keeps repeated
    // columns apart: CONTA_CONTABIL appears in three of the expense views.
    const char* name;
    const char* field;
    const char* caption;
    int band = 0;
    // The level of grouping, counted from 0 for the outermost; -1 means the column is not grouped.
    int group = -1;
};

// A view on a grid of the form with its columns, read-only unless said.
template <class View>
View& DeclareView(ui::Form& form, const char* grid, const char* viewName, const char* source,
                  const std::vector<ColumnDeclaration>& columns) {
    auto& view = form.make<View>(viewName);
    // The source is looked up by name, so declareDatasets must have run before a view is declared;
    // the grid control must likewise exist already from the control tables.
    view.setDataSource(&form.find<data_controls::LinkedDataSource>(source));
    form.find<ui::GridControl>(grid).addLevel(form, std::string(grid) + "Level1", view);
    for (const ColumnDeclaration& c : columns) {
        ui::GridColumn& column = view.addColumn(form, std::string(viewName) + c.name, c.field, c.caption);
        column.setBandIndex(c.band);
        // The test is >= 0 because 0 is a real group level. With {"CONTA_CONTABIL", ..., 0, 0} the
        // group is 0 and the rows are grouped by account; with the default -1 the call is skipped.
        if (c.group >= 0) column.setGroupIndex(c.group);
    }
    // Returning the view lets the caller chain a footer sum, as the expense notes do, or keep the
    // reference for later settings, as the summary does.
    return view;
}

}  // namespace

// Builds the form in dependency order: controls, datasets, bindings, then grid views and the
// record pages. The class's reference members name components made here, so this must run before
// they are bound; declared_ stands ahead of them in the header because members are initialised in
// declaration order. For the same reason the code here reaches components through find and make by
// name: the references cannot be used yet.
void TF_OrdemVendaExportacaoDetalheInvoice::declareLayout() {
    // The page table goes first because the next two tables name its tabs as parents.
    ui::declareControls(*this, Pages());
    ui::declareControls(*this, GeneralPage());
    ui::declareControls(*this, OtherPages());
    make<ui::PopupMenu>("PopupMenuAplicacao");
    // The queries and sources must exist before the loops below, which look up DS_Total and
    // DS_OrdemVenda, and before declareGrids, which attaches views to the other sources.
    declareDatasets();
    // Made without a dataset. The controls bound to it stay empty until NovoRegistro or
    // AlteraRegistro supplies the invoice dataset, so the bindings below are made once and serve
    // whichever row is opened.
    auto& invoiceSource = make<data_controls::LinkedDataSource>("DS_Invoice");
    for (const auto& [name, field] : kInvoiceFields) Bind(*this, name, invoiceSource, field);
    for (const auto& [name, field] : kTotalFields) Bind(*this, name, find<data_controls::LinkedDataSource>("DS_Total"), field);
    for (const auto& [name, field] : kOrderFields)
        Bind(*this, name, find<data_controls::LinkedDataSource>("DS_OrdemVenda"), field);
    // This combo works with two sources. Its own value is the invoice's TIPO_DECLARACAO_EXP, bound
    // by the kInvoiceFields loop; its choices are the rows of Q_TipoExportacao. The chosen row's
    // "Código" is what goes into the invoice, while "Descrição" is what the user sees.
    auto& kinds = find<ui::DBLookupComboBox>("cmbTipoExportacao");
    kinds.setListSource(&find<data_controls::LinkedDataSource>("DS_TipoExportacao"));
    // The key and list names are column names of ExportDeclarationKindsSql, accents included, so
    // they must change together with that statement.
    kinds.setKeyField("Código");
    kinds.setListField("Descrição");
    declareGrids();
    // Comes last because it sets options and menus on grids that declareGrids has just filled.
    declareRecordPages();
}

// Makes each query with its source and opens none of them: at this point the invoice and the
// parameter values are not known. The opening is left to the show of the form.
void TF_OrdemVendaExportacaoDetalheInvoice::declareDatasets() {
    for (const QueryDeclaration& q : kQueries) {
        auto& query = make<db::Query>(q.query);
        query.setDatabaseName("Data_Base");
        // The statement is set inside the loop, before the parameter types below, because
        // paramByName refers to parameters that come from this text.
        query.sql().setText(q.sql());
        make<data_controls::LinkedDataSource>(q.source).setDataset(&query);
    }
    // The four inputs of the totals are amounts and a percentage, so they are typed as Float
    // before a value is assigned. AtualizaTotais fills them from the two contract grids' sums, the
    // invoice's sale value and the order's commission percentage, with 0 for a missing sum.
    auto& totals = find<db::Query>("Q_Total");
    for (const char* name : {"valor_adiantamento", "valor_invoice", "percentual_comissao", "valor_aplicacao"})
        totals.paramByName(name).setDataType(db::FieldType::Float);
    // The dispatch and history statements each have their own parameter for the invoice, with
    // different spelling and type: Id_Invoice as Float here, id_invoice as Integer below. Code
    // that sets them should use the spelling of the statement concerned.
    find<db::Query>("Q_InvoiceEnvioBanco").paramByName("Id_Invoice").setDataType(db::FieldType::Float);
    find<db::Query>("Q_OrdemVendaHistorico").paramByName("id_invoice").setDataType(db::FieldType::Integer);
}

// Attaches a view to each grid control, then applies the shared settings in two loops at the end.
// The loops name views made earlier, so a new view must be declared above them and added to the
// lists whose settings it needs.
void TF_OrdemVendaExportacaoDetalheInvoice::declareGrids() {
    // Called first because it makes DTVAdiantamento and DTVAplicacao, which the footer loop at the
    // end of this method looks up by name.
    declareContractTab();
    DeclareView<ui::TableView>(*this, "cxGrid1", "cxGrid1DBTableView1", "DS_InvoiceEnvioBanco",
                               {{"NUMERO_COURRIER", "NUMERO_COURRIER", "No. Courrier"},
                                {"DETALHES", "DETALHES", "Detalhes"}});
    // The last four columns show who created and changed an entry and when, the stamps set by the
    // handlers for an inserted and an edited history row. The user does not type them in this
    // grid.
    DeclareView<ui::TableView>(*this, "cxGridHistorico", "DBTVHistoricoInvoice", "DS_OrdemVendaHistorico",
                               {{"DATA", "DATA", "Data"},
                                {"DESCRICAO_SITUACAO", "DESCRICAO_SITUACAO", "Situação"},
                                {"DESCRICAO", "DESCRICAO", "Descrição"},
                                {"DATA_CRIACAO", "DATA_CRIACAO", "Data Criação"},
                                {"USUARIO_CRIACAO", "USUARIO_CRIACAO", "Usuário Criação"},
                                {"DATA_ALTERACAO", "DATA_ALTERACAO", "Data Alteração"},
                                {"USUARIO_ALTERACAO", "USUARIO_ALTERACAO", "Usuário Alteração"}});

    // Built by hand instead of through DeclareView because its bands must be added before columns
    // refer to them and its grouped columns are hidden.
    auto& orders = make<ui::BandedTableView>("DBTVPedidosGerados");
    // The order of the two calls sets the indexes used in the column rows: this band is 0, the
    // default, and "Expedido" is 1. Swapping them would put the shipped quantities under the wrong
    // heading.
    orders.addBand("");
    orders.addBand("Expedido");
    orders.setDataSource(&find<data_controls::LinkedDataSource>("DS_PedidosGerados"));
    find<ui::GridControl>("cxGridPedidosGerados").addLevel(*this, "cxGridPedidosGeradosLevel1", orders);
    // Groups 0, 1 and 2 nest the rows by container, then load list, then order. Two columns share
    // the caption "Qtd": QUANTIDADE sits in band 0 and QUANTIDADE_EXPEDIDO in band 1, so the
    // "Expedido" heading is what tells them apart for the user.
    const std::vector<ColumnDeclaration> orderColumns{
        {"NUMERO_CONTAINER", "NUMERO_CONTAINER", "N° Container", 0, 0},
        {"SEQUENCIAL_ROMANEIO", "SEQUENCIAL_ROMANEIO", "Romaneio", 0, 1},
        {"SEQUENCIAL_PEDIDO", "SEQUENCIAL_PEDIDO", "N° Pedido", 0, 2},
        {"CODIGO_EMPRESA", "CODIGO_EMPRESA", "Empresa"},
        {"NOTA_SAIDA", "NOTA_SAIDA", "NF"},
        {"DATA_EMISSAO", "DATA_EMISSAO", "Data Emissão Ped"},
        {"CODIGO_CLIENTE", "CODIGO_CLIENTE", "Cliente"},
        {"RAZAO_SOCIAL_CLIENTE", "RAZAO_SOCIAL_CLIENTE", "Razão Social Cliente"},
        {"CODIGO_REPRESENTANTE", "CODIGO_REPRESENTANTE", "Agente"},
        {"RAZAO_SOCIAL_REPRESENTANTE", "RAZAO_SOCIAL_REPRESENTANTE", "Razão Social Agente"},
        {"CODIGO_PRODUTO", "CODIGO_PRODUTO", "Produto"},
        {"DESCRICAO_PRODUTO", "DESCRICAO_PRODUTO", "Descrição Produto"},
        {"TIPO_UNIDADE_MEDIDA", "TIPO_UNIDADE_MEDIDA", "Und"},
        {"QUANTIDADE", "QUANTIDADE", "Qtd"},
        {"QUANTIDADE_EXPEDIDO", "QUANTIDADE_EXPEDIDO", "Qtd", 1},
        {"QUANTIDADE_PESO", "QUANTIDADE_PESO", "Peso", 1},
    };
    for (const ColumnDeclaration& c : orderColumns) {
        ui::GridColumn& column =
            orders.addColumn(*this, std::string("DBTVPedidosGerados") + c.name, c.field, c.caption);
        column.setBandIndex(c.band);
        if (c.group >= 0) {
            column.setGroupIndex(c.group);
            // A grouped value already appears in its group row, so the column is hidden to avoid
            // repeating it on each detail row. Hiding applies to the three grouped columns here;
            // DeclareView groups without hiding.
            column.setVisible(false);
        }
    }

    // Forecasts are grouped by account and get no footer sum here. Their totals appear in the
    // summary view, beside the realised values.
    DeclareView<ui::TableView>(*this, "grdDespesasPrevisao", "grdDespesasPrevisaoDBTableView1", "DS_DespesasPrevisao",
                               {{"CONTA_CONTABIL", "CONTA_CONTABIL", "Conta Contábil", 0, 0},
                                {"CODIGO_EMPRESA", "CODIGO_EMPRESA", "Empresa"},
                                {"DATA_PREVISAO", "DATA_PREVISAO", "Data Prevista"},
                                {"VALOR", "VALOR", "Valor"}});
    // The sum is added to the view that DeclareView returns. With notes of 100.5 and 20, the
    // "0.00" format shows 120.50. The footer row that holds it is switched on by the last loop.
    DeclareView<ui::TableView>(*this, "cxGrid5", "cxGrid5DBTableView1", "DS_NotasDespesa",
                               {{"CONTA_CONTABIL", "CONTA_CONTABIL", "Conta Contábil", 0, 0},
                                {"CODIGO_EMPRESA", "CODIGO_EMPRESA", "Empresa"},
                                {"NOTA_ENTRADA", "NOTA_ENTRADA", "Nota Entrada"},
                                {"DATA_ENTRADA", "DATA_ENTRADA", "Data Entrada"},
                                {"RAZAO_SOCIAL", "RAZAO_SOCIAL", "Fornecedor"},
                                {"VALOR", "VALOR", "Valor"}})
        .addFooterSummary("VALOR", ui::SummaryKind::Sum, "0.00");
    // Kept as a reference because the sums and both closing loops use it again.
    auto& summary = DeclareView<ui::TableView>(*this, "cxGridResumoDespesas", "cxGridDBResumoDespesas", "DS_Despesas",
                                               {{"CONTA_CONTABIL", "CONTA_CONTABIL", "Conta Contábil", 0, 0},
                                                {"PREVISTO", "PREVISTO", "Valor Previsto"},
                                                {"REALIZADO", "REALIZADO", "Valor Realizado"},
                                                {"DIFERENCA", "DIFERENCA", "Diferença"}});
    // The difference is summed from its own column like the other two and is not worked out from
    // their footer totals, so it follows whatever the statement returns for each row.
    for (const char* field : {"PREVISTO", "REALIZADO", "DIFERENCA"})
        summary.addFooterSummary(field, ui::SummaryKind::Sum, "0.00");

    // Switches off direct inserting and deleting in these six views, so records are added and
    // removed through the pages' buttons, whose handlers save the invoice first or ask for
    // confirmation where needed. The two contract views are not in this list. The cast on orders
    // is required: the elements of a braced list must share one type, and orders is a
    // BandedTableView.
    for (ui::TableView* view :
         {&find<ui::TableView>("cxGrid1DBTableView1"), &find<ui::TableView>("DBTVHistoricoInvoice"),
          static_cast<ui::TableView*>(&orders), &find<ui::TableView>("grdDespesasPrevisaoDBTableView1"),
          &find<ui::TableView>("cxGrid5DBTableView1"), &summary}) {
        view->setInserting(false);
        view->setDeleting(false);
    }
    // Adding a summary defines the sum; this turns on the footer that shows it. The two contract
    // views are included because AtualizaTotais takes its advance and application amounts from
    // their footer sums. A view given a new footer sum must also be listed here.
    for (ui::TableView* view : {&find<ui::TableView>("DTVAdiantamento"), &find<ui::TableView>("DTVAplicacao"),
                                &find<ui::TableView>("cxGrid5DBTableView1"), &summary})
        view->setFooter(true);
}

}  // namespace quelm::export_shipment
