#pragma once
// TF_OrdemCompraDiretaDetalheItem ("Detalhes Itens Compra Direta"): the
// record editor of one item of a direct purchase order, opened over the
// detail form's Q_ItemCompra. The detail form creates it once, owned by
// itself, and frees it with itself; F_OrdemCompraDiretaDetalheItem points at
// it meanwhile.
#include "foundation/xe/detail_grid_xe.h"

namespace quelm::purchase_orders {

class TF_OrdemCompraDiretaDetalheItem : public foundation::TCF_DetailGridXE {
public:
    explicit TF_OrdemCompraDiretaDetalheItem(Component* AOwner);
    ~TF_OrdemCompraDiretaDetalheItem() override;

    // When True, leaving the editor skips the cost distribution check: the
    // item dataset sets it False for a new item and True when its approval
    // rules refuse an item.
    bool vNaoValidarDistribuicao = false;
};

// The item editor that exists (nullptr when none).
extern TF_OrdemCompraDiretaDetalheItem* F_OrdemCompraDiretaDetalheItem;

}  // namespace quelm::purchase_orders
