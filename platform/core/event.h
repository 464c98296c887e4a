#pragma once
// Events are reassignable slots: one handler at a time, empty when unset.
// A descendant replaces a handler and may keep the previous one to call it.
#include <functional>

namespace quelm {

template <class... Args>
using Event = std::function<void(Args...)>;

// Calls the handler when one is set.
template <class... Args, class... CallArgs>
void fire(const Event<Args...>& event, CallArgs&&... args) {
    if (event) event(std::forward<CallArgs>(args)...);
}

}  // namespace quelm
