/*
 * Turns navigator buttons into calls on an attached dataset link. A user's click arrives by name
 * in userClick, which resolves it through one table, checks that the button is visible and passes
 * it to clickButton. Code may call clickButton directly, and visibility is then not checked.
 */
#include "platform/ui/db_navigator.h"

#include <utility>

#include "platform/core/exceptions.h"
#include "platform/core/text.h"

namespace quelm::ui {

namespace {
// Serves both as the initial set of visible buttons and as the names userClick accepts, so a
// button left out here could not be clicked by name.
const std::pair<const char*, NavigateButton> kButtons[] = {
    {"First", NavigateButton::First},   {"Prior", NavigateButton::Prior}, {"Next", NavigateButton::Next},
    {"Last", NavigateButton::Last},     {"Insert", NavigateButton::Insert}, {"Delete", NavigateButton::Delete},
    {"Edit", NavigateButton::Edit},     {"Post", NavigateButton::Post},   {"Cancel", NavigateButton::Cancel},
    {"Refresh", NavigateButton::Refresh},
};
}  // namespace

DBNavigator::DBNavigator(Component* owner, std::string name) : Control(owner, std::move(name)) {
    for (const auto& [text, button] : kButtons) visible_.insert(button);
}

DBNavigator::~DBNavigator() {
    if (source_) source_->detach(*this);
}

void DBNavigator::setDataSource(DatasetLink* source) {
    // Detaching comes first so that the old link stops notifying this control before the pointer
    // is replaced.
    if (source_) source_->detach(*this);
    source_ = source;
    if (source_) source_->attach(*this);
}

void DBNavigator::clickButton(NavigateButton button) {
    if (!source_ || !source_->isActive()) return;
    DatasetLink& d = *source_;
    switch (button) {
        // Moves that would leave the record range do nothing: on the last of five records recNo is
        // 4, and Next finds 5 < 5 false.
        case NavigateButton::First: if (d.recordCount() > 0) d.moveTo(0); break;
        case NavigateButton::Prior: if (d.recNo() > 0) d.moveTo(d.recNo() - 1); break;
        case NavigateButton::Next: if (d.recNo() + 1 < d.recordCount()) d.moveTo(d.recNo() + 1); break;
        case NavigateButton::Last: if (d.recordCount() > 0) d.moveTo(d.recordCount() - 1); break;
        case NavigateButton::Insert: d.append(); break;
        case NavigateButton::Delete: if (d.recNo() >= 0) d.deleteRecord(); break;
        case NavigateButton::Edit: d.edit(); break;
        // Post and Cancel are skipped unless an edit is under way.
        case NavigateButton::Post: if (d.isEditing()) d.post(); break;
        case NavigateButton::Cancel: if (d.isEditing()) d.cancel(); break;
        case NavigateButton::Refresh: break;
    }
    // Runs even when a guard above skipped the action, and is all that Refresh does; without an
    // active dataset the early return prevents it.
    click();
}

void DBNavigator::userClick(const std::string& part) {
    requireUsable();
    for (const auto& [text, button] : kButtons) {
        if (!SameText(text, part)) continue;
        if (!visible_.count(button)) throw UserActionRefused(describe() + " does not show the button " + text);
        return clickButton(button);
    }
    // Reached for an empty part too, since no button has an empty name.
    throw UserActionRefused(describe() + " has no button '" + part + "'");
}

}  // namespace quelm::ui
