#include "host/side_thread.h"

#include <pthread.h>
#include <sched.h>

#include <memory>
#include <optional>
#include <utility>

namespace quelm::host {
namespace {

struct ThreadStart {
    std::function<void()> body;
    std::optional<cpu_set_t> processProcessors;  // given back to the thread once it runs
};

void* runThread(void* argument) {
    const std::unique_ptr<ThreadStart> start(static_cast<ThreadStart*>(argument));
    if (start->processProcessors) pthread_setaffinity_np(pthread_self(), sizeof(cpu_set_t), &*start->processProcessors);
    start->body();
    return nullptr;
}

// Attributes of a detached thread that starts away from the caller's
// processor when another one is allowed; the process's set when changed.
std::optional<cpu_set_t> startAway(pthread_attr_t& attributes) {
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return std::nullopt;
    const int here = sched_getcpu();
    if (here < 0 || here >= CPU_SETSIZE || !CPU_ISSET(here, &allowed)) return std::nullopt;
    cpu_set_t others = allowed;
    CPU_CLR(here, &others);
    if (CPU_COUNT(&others) == 0) return std::nullopt;
    if (pthread_attr_setaffinity_np(&attributes, sizeof others, &others) != 0) return std::nullopt;
    return allowed;
}

}  // namespace

bool startBesideCaller(std::function<void()> body) {
    auto start = std::make_unique<ThreadStart>();
    start->body = std::move(body);
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0) return false;
    pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
    start->processProcessors = startAway(attributes);
    pthread_t thread;
    const int failure = pthread_create(&thread, &attributes, runThread, start.get());
    pthread_attr_destroy(&attributes);
    if (failure != 0) return false;
    start.release();  // the thread owns it now
    return true;
}

}  // namespace quelm::host
