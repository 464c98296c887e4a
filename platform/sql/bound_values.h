#pragma once
// The values bound to a statement's parameters, one for each parameter
// name: a statement of a few parameters keeps them in place, so that a
// statement prepared from the cache makes no allocation of its own for them.
#include <cstddef>
#include <memory>
#include <span>

#include "platform/core/variant.h"

namespace quelm::sql {

class BoundValues {
public:
    // count values, all unbound (empty).
    explicit BoundValues(size_t count) : count_(count) {
        if (count > kInPlace) onHeap_ = std::make_unique<Variant[]>(count);
    }
    BoundValues(const BoundValues&) = delete;
    BoundValues& operator=(const BoundValues&) = delete;

    size_t size() const { return count_; }
    Variant& operator[](size_t i) { return data()[i]; }
    const Variant& operator[](size_t i) const { return data()[i]; }
    std::span<Variant> all() { return {data(), count_}; }

private:
    static constexpr size_t kInPlace = 4;
    Variant* data() { return onHeap_ ? onHeap_.get() : inPlace_; }
    const Variant* data() const { return onHeap_ ? onHeap_.get() : inPlace_; }

    size_t count_;
    Variant inPlace_[kInPlace];
    std::unique_ptr<Variant[]> onHeap_;
};

}  // namespace quelm::sql
