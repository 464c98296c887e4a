#pragma once
// Form: a top-level control that owns its components, shows modelessly or
// modally, and holds the focus model of its controls.
//
// Lifecycle: created (OnCreate once, through createForm/makeForm), shown
// (OnShow each time it becomes visible, then activation: the remembered
// active control, or the first in tab order, enters, then OnActivate),
// closed (OnClose with an action that may keep it open), released or freed
// (OnDestroy). showModal runs through the modal driver service and returns
// the modal result; the close handshake runs when the result is set.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/event.h"
#include "platform/ui/control.h"
#include "platform/ui/modal_result.h"

namespace quelm::ui {

enum class CloseAction { None, Hide, Free, Minimize };
enum class WindowState { Normal, Minimized, Maximized };

using CloseEvent = Event<Component*, CloseAction&>;

class Form : public Control {
public:
    explicit Form(Component* owner, std::string name = {});
    ~Form() override;

    // Runs OnCreate once. createForm and makeForm call it after construction;
    // a form built another way calls it at the end of its own construction.
    void afterConstruction();

    // ---- showing ----
    // Shows the form modelessly (OnShow, then activation). Nothing happens
    // when it is already shown.
    void show();
    // Hides the form (OnHide); a modal form gets the modal result Cancel.
    void hide();
    // Shows the form modally and returns when it closes: the modal driver
    // service runs until a modal result is set and the close handshake lets
    // the form go. Raises quelm::Exception "Cannot make a visible window
    // modal" when the form is shown already. Exceptions from OnShow or from
    // the driver propagate after the form is hidden again.
    ModalResult showModal();
    // Closes the form: a modal form gets the modal result Cancel (the close
    // handshake follows in the modal loop); a modeless form runs OnClose with
    // the action Hide, then hides, frees (release) or keeps itself open (None).
    void close();
    // Schedules the form to be freed at the next safe point (processMessages):
    // it runs OnDestroy then and its owner frees it. A form without an owner
    // is only hidden; whoever holds it frees it.
    void release();
    bool isModal() const { return modal_; }
    // The form is shown and is the screen's active form.
    bool isActive() const { return active_; }
    // Makes a shown form the active form (OnActivate); the previously active
    // form deactivates (OnDeactivate). Raises when a modal form above it is shown.
    void activate();
    // False while a modal form shown after this one is open.
    bool acceptsInput() const { return blocked_ == 0; }
    // Shows (true) or hides (false) the form.
    void setVisible(bool visible) override;

    ModalResult modalResult() const { return modalResult_; }
    void setModalResult(ModalResult result) { modalResult_ = result; }
    // One step of the modal loop: when a modal result is set, runs the close
    // handshake (OnClose with action Hide; None keeps the form open and clears
    // the result). True when the modal loop may end.
    bool modalFinished();

    // ---- focus and keys ----
    Control* activeControl() const { return activeControl_; }
    // Sets the active control. On an active form the focus moves with its
    // events (nullptr: the focused control exits and a data edit posts its
    // typed text). Raises like Control::setFocus; an exception from the exit
    // keeps the focus where it was.
    void setActiveControl(Control* control);
    // Moves the focus to the next (or previous) control in tab order that can
    // take the focus and has a tab stop, wrapping around. False when none.
    bool selectNext(Control* from, bool forward = true);
    // Every windowed control in tab order, containers followed by their children.
    std::vector<Control*> tabOrderList() const;
    // Presses a key in the active control (or the form itself when none):
    // menu short-cuts first (pop-up menus of the control, its parents and the
    // form), then Tab moves the focus, then key down (form first when key
    // preview is on), then the typed character (form first when key preview is on).
    void pressKey(const KeyStroke& stroke);
    bool keyPreview() const { return keyPreview_; }
    void setKeyPreview(bool v) { keyPreview_ = v; }

    // ---- window ----
    int clientWidth() const { return width() - kFrameWidth; }
    int clientHeight() const { return height() - kFrameHeight; }
    void setClientWidth(int w) { setWidth(w + kFrameWidth); }
    void setClientHeight(int h) { setHeight(h + kFrameHeight); }
    WindowState windowState() const { return windowState_; }
    void setWindowState(WindowState s) { windowState_ = s; }
    bool isWindowed() const override { return true; }

    // The component this form owns with that name (case-insensitive) as a T.
    // Raises quelm::Exception when there is none or it is another kind.
    template <class T>
    T& find(const std::string& name) const {
        Component* c = findComponent(name);
        T* typed = dynamic_cast<T*>(c);
        if (!typed) missingComponent(name, c != nullptr);
        return *typed;
    }

    // ---- events ----
    NotifyEvent onCreate, onShow, onHide, onActivate, onDeactivate, onDestroy;
    CloseEvent onClose;

    const PropertyTable& properties() const override { return classProperties(); }
    static const PropertyTable& classProperties();
    const char* kindName() const override { return "Form"; }

    // Runs OnDestroy once (release, the form holders and an owner freeing the
    // form call it before freeing).
    void destroying();
    void beforeDestruction() override { destroying(); }

    // Border sizes between the window and its client area.
    static constexpr int kFrameWidth = 16;
    static constexpr int kFrameHeight = 39;

private:
    friend class Control;
    friend class Screen;
    [[noreturn]] void missingComponent(const std::string& name, bool wrongKind) const;
    bool changeFocus(Control* target);
    void becomeActive();
    void becomeInactive();
    void endModal(Form* previous, const std::vector<Form*>& blocked) noexcept;
    Control* firstTabStop() const;
    bool dispatchShortCut(Control* from, ShortCut shortCut);
    void controlGone(Control* control);
    void defocusFrom(Control* container);

    Control* activeControl_ = nullptr;  // the control meant to have the focus
    Control* focused_ = nullptr;        // the control that received it (enter ran)
    unsigned focusSerial_ = 0;
    int blocked_ = 0;                   // forms below a modal form take no input
    bool releaseAfterModal_ = false;
    bool created_ = false, destroyed_ = false;
    bool modal_ = false, active_ = false, shown_ = false;
    bool keyPreview_ = false;
    ModalResult modalResult_ = ModalResult::None;
    WindowState windowState_ = WindowState::Normal;
};

// Deletes a form after running OnDestroy.
struct FormDeleter {
    void operator()(Form* form) const;
};
template <class F>
using FormPtr = std::unique_ptr<F, FormDeleter>;

// Creates a form owned by owner (which frees it), runs OnCreate and returns it.
// When OnCreate raises, the form is freed and the exception propagates.
template <class F, class... Args>
F& createForm(Component& owner, Args&&... args) {
    F& form = owner.make<F>(std::forward<Args>(args)...);
    try {
        form.afterConstruction();
    } catch (...) {
        owner.free(form);
        throw;
    }
    return form;
}

// Creates a form without an owner, runs OnCreate and hands it to the caller,
// who frees it (OnDestroy runs then).
template <class F, class... Args>
FormPtr<F> makeForm(Args&&... args) {
    FormPtr<F> form(new F(nullptr, std::forward<Args>(args)...));
    form->afterConstruction();
    return form;
}

}  // namespace quelm::ui
