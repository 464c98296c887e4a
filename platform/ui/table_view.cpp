#include "platform/ui/table_view.h"

#include <algorithm>
#include <cmath>

#include "platform/core/exceptions.h"
#include "platform/core/format.h"
#include "platform/core/text.h"
#include "platform/ui/grid_control.h"
#include "platform/ui/lookup_combo.h"
#include "platform/ui/property.h"

namespace quelm::ui {

int compareValues(const Variant& a, const Variant& b) {
    const bool an = a.isNullOrEmpty(), bn = b.isNullOrEmpty();
    if (an || bn) return an == bn ? 0 : (an ? -1 : 1);
    const bool aNum = a.isNumeric() || a.type() == VarType::Date || a.type() == VarType::Boolean;
    const bool bNum = b.isNumeric() || b.type() == VarType::Date || b.type() == VarType::Boolean;
    if (aNum && bNum) {
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    return AnsiCompareText(a.toString(), b.toString());
}

TableView::TableView(Component* owner, std::string name) : Component(owner, std::move(name)) {}

TableView::~TableView() {
    if (source_) source_->detach(*this);
    for (GridColumn* c : columns_) c->view_ = nullptr;
    if (level_ && level_->view_ == this) level_->view_ = nullptr;
    if (site_) {
        GridSite* site = site_;
        site_ = nullptr;
        site->view_ = nullptr;
        if (Component* owner = site->owner()) owner->free(*site);
    }
}

GridControl* TableView::grid() const { return level_ ? level_->grid() : nullptr; }

TableView* TableView::masterView() const {
    return level_ && level_->parentLevel() ? level_->parentLevel()->view() : nullptr;
}

void TableView::showIn(GridLevel* level) {
    level_ = level;
    GridControl* g = grid();
    if (!g || site_) return;
    site_ = &g->make<GridSite>(name() + "Site", this);
    site_->setParent(g);
}

void TableView::setDataSource(DatasetLink* source) {
    if (source_) source_->detach(*this);
    source_ = source;
    if (source_) source_->attach(*this);
    selected_.clear();
    expanded_.clear();
}

void TableView::dataChanged() {
    // Drop selections of rows that are gone.
    if (!source_) return;
    std::erase_if(selected_, [this](const Bookmark& b) {
        for (int r = 0; r < source_->recordCount(); ++r)
            if (source_->bookmarkAt(r) == b) return false;
        return true;
    });
    fire(onDataChanged, this);
}

void TableView::linkDestroyed() {
    source_ = nullptr;
    selected_.clear();
    expanded_.clear();
}

GridColumn& TableView::addColumn(Component& owner, std::string name, std::string fieldName, std::string caption,
                                 int width) {
    GridColumn& column = owner.make<GridColumn>(std::move(name));
    column.setCaption(caption.empty() ? fieldName : std::move(caption));
    column.setFieldName(std::move(fieldName));
    column.setWidth(width);
    column.view_ = this;
    columns_.push_back(&column);
    return column;
}

void TableView::columnGone(GridColumn* column) {
    std::erase(columns_, column);
    if (focusedColumn_ == column) focusedColumn_ = nullptr;
}

void TableView::removeAllColumns() {
    // Each freed column leaves columns_ through columnGone.
    while (!columns_.empty()) {
        GridColumn* column = columns_.back();
        if (Component* holder = column->owner(); holder && holder->free(*column)) continue;
        column->view_ = nullptr;
        columns_.pop_back();
    }
}

void TableView::createColumnsForFields(Component& owner) {
    if (!source_ || !source_->isActive()) return;
    for (const FieldInfo& field : source_->fields())
        addColumn(owner, name() + field.name, field.name, field.displayLabel).setReadOnly(true);
}

void TableView::applyBestFit() {
    auto characters = [](const std::string& text) { return Length(text); };
    const std::vector<int> records = source_ && source_->isActive() ? rows() : std::vector<int>{};
    for (GridColumn* column : columns_) {
        int longest = characters(StringReplaceAll(column->caption(), "&", ""));
        if (source_ && source_->hasField(column->fieldName()))
            for (int row : records) longest = std::max(longest, characters(source_->displayText(row, column->fieldName())));
        column->setWidth(longest * kBestFitCharWidth + kBestFitMargin);
    }
}

GridColumn* TableView::findColumn(const std::string& name) const {
    for (GridColumn* c : columns_)
        if (SameText(c->name(), name)) return c;
    for (GridColumn* c : columns_)
        if (SameText(StringReplaceAll(c->caption(), "&", ""), name)) return c;
    for (GridColumn* c : columns_)
        if (SameText(c->fieldName(), name)) return c;
    return nullptr;
}

GridColumn& TableView::requireColumn(const std::string& name) const {
    GridColumn* c = findColumn(name);
    if (!c) throw UserActionRefused("view " + this->name() + " has no column '" + name + "'");
    return *c;
}

void TableView::setMultiSelect(bool v) {
    multiSelect_ = v;
    if (!v) selected_.clear();
}

void TableView::setNewItemRow(bool visible, std::string text) {
    newItemRowVisible_ = visible;
    newItemRowText_ = std::move(text);
}

// ---- records ----

std::vector<GridColumn*> TableView::groupingColumns() const {
    std::vector<GridColumn*> out;
    for (GridColumn* c : columns_)
        if (c->groupIndex() >= 0) out.push_back(c);
    std::stable_sort(out.begin(), out.end(),
                     [](GridColumn* a, GridColumn* b) { return a->groupIndex() < b->groupIndex(); });
    return out;
}

std::vector<int> TableView::ordered(std::vector<int> rows) const {
    struct Key {
        std::string field;
        bool descending;
    };
    std::vector<Key> keys;
    for (GridColumn* c : groupingColumns()) keys.push_back({c->fieldName(), c->sortOrder() == SortOrder::Descending});
    for (GridColumn* c : columns_)
        if (c->groupIndex() < 0 && c->sortOrder() != SortOrder::None)
            keys.push_back({c->fieldName(), c->sortOrder() == SortOrder::Descending});
    if (keys.empty()) return rows;
    std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
        for (const Key& k : keys) {
            const int c = compareValues(source_->value(a, k.field), source_->value(b, k.field));
            if (c != 0) return k.descending ? c > 0 : c < 0;
        }
        return false;
    });
    return rows;
}

std::vector<int> TableView::rowsFor(int masterRow) const {
    std::vector<int> out;
    if (!source_ || !source_->isActive()) return out;
    TableView* master = masterView();
    const bool detail = master && master->source_ && master->source_->isActive();
    Variant key;
    if (detail) {
        if (masterRow < 0) return out;
        key = master->source_->value(masterRow, level_->masterKeyField());
    }
    for (int r = 0; r < source_->recordCount(); ++r)
        if (!detail || sameValue(source_->value(r, level_->detailKeyField()), key)) out.push_back(r);
    return ordered(std::move(out));
}

std::vector<int> TableView::rows() const {
    TableView* master = masterView();
    return rowsFor(master ? master->focusedRow() : -1);
}

int TableView::focusedRow() const {
    if (!source_ || !source_->isActive()) return -1;
    const int current = source_->recNo();
    if (current < 0) return -1;
    if (!masterView()) return current;
    const auto list = rows();
    return std::find(list.begin(), list.end(), current) != list.end() ? current : -1;
}

bool TableView::focusRow(int row) {
    const auto list = rows();
    if (std::find(list.begin(), list.end(), row) == list.end())
        throw Exception("view " + name() + " has no record at row " + std::to_string(row));
    bool allow = true;
    fire(onCanFocusRecord, this, row, allow);
    if (!allow) return false;
    if (source_->recNo() != row) source_->moveTo(row);
    fire(onFocusedRecordChanged, this);
    return true;
}

// ---- focused cell ----

std::vector<GridColumn*> TableView::visibleColumns() const {
    std::vector<GridColumn*> out;
    for (GridColumn* c : columns_)
        if (c->visible()) out.push_back(c);
    return out;
}

GridColumn* TableView::focusedColumn() const {
    if (focusedColumn_ && focusedColumn_->visible()) return focusedColumn_;
    const auto visible = visibleColumns();
    return visible.empty() ? nullptr : visible.front();
}

void TableView::setFocusedColumn(GridColumn& column) {
    if (column.view() != this || !column.visible())
        throw Exception("column '" + column.name() + "' is not a visible column of view " + name());
    focusedColumn_ = &column;
}

void TableView::moveFocusedCell(bool forward) {
    const auto visible = visibleColumns();
    if (visible.empty()) return;
    auto at = std::find(visible.begin(), visible.end(), focusedColumn());
    const bool lastCell = forward ? at + 1 == visible.end() : at == visible.begin();
    if (!lastCell) {
        focusedColumn_ = forward ? *(at + 1) : *(at - 1);
        return;
    }
    // On to the neighbouring record, when there is one and it takes the focus.
    const auto list = rows();
    auto row = std::find(list.begin(), list.end(), focusedRow());
    if (row == list.end()) return;
    if (forward ? row + 1 == list.end() : row == list.begin()) return;
    if (focusRow(forward ? *(row + 1) : *(row - 1))) focusedColumn_ = forward ? visible.front() : visible.back();
}

// ---- selection ----

void TableView::selectRow(int row, bool add) {
    if (!focusRow(row)) return;
    if (!multiSelect_) return;
    const Bookmark b = source_->bookmarkAt(row);
    auto it = std::find(selected_.begin(), selected_.end(), b);
    if (!add) selected_.assign(1, b);
    else if (it != selected_.end()) selected_.erase(it);
    else selected_.push_back(b);
}

std::vector<int> TableView::selectedRows() const {
    std::vector<int> out;
    if (!source_ || !source_->isActive()) return out;
    for (const Bookmark& b : selected_)
        for (int r = 0; r < source_->recordCount(); ++r)
            if (source_->bookmarkAt(r) == b) {
                out.push_back(r);
                break;
            }
    if (out.empty() && focusedRow() >= 0) out.push_back(focusedRow());
    return out;
}

void TableView::deleteSelection() {
    if (!source_ || !source_->isActive()) return;
    if (!deleting_) throw UserActionRefused("view " + name() + " does not allow deleting");
    std::vector<Bookmark> marks;
    for (int r : selectedRows()) marks.push_back(source_->bookmarkAt(r));
    for (const Bookmark& b : marks)
        if (source_->gotoBookmark(b)) source_->deleteRecord();
    selected_.clear();
}

// ---- editing ----

void TableView::startNewItem() {
    if (!source_ || !source_->canModify() || !editing_ || !inserting_)
        throw UserActionRefused("view " + name() + " does not allow inserting");
    source_->append();
}

void TableView::editCell(GridColumn& column, const std::string& text) {
    if (!source_ || !source_->isActive() || !editing_ || !column.editing() || column.readOnly() ||
        !column.visible() || !source_->canModify())
        throw UserActionRefused("column '" + column.caption() + "' of view " + name() + " cannot be edited");
    if (source_->recNo() < 0 && !source_->isInserting()) throw UserActionRefused("view " + name() + " has no record");
    std::string display = column.upperCase() ? UpperCase(text) : text;
    if (column.maxLength() > 0 && Length(display) > column.maxLength()) display = Copy(display, 1, column.maxLength());
    std::string errorText;
    bool error = false;
    fire(column.onValidate, &column, display, errorText, error);
    if (error) throw Exception(errorText.empty() ? "Invalid input value" : errorText);

    Variant value(display);
    bool asText = true;
    switch (column.editor()) {
        case EditorKind::ComboBox:
            if (column.fixedList()) {
                auto it = std::find_if(column.items().begin(), column.items().end(),
                                       [&](const std::string& item) { return SameText(item, display); });
                if (it == column.items().end())
                    throw UserActionRefused("'" + display + "' is not an item of column '" + column.caption() + "'");
                value = Variant(*it);
            }
            break;
        case EditorKind::CheckBox: {
            const bool on = SameText(display, column.valueChecked()) ||
                            (!SameText(display, column.valueUnchecked()) && propertyBool(display));
            value = Variant(on ? column.valueChecked() : column.valueUnchecked());
            break;
        }
        case EditorKind::LookupComboBox: {
            DatasetLink* list = column.lookupSource();
            bool found = false;
            for (int r = 0; list && r < list->recordCount() && !found; ++r)
                if (SameText(list->displayText(r, column.lookupListField()), display)) {
                    value = list->value(r, column.lookupKeyField());
                    found = true;
                }
            if (!found) throw UserActionRefused("'" + display + "' is not in the list of column '" + column.caption() + "'");
            asText = false;
            break;
        }
        default:
            break;
    }
    if (!source_->isEditing()) source_->edit();
    if (asText) source_->setFieldText(column.fieldName(), value.toString());
    else source_->setFieldValue(column.fieldName(), value);
    fire(column.onChange, &column);
}

std::string TableView::cellText(int row, const GridColumn& column) const {
    if (!source_ || !source_->isActive()) return {};
    if (!column.displayFormat().empty()) {
        const Variant value = source_->value(row, column.fieldName());
        if (value.isNumeric()) return FormatFloat(column.displayFormat(), value);
    }
    return source_->displayText(row, column.fieldName());
}

// ---- master-detail ----

bool TableView::isExpanded(int row) const {
    return source_ && expanded_.count(source_->bookmarkAt(row)) > 0;
}

void TableView::expand(int row, bool recursive) {
    if (!source_ || row < 0 || row >= source_->recordCount()) throw Exception("view " + name() + " has no record there");
    expanded_.insert(source_->bookmarkAt(row));
    if (!recursive || !level_) return;
    for (GridLevel* child : level_->levels())
        if (TableView* detail = child->view())
            for (int r : detail->rowsFor(row)) detail->expand(r, true);
}

void TableView::collapse(int row) {
    if (!source_ || row < 0 || row >= source_->recordCount()) throw Exception("view " + name() + " has no record there");
    expanded_.erase(source_->bookmarkAt(row));
    if (!level_) return;
    for (GridLevel* child : level_->levels())
        if (TableView* detail = child->view())
            for (int r : detail->rowsFor(row)) detail->collapse(r);
}

// ---- grouping ----

void TableView::buildGroups(std::vector<GridGroup>& out, const std::vector<int>& rows,
                            const std::vector<GridColumn*>& grouping, size_t depth,
                            const std::string& prefix) const {
    if (depth >= grouping.size()) return;
    GridColumn* column = grouping[depth];
    for (int r : rows) {
        const Variant v = source_->value(r, column->fieldName());
        if (out.empty() || compareValues(out.back().value, v) != 0) {
            GridGroup g;
            g.column = column;
            g.value = v;
            g.valueText = source_->displayText(r, column->fieldName());
            g.level = int(depth);
            g.key = prefix + "/" + v.toString();
            out.push_back(std::move(g));
        }
        out.back().rows.push_back(r);
    }
    for (GridGroup& g : out) buildGroups(g.children, g.rows, grouping, depth + 1, g.key);
}

std::vector<GridGroup> TableView::groups() const {
    std::vector<GridGroup> out;
    const auto grouping = groupingColumns();
    if (grouping.empty() || !source_ || !source_->isActive()) return out;
    buildGroups(out, rows(), grouping, 0, "");
    return out;
}

std::string TableView::groupRowText(const GridGroup& group) const {
    std::string text = (group.column ? group.column->caption() : std::string()) + " : " + group.valueText;
    std::string figures;
    for (size_t i = 0; i < groupSummaries_.size(); ++i) {
        if (!figures.empty()) figures += ", ";
        figures += groupSummaryText(group, int(i));
    }
    if (!figures.empty()) text += " (" + figures + ")";
    return text;
}

void TableView::setGroupExpanded(const GridGroup& group, bool expanded) {
    if (expanded) expandedGroups_.insert(group.key);
    else expandedGroups_.erase(group.key);
}

void TableView::fullExpand() {
    auto walk = [this](const std::vector<GridGroup>& list, auto& self) -> void {
        for (const GridGroup& g : list) {
            expandedGroups_.insert(g.key);
            self(g.children, self);
        }
    };
    walk(groups(), walk);
}

// ---- summaries ----

SummaryItem& TableView::addFooterSummary(std::string fieldName, SummaryKind kind, std::string format,
                                         GridColumn* column) {
    footerSummaries_.push_back(SummaryItem{std::move(fieldName), kind, std::move(format), column});
    return footerSummaries_.back();
}

SummaryItem& TableView::addGroupSummary(std::string fieldName, SummaryKind kind, std::string format,
                                        GridColumn* column) {
    groupSummaries_.push_back(SummaryItem{std::move(fieldName), kind, std::move(format), column});
    return groupSummaries_.back();
}

Variant TableView::summarize(const SummaryItem& item, const std::vector<int>& rows) const {
    if (item.kind == SummaryKind::Count) return Variant(int(rows.size()));
    if (!source_ || !source_->isActive()) return Variant::null();
    double total = 0;
    int count = 0;
    std::optional<double> low, high;
    for (int r : rows) {
        const Variant v = source_->value(r, item.fieldName);
        if (v.isNullOrEmpty()) continue;
        const double x = v.toDouble();
        total += x;
        ++count;
        low = low ? std::min(*low, x) : x;
        high = high ? std::max(*high, x) : x;
    }
    if (count == 0) return Variant::null();
    switch (item.kind) {
        case SummaryKind::Sum: return Variant(total);
        case SummaryKind::Min: return Variant(*low);
        case SummaryKind::Max: return Variant(*high);
        case SummaryKind::Average: return Variant(total / count);
        case SummaryKind::Count: break;
    }
    return Variant::null();
}

std::string TableView::summaryText(const SummaryItem& item, const Variant& value) const {
    if (value.isNullOrEmpty()) return "";
    if (item.format.empty()) return FloatToStr(value.toDouble());
    return FormatFloat(item.format, value);
}

Variant TableView::footerSummaryValue(int index) const {
    return summarize(footerSummaries_.at(index), rows());
}

std::string TableView::footerSummaryText(int index) const {
    return summaryText(footerSummaries_.at(index), footerSummaryValue(index));
}

Variant TableView::groupSummaryValue(const GridGroup& group, int index) const {
    return summarize(groupSummaries_.at(index), group.rows);
}

std::string TableView::groupSummaryText(const GridGroup& group, int index) const {
    return summaryText(groupSummaries_.at(index), groupSummaryValue(group, index));
}

// ---- drawing ----

Color TableView::cellFontColor(int row, GridColumn& column) const {
    Color color = Color::WindowText;
    fire(onGetCellFontColor, const_cast<TableView*>(this), row, column, color);
    return color;
}

// ---- keys and user actions ----

void TableView::keyDown(Key& key, ShiftState shift) {
    fire(onKeyDown, this, key, shift);
    if (key == 0 || !source_ || !source_->isActive()) return;
    const bool cellKey = (key == keys::Tab && tabMovesBetweenCells_) || (key == keys::Enter && enterMovesToNextCell_);
    if (cellKey && !shift.ctrl && !shift.alt) {
        moveFocusedCell(!shift.shift);
        key = 0;
        return;
    }
    if (GridColumn* column = focusedColumn(); column && column->clickKey() == key && shift.none()) {
        key = 0;
        column->clickButton();
        return;
    }
    const auto list = rows();
    auto it = std::find(list.begin(), list.end(), focusedRow());
    if (key == keys::Down && it != list.end() && it + 1 != list.end()) focusRow(*(it + 1));
    else if (key == keys::Up && it != list.end() && it != list.begin()) focusRow(*(it - 1));
    else if (key == keys::Down && it == list.end() && !list.empty()) focusRow(list.front());
}

void TableView::keyPress(char32_t& key) { fire(onKeyPress, this, key); }

void TableView::requireFocusable() {
    if (!site_) throw UserActionRefused("view " + name() + " is not shown in a grid");
    site_->requireUsable();
    site_->setFocus();
}

void TableView::userSelectRow(int displayRow, bool add) {
    requireFocusable();
    const auto list = rows();
    if (displayRow < 0 || displayRow >= int(list.size()))
        throw UserActionRefused("view " + name() + " has no row " + std::to_string(displayRow + 1));
    selectRow(list[displayRow], add);
}

void TableView::userNewRow() {
    requireFocusable();
    startNewItem();
}

void TableView::userEditCell(const std::string& columnName, const std::string& text) {
    GridColumn& column = requireColumn(columnName);
    requireFocusable();
    fire(onCellClick, this, column);
    editCell(column, text);
}

void TableView::userClickTitle(const std::string& columnName) {
    GridColumn& column = requireColumn(columnName);
    if (site_) site_->requireUsable();
    fire(onColumnHeaderClick, this, column);
}

const PropertyTable& TableView::classProperties() {
    static const PropertyTable table(nullptr, {
        Property{"Name", [](const Component& c) { return c.name(); }, {}},
        property<TableView>("Editing", &TableView::editing, &TableView::setEditing),
        property<TableView>("Inserting", &TableView::inserting, &TableView::setInserting),
        property<TableView>("Deleting", &TableView::deleting, &TableView::setDeleting),
        property<TableView>("MultiSelect", &TableView::multiSelect, &TableView::setMultiSelect),
        property<TableView>("Footer", &TableView::footer, &TableView::setFooter),
        property<TableView>("TabMovesBetweenCells", &TableView::tabMovesBetweenCells,
                            &TableView::setTabMovesBetweenCells),
        property<TableView>("EnterMovesToNextCell", &TableView::enterMovesToNextCell,
                            &TableView::setEnterMovesToNextCell),
        property<TableView>("RowSelect", &TableView::rowSelect, &TableView::setRowSelect),
        property<TableView>("ColumnAutoWidth", &TableView::columnAutoWidth, &TableView::setColumnAutoWidth),
        Property{"FocusedColumn",
                 [](const Component& c) {
                     const GridColumn* column = static_cast<const TableView&>(c).focusedColumn();
                     return column ? column->name() : std::string();
                 },
                 {}},
        readOnlyProperty<TableView>("NewItemRowVisible", &TableView::newItemRowVisible),
        readOnlyProperty<TableView>("NewItemRowText", &TableView::newItemRowText),
        readOnlyProperty<TableView>("RecordCount", &TableView::recordCount),
        readOnlyProperty<TableView>("RowCount", &TableView::recordCount),
        readOnlyProperty<TableView>("FocusedRow", &TableView::focusedRow),
        readOnlyProperty<TableView>("SelectedCount", &TableView::selectedCount),
        readOnlyProperty<TableView>("FocusedExpanded", &TableView::focusedExpanded),
    });
    return table;
}

BandedTableView::Band& BandedTableView::addBand(std::string caption) {
    bands_.push_back(Band{std::move(caption), true, 0});
    return bands_.back();
}

int BandedTableView::bandWidth(int index) const {
    const Band& band = bands_.at(index);
    if (band.fixedWidth > 0) return band.fixedWidth;
    int width = 0;
    for (GridColumn* c : columns())
        if (c->bandIndex() == index && c->visible()) width += c->width();
    return width;
}

}  // namespace quelm::ui
