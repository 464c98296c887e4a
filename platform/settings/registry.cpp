/*
 * Maps registry-style calls onto an INI file by turning key paths into section names. resolveKey
 * builds the name that openKey stores in currentPath_, and the value methods work on that section.
 * No contents are cached: a change loads the file, edits it and saves it whole.
 */
#include "platform/settings/registry.h"

#include <cstdlib>

#include "platform/core/exceptions.h"
#include "platform/core/text.h"
#include "platform/settings/config_folder.h"
#include "platform/settings/ini_file.h"

namespace quelm::settings {

namespace fs = std::filesystem;

namespace {

// Joins a key path to a base and normalises it: no leading or trailing '\',
// no empty names.
std::string resolveKey(const std::string& base, const std::string& key) {
    // With base "A\B", the key "C" gives "A\B\C" and "\C" gives "C"; an empty key gives the base
    // itself, or raises below when no key is open.
    std::string path = !key.empty() && key.front() == '\\' ? key : base + "\\" + key;
    std::string normalized;
    for (const std::string& name : SplitString(path, '\\')) {
        std::string trimmed = Trim(name);
        if (trimmed.empty()) continue;
        if (trimmed.find_first_of("[]\r\n") != std::string::npos)
            throw EConvertError("Invalid registry key '" + key + "'");
        if (!normalized.empty()) normalized += '\\';
        normalized += trimmed;
    }
    if (normalized.empty()) throw EConvertError("Invalid registry key '" + key + "'");
    return normalized;
}

// The character after the prefix must be a backslash, so "A\B" is below "A" but "AB" is not. The
// size test comes first to keep that index in range.
bool isBelow(const std::string& section, const std::string& key) {
    return section.size() > key.size() && section[key.size()] == '\\' &&
           SameText(section.substr(0, key.size()), key);
}

}  // namespace

fs::path registryPath() {
    if (const char* path = std::getenv("QUELM_REGISTRY"); path && *path) return path;
    return moduleConfigFolder() / "registry.ini";
}

Registry::Registry() : Registry(registryPath()) {}

Registry::Registry(fs::path file) : file_(std::move(file)) {}

bool Registry::openKey(const std::string& key, bool canCreate) {
    std::string path = resolveKey(open_ ? currentPath_ : std::string(), key);
    // The leading backslash makes the resolved path absolute, so keyExists does not join it to the
    // open key a second time.
    if (!keyExists("\\" + path)) {
        if (!canCreate) {
            closeKey();
            return false;
        }
        IniFile ini = IniFile::load(file_);
        ini.addSection(path);
        ini.save(file_);
    }
    // Set only after a successful save, so a failure to create the key leaves the earlier one
    // open.
    currentPath_ = path;
    open_ = true;
    return true;
}

bool Registry::keyExists(const std::string& key) const {
    std::string path = resolveKey(open_ ? currentPath_ : std::string(), key);
    for (const std::string& section : IniFile::load(file_).sections())
        if (SameText(section, path) || isBelow(section, path)) return true;
    return false;
}

void Registry::closeKey() {
    open_ = false;
    currentPath_.clear();
}

// Without this test an empty currentPath_ would address the file's unnamed section.
void Registry::requireOpenKey() const {
    if (!open_) throw EInOutError("No registry key is open");
}

bool Registry::valueExists(const std::string& name) const {
    requireOpenKey();
    return IniFile::load(file_).value(currentPath_, name).has_value();
}

std::string Registry::readString(const std::string& name) const {
    requireOpenKey();
    return IniFile::load(file_).readString(currentPath_, name);
}

void Registry::writeString(const std::string& name, const std::string& value) {
    requireOpenKey();
    IniFile ini = IniFile::load(file_);
    ini.writeString(currentPath_, name, value);
    ini.save(file_);
}

bool Registry::deleteValue(const std::string& name) {
    requireOpenKey();
    IniFile ini = IniFile::load(file_);
    if (!ini.eraseKey(currentPath_, name)) return false;
    ini.save(file_);
    return true;
}

}  // namespace quelm::settings
