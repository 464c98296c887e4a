// TF_OrdemVendaExportacaoDetalhe, page "Ordem Compra": the purchase orders
// linked to the order and the buttons that create, change, delete, link and
// unlink them.
//
// The purchase order forms run on the newer connection, made with the
// session's own login (Database1's parameters) so that they reach the same
// database as the user; they live for one button press. The link and unlink
// statements are single statements on "Data_Base", outside any transaction
// of the page, and never take a purchase order from another export order.
#include "export_order/purchase_order_tab.h"

#include "export_order/order_detail_form.h"
#include "export_order/order_search.h"
#include "export_order/purchase_order_tab_statements.h"
#include "foundation/data_base_query.h"
#include "foundation/data_module_library.h"
#include "platform/core/exceptions.h"

namespace quelm::export_order {

namespace {

struct ColumnRow {
    const char* field;
    const char* caption;
    int width;
};

const ColumnRow kColumns[] = {
    {"ANO_ORDEM_COMPRA", "Ano", 45},
    {"NUMERO_ORDEM_COMPRA", "Número", 60},
    {"NUMERO_ORDEM", "Documento", 90},
    {"REDESPACHO", "Redespacho", 70},
    {"DATA_EMISSAO", "Emissão", 75},
    {"USUARIO_CRIACAO", "Usuário", 90},
    {"SITUACAO_COMPRA", "Situação", 140},
    {"PREVISAO_ENTREGA", "Previsão Entrega", 90},
    {"LOCAL_ENTREGA", "Local Entrega", 160},
    {"FRETE", "Frete", 80},
    {"VALOR_TOTAL", "Valor Total", 90},
};

constexpr const char* kMoneyFormat = "###,###,##0.00";

// The session's login, as the host left it in Database1's parameters.
foundation::PurchaseOrderLogin SessionLogin() {
    if (!foundation::DataModule_Library) throw Exception("O módulo não está ligado à sessão do banco de dados");
    const db::Lines& params = foundation::DataModule_Library->Database1.params();
    return {params.value("SERVER NAME"), params.value("USER NAME"), params.value("PASSWORD"),
            params.value("DEFAULT COMPANY")};
}

}  // namespace

void DeclarePurchaseOrderTab(TF_OrdemVendaExportacaoDetalhe& form) {
    // Called while the form is being built: its members are not bound yet.
    auto& view = form.find<ui::TableView>("cxgOrdemCompraTB");
    view.setEditing(false);
    view.setInserting(false);
    view.setDeleting(false);
    for (const ColumnRow& row : kColumns) {
        ui::GridColumn& column =
            view.addColumn(form, std::string("cxgOrdemCompraTB") + row.field, row.field, row.caption, row.width);
        column.setReadOnly(true);
        if (std::string(row.field) == "REDESPACHO") {
            column.setEditor(ui::EditorKind::CheckBox);
            column.setCheckValues("1", "0");
        }
    }
}

void TF_OrdemVendaExportacaoDetalhe::bindPurchaseOrderTab() {
    Q_OrdemCompra.afterOpen = [this](db::Dataset& dataset) { Q_OrdemCompraAfterOpen(dataset); };
    b_IncluirOrdemCompra.onClick = [this](Component* sender) { b_IncluirOrdemCompraClick(sender); };
    B_ExcluirOrdemCompra.onClick = [this](Component* sender) { B_ExcluirOrdemCompraClick(sender); };
    b_AlteraOrdemCompra.onClick = [this](Component* sender) { b_AlteraOrdemCompraClick(sender); };
    cxgOrdemCompraTB.onDblClick = [this](Component* sender) { b_AlteraOrdemCompraClick(sender); };
}

void TF_OrdemVendaExportacaoDetalhe::unbindPurchaseOrderTab() { Q_OrdemCompra.afterOpen = nullptr; }

void TF_OrdemVendaExportacaoDetalhe::Q_OrdemCompraAfterOpen(db::Dataset& DataSet) {
    for (const char* name : {"FRETE", "VALOR_TOTAL", "ACRESCIMOS", "DESCONTO", "DESCONTO2"})
        DataSet.fieldByName(name).displayFormat = kMoneyFormat;
}

void TF_OrdemVendaExportacaoDetalhe::CarregaOrdensCompra() {
    if (!MainTable || !MainTable->active()) return;
    reopen(Q_OrdemCompra, {{"ID_ORDEM_VENDA", orderField("ID_ORDEM_VENDA").value()}});
}

bool TF_OrdemVendaExportacaoDetalhe::purchaseOrdersLinkedByNumber() const {
    return parameter("INFORMAR_ORDEM_COMPRA") == 1;
}

void TF_OrdemVendaExportacaoDetalhe::openPurchaseOrderForms(foundation::PurchaseOrderOperation operation,
                                                            const Variant& year, const Variant& number) {
    const foundation::PurchaseOrderLogin login = SessionLogin();
    foundation::PurchaseOrderRequest request;
    request.owner = this;
    request.login = &login;
    request.salesOrderId = orderField("ID_ORDEM_VENDA").asFloat();
    request.companyCode = orderField("CODIGO_EMPRESA").asInteger();
    request.operation = operation;
    request.year = year;
    request.number = number;
    foundation::OpenPurchaseOrders(request);
}

void TF_OrdemVendaExportacaoDetalhe::b_IncluirOrdemCompraClick(Component*) {
    if (!b_IncluirOrdemCompra.enabled()) return;
    saveOrderAndEditAgain();
    if (!purchaseOrdersLinkedByNumber()) {
        openPurchaseOrderForms(foundation::PurchaseOrderOperation::New, Variant::null(), Variant::null());
    } else {
        const Variant chosen =
            SearchOrder(PurchaseOrderLinkSearchSql(), {}, kLinkSearchResultColumn, kLinkSearchDefaultColumn);
        if (!chosen.isNullOrEmpty())
            foundation::ExecDataBaseStatement(LinkPurchaseOrdersSql(),
                                              {{"id_ordem_venda", orderField("ID_ORDEM_VENDA").value()},
                                               {"numero_ordem", Variant(chosen.toString())}});
    }
    CarregaOrdensCompra();
}

void TF_OrdemVendaExportacaoDetalhe::B_ExcluirOrdemCompraClick(Component*) {
    if (!B_ExcluirOrdemCompra.enabled() || !Q_OrdemCompra.active() || Q_OrdemCompra.isEmpty()) return;
    // The row chosen on the page, before the save runs.
    const Variant year = Q_OrdemCompra.fieldByName("ANO_ORDEM_COMPRA").value();
    const Variant number = Q_OrdemCompra.fieldByName("NUMERO_ORDEM_COMPRA").value();
    const Variant document = Q_OrdemCompra.fieldByName("NUMERO_ORDEM").value();
    saveOrderAndEditAgain();
    if (!purchaseOrdersLinkedByNumber()) {
        openPurchaseOrderForms(foundation::PurchaseOrderOperation::Delete, year, number);
    } else {
        foundation::ExecDataBaseStatement(
            UnlinkPurchaseOrdersSql(),
            {{"numero_ordem", document}, {"id_ordem_venda", orderField("ID_ORDEM_VENDA").value()}});
    }
    CarregaOrdensCompra();
}

void TF_OrdemVendaExportacaoDetalhe::b_AlteraOrdemCompraClick(Component*) {
    if (!b_AlteraOrdemCompra.enabled() || !Q_OrdemCompra.active() || Q_OrdemCompra.isEmpty()) return;
    const Variant year = Q_OrdemCompra.fieldByName("ANO_ORDEM_COMPRA").value();
    const Variant number = Q_OrdemCompra.fieldByName("NUMERO_ORDEM_COMPRA").value();
    saveOrderAndEditAgain();
    openPurchaseOrderForms(foundation::PurchaseOrderOperation::Change, year, number);
    CarregaOrdensCompra();
}

}  // namespace quelm::export_order
