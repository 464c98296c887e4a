#pragma once
// The module shared library (libquelm_export.so), loaded with dlopen.
#include <filesystem>
#include <string>

#include "quelm/module_entry_table.h"

namespace quelm::host {

class ModuleLibrary {
public:
    // Loads the library; EInOutError with the loader's message when it
    // cannot be loaded. A module whose start failed (LibraryLoadFailure) is
    // unloaded again and its reason raised, of its kind, naming the module.
    explicit ModuleLibrary(const std::filesystem::path& file);
    // Unloads the library.
    ~ModuleLibrary();
    ModuleLibrary(const ModuleLibrary&) = delete;
    ModuleLibrary& operator=(const ModuleLibrary&) = delete;

    const std::filesystem::path& file() const { return file_; }

    // The address of an exported symbol; Exception "the module <file> has
    // no export <name>" when it has none.
    void* entryPoint(const std::string& name) const;
    // True when the module exports the name.
    bool hasEntryPoint(const std::string& name) const;

    // The module's entry points, looked up once when it was loaded, each of
    // its own type (a null pointer where the module lacks one).
    const entry_points::ModuleEntryTable& entryTable() const { return entryTable_; }

private:
    std::filesystem::path file_;
    void* handle_ = nullptr;
    entry_points::ModuleEntryTable entryTable_;
};

// Where quelm-host looks for the module, in order: the explicit path when
// given; $QUELM_MODULE; libquelm_export.so beside the program, in its parent
// folder and in ../lib; the build tree's module (buildPath, when given).
// Returns the first that exists, or the first candidate when none does.
std::filesystem::path findModule(const std::filesystem::path& explicitPath,
                                 const std::filesystem::path& programFile,
                                 const std::filesystem::path& buildPath);

}  // namespace quelm::host
