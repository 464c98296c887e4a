/*
 * Shows message boxes through one replaceable service and turns the chosen button into a modal
 * result. The free functions pack their arguments into a MessageBox and hand it to whichever
 * service the slot holds at that moment. The console service writes the box as one line, then
 * either takes the default button or asks on its input stream. One table of names serves both the
 * printing and the reading of buttons.
 */
#include "platform/ui/message_service.h"

#include <unistd.h>

#include <iostream>
#include <utility>

#include "platform/core/application.h"
#include "platform/core/exceptions.h"
#include "platform/core/text.h"
#include "platform/ui/service_slot.h"

namespace quelm::ui {

namespace {
const std::pair<const char*, MessageButton> kButtons[] = {
    {"OK", MessageButton::Ok},       {"Cancel", MessageButton::Cancel}, {"Yes", MessageButton::Yes},
    {"No", MessageButton::No},       {"Abort", MessageButton::Abort},   {"Retry", MessageButton::Retry},
    {"Ignore", MessageButton::Ignore},
};

// Both objects are built on first use, the real service first because the slot is constructed from
// it. Static destruction runs in reverse, so the real service outlives the slot.
ServiceSlot<MessageService>& slot() {
    static ConsoleMessageService real;
    static ServiceSlot<MessageService> instance(real);
    return instance;
}

std::string oneLine(const std::string& text) {
    // The two-character breaks go first so that each yields one separator: "a", CR LF, "b" becomes
    // "a / b". Replacing single characters first would give two separators.
    std::string out = StringReplaceAll(text, "\r\n", " / ");
    out = StringReplaceAll(out, "\n\r", " / ");
    out = StringReplaceAll(out, "\n", " / ");
    return StringReplaceAll(out, "\r", " / ");
}
}  // namespace

ModalResult resultOf(MessageButton button) {
    switch (button) {
        case MessageButton::Ok: return ModalResult::Ok;
        case MessageButton::Cancel: return ModalResult::Cancel;
        case MessageButton::Yes: return ModalResult::Yes;
        case MessageButton::No: return ModalResult::No;
        case MessageButton::Abort: return ModalResult::Abort;
        case MessageButton::Retry: return ModalResult::Retry;
        case MessageButton::Ignore: return ModalResult::Ignore;
    }
    // Reached only by a value that is none of the enumerators.
    return ModalResult::None;
}

std::string buttonName(MessageButton button) {
    for (const auto& [name, value] : kButtons)
        if (value == button) return name;
    return "?";
}

MessageButton parseButton(const std::string& text) {
    // Case and surrounding blanks are ignored, so " yes " reads as Yes. The error quotes the text
    // untrimmed, as it was given.
    for (const auto& [name, value] : kButtons)
        if (SameText(name, Trim(text))) return value;
    throw EConvertError("'" + text + "' is not a message box button");
}

std::string kindName(MessageKind kind) {
    switch (kind) {
        case MessageKind::Warning: return "Warning";
        case MessageKind::Error: return "Error";
        case MessageKind::Information: return "Information";
        case MessageKind::Confirmation: return "Confirmation";
        case MessageKind::None: break;
    }
    return "None";
}

ConsoleMessageService::ConsoleMessageService()
    : ConsoleMessageService(std::cin, std::cerr, isatty(STDIN_FILENO) == 1) {}

ConsoleMessageService::ConsoleMessageService(std::istream& in, std::ostream& out, bool interactive)
    : in_(in), out_(out), interactive_(interactive) {}

ModalResult ConsoleMessageService::show(const MessageBox& box) {
    // A box without buttons has no default to fall back on, so it returns None before anything is
    // written.
    if (box.buttons.empty()) return ModalResult::None;
    // An index outside the list selects the first button: with two buttons, both -1 and 5 give 0.
    // The size is cast to int to keep the comparison signed.
    const int defaultIndex =
        box.defaultButton >= 0 && box.defaultButton < int(box.buttons.size()) ? box.defaultButton : 0;
    const MessageButton fallback = box.buttons[defaultIndex];
    out_ << "[" << kindName(box.kind) << "] ";
    if (!box.caption.empty()) out_ << oneLine(box.caption) << ": ";
    out_ << oneLine(box.text) << " (";
    for (size_t i = 0; i < box.buttons.size(); ++i) out_ << (i ? "/" : "") << buttonName(box.buttons[i]);
    out_ << ")";
    // Without someone to ask, the line ends with the button taken, as in "(Yes/No) -> Yes", and
    // the input is never read.
    if (!interactive_) {
        out_ << " -> " << buttonName(fallback) << '\n';
        return resultOf(fallback);
    }
    // At most three answers are read. End of input leaves the loop at once, and both ways out end
    // in the default button, so an exhausted stream cannot keep the box open.
    for (int attempt = 0; attempt < 3; ++attempt) {
        out_ << " [" << buttonName(fallback) << "]? " << std::flush;
        std::string line;
        if (!std::getline(in_, line)) break;
        if (Trim(line).empty()) return resultOf(fallback);
        // Only the buttons of this box count: "retry" typed at a Yes/No box uses up an attempt.
        for (MessageButton b : box.buttons)
            if (SameText(buttonName(b), Trim(line))) return resultOf(b);
        // No line end here, since either the next prompt or the final newline completes the line.
        out_ << "answer one of the buttons";
    }
    out_ << '\n';
    return resultOf(fallback);
}

MessageService& messageService() { return slot().get(); }
MessageService* setMessageService(MessageService* service) { return slot().set(service); }

ModalResult messageBox(const std::string& text, const std::string& caption, MessageKind kind,
                       const MessageButtons& buttons, int defaultButton) {
    return messageService().show(MessageBox{kind, caption, text, buttons, defaultButton});
}

ModalResult messageDlg(const std::string& text, MessageKind kind, const MessageButtons& buttons,
                       int defaultButton) {
    return messageService().show(MessageBox{kind, "", text, buttons, defaultButton});
}

void showMessage(const std::string& text) {
    messageService().show(MessageBox{MessageKind::None, application().title, text, buttons::Ok, 0});
}

}  // namespace quelm::ui
