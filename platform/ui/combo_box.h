#pragma once
// Combo boxes: a list of items with an editable text (DropDown) or a fixed
// choice (DropDownList). Code setting ItemIndex or Text runs no event; a
// user's choice runs OnClick, OnSelect (OnChange when OnSelect is unset) and
// OnCloseUp; a user's typed text (DropDown) runs OnChange. The data-aware
// box shows the field's text and writes the chosen text on exit or post.
#include <string>
#include <vector>

#include "platform/ui/control.h"
#include "platform/ui/data_bound.h"

namespace quelm::ui {

enum class ComboStyle { DropDown, DropDownList };

class ComboBox : public Control {
public:
    explicit ComboBox(Component* owner, std::string name = {});
    bool isWindowed() const override { return true; }

    ComboStyle style() const { return style_; }
    void setStyle(ComboStyle s) { style_ = s; }
    const std::vector<std::string>& items() const { return items_; }
    // Replaces the items (kept in order when Sorted); the index follows the text.
    void setItems(std::vector<std::string> items);
    void addItem(std::string item);
    void clearItems();
    bool sorted() const { return sorted_; }
    void setSorted(bool v);
    int itemIndex() const { return itemIndex_; }
    // Selects an item (-1: none) and shows its text. Raises when out of range.
    void setItemIndex(int index);
    const std::string& text() const { return text_; }
    // DropDownList: selects the item with that text (case-insensitive), or
    // none when there is no such item; DropDown: sets the text.
    void setText(std::string text);
    // The index of the item with that text (case-insensitive), or -1.
    int indexOf(const std::string& text) const;
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool v) { readOnly_ = v; }

    NotifyEvent onChange, onSelect, onCloseUp, onDropDown;

    // The user chooses an item by its text, or types a text (DropDown only).
    void userType(const std::string& text) override;
    // The user opens the list and chooses the item named by part.
    void userClick(const std::string& part = {}) override;

    const PropertyTable& properties() const override { return classProperties(); }
    static const PropertyTable& classProperties();
    const char* kindName() const override { return "ComboBox"; }

protected:
    // Before the user changes the choice; false refuses it.
    virtual bool beforeUserEdit() { return !readOnly_; }
    // After the user changed the choice or the text.
    virtual void userChanged() {}
    void assignText(std::string text);

private:
    void sortItems();
    ComboStyle style_ = ComboStyle::DropDown;
    std::vector<std::string> items_;
    bool sorted_ = false, readOnly_ = false;
    int itemIndex_ = -1;
    std::string text_;
};

class DBComboBox : public DataBound<ComboBox> {
public:
    using DataBound<ComboBox>::DataBound;
    const PropertyTable& properties() const override { return classProperties(); }
    static const PropertyTable& classProperties();
    const char* kindName() const override { return "DBComboBox"; }

protected:
    bool beforeUserEdit() override { return !readOnly() && link_.edit(); }
    void userChanged() override { link_.setModified(); }
    void refreshFromField() override;
    void commitToField() override { link_.writeText(text()); }
};

}  // namespace quelm::ui
