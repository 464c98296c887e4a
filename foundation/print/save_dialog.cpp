#include "foundation/print/save_dialog.h"

#include <filesystem>

#include "platform/core/text.h"
#include "platform/ui/beep.h"
#include "platform/ui/button.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"

namespace quelm::foundation {

namespace {

// The dialog window: a file name box and the two buttons.
class SaveDialogForm : public ui::Form {
public:
    explicit SaveDialogForm(Component* owner)
        : ui::Form(owner, "SaveDialog"),
          lblNomeArquivo(ui::create<ui::Label>(*this, this, "lblNomeArquivo")),
          edtNomeArquivo(ui::create<ui::Edit>(*this, this, "edtNomeArquivo")),
          btnSalvar(ui::create<ui::Button>(*this, this, "btnSalvar")),
          btnCancelar(ui::create<ui::Button>(*this, this, "btnCancelar")) {
        lblNomeArquivo.setCaption("Nome do arquivo:");
        btnSalvar.setCaption("&Salvar");
        btnCancelar.setCaption("Cancelar");
        btnCancelar.setModalResult(ui::ModalResult::Cancel);
        btnSalvar.onClick = [this](Component*) {
            if (Trim(edtNomeArquivo.text()).empty()) {
                ui::Beep();
                return;
            }
            setModalResult(ui::ModalResult::Ok);
        };
        setActiveControl(&edtNomeArquivo);
    }

    ui::Label& lblNomeArquivo;
    ui::Edit& edtNomeArquivo;
    ui::Button& btnSalvar;
    ui::Button& btnCancelar;
};

}  // namespace

TSaveDialog::TSaveDialog(Component* owner, std::string name) : Component(owner, std::move(name)) {}

bool TSaveDialog::Execute() {
    auto dialog = ui::makeForm<SaveDialogForm>();
    dialog->setCaption(Title.empty() ? "Salvar como" : Title);
    dialog->edtNomeArquivo.setText(FileName);
    if (dialog->showModal() != ui::ModalResult::Ok) return false;
    std::string chosen = Trim(dialog->edtNomeArquivo.text());
    if (!DefaultExt.empty() && !std::filesystem::path(chosen).has_extension()) chosen += "." + DefaultExt;
    FileName = chosen;
    return true;
}

}  // namespace quelm::foundation
