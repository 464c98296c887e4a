#pragma once
// TPrintDialog: the printer dialog with page numbers. Execute shows a small
// dialog window modally ("Imprimir"): the number of copies (edtCopias) and
// the first and last page (edtDe, edtAte; both empty: every page); "&OK"
// (btnOK) accepts whole numbers of at least 1 with the first page not after
// the last, "Cancelar" (btnCancelar) gives up.
//
// Printing itself goes where the module's print settings say
// (module_print_settings.h); the dialog only gathers what the user chose.
#include <string>

#include "platform/core/component.h"

namespace quelm::foundation {

class TPrintDialog : public Component {
public:
    explicit TPrintDialog(Component* owner = nullptr, std::string name = {});

    int Copies = 1;
    // The page range; 0 and 0 mean every page.
    int FromPage = 0;
    int ToPage = 0;

    // Shows the dialog with the current values; true when the user accepted
    // (the values hold the choice), false when cancelled (unchanged).
    bool Execute();
};

}  // namespace quelm::foundation
