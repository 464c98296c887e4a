#pragma once
// The port's own setup dialog: a form of the line settings (port name,
// speed, data bits, stop bits, parity, flow control). OK applies what is
// chosen to the port; Cancel leaves it as it was.
#include <string>

#include "platform/serial/com_port.h"
#include "platform/ui/button.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"

namespace quelm::serial {

class ComSetupDialog : public ui::Form {
public:
    explicit ComSetupDialog(Component* owner, std::string name = "ComSetupDialog");

    ui::ComboBox& Port;
    ui::ComboBox& BaudRate;
    ui::ComboBox& DataBits;
    ui::ComboBox& StopBits;
    ui::ComboBox& Parity;
    ui::ComboBox& FlowControl;
    ui::Button& OkButton;
    ui::Button& CancelButton;

    // Shows the port's name and settings in the boxes.
    void load(const ComPort& port);
    // Applies the boxes to the port; SerialError when the open port refuses them.
    void store(ComPort& port) const;
};

// Shows the setup dialog for port modally; true when OK applied the choice.
bool ShowSetupDialog(ComPort& port);

}  // namespace quelm::serial
