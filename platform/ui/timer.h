#pragma once
// Timer: fires OnTimer every `interval` milliseconds while enabled, on the
// clock service. It fires only when the program is waiting (modal loops, the
// script driver's waits, processMessages), never in the middle of other code.
#include <cstdint>
#include <optional>

#include "platform/core/component.h"
#include "platform/ui/clock.h"
#include "platform/ui/control.h"

namespace quelm::ui {

class Timer : public Component, public Inspectable {
public:
    explicit Timer(Component* owner, std::string name = {});
    ~Timer() override;

    int interval() const { return interval_; }
    // Setting the interval restarts the count.
    void setInterval(int ms);
    bool enabled() const { return enabled_; }
    // Enabling starts counting from now; disabling stops the timer.
    void setEnabled(bool enabled);

    NotifyEvent onTimer;

    // When the timer fires next; nullopt when it is not armed.
    std::optional<int64_t> due() const { return due_; }

    const PropertyTable& properties() const override { return classProperties(); }
    static const PropertyTable& classProperties();

private:
    friend void processTimers();
    friend Clock* setClock(Clock*);
    void rearm();
    void fire();

    int interval_ = 1000;
    bool enabled_ = true;
    std::optional<int64_t> due_;
};

}  // namespace quelm::ui
