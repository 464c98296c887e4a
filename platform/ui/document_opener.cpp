#include "platform/ui/document_opener.h"

#include <cstdlib>
#include <iostream>

#include "platform/core/detached_program.h"
#include "platform/core/exceptions.h"
#include "platform/ui/service_slot.h"

namespace quelm::ui {

namespace {

ServiceSlot<DocumentOpener>& slot() {
    static DesktopDocumentOpener real;
    static ServiceSlot<DocumentOpener> instance(real);
    return instance;
}

bool DesktopSession() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

}  // namespace

void DesktopDocumentOpener::open(const std::string& path) {
    if (!DesktopSession()) {
        std::cout << path << std::endl;
        return;
    }
    try {
        StartDetachedProgram({"xdg-open", path});
    } catch (const Exception& error) {
        throw Exception("Não foi possível abrir " + path + ": " + error.message());
    }
}

DocumentOpener& documentOpener() { return slot().get(); }
DocumentOpener* setDocumentOpener(DocumentOpener* opener) { return slot().set(opener); }

}  // namespace quelm::ui
