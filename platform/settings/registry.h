#pragma once
// Registry: the current user's registry-style values, kept in an INI file.
//
// A key is a path of names separated by backslashes, such as
// "\Software\Olvarest\Preferencias\OrdemVendaExportacao"; each key is one
// section of the file, named by its path without the leading backslash.
// Key and value names compare case-insensitively. The file is $QUELM_REGISTRY when set, else
// moduleConfigFolder() / "registry.ini"; it is read at every call and
// written (mode 0600, atomically) at every change, so two Registry objects
// see each other's values. A file that is a link of the user's own stays a
// link: the file it leads to is written (IniFile::save).
#include <filesystem>
#include <string>

namespace quelm::settings {

class Registry {
public:
    // A registry on the default file (registryPath()) or on a given one.
    Registry();
    explicit Registry(std::filesystem::path file);

    const std::filesystem::path& file() const { return file_; }

    // Opens a key: a path starting with '\' is absolute, any other is relative
    // to the open key. When the key is missing it is created (and the file
    // written) if canCreate, else false is returned and no key is open.
    // Raises EInOutError when the file cannot be read or written, and
    // EConvertError for an empty or malformed key path.
    bool openKey(const std::string& key, bool canCreate);
    // True when the key, or a key below it, exists.
    bool keyExists(const std::string& key) const;
    // Closes the open key (nothing happens when none is open).
    void closeKey();
    // The open key's path without the leading '\' ("" when none is open).
    const std::string& currentPath() const { return currentPath_; }

    // Values of the open key. readString gives "" for a missing value.
    // Without an open key they raise EInOutError; writeString raises
    // EInOutError when the file cannot be written and EConvertError for a
    // name that is empty or holds '=', or a value holding a line break.
    bool valueExists(const std::string& name) const;
    std::string readString(const std::string& name) const;
    void writeString(const std::string& name, const std::string& value);
    // Removes a value; false when it was not there.
    bool deleteValue(const std::string& name);

private:
    void requireOpenKey() const;

    std::filesystem::path file_;
    std::string currentPath_;
    bool open_ = false;
};

// The registry file: $QUELM_REGISTRY when set, else moduleConfigFolder() / "registry.ini".
std::filesystem::path registryPath();

}  // namespace quelm::settings
