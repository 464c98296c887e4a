#include "platform/ui/grid_column.h"

#include <algorithm>

#include "platform/core/exceptions.h"
#include "platform/core/text.h"
#include "platform/ui/table_view.h"

namespace quelm::ui {

GridColumn::GridColumn(Component* owner, std::string name) : Component(owner, std::move(name)) {}

GridColumn::~GridColumn() {
    if (view_) view_->columnGone(this);
}

int GridColumn::index() const {
    if (!view_) return -1;
    const auto& list = view_->columns();
    return int(std::find(list.begin(), list.end(), this) - list.begin());
}

void GridColumn::setItems(std::vector<std::string> items, bool fixedList) {
    items_ = std::move(items);
    fixedList_ = fixedList;
}

void GridColumn::setCheckValues(std::string checked, std::string unchecked) {
    valueChecked_ = std::move(checked);
    valueUnchecked_ = std::move(unchecked);
}

void GridColumn::setLookup(DatasetLink* listSource, std::string keyField, std::string listField) {
    lookupSource_ = listSource;
    lookupKeyField_ = std::move(keyField);
    lookupListField_ = std::move(listField);
}

void GridColumn::clickButton(int buttonIndex) {
    if (buttonEnabled_) fire(onButtonClick, this, buttonIndex);
}

const PropertyTable& GridColumn::classProperties() {
    static const PropertyTable table(nullptr, {
        Property{"Name", [](const Component& c) { return c.name(); }, {}},
        property<GridColumn>("Caption", &GridColumn::caption, &GridColumn::setCaption),
        property<GridColumn>("FieldName", &GridColumn::fieldName, &GridColumn::setFieldName),
        property<GridColumn>("Width", &GridColumn::width, &GridColumn::setWidth),
        property<GridColumn>("Visible", &GridColumn::visible, &GridColumn::setVisible),
        property<GridColumn>("ButtonEnabled", &GridColumn::buttonEnabled, &GridColumn::setButtonEnabled),
        property<GridColumn>("Editing", &GridColumn::editing, &GridColumn::setEditing),
        property<GridColumn>("ReadOnly", &GridColumn::readOnly, &GridColumn::setReadOnly),
        property<GridColumn>("GroupIndex", &GridColumn::groupIndex, &GridColumn::setGroupIndex),
        property<GridColumn>("BandIndex", &GridColumn::bandIndex, &GridColumn::setBandIndex),
        property<GridColumn>("ContentColor", &GridColumn::contentColor, &GridColumn::setContentColor),
        property<GridColumn>("MaxLength", &GridColumn::maxLength, &GridColumn::setMaxLength),
        property<GridColumn>("DisplayFormat", &GridColumn::displayFormat, &GridColumn::setDisplayFormat),
        readOnlyProperty<GridColumn>("Index", &GridColumn::index),
        // The font colour of the column's cell in the view's focused record.
        Property{"FocusedFontColor",
                 [](const Component& c) {
                     auto& column = const_cast<GridColumn&>(static_cast<const GridColumn&>(c));
                     const int row = column.view() ? column.view()->focusedRow() : -1;
                     const Color color = row < 0 ? Color::WindowText : column.view()->cellFontColor(row, column);
                     return color.name();
                 },
                 {}},
        Property{"SortOrder",
                 [](const Component& c) {
                     switch (static_cast<const GridColumn&>(c).sortOrder()) {
                         case SortOrder::Ascending: return std::string("Ascending");
                         case SortOrder::Descending: return std::string("Descending");
                         default: return std::string("None");
                     }
                 },
                 [](Component& c, const std::string& v) {
                     auto& col = static_cast<GridColumn&>(c);
                     if (SameText(v, "Ascending")) col.setSortOrder(SortOrder::Ascending);
                     else if (SameText(v, "Descending")) col.setSortOrder(SortOrder::Descending);
                     else if (SameText(v, "None")) col.setSortOrder(SortOrder::None);
                     else throw EConvertError("'" + v + "' is not a sort order");
                 }},
    });
    return table;
}

}  // namespace quelm::ui
