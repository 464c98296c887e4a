// TCF_EntryGridXE: the newer generation's browse form: its list query on the
// newer connection, its commands enabled from the user's restrictions after
// the query opens, posts or deletes, and the filter menu's items.
#include "foundation/xe/entry_grid_xe.h"

#include "foundation/global_library.h"
#include "foundation/xe/filter_panel_menu.h"
#include "foundation/xe/user_rights_xe.h"

namespace quelm::foundation {

// The members are references bound in the order the header declares them, whatever the order
// written here. ToolBar1 is ready because the base is built first, and Main_PopupMenu must stay
// declared before its items because each is added through it.
TCF_EntryGridXE::TCF_EntryGridXE(Component* owner, std::string name)
    : TCF_Global_FormXE(owner, std::move(name)),
      btnNovo(MakeToolButton(*this, ToolBar1, "btnNovo", "&Novo", "Cria um novo registro")),
      btnAltera(MakeToolButton(*this, ToolBar1, "btnAltera", "&Altera", "Altera o registro corrente")),
      btnExclui(MakeToolButton(*this, ToolBar1, "btnExclui", "&Exclui", "Exclui o registro corrente")),
      Template_Separator2(MakeToolSeparator(*this, ToolBar1, "Template_Separator2")),
      btnLocaliza(MakeToolButton(*this, ToolBar1, "btnLocaliza", "&Localiza", "Localiza um registro")),
      btnPesquisa(MakeToolButton(*this, ToolBar1, "btnPesquisa", "&Pesquisa", "")),
      btnFiltro(MakeToolButton(*this, ToolBar1, "btnFiltro", "&Filtro", "Filtra os dados")),
      btnImprime(MakeToolButton(*this, ToolBar1, "btnImprime", "&Imprime", "Imprime relatório de conferência")),
      Template_Separator3(MakeToolSeparator(*this, ToolBar1, "Template_Separator3")),
      btnSair(MakeToolButton(*this, ToolBar1, "btnSair", "&Sair", "Fechar a janela")),
      cxButton1(ui::create<ui::SpeedButton>(*this, this, "cxButton1")),
      Main_PopupMenu(make<ui::PopupMenu>("Main_PopupMenu")),
      Novo1(Main_PopupMenu.addItem(*this, "Novo1", "&Novo", "Ins")),
      Altera1(Main_PopupMenu.addItem(*this, "Altera1", "&Altera", "Alt+Enter")),
      Exclui1(Main_PopupMenu.addItem(*this, "Exclui1", "&Exclui", "Ctrl+Del")),
      N3(Main_PopupMenu.addItem(*this, "N3", "-")),
      Localizar(Main_PopupMenu.addItem(*this, "Localizar", "Localizar", "F9")),
      LimparFiltro(Main_PopupMenu.addItem(*this, "LimparFiltro", "Limpar Filtro", "F10")),
      N1(Main_PopupMenu.addItem(*this, "N1", "-")),
      Imprime1(Main_PopupMenu.addItem(*this, "Imprime1", "&Imprime", "Ctrl+P")),
      N2(Main_PopupMenu.addItem(*this, "N2", "-")),
      Sair1(Main_PopupMenu.addItem(*this, "Sair1", "&Sair", "Ctrl+F4")),
      MainTable(make<db::Query>("MainTable")),
      dsMainTable(make<data_controls::LinkedDataSource>("dsMainTable")),
      qryEmpresa(make<db::Query>("qryEmpresa")),
      dsEmpresa(make<data_controls::LinkedDataSource>("dsEmpresa")),
      PrintGrid(make<TGridPrinter>("PrintGrid")) {
    setCaption("CF_EntryGridXE");
    setPopupMenu(&Main_PopupMenu);
    btnPesquisa.setVisible(false);
    cxButton1.setVisible(false);
    cxButton1.setFlat(true);

    MainTable.setCachedUpdates(true);
    dsMainTable.setDataset(&MainTable);
    qryEmpresa.sql().setText(kAllowedCompaniesSql);
    dsEmpresa.setDataset(&qryEmpresa);
    // Without the holder construction still succeeds, but both queries are left with no connection
    // set here.
    if (Global_Library) {
        MainTable.setConnection(&Global_Library->DBXConnection);
        qryEmpresa.setConnection(&Global_Library->DBXConnection);
    }

    // Each lambda calls a virtual handler when its event fires, so a descendant changes the
    // reaction by overriding and need not bind again. Assigning another function to one of these
    // events replaces the call, and with it the rights reading or command update behind it.
    btnSair.onClick = [this](Component* sender) { btnSairClick(sender); };
    MainTable.afterOpen = [this](db::Dataset& dataset) { MainTableAfterOpen(dataset); };
    MainTable.afterPost = [this](db::Dataset& dataset) { MainTableAfterPost(dataset); };
    MainTable.afterDelete = [this](db::Dataset& dataset) { MainTableAfterDelete(dataset); };
    onCreate = [this](Component* sender) { FormCreate(sender); };
    onShow = [this](Component* sender) { FormShow(sender); };
}

// MainTable is held by reference, so it is not destroyed with this class's members. An event it
// fired after this destructor would reach handlers of an object already gone, hence all three are
// cleared here.
TCF_EntryGridXE::~TCF_EntryGridXE() {
    // The events of MainTable point into this form.
    MainTable.afterOpen = nullptr;
    MainTable.afterPost = nullptr;
    MainTable.afterDelete = nullptr;
}

// LocalizaFiltro runs first, as the argument: it gives the two items the panel's click handlers,
// and its result then decides whether they are shown.
void TCF_EntryGridXE::FormCreate(Component*) { ShowFilterMenuItems(Localizar, LimparFiltro, LocalizaFiltro()); }

bool TCF_EntryGridXE::LocalizaFiltro() { return LocalizaFiltroIn(*this, Localizar, LimparFiltro); }

void TCF_EntryGridXE::FormShow(Component*) {
    // The flags are stored before the refresh because Ativa_Desativa_Botoes reads them. If
    // MainTable was opened before the form is shown, its commands were evaluated with the flags
    // still false, so this second evaluation is what applies the rights.
    const UserRights rights = ReadUserRightsXE();
    notInsert_ = rights.noInsert;
    notUpdate_ = rights.noUpdate;
    notDelete_ = rights.noDelete;
    Ativa_Desativa_Botoes();
}

void TCF_EntryGridXE::btnSairClick(Component*) { close(); }

void TCF_EntryGridXE::MainTableAfterOpen(db::Dataset&) { Ativa_Desativa_Botoes(); }

void TCF_EntryGridXE::MainTableAfterPost(db::Dataset&) { Ativa_Desativa_Botoes(); }

void TCF_EntryGridXE::MainTableAfterDelete(db::Dataset&) { Ativa_Desativa_Botoes(); }

// With one row and notDelete_ true, btnAltera and btnImprime are enabled and btnExclui is not;
// once that row is deleted, afterDelete brings control back here and only btnNovo can remain
// enabled of the four. The update right plays no part in this method.
void TCF_EntryGridXE::Ativa_Desativa_Botoes() {
    btnNovo.setEnabled(!notInsert_);
    // active() is tested first, so isEmpty() is asked only of an open query; a closed one counts
    // as having no row.
    const bool hasRow = MainTable.active() && !MainTable.isEmpty();
    // A hidden button is disabled as well. The menu items copy enabled() from their buttons
    // further down, so hiding one of these buttons also disables its menu item, and the copying
    // must come after the buttons are settled.
    auto follow = [](ui::SpeedButton& button, bool enabled) {
        button.setEnabled(button.visible() && enabled);
    };
    follow(btnAltera, hasRow);
    follow(btnExclui, hasRow && !notDelete_);
    follow(btnImprime, hasRow);
    Novo1.setEnabled(btnNovo.enabled());
    Altera1.setEnabled(btnAltera.enabled());
    Exclui1.setEnabled(btnExclui.enabled());
    Imprime1.setEnabled(btnImprime.enabled());
}

}  // namespace quelm::foundation
