#pragma once
// Pop-up menus and their items. Items are components owned by the form (so
// walking a form's components finds them) and linked into a menu tree.
// A short-cut pressed in a control runs the click of the enabled item that
// carries it, looking in the pop-up menus of the control, its parents and
// the form, nearest first.
#include <string>
#include <vector>

#include "platform/ui/control.h"

namespace quelm::ui {

class PopupMenu;

class MenuItem : public Component, public Inspectable {
public:
    MenuItem(Component* owner, std::string name = {}, std::string caption = {},
             ShortCut shortCut = {});
    ~MenuItem() override;

    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption) { caption_ = std::move(caption); }
    // A separator is an item captioned "-".
    bool isSeparator() const { return caption_ == "-"; }
    ShortCut shortCut() const { return shortCut_; }
    void setShortCut(ShortCut shortCut) { shortCut_ = shortCut; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool v) { enabled_ = v; }
    bool visible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    bool checked() const { return checked_; }
    void setChecked(bool v) { checked_ = v; }
    const std::string& hint() const { return hint_; }
    void setHint(std::string v) { hint_ = std::move(v); }
    long getTag() const { return tag; }
    void setTag(long v) { tag = v; }

    NotifyEvent onClick;

    // Runs onClick when the item is enabled (a disabled item does nothing).
    void click();
    // Clicks as a user does: raises quelm::Exception when disabled or hidden.
    void userClick();

    // Sub-items in order.
    const std::vector<MenuItem*>& items() const { return items_; }
    // Appends a sub-item (taken out of its previous place).
    void add(MenuItem& item);
    MenuItem* parentItem() const { return parentItem_; }
    // The menu the item belongs to (through its parents), or nullptr.
    PopupMenu* menu() const;
    // The item carrying this short-cut here or below (depth first), or nullptr.
    MenuItem* findShortCut(ShortCut shortCut);

    const PropertyTable& properties() const override { return classProperties(); }
    static const PropertyTable& classProperties();

private:
    friend class PopupMenu;
    void detach();

    std::string caption_, hint_;
    ShortCut shortCut_;
    bool enabled_ = true, visible_ = true, checked_ = false;
    std::vector<MenuItem*> items_;
    MenuItem* parentItem_ = nullptr;
    PopupMenu* menu_ = nullptr;
};

class PopupMenu : public Component, public Inspectable {
public:
    explicit PopupMenu(Component* owner, std::string name = {});
    ~PopupMenu() override;

    // Top-level items in order.
    const std::vector<MenuItem*>& items() const { return items_; }
    void add(MenuItem& item);
    // Creates an item owned by owner, appends it here and returns it.
    // shortCut is written as ShortCut::parse reads it ("Ctrl+Del", "Esc", "").
    MenuItem& addItem(Component& owner, std::string name, std::string caption,
                      const std::string& shortCut = {});
    // Every item, depth first, sub-items after their parent.
    std::vector<MenuItem*> allItems() const;

    // Runs the click of the enabled item with this short-cut; false when no
    // enabled item carries it.
    bool dispatchShortCut(ShortCut shortCut);
    // Fires onPopup (the menu is about to show).
    void popup();
    NotifyEvent onPopup;

    const PropertyTable& properties() const override { return classProperties(); }
    static const PropertyTable& classProperties();

private:
    friend class MenuItem;
    std::vector<MenuItem*> items_;
};

}  // namespace quelm::ui
