// TF_ImpressaoEtiquetasMensagem: the label forms' message.
#include "export_shipment/label_message_form.h"

#include "platform/settings/module_config.h"
#include "platform/ui/sound.h"

namespace quelm::export_shipment {

// The constructor sets this and the destructor clears it, so users test it for null before each
// use.
TF_ImpressaoEtiquetasMensagem* F_ImpressaoEtiquetasMensagem = nullptr;

namespace {

ui::SpeedButton& MakeButton(ui::Form& form, const char* name, const char* caption, int left) {
    auto& button = ui::create<ui::SpeedButton>(form, &form, name);
    button.setCaption(caption);
    button.setLeft(left);
    button.setTop(120);
    return button;
}

// The configured sound; none when the configuration cannot be read.
std::filesystem::path ConfiguredSound() {
    // This runs while the form is being constructed, where an exception would stop the message
    // form from being created at all.
    try {
        return settings::moduleConfig().soundFile();
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace

// The handlers are lambdas that call the virtual methods, so a derived form's override takes
// effect. PopupMenu1 has to be initialised before Nao1, which is added to it.
TF_ImpressaoEtiquetasMensagem::TF_ImpressaoEtiquetasMensagem(Component* owner, std::string name)
    : ui::Form(owner, std::move(name)),
      Panel1(ui::create<ui::Panel>(*this, this, "Panel1")),
      Label1(ui::create<ui::Label>(*this, this, "Label1")),
      SpeedButton2(MakeButton(*this, "SpeedButton2", "&Sim", 80)),
      SpeedButton3(MakeButton(*this, "SpeedButton3", "&Não", 200)),
      SpeedButton1(MakeButton(*this, "SpeedButton1", "&OK", 140)),
      PopupMenu1(make<ui::PopupMenu>("PopupMenu1")),
      Nao1(PopupMenu1.addItem(*this, "Nao1", "&Não", "Esc")),
      PlayerErro(ConfiguredSound()) {
    setCaption({});
    setWidth(420);
    setHeight(170);
    Panel1.setCaption({});
    Label1.setCaption({});
    Label1.setWordWrap(true);
    Nao1.setVisible(false);
    setPopupMenu(&PopupMenu1);
    onShow = [this](Component* sender) { FormShow(sender); };
    SpeedButton2.onClick = [this](Component* sender) { SpeedButton2Click(sender); };
    SpeedButton3.onClick = [this](Component* sender) { SpeedButton3Click(sender); };
    SpeedButton1.onClick = [this](Component* sender) { SpeedButton1Click(sender); };
    Nao1.onClick = [this](Component* sender) { SpeedButton3Click(sender); };
    F_ImpressaoEtiquetasMensagem = this;
}

TF_ImpressaoEtiquetasMensagem::~TF_ImpressaoEtiquetasMensagem() {
    // A form created later may have taken over the pointer; only the form it still names may clear
    // it.
    if (F_ImpressaoEtiquetasMensagem == this) F_ImpressaoEtiquetasMensagem = nullptr;
}

void FreeF_ImpressaoEtiquetasMensagem() {
    TF_ImpressaoEtiquetasMensagem* form = F_ImpressaoEtiquetasMensagem;
    // Cleared before the form is freed, so code that runs during the release finds no form instead
    // of one half destroyed.
    F_ImpressaoEtiquetasMensagem = nullptr;
    if (!form) return;
    form->destroying();
    if (Component* holder = form->owner()) holder->free(*form);
}

void TF_ImpressaoEtiquetasMensagem::FormShow(Component*) { ui::PlaySoundFile(PlayerErro); }

// "&Sim" and "&OK" both close with ModalResult::Ok, so only resultado tells them apart. It is not
// reset on showing and keeps the last answer until another button is pressed.
void TF_ImpressaoEtiquetasMensagem::SpeedButton2Click(Component*) {
    resultado = 6;
    setModalResult(ui::ModalResult::Ok);
}

// Also the handler of the hidden menu item Nao1, so the Esc shortcut gives the same answer as the
// button.
void TF_ImpressaoEtiquetasMensagem::SpeedButton3Click(Component*) {
    resultado = 7;
    setModalResult(ui::ModalResult::Cancel);
}

void TF_ImpressaoEtiquetasMensagem::SpeedButton1Click(Component*) {
    resultado = 1;
    setModalResult(ui::ModalResult::Ok);
}

}  // namespace quelm::export_shipment
