#include "platform/ui/dataset_printer.h"

#include <ostream>
#include <utility>

#include "platform/ui/handler_registry.h"

namespace quelm::ui {

namespace {
HandlerRegistry<DatasetPrinter>& printers() {
    static HandlerRegistry<DatasetPrinter> registry;
    return registry;
}
}  // namespace

int registerDatasetPrinter(DatasetPrinter printer) { return printers().add(std::move(printer)); }

void unregisterDatasetPrinter(int id) { printers().remove(id); }

bool printDataset(Component& component, std::ostream& out) {
    for (const DatasetPrinter& printer : printers().newestFirst())
        if (printer(component, out)) return true;
    if (auto* link = dynamic_cast<DatasetLink*>(&component)) {
        printDatasetLink(*link, out);
        return true;
    }
    return false;
}

void printDatasetLink(const DatasetLink& dataset, std::ostream& out) {
    const auto fields = dataset.fields();
    for (size_t i = 0; i < fields.size(); ++i) out << (i ? " | " : "") << fields[i].name;
    out << '\n';
    const int count = dataset.isActive() ? dataset.recordCount() : 0;
    for (int row = 0; row < count; ++row) {
        for (size_t i = 0; i < fields.size(); ++i) out << (i ? " | " : "") << dataset.displayText(row, fields[i].name);
        out << '\n';
    }
    out << "(" << count << (count == 1 ? " row)" : " rows)") << '\n';
}

}  // namespace quelm::ui
