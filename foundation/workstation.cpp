/*
 * Answers what the process needs to know about its machine: station name, operating system and
 * program folder. The station name is taken from the environment first, and from the host name
 * when that value is unusable. The folder comes from an override shared by the whole process, or
 * from /proc when none is set.
 */
#include "foundation/workstation.h"

#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <system_error>

#include "platform/core/exceptions.h"
#include "platform/core/text.h"

namespace quelm::foundation {

namespace {

// The name the operating system gives the computer, with room for 16
// characters as the platform asks it (15 and the terminator).
std::string computerName() {
    // The buffer starts zeroed and gethostname gets one byte less than its size, so the text stays
    // terminated even when the name is cut.
    char buffer[HOST_NAME_MAX + 1] = {};
    if (gethostname(buffer, sizeof buffer - 1) != 0) return {};
    return Copy(buffer, 1, 15);
}

bool clientNameUsable(const std::string& raw) {
    const std::string trimmed = Trim(raw);
    if (trimmed.empty() || trimmed == "Console" || trimmed == "MS Sans Serif") return false;
    if (Length(trimmed) < 4) return false;
    return raw.find('?') == std::string::npos && raw.find("ÿ") == std::string::npos;
}

std::optional<std::filesystem::path>& folderOverride() {
    static std::optional<std::filesystem::path> folder;
    return folder;
}

}  // namespace

std::string GetNomeEstacao() {
    const char* value = std::getenv("ClientName");
    // getenv gives null for an unset variable, and a std::string must not be built from null; the
    // empty text then fails clientNameUsable and selects the computer's name.
    const std::string clientName = value ? value : "";
    return UpperCase(clientNameUsable(clientName) ? clientName : computerName());
}

std::string NomeSistemaOperacional() { return {}; }

std::filesystem::path hostProgramFolder() {
    if (folderOverride()) return *folderOverride();
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) throw EInOutError("Não foi possível localizar o programa: " + error.message());
    return exe.parent_path();
}

void setHostProgramFolderForTesting(std::optional<std::filesystem::path> folder) {
    folderOverride() = std::move(folder);
}

}  // namespace quelm::foundation
