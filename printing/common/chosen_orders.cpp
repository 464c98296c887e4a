#include "printing/common/chosen_orders.h"

#include "foundation/global_routines.h"
#include "platform/core/exceptions.h"
#include "platform/core/variant.h"
#include "quelm/certificate_form.h"

namespace quelm::printing {

void selectChosenOrders(host::TF_CertificadoInspecao& form) {
    foundation::LimpaClausulaIn(0);
    ui::DatasetLink& grid = *form.DBGrid2.dataSource();
    const ui::Bookmark current = grid.bookmark();
    for (const ui::Bookmark& chosen : form.DBGrid2.selectedRows()) {
        if (!grid.gotoBookmark(chosen)) throw EDatabaseError("Record not found");
        foundation::InsereClausulaIn(0, Variant(form.Q_Pedidos.fieldByName("SEQUENCIAL_PEDIDO").asFloat()));
    }
    if (!current.empty()) grid.gotoBookmark(current);
}

}  // namespace quelm::printing
