/*
 * Passes a printer that has a view to one hook shared by all printers, or shows a message while no
 * hook is installed.
 */
#include "foundation/xe/grid_printer.h"

#include "foundation/forms/entry_grid5.h"
#include "platform/core/exceptions.h"
#include "platform/ui/message_service.h"

namespace quelm::foundation {

TGridPrinter::TGridPrinter(Component* owner, std::string name) : Component(owner, std::move(name)) {}

void TGridPrinter::Preview() {
    if (!view) throw Exception(name() + ": nenhuma grade para imprimir");
    if (PreviewHook& hook = previewHook()) {
        hook(*this);
        return;
    }
    ui::messageDlg(kListingUnavailableMessage, ui::MessageKind::Information);
}

TGridPrinter::PreviewHook& TGridPrinter::previewHook() {
    // Starts empty, which tests false in Preview; callers install a hook by assigning through the
    // returned reference.
    static PreviewHook hook;
    return hook;
}

}  // namespace quelm::foundation
