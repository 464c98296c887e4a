/*
 * Asks for a file name in a FileNameForm extended with a list of file types. Execute fills the
 * list through FilterDescriptions, runs the form modally and copies the name back only on Ok.
 */
#include "foundation/print/open_dialog.h"

#include "foundation/print/file_name_form.h"
#include "platform/core/text.h"
#include "platform/ui/combo_box.h"

namespace quelm::foundation {

std::vector<std::string> FilterDescriptions(const std::string& filter) {
    std::vector<std::string> descriptions;
    size_t start = 0;
    bool description = true;
    while (start <= filter.size() && !filter.empty()) {
        size_t bar = filter.find('|', start);
        if (bar == std::string::npos) bar = filter.size();
        if (description) descriptions.push_back(filter.substr(start, bar - start));
        description = !description;
        start = bar + 1;
    }
    return descriptions;
}

TOpenDialog::TOpenDialog(Component* owner, std::string name) : Component(owner, std::move(name)) {}

bool TOpenDialog::Execute() {
    auto dialog = ui::makeForm<FileNameForm>(FileNameFormSetup{"OpenDialog", "btnAbrir", "&Abrir"});
    dialog->setCaption(Title.empty() ? "Abrir" : Title);
    auto& types = ui::create<ui::ComboBox>(*dialog, dialog.get(), "cbTipoArquivo");
    types.setItems(FilterDescriptions(Filter));
    // The first type is preselected only when there is one; an empty Filter leaves the list
    // without a selection.
    if (types.items().size() > 0) types.setItemIndex(0);
    dialog->edtNomeArquivo.setText(FileName);
    if (dialog->showModal() != ui::ModalResult::Ok) return false;
    FileName = Trim(dialog->edtNomeArquivo.text());
    return true;
}

}  // namespace quelm::foundation
