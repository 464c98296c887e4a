#pragma once
// Radio buttons and radio groups. Checking a radio button unchecks its
// siblings and runs its OnClick. A radio group holds items; changing
// ItemIndex (by code or user) runs OnClick. The data-aware group maps the
// field's text to an item through Values (the items themselves when Values
// is empty); its OnChange runs whenever the shown value changes.
#include <string>
#include <vector>

#include "platform/ui/control.h"
#include "platform/ui/data_bound.h"

namespace quelm::ui {

class RadioButton : public Control {
public:
    explicit RadioButton(Component* owner, std::string name = {});
    bool isWindowed() const override { return true; }
    bool checked() const { return checked_; }
    // Checking unchecks the radio buttons beside it and runs OnClick.
    void setChecked(bool v);
    void userClick(const std::string& part = {}) override;
    const PropertyTable& properties() const override { return classProperties(); }
    static const PropertyTable& classProperties();
    const char* kindName() const override { return "RadioButton"; }

private:
    bool checked_ = false;
};

class RadioGroup : public Control {
public:
    explicit RadioGroup(Component* owner, std::string name = {});
    bool isWindowed() const override { return true; }
    const std::vector<std::string>& items() const { return items_; }
    // Replaces the items; the item index becomes -1 when it no longer fits.
    void setItems(std::vector<std::string> items);
    void addItem(std::string item);
    int itemIndex() const { return itemIndex_; }
    // Runs OnClick when the index changes. Raises when out of -1..count-1.
    void setItemIndex(int index);
    int columns() const { return columns_; }
    void setColumns(int v) { columns_ = v; }
    // The user picks an item: part is the item's caption ("&" ignored) or its 0-based index.
    void userClick(const std::string& part = {}) override;
    void userType(const std::string& text) override { userClick(text); }
    const PropertyTable& properties() const override { return classProperties(); }
    static const PropertyTable& classProperties();
    const char* kindName() const override { return "RadioGroup"; }

protected:
    // The user's choice; a descendant may refuse it (false).
    virtual bool selectByUser(int index);
    void assignItemIndex(int index) { itemIndex_ = index; }
    int findItem(const std::string& caption) const;

private:
    std::vector<std::string> items_;
    int itemIndex_ = -1;
    int columns_ = 1;
};

class DBRadioGroup : public DataBound<RadioGroup> {
public:
    explicit DBRadioGroup(Component* owner, std::string name = {});
    // The field values of the items, in item order.
    const std::vector<std::string>& values() const { return values_; }
    void setValues(std::vector<std::string> values);
    // The value of the chosen item ("" when none).
    std::string value() const;
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool v) { readOnly_ = v; }
    NotifyEvent onChange;
    const PropertyTable& properties() const override { return classProperties(); }
    static const PropertyTable& classProperties();
    const char* kindName() const override { return "DBRadioGroup"; }

protected:
    bool selectByUser(int index) override;
    void refreshFromField() override;
    void commitToField() override;

private:
    std::vector<std::string> values_;
    bool readOnly_ = false;
};

}  // namespace quelm::ui
