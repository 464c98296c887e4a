#pragma once
// What the module knows of the workstation it runs on: its name, its
// operating system and the folder of the host program.
#include <filesystem>
#include <optional>
#include <string>

namespace quelm::foundation {

// The workstation's name in upper case (letters a to z only): the value of
// the environment variable "ClientName" (the remote client's name in a
// remote session) unless that, trimmed of characters of code 32 or lower, is
// empty, "Console", "MS Sans Serif" or shorter than 4 characters, or the
// value holds "?" or "ÿ"; then the computer's name (at most 15 characters).
std::string GetNomeEstacao();

// "Windows 98" or "Windows NT" on those platforms; "" on any other, as here.
std::string NomeSistemaOperacional();

// The folder of the host program's executable file (the target of
// /proc/self/exe), or the folder set by setHostProgramFolderForTesting.
// Raises EInOutError when the executable cannot be found.
std::filesystem::path hostProgramFolder();

// Makes hostProgramFolder() answer folder (nullopt: the real folder again).
void setHostProgramFolderForTesting(std::optional<std::filesystem::path> folder);

}  // namespace quelm::foundation
