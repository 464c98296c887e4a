// The direct purchase order forms opened for one export order.
#include "purchase_orders/export_order_opener.h"

#include "platform/core/exceptions.h"
#include "platform/ui/form.h"
#include "purchase_orders/purchase_order_detail_form.h"
#include "purchase_orders/purchase_order_list_form.h"

namespace quelm::purchase_orders {

namespace {

using foundation::PurchaseOrderOperation;

// The list made for one request, released when this goes, whatever happened.
class ListForRequest {
public:
    explicit ListForRequest(const foundation::PurchaseOrderRequest& request)
        : owner_(*request.owner),
          list_(ui::createForm<TF_OrdemCompraDireta>(owner_, request.login->serverName, request.login->userName,
                                                     request.login->password, request.login->defaultCompany)) {
        F_OrdemCompraDireta = &list_;
    }
    ~ListForRequest() {
        if (F_OrdemCompraDireta == &list_) F_OrdemCompraDireta = nullptr;
        owner_.free(list_);
    }
    ListForRequest(const ListForRequest&) = delete;
    ListForRequest& operator=(const ListForRequest&) = delete;

    TF_OrdemCompraDireta& operator*() const { return list_; }

private:
    Component& owner_;
    TF_OrdemCompraDireta& list_;
};

void LocatePurchaseOrder(TF_OrdemCompraDireta& list, const foundation::PurchaseOrderRequest& request) {
    if (list.MainTable.locate("ANO_ORDEM_COMPRA;NUMERO_ORDEM_COMPRA",
                              std::vector<Variant>{request.year, request.number}))
        return;
    throw Exception("A ordem de compra " + request.year.toString() + "/" + request.number.toString() +
                    " não está vinculada a esta ordem de venda.");
}

}  // namespace

void OpenForExportOrder(const foundation::PurchaseOrderRequest& request) {
    if (!request.owner || !request.login) throw Exception("OpenForExportOrder: pedido incompleto");
    ListForRequest made(request);
    TF_OrdemCompraDireta& list = *made;
    list.OrigemOrdemCompra = "O";
    list.IdOrdemVenda = request.salesOrderId;
    list.vCodEmpresa = request.companyCode;
    list.FormShow(&list);
    if (!F_OrdemCompraDiretaDetalhe) throw Exception("O formulário de ordem de compra não foi criado");
    TF_OrdemCompraDiretaDetalhe& editor = *F_OrdemCompraDiretaDetalhe;
    switch (request.operation) {
        case PurchaseOrderOperation::New:
            editor.NovoRegistro(list.MainTable);
            break;
        case PurchaseOrderOperation::Change:
            LocatePurchaseOrder(list, request);
            editor.AlteraRegistro(list.MainTable);
            break;
        case PurchaseOrderOperation::Delete:
            LocatePurchaseOrder(list, request);
            editor.ExcluiRegistro(list.MainTable, true);
            break;
    }
}

void RegisterExportOrderOpener() { foundation::RegisterPurchaseOrderOpener(&OpenForExportOrder); }

void UnregisterExportOrderOpener() { foundation::UnregisterPurchaseOrderOpener(); }

}  // namespace quelm::purchase_orders
