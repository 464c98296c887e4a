/*
 * Builds the order detail form out of tables: rows of names, captions and properties become
 * queries, data sources, controls, field bindings and grids. DeclareOrderDetailForm is the entry
 * point, and the helpers in the unnamed namespace each do one stage for it. The stages are tied
 * together only by component names, which are looked up again on the form, so a component has to
 * be made before a later stage asks for it. That fixes the order: datasets and sources first, then
 * the controls, then bindings and choices, then the grids, and last the parts declared by other
 * units. The order's own fields are bound to data sources that belong to the list form, while the
 * child rows come from queries made on this form.
 */
#include "export_order/order_detail_layout.h"

#include <string>
#include <vector>

#include "export_order/integration_queue.h"
#include "export_order/order_child_updates.h"
#include "export_order/order_detail_form.h"
#include "export_order/order_detail_statements.h"
#include "export_order/order_documents_layout.h"
#include "export_order/order_finance_layout.h"
#include "export_order/order_list_form.h"
#include "export_order/order_print.h"
#include "export_order/production_page.h"
#include "export_order/purchase_order_tab.h"
#include "foundation/forms/tool_bar.h"
#include "platform/core/exceptions.h"
#include "platform/ui/form_declaration.h"

namespace quelm::export_order {

namespace {

using ui::kind;
using Props = std::vector<std::pair<std::string, std::string>>;

// Read-only description boxes beside the code edits.
const Props kDescription{{"ReadOnly", "True"}, {"TabStop", "False"}, {"Color", "BtnFace"}};

// ---- datasets ----------------------------------------------------------------------------

struct SourceRow {
    // Name given to the new data source; bindings and grids look it up by exactly this text.
    const char* source;
    // Name of the query the source reads from, which must already be on the form when the row is
    // processed.
    const char* dataset;
};

// One data source for each listed query. Prefixes vary between DS_/Q_, ds/qry and DSOP/qryOP, so
// the pair is written out instead of one name being derived from the other. A rename has to be
// carried into kGrids and into the lookups of DeclareOrderDetailForm as well.
const SourceRow kSources[] = {
    {"DS_Integracao_ZOZU", "Q_Integracao_ZOZU"},
    {"DS_TipoExportacao", "Q_TipoExportacao"},
    {"DS_Invoice", "Q_Invoice"},
    {"DS_Container", "Q_Container"},
    {"DS_ContainerProduto", "Q_ContainerProduto"},
    {"DS_Desconto", "Q_Desconto"},
    {"DS_Produto", "Q_Produto"},
    {"DS_ContraMarca", "Q_ContraMarca"},
    {"DS_OrdemLinhaOP", "Q_OrdemLinhaOP"},
    {"DS_EtqOv", "Q_EtqOv"},
    {"DS_OrdemCompra", "Q_OrdemCompra"},
    {"DS_OrdemVendaDocumento", "Q_OrdemVendaDocumento"},
    {"dsDocsAnexos", "qryDocsAnexos"},
    {"DS_Anexos", "Q_Anexos"},
    {"DS_ResumoFinanceiro", "Q_ResumoFinanceiro"},
    {"dsResumoFinanceiroHistorico", "qryResumoFinanceiroHistorico"},
    {"DS_OrdensPagamento", "Q_OrdensPagamento"},
    {"dsMovimentacaoFinanceira", "qryMovimentacaoFinanceira"},
    {"DSOPInvoice", "qryOPInvoice"},
    {"dsInvoiceContrato", "qryInvoiceContrato"},
};

// Works in three passes over the form: make the queries, attach a data source to each one listed
// in kSources, then attach update objects. The second and third passes find the queries by name,
// so the first has to be complete before they start.
void DeclareDatasets(TF_OrdemVendaExportacaoDetalhe& form) {
    // The call below hands back the start of an array and sets count to its length. Starting from
    // zero keeps the loop from running if no length is set.
    int count = 0;
    const DatasetStatement* statements = OrderDetailStatements(count);
    for (int i = 0; i < count; ++i) {
        // The query takes its component name from the statement row; that name is the key used by
        // kSources and by the update objects further down.
        auto& query = form.make<db::Query>(statements[i].dataset);
        // The queries share one database name, while the SQL text and the caching of updates
        // differ from row to row.
        query.setDatabaseName("Data_Base");
        query.sql().setText(statements[i].sql);
        // Set for each statement separately, because only queries whose edits are held back and
        // applied later need it. A query that gets an update object below relies on this flag
        // agreeing with that use.
        query.setCachedUpdates(statements[i].cachedUpdates);
    }
    // For example the row DS_Invoice, Q_Invoice makes a source named DS_Invoice and points it at
    // the query Q_Invoice created in the loop above.
    for (const SourceRow& row : kSources) {
        auto& source = form.make<data_controls::LinkedDataSource>(row.source);
        // The source receives the address of a component on the same form, so the query must not
        // be removed while the source still refers to it.
        source.setDataset(&form.find<db::Query>(row.dataset));
    }
    // The statements that write the queue rows and the child rows.
    auto& queue = form.make<db::UpdateObject>("upd_Integracao_ZOZU");
    // The queue gets an insert and a delete statement but no modify statement: its rows are added
    // or taken out here, not edited in place.
    queue.insertSql().setText(IntegrationInsertSql());
    queue.deleteSql().setText(IntegrationDeleteSql());
    // Ties the statements to the query, which otherwise knows only how to read the rows.
    form.find<db::Query>("Q_Integracao_ZOZU").setUpdateObject(&queue);
    // Unlike the queue, each child dataset gets all three statements. A new editable child table
    // needs a row in ChildUpdates and also a query of the same dataset name among the statements,
    // since the lookup at the end of this loop depends on it.
    for (const ChildUpdate& child : ChildUpdates()) {
        auto& update = form.make<db::UpdateObject>(child.updateObject);
        update.insertSql().setText(child.insertSql);
        update.modifySql().setText(child.modifySql);
        update.deleteSql().setText(child.deleteSql);
        form.find<db::Query>(child.dataset).setUpdateObject(&update);
    }
}

// ---- controls ------------------------------------------------------------------------------

const std::vector<ui::ControlDeclaration>& Controls() {
    // Each row gives the kind, the component name, the parent's name and the properties to set. An
    // empty parent, as for pnlCabecalho and PageControl1, puts the control directly on the form.
    // Every named parent stands in an earlier row than its children: PageControl1, then TabDados,
    // then PageControl2, then tabNegociacao. Keep new rows in that order. The kind matters later
    // too, because the lookups ask for a definite type, so cbPacking has to stay a DBComboBox. The
    // table is static and is therefore built once, on the first call.
    static const std::vector<ui::ControlDeclaration> rows{
        // Header, above the pages.
        {kind<ui::Panel>(), "pnlCabecalho", "", {}},
        {kind<ui::DBText>(), "dbtEmpresa", "pnlCabecalho", {}},
        {kind<ui::Label>(), "lblIdOrdemVenda", "pnlCabecalho", {{"Caption", "Ordem Venda"}}},
        {kind<ui::DBText>(), "dbtIdOrdemVenda", "pnlCabecalho", {}},
        {kind<ui::Label>(), "lblDescricao", "pnlCabecalho", {{"Caption", "Descrição"}}},
        {kind<ui::DBEdit>(), "DBEdit1", "pnlCabecalho", {{"MaxLength", "100"}}},
        {kind<ui::Label>(), "lblUsuarioCriacao", "pnlCabecalho", {{"Caption", "Usuário Digitação"}}},
        {kind<ui::DBEdit>(), "dbeUsuarioCriacao", "pnlCabecalho", kDescription},
        {kind<ui::DBRadioGroup>(), "rgCategoria", "pnlCabecalho", {{"Caption", "Categoria"}, {"Columns", "2"}}},
        {kind<ui::Panel>(), "pnlTipo", "pnlCabecalho", {}},
        {kind<ui::DBRadioGroup>(), "rdgTipo", "pnlTipo", {{"Caption", "Tipo"}, {"Columns", "4"}}},
        {kind<ui::Label>(), "lblIntegracao", "pnlCabecalho", {{"Caption", "Integração"}}},
        {kind<ui::DBText>(), "dbIntegracao", "pnlCabecalho", {}},
        {kind<ui::Label>(), "lblOperacao", "pnlCabecalho", {{"Caption", "Operação"}}},
        {kind<ui::DBText>(), "dbOperacao", "pnlCabecalho", {}},
        // Pages.
        {kind<ui::PageControl>(), "PageControl1", "", {}},
        {kind<ui::TabSheet>(), "TabDados", "PageControl1", {{"Caption", "Venda"}}},
        {kind<ui::TabSheet>(), "TabProdutos", "PageControl1", {{"Caption", "Produtos"}}},
        {kind<ui::TabSheet>(), "tbContraMarca", "PageControl1", {{"Caption", "Contra Marca"}}},
        {kind<ui::TabSheet>(), "TabLinhaProducao", "PageControl1", {{"Caption", "Produção"}}},
        {kind<ui::TabSheet>(), "tabOrdemCompra", "PageControl1", {{"Caption", "Ordem Compra"}}},
        {kind<ui::TabSheet>(), "TabInvoices", "PageControl1", {{"Caption", "Invoices"}}},
        {kind<ui::TabSheet>(), "TabFinanceiro", "PageControl1", {{"Caption", "Financeiro"}}},
        {kind<ui::TabSheet>(), "TabDocumento", "PageControl1", {{"Caption", "Documentos"}}},
        {kind<ui::TabSheet>(), "TabDocsAnexos", "PageControl1", {{"Caption", "Documentos Anexos"}}},
        {kind<ui::TabSheet>(), "tabOrdensPagamento", "PageControl1", {{"Caption", "Ordens Pagamento"}}},

        // Page "Venda", above its inner pages.
        {kind<ui::Label>(), "lblRefFrigorifico", "TabDados", {{"Caption", "No. Referência Frigorífico"}}},
        {kind<ui::DBEdit>(), "dbeRefFrigorifico", "TabDados", {{"MaxLength", "30"}}},
        {kind<ui::Label>(), "lblRefCliente", "TabDados", {{"Caption", "No. Referência Cliente"}}},
        {kind<ui::DBEdit>(), "dbeRefCliente", "TabDados", {{"MaxLength", "30"}}},
        {kind<ui::Label>(), "lblPais", "TabDados", {{"Caption", "País"}}},
        {kind<ui::DBEdit>(), "DBEdit6", "TabDados", {}},
        {kind<ui::SpeedButton>(), "b_pais", "TabDados", {{"Hint", "Pesquisar País"}}},
        {kind<ui::DBEdit>(), "dbePais", "TabDados", kDescription},
        {kind<ui::Label>(), "lblMoeda", "TabDados", {{"Caption", "Moeda"}}},
        {kind<ui::DBEdit>(), "DBEdit11", "TabDados", {}},
        {kind<ui::SpeedButton>(), "b_moeda", "TabDados", {{"Hint", "Pesquisar Moeda"}}},
        {kind<ui::DBEdit>(), "dbeMoeda", "TabDados", kDescription},
        {kind<ui::Label>(), "lblDestinoAbate", "TabDados", {{"Caption", "Mercado Destino"}}},
        {kind<ui::DBEdit>(), "dbedtDestinoAbate", "TabDados", {}},
        {kind<ui::SpeedButton>(), "btnDestinoAbate", "TabDados", {{"Hint", "Pesquisar Mercado Destino"}}},
        {kind<ui::DBEdit>(), "dbeDestinoAbate", "TabDados", kDescription},
        {kind<ui::Label>(), "lblProforma", "TabDados", {{"Caption", "Proforma"}}},
        {kind<ui::DBEdit>(), "edtProforma", "TabDados", {{"MaxLength", "20"}}},
        {kind<ui::SpeedButton>(), "btnProforma", "TabDados", {{"Hint", "Pesquisar Proforma"}}},
        {kind<ui::DBEdit>(), "dbeImportadorProforma", "TabDados", kDescription},
        {kind<ui::Label>(), "lblIdioma", "TabDados", {{"Caption", "Idioma"}}},
        {kind<ui::DBEdit>(), "edtIdioma", "TabDados", {}},
        {kind<ui::SpeedButton>(), "btnIdioma", "TabDados", {{"Hint", "Pesquisar Idioma"}}},
        {kind<ui::DBEdit>(), "dbeIdioma", "TabDados", kDescription},
        {kind<ui::Label>(), "lblTipoExportacao", "TabDados", {{"Caption", "Tipo Exportação"}}},
        {kind<ui::DBLookupComboBox>(), "dbTipoExportacao", "TabDados", {}},
        {kind<ui::PageControl>(), "PageControl2", "TabDados", {}},
        {kind<ui::TabSheet>(), "tabNegociacao", "PageControl2", {{"Caption", "Negociação"}}},
        {kind<ui::TabSheet>(), "tabCondicao", "PageControl2", {{"Caption", "Condições"}}},
        {kind<ui::TabSheet>(), "tabDadosBancarios", "PageControl2", {{"Caption", "Dados Bancários"}}},
        {kind<ui::TabSheet>(), "tabExigencias", "PageControl2", {{"Caption", "Exigências"}}},

        // "Negociação".
        {kind<ui::Label>(), "lblDespachante", "tabNegociacao", {{"Caption", "Despachante Padrão"}}},
        {kind<ui::DBEdit>(), "DBEdit14", "tabNegociacao", {}},
        {kind<ui::SpeedButton>(), "b_despachante", "tabNegociacao", {{"Hint", "Pesquisar Despachante"}}},
        {kind<ui::DBEdit>(), "dbeDespachante", "tabNegociacao", kDescription},
        {kind<ui::Label>(), "lblNotificado", "tabNegociacao", {{"Caption", "Notificado"}}},
        {kind<ui::DBEdit>(), "DBEdit15", "tabNegociacao", {}},
        {kind<ui::SpeedButton>(), "b_notificado", "tabNegociacao", {{"Hint", "Pesquisar Notificado"}}},
        {kind<ui::DBEdit>(), "dbeNotificado", "tabNegociacao", kDescription},
        {kind<ui::SpeedButton>(), "SpeedButton10", "tabNegociacao", {{"Hint", "Endereço Notificado"}}},
        {kind<ui::Label>(), "lblConsignatario", "tabNegociacao", {{"Caption", "Consignatário"}}},
        {kind<ui::DBEdit>(), "DBEdit5", "tabNegociacao", {}},
        {kind<ui::SpeedButton>(), "b_consignatario", "tabNegociacao", {{"Hint", "Pesquisar Consignatário"}}},
        {kind<ui::DBEdit>(), "dbeConsignatario", "tabNegociacao", kDescription},
        {kind<ui::SpeedButton>(), "SpeedButton11", "tabNegociacao", {{"Hint", "Endereço Consignatário"}}},
        {kind<ui::DBRadioGroup>(), "rgTipoConsignatario", "tabNegociacao", {{"Columns", "3"}}},
        {kind<ui::Label>(), "lblShipper", "tabNegociacao", {{"Caption", "Shipper"}}},
        {kind<ui::DBMemo>(), "dbmShipper", "tabNegociacao", {{"MaxLength", "500"}}},
        {kind<ui::Label>(), "lblImportador", "tabNegociacao", {{"Caption", "Importador"}}},
        {kind<ui::DBEdit>(), "DBEdit4", "tabNegociacao", {}},
        {kind<ui::SpeedButton>(), "b_cliente", "tabNegociacao", {{"Hint", "Pesquisar Importador"}}},
        {kind<ui::DBEdit>(), "dbeCliente", "tabNegociacao", kDescription},
        {kind<ui::SpeedButton>(), "SpeedButton9", "tabNegociacao", {{"Hint", "Endereço Importador"}}},
        {kind<ui::Label>(), "lblMarca", "tabNegociacao", {{"Caption", "Marca"}}},
        {kind<ui::DBEdit>(), "dbeMarca", "tabNegociacao", {{"CharCase", "Upper"}, {"MaxLength", "60"}}},
        {kind<ui::Label>(), "lblComprador", "tabNegociacao", {{"Caption", "Comprador"}}},
        {kind<ui::DBEdit>(), "dbeComprador", "tabNegociacao", {}},
        {kind<ui::SpeedButton>(), "b_Comprador", "tabNegociacao", {{"Hint", "Pesquisar Comprador"}}},
        {kind<ui::DBEdit>(), "dbeNomeComprador", "tabNegociacao", kDescription},
        {kind<ui::GroupBox>(), "GroupBoxComissao", "tabNegociacao", {{"Caption", "Comissão"}}},
        {kind<ui::Label>(), "lblAgente", "GroupBoxComissao", {{"Caption", "Agente"}}},
        {kind<ui::DBEdit>(), "DBEdit12", "GroupBoxComissao", {}},
        {kind<ui::SpeedButton>(), "b_agente", "GroupBoxComissao", {{"Hint", "Pesquisar Agente"}}},
        {kind<ui::DBEdit>(), "dbeAgente", "GroupBoxComissao", kDescription},
        {kind<ui::Label>(), "lblPercentual", "GroupBoxComissao", {{"Caption", "Percentual"}}},
        {kind<ui::DBEdit>(), "DBEdit13", "GroupBoxComissao", {}},
        {kind<ui::DBRadioGroup>(), "rgTipoComissao", "GroupBoxComissao", {{"Caption", "Tipo"}}},
        {kind<ui::Label>(), "lblDadosBanco", "GroupBoxComissao", {{"Caption", "Dados Bancários"}}},
        {kind<ui::DBMemo>(), "dbmDadosBanco", "GroupBoxComissao", {{"MaxLength", "500"}}},

        // "Condições".
        {kind<ui::Label>(), "lblShippingMarks", "tabCondicao", {{"Caption", "Shiping Marks"}}},
        {kind<ui::DBMemo>(), "dbmShippingMarks", "tabCondicao", {{"MaxLength", "500"}}},
        {kind<ui::Label>(), "lblFormaPagamento", "tabCondicao", {{"Caption", "Forma Pagamento"}}},
        {kind<ui::DBEdit>(), "DBEdit10", "tabCondicao", {{"MaxLength", "10"}}},
        {kind<ui::SpeedButton>(), "b_FormaPagamento", "tabCondicao", {{"Hint", "Pesquisar Forma Pagamento"}}},
        {kind<ui::DBEdit>(), "dbeFormaPagamento", "tabCondicao", kDescription},
        {kind<ui::Label>(), "lblBrand", "tabCondicao", {{"Caption", "Brand"}}},
        {kind<ui::DBEdit>(), "dbeBrand", "tabCondicao", kDescription},
        {kind<ui::Label>(), "lblValidity", "tabCondicao", {{"Caption", "Validity"}}},
        {kind<ui::DBComboBox>(), "cbValidity", "tabCondicao", {}},
        {kind<ui::Label>(), "lblTemperature", "tabCondicao", {{"Caption", "Temperature"}}},
        {kind<ui::DBComboBox>(), "cbTemperature", "tabCondicao", {}},
        {kind<ui::Label>(), "lblPacking", "tabCondicao", {{"Caption", "Packing"}}},
        {kind<ui::DBComboBox>(), "cbPacking", "tabCondicao", {}},
        {kind<ui::Label>(), "lblShipmentsDate", "tabCondicao", {{"Caption", "Shipments Date"}}},
        {kind<ui::DBLookupComboBox>(), "cbSemanaInicio", "tabCondicao", {}},
        {kind<ui::DBEdit>(), "dbeAnoInicio", "tabCondicao", {{"MaxLength", "4"}}},
        {kind<ui::Label>(), "lblShipmentsDateFinish", "tabCondicao", {{"Caption", "Shipments Date Finish"}}},
        {kind<ui::DBLookupComboBox>(), "cbSemanaFinal", "tabCondicao", {}},
        {kind<ui::DBEdit>(), "dbeAnoFinal", "tabCondicao", {{"MaxLength", "4"}}},
        {kind<ui::Label>(), "lblPortoDestino", "tabCondicao", {{"Caption", "Porto Destino"}}},
        {kind<ui::DBEdit>(), "edtPortoDestino", "tabCondicao", {}},
        {kind<ui::SpeedButton>(), "btnPortoDestino", "tabCondicao", {{"Hint", "Pesquisar Porto Destino"}}},
        {kind<ui::DBEdit>(), "dbePortoDestino", "tabCondicao", kDescription},
        {kind<ui::Label>(), "lblInsurance", "tabCondicao", {{"Caption", "Insurance"}}},
        {kind<ui::DBMemo>(), "dbmInsurance", "tabCondicao", {{"MaxLength", "500"}}},
        {kind<ui::Label>(), "lblObservacaoCondicao", "tabCondicao", {{"Caption", "Observação"}}},
        {kind<ui::DBMemo>(), "dbmObservacaoCondicao", "tabCondicao", {{"MaxLength", "2500"}}},
        {kind<ui::DBRadioGroup>(), "rgPrePagamento", "tabCondicao", {{"Caption", "Pré-Pagamento"}, {"Columns", "2"}}},
        {kind<ui::GroupBox>(), "gbIncoterms", "tabCondicao", {{"Caption", "Incoterms"}}},
        {kind<ui::Label>(), "lblIncoterms", "gbIncoterms", {{"Caption", "Código"}}},
        {kind<ui::DBEdit>(), "DBEdit8", "gbIncoterms", {{"CharCase", "Upper"}, {"MaxLength", "3"}}},
        {kind<ui::SpeedButton>(), "b_incoterms", "gbIncoterms", {{"Hint", "Pesquisar Incoterms"}}},
        {kind<ui::DBEdit>(), "dbeIncoterms", "gbIncoterms", kDescription},
        {kind<ui::Label>(), "lblObservacaoIncoterms", "gbIncoterms", {{"Caption", "Observações"}}},
        {kind<ui::DBMemo>(), "dbmObservacaoIncoterms", "gbIncoterms", {{"MaxLength", "500"}}},

        // "Dados Bancários".
        {kind<ui::Label>(), "lblBanco", "tabDadosBancarios", {{"Caption", "Banco Beneficiário"}}},
        {kind<ui::DBEdit>(), "DBEdit16", "tabDadosBancarios", {}},
        {kind<ui::SpeedButton>(), "b_banco", "tabDadosBancarios", {{"Hint", "Pesquisar Banco"}}},
        {kind<ui::DBEdit>(), "dbeBanco", "tabDadosBancarios", kDescription},
        {kind<ui::DBMemo>(), "dbmBancoBrasil", "tabDadosBancarios", {{"MaxLength", "500"}}},
        {kind<ui::SpeedButton>(), "SpeedButton13", "tabDadosBancarios", {{"Hint", "Pesquisa Observação"}}},
        {kind<ui::Label>(), "lblBancoCliente", "tabDadosBancarios", {{"Caption", "Banco do Cliente"}}},
        {kind<ui::DBMemo>(), "dbmBancoExterior", "tabDadosBancarios", {{"MaxLength", "500"}}},
        {kind<ui::SpeedButton>(), "btnBancoCliente", "tabDadosBancarios", {{"Hint", "Pesquisa Observação"}}},
        {kind<ui::Label>(), "lblBancoCoResponsavel", "tabDadosBancarios", {{"Caption", "Banco Co-responsável"}}},
        {kind<ui::DBMemo>(), "dbmBancoCoResponsavel", "tabDadosBancarios", {{"MaxLength", "500"}}},
        {kind<ui::SpeedButton>(), "SpeedButton14", "tabDadosBancarios", {{"Hint", "Pesquisa Observação"}}},
        // Opens the register of the bank notes the three searches offer.
        {kind<ui::SpeedButton>(), "btnBankNotes", "tabDadosBancarios", {{"Hint", "Observação Banco Exportação"}}},

        // "Exigências".
        {kind<ui::DBCheckBox>(), "dbcExigencia", "tabExigencias",
         {{"Caption", "Possui Exigências"}, {"ValueChecked", "1"}, {"ValueUnchecked", "0"}}},
        {kind<ui::Label>(), "lblRequerInspecao", "tabExigencias", {{"Caption", "Requer Inspeção"}}},
        {kind<ui::DBEdit>(), "dbeRequerInspecao", "tabExigencias", {{"MaxLength", "100"}}},
        {kind<ui::Label>(), "lblInspetor", "tabExigencias", {{"Caption", "Inspetor"}}},
        {kind<ui::DBEdit>(), "dbeInspetor", "tabExigencias", {{"MaxLength", "100"}}},
        {kind<ui::Label>(), "lblLicencaImportacao", "tabExigencias", {{"Caption", "Licença Importação"}}},
        {kind<ui::DBEdit>(), "dbeLicencaImportacao", "tabExigencias", {{"MaxLength", "100"}}},
        {kind<ui::Label>(), "lblOutrasInstrucoes", "tabExigencias", {{"Caption", "Outras Instruções"}}},
        {kind<ui::DBEdit>(), "dbeOutrasInstrucoes", "tabExigencias", {{"MaxLength", "500"}}},
        {kind<ui::Label>(), "lblObservacaoExigencia", "tabExigencias", {{"Caption", "Observação"}}},
        {kind<ui::DBMemo>(), "dbmObservacaoExigencia", "tabExigencias", {{"MaxLength", "500"}}},
        {kind<ui::SpeedButton>(), "btnObservacaoExigencia", "tabExigencias", {}},
        {kind<ui::SpeedButton>(), "btnAddObservacaoExigencia", "tabExigencias", {}},

        // The other pages: their grids and the buttons the header's rules switch.
        {kind<ui::GridControl>(), "cxGrdProdutos", "TabProdutos", {}},
        {kind<ui::SpeedButton>(), "b_AdicionaProduto", "TabProdutos", {{"Hint", "Inclui Item"}}},
        {kind<ui::SpeedButton>(), "SpeedButton8", "TabProdutos", {{"Hint", "Altera Item"}}},
        {kind<ui::SpeedButton>(), "b_ExcluiProduto", "TabProdutos", {{"Hint", "Exclui Item"}}},
        {kind<ui::SpeedButton>(), "btnCopiar", "TabProdutos", {{"Caption", "Copia Itens"}}},
        {kind<ui::GridControl>(), "grdContraMarca", "tbContraMarca", {}},
        {kind<ui::SpeedButton>(), "AddContraMarca", "tbContraMarca", {{"Hint", "Adicionar Documento"}}},
        {kind<ui::SpeedButton>(), "AltContraMarca", "tbContraMarca", {{"Hint", "Alterar Documento"}}},
        {kind<ui::SpeedButton>(), "ExclContraMarca", "tbContraMarca", {{"Hint", "Excluir Documento"}}},
        {kind<ui::GridControl>(), "cxGrdProducao", "TabLinhaProducao", {}},
        {kind<ui::GridControl>(), "cxGrdEtiquetas", "TabLinhaProducao", {}},
        {kind<ui::GridControl>(), "cxgOrdemCompra", "tabOrdemCompra", {}},
        {kind<ui::SpeedButton>(), "b_IncluirOrdemCompra", "tabOrdemCompra", {{"Caption", "Incluir Ordem Compra"}}},
        {kind<ui::SpeedButton>(), "B_ExcluirOrdemCompra", "tabOrdemCompra", {{"Caption", "Exclui Ordem Compra"}}},
        {kind<ui::SpeedButton>(), "b_AlteraOrdemCompra", "tabOrdemCompra", {{"Caption", "Altera Ordem Compra"}}},
        {kind<ui::Panel>(), "Panel4", "TabInvoices", {}},
        {kind<ui::SpeedButton>(), "b_adiciona", "Panel4", {{"Hint", "Inclui Item"}}},
        {kind<ui::SpeedButton>(), "b_modifica", "Panel4", {{"Hint", "Altera Item"}}},
        {kind<ui::SpeedButton>(), "b_exclui", "Panel4", {{"Hint", "Exclui Item"}}},
        {kind<ui::SpeedButton>(), "b_LiberarExpedicao", "Panel4", {{"Hint", "Liberar para expedição"}}},
        {kind<ui::SpeedButton>(), "b_MoverContainer", "Panel4", {{"Hint", "Mover container para outra invoice"}}},
        {kind<ui::SpeedButton>(), "b_CopiarContainer", "Panel4", {{"Hint", "Copiar container"}}},
        {kind<ui::SpeedButton>(), "b_LiberarFaturamento", "Panel4", {{"Hint", "Liberar para o Faturamento"}}},
        {kind<ui::SpeedButton>(), "b_EnviarEmail", "Panel4", {{"Hint", "Enviar E-mail"}, {"Visible", "False"}}},
        {kind<ui::GridControl>(), "cxGrid1", "TabInvoices", {}},
        {kind<ui::Panel>(), "Panel15", "TabInvoices", {}},
        {kind<ui::SpeedButton>(), "SpeedButton15", "Panel15", {{"Caption", "&Encerrar Expedição"}}},
        {kind<ui::DBText>(), "DBText16", "Panel15", {}},
        {kind<ui::GridControl>(), "cxGrdDocumento", "TabDocumento", {}},
        {kind<ui::SpeedButton>(), "B_ImprimeDocumento", "TabDocumento", {{"Hint", "Visualizar o Anexo"}}},
        {kind<ui::GridControl>(), "grdDocsAnexos", "TabDocsAnexos", {}},
        {kind<ui::Panel>(), "pnlResumoFinanceiroOP", "tabOrdensPagamento", {{"Caption", " Resumo Financeiro "}}},
        {kind<ui::GridControl>(), "grdOrdensPagamento", "tabOrdensPagamento", {}},
    };
    // Returning a reference is sound because the static vector outlives the call.
    return rows;
}

// The order columns the data controls edit (on the list's DS_MainTable).
const std::pair<const char*, const char*> kOrderFields[] = {
    {"dbtIdOrdemVenda", "ID_ORDEM_VENDA"},
    {"DBEdit1", "DESCRICAO"},
    {"dbeUsuarioCriacao", "USUARIO_CRIACAO"},
    {"rgCategoria", "CATEGORIA"},
    {"rdgTipo", "TIPO"},
    {"dbeRefFrigorifico", "NUMERO_REFERENCIA_FRIGORIFICO"},
    {"dbeRefCliente", "NUMERO_REFERENCIA_CLIENTE"},
    {"DBEdit6", "CODIGO_PAIS"},
    {"dbePais", "DESCRICAO_PAIS"},
    {"DBEdit11", "CODIGO_MOEDA"},
    {"dbeMoeda", "DESCRICAO_MOEDA"},
    {"dbedtDestinoAbate", "ID_DESTINO_ABATE"},
    {"dbeDestinoAbate", "DESCRICAO_DESTINO_ABATE"},
    {"edtProforma", "NUMERO_PROFORMA"},
    {"dbeImportadorProforma", "IMPORTADOR_PROFORMA"},
    {"edtIdioma", "ID_IDIOMA"},
    {"dbeIdioma", "DESCRICAO_IDIOMA"},
    {"dbTipoExportacao", "TIPO_EXPORTACAO_ZOZU"},
    {"DBEdit14", "CODIGO_DESPACHANTE"},
    {"dbeDespachante", "RAZAO_SOCIAL_DESPACHANTE"},
    {"DBEdit15", "CODIGO_NOTIFICADO"},
    {"dbeNotificado", "RAZAO_SOCIAL_NOTIFICADO"},
    {"DBEdit5", "CODIGO_CONSIGNATARIO"},
    {"dbeConsignatario", "RAZAO_SOCIAL_CONSIGNATARIO"},
    {"rgTipoConsignatario", "TIPO_CONSIGNATARIO"},
    {"dbmShipper", "SHIPPER_BL"},
    {"DBEdit4", "CODIGO_CLIENTE"},
    {"dbeCliente", "RAZAO_SOCIAL_CLIENTE"},
    {"dbeMarca", "MARCA"},
    {"dbeComprador", "CODIGO_COMPRADOR"},
    {"dbeNomeComprador", "NOME_COMPRADOR"},
    {"DBEdit12", "CODIGO_AGENTE"},
    {"dbeAgente", "RAZAO_SOCIAL_AGENTE"},
    {"DBEdit13", "PERCENTUAL_COMISSAO"},
    {"rgTipoComissao", "TIPO_COMISSAO"},
    {"dbmDadosBanco", "DADOS_BANCO"},
    {"dbmShippingMarks", "SHIPPING_MARKS"},
    {"DBEdit10", "CODIGO_FORMA_PAGAMENTO"},
    {"dbeFormaPagamento", "DESCRICAO_FORMA_PAGAMENTO"},
    {"dbeBrand", "NOME_FANTASIA"},
    {"cbValidity", "VALIDITY"},
    {"cbTemperature", "TEMPERATURE"},
    {"cbPacking", "PACKING"},
    {"cbSemanaInicio", "SHIP_SEMANA_INICIO"},
    {"dbeAnoInicio", "SHIP_ANO_INICIO"},
    {"cbSemanaFinal", "SHIP_SEMANA_FINAL"},
    {"dbeAnoFinal", "SHIP_ANO_FINAL"},
    {"edtPortoDestino", "PORTO_DESTINO"},
    {"dbePortoDestino", "DESCRICAO_PORTO"},
    {"dbmInsurance", "INSURANCE"},
    {"dbmObservacaoCondicao", "OBSERVACAO_CONDICAO"},
    {"rgPrePagamento", "PRE_PAGAMENTO"},
    {"DBEdit8", "CODIGO_INCOTERMS"},
    {"dbeIncoterms", "DESCRICAO_INCOTERMS"},
    {"dbmObservacaoIncoterms", "OBSERVACAO_INCOTERMS"},
    {"DBEdit16", "CODIGO_BANCO"},
    {"dbeBanco", "NOME_BANCO"},
    {"dbmBancoBrasil", "BANCO_BRASIL"},
    {"dbmBancoExterior", "BANCO_EXTERIOR"},
    {"dbmBancoCoResponsavel", "BANCO_CO_RESPONSAVEL"},
    {"dbcExigencia", "EXIGENCIA"},
    {"dbeRequerInspecao", "REQUER_INSPECAO"},
    {"dbeInspetor", "INSPETOR"},
    {"dbeLicencaImportacao", "LICENCA_IMPORTACAO"},
    {"dbeOutrasInstrucoes", "OUTRAS_INSTRUCOES"},
    {"dbmObservacaoExigencia", "OBSERVACAO_EXIGENCIA"},
    {"DBText16", "FECHAMENTO"},
};

// The options of one radio group as two parallel lists: the caption at an index is what the user
// sees, and the value at the same index is what the bound field holds. Both lists must have the
// same length and order.
struct Choices {
    // Name of a DBRadioGroup declared in Controls.
    const char* control;
    // Captions in the order in which the buttons appear.
    std::vector<std::string> items;
    // Codes written to and read from the order's column, matched to the captions by position.
    std::vector<std::string> values;
};

// Options that are fixed in the code. The group rdgTipo is left out because its options come from
// OrderTypes and are filled in by DeclareOrderDetailForm.
const std::vector<Choices>& RadioChoices() {
    // The codes are not simply initials of the captions: in rgTipoConsignatario the caption at
    // index 1, "Ao Portador", stores P, and index 2, "A Ordem de", stores O. The same letter also
    // means different things in different groups, P being "Produção" in rgPrePagamento. Reordering
    // one list without the other would attach stored codes to the wrong captions.
    static const std::vector<Choices> choices{
        {"rgCategoria", {"Com Contrato", "Sem Contrato"}, {"C", "S"}},
        {"rgTipoConsignatario", {"Normal", "Ao Portador", "A Ordem de"}, {"N", "P", "O"}},
        {"rgTipoComissao",
         {"Conta Gráfica", "Remeter", "Sem Comissão", "Pago em Território Nacional", "Deduzido da Fatura"},
         {"G", "R", "S", "P", "D"}},
        {"rgPrePagamento", {"Produção", "Faturamento"}, {"P", "F"}},
    };
    // The caller only reads the shared static table, so no copy is made.
    return choices;
}

// Binds a data control of any kind to a field of source.
void BindField(ui::Form& form, const std::string& name, ui::DatasetLink& source, const std::string& field) {
    // The lookup yields the general Component type, which has to be cast to a concrete control
    // before a source and a field can be set.
    Component* component = form.findComponent(name);
    // A generic lambda, instantiated once for each control type tried below. A failed dynamic_cast
    // arrives here as a null pointer, and the false result tells the caller to try the next type.
    auto bind = [&](auto* control) {
        if (!control) return false;
        // The control is given the address of the source, not a copy, so the source has to live as
        // long as the control uses it. This matters for sources that belong to the list form.
        control->setDataSource(&source);
        control->setDataField(field);
        return true;
    };
    // The casts are tried from left to right and || stops at the first that fits. For dbeMarca the
    // DBEdit cast succeeds at once and the rest are skipped. To bind a new kind of data control,
    // add its cast to this chain; otherwise the control ends in the exception below.
    if (bind(dynamic_cast<ui::DBEdit*>(component)) || bind(dynamic_cast<ui::DBMemo*>(component)) ||
        bind(dynamic_cast<ui::DBText*>(component)) || bind(dynamic_cast<ui::DBRadioGroup*>(component)) ||
        bind(dynamic_cast<ui::DBCheckBox*>(component)) || bind(dynamic_cast<ui::DBComboBox*>(component)) ||
        bind(dynamic_cast<ui::DBLookupComboBox*>(component)))
        return;
    // Reached in two cases: no component has this name, since casting a null pointer gives null
    // each time, or the component is of a kind not listed above. Nothing in this code catches the
    // exception, so a mistyped name in kOrderFields stops the declaration of the form instead of
    // leaving a control silently unbound.
    throw Exception("The order detail has no data control " + name);
}

// ---- grids ---------------------------------------------------------------------------------

struct GridColumnRow {
    // Name of the view that receives the column, not of the grid control that shows it.
    const char* view;
    // Dataset field shown in the column; it also forms the second half of the column's component
    // name.
    const char* field;
    // Heading of the column, left empty for a hidden one.
    const char* caption;
    // Width of the column, where 0 is a marker: DeclareGrids hides such a column.
    int width;
};

// Columns are added in the order of these rows. A field can appear in several views, as
// VALOR_FRETE does, but should appear only once in each view, because view and field together make
// the component name. Views from kGrids with no row here, such as DTVDocumento, get no columns
// from this table. The ID_INVOICE row has width 0: the key is present in the invoice view without
// being shown.
const GridColumnRow kGridColumns[] = {
    {"DTVProduto", "CODIGO_PRODUTO", "Produto", 60},
    {"DTVProduto", "DESC_PRODUTO", "Descrição", 220},
    {"DTVProduto", "TIPO_UNIDADE", "Tipo Und", 60},
    {"DTVProduto", "QUANTIDADE", "Quantidade", 80},
    {"DTVProduto", "VALOR_UNITARIO_FOB", "Unitário FOB", 80},
    {"DTVProduto", "VALOR_FRETE", "Frete", 70},
    {"DTVProduto", "VALOR_UNITARIO", "Unitário Venda", 80},
    {"DTVProduto", "VALOR_TOTAL", "Valor Total", 90},
    {"grdContraMarcaDBBandedTableView1", "DESC_CONTRA_MARCA", "Contra Marca", 120},
    {"grdContraMarcaDBBandedTableView1", "CODIGO_PRODUTO", "Produto", 60},
    {"grdContraMarcaDBBandedTableView1", "DESCRICAO_PRODUTO", "Descrição", 240},
    {"grdContraMarcaDBBandedTableView1", "DESC_TIPO_UNIDADE", "Tipo", 60},
    {"grdContraMarcaDBBandedTableView1", "VOLUME", "Volume", 70},
    {"grdContraMarcaDBBandedTableView1", "PESO", "Peso Líquido/Caixas", 100},
    {"DTVInvoice", "ID_INVOICE", "", 0},
    {"DTVInvoice", "NUMERO_INVOICE", "Invoice", 70},
    {"DTVInvoice", "NUMERO_RESERVA", "No. Reserva", 80},
    {"DTVInvoice", "DESC_MODO_TRANSPORTE", "Modo de Transporte", 90},
    {"DTVInvoice", "NOME_NAVIO", "Navio", 110},
    {"DTVInvoice", "DEAD_LINE_CARGA", "Dead Line", 75},
    {"DTVInvoice", "NUMERO_BL", "No. BL", 80},
    {"DTVInvoice", "DATA_BL", "Data BL", 75},
    {"DTVInvoice", "DATA_EXPECTATIVA_SAIDA", "Expectativa Saída", 75},
    {"DTVInvoice", "DATA_EXPECTATIVA_CHEGADA", "Expectativa Chegada", 75},
    {"DTVInvoice", "VALOR_FRETE", "Frete", 80},
    {"DTVInvoice", "VALOR_MOEDA_VENDA", "Valor Moeda Venda", 90},
    {"DTVInvoice", "VALOR_MOEDA_NACIONAL", "Valor Moeda Nacional", 90},
    {"grdOrdensPagamentoDBTableView1", "DATA", "Data", 75},
    {"grdOrdensPagamentoDBTableView1", "NUMERO_ORDEM_PAGAMENTO", "Número", 80},
    {"grdOrdensPagamentoDBTableView1", "CODIGO_BANCO", "Banco Recebedor", 60},
    {"grdOrdensPagamentoDBTableView1", "DESCRICAO_BANCO", "Nome", 150},
    {"grdOrdensPagamentoDBTableView1", "NUMERO_CONTA", "Conta Corrente", 90},
    {"grdOrdensPagamentoDBTableView1", "DESCRICAO_MOEDA", "Moeda", 90},
    {"grdOrdensPagamentoDBTableView1", "VALOR", "Valor", 90},
};

// Describes one grid together with its top view: the existing grid control, the view to create for
// it and the data source that feeds the view.
struct GridRow {
    // Must name a GridControl from Controls, since the grid is looked up and not created here.
    const char* grid;
    // Name for the new view; kGridColumns refers to it.
    const char* view;
    // Must name one of the sources made from kSources.
    const char* source;
    // Chooses a BandedTableView in place of the plain TableView.
    bool banded;
};

// Each grid appears once and so gets exactly one top level from this table. DeclareGrids relies on
// that for cxGrid1, whose first level has to be the invoices.
const GridRow kGrids[] = {
    {"cxGrdProdutos", "DTVProduto", "DS_Produto", false},
    {"grdContraMarca", "grdContraMarcaDBBandedTableView1", "DS_ContraMarca", true},
    {"cxGrdProducao", "DbtvProducao", "DS_OrdemLinhaOP", false},
    {"cxGrdEtiquetas", "DbtvEtiquetas", "DS_EtqOv", false},
    {"cxgOrdemCompra", "cxgOrdemCompraTB", "DS_OrdemCompra", false},
    {"cxGrid1", "DTVInvoice", "DS_Invoice", false},
    {"cxGrdDocumento", "DTVDocumento", "DS_OrdemVendaDocumento", false},
    {"grdDocsAnexos", "grdDocsAnexosDBTableView1", "dsDocsAnexos", false},
    {"grdOrdensPagamento", "grdOrdensPagamentoDBTableView1", "DS_OrdensPagamento", false},
};

// Goes from the outside in: a top view for each grid, then the two nested levels under the
// invoices, then the columns. Columns come last because they find their views by name. The grid
// controls and data sources must already be on the form.
void DeclareGrids(TF_OrdemVendaExportacaoDetalhe& form) {
    for (const GridRow& row : kGrids) {
        // Both branches yield a reference to a TableView, as the banded view derives from it. The
        // rest of the loop can therefore treat the two alike, and the reference still denotes the
        // banded object itself.
        ui::TableView& view = row.banded ? form.make<ui::BandedTableView>(row.view) : form.make<ui::TableView>(row.view);
        view.setDataSource(&form.find<data_controls::LinkedDataSource>(row.source));
        // The level's name is built from the grid's, so cxGrid1 gets cxGrid1Level1, and the nested
        // levels below carry on with Level2 and Level3.
        form.find<ui::GridControl>(row.grid).addLevel(form, std::string(row.grid) + "Level1", view);
    }
    // The invoices' containers and the containers' products, one level each below.
    auto& containers = form.make<ui::TableView>("DTVContainer");
    // This view has no row in kGrids because it does not sit at the top of a grid, so its source
    // is attached by hand.
    containers.setDataSource(&form.find<data_controls::LinkedDataSource>("DS_Container"));
    // Set for the containers alone, so that several of them can be selected together.
    containers.setMultiSelect(true);
    auto& products = form.make<ui::TableView>("DTVContainerProduto");
    products.setDataSource(&form.find<data_controls::LinkedDataSource>("DS_ContainerProduto"));
    // Takes the level the loop above made for DTVInvoice. The loop must have run first, because
    // front needs at least one level to be there.
    ui::GridLevel& invoices = *form.find<ui::GridControl>("cxGrid1").levels().front();
    // The key names link each level to the one above: a container with ID_INVOICE 7 belongs under
    // invoice 7, and products follow their container through ID_CONTAINER. The second call is
    // chained on the level returned by the first, which puts the products below the containers and
    // not beside them.
    invoices.addLevel(form, "cxGrid1Level2", containers, "ID_INVOICE", "ID_INVOICE")
        .addLevel(form, "cxGrid1Level3", products, "ID_CONTAINER", "ID_CONTAINER");
    // Rows cannot be typed straight into any of the three invoice levels, in contrast to
    // DTVProduto, which gets a row for new items further down.
    for (const char* view : {"DTVInvoice", "DTVContainer", "DTVContainerProduto"})
        form.find<ui::TableView>(view).setInserting(false);

    for (const GridColumnRow& column : kGridColumns) {
        // Asking for the base type TableView also finds the banded contra marca view, so one loop
        // serves both kinds.
        auto& view = form.find<ui::TableView>(column.view);
        // For example DTVInvoice and NUMERO_BL give a column component named DTVInvoiceNUMERO_BL.
        // The view's name as prefix keeps columns on the same field in different views apart.
        ui::GridColumn& added =
            view.addColumn(form, std::string(column.view) + column.field, column.field, column.caption, column.width);
        // The column is still added, so its field stays available to the view; only its display is
        // switched off.
        if (column.width == 0) added.setVisible(false);
    }
    // Turns on the row for entering a new product in the grid itself; the text is the prompt shown
    // there.
    form.find<ui::TableView>("DTVProduto").setNewItemRow(true, "Clique aqui para incluir um novo registro");
}

}  // namespace

// Puts the whole form together, taking its own components from form and the order's data from
// list. The bound controls edit the list's current order directly, without a copy on this form, so
// list and its data sources must stay alive while the form is in use. Call it once for each form,
// because it makes components under fixed names.
bool DeclareOrderDetailForm(TF_OrdemVendaExportacaoDetalhe& form, TF_OrdemVendaExportacao& list) {
    // Has to come first: the bindings, the lookup boxes and the grids below all look up sources
    // made here.
    DeclareDatasets(form);
    DeclareOrderReports(form);
    // The ampersand in the caption marks the letter after it as the keyboard shortcut, here I.
    foundation::MakeToolButton(form, form.ToolBar1, "B_Imprimir", "&Imprimir", "Imprimir Ordem de Venda");
    foundation::MakeToolButton(form, form.ToolBar1, "B_Integrar_ZOZU", "Integrar ZOZU", "Integrar a ordem de venda");
    // B_Sair stays the last button of the tool bar.
    form.B_Sair.setParent(nullptr);
    // Taking the button off the bar and putting it back moves it behind the two buttons made just
    // above. A further button belongs before this pair of calls, or it would end up after B_Sair.
    form.B_Sair.setParent(&form.ToolBar1);
    // From here on the controls can be found by name, which the bindings, choices and grids below
    // depend on.
    ui::declareControls(form, Controls());

    // Binds the pairs in turn to the list's main source; the first name that cannot be bound ends
    // the loop with an exception.
    for (const auto& [control, field] : kOrderFields) BindField(form, control, list.DS_MainTable, field);
    // The company name comes from another source of the list form, so it cannot be a row of
    // kOrderFields.
    BindField(form, "dbtEmpresa", list.DS_Empresa, "RAZAO_SOCIAL");
    // Status and operation are read from the integration queue and not from the order, through the
    // source this form made for itself.
    BindField(form, "dbIntegracao", form.find<data_controls::LinkedDataSource>("DS_Integracao_ZOZU"), "STATUS_INTEGRACAO");
    BindField(form, "dbOperacao", form.find<data_controls::LinkedDataSource>("DS_Integracao_ZOZU"), "TIPO_TRANSACAO");
    // Gives each group its captions and its codes; both calls are needed, since the captions alone
    // would not say what to store.
    for (const Choices& choice : RadioChoices()) {
        auto& group = form.find<ui::DBRadioGroup>(choice.control);
        group.setItems(choice.items);
        group.setValues(choice.values);
    }
    // The column TIPO was already bound through kOrderFields; what remains is to fill in the
    // options.
    auto& tipo = form.find<ui::DBRadioGroup>("rdgTipo");
    std::vector<std::string> captions, values;
    // One caption and one value are added on each pass, so the two vectors keep equal length and
    // matching positions. An order type added to OrderTypes shows up here without further changes,
    // though the group is declared with 4 columns.
    for (const OrderType& type : OrderTypes()) {
        captions.push_back(type.caption);
        values.push_back(type.value);
    }
    tipo.setItems(captions);
    tipo.setValues(values);

    // The box works with two sources: the order's TIPO_EXPORTACAO_ZOZU, bound above, holds the
    // choice, and the list source set here supplies the options. The user sees DESC_TP_EXPORTACAO,
    // while COD_TP_EXPORTACAO is what goes into the order.
    auto& exportType = form.find<ui::DBLookupComboBox>("dbTipoExportacao");
    exportType.setListSource(&form.find<data_controls::LinkedDataSource>("DS_TipoExportacao"));
    exportType.setKeyField("COD_TP_EXPORTACAO");
    exportType.setListField("DESC_TP_EXPORTACAO");
    // Start and end week choose from the same list. Picking the entry whose NUMERO_SEMANA is 12 in
    // cbSemanaInicio stores 12 in SHIP_SEMANA_INICIO; the year is not part of that value and is
    // typed separately in dbeAnoInicio.
    for (const char* week : {"cbSemanaInicio", "cbSemanaFinal"}) {
        auto& box = form.find<ui::DBLookupComboBox>(week);
        // The weeks come from the list form and not from a query of this form, which is one more
        // reason for list to outlive the form's use.
        box.setListSource(&list.dsSemanas);
        box.setKeyField("NUMERO_SEMANA");
        box.setListField("SEMANA");
    }
    // The DropDown style keeps the text part open for typing, so the entries of these three boxes
    // are suggestions and the order can hold other wording.
    for (const char* suggestions : {"cbValidity", "cbTemperature", "cbPacking"})
        form.find<ui::DBComboBox>(suggestions).setStyle(ui::ComboStyle::DropDown);

    // Needs both earlier stages: the sources from DeclareDatasets and the grid controls from
    // Controls.
    DeclareGrids(form);
    // The four parts declared from here on come after the grids, so the pages, sources and views
    // made above are already there for them to find.
    DeclareOrderDocuments(form);
    DeclareProductionPage(form);
    DeclarePurchaseOrderTab(form);
    DeclareOrderFinance(form);
    // Puts the starting focus on the order's description, the first field in the header that is
    // not read-only. The control has to exist by then, hence the place near the end.
    form.setActiveControl(&form.find<ui::DBEdit>("DBEdit1"));
    // The single return, so a false result does not occur; a control that cannot be bound is
    // reported through the exception from BindField instead.
    return true;
}

}  // namespace quelm::export_order
