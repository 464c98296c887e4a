/*
 * Runs the search sequence the concrete dialogs share, reaching their data only through virtual
 * methods such as setStatement, openResult and resultData. openSearch closes old data, wraps and
 * opens the statement, notes the column names in columns_, then takes a modal result from a played
 * answer or from the user and reads the value at the dataset's cursor. While the dialog is up, the
 * word search and the title sort each edit a copy of the statement lines, then close, replace and
 * reopen. A replaced statement loses its parameters, so they must be set or restored between
 * setStatement and openResult.
 */
#include "foundation/search/search_dialog.h"

#include <algorithm>

#include "foundation/forms/query_text.h"
#include "foundation/search/search_statement.h"
#include "platform/core/exceptions.h"
#include "platform/core/text.h"
#include "platform/ui/cursor_service.h"
#include "platform/ui/search_service.h"

namespace quelm::foundation {

// Leaves the three flags at their default of true. DefaultOperator counts from 1 in the operators
// list, so reordering that list changes what callers' numbers select.
SearchDialogLayout LocalizarLayout() {
    SearchDialogLayout layout;
    layout.operators = SearchOperators();
    layout.searchButtonName = "B_Localiza";
    layout.searchButtonCaption = "&Localizar";
    layout.pesquisar1Caption = "&Localizar";
    layout.localizar1Caption = "Localizar";
    return layout;
}

namespace {

// Ignores case but needs the whole name: "RowId" matches, "ROWID_1" does not.
bool IsRowId(const std::string& name) { return UpperCase(name) == "ROWID"; }

// Selects item index, or none when index is out of the list.
void SelectItem(ui::ComboBox& box, int index) {
    // Callers pass a 1-based number less one, so a default of 0 arrives as -1 and leaves nothing
    // selected, as does a number past the end.
    box.setItemIndex(index >= 0 && index < static_cast<int>(box.items().size()) ? index : -1);
}

}  // namespace

// Members are initialised in the order the header declares them. The menu captions are read from
// the parameter layout before it is moved into layout_; from there on only layout_ may be used, as
// searchButton_ does. A member that reads layout must stay declared before layout_.
SearchDialog::SearchDialog(Component* owner, std::string name, SearchDialogLayout layout)
    : ui::Form(owner, std::move(name)),
      Panel1(ui::create<ui::Panel>(*this, this, "Panel1")),
      Word_Search(ui::create<ui::Edit>(*this, &Panel1, "Word_Search")),
      ComboBox1(ui::create<ui::ComboBox>(*this, &Panel1, "ComboBox1")),
      ComboBox2(ui::create<ui::ComboBox>(*this, &Panel1, "ComboBox2")),
      RadioMaiuscula(ui::create<ui::RadioButton>(*this, &Panel1, "RadioMaiuscula")),
      RadioMinuscula(ui::create<ui::RadioButton>(*this, &Panel1, "RadioMinuscula")),
      RadioIdentico(ui::create<ui::RadioButton>(*this, &Panel1, "RadioIdentico")),
      DBGrid1(ui::create<ui::DBGrid>(*this, this, "DBGrid1")),
      B_OK(makeButton(*this, "B_OK", "&OK")),
      B_Cancela(makeButton(*this, "B_Cancela", "&Cancela")),
      B_Tabela(makeButton(*this, "B_Tabela", "&Tabela")),
      PopupMenu1(make<ui::PopupMenu>("PopupMenu1")),
      Pesquisar1(PopupMenu1.addItem(*this, "Pesquisar1", layout.pesquisar1Caption, "F3")),
      OK1(PopupMenu1.addItem(*this, "OK1", "OK", "Enter")),
      Cancela1(PopupMenu1.addItem(*this, "Cancela1", "Cancela", "Esc")),
      PopupMenu2(make<ui::PopupMenu>("PopupMenu2")),
      Localizar1(PopupMenu2.addItem(*this, "Localizar1", layout.localizar1Caption, "Enter")),
      DataSource1(make<data_controls::LinkedDataSource>("DataSource1")),
      layout_(std::move(layout)),
      searchButton_(makeButton(*this, layout_.searchButtonName, layout_.searchButtonCaption)) {
    setCaption("Pesquisa ");
    setPopupMenu(&PopupMenu1);
    DBGrid1.setPopupMenu(&PopupMenu1);
    Word_Search.setPopupMenu(&PopupMenu2);
    DBGrid1.setDataSource(&DataSource1);
    DBGrid1.setReadOnly(true);

    ComboBox1.setStyle(ui::ComboStyle::DropDownList);
    ComboBox2.setStyle(ui::ComboStyle::DropDownList);
    ComboBox2.setItems(layout_.operators);
    RadioMaiuscula.setCaption("&Maiúsculas");
    RadioMinuscula.setCaption("Mi&núsculas");
    RadioIdentico.setCaption("&Idêntico");
    RadioMaiuscula.setChecked(true);
    B_Tabela.setVisible(false);
    // The word starts empty, so the button starts disabled; Word_SearchChange keeps the two in
    // step afterwards.
    if (layout_.searchButtonFollowsWord) {
        searchButton_.setHint("Localiza um registro");
        searchButton_.setEnabled(false);
    }

    // The lambdas make virtual calls when the event fires, so overrides in descendants take effect
    // although the binding happens in the base constructor. searchButtonClick is pure virtual here
    // and must not be triggered before the descendant is built.
    B_OK.onClick = [this](Component* sender) { B_OKClick(sender); };
    B_Cancela.onClick = [this](Component* sender) { B_CancelaClick(sender); };
    searchButton_.onClick = [this](Component* sender) { searchButtonClick(sender); };
    DBGrid1.onTitleClick = [this](Component* sender, ui::DBGridColumn& column) { DBGrid1TitleClick(sender, column); };
    DBGrid1.onDblClick = [this](Component* sender) { DBGrid1DblClick(sender); };
    Pesquisar1.onClick = [this](Component* sender) { Pesquisar1Click(sender); };
    OK1.onClick = [this](Component* sender) { OK1Click(sender); };
    Cancela1.onClick = [this](Component* sender) { Cancela1Click(sender); };
    Localizar1.onClick = [this](Component* sender) { Localizar1Click(sender); };
    Word_Search.onChange = [this](Component* sender) { Word_SearchChange(sender); };
    Word_Search.onKeyDown = [this](Component* sender, ui::Key& key, ui::ShiftState shift) {
        Word_SearchKeyDown(sender, key, shift);
    };
    onShow = [this](Component* sender) { FormShow(sender); };
}

SearchDialog::~SearchDialog() = default;

ui::SpeedButton& SearchDialog::makeButton(SearchDialog& form, const std::string& name, const std::string& caption) {
    auto& button = ui::create<ui::SpeedButton>(form, &form, name);
    button.setCaption(caption);
    return button;
}

SearchCase SearchDialog::searchCase() const {
    if (RadioMinuscula.checked()) return SearchCase::Lower;
    if (RadioIdentico.checked()) return SearchCase::Identical;
    // Upper case is also the answer when no radio button is checked.
    return SearchCase::Upper;
}

// ---- Open ----------------------------------------------------------------------------

Variant SearchDialog::openSearch(const std::string& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                 pgStyle Style, const std::string& OrderField) {
    // The shared dialog may be called many times, so earlier data is closed before its statement
    // is replaced.
    closeResult();
    setStatement(WrapSearchStatement(SQL, OrderField));
    openResult();

    // Closes the data on every way out from here on: OK, cancel or an exception. The return value
    // is built before this destructor runs, so chosenValue still reads open data. Errors from
    // closing are swallowed because an exception leaving a destructor would end the program.
    struct CloseAfterwards {
        SearchDialog& dialog;
        ~CloseAfterwards() {
            try {
                dialog.closeResult();
            } catch (...) {
            }
        }
    } closeAfterwards{*this};

    // Taken after opening, since the names come from the result. Later searches and sorts are
    // checked against this list.
    columns_ = resultData().fieldNames();
    if (Style == pgWordSearch) preparePanel(DefaultField, DefaultOperator);
    else prepareSingle();

    ui::ModalResult outcome = ui::ModalResult::Cancel;
    // ResultField counts from 1 and fields from 0, so 3 reads field(2). Out of range, the service
    // is asked with an empty field name. The pointer serves only this request; chosenValue looks
    // the field up afresh, because a search or sort may have reopened the data meanwhile.
    const db::Field* resultField =
        ResultField >= 1 && ResultField <= resultData().fieldCount() ? &resultData().field(ResultField - 1) : nullptr;
    const std::optional<ui::SearchAnswer> answer =
        ui::searchService().answer({name(), SQL, resultField ? resultField->fieldName() : std::string()});
    if (answer) {
        if (!answer->cancelled) outcome = playAnswer(answer->value, ResultField);
    } else {
        // Clears the result left by an earlier call; Localizar1Click relies on None meaning that
        // nothing has been confirmed yet.
        setModalResult(ui::ModalResult::None);
        outcome = showModal();
    }
    if (outcome != ui::ModalResult::Ok) return Variant::null();
    return chosenValue(ResultField);
}

void SearchDialog::preparePanel(int DefaultField, int DefaultOperator) {
    searchButton_.setVisible(true);
    Panel1.setVisible(true);
    Pesquisar1.setEnabled(true);
    ComboBox1.setItems(columns_);
    // Selected while the list still holds every column, because DefaultField counts "ROWID" too.
    SelectItem(ComboBox1, DefaultField - 1);
    if (layout_.hidesRowId) {
        const auto rowId = std::find_if(columns_.rbegin(), columns_.rend(), IsRowId);
        if (rowId != columns_.rend()) {
            // The column chosen stays chosen; a chosen ROWID leaves none.
            const std::string chosen = ComboBox1.itemIndex() >= 0 ? ComboBox1.text() : std::string();
            // Shortening the list shifts positions, so the choice is carried over by name. With
            // ROWID, CODE, NAME and DefaultField 3, NAME is chosen at index 2; the offered list is
            // CODE, NAME, and NAME is selected again at index 1.
            std::vector<std::string> offered = columns_;
            // A reverse iterator's base() points one element past the one it denotes, hence the
            // std::next: for a match at index 2, the result is an iterator to index 2.
            offered.erase(offered.begin() + (std::next(rowId).base() - columns_.begin()));
            ComboBox1.setItems(offered);
            const auto kept = std::find(offered.begin(), offered.end(), chosen);
            ComboBox1.setItemIndex(chosen.empty() || kept == offered.end() ? -1
                                                                           : static_cast<int>(kept - offered.begin()));
        }
    }
    SelectItem(ComboBox2, DefaultOperator - 1);
    wordSearchStyle_ = true;
}

void SearchDialog::prepareSingle() {
    searchButton_.setVisible(false);
    Panel1.setVisible(false);
    Pesquisar1.setEnabled(false);
    // FormShow reads this to decide where the focus goes.
    wordSearchStyle_ = false;
}

// Walks the rows comparing the field's text form and stops at the first match, so with duplicates
// the earliest row wins. The cursor is left on that row, which is where chosenValue reads.
// Confirming goes through the virtual B_OKClick, so an override there can change the result
// returned.
ui::ModalResult SearchDialog::playAnswer(const std::string& value, int ResultField) {
    db::Dataset& data = resultData();
    const db::Field& field = data.field(ResultField - 1);
    for (data.first(); !data.eof(); data.next()) {
        if (field.asString() == value) {
            setModalResult(ui::ModalResult::None);
            B_OKClick(this);
            return modalResult();
        }
    }
    throw Exception(name() + ": nenhuma linha da pesquisa tem \"" + value + "\" em " + field.fieldName());
}

Variant SearchDialog::chosenValue(int ResultField) {
    db::Dataset& data = resultData();
    const db::Field& field = data.field(ResultField - 1);
    // An OK on an empty result has no current row to read, so it gives Null, just as a cancel
    // does.
    if (data.isEmpty()) return Variant::null();
    return field.value();
}

// ---- statement -------------------------------------------------------------------------

void SearchDialog::replaceStatement(const db::Lines& lines) {
    // The values must be saved before setStatement discards the parameters. Without this, sorting
    // after a word search would reopen the statement with its word parameter unset.
    ParamValues saved(statementParams());
    setStatement(lines);
    saved.restoreInto(statementParams());
}

// Guards the names that go into SQL text. The comparison is exact, including case. It returns the
// element of columns_ and not the argument, so callers may pass a temporary and keep the
// reference.
const std::string& SearchDialog::requireColumn(const std::string& name) const {
    for (const std::string& column : columns_)
        if (column == name) return column;
    throw EDatabaseError(this->name() + ": Field '" + name + "' not found");
}

void SearchDialog::hideRowIdColumns(db::Dataset& data) {
    if (!layout_.hidesRowId) return;
    bool hidden = false;
    for (int i = 0; i < data.fieldCount(); ++i) {
        if (!IsRowId(data.field(i).fieldName())) continue;
        // Only visibility changes: the field keeps its position, so ResultField numbers still
        // count it.
        data.field(i).visible = false;
        hidden = true;
    }
    // The grid took its columns when the data opened.
    if (hidden) DBGrid1.dataChanged();
}

// ---- word search ---------------------------------------------------------------------------

void SearchDialog::runWordSearch() {
    ui::ScopedCursor hourglass(ui::Cursor::HourGlass);
    // Checked before anything is closed, so an unknown column raises with the current rows and
    // statement untouched.
    const std::string& column = requireColumn(ComboBox1.text());
    const WordSearchCondition condition = BuildWordSearch(column, Word_Search.text(), searchCase(), ComboBox2.text());
    // A copy, so the running statement is not edited while its data is open.
    db::Lines lines = statementLines();
    SetSearchCondition(lines, condition.line);
    closeResult();
    setStatement(lines);
    // Has to follow setStatement, which drops the old parameters, and precede openResult, which
    // needs the value.
    statementParams().paramByName(kWordSearchParam).setAsString(condition.value);
    openResult();

    db::Dataset& data = resultData();
    const int rows = data.recordCount();
    // With no rows nothing further happens and the user can try another word. A single row left
    // unconfirmed by the layout also stays as opened.
    if (rows == 1 && layout_.confirmsSingleHit) B_OKClick(this);
    else if (rows >= 2) data.first();
}

// ---- handlers ----------------------------------------------------------------------------------

void SearchDialog::B_OKClick(Component*) { setModalResult(ui::ModalResult::Ok); }

void SearchDialog::B_CancelaClick(Component*) { setModalResult(ui::ModalResult::Cancel); }

void SearchDialog::DBGrid1TitleClick(Component*, ui::DBGridColumn& Column) {
    ui::ScopedCursor hourglass(ui::Cursor::HourGlass);
    // The title's field name ends up in the ordering text, so it must be one of the result's
    // columns.
    const std::string& column = requireColumn(Column.fieldName);
    db::Lines lines = statementLines();
    SetSearchOrder(lines, column);
    closeResult();
    replaceStatement(lines);
    openResult();
}

void SearchDialog::DBGrid1DblClick(Component*) { B_OK.click(); }

void SearchDialog::Pesquisar1Click(Component*) { searchButton_.click(); }

void SearchDialog::OK1Click(Component*) { B_OK.click(); }

void SearchDialog::Cancela1Click(Component*) { B_Cancela.click(); }

void SearchDialog::Localizar1Click(Component*) {
    searchButton_.click();
    // A search that found a single row may have confirmed it already; the focus moves only while
    // the dialog is still undecided.
    if (modalResult() == ui::ModalResult::None && DBGrid1.canFocus()) DBGrid1.setFocus();
}

void SearchDialog::Word_SearchChange(Component*) {
    if (layout_.searchButtonFollowsWord) searchButton_.setEnabled(!Word_Search.text().empty());
}

void SearchDialog::Word_SearchKeyDown(Component* Sender, ui::Key& Key, ui::ShiftState) {
    if (Key != ui::keys::Enter) return;
    // Marks Enter as used, so it is not processed again after the search.
    Key = 0;
    Localizar1Click(Sender);
}

void SearchDialog::FormShow(Component*) {
    if (wordSearchStyle_ && Word_Search.canFocus()) {
        Word_Search.setFocus();
        Word_Search.selectAll();
    } else if (!wordSearchStyle_ && DBGrid1.canFocus()) {
        DBGrid1.setFocus();
    }
}

}  // namespace quelm::foundation
