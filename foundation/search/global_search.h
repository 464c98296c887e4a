#pragma once
// TF_PesquisaGlobal: the oldest search dialog. The caller prepares it before
// calling Open: it sets Query's statement (on "Data_Base"), which in
// word-search mode compares a column with the text parameter :WordSearch,
// and the public fields ResultField (1-based) and WordSearch. The word is
// searched in upper case (full Unicode rules), trimmed, with "%" placed as
// the chosen mode says ("Conteúdo" both sides, "Iniciado por" after,
// "Finalizado por" before). The title sort rewrites the statement text
// (toggled_order_text.h), alternating ascending and descending. No form of
// the module opens it; one shared instance, F_PesquisaGlobal, lives from the
// library's start to LibExit.
//
// Like the other search dialogs, Open plays the search-answer service's
// answer on the dialog when there is one (search_dialog.h).
#include <string>
#include <vector>

#include "platform/data_controls/linked_data_source.h"
#include "platform/core/variant.h"
#include "platform/db/query.h"
#include "platform/ui/button.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/menu.h"
#include "platform/ui/panel.h"
#include "platform/ui/radio.h"

namespace quelm::foundation {

inline constexpr const char* kWordSearchParamOldest = "WordSearch";
inline constexpr const char* kFilterErrorMessage = "Erro no filtro!";

class TF_PesquisaGlobal : public ui::Form {
public:
    explicit TF_PesquisaGlobal(Component* owner, std::string name = "F_PesquisaGlobal");
    ~TF_PesquisaGlobal() override;

    ui::Panel& Panel1;
    ui::Label& Label1;               // "Modo de Pesquisa:"
    ui::Edit& Word_Search;           // emptied at every show
    ui::RadioButton& RadioButton1;   // "Conteúdo" (chosen at creation)
    ui::RadioButton& RadioButton2;   // "Iniciado por"
    ui::RadioButton& RadioButton3;   // "Finalizado por"
    ui::DBGrid& DBGrid1;
    ui::SpeedButton& B_OK;           // "&OK"
    ui::SpeedButton& B_Cancela;      // "&Cancela"
    ui::SpeedButton& B_Pesquisa;     // "&Pesquisar"
    ui::PopupMenu& PopupMenu1;
    ui::MenuItem& Pesquisar1;        // "&Pesquisar", F3
    ui::MenuItem& OK1;               // Enter
    ui::MenuItem& Cancela1;          // Esc
    ui::PopupMenu& PopupMenu2;       // the panel's menu
    ui::MenuItem& Pesquisar2;        // "&Localizar", Enter: the search, then the grid
    db::Query& Query;                // on "Data_Base", prepared by the caller
    data_controls::LinkedDataSource& DataSource1;

    // Set by the caller before Open.
    int ResultField = 1;
    bool WordSearch = false;
    // Every column of the row chosen by the last confirmed Open, in order.
    std::vector<Variant> Results;

    // Shows the dialog modally; on OK returns column ResultField of the
    // current row (Null when there are no rows) and keeps the row in
    // Results; on cancel returns Null. Query is closed afterwards.
    Variant Open();
    // Results[index] (1-based); quelm::Exception when out of range.
    Variant GetResults(int index) const;

    // ---- handlers ----------------------------------------------------------------
    // Pesquisar1 enabled in word-search mode only; the word emptied; in
    // word-search mode the panel shown, the word focused and :WordSearch set
    // from it, else the panel hidden; Query reopened.
    virtual void FormShow(Component* Sender);
    // :WordSearch from the word; Query reopened.
    virtual void B_PesquisaClick(Component* Sender);
    virtual void Pesquisar1Click(Component* Sender);  // acts as B_Pesquisa
    virtual void Pesquisar2Click(Component* Sender);  // B_Pesquisa, then the focus to the grid
    virtual void B_OKClick(Component* Sender);
    virtual void B_CancelaClick(Component* Sender);
    virtual void OK1Click(Component* Sender);
    virtual void Cancela1Click(Component* Sender);
    virtual void DBGrid1DblClick(Component* Sender);
    // The text-rewriting sort; when reopening fails: "Erro no filtro!"
    // (error, OK), the previous text and parameter values back, reopened, and
    // the click ends there.
    virtual void DBGrid1TitleClick(Component* Sender, ui::DBGridColumn& Column);

    // The value :WordSearch gets from the word and the chosen mode.
    std::string WordSearchValue() const;

private:
    static ui::SpeedButton& makeButton(TF_PesquisaGlobal& form, const std::string& name, const std::string& caption);
    void setWordSearchParam();
    // What FormShow does to the data: :WordSearch set (word-search mode) and Query reopened.
    void reopenForShow();
    ui::ModalResult playAnswer(const std::string& value);
};

// The shared instance (nullptr before the library's start and after LibExit).
extern TF_PesquisaGlobal* F_PesquisaGlobal;
// Creates the shared instance, owned by owner, and returns it.
TF_PesquisaGlobal& CreateF_PesquisaGlobal(Component& owner);
// Clears F_PesquisaGlobal, then frees the dialog it held (nothing when none).
void FreeF_PesquisaGlobal();

}  // namespace quelm::foundation
