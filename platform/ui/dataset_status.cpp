#include "platform/ui/dataset_status.h"

#include <utility>

#include "platform/ui/data_link.h"
#include "platform/ui/handler_registry.h"

namespace quelm::ui {

namespace {
HandlerRegistry<DatasetStatusReader>& readers() {
    static HandlerRegistry<DatasetStatusReader> registry;
    return registry;
}

std::string stateOf(const DatasetLink& link) {
    if (!link.isActive()) return "Inactive";
    if (link.isInserting()) return "Insert";
    if (link.isEditing()) return "Edit";
    return "Browse";
}
}  // namespace

int registerDatasetStatusReader(DatasetStatusReader reader) { return readers().add(std::move(reader)); }

void unregisterDatasetStatusReader(int id) { readers().remove(id); }

std::optional<DatasetStatus> readDatasetStatus(Component& component) {
    for (const DatasetStatusReader& reader : readers().newestFirst())
        if (auto status = reader(component)) return status;
    if (auto* link = dynamic_cast<DatasetLink*>(&component)) return DatasetStatus{stateOf(*link), false};
    return std::nullopt;
}

}  // namespace quelm::ui
