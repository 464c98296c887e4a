/*
 * Builds the port setup form and moves settings between its boxes and a ComPort. ShowSetupDialog()
 * runs load(), the modal form and, on OK alone, store(). load() selects items by their text, while
 * store() reads data bits, stop bits, parity and flow control back by position, so the order of
 * those lists is part of the code's logic.
 */
#include "platform/serial/setup_dialog.h"

#include "platform/core/text.h"

namespace quelm::serial {

namespace {

// The order here is free, since store() parses the chosen text; each item must therefore be a
// plain decimal number that std::stoi accepts.
const std::vector<std::string> kBaudRates = {"110",  "300",   "600",   "1200",  "2400",  "4800",
                                             "9600", "14400", "19200", "38400", "57600", "115200"};

ui::ComboBox& MakeBox(ui::Form& form, const char* name, const char* caption, int top,
                      std::vector<std::string> items, ui::ComboStyle style = ui::ComboStyle::DropDownList) {
    auto& label = ui::create<ui::Label>(form, &form, std::string("Label") + name);
    label.setCaption(caption);
    label.setTop(top);
    auto& box = ui::create<ui::ComboBox>(form, &form, name);
    box.setStyle(style);
    box.setItems(std::move(items));
    box.setTop(top);
    box.setLeft(100);
    return box;
}

ui::Button& MakeButton(ui::Form& form, const char* name, const char* caption, ui::ModalResult result) {
    auto& button = ui::create<ui::Button>(form, &form, name);
    button.setCaption(caption);
    button.setModalResult(result);
    return button;
}

std::vector<std::string> names(std::initializer_list<std::string> list) { return list; }

}  // namespace

// The Form base is built before the members, so MakeBox can already use *this as the form. The
// Port box alone gets the DropDown style, and its text rather than its index is stored.
ComSetupDialog::ComSetupDialog(Component* owner, std::string name)
    : ui::Form(owner, std::move(name)),
      Port(MakeBox(*this, "Port", "Port", 10, names({"COM1", "COM2", "COM3", "COM4"}), ui::ComboStyle::DropDown)),
      BaudRate(MakeBox(*this, "BaudRate", "Baud rate", 40, kBaudRates)),
      DataBits(MakeBox(*this, "DataBits", "Data bits", 70, names({"5", "6", "7", "8"}))),
      StopBits(MakeBox(*this, "StopBits", "Stop bits", 100, names({"1", "1.5", "2"}))),
      Parity(MakeBox(*this, "Parity", "Parity", 130, names({"None", "Even", "Odd", "Mark", "Space"}))),
      FlowControl(MakeBox(*this, "FlowControl", "Flow control", 160, names({"None", "Hardware", "Software"}))),
      OkButton(MakeButton(*this, "OkButton", "OK", ui::ModalResult::Ok)),
      CancelButton(MakeButton(*this, "CancelButton", "Cancel", ui::ModalResult::Cancel)) {
    setCaption("Port settings");
}

void ComSetupDialog::load(const ComPort& port) {
    Port.setText(port.port());
    const std::string baud = std::to_string(port.baudRate());
    // A speed missing from the list, such as 250000, is added so that it can be selected and OK
    // hands it back unchanged.
    if (BaudRate.indexOf(baud) < 0) BaudRate.addItem(baud);
    BaudRate.setItemIndex(BaudRate.indexOf(baud));
    DataBits.setItemIndex(DataBits.indexOf(std::to_string(port.dataBits())));
    StopBits.setItemIndex(StopBits.indexOf(stopBitsName(port.stopBits())));
    Parity.setItemIndex(Parity.indexOf(parityName(port.parity())));
    FlowControl.setItemIndex(FlowControl.indexOf(flowControlName(port.flowControl())));
}

void ComSetupDialog::store(ComPort& port) const {
    port.setPort(Trim(Port.text()));
    // Starts from the port's present settings, so a box with nothing selected (index -1) leaves
    // its value as it was. The port gets the result in one setSettings() call instead of passing
    // through half-changed settings.
    LineSettings settings = port.settings();
    if (BaudRate.itemIndex() >= 0) settings.baudRate = std::stoi(BaudRate.items()[BaudRate.itemIndex()]);
    // The list starts at 5 data bits, so index 3 gives 8.
    if (DataBits.itemIndex() >= 0) settings.dataBits = DataBits.itemIndex() + 5;
    // Index and enumerator must agree: 1 is "1.5" and OneAndHalf. The serial:: prefix is needed
    // because the member box StopBits hides the type of that name.
    if (StopBits.itemIndex() >= 0) settings.stopBits = static_cast<serial::StopBits>(StopBits.itemIndex());
    if (Parity.itemIndex() >= 0) settings.parity = static_cast<serial::Parity>(Parity.itemIndex());
    // apply() resets the single flow lines, so it runs only when the choice differs from the
    // port's shorthand. A mix such as CTS flow with RTS Enabled shows as None and survives an OK
    // that leaves the box alone.
    const auto flow = static_cast<serial::FlowControl>(FlowControl.itemIndex());
    if (FlowControl.itemIndex() >= 0 && flow != port.flowControl()) settings.flow.apply(flow);
    port.setSettings(settings);
}

bool ShowSetupDialog(ComPort& port) {
    auto dialog = ui::makeForm<ComSetupDialog>();
    dialog->load(port);
    if (dialog->showModal() != ui::ModalResult::Ok) return false;
    dialog->store(port);
    return true;
}

}  // namespace quelm::serial
