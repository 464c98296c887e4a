// TF_PesquisaGlobal5: the search dialog of the older forms, over a query on
// "Data_Base" (see search_dialog.h for what every search dialog does).
#include "foundation/search/global_search5.h"

#include "foundation/search/shared_instance.h"

namespace quelm::foundation {

// Null until CreateF_PesquisaGlobal5 runs; the shared-instance helpers take this pointer by
// reference.
TF_PesquisaGlobal5* F_PesquisaGlobal5 = nullptr;

TF_PesquisaGlobal5::TF_PesquisaGlobal5(Component* owner, std::string name)
    : SearchDialog(owner, std::move(name), LocalizarLayout()),
      B_Localiza(searchButton()),
      Query(make<db::Query>("Query")) {
    Query.setDatabaseName("Data_Base");
    DataSource1.setDataset(&Query);
    // Bound to the opening itself, so it runs inside openResult() on the first opening and again
    // after each word search or title sort, when the columns have to be hidden anew.
    Query.afterOpen = [this](db::Dataset& dataset) { QueryAfterOpen(dataset); };
}

// The handler captures this. It is dropped before the base destructor runs, so nothing that
// happens to Query during the teardown can call into a dialog already partly destroyed.
TF_PesquisaGlobal5::~TF_PesquisaGlobal5() { Query.afterOpen = nullptr; }

Variant TF_PesquisaGlobal5::Open(const std::string& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                 pgStyle Style, const std::string& OrderField) {
    return openSearch(SQL, ResultField, DefaultField, DefaultOperator, Style, OrderField);
}

SearchPredicate TF_PesquisaGlobal5::Predicado(const std::string& operador, const std::string& valor) const {
    // Qualified so that the free function is called and not this member again.
    return foundation::Predicado(operador, valor);
}

void TF_PesquisaGlobal5::B_LocalizaClick(Component*) { runWordSearch(); }

void TF_PesquisaGlobal5::QueryAfterOpen(db::Dataset& DataSet) { hideRowIdColumns(DataSet); }

TF_PesquisaGlobal5& CreateF_PesquisaGlobal5(Component& owner) {
    return CreateSharedInstance<TF_PesquisaGlobal5>(owner, F_PesquisaGlobal5);
}

void FreeF_PesquisaGlobal5() { FreeSharedInstance(F_PesquisaGlobal5); }

}  // namespace quelm::foundation
