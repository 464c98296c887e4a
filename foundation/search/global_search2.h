#pragma once
// TF_PesquisaGlobal2: the older variant of TF_PesquisaGlobal5 (see
// search_dialog.h). It differs in these points: Open takes no ordering;
// its operators start with "Contendo" ("Contendo", "Iniciado",
// "Finalizado", "=", "<", "<=", ">", ">=", "<>"); its search button is
// B_Pesquisa "&Pesquisar", always enabled; "ROWID" columns are shown and
// offered like any other; a search with one row does not confirm it; Enter
// in the grid acts as OK; the form sees keys before its controls. No form of
// the module opens it; one shared instance, F_PesquisaGlobal2, lives from
// the library's start to LibExit.
#include <string>

#include "foundation/search/search_dialog.h"
#include "platform/db/query.h"

namespace quelm::foundation {

class TF_PesquisaGlobal2 : public SearchDialog {
public:
    explicit TF_PesquisaGlobal2(Component* owner, std::string name = "F_PesquisaGlobal2");

    ui::SpeedButton& B_Pesquisa;  // "&Pesquisar", always enabled
    db::Query& Query;             // on "Data_Base"

    // As TF_PesquisaGlobal5.Open without an ordering (the caller's own order).
    Variant Open(const std::string& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style);

    SearchPredicate Predicado(const std::string& operador, const std::string& valor) const;

    virtual void B_PesquisaClick(Component* Sender);  // the word search
    // Enter in the grid acts as B_OK.
    virtual void DBGrid1KeyDown(Component* Sender, ui::Key& Key, ui::ShiftState Shift);
    // The focus to Word_Search when it can take it.
    void FormShow(Component* Sender) override;

    const db::Lines& statementLines() const override { return Query.sql(); }

protected:
    void searchButtonClick(Component* Sender) override { B_PesquisaClick(Sender); }
    void setStatement(const db::Lines& lines) override { Query.sql().assign(lines); }
    db::Params& statementParams() override { return Query.params(); }
    db::Dataset& resultData() override { return Query; }
    void openResult() override { Query.open(); }
    void closeResult() override { Query.close(); }
};

// The shared instance (nullptr before the library's start and after LibExit).
extern TF_PesquisaGlobal2* F_PesquisaGlobal2;
// Creates the shared instance, owned by owner, and returns it.
TF_PesquisaGlobal2& CreateF_PesquisaGlobal2(Component& owner);
// Clears F_PesquisaGlobal2, then frees the dialog it held (nothing when none).
void FreeF_PesquisaGlobal2();

}  // namespace quelm::foundation
