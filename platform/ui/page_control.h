#pragma once
// Page controls and their tab sheets. Only the active sheet is visible, so
// controls on other sheets cannot take the focus. Code changing ActivePage
// runs no event; the user's choice of a tab runs OnChanging (which may
// refuse) and then OnChange.
#include <vector>

#include "platform/core/event.h"
#include "platform/ui/control.h"

namespace quelm::ui {

class TabSheet;

class PageControl : public Control {
public:
    explicit PageControl(Component* owner, std::string name = {});
    bool isWindowed() const override { return true; }

    // The tab sheets placed in this control, in order.
    std::vector<TabSheet*> pages() const;
    int pageCount() const { return static_cast<int>(pages().size()); }
    TabSheet* activePage() const { return activePage_; }
    // Shows that sheet (nullptr: none) and hides the others; the focus leaves
    // a control of a sheet that gets hidden.
    void setActivePage(TabSheet* sheet);
    int activePageIndex() const;
    void setActivePageIndex(int index);

    NotifyEvent onChange;
    Event<Component*, bool&> onChanging;

    // The user chooses a tab. Raises when the tab is hidden or disabled.
    void selectByUser(TabSheet& sheet);
    // part: the caption or name of a sheet.
    void userClick(const std::string& part = {}) override;

    const PropertyTable& properties() const override { return classProperties(); }
    static const PropertyTable& classProperties();
    const char* kindName() const override { return "PageControl"; }

private:
    friend class TabSheet;
    TabSheet* activePage_ = nullptr;
};

class TabSheet : public Control {
public:
    explicit TabSheet(Component* owner, std::string name = {});
    ~TabSheet() override;
    bool isWindowed() const override { return true; }
    // The page control the sheet is placed in, or nullptr.
    PageControl* pageControl() const;
    bool tabVisible() const { return tabVisible_; }
    void setTabVisible(bool v);
    int pageIndex() const;
    // Clicking a sheet chooses its tab as the user does.
    void userClick(const std::string& part = {}) override;
    const PropertyTable& properties() const override { return classProperties(); }
    static const PropertyTable& classProperties();
    const char* kindName() const override { return "TabSheet"; }

protected:
    void parentChanged() override;

private:
    friend class PageControl;
    void show(bool visible);
    bool tabVisible_ = true;
};

}  // namespace quelm::ui
