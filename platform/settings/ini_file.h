#pragma once
// IniFile: a text file of [sections] holding key=value lines, kept in memory.
//
// Sections and keys compare case-insensitively (ASCII) and keep the order
// and spelling in which they first appeared. Lines starting with ';' or '#'
// are comments and are written back where they stood. Blanks around keys
// and values are not part of them; a value that needs its outer blanks or
// begins and ends with '"' is written enclosed in double quotes, and one
// enclosing pair of double quotes is removed when read. Values cannot hold
// line breaks.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quelm::settings {

class IniFile {
public:
    IniFile() = default;

    // Parses INI text; lines before the first section belong to the unnamed
    // section "". Lines that are neither comment, section nor key=value are
    // kept as comments.
    static IniFile parse(std::string_view text);
    // Reads a file; a missing file gives an empty IniFile. Raises EInOutError
    // (naming the file) when it exists but cannot be read.
    static IniFile load(const std::filesystem::path& file);

    // The INI text of the whole file.
    std::string text() const;
    // Writes the file atomically (a temporary file in the same folder renamed
    // over it) with the given permissions; creates missing parent folders
    // with mode 0700. Raises EInOutError naming the file on failure.
    void save(const std::filesystem::path& file,
              std::filesystem::perms mode = std::filesystem::perms::owner_read |
                                            std::filesystem::perms::owner_write) const;

    bool hasSection(std::string_view section) const;
    // Adds an empty section when missing.
    void addSection(std::string_view section);
    // Section names in file order.
    std::vector<std::string> sections() const;
    // Key names of a section in file order (empty when the section is missing).
    std::vector<std::string> keys(std::string_view section) const;

    // The value, or nullopt when the section or the key is missing.
    std::optional<std::string> value(std::string_view section, std::string_view key) const;
    // The value, or def when missing.
    std::string readString(std::string_view section, std::string_view key,
                           const std::string& def = {}) const;
    // Sets a value (creating the section and the key when missing). Raises
    // EConvertError when the key is empty or holds '=', or either holds a line break.
    void writeString(std::string_view section, std::string_view key, std::string_view value);
    // Removes a key; false when it was not there.
    bool eraseKey(std::string_view section, std::string_view key);
    // Removes a section with its keys; false when it was not there.
    bool eraseSection(std::string_view section);

private:
    struct Line {
        bool isEntry = false;
        std::string key;    // entries
        std::string value;  // entries: the value; comments: the raw line
    };
    struct Section {
        std::string name;
        std::vector<Line> lines;
    };
    Section* find(std::string_view section);
    const Section* find(std::string_view section) const;

    std::vector<Section> sections_;
};

}  // namespace quelm::settings
