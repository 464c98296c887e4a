#pragma once
// SearchDialog: what the shared search dialogs TF_PesquisaGlobal5,
// TF_PesquisaGlobalXE and TF_PesquisaGlobal2 have in common: a grid over the
// caller's statement wrapped as a sub-select (search_statement.h), a
// word-search panel (the word, the column, the operator and the case mode),
// the title sort, and OK / Cancel. The three differ in where their data
// comes from (a query on "Data_Base", or the newer connection through a
// provider and a client dataset) and in the points their layout names.
//
// Open builds the statement, opens it (its errors reach the caller before
// anything is shown), prepares the panel and lets the user choose:
//  - when the search-answer service (platform/ui/search_service.h) answers,
//    the answer is played on the dialog itself: a cancel cancels; a value is
//    looked up among the rows of the result column and that row is
//    confirmed; a value that no row holds raises quelm::Exception;
//  - otherwise the dialog is shown modally.
// On OK the result is the chosen row's value of the result column, with its
// own type (Null when there are no rows); on Cancel or close, Null. The data
// is closed afterwards. The word, the case mode and the chosen column and
// operator stay in the dialog for the next call.
//
// Column names that reach SQL text (search column, sort column) must be
// result columns of the statement; the word is always a bound parameter.
//
// Handlers are virtual and bound by name at construction; a descendant
// overrides one and calls the base one where it wants its behaviour.
#include <optional>
#include <string>
#include <vector>

#include "platform/data_controls/linked_data_source.h"
#include "foundation/search/word_search.h"
#include "platform/core/variant.h"
#include "platform/db/dataset.h"
#include "platform/db/lines.h"
#include "platform/db/param.h"
#include "platform/ui/button.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/menu.h"
#include "platform/ui/panel.h"
#include "platform/ui/radio.h"

namespace quelm::foundation {

// The style of a search: a plain choice from the list, or a choice with the
// word-search panel.
enum pgStyle { pgSingle = 0, pgWordSearch = 1 };

// What tells the dialogs apart.
struct SearchDialogLayout {
    std::vector<std::string> operators;       // ComboBox2's items, in order
    std::string searchButtonName;             // "B_Localiza" / "B_Pesquisa"
    std::string searchButtonCaption;          // "&Localizar" / "&Pesquisar"
    std::string pesquisar1Caption;            // PopupMenu1's search item
    std::string localizar1Caption;            // PopupMenu2's search item
    bool searchButtonFollowsWord = true;      // enabled exactly when a word is typed
    bool hidesRowId = true;                   // "ROWID" columns neither shown nor offered
    bool confirmsSingleHit = true;            // a search with one row confirms it
};

// The layout of the dialogs with the "&Localizar" button (the fifth and the
// newer generation's): every operator, the button enabled by a typed word.
SearchDialogLayout LocalizarLayout();

class SearchDialog : public ui::Form {
public:
    SearchDialog(Component* owner, std::string name, SearchDialogLayout layout);
    ~SearchDialog() override;

    ui::Panel& Panel1;              // the word-search panel
    ui::Edit& Word_Search;          // the searched word
    ui::ComboBox& ComboBox1;        // the result columns (choose-only)
    ui::ComboBox& ComboBox2;        // the operators (choose-only)
    ui::RadioButton& RadioMaiuscula;  // "&Maiúsculas" (chosen at creation)
    ui::RadioButton& RadioMinuscula;  // "Mi&núsculas"
    ui::RadioButton& RadioIdentico;   // "&Idêntico"
    ui::DBGrid& DBGrid1;            // read-only, titles clickable
    ui::SpeedButton& B_OK;          // "&OK"
    ui::SpeedButton& B_Cancela;     // "&Cancela"
    ui::SpeedButton& B_Tabela;      // "&Tabela", hidden, no action
    ui::PopupMenu& PopupMenu1;      // the form's and the grid's menu
    ui::MenuItem& Pesquisar1;       // F3: the search
    ui::MenuItem& OK1;              // Enter: OK
    ui::MenuItem& Cancela1;         // Esc: Cancel
    ui::PopupMenu& PopupMenu2;      // Word_Search's menu
    ui::MenuItem& Localizar1;       // Enter: the search, then the grid
    data_controls::LinkedDataSource& DataSource1;  // what the grid shows

    // ---- handlers ----------------------------------------------------------------
    virtual void B_OKClick(Component* Sender);      // modal result OK
    virtual void B_CancelaClick(Component* Sender);  // modal result Cancel
    // Sorts by the column's field, ascending; the word-search condition stays.
    virtual void DBGrid1TitleClick(Component* Sender, ui::DBGridColumn& Column);
    virtual void DBGrid1DblClick(Component* Sender);  // acts as B_OK
    virtual void Pesquisar1Click(Component* Sender);  // acts as the search button
    virtual void OK1Click(Component* Sender);         // acts as B_OK
    virtual void Cancela1Click(Component* Sender);    // acts as B_Cancela
    // The search, then the focus to the grid.
    virtual void Localizar1Click(Component* Sender);
    // The search button is enabled exactly when a word is typed (5 and XE).
    virtual void Word_SearchChange(Component* Sender);
    // Enter that no menu item took: as Localizar1.
    virtual void Word_SearchKeyDown(Component* Sender, ui::Key& Key, ui::ShiftState Shift);
    // Word-search style: the focus to Word_Search, its text selected;
    // otherwise to the grid.
    virtual void FormShow(Component* Sender);

    // The word search: the condition of the chosen column, operator and case
    // mode replaces the previous one (the ordering stays) and the data is
    // reopened; one row confirms it at once (5 and XE), two or more put the
    // cursor on the first. Hourglass cursor meanwhile, restored on every
    // path. A failing reopen raises the database's error; the dialog stays
    // open with the new condition in place.
    void runWordSearch();

    // The statement lines the dialog runs now.
    virtual const db::Lines& statementLines() const = 0;
    // The case mode the radio buttons choose.
    SearchCase searchCase() const;

protected:
    // The Open of the dialogs; orderField "" for the caller's own order.
    Variant openSearch(const std::string& SQL, int ResultField, int DefaultField, int DefaultOperator,
                       pgStyle Style, const std::string& OrderField);

    // The search button (B_Localiza or B_Pesquisa) and its handler.
    ui::SpeedButton& searchButton() const { return searchButton_; }
    virtual void searchButtonClick(Component* Sender) = 0;

    // ---- the dialog's data --------------------------------------------------------
    // Replaces the statement (the data is closed and the parameters lost).
    virtual void setStatement(const db::Lines& lines) = 0;
    virtual db::Params& statementParams() = 0;
    // The dataset the grid shows.
    virtual db::Dataset& resultData() = 0;
    virtual void openResult() = 0;
    virtual void closeResult() = 0;

    // After the data opened: "ROWID" columns hidden (when the layout says so).
    void hideRowIdColumns(db::Dataset& data);

private:
    static ui::SpeedButton& makeButton(SearchDialog& form, const std::string& name, const std::string& caption);
    void preparePanel(int DefaultField, int DefaultOperator);
    void prepareSingle();
    // Replaces the statement keeping its parameters' values.
    void replaceStatement(const db::Lines& lines);
    // The result column named so; EDatabaseError "<dialog>: Field 'X' not found".
    const std::string& requireColumn(const std::string& name) const;
    // Plays a scripted answer on the dialog; the modal result it leads to.
    ui::ModalResult playAnswer(const std::string& value, int ResultField);
    Variant chosenValue(int ResultField);

    SearchDialogLayout layout_;
    ui::SpeedButton& searchButton_;
    std::vector<std::string> columns_;  // the result's columns at the last opening
    bool wordSearchStyle_ = false;
};

}  // namespace quelm::foundation
