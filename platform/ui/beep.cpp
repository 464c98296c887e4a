#include "platform/ui/beep.h"

#include <unistd.h>

#include <cstdio>

#include "platform/ui/service_slot.h"

namespace quelm::ui {

namespace {
ServiceSlot<Beeper>& slot() {
    static TerminalBeeper real;
    static ServiceSlot<Beeper> instance(real);
    return instance;
}
}  // namespace

void TerminalBeeper::beep() {
    if (isatty(STDERR_FILENO) == 1) {
        std::fputc('\a', stderr);
        std::fflush(stderr);
    }
}

Beeper& beeper() { return slot().get(); }
Beeper* setBeeper(Beeper* b) { return slot().set(b); }
void Beep() { beeper().beep(); }

}  // namespace quelm::ui
