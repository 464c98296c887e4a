#pragma once
// Record navigator over a dataset: buttons that move, insert, delete, edit,
// post or cancel. Only the visible buttons can be clicked by the user;
// delete asks nothing.
#include <set>
#include <string>

#include "platform/ui/control.h"
#include "platform/ui/data_link.h"

namespace quelm::ui {

enum class NavigateButton { First, Prior, Next, Last, Insert, Delete, Edit, Post, Cancel, Refresh };

class DBNavigator : public Control, public DataObserver {
public:
    explicit DBNavigator(Component* owner, std::string name = {});
    ~DBNavigator() override;
    bool isWindowed() const override { return true; }
    DatasetLink* dataSource() const { return source_; }
    void setDataSource(DatasetLink* source);
    const std::set<NavigateButton>& visibleButtons() const { return visible_; }
    void setVisibleButtons(std::set<NavigateButton> buttons) { visible_ = std::move(buttons); }
    // Performs a button's action on the dataset (nothing without an open dataset).
    void clickButton(NavigateButton button);
    // part: "First", "Prior", "Next", "Last", "Insert", "Delete", "Edit", "Post", "Cancel", "Refresh".
    void userClick(const std::string& part = {}) override;
    void linkDestroyed() override { source_ = nullptr; }
    const char* kindName() const override { return "DBNavigator"; }

private:
    DatasetLink* source_ = nullptr;
    std::set<NavigateButton> visible_;
};

}  // namespace quelm::ui
