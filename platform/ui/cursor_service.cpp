#include "platform/ui/cursor_service.h"

#include "platform/ui/service_slot.h"

namespace quelm::ui {

namespace {
ServiceSlot<CursorService>& slot() {
    static ScreenCursor real;
    static ServiceSlot<CursorService> instance(real);
    return instance;
}
}  // namespace

CursorService& cursorService() { return slot().get(); }
CursorService* setCursorService(CursorService* s) { return slot().set(s); }

ScopedCursor::ScopedCursor(Cursor cursor) : previous_(cursorService().cursor()) {
    cursorService().setCursor(cursor);
}
ScopedCursor::~ScopedCursor() { cursorService().setCursor(previous_); }

}  // namespace quelm::ui
