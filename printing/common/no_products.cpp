#include "printing/common/no_products.h"

#include "platform/core/exceptions.h"
#include "platform/ui/message_service.h"

namespace quelm::printing {

void RefuseWithoutProducts() {
    ui::messageDlg("Não há produtos para imprimir!", ui::MessageKind::Error, ui::buttons::Ok);
    Abort();
}

}  // namespace quelm::printing
