#include "platform/ui/descriptor_watch.h"

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <new>
#include <vector>

#include "platform/core/application.h"

namespace quelm::ui {

namespace {

std::vector<DescriptorWatch*>& watches() {
    // Never destroyed: watches owned by forms may die after it at exit.
    using List = std::vector<DescriptorWatch*>;
    alignas(List) static unsigned char storage[sizeof(List)];
    static List* list = new (storage) List();
    return *list;
}

bool isWatched(const DescriptorWatch* watch) {
    const auto& list = watches();
    return std::find(list.begin(), list.end(), watch) != list.end();
}

}  // namespace

DescriptorWatch::DescriptorWatch(int fd, std::function<void()> onReadable)
    : fd_(fd), onReadable_(std::move(onReadable)) {
    watches().push_back(this);
}

DescriptorWatch::~DescriptorWatch() { std::erase(watches(), this); }

bool hasWatchedDescriptors() { return !watches().empty(); }

int processDescriptors(int timeoutMs) {
    const std::vector<DescriptorWatch*> snapshot = watches();
    if (snapshot.empty()) return 0;
    std::vector<pollfd> fds;
    fds.reserve(snapshot.size());
    for (const DescriptorWatch* w : snapshot) fds.push_back(pollfd{w->fd(), POLLIN, 0});
    int ready = -1;
    do {
        ready = ::poll(fds.data(), fds.size(), timeoutMs);
    } while (ready < 0 && errno == EINTR);
    if (ready <= 0) return 0;
    int ran = 0;
    for (size_t i = 0; i < snapshot.size(); ++i) {
        if (fds[i].revents == 0) continue;
        DescriptorWatch* watch = snapshot[i];
        // An earlier handler may have ended this watch.
        if (!isWatched(watch)) continue;
        // A copy: the handler may end the watch (and its handler) while it runs.
        if (std::function<void()> handler = watch->onReadable_) {
            application().run([&handler] { handler(); });
            ++ran;
        }
    }
    return ran;
}

}  // namespace quelm::ui
