#pragma once
// The plain data grid: one row per record of a dataset, columns bound to
// fields (defined columns, or one per visible field when none is defined),
// a selected column, optional multiple selection of rows (kept as
// bookmarks), title clicks, and cell editing that writes to the field.
#include <string>
#include <vector>

#include "platform/core/event.h"
#include "platform/ui/control.h"
#include "platform/ui/data_link.h"
#include "platform/ui/grid_actions.h"

namespace quelm::ui {

struct DBGridColumn {
    std::string fieldName;
    std::string title;  // the title caption
    int width = 64;
    bool visible = true;
    bool readOnly = false;
};

class DBGrid : public Control, public DataObserver, public GridActions {
public:
    explicit DBGrid(Component* owner, std::string name = {});
    ~DBGrid() override;
    bool isWindowed() const override { return true; }

    DatasetLink* dataSource() const { return source_; }
    void setDataSource(DatasetLink* source);

    // Defined columns (empty: one column per visible field of the dataset).
    DBGridColumn& addColumn(std::string fieldName, std::string title = {}, int width = 64);
    void clearColumns() { defined_.clear(); }
    // The columns shown: the defined ones, or the default ones.
    int columnCount() const;
    DBGridColumn& column(int index);
    const DBGridColumn& column(int index) const;
    // Index of the column bound to that field or titled so (case-insensitive), or -1.
    int findColumn(const std::string& nameOrTitle) const;
    // The number of columns (the selected column index runs 0 .. fieldCount-1).
    int fieldCount() const { return columnCount(); }
    int selectedIndex() const { return selectedIndex_; }
    void setSelectedIndex(int index);

    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool v) { readOnly_ = v; }
    bool multiSelect() const { return multiSelect_; }
    void setMultiSelect(bool v);

    // The selected rows' bookmarks, in selection order.
    const std::vector<Bookmark>& selectedRows() const { return selected_; }
    int selectedCount() const { return static_cast<int>(selected_.size()); }
    bool rowSelected(int row) const;
    // Selects a row (the current row moves there); add keeps (or, for a
    // selected row, removes) it among the others when multi-select is on.
    void selectRow(int row, bool add);
    void clearSelection() { selected_.clear(); }

    // The shown text of a cell.
    std::string cellText(int row, int column) const;
    // Writes typed text into a cell of the current row (the dataset enters
    // edit state). Raises when the grid, column or dataset is read-only.
    void editCell(int column, const std::string& text);
    // Runs OnTitleClick for a column.
    void clickTitle(int column);

    Event<Component*, DBGridColumn&> onTitleClick, onCellClick;

    // GridActions
    int displayRowCount() const override;
    void userSelectRow(int displayRow, bool add) override;
    void userNewRow() override;
    void userEditCell(const std::string& column, const std::string& text) override;
    void userClickTitle(const std::string& column) override;

    void dataChanged() override;
    void linkDestroyed() override;

    const PropertyTable& properties() const override { return classProperties(); }
    static const PropertyTable& classProperties();
    const char* kindName() const override { return "DBGrid"; }

protected:
    // Up/Down move the current row; Left/Right the selected column.
    void keyDown(Key& key, ShiftState shift) override;
    bool wantsKey(Key key, ShiftState) const override;

private:
    int requireColumn(const std::string& name) const;
    std::vector<DBGridColumn> defaultColumns() const;

    DatasetLink* source_ = nullptr;
    std::vector<DBGridColumn> defined_;
    mutable std::vector<DBGridColumn> defaults_;
    int selectedIndex_ = 0;
    bool readOnly_ = false, multiSelect_ = false;
    std::vector<Bookmark> selected_;
};

}  // namespace quelm::ui
