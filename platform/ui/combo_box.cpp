#include "platform/ui/combo_box.h"

#include <algorithm>

#include "platform/core/exceptions.h"
#include "platform/core/text.h"
#include "platform/ui/db_edit.h"

namespace quelm::ui {

ComboBox::ComboBox(Component* owner, std::string name) : Control(owner, std::move(name)) {
    setColor(Color::Window);
}

void ComboBox::setItems(std::vector<std::string> items) {
    items_ = std::move(items);
    sortItems();
    itemIndex_ = indexOf(text_);
}

void ComboBox::addItem(std::string item) {
    items_.push_back(std::move(item));
    sortItems();
    itemIndex_ = indexOf(text_);
}

void ComboBox::clearItems() {
    items_.clear();
    itemIndex_ = -1;
    if (style_ == ComboStyle::DropDownList) text_.clear();
}

void ComboBox::setSorted(bool v) {
    sorted_ = v;
    sortItems();
    itemIndex_ = indexOf(text_);
}

void ComboBox::sortItems() {
    if (sorted_)
        std::stable_sort(items_.begin(), items_.end(),
                         [](const std::string& a, const std::string& b) { return AnsiCompareText(a, b) < 0; });
}

void ComboBox::setItemIndex(int index) {
    if (index < -1 || index >= int(items_.size()))
        throw Exception("List index out of bounds (" + std::to_string(index) + ")");
    itemIndex_ = index;
    text_ = index < 0 ? std::string() : items_[index];
}

void ComboBox::assignText(std::string text) {
    text_ = std::move(text);
    itemIndex_ = indexOf(text_);
}

void ComboBox::setText(std::string text) {
    if (style_ == ComboStyle::DropDownList) {
        const int index = indexOf(text);
        itemIndex_ = index;
        text_ = index < 0 ? std::string() : items_[index];
    } else {
        assignText(std::move(text));
    }
}

int ComboBox::indexOf(const std::string& text) const {
    for (size_t i = 0; i < items_.size(); ++i)
        if (SameText(items_[i], text)) return int(i);
    return -1;
}

void ComboBox::userType(const std::string& text) {
    requireUsable();
    setFocus();
    if (!beforeUserEdit()) throw UserActionRefused(describe() + " cannot be edited");
    const int index = indexOf(text);
    if (index >= 0) {
        fire(onDropDown, this);
        setItemIndex(index);
        userChanged();
        click();
        if (onSelect) onSelect(this);
        else fire(onChange, this);
        fire(onCloseUp, this);
        return;
    }
    if (style_ == ComboStyle::DropDownList) throw UserActionRefused(describe() + " has no item '" + text + "'");
    assignText(text);
    userChanged();
    fire(onChange, this);
}

void ComboBox::userClick(const std::string& part) {
    if (part.empty()) return Control::userClick(part);
    if (indexOf(part) < 0) throw UserActionRefused(describe() + " has no item '" + part + "'");
    userType(part);
}

const PropertyTable& ComboBox::classProperties() {
    static const PropertyTable table(&Control::classProperties(), {
        property<ComboBox>("Text", &ComboBox::text, &ComboBox::setText),
        property<ComboBox>("ItemIndex", &ComboBox::itemIndex, &ComboBox::setItemIndex),
        Property{"Items", [](const Component& c) { return propertyText(static_cast<const ComboBox&>(c).items()); }, {}},
        property<ComboBox>("ReadOnly", &ComboBox::readOnly, &ComboBox::setReadOnly),
    });
    return table;
}

void DBComboBox::refreshFromField() {
    if (link_.modified()) return;
    assignText(link_.bound() ? link_.editText() : std::string());
}

const PropertyTable& DBComboBox::classProperties() {
    static const PropertyTable table(&ComboBox::classProperties(), dataProperties<DBComboBox>());
    return table;
}

}  // namespace quelm::ui
