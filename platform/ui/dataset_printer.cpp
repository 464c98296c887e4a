#include "platform/ui/dataset_printer.h"

#include <ostream>
#include <utility>
#include <vector>

namespace quelm::ui {

namespace {
std::vector<std::pair<int, DatasetPrinter>>& printers() {
    static std::vector<std::pair<int, DatasetPrinter>> list;
    return list;
}
}  // namespace

int registerDatasetPrinter(DatasetPrinter printer) {
    static int next = 0;
    printers().emplace_back(++next, std::move(printer));
    return next;
}

void unregisterDatasetPrinter(int id) {
    std::erase_if(printers(), [id](const auto& p) { return p.first == id; });
}

bool printDataset(Component& component, std::ostream& out) {
    const auto list = printers();
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (it->second(component, out)) return true;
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
