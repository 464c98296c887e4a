#pragma once
// MemoryDataset: a dataset whose fields are defined in code (addField) and
// whose rows live only in memory: inserted, changed and deleted without any
// database. Closing it discards its rows.
#include "platform/db/dataset.h"

namespace quelm::db {

class MemoryDataset : public Dataset {
public:
    explicit MemoryDataset(Component* owner = nullptr, std::string name = {});
    ~MemoryDataset() override;

    // Opens it empty with the fields defined so far; EDatabaseError when no
    // field is defined. (open() does the same.)
    void createDataset() { open(); }
    // Removes every row; the dataset stays open.
    void emptyDataset() { removeAllRows(); }

protected:
    void openData() override;
};

}  // namespace quelm::db
