#pragma once
// The host's main window, as far as the module is concerned: one command per
// entry point of the module that opens a screen. quelm-host run shows it
// before a script starts, so a script opens the module's screens as a user
// of the host does (click B_OrdemVendaExportacao).
#include <functional>
#include <string>

#include "platform/ui/button.h"
#include "platform/ui/form.h"
#include "quelm/entry_points.h"

namespace quelm::host {

// The module's entry point Ex_F_OrdemVendaExportacao.
using OrderWorkspaceEntry = entry_points::OrderWorkspaceFunction;

class TF_QuelmHost : public ui::Form {
public:
    // openWorkspace is the module's export; it is called with Modal = true,
    // and what it reports through lastFailure is raised as the host's own.
    TF_QuelmHost(Component* owner, OrderWorkspaceEntry openWorkspace,
                 entry_points::FailureFunction lastFailure);

    // "Ordem Venda Exportação": opens the export order workspace modally.
    ui::Button& B_OrdemVendaExportacao;

private:
    OrderWorkspaceEntry openWorkspace_;
    entry_points::FailureFunction lastFailure_;
};

}  // namespace quelm::host
