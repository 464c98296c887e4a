/*
 * Ties a grid control to its levels, views and focus sites through plain pointers, and clears
 * those pointers as either end is destroyed. Adding a level creates it under the owner passed in,
 * binds it to the grid and view, then lists it in the grid or in its parent level. When a site
 * gains the focus it records its view in the grid, and its key events go straight to that view.
 */
#include "platform/ui/grid_control.h"

#include <algorithm>

#include "platform/core/exceptions.h"
#include "platform/ui/table_view.h"

namespace quelm::ui {

GridControl::GridControl(Component* owner, std::string name) : Control(owner, std::move(name)) {
    setColor(Color::Window);
}

// Each level at every depth must lose its grid pointer here, because a level that outlives the
// grid would otherwise erase itself from a destroyed list in its own destructor.
GridControl::~GridControl() {
    // The sites are owned by this control and go with it; levels and views stay with their owner.
    for (GridLevel* level : levels_) level->grid_ = nullptr;
    // A lambda cannot name itself, so it receives itself as the second argument in order to
    // recurse.
    auto forget = [](GridLevel* level, auto& self) -> void {
        for (GridLevel* child : level->levels_) {
            child->grid_ = nullptr;
            self(child, self);
        }
    };
    for (GridLevel* level : levels_) forget(level, forget);
    levels_.clear();
}

GridLevel& GridControl::addLevel(Component& owner, std::string name, TableView& view) {
    GridLevel& level = owner.make<GridLevel>(std::move(name));
    level.attach(this, nullptr, view);
    levels_.push_back(&level);
    return level;
}

// Null only when no view has been recorded and there is either no level or no view on the first
// one.
TableView* GridControl::focusedView() const {
    if (focusedView_) return focusedView_;
    return levels_.empty() ? nullptr : levels_.front()->view();
}

Control* GridControl::focusTarget() {
    TableView* view = focusedView();
    if (view && view->site() && view->site()->canFocus()) return view->site();
    return this;
}

GridLevel::GridLevel(Component* owner, std::string name) : Component(owner, std::move(name)) {}

GridLevel::~GridLevel() {
    // For a detail level this erase finds nothing, since the grid lists top levels only; the next
    // line removes it from its parent.
    if (grid_) std::erase(grid_->levels_, this);
    if (parent_) std::erase(parent_->levels_, this);
    for (GridLevel* child : levels_) child->parent_ = nullptr;
    // A view that meanwhile points to another level keeps that link.
    if (view_ && view_->level_ == this) view_->level_ = nullptr;
}

// The three pointers are set before showIn, so the view receives a level that already knows its
// grid and parent.
void GridLevel::attach(GridControl* grid, GridLevel* parent, TableView& view) {
    grid_ = grid;
    parent_ = parent;
    view_ = &view;
    view.showIn(this);
}

GridLevel& GridLevel::addLevel(Component& owner, std::string name, TableView& view, std::string masterKeyField,
                               std::string detailKeyField) {
    GridLevel& level = owner.make<GridLevel>(std::move(name));
    // The key fields are in place before attach hands the level to the view.
    level.masterKey_ = std::move(masterKeyField);
    level.detailKey_ = std::move(detailKeyField);
    level.attach(grid_, this, view);
    levels_.push_back(&level);
    return level;
}

const PropertyTable& GridLevel::classProperties() {
    static const PropertyTable table(nullptr, {
        Property{"Name", [](const Component& c) { return c.name(); }, {}},
        property<GridLevel>("Visible", &GridLevel::visible, &GridLevel::setVisible),
        property<GridLevel>("Caption", &GridLevel::caption, &GridLevel::setCaption),
    });
    return table;
}

GridSite::GridSite(Component* owner, std::string name, TableView* view)
    : Control(owner, std::move(name)), view_(view) {
    setTabStop(false);
}

GridSite::~GridSite() {
    if (view_ && view_->site_ == this) view_->site_ = nullptr;
}

void GridSite::doEnter() {
    // Recorded before the inherited doEnter, so whatever that runs already finds this view as the
    // focused one.
    if (auto* grid = dynamic_cast<GridControl*>(parent()); grid && view_) grid->setFocusedView(view_);
    Control::doEnter();
}

void GridSite::keyDown(Key& key, ShiftState shift) {
    if (view_) view_->keyDown(key, shift);
}

void GridSite::keyPress(char32_t& key) {
    if (view_) view_->keyPress(key);
}

bool GridSite::wantsKey(Key key, ShiftState) const {
    // Tab is claimed only while the view uses it to move between cells; the arrow keys are claimed
    // even without a view.
    if (key == keys::Tab) return view_ && view_->tabMovesBetweenCells();
    return key == keys::Up || key == keys::Down || key == keys::Left || key == keys::Right;
}

}  // namespace quelm::ui
