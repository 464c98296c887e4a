#pragma once
// A column of a table view: bound to a field, with caption, width,
// visibility, editing permission, sort and group position, the kind of
// editor its cells use (button edit, fixed list, lookup list, check box,
// memo, currency, date, spin) and its events (validate the typed value,
// change after a value is written, button click, list about to open).
#include <string>
#include <vector>

#include "platform/core/event.h"
#include "platform/ui/color.h"
#include "platform/ui/control.h"
#include "platform/ui/data_link.h"
#include "platform/ui/keys.h"

namespace quelm::ui {

class TableView;

enum class SortOrder { None, Ascending, Descending };
enum class EditorKind { Text, ButtonEdit, ComboBox, LookupComboBox, CheckBox, Memo, Currency, Date, Spin };

// Validation of a typed cell value: the display value may be changed; set
// error (and errorText) to refuse it.
using ValidateEvent = Event<Component*, std::string&, std::string&, bool&>;

class GridColumn : public Component, public Inspectable {
public:
    explicit GridColumn(Component* owner, std::string name = {});
    ~GridColumn() override;

    TableView* view() const { return view_; }
    // Position among the view's columns.
    int index() const;

    const std::string& caption() const { return caption_; }
    void setCaption(std::string v) { caption_ = std::move(v); }
    const std::string& fieldName() const { return fieldName_; }
    void setFieldName(std::string v) { fieldName_ = std::move(v); }
    int width() const { return width_; }
    void setWidth(int v) { width_ = v; }
    bool visible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    // Cells may be edited (when the view allows editing).
    bool editing() const { return editing_; }
    void setEditing(bool v) { editing_ = v; }
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool v) { readOnly_ = v; }
    SortOrder sortOrder() const { return sortOrder_; }
    void setSortOrder(SortOrder v) { sortOrder_ = v; }
    // Position among the grouping columns; -1 when the view is not grouped by it.
    int groupIndex() const { return groupIndex_; }
    void setGroupIndex(int v) { groupIndex_ = v; }
    // The band of a banded view the column sits in.
    int bandIndex() const { return bandIndex_; }
    void setBandIndex(int v) { bandIndex_ = v; }
    Color contentColor() const { return contentColor_; }
    void setContentColor(Color c) { contentColor_ = c; }

    EditorKind editor() const { return editor_; }
    void setEditor(EditorKind e) { editor_ = e; }
    // Fixed or suggested items of a combo editor; a fixed list accepts only them.
    const std::vector<std::string>& items() const { return items_; }
    void setItems(std::vector<std::string> items, bool fixedList = true);
    bool fixedList() const { return fixedList_; }
    // The values a check-box editor writes.
    const std::string& valueChecked() const { return valueChecked_; }
    const std::string& valueUnchecked() const { return valueUnchecked_; }
    void setCheckValues(std::string checked, std::string unchecked);
    // The list of a lookup editor: key and shown fields of a list dataset.
    void setLookup(DatasetLink* listSource, std::string keyField, std::string listField);
    DatasetLink* lookupSource() const { return lookupSource_; }
    const std::string& lookupKeyField() const { return lookupKeyField_; }
    const std::string& lookupListField() const { return lookupListField_; }

    // A button editor's buttons: while disabled, clicking them does nothing.
    bool buttonEnabled() const { return buttonEnabled_; }
    void setButtonEnabled(bool v) { buttonEnabled_ = v; }
    // A key (F3) that clicks the first button when pressed on a cell of the column; 0: none.
    Key clickKey() const { return clickKey_; }
    void setClickKey(Key key) { clickKey_ = key; }
    // Typed text is turned into upper case before it is validated and written.
    bool upperCase() const { return upperCase_; }
    void setUpperCase(bool v) { upperCase_ = v; }
    // The most characters a typed value keeps (longer text is cut); 0: no limit.
    int maxLength() const { return maxLength_; }
    void setMaxLength(int v) { maxLength_ = v; }
    // A FormatFloat pattern the column's cells show numbers with (",0.00;(,0.00)");
    // empty: the field's own display text.
    const std::string& displayFormat() const { return displayFormat_; }
    void setDisplayFormat(std::string v) { displayFormat_ = std::move(v); }

    ValidateEvent onValidate;
    NotifyEvent onChange, onInitPopup;
    Event<Component*, int> onButtonClick;

    // Runs OnButtonClick for a button of a button editor (nothing while the buttons are disabled).
    void clickButton(int buttonIndex = 0);

    const PropertyTable& properties() const override { return classProperties(); }
    static const PropertyTable& classProperties();

private:
    friend class TableView;
    TableView* view_ = nullptr;
    std::string caption_, fieldName_;
    int width_ = 64, groupIndex_ = -1, bandIndex_ = 0, maxLength_ = 0;
    bool visible_ = true, editing_ = true, readOnly_ = false, fixedList_ = true;
    bool buttonEnabled_ = true, upperCase_ = false;
    Key clickKey_ = 0;
    SortOrder sortOrder_ = SortOrder::None;
    Color contentColor_ = Color::Window;
    EditorKind editor_ = EditorKind::Text;
    std::vector<std::string> items_;
    std::string valueChecked_ = "1", valueUnchecked_ = "0";
    std::string displayFormat_;
    DatasetLink* lookupSource_ = nullptr;
    std::string lookupKeyField_, lookupListField_;
};

}  // namespace quelm::ui
