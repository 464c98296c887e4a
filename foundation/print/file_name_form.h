#pragma once
// The small modal window the file dialogs (TSaveDialog, TOpenDialog) show:
// the file name box edtNomeArquivo, the accepting button and "Cancelar"
// (btnCancelar). The accepting button closes it only with a name that is
// not blank (otherwise it beeps).
#include <string>

#include "platform/ui/button.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"

namespace quelm::foundation {

struct FileNameFormSetup {
    std::string formName;      // "SaveDialog", "OpenDialog"
    std::string acceptName;    // the accepting button's component name
    std::string acceptCaption;
};

class FileNameForm : public ui::Form {
public:
    FileNameForm(Component* owner, const FileNameFormSetup& setup);

    ui::Label& lblNomeArquivo;
    ui::Edit& edtNomeArquivo;
    ui::Button& btnAceitar;
    ui::Button& btnCancelar;
};

}  // namespace quelm::foundation
