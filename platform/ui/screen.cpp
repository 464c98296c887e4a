#include "platform/ui/screen.h"

#include <algorithm>
#include <new>

#include "platform/core/application.h"
#include "platform/core/text.h"
#include "platform/ui/clock.h"
#include "platform/ui/cursor_service.h"
#include "platform/ui/descriptor_watch.h"
#include "platform/ui/form.h"

namespace quelm::ui {

Screen& screen() {
    // Never destroyed: forms owned by the application object are freed when
    // it is destroyed at exit, and they still tell the screen.
    alignas(Screen) static unsigned char storage[sizeof(Screen)];
    static Screen* instance = new (storage) Screen();
    return *instance;
}

Form* Screen::findForm(const std::string& name) const {
    for (Form* f : forms_)
        if (SameText(f->name(), name)) return f;
    return nullptr;
}

Cursor Screen::cursor() const { return cursorService().cursor(); }
void Screen::setCursor(Cursor cursor) { cursorService().setCursor(cursor); }

void Screen::add(Form* form) {
    forms_.push_back(form);
    zOrder_.push_back(form);
}

void Screen::remove(Form* form) {
    std::erase(forms_, form);
    std::erase(zOrder_, form);
    std::erase(modal_, form);
    std::erase(released_, form);
    if (activeForm_ == form) activeForm_ = nullptr;
}

bool Screen::isLive(const Form* form) const {
    return std::find(forms_.begin(), forms_.end(), form) != forms_.end();
}

void Screen::raise(Form* form) {
    std::erase(zOrder_, form);
    zOrder_.push_back(form);
}

void Screen::activateTop() {
    for (auto it = zOrder_.rbegin(); it != zOrder_.rend(); ++it) {
        Form* f = *it;
        if (f->visible() && f->acceptsInput()) {
            f->becomeActive();
            return;
        }
    }
}

void Screen::scheduleRelease(Form* form) {
    if (std::find(released_.begin(), released_.end(), form) == released_.end())
        released_.push_back(form);
}

void Screen::processReleases() {
    while (!released_.empty()) {
        Form* form = released_.front();
        released_.erase(released_.begin());
        if (!isLive(form) || form->isModal()) continue;
        form->destroying();
        if (Component* owner = form->owner()) owner->free(*form);
    }
}

void processMessages() {
    screen().processReleases();
    processDescriptors(0);
    processTimers();
    screen().processReleases();
}

namespace {
// The application's message pump is this layer's: code that calls
// Application::processMessages frees released forms and fires due timers.
const bool pumpInstalled = [] {
    application().onProcessMessages = [] { processMessages(); };
    return true;
}();
}  // namespace

}  // namespace quelm::ui
