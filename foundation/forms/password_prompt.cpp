// TF_AutenticaSenha: the e-mail password prompt.
#include "foundation/forms/password_prompt.h"

#include "platform/core/text.h"
#include "platform/ui/message_service.h"

namespace quelm::foundation {

TF_AutenticaSenha::TF_AutenticaSenha(Component* owner, std::string name)
    : TF_Single_Form5(owner, std::move(name)),
      lblEmail(ui::create<ui::Label>(*this, this, "lblEmail")),
      edtEmail(ui::create<ui::Edit>(*this, this, "edtEmail")),
      Label2(ui::create<ui::Label>(*this, this, "Label2")),
      edtSenha(ui::create<ui::Edit>(*this, this, "edtSenha")),
      cbGravaSenha(ui::create<ui::CheckBox>(*this, this, "cbGravaSenha")),
      B_Confirma(MakeToolButton(*this, ToolBar1, "B_Confirma", "&Confirmar", "Confirmar a Senha")) {
    setCaption("Autenticação da Senha de Email");
    lblEmail.setCaption("Email");
    edtEmail.setEnabled(false);
    Label2.setCaption("Senha");
    edtSenha.setPasswordChar(U'*');
    cbGravaSenha.setCaption("Lembrar Senha");
    // The inherited exit button serves as the cancel button here, so B_SairClick is the cancelling
    // path.
    B_Sair.setCaption("C&ancelar");
    B_Sair.setHint("Fechar a tela cancelando o processo");
    B_Confirma.onClick = [this](Component* sender) { B_ConfirmaClick(sender); };
}

void TF_AutenticaSenha::FormShow(Component* Sender) {
    TF_Single_Form5::FormShow(Sender);
    // Set after the base handler has run, so that this position is the last one applied.
    B_Sair.setLeft(70);
}

void TF_AutenticaSenha::B_ConfirmaClick(Component*) {
    // Trim serves only the blank test. A password typed as " ab " is accepted and stays in
    // edtSenha with its spaces.
    if (!Trim(edtSenha.text()).empty()) {
        // Set before close, so the result is already in place when the window goes away.
        Autenticou = true;
        close();
        return;
    }
    ui::messageDlg(kEmptyPasswordMessage, ui::MessageKind::Information, ui::buttons::Ok);
    edtSenha.setFocus();
}

void TF_AutenticaSenha::B_SairClick(Component* Sender) {
    // Cleared before the base handler runs, so a true left from an earlier confirmation does not
    // survive a cancel.
    Autenticou = false;
    TF_Single_Form5::B_SairClick(Sender);
}

}  // namespace quelm::foundation
