#pragma once
// The modal driver: what runs while a form is shown modally, until a modal
// result is set and the form lets itself be closed (Form::modalFinished).
//
// Real implementation (HeadlessModalDriver): a loop on the clock service that
// fires timers as they fall due (a timer may close the form) and serves watched
// descriptors meanwhile; when no timer is
// pending nothing can answer the form, so it is cancelled (modal result
// Cancel, reported on standard error); a form that refuses to close then
// raises quelm::Exception. Tests and scripts install ScriptedModalDriver.
#include <iosfwd>

namespace quelm::ui {

class Form;

class ModalDriver {
public:
    virtual ~ModalDriver() = default;
    // Runs until form.modalFinished() is true.
    virtual void run(Form& form) = 0;
};

class HeadlessModalDriver : public ModalDriver {
public:
    HeadlessModalDriver();
    explicit HeadlessModalDriver(std::ostream& log);
    void run(Form& form) override;

private:
    std::ostream& log_;
};

ModalDriver& modalDriver();
// Installs a replacement (nullptr: the real one); returns the previous replacement.
ModalDriver* setModalDriver(ModalDriver* driver);

}  // namespace quelm::ui
