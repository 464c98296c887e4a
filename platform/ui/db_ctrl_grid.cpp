#include "platform/ui/db_ctrl_grid.h"

#include "platform/core/exceptions.h"
#include "platform/core/format.h"

namespace quelm::ui {

DBCtrlGrid::DBCtrlGrid(Component* owner, std::string name) : Control(owner, std::move(name)) {
    setTabStop(false);
}

DBCtrlGrid::~DBCtrlGrid() {
    if (source_) source_->detach(*this);
}

void DBCtrlGrid::setDataSource(DatasetLink* source) {
    if (source_) source_->detach(*this);
    source_ = source;
    if (source_) source_->attach(*this);
}

void DBCtrlGrid::userClick(const std::string& part) {
    requireUsable();
    if (part.empty()) return Control::userClick(part);
    const auto row = TryStrToInt(part);
    if (!source_ || !row || *row < 1 || *row > source_->recordCount())
        throw UserActionRefused(describe() + " has no row " + part);
    source_->moveTo(int(*row) - 1);
}

}  // namespace quelm::ui
