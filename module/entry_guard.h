#pragma once
// What keeps exceptions inside the module: every C entry point runs its work
// through runEntryPoint, which turns whatever the work raised into the
// failure record the host reads (LastEntryPointFailure, quelm/entry_points.h).
#include <exception>
#include <string>
#include <utility>

#include "quelm/entry_failure.h"

namespace quelm::module {

// A failure as the module keeps it.
struct EntryFailureRecord {
    entry_points::FailureKind kind = entry_points::FailureKind::Error;
    int code = 0;
    std::string message;
};

// The record of an exception: its kind (the most derived of those the
// interface knows), a database error's code and its text ("erro
// desconhecido" for what is not a std::exception).
EntryFailureRecord failureRecordOf(const std::exception_ptr& error);

// Runs work as an entry point's: afterwards the last failure is what work
// raised, or none when it returned. Never raises.
template <class Work>
void runEntryPoint(Work&& work) noexcept;

// Keeps record as the failure of the entry point running now.
void setLastFailure(EntryFailureRecord record) noexcept;
// Forgets the last entry point's failure.
void clearLastFailure() noexcept;

template <class Work>
void runEntryPoint(Work&& work) noexcept {
    clearLastFailure();
    try {
        std::forward<Work>(work)();
        // An entry point the work called in turn may have left its own failure.
        clearLastFailure();
    } catch (...) {
        try {
            setLastFailure(failureRecordOf(std::current_exception()));
        } catch (...) {
            setLastFailure(EntryFailureRecord{});
        }
    }
}

}  // namespace quelm::module
