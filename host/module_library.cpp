/*
 * Finds the module's shared library, loads it and keeps it loaded for as long as the ModuleLibrary
 * object lives. findModule only chooses a path; the constructor opens it, resolves the entry table
 * once and asks the module whether its start succeeded. Addresses from entryPoint and entryTable
 * point into the library, so they must not be used after the object is destroyed.
 */
#include "host/module_library.h"

#include <dlfcn.h>

#include <cstdlib>
#include <vector>

#include "platform/core/exceptions.h"
#include "quelm/entry_failure.h"

namespace quelm::host {

namespace fs = std::filesystem;

ModuleLibrary::ModuleLibrary(const fs::path& file) : file_(file) {
    // RTLD_NOW resolves the module's function references here, so an undefined one fails the load
    // instead of a later call.
    handle_ = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle_ == nullptr) {
        const char* reason = ::dlerror();
        throw EInOutError("cannot load the module " + file.string() + ": " + (reason ? reason : "unknown error"));
    }
    entryTable_ = entry_points::resolveEntryTable([this](const char* name) { return ::dlsym(handle_, name); });
    if (!entryTable_.LibraryLoadFailure) return;
    EntryPointFailure failure{0, 0, nullptr};
    entryTable_.LibraryLoadFailure(&failure);
    if (failure.kind == 0) return;
    // The reason is copied into the host's own exception before the module goes.
    try {
        entry_points::raiseEntryPointFailure(failure, "the module " + file.string() + " failed to start: ");
    } catch (...) {
        ::dlclose(handle_);
        // A constructor that throws gets no destructor call, so the library is closed in this
        // handler.
        handle_ = nullptr;
        throw;
    }
}

ModuleLibrary::~ModuleLibrary() {
    if (handle_ != nullptr) ::dlclose(handle_);
}

bool ModuleLibrary::hasEntryPoint(const std::string& name) const {
    ::dlerror();
    return ::dlsym(handle_, name.c_str()) != nullptr;
}

void* ModuleLibrary::entryPoint(const std::string& name) const {
    ::dlerror();
    void* address = ::dlsym(handle_, name.c_str());
    if (address == nullptr) throw Exception("the module " + file_.string() + " has no export " + name);
    return address;
}

fs::path findModule(const fs::path& explicitPath, const fs::path& programFile, const fs::path& buildPath) {
    if (!explicitPath.empty()) return explicitPath;
    std::vector<fs::path> candidates;
    if (const char* fromEnvironment = std::getenv("QUELM_MODULE"); fromEnvironment && *fromEnvironment) {
        candidates.emplace_back(fromEnvironment);
    }
    const fs::path folder = programFile.parent_path();
    const char* name = "libquelm_export.so";
    // For /opt/q/bin/quelm-host the folders are /opt/q/bin, /opt/q and /opt/q/lib.
    candidates.push_back(folder / name);
    candidates.push_back(folder.parent_path() / name);
    candidates.push_back(folder.parent_path() / "lib" / name);
    if (!buildPath.empty()) candidates.push_back(buildPath);
    for (const fs::path& candidate : candidates) {
        std::error_code error;
        if (fs::is_regular_file(candidate, error)) return candidate;
    }
    // The list is never empty, as the three folder candidates are added unconditionally; loading
    // this path then produces the error message.
    return candidates.front();
}

}  // namespace quelm::host
