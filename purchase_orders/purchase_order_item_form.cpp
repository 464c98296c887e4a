// TF_OrdemCompraDiretaDetalheItem: the record editor of one purchase order item.
#include "purchase_orders/purchase_order_item_form.h"

namespace quelm::purchase_orders {

TF_OrdemCompraDiretaDetalheItem* F_OrdemCompraDiretaDetalheItem = nullptr;

TF_OrdemCompraDiretaDetalheItem::TF_OrdemCompraDiretaDetalheItem(Component* AOwner)
    : TCF_DetailGridXE(AOwner, "F_OrdemCompraDiretaDetalheItem") {
    setCaption("Detalhes Itens Compra Direta");
    onCreate = [this](Component* sender) { FormCreate(sender); };
    onShow = [this](Component* sender) { FormShow(sender); };
    onClose = [this](Component* sender, ui::CloseAction& action) { FormClose(sender, action); };
}

TF_OrdemCompraDiretaDetalheItem::~TF_OrdemCompraDiretaDetalheItem() {
    if (F_OrdemCompraDiretaDetalheItem == this) F_OrdemCompraDiretaDetalheItem = nullptr;
}

}  // namespace quelm::purchase_orders
