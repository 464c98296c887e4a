#pragma once
// TF_Single_Form5: the single form of the older generation: a "&Sair"
// button that closes it (also through the pop-up menu's Esc item) and the
// Enter rule (key preview on): Enter moves to the next control, inside a
// data grid to the next column; memos and the site of a grid keep it.
//
// Handlers are virtual and bound by name at construction; a descendant
// overrides one and calls the base one where it wants its behaviour.
#include <string>

#include "foundation/forms/global_form5.h"
#include "platform/ui/button.h"
#include "platform/ui/menu.h"

namespace quelm::foundation {

class TF_Single_Form5 : public TF_Global_Form5 {
public:
    explicit TF_Single_Form5(Component* owner, std::string name = "F_Single_Form5");

    ui::SpeedButton& B_Sair;   // "&Sair", "Fechar a tela"
    ui::PopupMenu& PopupMenu3;  // the form's pop-up menu
    ui::MenuItem& Sair1;       // "&Sair", Esc

    // Closes the form.
    virtual void B_SairClick(Component* Sender);
    // Performs a click of B_Sair, whatever handler it has.
    virtual void Sair1Click(Component* Sender);
    // Processes the application's pending messages.
    virtual void FormCreate(Component* Sender);
    // No effect of their own; descendants call them from their handlers.
    virtual void FormShow(Component* Sender);
    virtual void FormDestroy(Component* Sender);
    // The Enter rule (memos and the site of a table-view grid exempt).
    virtual void FormKeyPress(Component* Sender, char32_t& Key);
};

}  // namespace quelm::foundation
