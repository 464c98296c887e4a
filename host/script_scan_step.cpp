#include "host/script_scan_step.h"

#include "platform/core/exceptions.h"
#include "platform/settings/module_config.h"
#include "platform/ui/descriptor_watch.h"
#include "platform/ui/screen.h"

namespace quelm::host {

ScriptScanStep::ScriptScanStep() { settings::setProcessSerialDevice(pty_.slavePath()); }

void ScriptScanStep::addTo(ui::ScriptDriver& driver) {
    driver.addCommand("scan", [this](ui::ScriptLine& args, std::ostream&) {
        const std::string code = args.rest();
        if (code.empty()) throw Exception("scan needs a code");
        scan(code);
    });
}

void ScriptScanStep::scan(const std::string& code) {
    pty_.write(code + "\r\n");
    // The line reaches the slave end shortly after the write: wait for it,
    // then serve until nothing more comes.
    int served = ui::processDescriptors(1000);
    while (served > 0) served = ui::processDescriptors(50);
    ui::processMessages();
}

}  // namespace quelm::host
