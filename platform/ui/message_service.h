#pragma once
// Message boxes: one service shows every box (kind, caption, text, buttons)
// and returns the answer as a modal result.
//
// Real implementation (ConsoleMessageService, what a headless host uses):
// writes the box to standard error as one line and answers with the default
// button; when standard input is a terminal it asks for the answer there.
// Tests and scripts install ScriptedMessageService (scripted_services.h).
#include <iosfwd>
#include <string>
#include <vector>

#include "platform/ui/modal_result.h"

namespace quelm::ui {

enum class MessageKind { None, Warning, Error, Information, Confirmation };
enum class MessageButton { Ok, Cancel, Yes, No, Abort, Retry, Ignore };
using MessageButtons = std::vector<MessageButton>;

namespace buttons {
inline const MessageButtons Ok{MessageButton::Ok};
inline const MessageButtons OkCancel{MessageButton::Ok, MessageButton::Cancel};
inline const MessageButtons YesNo{MessageButton::Yes, MessageButton::No};
inline const MessageButtons YesNoCancel{MessageButton::Yes, MessageButton::No, MessageButton::Cancel};
}  // namespace buttons

struct MessageBox {
    MessageKind kind = MessageKind::None;
    std::string caption;  // empty in the dialog style (the kind's standard title)
    std::string text;
    MessageButtons buttons = buttons::Ok;
    int defaultButton = 0;  // index into buttons
};

// The modal result a button gives (Yes = 6, No = 7 ...).
ModalResult resultOf(MessageButton button);
// "OK", "Cancel", "Yes", "No", "Abort", "Retry", "Ignore".
std::string buttonName(MessageButton button);
// Reads a button name (case-insensitive); EConvertError otherwise.
MessageButton parseButton(const std::string& text);
// "Warning", "Error", "Information", "Confirmation" or "None".
std::string kindName(MessageKind kind);

class MessageService {
public:
    virtual ~MessageService() = default;
    // Shows the box and returns the answer (the result of one of its buttons).
    virtual ModalResult show(const MessageBox& box) = 0;
};

// The real service of a headless process (see above).
class ConsoleMessageService : public MessageService {
public:
    // interactive: ask on `in` (default: when standard input is a terminal).
    ConsoleMessageService();
    ConsoleMessageService(std::istream& in, std::ostream& out, bool interactive);
    ModalResult show(const MessageBox& box) override;

private:
    std::istream& in_;
    std::ostream& out_;
    bool interactive_;
};

// The current service.
MessageService& messageService();
// Installs a replacement (nullptr: the real one); returns the previous replacement.
MessageService* setMessageService(MessageService* service);

// The system message box style: caption, text, icon kind and buttons.
ModalResult messageBox(const std::string& text, const std::string& caption, MessageKind kind,
                       const MessageButtons& buttons = buttons::Ok, int defaultButton = 0);
// The dialog style: kind and buttons, no caption of its own.
ModalResult messageDlg(const std::string& text, MessageKind kind,
                       const MessageButtons& buttons = buttons::Ok, int defaultButton = 0);
// A plain message with OK, captioned with the application's title.
void showMessage(const std::string& text);

}  // namespace quelm::ui
