#pragma once
// The kinds of failure an entry point of the module reports
// (EntryPointFailure, quelm/entry_points.h), and the host's side of the
// report: each kind is raised again in the host as the platform's exception
// of that kind, with the module's text copied, so that the host's handlers
// see what the module raised (the silent abort, a database error with its
// number, a failed step of the test driver's script) while nothing of the
// module's own exception object is kept.
#include <string>
#include <type_traits>
#include <utility>

#include "platform/core/exceptions.h"
#include "platform/ui/control.h"
#include "platform/ui/script_line.h"
#include "platform/ui/scripted_services.h"
#include "quelm/entry_points.h"

namespace quelm::entry_points {

enum class FailureKind : int {
    None = 0,
    Error = 1,                  // quelm::Exception, or any other error
    Abort = 2,                  // EAbort: refused after telling the user why
    DatabaseError = 3,          // EDatabaseError, with its code
    ConvertError = 4,           // EConvertError
    InOutError = 5,             // EInOutError
    ScriptError = 6,            // a failed step of the test driver's script
    UnexpectedInteraction = 7,  // a scripted service asked what nobody expected
    UserActionRefused = 8,      // a script's action no user could have done
};

// Raises the failure as the platform's exception of its kind; the text is
// context (when given) followed by the module's message.
[[noreturn]] inline void raiseEntryPointFailure(const EntryPointFailure& failure, const std::string& context = {}) {
    const std::string text = context + (failure.message ? failure.message : "");
    switch (static_cast<FailureKind>(failure.kind)) {
        case FailureKind::Abort:
            throw EAbort(text);
        case FailureKind::DatabaseError:
            throw EDatabaseError(text, failure.code);
        case FailureKind::ConvertError:
            throw EConvertError(text);
        case FailureKind::InOutError:
            throw EInOutError(text);
        case FailureKind::ScriptError:
            throw ui::ScriptError(text);
        case FailureKind::UnexpectedInteraction:
            throw ui::UnexpectedInteraction(text);
        case FailureKind::UserActionRefused:
            throw ui::UserActionRefused(text);
        case FailureKind::None:
        case FailureKind::Error:
            break;
    }
    throw Exception(text);
}

// Raises what the last entry point left (see raiseEntryPointFailure);
// nothing when it returned normally or when lastFailure is null (an entry
// point of the host's own making, which raises by itself).
inline void raiseLastFailure(FailureFunction lastFailure) {
    if (!lastFailure) return;
    EntryPointFailure failure{0, 0, nullptr};
    lastFailure(&failure);
    if (failure.kind != 0) raiseEntryPointFailure(failure);
}

// Calls an entry point of the module with the arguments, then raises what it
// left (raiseLastFailure).
template <class... Params>
void callEntryPoint(FailureFunction lastFailure, void (*entry)(Params...), std::type_identity_t<Params>... arguments) {
    entry(std::forward<Params>(arguments)...);
    raiseLastFailure(lastFailure);
}

}  // namespace quelm::entry_points
