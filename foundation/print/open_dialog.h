#pragma once
// TOpenDialog: the "open" file dialog, built like TSaveDialog. Execute
// shows a small dialog window modally ("Abrir", or the dialog's title): the
// file types of Filter in the list cbTipoArquivo, the file name box
// edtNomeArquivo starting with FileName; "&Abrir" (btnAbrir) accepts a name
// that is not blank, "Cancelar" (btnCancelar) gives up. The filter is shown,
// not enforced: the caller checks what it accepts.
//
// The window is an ordinary form shown through the modal driver, so tests
// and scripts answer it like any dialog (type the name, click "&Abrir").
#include <string>
#include <vector>

#include "platform/core/component.h"

namespace quelm::foundation {

class TOpenDialog : public Component {
public:
    explicit TOpenDialog(Component* owner = nullptr, std::string name = {});

    std::string FileName;  // the name shown first, and the one chosen
    // "Description|patterns|Description|patterns" ("Imagens (*.bmp;*.jpg)|*.bmp;*.jpg").
    std::string Filter;
    std::string Title;     // the window's caption; "Abrir" when empty

    // Shows the dialog; true when the user accepted a name (FileName holds
    // it, trimmed), false when cancelled (FileName unchanged).
    bool Execute();
};

// The descriptions of a filter, in order.
std::vector<std::string> FilterDescriptions(const std::string& filter);

}  // namespace quelm::foundation
