#pragma once
// The clock timers run on. Real implementation (SteadyClock): the process's
// monotonic clock; waiting sleeps. Tests and scripts install a ManualClock
// that only moves when told to, firing the timers that fall due on the way
// (also while a modal form or message box is open).
#include <cstdint>
#include <optional>

namespace quelm::ui {

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds on a monotonic scale.
    virtual int64_t nowMs() const = 0;
    // Returns when the clock has reached ms (the manual clock moves there,
    // firing timers due on the way).
    virtual void waitUntil(int64_t ms) = 0;
};

class SteadyClock : public Clock {
public:
    int64_t nowMs() const override;
    void waitUntil(int64_t ms) override;
};

class ManualClock : public Clock {
public:
    explicit ManualClock(int64_t startMs = 0) : now_(startMs) {}
    int64_t nowMs() const override { return now_; }
    // Moves to ms; when this is the current clock, every timer due up to ms
    // fires at its due time, in order (a periodic timer once per interval).
    void waitUntil(int64_t ms) override;
    // Moves forward by ms milliseconds (see waitUntil).
    void advance(int64_t ms) { waitUntil(now_ + ms); }

private:
    int64_t now_;
};

Clock& clock();
// Installs a replacement (nullptr: the real one); returns the previous
// replacement. Enabled timers are re-armed on the new clock.
Clock* setClock(Clock* clock);

// Fires every timer due at the current time (each timer handler runs as an
// event: exceptions go to the application's handler).
void processTimers();
// The earliest due time of an enabled timer, or nullopt when none is armed.
std::optional<int64_t> nextTimerDue();

}  // namespace quelm::ui
