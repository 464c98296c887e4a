#include "platform/ui/db_edit.h"

namespace quelm::ui {

const PropertyTable& DBEdit::classProperties() {
    static const PropertyTable table(&CustomEdit::classProperties(), dataProperties<DBEdit>());
    return table;
}

const PropertyTable& DBMemo::classProperties() {
    static const PropertyTable table(&Memo::classProperties(), dataProperties<DBMemo>());
    return table;
}

}  // namespace quelm::ui
