#pragma once
// The workstation's barcode reader for `quelm-host run --reader-pty`: a
// pseudo-terminal pair whose slave end becomes the serial device of the
// module configuration (in memory; the file is not written), and the
// script command
//
//   scan CODE
//
// that writes CODE followed by CR LF on the master end, as a reader sends a
// label, then lets the event loop deliver it (the module's handlers run
// before the next line; a message they show takes the following lines).
#include <string>

#include "platform/serial/pseudo_terminal.h"
#include "platform/ui/script_driver.h"

namespace quelm::host {

class ScriptScanStep {
public:
    // Opens the pair and points the module configuration's serial device
    // at its slave end. Raises serial::SerialError when no pair can be had.
    ScriptScanStep();

    // The slave end's path.
    const std::string& device() const { return pty_.slavePath(); }
    // Adds the command "scan" to the driver; the object must outlive the
    // driver's runs.
    void addTo(ui::ScriptDriver& driver);
    // Sends one code as the reader does and delivers what arrives.
    void scan(const std::string& code);

private:
    serial::PseudoTerminal pty_;
};

}  // namespace quelm::host
