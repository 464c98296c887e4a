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
//
// Reading a file takes time in proportion to its size, and finding a section
// or a key does not depend on how many there are: the sections and the keys
// of each are indexed by their folded names.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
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
    // Writes the file with the given permissions as OutputFile writes the
    // user's files (platform/core/output_file.h): a new file beside its place
    // renamed over it once whole; a link of the user's own stays a link and
    // its target is replaced. Creates missing parent folders with mode 0700.
    // Raises EInOutError naming the file on failure, or when a device or a
    // pipe is in its place.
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
        // Folded key name -> index of its entry in lines.
        std::unordered_map<std::string, size_t> entries;

        const Line* entry(std::string_view key) const;
        void append(Line line);
        void reindex();
    };
    Section* find(std::string_view section);
    const Section* find(std::string_view section) const;
    Section& appendSection(std::string name);
    void reindexSections();

    std::vector<Section> sections_;
    // Folded section name -> index in sections_.
    std::unordered_map<std::string, size_t> sectionIndex_;
};

}  // namespace quelm::settings
