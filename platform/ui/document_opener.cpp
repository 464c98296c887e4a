#include "platform/ui/document_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "platform/core/exceptions.h"
#include "platform/ui/service_slot.h"

extern char** environ;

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
    // The path is one argument of the program, never a shell's text.
    std::string program = "xdg-open";
    std::string argument = path;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int error = posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv, environ);
    if (error != 0) throw Exception("Não foi possível abrir " + path + ": " + std::strerror(error));
    // xdg-open hands the file on and ends; it is reaped without blocking.
    int status = 0;
    waitpid(child, &status, WNOHANG);
}

DocumentOpener& documentOpener() { return slot().get(); }
DocumentOpener* setDocumentOpener(DocumentOpener* opener) { return slot().set(opener); }

}  // namespace quelm::ui
