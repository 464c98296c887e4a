#pragma once
// A task offered to a thread of its own, beside the caller (on the
// process's other processors, side_thread.h), its result taken with get().
// Whoever comes first runs it: the thread when it starts, or get() when the
// thread has not begun it yet (a thread that waits for a processor, or none
// to be had). Either way the task runs once, and never later than get(). A
// task not begun when the object goes never runs; one under way is waited
// for.
#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include "host/side_thread.h"

namespace quelm::host {

template <class Result>
class BackgroundTask {
public:
    explicit BackgroundTask(std::function<Result()> task) : shared_(std::make_shared<Shared>()) {
        shared_->task = std::move(task);
        // The thread holds only the shared state, so it may outlive this
        // object: a thread that starts late finds the task taken. With no
        // thread to be had, get() runs the task.
        startBesideCaller([shared = shared_] {
            if (!shared->claimed.exchange(true)) shared->run();
        });
    }
    ~BackgroundTask() {
        if (!shared_->claimed.exchange(true)) return;  // never begun: it never will be
        if (taken_) return;
        try {
            // Waited for, and its result freed here rather than on the thread.
            [[maybe_unused]] std::optional<Result> result = shared_->wait();
        } catch (...) {
            // Nobody asked for the result: its failure goes with it.
        }
    }
    BackgroundTask(const BackgroundTask&) = delete;
    BackgroundTask& operator=(const BackgroundTask&) = delete;

    // The task's result (its failure raised), run here when no thread began it.
    Result get() {
        taken_ = true;
        if (!shared_->claimed.exchange(true)) shared_->run();
        std::optional<Result> result = shared_->wait();
        return std::move(*result);
    }

private:
    struct Shared {
        std::function<Result()> task;
        std::atomic<bool> claimed{false};
        std::mutex mutex;
        std::condition_variable finished;
        bool done = false;
        std::optional<Result> result;
        std::exception_ptr failure;

        void run() {
            std::optional<Result> value;
            std::exception_ptr error;
            try {
                value.emplace(task());
            } catch (...) {
                error = std::current_exception();
            }
            task = nullptr;  // what it holds goes with the run, on the thread that ran it
            std::lock_guard lock(mutex);
            result = std::move(value);
            failure = error;
            done = true;
            finished.notify_all();
        }
        // Waits for the run and hands its result over (raising its failure).
        std::optional<Result> wait() {
            std::unique_lock lock(mutex);
            finished.wait(lock, [this] { return done; });
            if (failure) std::rethrow_exception(failure);
            return std::move(result);
        }
    };

    std::shared_ptr<Shared> shared_;
    bool taken_ = false;
};

}  // namespace quelm::host
