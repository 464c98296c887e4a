#include "platform/ui/clipboard.h"

#include "platform/ui/service_slot.h"

namespace quelm::ui {

namespace {
ServiceSlot<Clipboard>& slot() {
    static ProcessClipboard real;
    static ServiceSlot<Clipboard> instance(real);
    return instance;
}
}  // namespace

Clipboard& clipboard() { return slot().get(); }
Clipboard* setClipboard(Clipboard* c) { return slot().set(c); }

}  // namespace quelm::ui
