#pragma once
// TF_Consult_Form5: the consultation form: "&Localizar" (which posts a
// pending edit; descendants add the search), "&Detalhes", "&Imprime" and the
// hidden "&Gráfico" for descendants, and the title-click sort.
#include <string>

#include "foundation/forms/single_form5.h"
#include "platform/ui/db_grid.h"

namespace quelm::foundation {

class TF_Consult_Form5 : public TF_Single_Form5 {
public:
    explicit TF_Consult_Form5(Component* owner, std::string name = "F_Consult_Form5");

    ui::ToolButton& ToolButton1;   // divider
    ui::SpeedButton& B_Localiza;   // "&Localizar", "Localiza um registro"
    ui::SpeedButton& b_detalhe;    // "&Detalhes"
    ui::SpeedButton& b_imprime;    // "&Imprime"
    ui::SpeedButton& b_grafico;    // "&Gráfico", hidden

    // Sets the active control to none (a pending edit is posted).
    virtual void B_LocalizaClick(Component* Sender);
    // The title-click sort of a data grid (bind it to the grid's title
    // click): the grid's query sorted by the column, see title_sort.h.
    virtual void CliqueTitulo(Component* Sender, ui::DBGridColumn& Column);
};

}  // namespace quelm::foundation
