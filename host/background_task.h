#pragma once
// A task started on a thread of its own, its result (or failure) taken from
// the future. When no thread can be had (a process at its limit of threads),
// the task runs when its result is asked for instead: later, never lost.
#include <future>
#include <system_error>
#include <type_traits>
#include <utility>

namespace quelm::host {

template <class Task>
std::future<std::invoke_result_t<std::decay_t<Task>>> startInBackground(Task&& task) {
    try {
        return std::async(std::launch::async, task);
    } catch (const std::system_error&) {
        return std::async(std::launch::deferred, std::forward<Task>(task));
    }
}

}  // namespace quelm::host
