#include "host/side_thread.h"

#include <pthread.h>
#include <sched.h>

#include <memory>
#include <utility>

namespace quelm::host {
namespace {

void* runThread(void* argument) {
    const std::unique_ptr<std::function<void()>> body(static_cast<std::function<void()>*>(argument));
    (*body)();
    return nullptr;
}

// Keeps a thread made with these attributes off the caller's processor when
// the process may use another one.
void awayFromCaller(pthread_attr_t& attributes) {
    cpu_set_t others;
    if (sched_getaffinity(0, sizeof others, &others) != 0) return;
    const int here = sched_getcpu();
    if (here < 0 || here >= CPU_SETSIZE || !CPU_ISSET(here, &others)) return;
    CPU_CLR(here, &others);
    if (CPU_COUNT(&others) > 0) pthread_attr_setaffinity_np(&attributes, sizeof others, &others);
}

}  // namespace

bool startBesideCaller(std::function<void()> body) {
    auto owned = std::make_unique<std::function<void()>>(std::move(body));
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0) return false;
    pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
    awayFromCaller(attributes);
    pthread_t thread;
    const int failure = pthread_create(&thread, &attributes, runThread, owned.get());
    pthread_attr_destroy(&attributes);
    if (failure != 0) return false;
    owned.release();  // the thread owns it now
    return true;
}

}  // namespace quelm::host
