#pragma once
// The application object: owner of the process-wide components (the shared
// forms and data module are created owned by it), with one replaceable
// exception handler. A silent abort (EAbort) never reaches the handler.
#include <exception>
#include <functional>
#include <string>

#include "platform/core/component.h"

namespace quelm {

class Application : public Component {
public:
    using ExceptionHandler = std::function<void(const std::exception& error)>;

    Application();
    ~Application() override;

    // The single handler of unexpected exceptions (the module installs its
    // error dialog's Translate here).
    ExceptionHandler onException;

    // Handles an exception that escaped an event: a silent abort is
    // swallowed; any other goes to onException, or to the default report
    // (standard error) when no handler is set. Never throws.
    void handleException(std::exception_ptr error);

    // Runs an action as the event loop would: exceptions go to handleException.
    // Returns false when the action ended in an exception.
    bool run(const std::function<void()>& action);

    // The platform's message pump: runs the hook the forms layer installs
    // (freeing released forms, firing due timers); nothing when none is set.
    void processMessages();
    std::function<void()> onProcessMessages;

    // Title shown in the default report.
    std::string title = "QUELM";

    // The text of the last error reported by the default handler (for tests).
    const std::string& lastDefaultReport() const { return lastDefaultReport_; }

private:
    std::string lastDefaultReport_;
};

// The process's application object (one per process, in libquelm_platform).
Application& application();

}  // namespace quelm
