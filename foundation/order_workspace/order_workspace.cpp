#include "foundation/order_workspace/order_workspace.h"

#include <cmath>

#include "export_order/order_list_form.h"
#include "foundation/data_module_library.h"
#include "foundation/global_routines.h"
#include "foundation/library.h"
#include "platform/core/application.h"
#include "platform/ui/message_service.h"

namespace quelm::foundation {

namespace {

using export_order::F_OrdemVendaExportacao;
using export_order::TF_OrdemVendaExportacao;

constexpr double kMillisecondsPerDay = 86400000.0;

// Frees the workspace's list form and clears its variable.
void LiberaFormulario(TF_OrdemVendaExportacao& form) {
    if (F_OrdemVendaExportacao == &form) F_OrdemVendaExportacao = nullptr;
    form.destroying();
    if (Component* owner = form.owner()) owner->free(form);
}

// A workspace left open modelessly goes when the library is released: its
// code goes with the library, while the application object would outlive it.
void LiberaComABiblioteca(TF_OrdemVendaExportacao& form) {
    TDataModule_Library* module = DataModule_Library;
    if (!module) return;
    auto previous = module->OnDestroy;
    module->OnDestroy = [previous, made = &form](Component* sender) {
        if (F_OrdemVendaExportacao == made) LiberaFormulario(*made);
        if (previous) previous(sender);
    };
}

}  // namespace

bool RelogioDiferente(TDateTime servidor, TDateTime estacao) {
    const double diferenca = std::round((estacao - servidor) * kMillisecondsPerDay);
    return std::fabs(diferenca) > kToleranciaRelogio * kMillisecondsPerDay;
}

void AbreFormOrdemVendaExportacao(TF_OrdemVendaExportacao& form, bool Modal) {
    struct FreeWhenModal {
        TF_OrdemVendaExportacao& form;
        bool modal;
        ~FreeWhenModal() {
            if (modal) LiberaFormulario(form);
        }
    } freeWhenModal{form, Modal};

    const TDateTime servidor = GetDataServidor();
    const TDateTime estacao = Now();
    if (!Modal) {
        if (form.visible()) form.activate();
        else form.show();
        return;
    }
    if (RelogioDiferente(servidor, estacao)) {
        ui::messageDlg(kRelogioDiferente, ui::MessageKind::Warning, ui::buttons::Ok);
        return;
    }
    // A workspace left open modelessly is shown modally from now on.
    if (form.visible()) form.hide();
    form.setModalResult(ui::ModalResult::None);
    form.showModal();
}

}  // namespace quelm::foundation

extern "C" void Ex_F_OrdemVendaExportacao(void*, bool Modal) {
    using namespace quelm;
    foundation::requireBound("Ex_F_OrdemVendaExportacao");
    export_order::TF_OrdemVendaExportacao* form = export_order::F_OrdemVendaExportacao;
    const bool criado = form == nullptr;
    if (criado) {
        form = &ui::createForm<export_order::TF_OrdemVendaExportacao>(application());
        export_order::F_OrdemVendaExportacao = form;
    }
    try {
        foundation::AbreFormOrdemVendaExportacao(*form, Modal);
        if (!Modal && criado) foundation::LiberaComABiblioteca(*form);
    } catch (...) {
        // A modeless workspace made by this call does not outlive its failure.
        if (!Modal && criado && export_order::F_OrdemVendaExportacao == form) {
            export_order::F_OrdemVendaExportacao = nullptr;
            form->destroying();
            application().free(*form);
        }
        throw;
    }
}
