#pragma once
// A thread started beside its caller. A new thread is queued on the
// processor of the thread that makes it and, while that thread keeps
// running, may wait there for the scheduler to preempt it (milliseconds)
// even when other processors are idle. A thread meant to run while its
// caller goes on therefore runs on the process's other processors.
#include <functional>

namespace quelm::host {

// Runs body on a detached thread of its own, on the processors the process
// may use but the caller's (on all of them when it may use only that one).
// False when no thread can be had (body is dropped then). body must not
// throw.
bool startBesideCaller(std::function<void()> body);

}  // namespace quelm::host
