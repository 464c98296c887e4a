#include "platform/ui/modal_driver.h"

#include <iostream>

#include "platform/core/exceptions.h"
#include "platform/ui/clock.h"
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
            clock().waitUntil(*due);
            processMessages();
            continue;
        }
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
