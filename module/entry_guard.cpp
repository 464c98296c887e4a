/*
 * Turns exceptions into failure records and keeps the latest in one static record that the host
 * reads through C functions. runEntryPoint writes that record with setLastFailure and
 * clearLastFailure; LastEntryPointFailure lends it out. LibraryLoadFailure lends the separate
 * record that loading keeps, so later entry point calls do not disturb it.
 */
#include "module/entry_guard.h"

#include "module/library.h"

namespace quelm::module {

namespace {

using entry_points::FailureKind;

// The failure of the entry point called last; its text stays until the next
// entry point is called. A text that cannot be kept (no memory) leaves the
// kind with an empty text.
struct LastFailure {
    FailureKind kind = FailureKind::None;
    int code = 0;
    std::string message;
};

LastFailure& lastFailure() {
    static LastFailure failure;
    return failure;
}

void fill(EntryPointFailure* out, FailureKind kind, int code, const std::string& message) {
    out->kind = static_cast<int>(kind);
    out->code = code;
    // The host gets a pointer into message, not a copy, so callers must pass a string that
    // outlives this call.
    out->message = kind == FailureKind::None ? nullptr : message.c_str();
}

}  // namespace

// The first matching handler wins, so std::exception has to come after the specific types; placed
// earlier it would report them all as plain Error.
EntryFailureRecord failureRecordOf(const std::exception_ptr& error) {
    auto record = [](FailureKind kind, const std::exception& e, int code = 0) {
        return EntryFailureRecord{kind, code, e.what()};
    };
    try {
        std::rethrow_exception(error);
    } catch (const ui::ScriptError& e) {
        return record(FailureKind::ScriptError, e);
    } catch (const ui::UnexpectedInteraction& e) {
        return record(FailureKind::UnexpectedInteraction, e);
    } catch (const ui::UserActionRefused& e) {
        return record(FailureKind::UserActionRefused, e);
    } catch (const EAbort& e) {
        return record(FailureKind::Abort, e);
    } catch (const EDatabaseError& e) {
        // Only database errors carry a code; the other kinds keep 0.
        return record(FailureKind::DatabaseError, e, e.code());
    } catch (const EConvertError& e) {
        return record(FailureKind::ConvertError, e);
    } catch (const EInOutError& e) {
        return record(FailureKind::InOutError, e);
    } catch (const std::exception& e) {
        return record(FailureKind::Error, e);
    } catch (...) {
    }
    return EntryFailureRecord{FailureKind::Error, 0, "erro desconhecido"};
}

void setLastFailure(EntryFailureRecord record) noexcept {
    LastFailure& last = lastFailure();
    last.kind = record.kind;
    last.code = record.code;
    // Swapping allocates nothing, which lets this stay noexcept; the old text goes away with the
    // parameter.
    last.message.swap(record.message);
}

void clearLastFailure() noexcept {
    LastFailure& last = lastFailure();
    last.kind = FailureKind::None;
    last.code = 0;
    last.message.clear();
}

}  // namespace quelm::module

extern "C" {

// Deliberately outside runEntryPoint, whose first step would clear the failure to be read.
void LastEntryPointFailure(EntryPointFailure* failure) {
    if (!failure) return;
    const quelm::module::LastFailure& last = quelm::module::lastFailure();
    quelm::module::fill(failure, last.kind, last.code, last.message);
}

void LibraryLoadFailure(EntryPointFailure* failure) {
    if (!failure) return;
    static const std::string none;
    const std::optional<quelm::module::EntryFailureRecord>& load = quelm::module::libraryLoadFailure();
    if (!load) {
        quelm::module::fill(failure, quelm::entry_points::FailureKind::None, 0, none);
        return;
    }
    quelm::module::fill(failure, load->kind, load->code, load->message);
}

}
