#pragma once
// TF_AutenticaSenha: the e-mail password prompt. The caller fills edtEmail,
// cbGravaSenha and edtSenha and clears Autenticou before showing it, and
// reads Autenticou, cbGravaSenha and edtSenha afterwards.
#include <string>

#include "foundation/forms/single_form5.h"
#include "platform/ui/check_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"

namespace quelm::foundation {

inline constexpr const char* kEmptyPasswordMessage = "Informe a senha e confirme!";

class TF_AutenticaSenha : public TF_Single_Form5 {
public:
    explicit TF_AutenticaSenha(Component* owner, std::string name = "F_AutenticaSenha");

    ui::Label& lblEmail;
    ui::Edit& edtEmail;          // disabled: shows the address
    ui::Label& Label2;
    ui::Edit& edtSenha;          // echo "*"
    ui::CheckBox& cbGravaSenha;  // "Lembrar Senha"
    ui::SpeedButton& B_Confirma; // "&Confirmar"

    // True only when the user confirmed a password that is not blank.
    bool Autenticou = false;

    // Places B_Sair at position 70 of the tool bar, after B_Confirma.
    void FormShow(Component* Sender) override;
    // A password that is not blank: Autenticou and close; otherwise the
    // information "Informe a senha e confirme!" and the focus back in edtSenha.
    virtual void B_ConfirmaClick(Component* Sender);
    // Autenticou false, then close.
    void B_SairClick(Component* Sender) override;
};

}  // namespace quelm::foundation
