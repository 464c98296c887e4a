// TF_EntryGrid5: the older generation's browse form: its list query with the
// WHERE and ORDER BY markers, and the new, change, delete, locate, filter and
// print commands.
#include "foundation/forms/entry_grid5.h"

#include "foundation/forms/filter_dialog2.h"
#include "foundation/forms/title_sort.h"
#include "foundation/forms/user_rights.h"
#include "platform/core/application.h"
#include "platform/ui/enter_rule.h"
#include "platform/ui/message_service.h"
#include "platform/ui/screen.h"

namespace quelm::foundation {

void PrepareCriteriaStore(db::Query& query, db::UpdateObject& update) {
    query.setDatabaseName("Data_Base");
    query.sql().setText(kCriteriaSql);
    query.setCachedUpdates(true);
    update.modifySql().setText("/* inserido para permitir alterar */");
    update.insertSql().setText("/* inserido para permitir inserir */");
    update.deleteSql().setText("/* inserido para permitir excluir */");
    query.setUpdateObject(&update);
}

void CopyCriteria(db::Dataset& source, db::Dataset& target) {
    target.close();
    target.open();
    source.checkBrowseMode();
    for (source.first(); !source.eof(); source.next()) {
        target.append();
        const int columns = std::min(source.fieldCount(), target.fieldCount());
        for (int i = 0; i < columns; ++i) target.field(i).setValue(source.field(i).value());
        target.post();
    }
    source.first();
    target.first();
}

TF_EntryGrid5::TF_EntryGrid5(Component* owner, std::string name)
    : ui::Form(owner, std::move(name)),
      toolBar_(MakeToolBar(*this, &ui::create<ui::Panel>(*this, this, "Template_Panel1"), 70, 26)),
      Template_Panel1(find<ui::Panel>("Template_Panel1")),
      Panel_ToolBar(toolBar_.Panel_ToolBar),
      Bevel_Panel(toolBar_.Bevel_Panel),
      Panel_TopToolBar(toolBar_.Panel_TopToolBar),
      ToolBar1(toolBar_.ToolBar1),
      Template_Separator1(MakeToolSeparator(*this, ToolBar1, "Template_Separator1", ui::ToolButtonStyle::Separator)),
      B_Novo(MakeToolButton(*this, ToolBar1, "B_Novo", "&Novo", "Cria um novo registro")),
      B_Altera(MakeToolButton(*this, ToolBar1, "B_Altera", "&Altera", "Altera o registro corrente")),
      B_Exclui(MakeToolButton(*this, ToolBar1, "B_Exclui", "&Exclui", "Exclui o registro corrente")),
      Template_Separator2(MakeToolSeparator(*this, ToolBar1, "Template_Separator2")),
      B_Localiza(MakeToolButton(*this, ToolBar1, "B_Localiza", "&Localiza", "Localiza um registro")),
      B_Pesquisa_Principal(MakeToolButton(*this, ToolBar1, "B_Pesquisa_Principal", "&Pesquisa", "Localiza um registro")),
      B_Filtro(MakeToolButton(*this, ToolBar1, "B_Filtro", "&Filtro", "Filtra os dados")),
      B_Print(MakeToolButton(*this, ToolBar1, "B_Print", "&Imprime", "Imprime relatório de conferência")),
      Template_Separator3(MakeToolSeparator(*this, ToolBar1, "Template_Separator3")),
      B_Sair(MakeToolButton(*this, ToolBar1, "B_Sair", "&Sair", "Fechar a janela")),
      PopupMenu1(make<ui::PopupMenu>("PopupMenu1")),
      Novo1(PopupMenu1.addItem(*this, "Novo1", "&Novo", "Ins")),
      Altera1(PopupMenu1.addItem(*this, "Altera1", "&Altera", "Alt+Enter")),
      Exclui1(PopupMenu1.addItem(*this, "Exclui1", "&Exclui", "Ctrl+Del")),
      N1(PopupMenu1.addItem(*this, "N1", "-")),
      Filtro1(PopupMenu1.addItem(*this, "Filtro1", "&Filtro", "Ctrl+F")),
      Imprime1(PopupMenu1.addItem(*this, "Imprime1", "&Imprime", "Ctrl+P")),
      N2(PopupMenu1.addItem(*this, "N2", "-")),
      Sair1(PopupMenu1.addItem(*this, "Sair1", "&Sair", "Alt+F4")),
      MainTable(make<db::Query>("MainTable")),
      UPD_MainTable(make<db::UpdateObject>("UPD_MainTable")),
      DS_MainTable(make<data_controls::LinkedDataSource>("DS_MainTable")),
      Q_Criterio_Filtro2(make<db::Query>("Q_Criterio_Filtro2")),
      Upd_Criterio(make<db::UpdateObject>("Upd_Criterio")),
      siLang_F_EntryGrid5(make<TsiLang>("siLang_F_EntryGrid5")) {
    setCaption("EntryGrid5");
    setPopupMenu(&PopupMenu1);
    B_Pesquisa_Principal.setVisible(false);

    MainTable.setDatabaseName("Data_Base");
    MainTable.setCachedUpdates(true);
    MainTable.setUpdateObject(&UPD_MainTable);
    DS_MainTable.setDataset(&MainTable);
    PrepareCriteriaStore(Q_Criterio_Filtro2, Upd_Criterio);

    siLang_F_EntryGrid5.addCaption({"B_Novo", "Novo1"}, "&Novo", "&Nuevo", "&New");
    siLang_F_EntryGrid5.addCaption({"B_Altera", "Altera1"}, "&Altera", "&Edita", "&Edit");
    siLang_F_EntryGrid5.addCaption({"B_Exclui", "Exclui1"}, "&Exclui", "&Borra", "&Delete");
    siLang_F_EntryGrid5.addCaption({"B_Localiza"}, "&Localiza", "En&contra", "&Find");
    siLang_F_EntryGrid5.addCaption({"B_Filtro", "Filtro1"}, "&Filtro", "&Filtro", "&Filter");
    siLang_F_EntryGrid5.addCaption({"B_Print", "Imprime1"}, "&Imprime", "&Imprime", "&Print");
    siLang_F_EntryGrid5.addCaption({"B_Sair", "Sair1"}, "&Sair", "&Salir", "E&xit");
    siLang_F_EntryGrid5.addCaption({"B_Pesquisa_Principal"}, "&Pesquisa");
    siLang_F_EntryGrid5.addString("IDS_0", "Listagem ", "Listado", "Report");
    siLang_F_EntryGrid5.apply();

    B_Altera.onClick = [this](Component* sender) { B_AlteraClick(sender); };
    B_Exclui.onClick = [this](Component* sender) { B_ExcluiClick(sender); };
    B_Localiza.onClick = [this](Component* sender) { B_LocalizaClick(sender); };
    B_Filtro.onClick = [this](Component* sender) { B_FiltroClick(sender); };
    B_Print.onClick = [this](Component* sender) { B_PrintClick(sender); };
    B_Sair.onClick = [this](Component* sender) { B_SairClick(sender); };
    Novo1.onClick = [this](Component* sender) { Novo1Click(sender); };
    Altera1.onClick = [this](Component* sender) { Altera1Click(sender); };
    Exclui1.onClick = [this](Component* sender) { Exclui1Click(sender); };
    Filtro1.onClick = [this](Component* sender) { Filtro1Click(sender); };
    Imprime1.onClick = [this](Component* sender) { Imprime1Click(sender); };
    Sair1.onClick = [this](Component* sender) { Sair1Click(sender); };
    MainTable.afterOpen = [this](db::Dataset& dataset) { MainTableAfterOpen(dataset); };
    MainTable.afterPost = [this](db::Dataset& dataset) { MainTableAfterPost(dataset); };
    MainTable.afterDelete = [this](db::Dataset& dataset) { MainTableAfterDelete(dataset); };
    onCreate = [this](Component* sender) { FormCreate(sender); };
    onShow = [this](Component* sender) { FormShow(sender); };
    onClose = [this](Component* sender, ui::CloseAction& action) { FormClose(sender, action); };
    onDestroy = [this](Component* sender) { FormDestroy(sender); };
    onKeyPress = [this](Component* sender, char32_t& key) { FormKeyPress(sender, key); };
}

TF_EntryGrid5::~TF_EntryGrid5() {
    // The events of MainTable point into this form.
    MainTable.afterOpen = nullptr;
    MainTable.afterPost = nullptr;
    MainTable.afterDelete = nullptr;
}

// ---- form ----------------------------------------------------------------------

void TF_EntryGrid5::FormShow(Component*) {
    Q_Criterio_Filtro2.open();
    application().processMessages();
    ui::processMessages();
    const UserRights rights = ReadUserRights();
    NO_Insert = rights.noInsert;
    NO_Update = rights.noUpdate;
    NO_Delete = rights.noDelete;
    // Rows of the list itself are never changed against the rights.
    if (Grid && (NO_Update || NO_Insert)) Grid->setReadOnly(true);
    for (ui::TableView* view : {cxGridTV, static_cast<ui::TableView*>(cxGridBandTV)}) {
        if (!view) continue;
        if (NO_Update) view->setEditing(false);
        if (NO_Insert) view->setInserting(false);
        if (NO_Delete) view->setDeleting(false);
    }
    MainTable.open();
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::FormClose(Component*, ui::CloseAction&) { Q_Criterio_Filtro2.close(); }

void TF_EntryGrid5::FormDestroy(Component*) { MainTable.close(); }

void TF_EntryGrid5::FormCreate(Component*) {}

void TF_EntryGrid5::FormKeyPress(Component*, char32_t& Key) { ui::applyEnterRule(*this, Key, ui::EnterRule{}); }

// ---- commands --------------------------------------------------------------------

void TF_EntryGrid5::B_SairClick(Component*) { close(); }

void TF_EntryGrid5::B_LocalizaClick(Component*) { setActiveControl(nullptr); }

void TF_EntryGrid5::B_AlteraClick(Component*) {}

void TF_EntryGrid5::B_ExcluiClick(Component*) {}

void TF_EntryGrid5::Novo1Click(Component*) { B_Novo.click(); }

void TF_EntryGrid5::Altera1Click(Component*) { B_Altera.click(); }

void TF_EntryGrid5::Exclui1Click(Component*) { B_Exclui.click(); }

void TF_EntryGrid5::Filtro1Click(Component*) { B_Filtro.click(); }

void TF_EntryGrid5::Imprime1Click(Component*) { B_Print.click(); }

void TF_EntryGrid5::Sair1Click(Component*) { B_Sair.click(); }

void TF_EntryGrid5::MainTableAfterOpen(db::Dataset&) { Ativa_Desativa_Botoes(); }

void TF_EntryGrid5::MainTableAfterPost(db::Dataset&) { Ativa_Desativa_Botoes(); }

void TF_EntryGrid5::MainTableAfterDelete(db::Dataset&) { Ativa_Desativa_Botoes(); }

void TF_EntryGrid5::Ativa_Desativa_Botoes() {
    B_Novo.setEnabled(!NO_Insert);
    const bool hasRow = MainTable.active() && !MainTable.isEmpty();
    auto follow = [](ui::SpeedButton& button, bool enabled) {
        if (button.visible()) button.setEnabled(enabled);
    };
    follow(B_Altera, hasRow);
    follow(B_Print, hasRow);
    follow(B_Exclui, hasRow && !NO_Delete);
    Novo1.setEnabled(B_Novo.enabled());
    Altera1.setEnabled(B_Altera.enabled());
    Exclui1.setEnabled(B_Exclui.enabled());
    Imprime1.setEnabled(B_Print.enabled());
}

void TF_EntryGrid5::B_FiltroClick(Component*) {
    TF_FiltroGlobal2& dialog = ui::createForm<TF_FiltroGlobal2>(*this);
    F_FiltroGlobal2 = &dialog;
    struct Release {
        TF_EntryGrid5& form;
        TF_FiltroGlobal2& dialog;
        ~Release() {
            form.F_FiltroGlobal2 = nullptr;
            dialog.destroying();
            form.free(dialog);
        }
    } release{*this, dialog};
    CopyCriteria(Q_Criterio_Filtro2, dialog.Q_Criterio);
    dialog.Filtro(MainTable);
    if (dialog.OK) CopyCriteria(dialog.Q_Criterio, Q_Criterio_Filtro2);
}

void TF_EntryGrid5::B_PrintClick(Component*) {
    ListingSource source;
    if (Grid) source.grid = Grid;
    else if (cxGridTV) source.view = cxGridTV;
    else if (cxGridBandTV) source.view = cxGridBandTV;
    else return;
    if (const ListingPreview& preview = listingPreview()) {
        preview(siLang_F_EntryGrid5.text("IDS_0") + caption(), source);
        return;
    }
    ui::messageDlg(kListingUnavailableMessage, ui::MessageKind::Information, ui::buttons::Ok);
}

TF_EntryGrid5::ListingPreview& TF_EntryGrid5::listingPreview() {
    static ListingPreview preview;
    return preview;
}

// ---- title sorts -----------------------------------------------------------------

void TF_EntryGrid5::CliqueTitulo(Component* Sender, ui::DBGridColumn& Column) {
    if (auto* grid = dynamic_cast<ui::DBGrid*>(Sender)) SortGridByTitle(*grid, Column, WhereMarkerRule::WhenNoWhereMarker);
}

void TF_EntryGrid5::CliqueTituloCxGrid(ui::TableView& pGrid, ui::GridColumn& Column) {
    SortViewByHeader(pGrid, Column);
}

}  // namespace quelm::foundation
