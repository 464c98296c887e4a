#pragma once
// RowStore: the values of a dataset's rows, kept in blocks of whole rows so
// that fetching many rows does not allocate once per row. A row's values stay
// where they are until the store is reset.
#include <cstddef>
#include <memory>
#include <new>
#include <vector>

#include "platform/core/variant.h"

namespace quelm::db {

class RowStore {
public:
    RowStore() = default;
    ~RowStore() { reset(0); }
    RowStore(const RowStore&) = delete;
    RowStore& operator=(const RowStore&) = delete;

    // Drops every row; rows made from now on have width values.
    void reset(int width);
    int width() const { return width_; }

    // Room for one row: width Empty values, owned by the store.
    Variant* allocate() {
        return emplace([](int) { return Variant(); });
    }
    // One row whose value i is make(i), built in place. When make raises,
    // the row is not kept.
    template <class Make>
    Variant* emplace(Make make) {
        if (width_ <= 0) return nullptr;
        Variant* row = nextRow();
        int built = 0;
        try {
            for (; built < width_; ++built) new (row + built) Variant(make(built));
        } catch (...) {
            while (built > 0) row[--built].~Variant();
            throw;
        }
        ++blocks_.back().used;
        return row;
    }

private:
    struct Block {
        std::unique_ptr<std::byte[]> memory;
        size_t capacity = 0;  // rows
        size_t used = 0;      // rows built
    };
    // Where the next row goes (a new block when the last one is full).
    Variant* nextRow();

    int width_ = 0;
    std::vector<Block> blocks_;
};

}  // namespace quelm::db
