#include "platform/ui/check_box.h"

#include "platform/core/exceptions.h"
#include "platform/core/text.h"
#include "platform/ui/beep.h"
#include "platform/ui/db_edit.h"

namespace quelm::ui {

CheckBox::CheckBox(Component* owner, std::string name) : Control(owner, std::move(name)) {}

void CheckBox::setChecked(bool v) {
    if (v == checked_) return;
    checked_ = v;
    click();
}

bool CheckBox::toggleByUser() {
    setChecked(!checked_);
    return true;
}

void CheckBox::userClick(const std::string& part) {
    requireUsable();
    if (!part.empty()) throw UserActionRefused(describe() + " has no part '" + part + "'");
    setFocus();
    if (!toggleByUser()) throw UserActionRefused(describe() + " cannot be edited");
}

void CheckBox::keyPress(char32_t& key) {
    if (key != U' ') return;
    key = 0;
    if (!toggleByUser()) Beep();
}

const PropertyTable& CheckBox::classProperties() {
    static const PropertyTable table(&Control::classProperties(), {
        property<CheckBox>("Checked", &CheckBox::checked, &CheckBox::setChecked),
    });
    return table;
}

DBCheckBox::DBCheckBox(Component* owner, std::string name) : DataBound<CheckBox>(owner, std::move(name)) {}

bool DBCheckBox::toggleByUser() {
    if (readOnly_ || !link_.edit()) return false;
    setChecked(!checked());
    link_.setModified();
    return true;
}

void DBCheckBox::refreshFromField() {
    if (link_.modified()) return;
    const std::string text = link_.bound() ? link_.editText() : std::string();
    assignChecked(!text.empty() && SameText(text, valueChecked_));
}

void DBCheckBox::commitToField() { link_.writeText(checked() ? valueChecked_ : valueUnchecked_); }

const PropertyTable& DBCheckBox::classProperties() {
    auto rows = dataProperties<DBCheckBox>();
    rows.push_back(property<DBCheckBox>("ValueChecked", &DBCheckBox::valueChecked, &DBCheckBox::setValueChecked));
    rows.push_back(property<DBCheckBox>("ValueUnchecked", &DBCheckBox::valueUnchecked, &DBCheckBox::setValueUnchecked));
    rows.push_back(property<DBCheckBox>("ReadOnly", &DBCheckBox::readOnly, &DBCheckBox::setReadOnly));
    static const PropertyTable table(&CheckBox::classProperties(), rows);
    return table;
}

}  // namespace quelm::ui
