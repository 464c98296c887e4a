/*
 * Asks for the number of copies and a page range in a modal form and hands them back to the
 * TPrintDialog fields. Execute fills the boxes through show, and the OK button parses them through
 * readChoice, which keeps the window open until the input is valid. The parsed values wait in
 * choice, and Execute copies them only when the form closed with Ok.
 */
#include "foundation/print/print_dialog.h"

#include <optional>

#include "platform/core/format.h"
#include "platform/core/text.h"
#include "platform/ui/beep.h"
#include "platform/ui/button.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"

namespace quelm::foundation {

namespace {

// In from and to, 0 stands for an empty box; both are 0 or neither is.
struct Choice {
    int copies = 1;
    int from = 0;
    int to = 0;
};

// A whole number of at least 1 in the box; 0 for an empty box when allowed.
std::optional<int> readCount(const ui::Edit& box, bool emptyAllowed) {
    const std::string text = Trim(box.text());
    // The 0 for an empty box cannot be confused with typed input, because a typed 0 is refused
    // below.
    if (text.empty()) return emptyAllowed ? std::optional<int>(0) : std::nullopt;
    auto value = TryStrToInt(text);
    // The upper bound is checked before the cast, so the value fits an int: "99999" is accepted,
    // "100000" and "abc" are not.
    if (!value || *value < 1 || *value > 99999) return std::nullopt;
    return static_cast<int>(*value);
}

class PrintDialogForm : public ui::Form {
public:
    explicit PrintDialogForm(Component* owner)
        : ui::Form(owner, "PrintDialog"),
          lblCopias(label("lblCopias", "Cópias:")),
          edtCopias(ui::create<ui::Edit>(*this, this, "edtCopias")),
          lblDe(label("lblDe", "Páginas de:")),
          edtDe(ui::create<ui::Edit>(*this, this, "edtDe")),
          lblAte(label("lblAte", "até:")),
          edtAte(ui::create<ui::Edit>(*this, this, "edtAte")),
          btnOK(ui::create<ui::Button>(*this, this, "btnOK")),
          btnCancelar(ui::create<ui::Button>(*this, this, "btnCancelar")) {
        setCaption("Imprimir");
        btnOK.setCaption("&OK");
        btnCancelar.setCaption("Cancelar");
        btnCancelar.setModalResult(ui::ModalResult::Cancel);
        // OK has no fixed modal result: choice is stored first, then the form closes. Invalid
        // input only beeps, leaving choice as it was.
        btnOK.onClick = [this](Component*) {
            if (auto read = readChoice()) {
                choice = *read;
                setModalResult(ui::ModalResult::Ok);
            } else {
                ui::Beep();
            }
        };
        setActiveControl(&edtCopias);
    }

    // Only fills the boxes; it does not open the window, so it has to run before showModal. A
    // bound of 0 becomes an empty box, the form in which readChoice takes it back.
    void show(const Choice& current) {
        edtCopias.setText(IntToStr(current.copies));
        edtDe.setText(current.from > 0 ? IntToStr(current.from) : std::string());
        edtAte.setText(current.to > 0 ? IntToStr(current.to) : std::string());
    }

    Choice choice;

private:
    // Called from the initializer list, where the Form base is already complete but later members
    // are not, so it must not touch the other controls.
    ui::Label& label(const char* name, const char* caption) {
        auto& created = ui::create<ui::Label>(*this, this, name);
        created.setCaption(caption);
        return created;
    }

    std::optional<Choice> readChoice() const {
        auto copies = readCount(edtCopias, false);
        auto from = readCount(edtDe, true);
        auto to = readCount(edtAte, true);
        if (!copies || !from || !to) return std::nullopt;
        // Both bounds or none: 3 with an empty end is refused, and so is 5 to 3. Two empty boxes
        // give 0 and 0 and pass, as does 4 to 4.
        if ((*from == 0) != (*to == 0) || *from > *to) return std::nullopt;
        return Choice{*copies, *from, *to};
    }

    // These references are initialized in declaration order, which is therefore also the order in
    // which the controls are created.
    ui::Label& lblCopias;
    ui::Edit& edtCopias;
    ui::Label& lblDe;
    ui::Edit& edtDe;
    ui::Label& lblAte;
    ui::Edit& edtAte;
    ui::Button& btnOK;
    ui::Button& btnCancelar;
};

}  // namespace

TPrintDialog::TPrintDialog(Component* owner, std::string name) : Component(owner, std::move(name)) {}

bool TPrintDialog::Execute() {
    auto dialog = ui::makeForm<PrintDialogForm>();
    dialog->show(Choice{Copies, FromPage, ToPage});
    // Returning here leaves the three fields as they were, since they are written only below.
    if (dialog->showModal() != ui::ModalResult::Ok) return false;
    Copies = dialog->choice.copies;
    FromPage = dialog->choice.from;
    ToPage = dialog->choice.to;
    return true;
}

}  // namespace quelm::foundation
