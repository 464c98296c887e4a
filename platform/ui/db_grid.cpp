/*
 * Presents a dataset's records as rows and its fields as columns, observing a DatasetLink that it
 * attaches to and detaches from itself. Columns come from the defined list if it has entries,
 * otherwise from a cached default list that dataChanged rebuilds. The user-level methods check
 * that the grid is usable, then mostly go through the calls that code uses, such as selectRow and
 * editCell. The current row lives in the dataset; the grid holds only the selected column and the
 * bookmarks of multi-selected rows.
 */
#include "platform/ui/db_grid.h"

#include <algorithm>

#include "platform/core/exceptions.h"
#include "platform/core/text.h"

namespace quelm::ui {

DBGrid::DBGrid(Component* owner, std::string name) : Control(owner, std::move(name)) {
    setColor(Color::Window);
}

DBGrid::~DBGrid() {
    // Without this the link would keep an observer that no longer exists; linkDestroyed nulls
    // source_, so a link that died first is not touched.
    if (source_) source_->detach(*this);
}

void DBGrid::setDataSource(DatasetLink* source) {
    if (source_) source_->detach(*this);
    source_ = source;
    if (source_) source_->attach(*this);
    // The bookmarks were taken from the previous dataset and mean nothing in the new one.
    selected_.clear();
    dataChanged();
}

void DBGrid::dataChanged() {
    defaults_ = defaultColumns();
    // With no columns the upper bound would be -1, below the lower one, which std::clamp does not
    // allow. The index then keeps its value; otherwise 5 becomes 2 when three columns remain.
    if (columnCount() > 0) selectedIndex_ = std::clamp(selectedIndex_, 0, columnCount() - 1);
}

void DBGrid::linkDestroyed() {
    source_ = nullptr;
    selected_.clear();
    defaults_.clear();
}

std::vector<DBGridColumn> DBGrid::defaultColumns() const {
    std::vector<DBGridColumn> out;
    if (!source_ || !source_->isActive()) return out;
    // Hidden fields are skipped, so a column index is not a field index. The width counts at least
    // one character: a displayWidth of 10 gives 70, and 0 gives 7.
    for (const FieldInfo& f : source_->fields())
        if (f.visible) out.push_back(DBGridColumn{f.name, f.displayLabel.empty() ? f.name : f.displayLabel,
                                                  std::max(1, f.displayWidth) * 7, true, f.readOnly});
    return out;
}

// The first defined column replaces the whole default set. The returned reference lasts only until
// the list next changes, as growth may move the elements.
DBGridColumn& DBGrid::addColumn(std::string fieldName, std::string title, int width) {
    if (title.empty()) title = fieldName;
    defined_.push_back(DBGridColumn{std::move(fieldName), std::move(title), width, true, false});
    return defined_.back();
}

int DBGrid::columnCount() const {
    return static_cast<int>(defined_.empty() ? defaults_.size() : defined_.size());
}

DBGridColumn& DBGrid::column(int index) {
    auto& list = defined_.empty() ? defaults_ : defined_;
    if (index < 0 || index >= int(list.size()))
        throw Exception("List index out of bounds (" + std::to_string(index) + ")");
    return list[index];
}

// The cast only shares the lookup and its bounds check; the other overload modifies nothing.
const DBGridColumn& DBGrid::column(int index) const { return const_cast<DBGrid*>(this)->column(index); }

// Columns are tried in order, so an earlier column's title wins over a later column's field name.
int DBGrid::findColumn(const std::string& nameOrTitle) const {
    for (int i = 0; i < columnCount(); ++i)
        if (SameText(column(i).fieldName, nameOrTitle) || SameText(column(i).title, nameOrTitle)) return i;
    return -1;
}

int DBGrid::requireColumn(const std::string& name) const {
    const int i = findColumn(name);
    if (i < 0) throw UserActionRefused(describe() + " has no column '" + name + "'");
    return i;
}

void DBGrid::setSelectedIndex(int index) {
    if (columnCount() == 0) return;
    // Out-of-range values are pulled in, not refused: with four columns, 9 becomes 3 and -1
    // becomes 0. keyDown relies on this at both edges.
    selectedIndex_ = std::clamp(index, 0, columnCount() - 1);
}

void DBGrid::setMultiSelect(bool v) {
    multiSelect_ = v;
    if (!v) selected_.clear();
}

bool DBGrid::rowSelected(int row) const {
    if (!source_) return false;
    const Bookmark b = source_->bookmarkAt(row);
    return std::find(selected_.begin(), selected_.end(), b) != selected_.end();
}

void DBGrid::selectRow(int row, bool add) {
    // Rows count from 0 but the message counts from 1, so a refused row 4 is reported as row 5.
    if (!source_ || row < 0 || row >= source_->recordCount())
        throw UserActionRefused(describe() + " has no row " + std::to_string(row + 1));
    source_->moveTo(row);
    // Without multi-select the dataset's current row is the whole selection, and selected_ stays
    // empty.
    if (!multiSelect_) return;
    const Bookmark b = source_->bookmarkAt(row);
    auto it = std::find(selected_.begin(), selected_.end(), b);
    // With A selected, adding B gives A, B; adding A again leaves B; selecting C without add
    // leaves only C.
    if (!add) {
        selected_.assign(1, b);
    } else if (it != selected_.end()) {
        selected_.erase(it);
    } else {
        selected_.push_back(b);
    }
}

std::string DBGrid::cellText(int row, int col) const {
    if (!source_ || !source_->isActive()) return "";
    return source_->displayText(row, column(col).fieldName);
}

void DBGrid::editCell(int col, const std::string& text) {
    const DBGridColumn& c = column(col);
    // All refusals come before the dataset is touched, so a refused edit starts no append or edit
    // state.
    if (readOnly_ || c.readOnly || !source_ || !source_->canModify())
        throw UserActionRefused("column '" + c.title + "' of " + describe() + " cannot be edited");
    if (source_->recNo() < 0 && !source_->isInserting()) source_->append();
    if (!source_->isEditing()) source_->edit();
    source_->setFieldText(c.fieldName, text);
}

void DBGrid::clickTitle(int col) { fire(onTitleClick, this, column(col)); }

void DBGrid::keyDown(Key& key, ShiftState shift) {
    if (!source_ || !source_->isActive()) return;
    switch (key) {
        case keys::Up:
            // The arrow keys move the dataset directly and leave the multi-selection bookmarks
            // alone.
            if (source_->recNo() > 0) source_->moveTo(source_->recNo() - 1);
            break;
        case keys::Down:
            if (source_->recNo() + 1 < source_->recordCount()) source_->moveTo(source_->recNo() + 1);
            break;
        case keys::Left: setSelectedIndex(selectedIndex_ - 1); break;
        case keys::Right: setSelectedIndex(selectedIndex_ + 1); break;
        default: return;
    }
}

bool DBGrid::wantsKey(Key key, ShiftState) const {
    // These are the keys keyDown acts on; keep the two lists in step.
    return key == keys::Up || key == keys::Down || key == keys::Left || key == keys::Right;
}

int DBGrid::displayRowCount() const { return source_ && source_->isActive() ? source_->recordCount() : 0; }

void DBGrid::userSelectRow(int displayRow, bool add) {
    requireUsable();
    setFocus();
    selectRow(displayRow, add);
}

void DBGrid::userNewRow() {
    requireUsable();
    // Tested before setFocus, so a refusal here leaves the focus where it was.
    if (readOnly_ || !source_ || !source_->canModify()) throw UserActionRefused(describe() + " is read-only");
    setFocus();
    source_->append();
}

void DBGrid::userEditCell(const std::string& columnName, const std::string& text) {
    requireUsable();
    // An unknown name is refused before the focus or selected column changes, whereas a refusal by
    // editCell comes after both have moved.
    const int col = requireColumn(columnName);
    setFocus();
    setSelectedIndex(col);
    editCell(col, text);
}

void DBGrid::userClickTitle(const std::string& columnName) {
    requireUsable();
    clickTitle(requireColumn(columnName));
}

const PropertyTable& DBGrid::classProperties() {
    static const PropertyTable table(&Control::classProperties(), {
        property<DBGrid>("ReadOnly", &DBGrid::readOnly, &DBGrid::setReadOnly),
        property<DBGrid>("MultiSelect", &DBGrid::multiSelect, &DBGrid::setMultiSelect),
        property<DBGrid>("SelectedIndex", &DBGrid::selectedIndex, &DBGrid::setSelectedIndex),
        readOnlyProperty<DBGrid>("FieldCount", &DBGrid::fieldCount),
        readOnlyProperty<DBGrid>("SelectedCount", &DBGrid::selectedCount),
        readOnlyProperty<DBGrid>("RowCount", &DBGrid::displayRowCount),
    });
    return table;
}

}  // namespace quelm::ui
