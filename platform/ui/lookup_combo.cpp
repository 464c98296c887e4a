/*
 * Keeps a chosen key and the list text that belongs to it in step. Each change of key, field name,
 * list source or list data leads to showKey, which searches the list again. A user's choice
 * arrives as text, is matched to a row and passes that row's key to chooseByUser, which the
 * data-bound box overrides to write its field as well.
 */
#include "platform/ui/lookup_combo.h"

#include "platform/core/exceptions.h"
#include "platform/core/text.h"
#include "platform/ui/db_edit.h"

namespace quelm::ui {

bool sameValue(const Variant& a, const Variant& b) {
    // Null and empty values count as the same here and differ from everything else, so neither
    // reaches the comparisons below.
    if (a.isNullOrEmpty() || b.isNullOrEmpty()) return a.isNullOrEmpty() && b.isNullOrEmpty();
    // As numbers 5 and 5.0 are equal, although their texts may differ.
    if (a.isNumeric() && b.isNumeric()) return a.toDouble() == b.toDouble();
    return a.toString() == b.toString();
}

LookupComboBox::LookupComboBox(Component* owner, std::string name) : Control(owner, std::move(name)) {
    setColor(Color::Window);
}

LookupComboBox::~LookupComboBox() {
    if (listSource_) listSource_->detach(*this);
}

void LookupComboBox::setListSource(DatasetLink* source) {
    // The old source is detached first, so this box observes one list at a time and a dropped list
    // no longer calls it.
    if (listSource_) listSource_->detach(*this);
    listSource_ = source;
    if (listSource_) listSource_->attach(*this);
    showKey();
}

void LookupComboBox::linkDestroyed() {
    // Clearing the pointer keeps the destructor and setListSource from detaching from a link that
    // is gone.
    listSource_ = nullptr;
    showKey();
}

void LookupComboBox::setKeyValue(const Variant& key) {
    keyValue_ = key;
    showKey();
}

void LookupComboBox::showKey() {
    // Cleared first, so a closed list, a missing key field or an unmatched key leaves the text
    // empty while keyValue_ stays as set. Once the list opens or gains the row, dataChanged finds
    // the text.
    text_.clear();
    if (!listSource_ || !listSource_->isActive() || keyField_.empty() || keyValue_.isNullOrEmpty()) return;
    for (int row = 0; row < listSource_->recordCount(); ++row)
        if (sameValue(listSource_->value(row, keyField_), keyValue_)) {
            text_ = listSource_->displayText(row, listField_.empty() ? keyField_ : listField_);
            return;
        }
}

bool LookupComboBox::chooseByUser(const Variant& key) {
    if (readOnly_) return false;
    setKeyValue(key);
    return true;
}

// Only an exact match apart from case counts, and the first matching row wins. The order is focus,
// onDropDown, the choice, click, then onCloseUp; a refused choice throws before the last two.
void LookupComboBox::userType(const std::string& text) {
    requireUsable();
    if (!listSource_ || !listSource_->isActive()) throw UserActionRefused(describe() + " has no open list");
    const std::string& shown = listField_.empty() ? keyField_ : listField_;
    for (int row = 0; row < listSource_->recordCount(); ++row) {
        if (!SameText(listSource_->displayText(row, shown), text)) continue;
        setFocus();
        fire(onDropDown, this);
        if (!chooseByUser(listSource_->value(row, keyField_)))
            throw UserActionRefused(describe() + " cannot be edited");
        click();
        fire(onCloseUp, this);
        return;
    }
    throw UserActionRefused(describe() + " has no item '" + text + "'");
}

void LookupComboBox::userClick(const std::string& part) {
    // A named part is the list text of the row to pick, so it goes the same way as typed text.
    if (part.empty()) return Control::userClick(part);
    userType(part);
}

const PropertyTable& LookupComboBox::classProperties() {
    static const PropertyTable table(&Control::classProperties(), {
        readOnlyProperty<LookupComboBox>("Text", &LookupComboBox::text),
        Property{"KeyValue", [](const Component& c) { return static_cast<const LookupComboBox&>(c).keyValue().toString(); },
                 [](Component& c, const std::string& v) {
                     // Empty text sets Null, which means no row is chosen.
                     static_cast<LookupComboBox&>(c).setKeyValue(v.empty() ? Variant::null() : Variant(v));
                 }},
        property<LookupComboBox>("ReadOnly", &LookupComboBox::readOnly, &LookupComboBox::setReadOnly),
    });
    return table;
}

bool DBLookupComboBox::chooseByUser(const Variant& key) {
    // The dataset must accept edit state before anything is written; on refusal both the field and
    // the shown key stay unchanged.
    if (readOnly() || !link_.edit()) return false;
    link_.writeValue(key);
    setKeyValue(key);
    return true;
}

const PropertyTable& DBLookupComboBox::classProperties() {
    static const PropertyTable table(&LookupComboBox::classProperties(), dataProperties<DBLookupComboBox>());
    return table;
}

}  // namespace quelm::ui
