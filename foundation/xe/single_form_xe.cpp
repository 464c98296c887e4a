// TCF_Single_FormXE: the single form of the newer generation: "&Sair" closes it
// (also through the menu's Ctrl+F4), and its pop-up menu offers "Localizar"
// (F9) and "Limpar Filtro" (F10) only when the form holds a filter panel
// (filter_panel.h).
#include "foundation/xe/single_form_xe.h"

#include "foundation/xe/filter_panel_menu.h"

namespace quelm::foundation {

TCF_Single_FormXE::TCF_Single_FormXE(Component* owner, std::string name)
    : TCF_Global_FormXE(owner, std::move(name)),
      B_Sair(MakeToolButton(*this, ToolBar1, "B_Sair", "&Sair", "Fechar a janela")),
      Main_PopupMenu(make<ui::PopupMenu>("Main_PopupMenu")),
      Localizar(Main_PopupMenu.addItem(*this, "Localizar", "Localizar", "F9")),
      LimparFiltro(Main_PopupMenu.addItem(*this, "LimparFiltro", "Limpar Filtro", "F10")),
      N2(Main_PopupMenu.addItem(*this, "N2", "-")),
      Sair1(Main_PopupMenu.addItem(*this, "Sair1", "&Sair", "Ctrl+F4")) {
    setCaption("<coloque um título aqui>");
    setPopupMenu(&Main_PopupMenu);
    B_Sair.onClick = [this](Component* sender) { B_SairClick(sender); };
    Sair1.onClick = [this](Component* sender) { Sair1Click(sender); };
    onCreate = [this](Component* sender) { FormCreate(sender); };
}

void TCF_Single_FormXE::B_SairClick(Component*) { close(); }

void TCF_Single_FormXE::Sair1Click(Component*) { B_Sair.click(); }

void TCF_Single_FormXE::FormCreate(Component*) { ShowFilterMenuItems(Localizar, LimparFiltro, LocalizaFiltro()); }

bool TCF_Single_FormXE::LocalizaFiltro() { return LocalizaFiltroIn(*this, Localizar, LimparFiltro); }

}  // namespace quelm::foundation
