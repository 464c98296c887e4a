#include "platform/db/row_store.h"

#include <algorithm>

namespace quelm::db {
namespace {
constexpr size_t kFirstBlockRows = 16;
// Blocks stay below the allocator's large-allocation threshold, so memory
// freed by a close is reused by the next open instead of being mapped anew.
constexpr size_t kLargestBlockBytes = 96 * 1024;
}  // namespace

void RowStore::reset(int width) {
    for (Block& block : blocks_) {
        auto* values = reinterpret_cast<Variant*>(block.memory.get());
        for (size_t i = 0; i < block.used * static_cast<size_t>(width_); ++i) values[i].~Variant();
    }
    blocks_.clear();
    width_ = width;
}

Variant* RowStore::nextRow() {
    const size_t rowBytes = sizeof(Variant) * static_cast<size_t>(width_);
    if (blocks_.empty() || blocks_.back().used == blocks_.back().capacity) {
        // Blocks grow with the dataset: small datasets stay small.
        const size_t largest = std::max<size_t>(1, kLargestBlockBytes / rowBytes);
        size_t rows = blocks_.empty() ? std::min(kFirstBlockRows, largest)
                                      : std::min(blocks_.back().capacity * 2, largest);
        Block block;
        block.memory.reset(new std::byte[rows * rowBytes]);
        block.capacity = rows;
        blocks_.push_back(std::move(block));
    }
    Block& block = blocks_.back();
    return reinterpret_cast<Variant*>(block.memory.get()) + block.used * static_cast<size_t>(width_);
}

}  // namespace quelm::db
