// TF_PesquisaGlobal2: the older variant of TF_PesquisaGlobal5 (see
// search_dialog.h).
#include "foundation/search/global_search2.h"

#include "foundation/search/shared_instance.h"

namespace quelm::foundation {

// Stays null until CreateF_PesquisaGlobal2 runs. The pointer is handed by reference to the
// shared-instance helpers, so they can set and clear it here.
TF_PesquisaGlobal2* F_PesquisaGlobal2 = nullptr;

namespace {

// The three flags default to true in SearchDialogLayout, so each has to be switched off here. The
// order of operators matters because DefaultOperator is a 1-based position in this list: 1 selects
// "Contendo" here.
SearchDialogLayout Layout2() {
    SearchDialogLayout layout;
    layout.operators = SearchOperatorsContendo();
    layout.searchButtonName = "B_Pesquisa";
    layout.searchButtonCaption = "&Pesquisar";
    layout.pesquisar1Caption = "&Pesquisar";
    layout.localizar1Caption = "&Localizar";
    layout.searchButtonFollowsWord = false;
    layout.hidesRowId = false;
    layout.confirmsSingleHit = false;
    return layout;
}

}  // namespace

// The base constructor has already created the button from Layout2, so B_Pesquisa is only a second
// name for searchButton(). DataSource1 must show the same Query that resultData() returns, since
// the chosen value is read from that dataset's current row.
TF_PesquisaGlobal2::TF_PesquisaGlobal2(Component* owner, std::string name)
    : SearchDialog(owner, std::move(name), Layout2()),
      B_Pesquisa(searchButton()),
      Query(make<db::Query>("Query")) {
    setKeyPreview(true);
    Query.setDatabaseName("Data_Base");
    DataSource1.setDataset(&Query);
    DBGrid1.onKeyDown = [this](Component* sender, ui::Key& key, ui::ShiftState shift) {
        DBGrid1KeyDown(sender, key, shift);
    };
}

Variant TF_PesquisaGlobal2::Open(const std::string& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                 pgStyle Style) {
    return openSearch(SQL, ResultField, DefaultField, DefaultOperator, Style, std::string());
}

SearchPredicate TF_PesquisaGlobal2::Predicado(const std::string& operador, const std::string& valor) const {
    // The namespace qualifier is needed: a plain Predicado would find this member first and call
    // itself without end.
    return foundation::Predicado(operador, valor);
}

void TF_PesquisaGlobal2::B_PesquisaClick(Component*) { runWordSearch(); }

void TF_PesquisaGlobal2::DBGrid1KeyDown(Component*, ui::Key& Key, ui::ShiftState) {
    if (Key != ui::keys::Enter) return;
    // Clearing the key marks Enter as used before OK is triggered.
    Key = 0;
    B_OK.click();
}

void TF_PesquisaGlobal2::FormShow(Component*) {
    // Replaces the base handler without calling it, so the word's text is not selected and the
    // grid is not focused in the pgSingle style.
    if (Word_Search.canFocus()) Word_Search.setFocus();
}

TF_PesquisaGlobal2& CreateF_PesquisaGlobal2(Component& owner) {
    return CreateSharedInstance<TF_PesquisaGlobal2>(owner, F_PesquisaGlobal2);
}

void FreeF_PesquisaGlobal2() { FreeSharedInstance(F_PesquisaGlobal2); }

}  // namespace quelm::foundation
