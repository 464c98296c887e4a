#pragma once
// A record panel grid: a container whose data-aware controls show the
// current row of a dataset; choosing a panel row moves to that record.
// How many rows show at once is cosmetic.
#include "platform/ui/control.h"
#include "platform/ui/data_link.h"

namespace quelm::ui {

class DBCtrlGrid : public Control, public DataObserver {
public:
    explicit DBCtrlGrid(Component* owner, std::string name = {});
    ~DBCtrlGrid() override;
    bool isWindowed() const override { return true; }
    DatasetLink* dataSource() const { return source_; }
    void setDataSource(DatasetLink* source);
    int rowCount() const { return rowCount_; }
    void setRowCount(int v) { rowCount_ = v; }
    // part: the 1-based row to make current.
    void userClick(const std::string& part = {}) override;
    void linkDestroyed() override { source_ = nullptr; }
    const char* kindName() const override { return "DBCtrlGrid"; }

private:
    DatasetLink* source_ = nullptr;
    int rowCount_ = 3;
};

}  // namespace quelm::ui
