#pragma once
// TSaveDialog: the "save as" file dialog. Execute shows a small dialog
// window modally ("Salvar como", or the dialog's title): the file name box
// edtNomeArquivo starts with FileName; "&Salvar" (btnSalvar) accepts a name
// that is not blank, "Cancelar" (btnCancelar) gives up. A name accepted
// without an extension gets DefaultExt.
//
// The window is an ordinary form shown through the modal driver, so tests
// and scripts answer it like any dialog (type the name, click "&Salvar").
#include <string>

#include "platform/core/component.h"

namespace quelm::foundation {

class TSaveDialog : public Component {
public:
    explicit TSaveDialog(Component* owner = nullptr, std::string name = {});

    std::string FileName;    // the name shown first, and the one chosen
    std::string DefaultExt;  // without the dot ("xlsx")
    std::string Title;       // the window's caption; "Salvar como" when empty

    // Shows the dialog; true when the user accepted a name (FileName holds
    // it), false when cancelled (FileName unchanged).
    bool Execute();
};

}  // namespace quelm::foundation
