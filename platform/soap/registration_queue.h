#pragma once
// The queue of registrations a registry keeps until it is first asked
// anything (a contract's static tables and the calls made after them).
#include <iterator>
#include <vector>

namespace quelm::soap {

// Runs the queued registrations in their order. The queue is empty while they
// run, so that the registrations they make apply at once; when one fails,
// those after it stay queued and the failure goes on to the caller.
template <class Queued, class Run>
void runQueuedInOrder(std::vector<Queued>& queue, Run run) {
    if (queue.empty()) return;
    std::vector<Queued> queued;
    queued.swap(queue);
    for (auto item = queued.begin(); item != queued.end(); ++item) {
        try {
            run(*item);
        } catch (...) {
            queue.assign(std::make_move_iterator(item + 1), std::make_move_iterator(queued.end()));
            throw;
        }
    }
}

}  // namespace quelm::soap
