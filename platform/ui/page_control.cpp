/*
 * Switches between the sheets of a page control and keeps track of the active one. The sheets are
 * simply the child controls of type TabSheet, so page order and indexes follow the child list and
 * no second list is kept. Code changes the page through setActivePage, which fires no change
 * events; user clicks on the control or on a sheet go through selectByUser, which checks, asks and
 * notifies around the same call. The sheets take part by claiming or clearing the active page as
 * they are attached or destroyed.
 */
#include "platform/ui/page_control.h"

#include <algorithm>

#include "platform/core/exceptions.h"
#include "platform/core/text.h"

namespace quelm::ui {

PageControl::PageControl(Component* owner, std::string name) : Control(owner, std::move(name)) {}

std::vector<TabSheet*> PageControl::pages() const {
    std::vector<TabSheet*> out;
    // Children of other types are skipped and do not count: with a button between two sheets, the
    // second sheet still has index 1.
    for (Control* c : controls())
        if (auto* sheet = dynamic_cast<TabSheet*>(c)) out.push_back(sheet);
    return out;
}

void PageControl::setActivePage(TabSheet* sheet) {
    // Ownership is checked before anything changes, so a refused sheet leaves the current page as
    // it was. A null sheet is valid and leaves no page active.
    if (sheet && sheet->pageControl() != this) throw Exception("the sheet does not belong to " + describe());
    if (sheet == activePage_) return;
    // The other sheets are hidden, and release the focus, before the new one is shown.
    for (TabSheet* page : pages())
        if (page != sheet) page->show(false);
    activePage_ = sheet;
    if (sheet) sheet->show(true);
}

int PageControl::activePageIndex() const { return activePage_ ? activePage_->pageIndex() : -1; }

void PageControl::setActivePageIndex(int index) {
    const auto list = pages();
    // -1 is accepted and means no active page, matching what activePageIndex returns then. With
    // three pages the valid range is -1 to 2.
    if (index < -1 || index >= int(list.size()))
        throw Exception("List index out of bounds (" + std::to_string(index) + ")");
    setActivePage(index < 0 ? nullptr : list[index]);
}

void PageControl::selectByUser(TabSheet& sheet) {
    requireUsable();
    if (!sheet.tabVisible()) throw UserActionRefused("the tab " + sheet.describe() + " is hidden");
    if (!sheet.enabled()) throw UserActionRefused("the tab " + sheet.describe() + " is disabled");
    if (&sheet == activePage_) return;
    // A handler of onChanging can clear allow to keep the current page; in that case onChange does
    // not fire. A click on the page already active returns earlier and fires neither event.
    bool allow = true;
    fire(onChanging, this, allow);
    if (!allow) return;
    setActivePage(&sheet);
    fire(onChange, this);
}

void PageControl::userClick(const std::string& part) {
    if (part.empty()) return Control::userClick(part);
    // A tab is found by component name or by caption without its "&" marks, ignoring case, so
    // "general" finds "&General". The first match in page order wins.
    for (TabSheet* page : pages())
        if (SameText(page->name(), part) || SameText(StringReplaceAll(page->caption(), "&", ""), part))
            return selectByUser(*page);
    throw UserActionRefused(describe() + " has no tab '" + part + "'");
}

const PropertyTable& PageControl::classProperties() {
    static const PropertyTable table(&Control::classProperties(), {
        Property{"ActivePage",
                 [](const Component& c) {
                     const TabSheet* p = static_cast<const PageControl&>(c).activePage();
                     return p ? p->name() : std::string();
                 },
                 {}},
        property<PageControl>("ActivePageIndex", &PageControl::activePageIndex, &PageControl::setActivePageIndex),
        readOnlyProperty<PageControl>("PageCount", &PageControl::pageCount),
    });
    return table;
}

TabSheet::TabSheet(Component* owner, std::string name) : Control(owner, std::move(name)) {
    setTabStop(false);
}

TabSheet::~TabSheet() {
    // The active page is a plain pointer, so a dying sheet must clear it. No other sheet is
    // activated in its place.
    if (PageControl* pc = pageControl(); pc && pc->activePage_ == this) pc->activePage_ = nullptr;
}

PageControl* TabSheet::pageControl() const { return dynamic_cast<PageControl*>(parent()); }

void TabSheet::parentChanged() {
    PageControl* pc = pageControl();
    if (!pc) return;
    // The first sheet attached with a visible tab becomes the active page when there is none.
    // Later sheets come in hidden, so attaching pages does not change the one shown. The fields
    // are set directly and no change event fires.
    if (!pc->activePage_ && tabVisible_) {
        pc->activePage_ = this;
        setVisibleFlag(true);
    } else {
        setVisibleFlag(pc->activePage_ == this);
    }
}

void TabSheet::show(bool visible) {
    // The focus is released while the sheet is still visible, before the flag changes.
    if (!visible) releaseFocus();
    setVisibleFlag(visible);
}

void TabSheet::setTabVisible(bool v) { tabVisible_ = v; }

int TabSheet::pageIndex() const {
    PageControl* pc = pageControl();
    if (!pc) return -1;
    const auto list = pc->pages();
    return int(std::find(list.begin(), list.end(), this) - list.begin());
}

void TabSheet::userClick(const std::string& part) {
    PageControl* pc = pageControl();
    if (!pc) throw UserActionRefused(describe() + " is not in a page control");
    // The click takes the same path as one on the page control's tab, with the same refusals and
    // events; part plays no role.
    pc->selectByUser(*this);
}

const PropertyTable& TabSheet::classProperties() {
    static const PropertyTable table(&Control::classProperties(), {
        property<TabSheet>("TabVisible", &TabSheet::tabVisible, &TabSheet::setTabVisible),
        readOnlyProperty<TabSheet>("PageIndex", &TabSheet::pageIndex),
    });
    return table;
}

}  // namespace quelm::ui
