#pragma once
// The scripted implementations of the services, used by tests and by the
// script driver: message boxes answered from a queue and recorded, modal
// forms acted on by scripts, search answers from a queue, a manual clock,
// a recording clipboard and cursor, a counting beeper, a recording
// document opener, a recording sound player.
//
// Anything that arrives unexpected (a message box or search with no queued
// answer, a box with another text than the one expected, a modal form that
// no script handles or that its script leaves open) is written to the
// shared FailureLog and raised as UnexpectedInteraction, so a test fails
// even when the code under test swallows the exception.
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/exceptions.h"
#include "platform/ui/beep.h"
#include "platform/ui/sound.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/clock.h"
#include "platform/ui/cursor_service.h"
#include "platform/ui/document_opener.h"
#include "platform/ui/message_service.h"
#include "platform/ui/modal_driver.h"
#include "platform/ui/search_service.h"

namespace quelm::ui {

class Form;

// Raised by a scripted service on an interaction nobody expected.
class UnexpectedInteraction : public Exception {
public:
    using Exception::Exception;
};

class FailureLog {
public:
    void add(std::string message) { entries_.push_back(std::move(message)); }
    const std::vector<std::string>& entries() const { return entries_; }
    bool empty() const { return entries_.empty(); }
    void clear() { entries_.clear(); }

private:
    std::vector<std::string> entries_;
};

struct MessageAnswer {
    std::optional<MessageButton> button;       // nullopt: the box's default button
    std::optional<std::string> expectedText;   // the box must show this text
    int64_t waitMs = 0;                        // clock time that passes while the box is open
};

class ScriptedMessageService : public MessageService {
public:
    explicit ScriptedMessageService(FailureLog& failures) : failures_(failures) {}
    // Queues the answer to the next box.
    void queue(MessageAnswer answer) { answers_.push_back(std::move(answer)); }
    void answer(MessageButton button) { queue(MessageAnswer{button, std::nullopt, 0}); }
    // Records the box and answers it from the queue (see above).
    ModalResult show(const MessageBox& box) override;
    // Every box shown, in order.
    const std::vector<MessageBox>& shown() const { return shown_; }
    int pendingAnswers() const { return static_cast<int>(answers_.size()); }
    void clear() {
        shown_.clear();
        answers_.clear();
    }

private:
    FailureLog& failures_;
    std::deque<MessageAnswer> answers_;
    std::vector<MessageBox> shown_;
};

class ScriptedModalDriver : public ModalDriver {
public:
    using Script = std::function<void(Form&)>;
    explicit ScriptedModalDriver(FailureLog& failures) : failures_(failures) {}
    // Queues a script for the next form shown modally; formName (when not
    // empty) is the form it must be. After the script the form must have
    // accepted to close.
    void expect(std::string formName, Script script);
    // Runs the next queued script; when none is queued, the fallback (the
    // script driver continues its lines there); else a failure.
    void run(Form& form) override;
    std::function<void(Form&)> fallback;
    int pendingScripts() const { return static_cast<int>(scripts_.size()); }
    // Names of the forms shown modally, in order.
    const std::vector<std::string>& shownForms() const { return shown_; }

private:
    FailureLog& failures_;
    std::deque<std::pair<std::string, Script>> scripts_;
    std::vector<std::string> shown_;
};

class ScriptedSearchService : public SearchService {
public:
    explicit ScriptedSearchService(FailureLog& failures) : failures_(failures) {}
    void answerValue(std::string value) { answers_.push_back(SearchAnswer{false, std::move(value)}); }
    void answerCancel() { answers_.push_back(SearchAnswer{true, {}}); }
    // The next queued answer; a failure when none is queued.
    std::optional<SearchAnswer> answer(const SearchRequest& request) override;
    const std::vector<SearchRequest>& requests() const { return requests_; }
    int pendingAnswers() const { return static_cast<int>(answers_.size()); }

private:
    FailureLog& failures_;
    std::deque<SearchAnswer> answers_;
    std::vector<SearchRequest> requests_;
};

class RecordingClipboard : public Clipboard {
public:
    std::string text() const override { return history_.empty() ? std::string() : history_.back(); }
    void setText(const std::string& text) override { history_.push_back(text); }
    const std::vector<std::string>& history() const { return history_; }

private:
    std::vector<std::string> history_;
};

class RecordingCursor : public CursorService {
public:
    Cursor cursor() const override { return cursor_; }
    void setCursor(Cursor cursor) override {
        cursor_ = cursor;
        history_.push_back(cursor);
    }
    const std::vector<Cursor>& history() const { return history_; }

private:
    Cursor cursor_;
    std::vector<Cursor> history_;
};

class CountingBeeper : public Beeper {
public:
    void beep() override { ++count_; }
    int count() const { return count_; }

private:
    int count_ = 0;
};

// Every scripted service, installed for the bundle's lifetime (the previous
// services come back when it is destroyed). The clock starts at 0.
class ScriptedServices {
public:
    ScriptedServices();
    ~ScriptedServices();
    ScriptedServices(const ScriptedServices&) = delete;
    ScriptedServices& operator=(const ScriptedServices&) = delete;

    FailureLog failures;
    ScriptedMessageService messages{failures};
    ScriptedModalDriver modal{failures};
    ScriptedSearchService search{failures};
    ManualClock clock;
    RecordingClipboard clipboard;
    RecordingCursor cursor;
    CountingBeeper beeper;
    RecordingDocumentOpener opener;
    RecordingSoundPlayer sounds;

private:
    MessageService* previousMessages_;
    ModalDriver* previousModal_;
    SearchService* previousSearch_;
    Clock* previousClock_;
    Clipboard* previousClipboard_;
    CursorService* previousCursor_;
    Beeper* previousBeeper_;
    DocumentOpener* previousOpener_;
    SoundPlayer* previousSoundPlayer_;
};

}  // namespace quelm::ui
