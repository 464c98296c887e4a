#pragma once
// Descriptor watches: the event loop's readiness sources beside the timers.
// A watched file descriptor that has input runs its handler on this thread
// at the next safe point (processMessages, the modal loops, the script
// driver's waits), so a device's data reaches forms without a thread.
#include <functional>

namespace quelm::ui {

class DescriptorWatch {
public:
    // Watches fd (not owned) until this object dies; onReadable runs each time
    // the descriptor has input (or an error or hang-up, so the handler can
    // read and notice it). The handler runs as an event: exceptions go to the
    // application's handler.
    DescriptorWatch(int fd, std::function<void()> onReadable);
    ~DescriptorWatch();
    DescriptorWatch(const DescriptorWatch&) = delete;
    DescriptorWatch& operator=(const DescriptorWatch&) = delete;

    int fd() const { return fd_; }

private:
    friend int processDescriptors(int timeoutMs);
    int fd_;
    std::function<void()> onReadable_;
};

// Runs the handlers of the watched descriptors that have input, waiting up
// to timeoutMs for the first one (0: only what is ready now). Returns how
// many handlers ran.
int processDescriptors(int timeoutMs = 0);
// Whether any descriptor is watched.
bool hasWatchedDescriptors();

}  // namespace quelm::ui
