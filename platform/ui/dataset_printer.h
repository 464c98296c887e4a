#pragma once
// Printing a dataset's rows from a script ("print Q_Invoice"). Printers are
// registered by the layers that know datasets (the dataset adapter); the
// first printer that recognises the component prints it. A component that
// is itself a DatasetLink is printed by the built-in printer.
//
// Format (every printer writes it): a header line with the field names, one
// line per row with the display texts, fields separated by " | ", and a last
// line "(N rows)" ("(1 row)").
#include <functional>
#include <iosfwd>

#include "platform/core/component.h"
#include "platform/ui/data_link.h"

namespace quelm::ui {

// Prints the component when it knows it and returns true; false otherwise.
using DatasetPrinter = std::function<bool(Component& component, std::ostream& out)>;

// Registers a printer; returns an id for unregisterDatasetPrinter.
int registerDatasetPrinter(DatasetPrinter printer);
void unregisterDatasetPrinter(int id);
// Prints through the first printer that knows the component (the
// registered ones, newest first, then the built-in one); false when none does.
bool printDataset(Component& component, std::ostream& out);
// Writes a dataset in the format above.
void printDatasetLink(const DatasetLink& dataset, std::ostream& out);

// Registers a printer for its lifetime.
class ScopedDatasetPrinter {
public:
    explicit ScopedDatasetPrinter(DatasetPrinter printer) : id_(registerDatasetPrinter(std::move(printer))) {}
    ~ScopedDatasetPrinter() { unregisterDatasetPrinter(id_); }
    ScopedDatasetPrinter(const ScopedDatasetPrinter&) = delete;
    ScopedDatasetPrinter& operator=(const ScopedDatasetPrinter&) = delete;

private:
    int id_;
};

}  // namespace quelm::ui
