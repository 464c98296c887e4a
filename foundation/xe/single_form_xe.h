#pragma once
// TCF_Single_FormXE: the single form of the newer generation: "&Sair"
// closes it (also through the menu's Ctrl+F4), and its pop-up menu offers
// "Localizar" (F9) and "Limpar Filtro" (F10) only when the form holds a
// filter panel (filter_panel.h).
#include <string>

#include "foundation/xe/global_form_xe.h"
#include "platform/ui/menu.h"

namespace quelm::foundation {

class TCF_Single_FormXE : public TCF_Global_FormXE {
public:
    explicit TCF_Single_FormXE(Component* owner, std::string name = "CF_Single_FormXE");

    ui::SpeedButton& B_Sair;        // "&Sair", "Fechar a janela"
    ui::PopupMenu& Main_PopupMenu;
    ui::MenuItem& Localizar;        // F9
    ui::MenuItem& LimparFiltro;     // F10
    ui::MenuItem& N2;
    ui::MenuItem& Sair1;            // Ctrl+F4

    virtual void B_SairClick(Component* Sender);  // closes the form
    virtual void Sair1Click(Component* Sender);   // clicks B_Sair
    // Localizar shown exactly when LocalizaFiltro finds a filter panel;
    // LimparFiltro when Localizar is.
    virtual void FormCreate(Component* Sender);
    // The first filter panel among the form's components lends its search
    // and clear handlers to Localizar and LimparFiltro: true; none: false.
    bool LocalizaFiltro();
};

}  // namespace quelm::foundation
