#include "foundation/xe/preview_xe.h"

#include "platform/ui/message_service.h"

namespace quelm::foundation {

TCF_PreviewXE::TCF_PreviewXE(Component* owner, std::string name) : ui::Form(owner, std::move(name)) {
    setCaption("Visualização");
    setClientWidth(941);
    setClientHeight(658);
    setWindowState(ui::WindowState::Maximized);
}

void TCF_PreviewXE::Execute(report::Report& Report) {
    if (PreviewerHook& hook = previewerHook()) {
        hook(*this, Report);
        return;
    }
    ui::messageDlg(kVisualizacaoIndisponivelMessage, ui::MessageKind::Information);
}

TCF_PreviewXE::PreviewerHook& TCF_PreviewXE::previewerHook() {
    static PreviewerHook hook;
    return hook;
}

}  // namespace quelm::foundation
