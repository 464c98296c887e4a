#pragma once
// The ordinals of the module's exports. The platform the module was first
// built for exported by ordinal; the host's calls and its configuration name
// them, so the table is kept as data even though this platform links by
// name. Ordinals 1 to 3 belong to the runtime and carry no entry point of
// the module.
#include <optional>
#include <string>
#include <vector>

namespace quelm::module {

struct ModuleExport {
    int ordinal;
    std::string name;
};

// The exports in ordinal order.
const std::vector<ModuleExport>& moduleExports();

// The export with that ordinal, or nullopt.
std::optional<ModuleExport> exportByOrdinal(int ordinal);

}  // namespace quelm::module
