#pragma once
// TF_PesquisaGlobal5: the search dialog of the older forms, over a query on
// "Data_Base" (see search_dialog.h for what every search dialog does). One
// shared instance, F_PesquisaGlobal5, lives from the library's start to
// LibExit.
#include <string>

#include "foundation/search/search_dialog.h"
#include "platform/db/query.h"

namespace quelm::foundation {

class TF_PesquisaGlobal5 : public SearchDialog {
public:
    explicit TF_PesquisaGlobal5(Component* owner, std::string name = "F_PesquisaGlobal5");
    ~TF_PesquisaGlobal5() override;

    ui::SpeedButton& B_Localiza;  // "&Localizar", "Localiza um registro"; disabled until a word is typed
    db::Query& Query;             // on "Data_Base"

    // The caller's statement SQL wrapped and opened (ordered by the result
    // column OrderField unless it is empty); ResultField, DefaultField and
    // DefaultOperator are 1-based (columns as the statement returns them;
    // operators "Iniciado", "Finalizado", "Contendo", "=", "<", "<=", ">",
    // ">=", "<>"). Returns the chosen row's ResultField-th value, or Null on
    // cancel. The statement's errors (an unknown OrderField too) raise
    // before the dialog shows.
    Variant Open(const std::string& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
                 const std::string& OrderField);

    // The comparison part of the word-search condition and its parameter's value.
    SearchPredicate Predicado(const std::string& operador, const std::string& valor) const;

    // The word search.
    virtual void B_LocalizaClick(Component* Sender);
    // Hides the "ROWID" columns of the grid.
    virtual void QueryAfterOpen(db::Dataset& DataSet);

    const db::Lines& statementLines() const override { return Query.sql(); }

protected:
    void searchButtonClick(Component* Sender) override { B_LocalizaClick(Sender); }
    void setStatement(const db::Lines& lines) override { Query.sql().assign(lines); }
    db::Params& statementParams() override { return Query.params(); }
    db::Dataset& resultData() override { return Query; }
    void openResult() override { Query.open(); }
    void closeResult() override { Query.close(); }
};

// The shared instance (nullptr before the library's start and after LibExit).
extern TF_PesquisaGlobal5* F_PesquisaGlobal5;
// Creates the shared instance, owned by owner, and returns it.
TF_PesquisaGlobal5& CreateF_PesquisaGlobal5(Component& owner);
// Clears F_PesquisaGlobal5, then frees the dialog it held (nothing when none).
void FreeF_PesquisaGlobal5();

}  // namespace quelm::foundation
