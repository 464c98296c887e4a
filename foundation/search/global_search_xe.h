#pragma once
// TF_PesquisaGlobalXE: the twin of TF_PesquisaGlobal5 on the newer
// connection (Global_Library.DBXConnection), used by the direct purchase
// orders. Its statement runs in `query`; `cdsMain` copies the rows through
// the provider `dspMain` and is what the grid shows. One shared instance,
// F_PesquisaGlobalXE, lives from the library's start to LibExit.
//
// Global_Library is created by the purchase-order list, after the library's
// start: each opening attaches `query` to Global_Library's DBXConnection
// when there is one (a query without any connection fails to open with the
// database layer's error).
#include <string>

#include "foundation/search/search_dialog.h"
#include "foundation/xe/client_dataset.h"
#include "foundation/xe/dataset_provider.h"
#include "platform/db/query.h"

namespace quelm::foundation {

class TF_PesquisaGlobalXE : public SearchDialog {
public:
    explicit TF_PesquisaGlobalXE(Component* owner, std::string name = "F_PesquisaGlobalXE");
    ~TF_PesquisaGlobalXE() override;

    ui::SpeedButton& B_Localiza;  // "&Localizar", "Localiza um registro"; disabled until a word is typed
    db::Query& query;             // on Global_Library.DBXConnection
    TDataSetProvider& dspMain;    // over query
    TClientDataSet& cdsMain;      // fed by dspMain; DataSource1 shows it

    // As TF_PesquisaGlobal5.Open, on the newer connection.
    Variant Open(const std::string& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
                 const std::string& OrderField);

    SearchPredicate Predicado(const std::string& operador, const std::string& valor) const;

    virtual void B_LocalizaClick(Component* Sender);
    // Hides the "ROWID" columns of the grid.
    virtual void cdsMainAfterOpen(db::Dataset& DataSet);

    const db::Lines& statementLines() const override { return query.sql(); }

protected:
    void searchButtonClick(Component* Sender) override { B_LocalizaClick(Sender); }
    void setStatement(const db::Lines& lines) override { query.sql().assign(lines); }
    db::Params& statementParams() override { return query.params(); }
    db::Dataset& resultData() override { return cdsMain; }
    void openResult() override;
    void closeResult() override;
};

// The shared instance (nullptr before the library's start and after LibExit).
extern TF_PesquisaGlobalXE* F_PesquisaGlobalXE;
// Creates the shared instance, owned by owner, and returns it.
TF_PesquisaGlobalXE& CreateF_PesquisaGlobalXE(Component& owner);
// Clears F_PesquisaGlobalXE, then frees the dialog it held (nothing when none).
void FreeF_PesquisaGlobalXE();

}  // namespace quelm::foundation
