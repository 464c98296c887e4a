/*
 * Keeps a modally shown form running on timers and watched descriptors until it reports that it is
 * finished. Each pass looks up the next due timer afresh, because any handler may close the form
 * or change the timers. With no timer left the form is cancelled once.
 */
#include "platform/ui/modal_driver.h"

#include <algorithm>
#include <iostream>

#include "platform/core/exceptions.h"
#include "platform/ui/clock.h"
#include "platform/ui/descriptor_watch.h"
#include "platform/ui/form.h"
#include "platform/ui/screen.h"
#include "platform/ui/service_slot.h"

namespace quelm::ui {

namespace {
ServiceSlot<ModalDriver>& slot() {
    static HeadlessModalDriver real;
    static ServiceSlot<ModalDriver> instance(real);
    return instance;
}
}  // namespace

HeadlessModalDriver::HeadlessModalDriver() : log_(std::cerr) {}
HeadlessModalDriver::HeadlessModalDriver(std::ostream& log) : log_(log) {}

void HeadlessModalDriver::run(Form& form) {
    bool cancelled = false;
    while (!form.modalFinished()) {
        if (auto due = nextTimerDue()) {
            // Input from a watched device is served while the timer runs down.
            const int64_t left = *due - clock().nowMs();
            // The wait is capped at 1000 ms while still 64-bit, so a far-off timer cannot overflow
            // the int argument.
            if (left > 0 && hasWatchedDescriptors() &&
                processDescriptors(static_cast<int>(std::min<int64_t>(left, 1000))) > 0) {
                processMessages();
                continue;
            }
            clock().waitUntil(*due);
            processMessages();
            continue;
        }
        // Getting here a second time means Cancel did not finish the form and no timer is pending;
        // throwing ends what would otherwise be an endless loop.
        if (cancelled)
            throw Exception("form " + form.name() + " is shown modally and nothing can close it");
        log_ << "form " << form.name() << " is shown modally with nobody to answer it: cancelled\n";
        form.setModalResult(ModalResult::Cancel);
        cancelled = true;
    }
}

ModalDriver& modalDriver() { return slot().get(); }
ModalDriver* setModalDriver(ModalDriver* driver) { return slot().set(driver); }

}  // namespace quelm::ui
