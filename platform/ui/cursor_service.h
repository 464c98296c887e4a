#pragma once
// The screen cursor (hourglass while working). Real implementation
// (ScreenCursor): keeps the value (a headless process draws nothing).
// Tests and scripts install RecordingCursor, which keeps every change, so a
// test can assert that the default cursor is back after a failure.
#include "platform/ui/cursor.h"

namespace quelm::ui {

class CursorService {
public:
    virtual ~CursorService() = default;
    virtual Cursor cursor() const = 0;
    virtual void setCursor(Cursor cursor) = 0;
};

class ScreenCursor : public CursorService {
public:
    Cursor cursor() const override { return cursor_; }
    void setCursor(Cursor cursor) override { cursor_ = cursor; }

private:
    Cursor cursor_;
};

CursorService& cursorService();
// Installs a replacement (nullptr: the real one); returns the previous replacement.
CursorService* setCursorService(CursorService* service);

// Sets the screen cursor and puts the previous one back when it goes out of
// scope, on every path.
class ScopedCursor {
public:
    explicit ScopedCursor(Cursor cursor);
    ~ScopedCursor();
    ScopedCursor(const ScopedCursor&) = delete;
    ScopedCursor& operator=(const ScopedCursor&) = delete;

private:
    Cursor previous_;
};

}  // namespace quelm::ui
