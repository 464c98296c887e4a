#include "foundation/db_num_edit.h"

namespace quelm::foundation {

const ui::PropertyTable& TDBNumEdit::classProperties() {
    static const ui::PropertyTable table(&TNumEdit::classProperties(), ui::dataProperties<TDBNumEdit>());
    return table;
}

void TDBNumEdit::doEnter() {
    if (text().empty()) {
        ui::CustomEdit::doEnter();
        selectAll();
        return;
    }
    TNumEdit::doEnter();
}

}  // namespace quelm::foundation
