/*
 * Answers message boxes, modal forms and searches from queues filled beforehand, and installs
 * these services in place of the current ones while a ScriptedServices object lives. Requests are
 * matched to queue entries by order alone, and each is recorded before it is checked, so
 * unexpected ones show up in the records too.
 */
#include "platform/ui/scripted_services.h"

#include <algorithm>

#include "platform/ui/form.h"

namespace quelm::ui {

namespace {
std::string describeBox(const MessageBox& box) {
    std::string out = "[" + kindName(box.kind) + "] ";
    if (!box.caption.empty()) out += box.caption + ": ";
    return out + "\"" + box.text + "\"";
}
}  // namespace

ModalResult ScriptedMessageService::show(const MessageBox& box) {
    shown_.push_back(box);
    auto unexpected = [this](const std::string& message) {
        failures_.add(message);
        throw UnexpectedInteraction(message);
    };
    if (answers_.empty()) unexpected("unexpected message box " + describeBox(box));
    const MessageAnswer answer = answers_.front();
    // The answer is used up before it is checked, so one that does not fit the box is not offered
    // to the next box.
    answers_.pop_front();
    if (answer.expectedText && *answer.expectedText != box.text)
        unexpected("message box " + describeBox(box) + " where \"" + *answer.expectedText + "\" was expected");
    if (box.buttons.empty()) unexpected("message box " + describeBox(box) + " has no button");
    // An out-of-range default is pulled to the nearest button: with three buttons, 5 picks index 2
    // and -1 picks index 0. The empty check above must come first, as the upper bound would
    // otherwise be -1.
    MessageButton button = box.buttons[std::clamp(box.defaultButton, 0, int(box.buttons.size()) - 1)];
    if (answer.button) {
        if (std::find(box.buttons.begin(), box.buttons.end(), *answer.button) == box.buttons.end())
            unexpected("message box " + describeBox(box) + " has no button " + buttonName(*answer.button));
        button = *answer.button;
    }
    // waitUntil takes an absolute time: at 1000 with waitMs 500 it waits until 1500, before the
    // caller gets its result.
    if (answer.waitMs > 0) ui::clock().waitUntil(ui::clock().nowMs() + answer.waitMs);
    return resultOf(button);
}

void ScriptedModalDriver::expect(std::string formName, Script script) {
    scripts_.emplace_back(std::move(formName), std::move(script));
}

void ScriptedModalDriver::run(Form& form) {
    shown_.push_back(form.name());
    auto unexpected = [this](const std::string& message) {
        failures_.add(message);
        throw UnexpectedInteraction(message);
    };
    if (scripts_.empty()) {
        // The fallback takes over completely; the check below that the form has finished is not
        // applied to it.
        if (fallback) return fallback(form);
        unexpected("form " + form.name() + " was shown modally and no script expected it");
    }
    // The entry leaves the queue before its script runs, so a form shown modally from inside that
    // script takes the next entry.
    auto [name, script] = std::move(scripts_.front());
    scripts_.pop_front();
    if (!name.empty() && name != form.name())
        unexpected("form " + form.name() + " was shown modally where " + name + " was expected");
    if (script) script(form);
    if (!form.modalFinished()) unexpected("form " + form.name() + " is still open after its script");
}

std::optional<SearchAnswer> ScriptedSearchService::answer(const SearchRequest& request) {
    requests_.push_back(request);
    if (answers_.empty()) {
        const std::string message = "unexpected search dialog " + request.dialog;
        failures_.add(message);
        throw UnexpectedInteraction(message);
    }
    SearchAnswer a = answers_.front();
    answers_.pop_front();
    return a;
}

// Each setter hands back the service it replaces, which is kept for the destructor. The services
// are declared before these pointers, so they are already constructed when installed.
ScriptedServices::ScriptedServices()
    : previousMessages_(setMessageService(&messages)),
      previousModal_(setModalDriver(&modal)),
      previousSearch_(setSearchService(&search)),
      previousClock_(setClock(&clock)),
      previousClipboard_(setClipboard(&clipboard)),
      previousCursor_(setCursorService(&cursor)),
      previousBeeper_(setBeeper(&beeper)),
      previousOpener_(setDocumentOpener(&opener)),
      previousSoundPlayer_(setSoundPlayer(&sounds)) {}

// Runs before the members are destroyed, so the globals stop pointing at them in time. Nested
// bundles must end in reverse order of creation, or an older bundle's services would be
// reinstalled after its end.
ScriptedServices::~ScriptedServices() {
    setSoundPlayer(previousSoundPlayer_);
    setDocumentOpener(previousOpener_);
    setBeeper(previousBeeper_);
    setCursorService(previousCursor_);
    setClipboard(previousClipboard_);
    setClock(previousClock_);
    setSearchService(previousSearch_);
    setModalDriver(previousModal_);
    setMessageService(previousMessages_);
}

}  // namespace quelm::ui
