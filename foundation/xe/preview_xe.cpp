// TCF_PreviewXE: the report previewer of the newer generation, the twin of the
// older previewer ("Visualização", opened maximised; client size 941 by 658).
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
    ui::messageDlg(kPreviewUnavailableMessage, ui::MessageKind::Information);
}

TCF_PreviewXE::PreviewerHook& TCF_PreviewXE::previewerHook() {
    static PreviewerHook hook;
    return hook;
}

}  // namespace quelm::foundation
