/*
 * Runs timers on a replaceable clock. A global list holds each Timer from its constructor to its
 * destructor, and processTimers fires the listed ones whose time has come, earliest first. Due
 * times are absolute readings of the installed clock, so swapping the clock rearms every listed
 * timer. SteadyClock's wait only sleeps, while ManualClock's wait jumps from one due time to the
 * next and fires the timers itself.
 */
#include "platform/ui/timer.h"

#include <algorithm>
#include <chrono>
#include <new>
#include <thread>
#include <vector>

#include "platform/core/application.h"
#include "platform/ui/service_slot.h"

namespace quelm::ui {

namespace {

std::vector<Timer*>& timers() {
    // Never destroyed: timers owned by the application object die after it at exit.
    using List = std::vector<Timer*>;
    alignas(List) static unsigned char storage[sizeof(List)];
    static List* list = new (storage) List();
    return *list;
}

ServiceSlot<Clock>& clockSlot() {
    static SteadyClock real;
    static ServiceSlot<Clock> instance(real);
    return instance;
}

// The strict comparison gives a tie to the timer constructed first.
Timer* earliestDue(int64_t now) {
    Timer* best = nullptr;
    for (Timer* t : timers())
        if (t->due() && *t->due() <= now && (!best || *t->due() < *best->due())) best = t;
    return best;
}

}  // namespace

int64_t SteadyClock::nowMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void SteadyClock::waitUntil(int64_t ms) {
    const int64_t wait = ms - nowMs();
    if (wait > 0) std::this_thread::sleep_for(std::chrono::milliseconds(wait));
}

void ManualClock::waitUntil(int64_t ms) {
    // Due times are counted on the installed clock, so a ManualClock that isn't installed only
    // moves its own time.
    if (&clock() == this) {
        while (auto due = nextTimerDue()) {
            if (*due > ms) break;
            // With one 400 ms timer armed at 0, waitUntil(1000) stops at 400 and 800, then leaves
            // the time at 1000 with the next tick due at 1200. The max keeps time from going back
            // when a timer is already overdue.
            now_ = std::max(now_, *due);
            processTimers();
        }
    }
    now_ = std::max(now_, ms);
}

Clock& clock() { return clockSlot().get(); }

Clock* setClock(Clock* replacement) {
    Clock* previous = clockSlot().set(replacement);
    // The old due times mean nothing on the new clock, so each armed timer starts a full interval
    // again.
    for (Timer* t : timers()) t->rearm();
    return previous;
}

void processTimers() {
    // Read once for the whole pass: a fired timer is rearmed beyond this value, so the loop ends
    // unless the clock goes back. The list is searched afresh after each handler, which may
    // therefore create or destroy timers.
    const int64_t now = clock().nowMs();
    while (Timer* t = earliestDue(now)) t->fire();
}

std::optional<int64_t> nextTimerDue() {
    std::optional<int64_t> best;
    for (Timer* t : timers())
        if (t->due() && (!best || *t->due() < *best)) best = t->due();
    return best;
}

Timer::Timer(Component* owner, std::string name) : Component(owner, std::move(name)) {
    timers().push_back(this);
    rearm();
}

Timer::~Timer() { std::erase(timers(), this); }

void Timer::setInterval(int ms) {
    interval_ = ms;
    rearm();
}

void Timer::setEnabled(bool enabled) {
    // Enabling a running timer again must not restart its count, unlike setInterval, which
    // restarts it even for the same value.
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    rearm();
}

void Timer::rearm() {
    // An interval of zero or less leaves the timer unarmed although it still counts as enabled.
    if (enabled_ && interval_ > 0) due_ = clock().nowMs() + interval_;
    else due_.reset();
}

void Timer::fire() {
    // Comes before the handler so that a handler which disables the timer or changes its interval
    // has the last word.
    rearm();  // periodic: the next tick counts from now
    // A copy: the handler may free this timer (and its slot) while it runs.
    if (NotifyEvent handler = onTimer) application().run([&handler, this] { handler(this); });
}

const PropertyTable& Timer::classProperties() {
    static const PropertyTable table(nullptr, {
        property<Timer>("Enabled", &Timer::enabled, &Timer::setEnabled),
        property<Timer>("Interval", &Timer::interval, &Timer::setInterval),
        Property{"Name", [](const Component& c) { return c.name(); }, {}},
    });
    return table;
}

}  // namespace quelm::ui
