/*
 * Builds the finance and payment-order controls from constant tables and ties them to their data.
 * Controls come first, then data sources, views, columns and footer sums, because each step looks
 * up by name what an earlier one made. A column is named by its view's name followed by its
 * field's, and later steps rely on that to find it again. The form must already hold the queries,
 * the remaining data sources and the payment orders' grid with its view.
 */
#include "export_order/order_finance_layout.h"

#include <string>
#include <utility>
#include <vector>

#include "export_order/order_detail_form.h"
#include "export_order/order_discount_texts.h"
#include "platform/ui/form_declaration.h"
#include "platform/ui/keys.h"
#include "platform/ui/menu.h"

namespace quelm::export_order {

namespace {

using ui::kind;

// A row's parent is either an earlier row, such as gbDescontos for Panel3, or a page or panel the
// form already has, such as TabFinanceiro. Keep that order when adding a row. The DBText rows
// carry no field here; DeclareOrderFinance binds them afterwards. The table is built once, on the
// first call.
const std::vector<ui::ControlDeclaration>& FinanceControls() {
    static const std::vector<ui::ControlDeclaration> rows{
        // "Financeiro": discounts.
        {kind<ui::GroupBox>(), "gbDescontos", "TabFinanceiro", {{"Caption", " Descontos "}}},
        {kind<ui::Panel>(), "Panel3", "gbDescontos", {}},
        {kind<ui::SpeedButton>(), "b_AdicionaDesconto", "Panel3", {{"Hint", "Inclui Item"}}},
        {kind<ui::SpeedButton>(), "b_ModificaDesconto", "Panel3", {{"Hint", "Altera Item"}}},
        {kind<ui::SpeedButton>(), "b_ExcluiDesconto", "Panel3", {{"Hint", "Exclui Item"}}},
        {kind<ui::GridControl>(), "cxGrid2", "gbDescontos", {}},
        // Exchange contracts linked to the order's invoices.
        {kind<ui::GroupBox>(), "gbContratosCambio", "TabFinanceiro", {{"Caption", " Contratos de Câmbio Vinculados "}}},
        {kind<ui::GridControl>(), "cxGrdContratoCambio", "gbContratosCambio", {}},
        {kind<ui::Label>(), "lblTotalVinculado", "gbContratosCambio", {{"Caption", "Total Vinculado"}}},
        {kind<ui::DBText>(), "dbtTotalVinculado", "gbContratosCambio", {}},
        {kind<ui::Label>(), "lblSaldoVinculado", "gbContratosCambio", {{"Caption", "Saldo"}}},
        {kind<ui::Label>(), "lblValorSaldoVinculado", "gbContratosCambio", {}},
        // The order's financial summary.
        {kind<ui::GroupBox>(), "gbResumoFinanceiro", "TabFinanceiro", {{"Caption", "Resumo Financeiro"}}},
        {kind<ui::Label>(), "lblPrevisto", "gbResumoFinanceiro", {{"Caption", "PREVISTO"}}},
        {kind<ui::Label>(), "lblValorEstimadoPrevisto", "gbResumoFinanceiro", {{"Caption", "Valor Estimado "}}},
        {kind<ui::DBText>(), "dbtValorEstimadoPrevisto", "gbResumoFinanceiro", {}},
        {kind<ui::Label>(), "lblAdiantamentoPrevisto", "gbResumoFinanceiro", {{"Caption", "Adiantamento "}}},
        {kind<ui::DBText>(), "dbtAdiantamentoPrevisto", "gbResumoFinanceiro", {}},
        {kind<ui::Label>(), "lblSaldoPrevisto", "gbResumoFinanceiro", {{"Caption", "Saldo "}}},
        {kind<ui::DBText>(), "dbtSaldoPrevisto", "gbResumoFinanceiro", {}},
        {kind<ui::Label>(), "lblRecebido", "gbResumoFinanceiro", {{"Caption", "RECEBIDO"}}},
        {kind<ui::Label>(), "lblAdiantamentoRecebido", "gbResumoFinanceiro", {{"Caption", "Adiantamento "}}},
        {kind<ui::DBText>(), "dbtAdiantamentoRecebido", "gbResumoFinanceiro", {}},
        {kind<ui::Label>(), "lblSaldoRecebido", "gbResumoFinanceiro", {{"Caption", "Saldo "}}},
        {kind<ui::DBText>(), "dbtSaldoRecebido", "gbResumoFinanceiro", {}},
        // Contract-interest payables.
        {kind<ui::GroupBox>(), "gbTitulosPagar", "TabFinanceiro", {{"Caption", " Títulos a Pagar - Juros de Contrato "}}},
        {kind<ui::GridControl>(), "cxGrdTitulosPagar", "gbTitulosPagar", {}},

        // "Ordens Pagamento": the summary panel (pnlResumoFinanceiroOP) ...
        {kind<ui::Label>(), "lblAdiantamentosOP", "pnlResumoFinanceiroOP", {{"Caption", "Adiantamentos"}}},
        {kind<ui::DBText>(), "dbtAdiantamentosOP", "pnlResumoFinanceiroOP", {}},
        {kind<ui::Label>(), "lblSaldoOP", "pnlResumoFinanceiroOP", {{"Caption", "Saldo (Balance)"}}},
        {kind<ui::DBText>(), "dbtSaldoOP", "pnlResumoFinanceiroOP", {}},
        {kind<ui::Label>(), "lblMovimentacoesDebito", "pnlResumoFinanceiroOP", {{"Caption", "Movimentações Débito"}}},
        {kind<ui::DBText>(), "dbtMovimentacoesDebito", "pnlResumoFinanceiroOP", {}},
        {kind<ui::Label>(), "lblMovimentacoesCredito", "pnlResumoFinanceiroOP", {{"Caption", "Movimentações Crédito"}}},
        {kind<ui::DBText>(), "dbtMovimentacoesCredito", "pnlResumoFinanceiroOP", {}},
        {kind<ui::Label>(), "lblTotalLiquidoOP", "pnlResumoFinanceiroOP", {{"Caption", "Total Líquido"}}},
        {kind<ui::DBText>(), "dbtTotalLiquidoOP", "pnlResumoFinanceiroOP", {}},
        {kind<ui::GridControl>(), "grdResumoFinanceiroHistorico", "pnlResumoFinanceiroOP", {}},
        // ... the payment orders (grdOrdensPagamento goes into its group), their
        // movements and their invoice links.
        {kind<ui::GroupBox>(), "grpOrdemPagamento", "tabOrdensPagamento", {{"Caption", " Ordem Pagamento "}}},
        {kind<ui::GroupBox>(), "grpMovimentacaoFinanceira", "tabOrdensPagamento",
         {{"Caption", " Movimentações Financeiras"}}},
        {kind<ui::GridControl>(), "grdMovimentacaoFinanceira", "grpMovimentacaoFinanceira", {}},
        {kind<ui::GroupBox>(), "grpInvoice", "tabOrdensPagamento", {{"Caption", " Invoice "}}},
        {kind<ui::GridControl>(), "grdInvoice", "grpInvoice", {}},
    };
    return rows;
}

// The summary figures shown on the two pages, by their label.
const std::pair<const char*, const char*> kSummaryTexts[] = {
    {"dbtValorEstimadoPrevisto", "VALOR_ESTIMADO_PREVISTO"}, {"dbtAdiantamentoPrevisto", "VALOR_ADTO_PREVISTO"},
    {"dbtSaldoPrevisto", "VALOR_SALDO_PREVISTO"},           {"dbtAdiantamentoRecebido", "VALOR_ADTO_RECEBIDO"},
    {"dbtSaldoRecebido", "VALOR_SALDO_RECEBIDO"},           {"dbtAdiantamentosOP", "VALOR_ADTO_RECEBIDO"},
    {"dbtSaldoOP", "VALOR_SLD_RECEBIDO"},                   {"dbtMovimentacoesDebito", "VALOR_MOV_DEBITO"},
    {"dbtMovimentacoesCredito", "VALOR_MOV_CREDITO"},       {"dbtTotalLiquidoOP", "VALOR_TOTAL_LIQUIDO_OP"},
};

// A view of a grid (its first level), over a data source.
struct ViewRow {
    // Must name a grid that exists by the time the views are made, and also gives the level its
    // name: cxGrid2 gets "cxGrid2Level1".
    const char* grid;
    const char* view;
    // Looked up on the form, not made, when the view is set up. DS_ContratoCambio and
    // DS_TitulosPagarJurosContrato are created just before that.
    const char* source;
    bool readOnly;  // no insert, edit or delete
};

// Only the discounts can be changed in their grid. The invoice grid is not listed because it has
// two linked levels, and the payment orders' view is not made here at all.
const ViewRow kViews[] = {
    {"cxGrid2", "DTV_Desconto", "DS_Desconto", false},
    {"cxGrdContratoCambio", "DTVContratoCambio", "DS_ContratoCambio", true},
    {"cxGrdTitulosPagar", "DTVTitulosPagar", "DS_TitulosPagarJurosContrato", true},
    {"grdResumoFinanceiroHistorico", "grdResumoFinanceiroHistoricoDBTableView1", "dsResumoFinanceiroHistorico", true},
    {"grdMovimentacaoFinanceira", "grdMovimentacaoFinanceiraDBTableView1", "dsMovimentacaoFinanceira", true},
};

// One grid column. The view must exist when the row is applied, and view plus field must be
// unique, as the two joined make the column's name.
struct ColumnRow {
    const char* view;
    const char* field;
    const char* caption;
    int width;
    ui::EditorKind editor;
    // Applies to this column alone. In a view closed to editing it is set as well, while in
    // DTV_Desconto it is what separates the typed columns from the one that is only shown.
    bool readOnly;
};

using E = ui::EditorKind;

// Rows are added in this order, view by view. VALOR_MOEDA_NACIONAL is the only read-only discount
// column. A field summed in kFooterSums needs its row here, unless its view belongs to the payment
// orders, whose columns must already be on the form.
const ColumnRow kColumns[] = {
    {"DTV_Desconto", "NUMERO_INVOICE", "Invoice", 80, E::ButtonEdit, false},
    {"DTV_Desconto", "NUMERO_TITULO", "Título", 80, E::ButtonEdit, false},
    {"DTV_Desconto", "VALOR", "Valor", 90, E::Currency, false},
    {"DTV_Desconto", "DATA_TAXA_CAMBIO", "Data Câmbio", 80, E::Date, false},
    {"DTV_Desconto", "VALOR_TAXA_CAMBIO", "Valor Câmbio", 90, E::Currency, false},
    {"DTV_Desconto", "VALOR_MOEDA_NACIONAL", "Valor Nacional", 100, E::Currency, true},
    {"DTV_Desconto", "MOTIVO", "Motivo", 250, E::Memo, false},
    {"DTVContratoCambio", "NUMERO_INVOICE", "Invoice", 70, E::Text, true},
    {"DTVContratoCambio", "NOME_BANCO", "Banco", 150, E::Text, true},
    {"DTVContratoCambio", "NUMERO_CONTRATO", "Contrato Câmbio", 90, E::Text, true},
    {"DTVContratoCambio", "DATA_MOVIMENTO", "Data Vinculação", 80, E::Date, true},
    {"DTVContratoCambio", "VALOR", "Valor", 90, E::Currency, true},
    {"DTVContratoCambio", "ADIANTAMENTO", "Adiantamento", 75, E::CheckBox, true},
    {"DTVContratoCambio", "DATA_LIQUIDACAO", "Data Liquidação", 80, E::Date, true},
    {"DTVContratoCambio", "VALOR_LIQUIDACAO_MOV", "Valor Liquidação", 90, E::Currency, true},
    {"DTVContratoCambio", "VALOR_ORIGINAL", "Valor Original (R$)", 100, E::Currency, true},
    {"DTVContratoCambio", "VALOR_LIQUIDACAO_MOEDA", "Valor Liquidação (R$)", 100, E::Currency, true},
    {"DTVContratoCambio", "VARIACAO_CAMBIO", "Variação Cambio", 90, E::Currency, true},
    {"DTVTitulosPagar", "SEQUENCIAL_TITULO_PAGAR", "Chave", 60, E::Text, true},
    {"DTVTitulosPagar", "DESCRICAO_ESPECIE", "Espécie", 120, E::Text, true},
    {"DTVTitulosPagar", "NUMERO_TITULO", "Título", 90, E::Text, true},
    {"DTVTitulosPagar", "CODIGO_FORNECEDOR", "Fornecedor", 70, E::Text, true},
    {"DTVTitulosPagar", "NOME_FAVORECIDO", "Favorecido", 180, E::Text, true},
    {"DTVTitulosPagar", "CODIGO_EMPRESA", "Empresa", 55, E::Text, true},
    {"DTVTitulosPagar", "DESCRICAO_MOEDA", "Moeda", 110, E::Text, true},
    {"DTVTitulosPagar", "VALOR", "Valor", 90, E::Currency, true},
    {"DTVTitulosPagar", "VALOR_ABERTO", "Valor Aberto (R$)", 100, E::Currency, true},
    {"DTVTitulosPagar", "VALOR_LIQUIDADO", "Valor Liquidado (R$)", 100, E::Currency, true},
    {"grdResumoFinanceiroHistoricoDBTableView1", "DESC_HISTORICO", "Histórico", 180, E::Text, true},
    {"grdResumoFinanceiroHistoricoDBTableView1", "DESC_TIPO_ESPECIE", "Tipo", 45, E::Text, true},
    {"grdResumoFinanceiroHistoricoDBTableView1", "VALOR", "Valor", 90, E::Currency, true},
    {"grdMovimentacaoFinanceiraDBTableView1", "DESC_HISTORICO", "Histórico", 180, E::Text, true},
    {"grdMovimentacaoFinanceiraDBTableView1", "DESC_TIPO_ESPECIE", "Tipo", 45, E::Text, true},
    {"grdMovimentacaoFinanceiraDBTableView1", "DATA", "Data", 80, E::Date, true},
    {"grdMovimentacaoFinanceiraDBTableView1", "NUMERO_CONTA", "Conta", 90, E::Text, true},
    {"grdMovimentacaoFinanceiraDBTableView1", "VALOR", "Valor", 90, E::Currency, true},
    {"grdInvoiceDBTableView1", "NUMERO_INVOICE", "Invoice", 80, E::Text, true},
    {"grdInvoiceDBTableView1", "DESCRICAO_CLASSE", "Classe", 90, E::Text, true},
    {"grdInvoiceDBTableView1", "VALOR_VINCULADO_INVOICE", "Valor Vinculado", 100, E::Currency, true},
    {"grdInvoiceDBTableView2", "NUMERO_CONTRATO", "Número Contrato Câmbio", 140, E::Text, true},
    {"grdInvoiceDBTableView2", "VALOR_VINCULADO_CONTRATO", "Valor Vinculado", 100, E::Currency, true},
};

// Footer sums (",0.00") of the views.
const std::pair<const char*, const char*> kFooterSums[] = {
    {"DTV_Desconto", "VALOR"},
    {"DTV_Desconto", "VALOR_MOEDA_NACIONAL"},
    {"DTVContratoCambio", "VALOR"},
    {"DTVContratoCambio", "VALOR_LIQUIDACAO_MOV"},
    {"DTVTitulosPagar", "VALOR"},
    {"DTVTitulosPagar", "VALOR_ABERTO"},
    {"DTVTitulosPagar", "VALOR_LIQUIDADO"},
    {"grdOrdensPagamentoDBTableView1", "VALOR"},
    {"grdInvoiceDBTableView1", "VALOR_VINCULADO_INVOICE"},
    {"grdInvoiceDBTableView2", "VALOR_VINCULADO_CONTRATO"},
};

// Adds what only the discount grid has: a menu, a row for new entries, keyboard movement and the
// search key. It looks up the view and three of its columns, so it can run only after
// DeclareOrderFinance has made them.
void DeclareDiscountCommands(TF_OrdemVendaExportacaoDetalhe& form) {
    auto& menu = form.make<ui::PopupMenu>("PopupMenu3");
    // The entries get a name, a text and a shortcut here, but no action.
    menu.addItem(form, "Adiciona2", "Adiciona", "Ins");
    menu.addItem(form, "Modifica2", "Modifica", "Alt+Enter");
    menu.addItem(form, "Exclui2", "Exclui", "Ctrl+Del");
    form.find<ui::GridControl>("cxGrid2").setPopupMenu(&menu);

    auto& discounts = form.find<ui::TableView>("DTV_Desconto");
    discounts.setNewItemRow(true, kNewDiscountRowText);
    // Tab and Enter both move from cell to cell, so a discount can be typed across its columns
    // without the mouse.
    discounts.setTabMovesBetweenCells(true);
    discounts.setEnterMovesToNextCell(true);
    // Both columns have a button editor, and F3 is set as the key that stands for the click. The
    // names looked up are "DTV_DescontoNUMERO_INVOICE" and "DTV_DescontoNUMERO_TITULO".
    for (const char* field : {"NUMERO_INVOICE", "NUMERO_TITULO"})
        discounts.findColumn(std::string("DTV_Desconto") + field)->setClickKey(ui::keys::F3);
    // The one read-only column of this grid gets a colour of its own, which sets it apart from the
    // cells that can be typed in.
    discounts.findColumn("DTV_DescontoVALOR_MOEDA_NACIONAL")->setContentColor(cxStyle15);
}

}  // namespace

// Must run once the pages, the queries and the payment orders' grid are on the form, because they
// are found by name and used directly. The steps inside depend on one another, so a new one
// belongs after whatever it looks up.
void DeclareOrderFinance(TF_OrdemVendaExportacaoDetalhe& form) {
    // This comes first: the groups, grids and texts looked up below are created by this call.
    ui::declareControls(form, FinanceControls());
    // The payment orders' grid and summary panel sit in their places on the page.
    form.find<ui::GridControl>("grdOrdensPagamento").setParent(&form.find<ui::GroupBox>("grpOrdemPagamento"));
    // These two sources are made here, ahead of the total and the views that use them. The first
    // pair is spelled out as std::pair so that the list's element type can be deduced; the second
    // then needs only braces.
    for (const auto& [source, dataset] : {std::pair{"DS_ContratoCambio", "Q_ContratoCambio"},
                                          {"DS_TitulosPagarJurosContrato", "Q_TitulosPagarJurosContrato"}})
        form.make<data_controls::LinkedDataSource>(source).setDataset(&form.find<db::Query>(dataset));
    // The texts of both pages read the same DS_ResumoFinanceiro. Two of them even share a field:
    // dbtAdiantamentoRecebido and dbtAdiantamentosOP both show VALOR_ADTO_RECEBIDO, so a change to
    // that field appears on both pages.
    for (const auto& [label, field] : kSummaryTexts) {
        auto& text = form.find<ui::DBText>(label);
        text.setDataSource(&form.find<data_controls::LinkedDataSource>("DS_ResumoFinanceiro"));
        text.setDataField(field);
    }
    // This total is kept out of kSummaryTexts because it comes from the exchange contracts'
    // source, not from the summary's.
    auto& applied = form.find<ui::DBText>("dbtTotalVinculado");
    applied.setDataSource(&form.find<data_controls::LinkedDataSource>("DS_ContratoCambio"));
    // The total is a column of the contracts' own rows, so the text shows the value found in the
    // current one; nothing is added up here.
    applied.setDataField("VALOR_TOTAL_APLICADO");

    // Makes each view, gives it its data and hangs it in its grid as the first level. For cxGrid2
    // that is the view DTV_Desconto in the level "cxGrid2Level1".
    for (const ViewRow& row : kViews) {
        auto& view = form.make<ui::TableView>(row.view);
        view.setDataSource(&form.find<data_controls::LinkedDataSource>(row.source));
        form.find<ui::GridControl>(row.grid).addLevel(form, std::string(row.grid) + "Level1", view);
        // The only row that goes on past this point unchanged is the discounts' one; the others
        // have editing, inserting and deleting turned off.
        if (!row.readOnly) continue;
        view.setEditing(false);
        view.setInserting(false);
        view.setDeleting(false);
    }
    // The payment order's invoice links, each with the exchange contracts
    // linked to it: read-only, the columns fitted to the grid.
    auto& links = form.make<ui::TableView>("grdInvoiceDBTableView1");
    // DSOPInvoice and dsInvoiceContrato are expected on the form already, unlike the two sources
    // made above.
    links.setDataSource(&form.find<data_controls::LinkedDataSource>("DSOPInvoice"));
    auto& contracts = form.make<ui::TableView>("grdInvoiceDBTableView2");
    contracts.setDataSource(&form.find<data_controls::LinkedDataSource>("dsInvoiceContrato"));
    // The second level hangs below the first through ID_ORDEM_PAGAMENTO_ITEM on both sides: under
    // the link whose item is 12 stand the contracts whose item is 12. Both queries must therefore
    // return that column, though neither view shows it. The calls are chained, so the links' level
    // is added before the contracts'.
    form.find<ui::GridControl>("grdInvoice")
        .addLevel(form, "grdInvoiceInvoice", links)
        .addLevel(form, "grdInvoiceContrato", contracts, "ID_ORDEM_PAGAMENTO_ITEM", "ID_ORDEM_PAGAMENTO_ITEM");
    // These views are not in kViews, so the same three settings are repeated for them here.
    for (ui::TableView* view : {&links, &contracts}) {
        view->setEditing(false);
        view->setInserting(false);
        view->setDeleting(false);
        // With the widths fitted to the grid, the widths given in kColumns serve as starting sizes
        // for these two views, not as fixed ones.
        view->setColumnAutoWidth(true);
    }

    // Runs after both groups of views are made, since a row may name a view from either. The name
    // given to addColumn is the one that findColumn is asked for below.
    for (const ColumnRow& row : kColumns) {
        auto& view = form.find<ui::TableView>(row.view);
        ui::GridColumn& column =
            view.addColumn(form, std::string(row.view) + row.field, row.field, row.caption, row.width);
        column.setEditor(row.editor);
        column.setReadOnly(row.readOnly);
    }
    // The view and field are joined again to find the column the sum stands under: "DTV_Desconto"
    // and "VALOR" give "DTV_DescontoVALOR". For grdOrdensPagamentoDBTableView1 that column must
    // have been made before this method was called.
    for (const auto& [viewName, field] : kFooterSums) {
        auto& view = form.find<ui::TableView>(viewName);
        view.addFooterSummary(field, ui::SummaryKind::Sum, ",0.00", view.findColumn(std::string(viewName) + field));
        // Set again for each sum of the same view, which changes nothing after the first time.
        view.setFooter(true);
    }
    // Repeats the footer's sum for each group of rows in the two invoice views.
    for (const char* viewName : {"grdInvoiceDBTableView1", "grdInvoiceDBTableView2"}) {
        auto& view = form.find<ui::TableView>(viewName);
        // The field is taken from the view's first footer sum, VALOR_VINCULADO_INVOICE for the
        // first view and VALOR_VINCULADO_CONTRATO for the second. This loop must stay after the
        // footer loop, and both views must keep a row in kFooterSums, because front() on an empty
        // list is undefined.
        const std::string field = view.footerSummaries().front().fieldName;
        view.addGroupSummary(field, ui::SummaryKind::Sum, ",0.00", view.findColumn(std::string(viewName) + field));
    }
    // Left to the end because it needs the discount view made from kViews and the columns made
    // from kColumns.
    DeclareDiscountCommands(form);
}

}  // namespace quelm::export_order
