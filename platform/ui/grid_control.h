#pragma once
// The grid control of table views: it holds levels (a level shows one view;
// child levels show detail views of the records of their parent level,
// matched by key fields over flat datasets). The focus never stays on the
// grid control itself: it goes to the site of the focused view, a control
// inside the grid through which the view receives keys.
#include <string>
#include <vector>

#include "platform/ui/control.h"

namespace quelm::ui {

class TableView;
class GridLevel;

class GridControl : public Control {
public:
    explicit GridControl(Component* owner, std::string name = {});
    ~GridControl() override;
    bool isWindowed() const override { return true; }

    // Adds a top level showing view; the level is owned by owner.
    GridLevel& addLevel(Component& owner, std::string name, TableView& view);
    const std::vector<GridLevel*>& levels() const { return levels_; }
    // The view that has (or last had) the focus; the first level's view at first.
    TableView* focusedView() const;
    void setFocusedView(TableView* view) { focusedView_ = view; }
    Control* focusTarget() override;
    const char* kindName() const override { return "GridControl"; }

private:
    friend class GridLevel;
    friend class TableView;
    std::vector<GridLevel*> levels_;
    TableView* focusedView_ = nullptr;
};

class GridLevel : public Component, public Inspectable {
public:
    explicit GridLevel(Component* owner, std::string name = {});
    ~GridLevel() override;

    GridControl* grid() const { return grid_; }
    GridLevel* parentLevel() const { return parent_; }
    TableView* view() const { return view_; }
    const std::vector<GridLevel*>& levels() const { return levels_; }
    // Adds a detail level: its view shows the rows whose detailKeyField
    // equals the parent record's masterKeyField.
    GridLevel& addLevel(Component& owner, std::string name, TableView& view, std::string masterKeyField,
                        std::string detailKeyField);
    const std::string& masterKeyField() const { return masterKey_; }
    const std::string& detailKeyField() const { return detailKey_; }
    bool visible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    const std::string& caption() const { return caption_; }
    void setCaption(std::string v) { caption_ = std::move(v); }

    const PropertyTable& properties() const override { return classProperties(); }
    static const PropertyTable& classProperties();

private:
    friend class GridControl;
    friend class TableView;
    void attach(GridControl* grid, GridLevel* parent, TableView& view);

    GridControl* grid_ = nullptr;
    GridLevel* parent_ = nullptr;
    TableView* view_ = nullptr;
    std::vector<GridLevel*> levels_;
    std::string masterKey_, detailKey_, caption_;
    bool visible_ = true;
};

// The control inside a grid control through which a view takes the focus and keys.
class GridSite : public Control {
public:
    GridSite(Component* owner, std::string name, TableView* view);
    ~GridSite() override;
    bool isWindowed() const override { return true; }
    TableView* view() const { return view_; }
    const char* kindName() const override { return "GridSite"; }

protected:
    friend class TableView;
    void doEnter() override;
    void keyDown(Key& key, ShiftState shift) override;
    void keyPress(char32_t& key) override;
    bool wantsKey(Key key, ShiftState) const override;

private:
    TableView* view_;
};

}  // namespace quelm::ui
