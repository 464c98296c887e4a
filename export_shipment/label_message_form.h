#pragma once
// TF_ImpressaoEtiquetasMensagem: the borderless message of the label forms,
// centred, without a caption bar. Panel1 carries the message and Label1 a
// second, word-wrapped text; the caller shows the buttons it wants: "&Sim"
// (resultado 6, OK), "&Não" (resultado 7, Cancel; also Esc through a hidden
// menu item) or "&OK" (resultado 1, OK). Each showing plays the error sound
// of the module configuration, or the standard beep when that file is
// missing; a failure of the player is ignored.
#include <filesystem>
#include <string>

#include "platform/ui/button.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/menu.h"
#include "platform/ui/panel.h"

namespace quelm::export_shipment {

class TF_ImpressaoEtiquetasMensagem : public ui::Form {
public:
    explicit TF_ImpressaoEtiquetasMensagem(Component* owner = nullptr,
                                           std::string name = "F_ImpressaoEtiquetasMensagem");
    ~TF_ImpressaoEtiquetasMensagem() override;

    ui::Panel& Panel1;               // the message (its caption)
    ui::Label& Label1;               // the second text, word-wrapped
    ui::SpeedButton& SpeedButton2;   // "&Sim"
    ui::SpeedButton& SpeedButton3;   // "&Não"
    ui::SpeedButton& SpeedButton1;   // "&OK"
    ui::PopupMenu& PopupMenu1;
    ui::MenuItem& Nao1;              // "&Não", Esc, hidden

    // The button pressed: 6 "&Sim", 7 "&Não", 1 "&OK".
    int resultado = 0;
    bool montagem_pallet = false;
    // The sound played when the form shows (the module configuration's
    // error sound at creation).
    std::filesystem::path PlayerErro;

    virtual void FormShow(Component* Sender);
    virtual void SpeedButton2Click(Component* Sender);
    virtual void SpeedButton3Click(Component* Sender);
    virtual void SpeedButton1Click(Component* Sender);
};

// The application's instance, once the reading form created it.
extern TF_ImpressaoEtiquetasMensagem* F_ImpressaoEtiquetasMensagem;
// Clears F_ImpressaoEtiquetasMensagem, then frees the form it held (nothing
// when none): the module's code must not outlive its release.
void FreeF_ImpressaoEtiquetasMensagem();

}  // namespace quelm::export_shipment
