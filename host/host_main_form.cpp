#include "host/host_main_form.h"

#include "platform/core/exceptions.h"
#include "quelm/entry_failure.h"

namespace quelm::host {

TF_QuelmHost::TF_QuelmHost(Component* owner, OrderWorkspaceEntry openWorkspace,
                           entry_points::FailureFunction lastFailure)
    : ui::Form(owner, "F_QuelmHost"),
      B_OrdemVendaExportacao(ui::create<ui::Button>(*this, this, "B_OrdemVendaExportacao")),
      openWorkspace_(openWorkspace),
      lastFailure_(lastFailure) {
    setCaption("QUELM");
    B_OrdemVendaExportacao.setCaption("Ordem Venda Exportação");
    B_OrdemVendaExportacao.onClick = [this](Component*) {
        if (!openWorkspace_) throw Exception("O módulo não oferece Ex_F_OrdemVendaExportacao.");
        entry_points::callEntryPoint(lastFailure_, openWorkspace_, nullptr, true);
    };
}

}  // namespace quelm::host
