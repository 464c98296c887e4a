/*
 * Asks for a file name in a modal FileNameForm, starting from FileName and storing the answer
 * there.
 */
#include "foundation/print/save_dialog.h"

#include <filesystem>

#include "foundation/print/file_name_form.h"
#include "platform/core/text.h"

namespace quelm::foundation {

TSaveDialog::TSaveDialog(Component* owner, std::string name) : Component(owner, std::move(name)) {}

bool TSaveDialog::Execute() {
    auto dialog = ui::makeForm<FileNameForm>(FileNameFormSetup{"SaveDialog", "btnSalvar", "&Salvar"});
    dialog->setCaption(Title.empty() ? "Salvar como" : Title);
    dialog->edtNomeArquivo.setText(FileName);
    // Any other result leaves FileName as it was.
    if (dialog->showModal() != ui::ModalResult::Ok) return false;
    std::string chosen = Trim(dialog->edtNomeArquivo.text());
    // DefaultExt is given without its dot: with "pdf", "vendas" becomes "vendas.pdf", while
    // "vendas.txt" stays.
    if (!DefaultExt.empty() && !std::filesystem::path(chosen).has_extension()) chosen += "." + DefaultExt;
    FileName = chosen;
    return true;
}

}  // namespace quelm::foundation
