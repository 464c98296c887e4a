// TF_PesquisaGlobalXE: the twin of TF_PesquisaGlobal5 on the newer connection
// (Global_Library.DBXConnection), used by the direct purchase orders.
#include "foundation/search/global_search_xe.h"

#include "foundation/global_library.h"
#include "foundation/search/shared_instance.h"

namespace quelm::foundation {

TF_PesquisaGlobalXE* F_PesquisaGlobalXE = nullptr;

// Statement and parameters live on query, while rows and fields are read from cdsMain; the
// overrides in the header keep to this split. The afterOpen handler therefore sits on cdsMain,
// whose fields the grid shows.
TF_PesquisaGlobalXE::TF_PesquisaGlobalXE(Component* owner, std::string name)
    : SearchDialog(owner, std::move(name), LocalizarLayout()),
      B_Localiza(searchButton()),
      query(make<db::Query>("query")),
      dspMain(make<TDataSetProvider>("dspMain")),
      cdsMain(make<TClientDataSet>("cdsMain")) {
    dspMain.setDataSet(&query);
    cdsMain.setProvider(&dspMain);
    DataSource1.setDataset(&cdsMain);
    cdsMain.afterOpen = [this](db::Dataset& dataset) { cdsMainAfterOpen(dataset); };
}

// Drops the handler that captures this before the base class tears down the form.
TF_PesquisaGlobalXE::~TF_PesquisaGlobalXE() { cdsMain.afterOpen = nullptr; }

Variant TF_PesquisaGlobalXE::Open(const std::string& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style, const std::string& OrderField) {
    return openSearch(SQL, ResultField, DefaultField, DefaultOperator, Style, OrderField);
}

SearchPredicate TF_PesquisaGlobalXE::Predicado(const std::string& operador, const std::string& valor) const {
    return foundation::Predicado(operador, valor);
}

void TF_PesquisaGlobalXE::B_LocalizaClick(Component*) { runWordSearch(); }

void TF_PesquisaGlobalXE::cdsMainAfterOpen(db::Dataset& DataSet) { hideRowIdColumns(DataSet); }

void TF_PesquisaGlobalXE::openResult() {
    // Checked at each opening because the dialog can exist before Global_Library does. The
    // connection is set only when it differs, and openSearch, runWordSearch and the title sort
    // have all called closeResult by then. With no Global_Library, query keeps the connection it
    // has.
    if (Global_Library && query.connection() != &Global_Library->DBXConnection)
        query.setConnection(&Global_Library->DBXConnection);
    // query is not opened here directly: cdsMain gets its rows from it through dspMain.
    cdsMain.open();
}

void TF_PesquisaGlobalXE::closeResult() {
    // The copy is closed first, then the query that feeds it.
    cdsMain.close();
    query.close();
}

TF_PesquisaGlobalXE& CreateF_PesquisaGlobalXE(Component& owner) {
    return CreateSharedInstance<TF_PesquisaGlobalXE>(owner, F_PesquisaGlobalXE);
}

void FreeF_PesquisaGlobalXE() { FreeSharedInstance(F_PesquisaGlobalXE); }

}  // namespace quelm::foundation
