#include "platform/db/memory_dataset.h"

namespace quelm::db {

MemoryDataset::MemoryDataset(Component* owner, std::string name) : Dataset(owner, std::move(name)) {}

MemoryDataset::~MemoryDataset() { closeQuietly(); }

void MemoryDataset::openData() {
    if (fieldCount() == 0) error("Missing field definitions");
    std::vector<FieldSpec> specs;
    for (int i = 0; i < fieldCount(); ++i) {
        const Field& f = field(i);
        specs.push_back(FieldSpec{f.fieldName(), f.dataType(), f.size(), {}, {}});
    }
    defineFields(specs);
}

}  // namespace quelm::db
