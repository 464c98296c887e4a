#include "module/order_workspace.h"

#include "export_order/clock_check.h"
#include "export_order/order_list_form.h"
#include "foundation/data_module_library.h"
#include "foundation/global_routines.h"
#include "module/entry_guard.h"
#include "module/library.h"
#include "platform/core/application.h"
#include "platform/ui/message_service.h"
#include "quelm/entry_points.h"

namespace quelm::module {

namespace {

using export_order::F_OrdemVendaExportacao;
using export_order::TF_OrdemVendaExportacao;

// Frees the workspace's list form and clears its variable.
void freeWorkspaceForm(TF_OrdemVendaExportacao& form) {
    if (F_OrdemVendaExportacao == &form) F_OrdemVendaExportacao = nullptr;
    form.destroying();
    if (Component* owner = form.owner()) owner->free(form);
}

// A workspace left open modelessly goes when the library is released: its
// code goes with the library, while the application object would outlive it.
void freeWithTheLibrary(TF_OrdemVendaExportacao& form) {
    foundation::TDataModule_Library* dataModule = foundation::DataModule_Library;
    if (!dataModule) return;
    auto previous = dataModule->OnDestroy;
    dataModule->OnDestroy = [previous, made = &form](Component* sender) {
        if (F_OrdemVendaExportacao == made) freeWorkspaceForm(*made);
        if (previous) previous(sender);
    };
}

}  // namespace

void AbreFormOrdemVendaExportacao(TF_OrdemVendaExportacao& form, bool Modal) {
    struct FreeWhenModal {
        TF_OrdemVendaExportacao& form;
        bool modal;
        ~FreeWhenModal() {
            if (modal) freeWorkspaceForm(form);
        }
    } freeWhenModal{form, Modal};

    const TDateTime server = foundation::GetDataServidor();
    const TDateTime workstation = Now();
    if (!Modal) {
        if (form.visible()) form.activate();
        else form.show();
        return;
    }
    if (export_order::clocksDisagree(server, workstation)) {
        ui::messageDlg(export_order::kClockMismatchWarning, ui::MessageKind::Warning, ui::buttons::Ok);
        return;
    }
    // A workspace left open modelessly is shown modally from now on.
    if (form.visible()) form.hide();
    form.setModalResult(ui::ModalResult::None);
    form.showModal();
}

}  // namespace quelm::module

extern "C" void Ex_F_OrdemVendaExportacao(void*, bool Modal) {
    quelm::module::runEntryPoint([Modal] {
        using namespace quelm;
        module::requireBound("Ex_F_OrdemVendaExportacao");
        export_order::TF_OrdemVendaExportacao* form = export_order::F_OrdemVendaExportacao;
        const bool created = form == nullptr;
        if (created) {
            form = &ui::createForm<export_order::TF_OrdemVendaExportacao>(application());
            export_order::F_OrdemVendaExportacao = form;
        }
        try {
            module::AbreFormOrdemVendaExportacao(*form, Modal);
            if (!Modal && created) module::freeWithTheLibrary(*form);
        } catch (...) {
            // A modeless workspace made by this call does not outlive its failure.
            if (!Modal && created && export_order::F_OrdemVendaExportacao == form) {
                export_order::F_OrdemVendaExportacao = nullptr;
                form->destroying();
                application().free(*form);
            }
            throw;
        }
    });
}
