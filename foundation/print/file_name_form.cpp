/*
 * Builds the file name window in its constructor: the controls belong to the form, and their
 * captions and the accepting button's name come from the setup. A caller reads edtNomeArquivo once
 * the form has closed with Ok.
 */
#include "foundation/print/file_name_form.h"

#include "platform/core/text.h"
#include "platform/ui/beep.h"

namespace quelm::foundation {

FileNameForm::FileNameForm(Component* owner, const FileNameFormSetup& setup)
    : ui::Form(owner, setup.formName),
      lblNomeArquivo(ui::create<ui::Label>(*this, this, "lblNomeArquivo")),
      edtNomeArquivo(ui::create<ui::Edit>(*this, this, "edtNomeArquivo")),
      btnAceitar(ui::create<ui::Button>(*this, this, setup.acceptName)),
      btnCancelar(ui::create<ui::Button>(*this, this, "btnCancelar")) {
    lblNomeArquivo.setCaption("Nome do arquivo:");
    btnAceitar.setCaption(setup.acceptCaption);
    btnCancelar.setCaption("Cancelar");
    btnCancelar.setModalResult(ui::ModalResult::Cancel);
    // The button gets no modal result of its own, so this handler alone decides: "   " trims to
    // empty and the window stays open. The box keeps its text untrimmed.
    btnAceitar.onClick = [this](Component*) {
        if (Trim(edtNomeArquivo.text()).empty()) {
            ui::Beep();
            return;
        }
        setModalResult(ui::ModalResult::Ok);
    };
    setActiveControl(&edtNomeArquivo);
}

}  // namespace quelm::foundation
