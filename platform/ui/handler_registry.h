#pragma once
// A process-wide list of handlers that other layers plug in (dataset
// printers, dataset status readers): registered with an id, removed by it,
// asked newest first.
#include <algorithm>
#include <utility>
#include <vector>

namespace quelm::ui {

template <class Handler>
class HandlerRegistry {
public:
    // Adds a handler; returns the id that removes it.
    int add(Handler handler) {
        handlers_.emplace_back(++lastId_, std::move(handler));
        return lastId_;
    }
    void remove(int id) {
        std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
    }
    // The handlers, newest first (a copy: a handler may register or remove others).
    std::vector<Handler> newestFirst() const {
        std::vector<Handler> list;
        for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it) list.push_back(it->second);
        return list;
    }

private:
    std::vector<std::pair<int, Handler>> handlers_;
    int lastId_ = 0;
};

}  // namespace quelm::ui
