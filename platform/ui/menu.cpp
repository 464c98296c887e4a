/*
 * Links menu items into a tree of plain pointers and runs their clicks directly, by a user's
 * action or by short-cut. An item hangs either under a parent item or at the top of a pop-up menu,
 * and both add methods detach it first, so it sits in one list at a time. Only top-level items
 * store their menu; deeper ones find it by climbing their parents. The tree does not own its
 * items, so each destructor clears the pointers that lead back to the dying object.
 */
#include "platform/ui/menu.h"

#include <algorithm>

#include "platform/core/exceptions.h"

namespace quelm::ui {

MenuItem::MenuItem(Component* owner, std::string name, std::string caption, ShortCut shortCut)
    : Component(owner, std::move(name)), caption_(std::move(caption)), shortCut_(shortCut) {}

// Sub-items are not deleted here, because their component owners hold them. They become parentless
// and keep their own sub-items.
MenuItem::~MenuItem() {
    detach();
    for (MenuItem* child : items_) child->parentItem_ = nullptr;
}

void MenuItem::detach() {
    // The back pointers tell which list holds the item, so the erasing must come before they are
    // cleared. For an item that is in no list all of this does nothing.
    if (parentItem_) std::erase(parentItem_->items_, this);
    if (menu_) std::erase(menu_->items_, this);
    parentItem_ = nullptr;
    menu_ = nullptr;
}

void MenuItem::click() {
    if (enabled_) fire(onClick, this);
}

void MenuItem::userClick() {
    if (!visible_) throw UserActionRefused("menu item " + name() + " is not visible");
    if (!enabled_) throw UserActionRefused("menu item " + name() + " is disabled");
    click();
}

void MenuItem::add(MenuItem& item) {
    // Adding an item that is already here moves it to the end instead of listing it twice.
    item.detach();
    item.parentItem_ = this;
    items_.push_back(&item);
}

PopupMenu* MenuItem::menu() const {
    // The climb starts at the item itself, so a top-level item answers with its own menu_. The
    // result is null when the topmost item is in no menu.
    const MenuItem* top = this;
    while (top->parentItem_) top = top->parentItem_;
    return top->menu_;
}

MenuItem* MenuItem::findShortCut(ShortCut shortCut) {
    // An empty short-cut matches nothing; without this test it would hit the first item that has
    // none.
    if (!shortCut.empty() && shortCut_ == shortCut) return this;
    for (MenuItem* child : items_)
        if (MenuItem* hit = child->findShortCut(shortCut)) return hit;
    return nullptr;
}

const PropertyTable& MenuItem::classProperties() {
    static const PropertyTable table(nullptr, {
        Property{"Name", [](const Component& c) { return c.name(); }, {}},
        property<MenuItem>("Caption", &MenuItem::caption, &MenuItem::setCaption),
        property<MenuItem>("Enabled", &MenuItem::enabled, &MenuItem::setEnabled),
        property<MenuItem>("Visible", &MenuItem::visible, &MenuItem::setVisible),
        property<MenuItem>("Checked", &MenuItem::checked, &MenuItem::setChecked),
        property<MenuItem>("Hint", &MenuItem::hint, &MenuItem::setHint),
        property<MenuItem>("ShortCut", &MenuItem::shortCut, &MenuItem::setShortCut),
        property<MenuItem>("Tag", &MenuItem::getTag, &MenuItem::setTag),
    });
    return table;
}

PopupMenu::PopupMenu(Component* owner, std::string name) : Component(owner, std::move(name)) {}

PopupMenu::~PopupMenu() {
    for (MenuItem* item : items_) item->menu_ = nullptr;
}

void PopupMenu::add(MenuItem& item) {
    item.detach();
    item.menu_ = this;
    items_.push_back(&item);
}

MenuItem& PopupMenu::addItem(Component& owner, std::string name, std::string caption,
                             const std::string& shortCut) {
    MenuItem& item = owner.make<MenuItem>(std::move(name), std::move(caption), ShortCut::parse(shortCut));
    add(item);
    return item;
}

std::vector<MenuItem*> PopupMenu::allItems() const {
    std::vector<MenuItem*> out;
    // The lambda takes itself as a parameter because it cannot name itself in its own initializer.
    // With items A (sub-item A1) and B the result is A, A1, B.
    auto walk = [&out](const std::vector<MenuItem*>& items, auto& self) -> void {
        for (MenuItem* item : items) {
            out.push_back(item);
            self(item->items(), self);
        }
    };
    walk(items_, walk);
    return out;
}

bool PopupMenu::dispatchShortCut(ShortCut shortCut) {
    if (shortCut.empty()) return false;
    for (MenuItem* item : items_) {
        if (MenuItem* hit = item->findShortCut(shortCut)) {
            if (!hit->enabled()) return false;
            hit->click();
            return true;
        }
    }
    return false;
}

void PopupMenu::popup() { fire(onPopup, this); }

const PropertyTable& PopupMenu::classProperties() {
    static const PropertyTable table(nullptr, {
        Property{"Name", [](const Component& c) { return c.name(); }, {}},
        Property{"ItemCount",
                 [](const Component& c) {
                     return propertyText(int(static_cast<const PopupMenu&>(c).items().size()));
                 },
                 {}},
    });
    return table;
}

}  // namespace quelm::ui
