#pragma once
// Reading a whole settings file together with its permissions.
#include <filesystem>
#include <optional>
#include <string>

namespace quelm::settings {

struct FileText {
    std::string text;
    unsigned mode = 0;  // permission bits of the file read (e.g. 0600)
};

// Reads a regular file whole; the mode comes from the same open file.
// nullopt when the file does not exist. Raises EInOutError naming the file
// when it is not a regular file or cannot be read.
std::optional<FileText> readSettingsFile(const std::filesystem::path& file);

// Overwrites a text's characters before it is released (it may have held secrets).
void wipeText(std::string& text) noexcept;

}  // namespace quelm::settings
