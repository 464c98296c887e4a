#pragma once
// The screen: every live form, the active form, the stack of modal forms and
// the screen cursor (kept by the cursor service).
#include <string>
#include <vector>

#include "platform/ui/cursor.h"

namespace quelm::ui {

class Form;

class Screen {
public:
    // Live forms in creation order.
    const std::vector<Form*>& forms() const { return forms_; }
    // The live form with that name (case-insensitive), or nullptr.
    Form* findForm(const std::string& name) const;
    // The form that has the focus, or nullptr.
    Form* activeForm() const { return activeForm_; }
    // Forms shown modally, innermost last.
    const std::vector<Form*>& modalForms() const { return modal_; }
    Form* topModalForm() const { return modal_.empty() ? nullptr : modal_.back(); }

    // The screen cursor (the cursor service's value).
    Cursor cursor() const;
    void setCursor(Cursor cursor);

    // Frees the forms released since the last call (OnDestroy, then their
    // owner frees them). Safe points call it: the end of each script command,
    // the modal loops and processMessages.
    void processReleases();

private:
    friend class Form;
    void add(Form* form);
    void remove(Form* form);
    void scheduleRelease(Form* form);
    bool isLive(const Form* form) const;
    // Moves a form to the top of the activation order.
    void raise(Form* form);
    // Activates the top visible form that accepts input, if any.
    void activateTop();

    std::vector<Form*> forms_;
    std::vector<Form*> zOrder_;  // activation order, most recent last
    std::vector<Form*> modal_;
    std::vector<Form*> released_;
    Form* activeForm_ = nullptr;
};

// The process's screen.
Screen& screen();

// A safe point: frees released forms, runs the handlers of watched descriptors
// that have input and fires the timers that are due on the clock.
void processMessages();

}  // namespace quelm::ui
