#pragma once
// What a script may check of a dataset besides its rows: its state and
// whether it holds changes not yet written to the database (cached
// updates). Readers are registered by the layers that know datasets (the
// dataset adapter); the first reader that recognises the component answers.
// A component that is itself a DatasetLink is read by the built-in reader
// (it holds no pending changes).
#include <functional>
#include <optional>
#include <string>

#include "platform/core/component.h"

namespace quelm::ui {

struct DatasetStatus {
    std::string state;            // "Inactive", "Browse", "Edit" or "Insert"
    bool pendingChanges = false;  // cached changes not yet applied
};

// The status of the component when the reader knows it; nothing otherwise.
using DatasetStatusReader = std::function<std::optional<DatasetStatus>(Component& component)>;

// Registers a reader; returns an id for unregisterDatasetStatusReader.
int registerDatasetStatusReader(DatasetStatusReader reader);
void unregisterDatasetStatusReader(int id);
// The status through the first reader that knows the component (the
// registered ones, newest first, then the built-in one); nothing when none does.
std::optional<DatasetStatus> readDatasetStatus(Component& component);

// Registers a reader for its lifetime.
class ScopedDatasetStatusReader {
public:
    explicit ScopedDatasetStatusReader(DatasetStatusReader reader)
        : id_(registerDatasetStatusReader(std::move(reader))) {}
    ~ScopedDatasetStatusReader() { unregisterDatasetStatusReader(id_); }
    ScopedDatasetStatusReader(const ScopedDatasetStatusReader&) = delete;
    ScopedDatasetStatusReader& operator=(const ScopedDatasetStatusReader&) = delete;

private:
    int id_;
};

}  // namespace quelm::ui
