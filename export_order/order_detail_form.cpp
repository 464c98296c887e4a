// TF_OrdemVendaExportacaoDetalhe: the order row, the handlers, the lifecycle,
// the export parameters, the pages and the operations of the pages.
#include "export_order/order_detail_form.h"

#include <filesystem>
#include <system_error>

#include "export_order/attached_document_dialog.h"
#include "export_order/counter_mark_dialog.h"
#include "export_order/discount_dialog.h"
#include "export_order/item_copy_dialog.h"
#include "export_order/order_address_dialog.h"
#include "export_order/order_detail_layout.h"
#include "export_order/order_detail_statements.h"
#include "export_order/order_header_lookups.h"
#include "export_order/order_item_dialog.h"
#include "export_order/order_list_form.h"
#include "export_order/order_search.h"
#include "foundation/global_routines.h"
#include "platform/core/application.h"
#include "platform/core/exceptions.h"
#include "platform/core/user_temp_folder.h"

namespace quelm::export_order {

// Drives the detail window of one export sales order: it binds the window's components to members,
// attaches their handlers, and keeps pages, tabs and fields in step with the order row and the
// export parameters. The row itself belongs to the list's table and is reached through MainTable,
// so most steps go through order(), orderField() and setOrderField(). FormShow prepares the window
// for the current row, PageControl1Change then loads pages as they are opened, and the abriu flags
// remember which ones are already loaded. Category and type decide which tabs exist, through
// ConfiguraAbasCategoria, rgCategoriaClick and rdgTipoClick. Q_ParametroExportacao holds the
// company's switches and has to be open before parameter() can give a meaningful answer.
TF_OrdemVendaExportacaoDetalhe* F_OrdemVendaExportacaoDetalhe = nullptr;

// The list is built on the first call and shared afterwards, so the returned reference stays valid
// for the life of the program. The two-letter values are what rdgTipo carries and what
// rdgTipoClick and ConfiguraTiposExportacao compare against, so changing one means changing those
// comparisons too. The order of the entries is the order of the radio buttons.
const std::vector<OrderType>& OrderTypes() {
    static const std::vector<OrderType> types{
        {"Exportação Direta", "ED"},
        {"Exportação Indireta (Estoque)", "IE"},
        {"Exportação Indireta (Compra)", "IC"},
        {"Venda Fins Exportação", "FE"},
    };
    return types;
}

// C++ initialises members in the order the class declares them, not in the order of this list, so
// declared_ has to stay declared ahead of the component references: DeclareOrderDetailForm must
// have run before find<> looks anything up by name. A new component therefore needs a declaration
// in the layout, a member after declared_ and an entry here with the same name.
TF_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe(Component* owner, TF_OrdemVendaExportacao& list)
    : foundation::TF_DetailGrid5(owner, "F_OrdemVendaExportacaoDetalhe"),
      list_(list),
      declared_(DeclareOrderDetailForm(*this, list)),
      B_Imprimir(find<ui::SpeedButton>("B_Imprimir")),
      B_Integrar_ZOZU(find<ui::SpeedButton>("B_Integrar_ZOZU")),
      DBEdit1(find<ui::DBEdit>("DBEdit1")),
      rgCategoria(find<ui::DBRadioGroup>("rgCategoria")),
      pnlTipo(find<ui::Panel>("pnlTipo")),
      rdgTipo(find<ui::DBRadioGroup>("rdgTipo")),
      dbIntegracao(find<ui::DBText>("dbIntegracao")),
      dbOperacao(find<ui::DBText>("dbOperacao")),
      PageControl1(find<ui::PageControl>("PageControl1")),
      TabDados(find<ui::TabSheet>("TabDados")),
      TabProdutos(find<ui::TabSheet>("TabProdutos")),
      tbContraMarca(find<ui::TabSheet>("tbContraMarca")),
      TabLinhaProducao(find<ui::TabSheet>("TabLinhaProducao")),
      tabOrdemCompra(find<ui::TabSheet>("tabOrdemCompra")),
      TabInvoices(find<ui::TabSheet>("TabInvoices")),
      TabFinanceiro(find<ui::TabSheet>("TabFinanceiro")),
      TabDocumento(find<ui::TabSheet>("TabDocumento")),
      TabDocsAnexos(find<ui::TabSheet>("TabDocsAnexos")),
      tabOrdensPagamento(find<ui::TabSheet>("tabOrdensPagamento")),
      PageControl2(find<ui::PageControl>("PageControl2")),
      tabNegociacao(find<ui::TabSheet>("tabNegociacao")),
      tabCondicao(find<ui::TabSheet>("tabCondicao")),
      tabDadosBancarios(find<ui::TabSheet>("tabDadosBancarios")),
      tabExigencias(find<ui::TabSheet>("tabExigencias")),
      DBEdit4(find<ui::DBEdit>("DBEdit4")),
      b_cliente(find<ui::SpeedButton>("b_cliente")),
      DBEdit5(find<ui::DBEdit>("DBEdit5")),
      b_consignatario(find<ui::SpeedButton>("b_consignatario")),
      DBEdit15(find<ui::DBEdit>("DBEdit15")),
      b_notificado(find<ui::SpeedButton>("b_notificado")),
      DBEdit14(find<ui::DBEdit>("DBEdit14")),
      b_despachante(find<ui::SpeedButton>("b_despachante")),
      DBEdit12(find<ui::DBEdit>("DBEdit12")),
      b_agente(find<ui::SpeedButton>("b_agente")),
      dbeComprador(find<ui::DBEdit>("dbeComprador")),
      b_Comprador(find<ui::SpeedButton>("b_Comprador")),
      DBEdit6(find<ui::DBEdit>("DBEdit6")),
      b_pais(find<ui::SpeedButton>("b_pais")),
      DBEdit8(find<ui::DBEdit>("DBEdit8")),
      b_incoterms(find<ui::SpeedButton>("b_incoterms")),
      DBEdit10(find<ui::DBEdit>("DBEdit10")),
      b_FormaPagamento(find<ui::SpeedButton>("b_FormaPagamento")),
      DBEdit11(find<ui::DBEdit>("DBEdit11")),
      b_moeda(find<ui::SpeedButton>("b_moeda")),
      DBEdit16(find<ui::DBEdit>("DBEdit16")),
      b_banco(find<ui::SpeedButton>("b_banco")),
      dbedtDestinoAbate(find<ui::DBEdit>("dbedtDestinoAbate")),
      btnDestinoAbate(find<ui::SpeedButton>("btnDestinoAbate")),
      edtIdioma(find<ui::DBEdit>("edtIdioma")),
      btnIdioma(find<ui::SpeedButton>("btnIdioma")),
      edtPortoDestino(find<ui::DBEdit>("edtPortoDestino")),
      btnPortoDestino(find<ui::SpeedButton>("btnPortoDestino")),
      edtProforma(find<ui::DBEdit>("edtProforma")),
      btnProforma(find<ui::SpeedButton>("btnProforma")),
      SpeedButton9(find<ui::SpeedButton>("SpeedButton9")),
      SpeedButton10(find<ui::SpeedButton>("SpeedButton10")),
      SpeedButton11(find<ui::SpeedButton>("SpeedButton11")),
      GroupBoxComissao(find<ui::GroupBox>("GroupBoxComissao")),
      DBEdit13(find<ui::DBEdit>("DBEdit13")),
      rgTipoComissao(find<ui::DBRadioGroup>("rgTipoComissao")),
      dbmDadosBanco(find<ui::DBMemo>("dbmDadosBanco")),
      rgPrePagamento(find<ui::DBRadioGroup>("rgPrePagamento")),
      dbTipoExportacao(find<ui::DBLookupComboBox>("dbTipoExportacao")),
      cbValidity(find<ui::DBComboBox>("cbValidity")),
      cbTemperature(find<ui::DBComboBox>("cbTemperature")),
      cbPacking(find<ui::DBComboBox>("cbPacking")),
      cxGrdProdutos(find<ui::GridControl>("cxGrdProdutos")),
      DTVProduto(find<ui::TableView>("DTVProduto")),
      b_AdicionaProduto(find<ui::SpeedButton>("b_AdicionaProduto")),
      SpeedButton8(find<ui::SpeedButton>("SpeedButton8")),
      b_ExcluiProduto(find<ui::SpeedButton>("b_ExcluiProduto")),
      btnCopiar(find<ui::SpeedButton>("btnCopiar")),
      gbAnexos(find<ui::GroupBox>("gbAnexos")),
      cxGrdAnexos(find<ui::GridControl>("cxGrdAnexos")),
      DTVAnexos(find<ui::TableView>("DTVAnexos")),
      SpeedButton5(find<ui::SpeedButton>("SpeedButton5")),
      SpeedButton6(find<ui::SpeedButton>("SpeedButton6")),
      SpeedButton7(find<ui::SpeedButton>("SpeedButton7")),
      grdContraMarca(find<ui::GridControl>("grdContraMarca")),
      grdContraMarcaDBBandedTableView1(find<ui::BandedTableView>("grdContraMarcaDBBandedTableView1")),
      AddContraMarca(find<ui::SpeedButton>("AddContraMarca")),
      AltContraMarca(find<ui::SpeedButton>("AltContraMarca")),
      ExclContraMarca(find<ui::SpeedButton>("ExclContraMarca")),
      cxGrdProducao(find<ui::GridControl>("cxGrdProducao")),
      DbtvProducao(find<ui::TableView>("DbtvProducao")),
      cxGrdEtiquetas(find<ui::GridControl>("cxGrdEtiquetas")),
      DbtvEtiquetas(find<ui::TableView>("DbtvEtiquetas")),
      b_SelecionarTodosEtqOV(find<ui::SpeedButton>("b_SelecionarTodosEtqOV")),
      b_DesmarcarTodosEtqOv(find<ui::SpeedButton>("b_DesmarcarTodosEtqOv")),
      b_InverterSelecaoEtqOV(find<ui::SpeedButton>("b_InverterSelecaoEtqOV")),
      btnTransfEtqOV(find<ui::SpeedButton>("btnTransfEtqOV")),
      cxgOrdemCompra(find<ui::GridControl>("cxgOrdemCompra")),
      cxgOrdemCompraTB(find<ui::TableView>("cxgOrdemCompraTB")),
      b_IncluirOrdemCompra(find<ui::SpeedButton>("b_IncluirOrdemCompra")),
      B_ExcluirOrdemCompra(find<ui::SpeedButton>("B_ExcluirOrdemCompra")),
      b_AlteraOrdemCompra(find<ui::SpeedButton>("b_AlteraOrdemCompra")),
      cxGrid1(find<ui::GridControl>("cxGrid1")),
      DTVInvoice(find<ui::TableView>("DTVInvoice")),
      DTVContainer(find<ui::TableView>("DTVContainer")),
      DTVContainerProduto(find<ui::TableView>("DTVContainerProduto")),
      b_adiciona(find<ui::SpeedButton>("b_adiciona")),
      b_modifica(find<ui::SpeedButton>("b_modifica")),
      b_exclui(find<ui::SpeedButton>("b_exclui")),
      b_LiberarExpedicao(find<ui::SpeedButton>("b_LiberarExpedicao")),
      b_LiberarFaturamento(find<ui::SpeedButton>("b_LiberarFaturamento")),
      SpeedButton15(find<ui::SpeedButton>("SpeedButton15")),
      cxGrid2(find<ui::GridControl>("cxGrid2")),
      DTV_Desconto(find<ui::TableView>("DTV_Desconto")),
      b_AdicionaDesconto(find<ui::SpeedButton>("b_AdicionaDesconto")),
      b_ModificaDesconto(find<ui::SpeedButton>("b_ModificaDesconto")),
      b_ExcluiDesconto(find<ui::SpeedButton>("b_ExcluiDesconto")),
      cxGrdDocumento(find<ui::GridControl>("cxGrdDocumento")),
      DTVDocumento(find<ui::TableView>("DTVDocumento")),
      B_ImprimeDocumento(find<ui::SpeedButton>("B_ImprimeDocumento")),
      B_AdicionaDocumento(find<ui::SpeedButton>("B_AdicionaDocumento")),
      B_ExcluiDocumento(find<ui::SpeedButton>("B_ExcluiDocumento")),
      grdDocsAnexos(find<ui::GridControl>("grdDocsAnexos")),
      grdDocsAnexosDBTableView1(find<ui::TableView>("grdDocsAnexosDBTableView1")),
      btnAdicionarDoc(find<ui::SpeedButton>("btnAdicionarDoc")),
      btnAlterarDoc(find<ui::SpeedButton>("btnAlterarDoc")),
      btnExcluirDoc(find<ui::SpeedButton>("btnExcluirDoc")),
      grdOrdensPagamento(find<ui::GridControl>("grdOrdensPagamento")),
      grdOrdensPagamentoDBTableView1(find<ui::TableView>("grdOrdensPagamentoDBTableView1")),
      pnlResumoFinanceiroOP(find<ui::Panel>("pnlResumoFinanceiroOP")),
      grdInvoice(find<ui::GridControl>("grdInvoice")),
      grdInvoiceDBTableView1(find<ui::TableView>("grdInvoiceDBTableView1")),
      grdInvoiceDBTableView2(find<ui::TableView>("grdInvoiceDBTableView2")),
      Q_ParametroExportacao(find<db::Query>("Q_ParametroExportacao")),
      Q_ParametroMatriz(find<db::Query>("Q_ParametroMatriz")),
      Q_Integracao_ZOZU(find<db::Query>("Q_Integracao_ZOZU")),
      DS_Integracao_ZOZU(find<data_controls::LinkedDataSource>("DS_Integracao_ZOZU")),
      upd_Integracao_ZOZU(find<db::UpdateObject>("upd_Integracao_ZOZU")),
      Q_VerificaIntegracaoFila(find<db::Query>("Q_VerificaIntegracaoFila")),
      Q_TipoExportacao(find<db::Query>("Q_TipoExportacao")),
      DS_TipoExportacao(find<data_controls::LinkedDataSource>("DS_TipoExportacao")),
      Q_Proforma(find<db::Query>("Q_Proforma")),
      Q_AtualizaEmpresaProducaoProforma(find<db::Query>("Q_AtualizaEmpresaProducaoProforma")),
      Q_VerificaOrdemProducao(find<db::Query>("Q_VerificaOrdemProducao")),
      Q_Invoice(find<db::Query>("Q_Invoice")),
      DS_Invoice(find<data_controls::LinkedDataSource>("DS_Invoice")),
      Q_VerificaPedFaturado(find<db::Query>("Q_VerificaPedFaturado")),
      Q_Container(find<db::Query>("Q_Container")),
      DS_Container(find<data_controls::LinkedDataSource>("DS_Container")),
      Q_ContainerProduto(find<db::Query>("Q_ContainerProduto")),
      DS_ContainerProduto(find<data_controls::LinkedDataSource>("DS_ContainerProduto")),
      Q_Desconto(find<db::Query>("Q_Desconto")),
      DS_Desconto(find<data_controls::LinkedDataSource>("DS_Desconto")),
      Upd_Invoice(find<db::UpdateObject>("Upd_Invoice")),
      Upd_Container(find<db::UpdateObject>("Upd_Container")),
      Upd_Desconto(find<db::UpdateObject>("Upd_Desconto")),
      Q_Produto(find<db::Query>("Q_Produto")),
      DS_Produto(find<data_controls::LinkedDataSource>("DS_Produto")),
      Q_Relatorio(find<db::Query>("Q_Relatorio")),
      ppDBEPrincipal(find<foundation::DatasetPipeline>("ppDBEPrincipal")),
      RB_Relatorio(find<foundation::ReportComponent>("RB_Relatorio")),
      ppRep_LayoutB(find<foundation::ReportComponent>("ppRep_LayoutB")),
      Q_ContraMarca(find<db::Query>("Q_ContraMarca")),
      DS_ContraMarca(find<data_controls::LinkedDataSource>("DS_ContraMarca")),
      Q_OrdemLinhaOP(find<db::Query>("Q_OrdemLinhaOP")),
      DS_OrdemLinhaOP(find<data_controls::LinkedDataSource>("DS_OrdemLinhaOP")),
      Q_EtqOv(find<db::Query>("Q_EtqOv")),
      DS_EtqOv(find<data_controls::LinkedDataSource>("DS_EtqOv")),
      Q_OrdemCompra(find<db::Query>("Q_OrdemCompra")),
      DS_OrdemCompra(find<data_controls::LinkedDataSource>("DS_OrdemCompra")),
      Q_OrdemVendaDocumento(find<db::Query>("Q_OrdemVendaDocumento")),
      DS_OrdemVendaDocumento(find<data_controls::LinkedDataSource>("DS_OrdemVendaDocumento")),
      qryDocsAnexos(find<db::Query>("qryDocsAnexos")),
      dsDocsAnexos(find<data_controls::LinkedDataSource>("dsDocsAnexos")),
      Q_Anexos(find<db::Query>("Q_Anexos")),
      DS_Anexos(find<data_controls::LinkedDataSource>("DS_Anexos")),
      Upd_Anexos(find<db::UpdateObject>("Upd_Anexos")),
      Upd_OrdemVendaDocumento(find<db::UpdateObject>("Upd_OrdemVendaDocumento")),
      updDocsAnexos(find<db::UpdateObject>("updDocsAnexos")),
      Q_ResumoFinanceiro(find<db::Query>("Q_ResumoFinanceiro")),
      DS_ResumoFinanceiro(find<data_controls::LinkedDataSource>("DS_ResumoFinanceiro")),
      qryResumoFinanceiroHistorico(find<db::Query>("qryResumoFinanceiroHistorico")),
      dsResumoFinanceiroHistorico(find<data_controls::LinkedDataSource>("dsResumoFinanceiroHistorico")),
      Q_OrdensPagamento(find<db::Query>("Q_OrdensPagamento")),
      DS_OrdensPagamento(find<data_controls::LinkedDataSource>("DS_OrdensPagamento")),
      qryMovimentacaoFinanceira(find<db::Query>("qryMovimentacaoFinanceira")),
      dsMovimentacaoFinanceira(find<data_controls::LinkedDataSource>("dsMovimentacaoFinanceira")),
      qryOPInvoice(find<db::Query>("qryOPInvoice")),
      DSOPInvoice(find<data_controls::LinkedDataSource>("DSOPInvoice")),
      qryInvoiceContrato(find<db::Query>("qryInvoiceContrato")),
      dsInvoiceContrato(find<data_controls::LinkedDataSource>("dsInvoiceContrato")),
      Q_ContratoCambio(find<db::Query>("Q_ContratoCambio")),
      DS_ContratoCambio(find<data_controls::LinkedDataSource>("DS_ContratoCambio")),
      Q_TitulosPagarJurosContrato(find<db::Query>("Q_TitulosPagarJurosContrato")),
      DS_TitulosPagarJurosContrato(find<data_controls::LinkedDataSource>("DS_TitulosPagarJurosContrato")) {
    setCaption("Detalhes Ordem Venda de Exportação");
    // The bind functions run last because they use the references initialised above. The handlers
    // they attach capture this, and the dataset handlers among them have to be detached again in
    // the destructor.
    bindHandlers();
    bindTextPicks();
    bindSaveHandlers();
    bindItemHandlers();
    bindCounterMarkHandlers();
    bindDocumentHandlers();
    bindInvoiceHandlers();
    bindContainerHandlers();
    bindInvoicesTab();
    bindProductionPage();
    bindPurchaseOrderTab();
    bindContainerProductGrid();
    bindDiscountHandlers();
    bindFinanceHandlers();
}

// The members are references, so the datasets outlive this destructor body and may still fire
// events while the rest of the form is torn down. Their handlers capture this and would then run
// on a partly destroyed object, which is why they are cleared here. A dataset handler added in one
// of the bind functions needs its counterpart here or in the matching unbind function.
TF_OrdemVendaExportacaoDetalhe::~TF_OrdemVendaExportacaoDetalhe() {
    Q_Integracao_ZOZU.afterOpen = nullptr;
    Q_Integracao_ZOZU.afterInsert = nullptr;
    Q_Integracao_ZOZU.afterPost = nullptr;
    for (db::Query* child : childrenWritten()) {
        child->afterPost = nullptr;
        child->afterDelete = nullptr;
    }
    // The items have more events bound than the shared afterPost and afterDelete of the written
    // children, so their whole set is listed separately.
    for (Event<db::Dataset&>* event : {&Q_Produto.afterOpen, &Q_Produto.onNewRecord, &Q_Produto.beforeInsert,
                                           &Q_Produto.beforeEdit, &Q_Produto.beforeDelete, &Q_Produto.beforePost,
                                           &Q_Produto.afterPost, &Q_Produto.afterDelete})
        *event = nullptr;
    unbindCounterMarkHandlers();
    unbindDocumentHandlers();
    unbindInvoiceHandlers();
    unbindContainerProductGrid();
    unbindContainerHandlers();
    unbindProductionPage();
    unbindPurchaseOrderTab();
    unbindFinanceHandlers();
    // The global is cleared only if it still points to this form, so destroying an older instance
    // does not wipe out a newer one.
    if (export_order::F_OrdemVendaExportacaoDetalhe == this) export_order::F_OrdemVendaExportacaoDetalhe = nullptr;
}

// ---- the order row ---------------------------------------------------------------------

db::Query& TF_OrdemVendaExportacaoDetalhe::order() const {
    // Fails with a readable message instead of dereferencing null when no table was assigned.
    // Methods that may run before a table is set, such as chosenCategory and buscaParametrosExp,
    // test MainTable themselves and do not come through here.
    if (!MainTable) throw Exception(name() + ": MainTable não informada");
    return *MainTable;
}

db::Field& TF_OrdemVendaExportacaoDetalhe::orderField(const std::string& field) const {
    return order().fieldByName(field);
}

// A missing table counts as not editing, so callers can use this as a guard without testing
// MainTable first.
bool TF_OrdemVendaExportacaoDetalhe::orderEditing() const {
    return MainTable && MainTable->isEditing();
}

// A closed or empty parameter query reads as 0, so a company without a parameter row behaves as if
// each switch were off. Tests for zero are then true as well: in rdgTipoClick such a company gets
// b_AlteraOrdemCompra shown, because INFORMAR_ORDEM_COMPRA reads as 0.
int TF_OrdemVendaExportacaoDetalhe::parameter(const std::string& column) const {
    if (!Q_ParametroExportacao.active() || Q_ParametroExportacao.isEmpty()) return 0;
    return Q_ParametroExportacao.fieldByName(column).asInteger();
}

// The query is closed first so that the new parameter values take effect on the open. Rows posted
// but not yet written would be lost this way, so callers that may have some check updatesPending()
// beforehand, as TabDadosShow does. Parameters not named in the list are not touched.
void TF_OrdemVendaExportacaoDetalhe::reopen(db::Query& query,
                                            const std::vector<std::pair<std::string, Variant>>& params) {
    query.close();
    for (const auto& [name, value] : params) query.paramByName(name).setValue(value);
    query.open();
}

// The radio group comes first because it can be ahead of the row while the user is choosing. With
// no button selected the stored CATEGORIA is used, and without an open table the result is an
// empty string, which the callers treat like any category other than "C".
std::string TF_OrdemVendaExportacaoDetalhe::chosenCategory() const {
    if (rgCategoria.itemIndex() >= 0) return rgCategoria.value();
    return MainTable && MainTable->active() ? MainTable->fieldByName("CATEGORIA").asString() : std::string();
}

// Works like chosenCategory, with TIPO as the fallback. The fallback matters when the row holds a
// type that ConfiguraTiposExportacao does not offer, for example "FE" with
// ATIVA_VENDA_FINS_EXPORTACAO off, since the group then has no button to select for it.
std::string TF_OrdemVendaExportacaoDetalhe::chosenType() const {
    if (rdgTipo.itemIndex() >= 0) return rdgTipo.value();
    return MainTable && MainTable->active() ? MainTable->fieldByName("TIPO").asString() : std::string();
}

// ---- handlers ----------------------------------------------------------------------------

void TF_OrdemVendaExportacaoDetalhe::bindHandlers() {
    B_Imprimir.onClick = [this](Component* sender) { B_ImprimirClick(sender); };
    // The lookup family: the button searches, F3 in the edit clicks an
    // enabled button, the exit turns the code into its description.
    auto f3 = [](ui::SpeedButton& button) {
        // The capture refers to the button component itself, not to the parameter of f3, so the
        // handler remains valid after f3 has returned. The enabled test keeps F3 from opening a
        // search that the disabled button would refuse, such as the proforma search after
        // buscaParametrosExp has locked it.
        return [&button](Component*, ui::Key& key, ui::ShiftState) {
            if (key == ui::keys::F3 && button.enabled()) button.click();
        };
    };
    for (const OrderLookup& lookup : OrderLookups()) {
        auto& edit = find<ui::DBEdit>(lookup.edit);
        auto& button = find<ui::SpeedButton>(lookup.button);
        // The handlers keep a reference to the lookup entry instead of a copy, so the list
        // returned by OrderLookups must live as long as the form and must not be rebuilt
        // meanwhile.
        button.onClick = [this, &lookup](Component*) { LookupSearch(lookup); };
        edit.onKeyDown = f3(button);
        edit.onExit = [this, &lookup](Component*) { LookupExit(lookup); };
    }
    // Country, currency and language have exit handlers of their own, so they are bound separately
    // from the lookup family. An empty result means nothing was chosen and leaves the field as it
    // was. After a choice the exit handler is called directly, because the code was set from the
    // program and the user has not left the edit.
    b_pais.onClick = [this](Component*) {
        if (DBEdit6.canFocus()) DBEdit6.setFocus();
        const Variant code = SearchOrder(CountrySearchSql(), {});
        if (code.isNullOrEmpty()) return;
        setOrderField("CODIGO_PAIS", code);
        DBEdit6Exit(this);
    };
    DBEdit6.onKeyDown = f3(b_pais);
    DBEdit6.onExit = [this](Component* sender) { DBEdit6Exit(sender); };
    b_moeda.onClick = [this](Component*) {
        if (DBEdit11.canFocus()) DBEdit11.setFocus();
        const Variant code = SearchOrder(CurrencySearchSql(), {});
        if (code.isNullOrEmpty()) return;
        setOrderField("CODIGO_MOEDA", code);
        DBEdit11Exit(this);
    };
    DBEdit11.onKeyDown = f3(b_moeda);
    DBEdit11.onExit = [this](Component* sender) { DBEdit11Exit(sender); };
    b_FormaPagamento.onClick = [this](Component* sender) { b_FormaPagamentoClick(sender); };
    DBEdit10.onKeyDown = f3(b_FormaPagamento);
    DBEdit10.onExit = [this](Component* sender) { DBEdit10Exit(sender); };
    btnDestinoAbate.onClick = [this](Component* sender) { btnDestinoAbateClick(sender); };
    dbedtDestinoAbate.onKeyDown = f3(btnDestinoAbate);
    dbedtDestinoAbate.onExit = [this](Component* sender) { dbedtDestinoAbateExit(sender); };
    btnIdioma.onClick = [this](Component*) {
        if (edtIdioma.canFocus()) edtIdioma.setFocus();
        const Variant code = SearchOrder(LanguageSearchSql(), {});
        if (code.isNullOrEmpty()) return;
        setOrderField("ID_IDIOMA", code);
        edtIdiomaExit(this);
    };
    edtIdioma.onExit = [this](Component* sender) { edtIdiomaExit(sender); };
    btnPortoDestino.onClick = [this](Component* sender) { btnPortoDestinoClick(sender); };
    edtPortoDestino.onKeyDown = f3(btnPortoDestino);
    edtPortoDestino.onExit = [this](Component* sender) { edtPortoDestinoExit(sender); };
    btnProforma.onClick = [this](Component* sender) { btnProformaClick(sender); };
    edtProforma.onKeyDown = f3(btnProforma);
    edtProforma.onExit = [this](Component* sender) { edtProformaExit(sender); };
    SpeedButton9.onClick = [this](Component* sender) { SpeedButton9Click(sender); };
    SpeedButton10.onClick = [this](Component* sender) { SpeedButton10Click(sender); };
    SpeedButton11.onClick = [this](Component* sender) { SpeedButton11Click(sender); };
    GroupBoxComissao.onEnter = [this](Component* sender) { GroupBoxComissaoEnter(sender); };

    // Category and type: click, enter and exit run their handlers; a change
    // of the value shown (while an order is open here) re-applies the pages.
    for (ui::NotifyEvent* event : {&rgCategoria.onClick, &rgCategoria.onEnter, &rgCategoria.onExit})
        *event = [this](Component* sender) { rgCategoriaClick(sender); };
    for (ui::NotifyEvent* event : {&rdgTipo.onClick, &rdgTipo.onEnter, &rdgTipo.onExit})
        *event = [this](Component* sender) { rdgTipoClick(sender); };
    // The visible() test ignores changes that occur while the form is still being filled before it
    // is shown; FormShow applies the pages itself. ConfiguraAbasCategoria ends in
    // buscaParametrosExp, so moving an order under edit from category "C" to another one also
    // clears its proforma number, key and importer.
    auto valueChanged = [this](Component* sender) {
        if (!visible()) return;
        // The choice reaches the row at once: the pages and the proforma
        // follow it, and later changes of the row must not undo it.
        if (auto* group = dynamic_cast<ui::DBRadioGroup*>(sender)) group->updateRecord();
        ConfiguraAbasCategoria();
    };
    rgCategoria.onChange = valueChanged;
    rdgTipo.onChange = valueChanged;
    PageControl1.onChange = [this](Component* sender) { PageControl1Change(sender); };
    onDestroy = [this](Component* sender) { FormDestroy(sender); };
}

// ---- lifecycle ---------------------------------------------------------------------------

void TF_OrdemVendaExportacaoDetalhe::FormCreate(Component* Sender) {
    // The base class runs first, and OnCommit is set after it. The dialogs are created once with
    // the form and reached through their global pointers; FormDestroy has to release each of them,
    // so a dialog added here needs a block there too.
    foundation::TF_DetailGrid5::FormCreate(Sender);
    // A save writes, with the order row, the products of a proforma the
    // user accepted on its post.
    // A deleted order's released companies go with it.
    OnCommit = [this](bool deletion) {
        // orderBeingDeleted_ holds a key only while ExcluiRegistro is running. The commit of a
        // deletion therefore has to happen inside that call, otherwise this branch would receive a
        // null key.
        if (!deletion) list_.writeProformaProducts();
        else removeCompaniesOfMissingOrder(orderBeingDeleted_);
    };
    F_OrdemVendaExportacaoComplemento = &ui::createForm<TF_OrdemVendaExportacaoComplemento>(*this, list_);
    F_OrdemVendaExportacaoDetalheProduto = &ui::createForm<TF_OrdemVendaExportacaoDetalheProduto>(*this, *this);
    F_OrdemVendaExportacaoDetalheContraMarca = &ui::createForm<TF_OrdemVendaExportacaoDetalheContraMarca>(*this, *this);
    F_OrdemVendaExportacaoCopia = &ui::createForm<TF_OrdemVendaExportacaoCopia>(*this, *this);
    F_OrdemVendaExportacaoDetalheDocsAnexos = &ui::createForm<TF_OrdemVendaExportacaoDetalheDocsAnexos>(*this, *this);
    F_OrdemVendaExportacaoDetalheDesconto = &ui::createForm<TF_OrdemVendaExportacaoDetalheDesconto>(*this, *this);
    createInvoiceEditor();
    createContainerEditor();
    // Does nothing when the table is not open yet. FormShow calls it again once there is a row, so
    // the types offered match the company of the order shown.
    ConfiguraTiposExportacao();
}

// Each global pointer is set to null before its dialog is destroyed, so code that runs during the
// destruction finds no dialog instead of a dying one. The null tests also make these blocks
// harmless if the handler runs a second time.
void TF_OrdemVendaExportacaoDetalhe::FormDestroy(Component*) {
    if (TF_OrdemVendaExportacaoDetalheProduto* dialog = F_OrdemVendaExportacaoDetalheProduto) {
        F_OrdemVendaExportacaoDetalheProduto = nullptr;
        dialog->destroying();
        free(*dialog);
    }
    if (TF_OrdemVendaExportacaoDetalheContraMarca* dialog = F_OrdemVendaExportacaoDetalheContraMarca) {
        F_OrdemVendaExportacaoDetalheContraMarca = nullptr;
        dialog->destroying();
        free(*dialog);
    }
    if (TF_OrdemVendaExportacaoCopia* dialog = F_OrdemVendaExportacaoCopia) {
        F_OrdemVendaExportacaoCopia = nullptr;
        dialog->destroying();
        free(*dialog);
    }
    if (TF_OrdemVendaExportacaoDetalheDocsAnexos* dialog = F_OrdemVendaExportacaoDetalheDocsAnexos) {
        F_OrdemVendaExportacaoDetalheDocsAnexos = nullptr;
        dialog->destroying();
        free(*dialog);
    }
    if (TF_OrdemVendaExportacaoDetalheDesconto* dialog = F_OrdemVendaExportacaoDetalheDesconto) {
        F_OrdemVendaExportacaoDetalheDesconto = nullptr;
        dialog->destroying();
        free(*dialog);
    }
    releaseInvoiceEditor();
    releaseContainerEditor();
    if (TF_OrdemVendaExportacaoComplemento* dialog = F_OrdemVendaExportacaoComplemento) {
        F_OrdemVendaExportacaoComplemento = nullptr;
        dialog->destroying();
        free(*dialog);
    }
}

// The order of the steps matters. Values of the row are remembered before buscaParametrosExp can
// change it, the parameters are loaded before anything calls parameter(), and the financial switch
// is read before ConfiguraAbasCategoria uses it for the finance tab. The state is taken once at
// the start, so the later steps for new orders all agree on what a new order is.
void TF_OrdemVendaExportacaoDetalhe::FormShow(Component* Sender) {
    foundation::TF_DetailGrid5::FormShow(Sender);
    db::Query& row = order();
    const bool inserting = row.state() == db::DatasetState::Insert;
    const Variant salesOrderId = orderField("ID_ORDEM_VENDA").value();

    // Has to be read before buscaParametrosExp, which sets NUMERO_PROFORMA to null on an order
    // under edit whose category or company does not use proformas.
    numeroProformaOld = orderField("NUMERO_PROFORMA").asString();
    // buscaParametrosExp compares the order's company with this value to decide whether
    // Q_ParametroMatriz must be loaded, so it has to be set first.
    empresaMatriz = foundation::GetEmpresaMatriz(orderField("CODIGO_EMPRESA").asFloat());
    // An order with no FECHAMENTO offers to close the shipping, one with a value offers to undo
    // the closing.
    SpeedButton15.setCaption(orderField("FECHAMENTO").isNull() ? "&Encerrar Expedição"
                                                                 : "&Desfazer Encerramento Expedição");
    // The form is reused for different orders. Without this reset the pages loaded for the
    // previous order would count as loaded and keep showing its rows.
    reiniciaControlesTela();
    PageControl1.setActivePage(&TabDados);
    buscaParametrosExp();
    ConfiguraTiposExportacao();
    Q_Integracao_ZOZU.close();
    if (inserting) {
        // The list binds the queue row's key of an existing order; a new
        // order has none yet.
        Q_Integracao_ZOZU.paramByName("chave").setValue(salesOrderId);
        Q_Integracao_ZOZU.paramByName("codigo_empresa").setValue(orderField("CODIGO_EMPRESA").value());
    }
    Q_Integracao_ZOZU.open();
    // Hidden only for the first part of the preparation: ConfiguraAbasCategoria, further down,
    // shows the tab again for category "C".
    TabDocumento.setTabVisible(false);
    cxGrdProducao.setVisible(parameter("DISTRIBUI_PRODUCAO_ENCOMENDADA") == 1);
    enablePrintDocument();
    DTVInvoice.findColumn("DTVInvoiceVALOR_MOEDA_NACIONAL")
        ->setCaption("Valor " + orderField("CIFRA_MOEDA_NACIONAL").asString());
    DTVInvoice.findColumn("DTVInvoiceVALOR_MOEDA_VENDA")->setCaption("Valor " + orderField("CIFRA_MOEDA").asString());
    applyFobColumns();
    prepareTempFolder();

    // Called directly so that the invoices, containers and container products are loaded even if
    // making TabDados the active page raised no change event. DBEdit6Exit and the later steps then
    // find those datasets open.
    TabDadosShow(this);
    // A new order may not have a key yet, in which case 0 is passed in its place.
    HabilitaMoeda(salesOrderId.isNullOrEmpty() ? 0 : salesOrderId.toDouble());
    try {
        DBEdit6Exit(this);
    } catch (const EAbort&) {
        // A refusal of the stored destination was shown; the order still opens.
    }
    HabilitaPrePagamento();
    BloqueiaCamposProforma();

    // Category and type can be chosen only while the order is being inserted; for an existing
    // order they are fixed, and the tabs follow the stored values.
    rgCategoria.setEnabled(inserting);
    rdgTipo.setEnabled(inserting);

    // Only the first column of the result matters, and the control is on when it equals 1. The
    // answer shows or hides the account column and the summary panel here and, through
    // ConfiguraAbasCategoria, the finance tab, so it has to be known before that call.
    db::Query control;
    control.setDatabaseName("Data_Base");
    control.sql().setText(FinancialControlSql());
    control.paramByName("codigo_empresa").setValue(orderField("CODIGO_EMPRESA").value());
    control.open();
    vAtivaControleFinanceiroNaOrdemPagamento = control.field(0).asInteger() == 1;
    grdOrdensPagamentoDBTableView1.findColumn("grdOrdensPagamentoDBTableView1NUMERO_CONTA")
        ->setVisible(vAtivaControleFinanceiroNaOrdemPagamento);
    pnlResumoFinanceiroOP.setVisible(vAtivaControleFinanceiroNaOrdemPagamento);
    // The summary is queried only when its panel is visible, which saves the query for companies
    // without the control.
    if (vAtivaControleFinanceiroNaOrdemPagamento) reopen(Q_ResumoFinanceiro, {{"id_ordem_venda", salesOrderId}});

    ConfiguraAbasCategoria();
    // A new order starts with the trade name of the company open in the list as its MARCA.
    // Existing orders keep theirs, because this runs on insert only.
    if (inserting && list_.Q_Empresa.active())
        setOrderField("MARCA", list_.Q_Empresa.fieldByName("NOME_FANTASIA").value());
    // Must follow the opening of Q_Integracao_ZOZU, whose CHAVE it compares with the order. The
    // two texts are blanked after it for a new order, so that nothing from an earlier queue row is
    // shown.
    applyIntegration();
    if (inserting) {
        dbIntegracao.setCaption("");
        dbOperacao.setCaption("");
    }
    CarregaOrdensCompra();
    // Called by hand because no click has happened yet; this brings the type panel and the
    // production and purchase-order tabs in line with the row just opened.
    rgCategoriaClick(this);
    rdgTipoClick(this);

    tbContraMarca.setTabVisible(orderField("EXIGE_CONTROLE_CONTRA_MARCA").asInteger() == 1);
    CarregaContraMarcas();
    reopen(qryResumoFinanceiroHistorico, {{"id_ordem_venda", salesOrderId}});

    CarregaSugestoesValidity();
    CarregaSugestoesTemperature();
    CarregaSugestoesPacking();
}

// The purchase orders are read again on each activation, in addition to the load in FormShow, so
// changes made while another window was in front appear when the user comes back.
void TF_OrdemVendaExportacaoDetalhe::FormActivate(Component* Sender) {
    foundation::TF_DetailGrid5::FormActivate(Sender);
    if (containerLevelsReadOnly()) lockContainerLevelsForReading();
    CarregaOrdensCompra();
}

// The state and the key are read before the base class runs, since its handling of the close may
// post or cancel the row and the insert state would be gone. newOrder therefore says how the order
// stood when the close began, not whether it was saved. An Action of None means the form stays
// open, so its datasets must stay open too.
void TF_OrdemVendaExportacaoDetalhe::FormClose(Component* Sender, ui::CloseAction& Action) {
    const bool newOrder = MainTable && MainTable->state() == db::DatasetState::Insert;
    const Variant salesOrderId = newOrder ? orderField("ID_ORDEM_VENDA").value() : Variant::null();
    foundation::TF_DetailGrid5::FormClose(Sender, Action);
    if (Action == ui::CloseAction::None) return;
    // The companies ticked for a new order were written at once; an order
    // left unsaved leaves none behind.
    if (newOrder) removeCompaniesOfMissingOrder(salesOrderId);
    Q_Invoice.close();
    Q_Container.close();
    Q_ContainerProduto.close();
    // Discounts the user chose not to save are not written with another order.
    if (Q_Desconto.active()) {
        // An edit in progress is cancelled first, then the rows already posted but not written.
        // Cancelling the updates alone would leave the question of the half-entered row open.
        if (Q_Desconto.isEditing()) Q_Desconto.cancel();
        Q_Desconto.cancelUpdates();
    }
    if (Q_OrdemVendaDocumento.isEditing()) Q_OrdemVendaDocumento.cancel();
    Q_OrdemVendaDocumento.close();
}

// The key is remembered before the base class deletes the row, because OnCommit needs it when the
// row can no longer supply it. A table that is closed, empty or without an ID_ORDEM_VENDA column
// gives null, so this also works for a table other than the order's.
void TF_OrdemVendaExportacaoDetalhe::ExcluiRegistro(db::Query& MTable, bool Pergunta, ui::ModalResult Retorno) {
    // Resets the remembered key on every way out, including an exception from the base class. A
    // key left behind would make a later deletion commit act on the wrong order.
    struct Deleting {
        Variant& order;
        ~Deleting() { order = Variant::null(); }
    } deleting{orderBeingDeleted_};
    orderBeingDeleted_ = MTable.active() && !MTable.isEmpty() && MTable.findField("ID_ORDEM_VENDA")
                             ? MTable.fieldByName("ID_ORDEM_VENDA").value()
                             : Variant::null();
    foundation::TF_DetailGrid5::ExcluiRegistro(MTable, Pergunta, Retorno);
}

// TabDados and tabOrdensPagamento have no flag here because they are loaded on each visit. The
// first flag covers the items and the attachments together, as CarregaAbaProdutos loads both.
void TF_OrdemVendaExportacaoDetalhe::reiniciaControlesTela() {
    abriuProdutosInvoice = abriuProducao = abriuInvoice = abriuFinanceiro = abriuRemessaArmazem = abriuDocumentos =
        abriuDocsAnexos = false;
}

// ---- export parameters ------------------------------------------------------------------

void TF_OrdemVendaExportacaoDetalhe::buscaParametrosExp() {
    // Reads the switches for the order's company and locks or opens the proforma fields
    // accordingly. It runs again whenever the category changes, so both branches set the same
    // controls in full and neither relies on what the other left behind.
    if (!MainTable || !MainTable->active()) return;
    reopen(Q_ParametroExportacao, {{"codigo_empresa", orderField("CODIGO_EMPRESA").value()}});
    ui::GridColumn* released = DbtvProducao.findColumn("DbtvProducaoLIBERADO");
    // A proforma needs both the company's switch and category "C". With UTILIZA_PROFORMA = 1 and
    // category "C" the field opens and becomes mandatory; with the same switch and any other
    // category it is locked, grey and optional.
    if (parameter("UTILIZA_PROFORMA") != 1 || chosenCategory() != "C") {
        edtProforma.setReadOnly(true);
        edtProforma.setColor(ui::Color::BtnFace);
        btnProforma.setEnabled(false);
        obrigaInformarProforma = false;
        released->setReadOnly(false);
        // The stored proforma is cleared only on a row that is already being edited. Merely
        // viewing an order therefore leaves its data alone, even when the company has since
        // stopped using proformas.
        if (orderEditing()) {
            setOrderField("NUMERO_PROFORMA", Variant::null());
            setOrderField("ID_PROFORMA", Variant::null());
            setOrderField("IMPORTADOR_PROFORMA", Variant::null());
        }
    } else {
        edtProforma.setReadOnly(false);
        edtProforma.setColor(ui::Color::Window);
        btnProforma.setEnabled(true);
        obrigaInformarProforma = true;
        // Releasing production companies by hand is blocked only where a proforma is in use and
        // DISTRIBUI_PRODUCAO_ENCOMENDADA is 1. In the other branch the column can be edited
        // whatever that switch says.
        released->setReadOnly(parameter("DISTRIBUI_PRODUCAO_ENCOMENDADA") == 1);
    }
    // When the order already belongs to empresaMatriz, Q_ParametroMatriz is not reopened and may
    // be closed or still hold an earlier company, so code that reads it has to make the same
    // comparison.
    if (orderField("CODIGO_EMPRESA").asFloat() != empresaMatriz)
        reopen(Q_ParametroMatriz, {{"codigo_empresa_matriz", empresaMatriz}});
}

// Rebuilds the type buttons from OrderTypes for the order's company. Captions and values are
// filled in step, so the button at an index stores the value at that index. With
// ATIVA_VENDA_FINS_EXPORTACAO = 1 there are four buttons in four columns; otherwise "FE" is
// skipped and three remain on one line.
void TF_OrdemVendaExportacaoDetalhe::ConfiguraTiposExportacao() {
    if (!MainTable || !MainTable->active()) return;
    reopen(Q_ParametroExportacao, {{"codigo_empresa", orderField("CODIGO_EMPRESA").value()}});
    const bool exportPurposes = parameter("ATIVA_VENDA_FINS_EXPORTACAO") == 1;
    std::vector<std::string> captions, values;
    for (const OrderType& type : OrderTypes()) {
        if (std::string(type.value) == "FE" && !exportPurposes) continue;
        captions.push_back(type.caption);
        values.push_back(type.value);
    }
    rdgTipo.setItems(captions);
    rdgTipo.setValues(values);
    rdgTipo.setColumns(static_cast<int>(captions.size()));
}

// Without a parameter row the columns keep their present state, unlike elsewhere, where
// parameter() would read 0 and switch FOB off. With FOB on, the items show FOB price and freight
// and the plain unit price becomes read-only. Freight moves between grid levels: with FOB it is
// shown on the container's products, without it on the container.
void TF_OrdemVendaExportacaoDetalhe::applyFobColumns() {
    if (!Q_ParametroExportacao.active() || Q_ParametroExportacao.isEmpty()) return;
    const bool fob = parameter("UTILIZA_VALOR_BASE_FOB") == 1;
    // Grid columns are named after their view followed by the field, so DTVProduto and
    // "VALOR_FRETE" give "DTVProdutoVALOR_FRETE". The result is dereferenced at once, so renaming
    // a view or a column requires renaming the other as well.
    auto column = [](ui::TableView& view, const std::string& field) -> ui::GridColumn& {
        return *view.findColumn(view.name() + field);
    };
    column(DTVProduto, "VALOR_UNITARIO_FOB").setVisible(fob);
    column(DTVProduto, "VALOR_FRETE").setVisible(fob);
    column(DTVProduto, "VALOR_UNITARIO").setReadOnly(fob);
    column(DTVProduto, "VALOR_UNITARIO").setContentColor(fob ? cxStyle15 : cxStyle20);
    column(DTVContainer, "VALOR_FRETE").setVisible(!fob);
    column(DTVContainerProduto, "VALOR_UNITARIO_FOB").setVisible(fob);
    column(DTVContainerProduto, "VALOR_TOTAL_FOB").setVisible(fob);
    column(DTVContainerProduto, "VALOR").setVisible(true);
    column(DTVContainerProduto, "VALOR_FRETE").setVisible(fob);
}

// Shows or hides everything that concerns the integration. Without it, adding and deleting
// invoices is open; with it, ZOZU_PERMITE_EDITAR_INVOICE decides. It relies on both the parameters
// and the integration query having been opened earlier by FormShow.
void TF_OrdemVendaExportacaoDetalhe::applyIntegration() {
    const bool integration = parameter("UTILIZA_INTEGRACAO_ZOZU") == 1;
    for (const char* label : {"lblTipoExportacao", "lblIntegracao", "lblOperacao"})
        find<ui::Label>(label).setVisible(integration);
    B_Integrar_ZOZU.setVisible(integration);
    dbTipoExportacao.setVisible(integration);
    dbIntegracao.setVisible(integration);
    dbOperacao.setVisible(integration);
    if (!integration) {
        b_adiciona.setEnabled(true);
        b_exclui.setEnabled(true);
        return;
    }
    const bool editInvoice = parameter("ZOZU_PERMITE_EDITAR_INVOICE") == 1;
    b_adiciona.setEnabled(editInvoice);
    b_exclui.setEnabled(editInvoice);
    Adiciona1.setEnabled(editInvoice);
    Exclui1.setEnabled(editInvoice);
    Q_TipoExportacao.close();
    Q_TipoExportacao.open();
    dbTipoExportacao.setEnabled(true);
    dbIntegracao.setEnabled(true);
    dbOperacao.setEnabled(true);
    // The default is given only where the field is null, so a type the user has already chosen is
    // kept.
    if (orderField("TIPO_EXPORTACAO_ZOZU").isNull()) setOrderField("TIPO_EXPORTACAO_ZOZU", "01");
    if (orderEditing()) {
        // True when the queue has no row for this very order: the query is closed, empty, or
        // positioned on another key. With CHAVE 512 and order 513 the button is enabled; with 513
        // in both it is disabled. The closed and empty tests come first so that CHAVE is read only
        // when there is a row.
        const bool noRow = !Q_Integracao_ZOZU.active() || Q_Integracao_ZOZU.isEmpty() ||
                              Q_Integracao_ZOZU.fieldByName("CHAVE").asFloat() !=
                                  orderField("ID_ORDEM_VENDA").asFloat();
        B_Integrar_ZOZU.setEnabled(noRow);
    }
}

void TF_OrdemVendaExportacaoDetalhe::prepareTempFolder() {
    // Appending an empty path adds a trailing separator if there is none, so "/tmp" becomes
    // "/tmp/" and a folder that already ends in one is unchanged. File names can then be joined to
    // TempDir directly.
    TempDir = (std::filesystem::path(SystemTempFolder()) / "").string();
    // The session's own folder, made when a file is first written into it
    // (a file that cannot be written there reports why).
    TempQuelm = SessionTempFolderName();
}

// ---- pages ----------------------------------------------------------------------------

void TF_OrdemVendaExportacaoDetalhe::TabDadosShow(Component*) {
    // Runs on opening and on each return to the page. The parameters are reopened first because
    // the invoice query takes UTILIZA_VALOR_BASE_FOB as one of its own parameters, and 0 is passed
    // when the company has no parameter row.
    if (!MainTable || !MainTable->active()) return;
    reopen(Q_ParametroExportacao, {{"codigo_empresa", orderField("CODIGO_EMPRESA").value()}});
    // Invoices not yet written (a refused save keeps them) are not dropped.
    if (!Q_Invoice.active() || !Q_Invoice.updatesPending())
        reopen(Q_Invoice, {{"id_ordem_venda", orderField("ID_ORDEM_VENDA").value()},
                           {"utiliza_valor_base_fob", Variant(parameter("UTILIZA_VALOR_BASE_FOB"))}});
    // The invoices' containers and their products, as the grid shows them.
    for (db::Query* child : {&Q_Container, &Q_ContainerProduto})
        if (!child->active() || !child->updatesPending())
            reopen(*child, {{"id_ordem_venda", orderField("ID_ORDEM_VENDA").value()}});
    // Needs the invoice query open, since whether the order already has invoices decides how the
    // commission fields are set up.
    ConfiguraCamposComissao(Q_Invoice.isEmpty());
    PageControl2.setActivePage(&tabNegociacao);
    // Handles the queued events at once so that the page is drawn. Other handlers can run before
    // this call returns, so nothing after it should assume that the form's state is unchanged.
    application().processMessages();
}

// Most pages are loaded on their first visit to an order and then left alone. Each flag is set
// after its load, so a load that raises an exception is tried again on the next visit. A new page
// loaded this way also needs its flag reset in reiniciaControlesTela.
void TF_OrdemVendaExportacaoDetalhe::PageControl1Change(Component* Sender) {
    if (PageControl1.activePage() == &TabDados) TabDadosShow(Sender);
    if (PageControl1.activePage() == &TabProdutos) {
        // The order row is posted (pending, not saved) and edited again.
        if (orderEditing() && !postingOrder_) {
            // Posting the row can run handlers that change the page and lead back here; the flag
            // stops a second post inside the first. Done lowers it again even if the post raises
            // an exception, otherwise the order would no longer be posted on later visits to this
            // page.
            postingOrder_ = true;
            struct Done {
                bool& flag;
                ~Done() { flag = false; }
            } done{postingOrder_};
            // The post makes the entered header values part of the row before the items are
            // loaded, and the edit puts the order back into the state the user left it in. If the
            // post is refused, the exception skips both the edit and the load of the items.
            order().post();
            order().edit();
        }
        CarregaAbaProdutos();
    }
    if (PageControl1.activePage() == &TabLinhaProducao && !abriuProducao) {
        CarregaEmpresasProducao();
        CarregaEtiquetasOrdem();
        abriuProducao = true;
    }
    if (PageControl1.activePage() == &TabInvoices && !abriuInvoice) {
        CarregaInvoices();
        abriuInvoice = true;
    }
    if (PageControl1.activePage() == &TabFinanceiro && !abriuFinanceiro) {
        loadFinancePage();
        abriuFinanceiro = true;
    }
    if (PageControl1.activePage() == &TabDocumento && !abriuDocumentos) {
        CarregaDocumentos();
        abriuDocumentos = true;
    }
    if (PageControl1.activePage() == &TabDocsAnexos && !abriuDocsAnexos) {
        CarregaDocsAnexos();
        abriuDocsAnexos = true;
    }
    // No flag here: the payment orders are read again on each visit.
    if (PageControl1.activePage() == &tabOrdensPagamento) loadPaymentOrdersPage();
}

// The test is inside the method, so any caller can ask for the items without reading them twice. A
// second load would replace the rows already in the grids.
void TF_OrdemVendaExportacaoDetalhe::CarregaAbaProdutos() {
    if (abriuProdutosInvoice) return;
    CarregaProdutos();
    CarregaAnexos();
    abriuProdutosInvoice = true;
}

// Sets the tabs that depend on the category; the production and purchase-order tabs are left to
// rdgTipoClick. For example, category "C" with the financial control off shows the invoices but no
// finance tab.
void TF_OrdemVendaExportacaoDetalhe::ConfiguraAbasCategoria() {
    const bool withContract = chosenCategory() == "C";
    TabInvoices.setTabVisible(withContract);
    TabDocumento.setTabVisible(withContract);
    TabDocsAnexos.setTabVisible(withContract);
    tabOrdensPagamento.setTabVisible(withContract);
    TabFinanceiro.setTabVisible(withContract && vAtivaControleFinanceiroNaOrdemPagamento);
    // The proforma fields depend on the category too, so they are set again here. On an order
    // under edit this can clear the proforma, not just lock it.
    buscaParametrosExp();
}

// The type has a meaning only for category "C", so its panel is hidden and disabled for the
// others. Serves click, enter and exit alike and is also called by FormShow, so it must give the
// same result however often it runs.
void TF_OrdemVendaExportacaoDetalhe::rgCategoriaClick(Component* Sender) {
    const bool withContract = chosenCategory() == "C";
    pnlTipo.setEnabled(withContract);
    pnlTipo.setVisible(withContract);
    // The production and purchase-order pages follow the category at once.
    rdgTipoClick(Sender);
}

void TF_OrdemVendaExportacaoDetalhe::rdgTipoClick(Component*) {
    if (chosenCategory() != "C") {
        // Orders without contract have neither production nor purchase orders,
        // whatever the order shown before showed.
        TabLinhaProducao.setTabVisible(false);
        tabOrdemCompra.setTabVisible(false);
        return;
    }
    const std::string tipo = chosenType();
    // With this switch at 1 the purchase-order tab is there for every type of category "C"; at 0
    // only for "IC". So "ED" shows production and purchase orders with 1 and production alone with
    // 0, while "IE" with 0 shows neither. The button that alters a purchase order goes the other
    // way and appears only at 0.
    const bool showPurchaseOrder = parameter("INFORMAR_ORDEM_COMPRA") == 1;
    TabLinhaProducao.setTabVisible(tipo == "ED");
    b_AlteraOrdemCompra.setVisible(parameter("INFORMAR_ORDEM_COMPRA") == 0);
    tabOrdemCompra.setTabVisible(tipo == "IC" || showPurchaseOrder);
}

// ---- operations of the pages -----------------------------------------------------------------

bool TF_OrdemVendaExportacaoDetalhe::ExcluiDistribuicaoProducao(double salesOrderId, double codigoEmpresa) {
    // Deletes by order and company together, so the distribution of other companies in the same
    // order stays. The result is true whenever the method returns, so a failure can reach the
    // caller only as an exception. Both arguments are doubles, and swapping them would compile
    // without complaint; the order comes first.
    db::Query deletion;
    deletion.setDatabaseName("Data_Base");
    deletion.sql().setText(DeleteProductionDistributionSql());
    deletion.paramByName("CODIGO_EMPRESA").setAsFloat(codigoEmpresa);
    deletion.paramByName("ID_ORDEM_VENDA").setAsFloat(salesOrderId);
    deletion.execSql();
    return true;
}

// Skips the query when the tab is hidden. rdgTipoClick must therefore have set the tabs for the
// present category and type before this is called.
void TF_OrdemVendaExportacaoDetalhe::CarregaEmpresasProducao() {
    if (!TabLinhaProducao.tabVisible()) return;
    reopen(Q_OrdemLinhaOP, {{"ID_ORDEM_VENDA", orderField("ID_ORDEM_VENDA").value()}});
}

// Follows the same rule as CarregaEmpresasProducao: no labels are read while the production tab is
// hidden.
void TF_OrdemVendaExportacaoDetalhe::CarregaEtiquetasOrdem() {
    if (!TabLinhaProducao.tabVisible()) return;
    reopen(Q_EtqOv, {{"ID_ORDEM_VENDA", orderField("ID_ORDEM_VENDA").value()}});
}

// Names the transport columns after the current invoice's mode. The grid has one set of headings
// for all rows, so they describe the invoice the cursor is on. A mode "R" gives "No. Veículo" and
// hides the cargo deadline, which the entries for "M" and "A" show.
void TF_OrdemVendaExportacaoDetalhe::AjustaColunasTransporte() {
    auto column = [this](const char* field) -> ui::GridColumn& {
        return *DTVInvoice.findColumn(std::string("DTVInvoice") + field);
    };
    const std::string mode = Q_Invoice.active() ? Q_Invoice.fieldByName("MODO_TRANSPORTE").asString() : std::string();
    column("NOME_NAVIO").setWidth(110);
    struct Captions {
        const char* mode;
        const char* vessel;
        const char* document;
        const char* data;
        bool deadLine;
    };
    static const Captions kModes[] = {
        {"M", "Navio", "Número BL", "Data BL", true},
        {"A", "No. Vôo", "Número AWB", "Data AWB", true},
        {"R", "No. Veículo", "Número Doc. Transporte", "Data Doc. Transporte", false},
    };
    for (const Captions& captions : kModes) {
        // An empty or unknown mode matches no entry, so headings and deadline column stay as they
        // were for the last known mode; just the width is set in every case.
        if (mode != captions.mode) continue;
        column("NOME_NAVIO").setCaption(captions.vessel);
        column("NUMERO_BL").setCaption(captions.document);
        column("DATA_BL").setCaption(captions.data);
        column("DEAD_LINE_CARGA").setVisible(captions.deadLine);
    }
}

}  // namespace quelm::export_order
