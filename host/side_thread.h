#pragma once
// A thread started beside its caller. A new thread is queued on the
// processor of the thread that makes it and, while that thread keeps
// running, waits there for the scheduler to preempt it (milliseconds) even
// when other processors are idle. A thread meant to run while its caller
// goes on is therefore started on one of the process's other processors;
// once running it may move to any processor the process may use.
#include <functional>

namespace quelm::host {

// Runs body on a detached thread of its own, started on another processor
// than the caller's when the process may use more than one. False when no
// thread can be had (body is dropped then). body must not throw.
bool startBesideCaller(std::function<void()> body);

}  // namespace quelm::host
