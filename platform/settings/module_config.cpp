/*
 * Loads the module's INI settings and hands out typed values, applying defaults when a value is
 * read. load keeps the parsed entries in ini_ and the file's permission bits in fileMode_; the
 * secret accessors go through secret(), which tests those bits on each call. The setters change
 * only the settings in memory, and save writes them out. One process-wide instance sits behind a
 * mutex: moduleConfig fills it on first use and reloadModuleConfig drops it.
 */
#include "platform/settings/module_config.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>

#include "platform/core/exceptions.h"
#include "platform/settings/config_folder.h"
#include "platform/settings/file_text.h"

namespace quelm::settings {

namespace fs = std::filesystem;

namespace {

constexpr const char* kDatabase = "database";
constexpr const char* kMail = "mail";

std::string modeText(unsigned mode) {
    char text[8];
    // The mask leaves at most four octal digits, so 0100644 prints as "0644" and fits the buffer
    // with its terminator.
    std::snprintf(text, sizeof text, "%04o", mode & 07777);
    return text;
}

struct ProcessConfig {
    std::mutex mutex;
    std::unique_ptr<ModuleConfig> config;
};

ProcessConfig& processConfig() {
    static ProcessConfig instance;
    return instance;
}

}  // namespace

ModuleConfig ModuleConfig::load(const fs::path& file) {
    ModuleConfig config;
    config.file_ = file;
    std::optional<FileText> content = readSettingsFile(file);
    // Without a file fileMode_ stays nullopt, so the secret accessors give nullopt instead of
    // raising.
    if (!content) return config;
    config.ini_ = IniFile::parse(content->text);
    wipeText(content->text);
    config.fileMode_ = content->mode;
    return config;
}

std::optional<Secret> ModuleConfig::secret(const char* section, const char* key) const {
    // The mask 077 picks the bits of group and others: 0640 leaves 040 and raises, 0600 leaves 0.
    // Settings that were not read from a file have no mode and skip the test.
    if (fileMode_ && (*fileMode_ & 077) != 0)
        throw EInOutError("Refusing to read secrets from " + file_.string() +
                          ": group or others may access it (mode " + modeText(*fileMode_) +
                          "); restrict it to its owner with chmod 600");
    std::optional<std::string> value = ini_.value(section, key);
    if (!value || value->empty()) return std::nullopt;
    return Secret(std::move(*value));
}

std::optional<Secret> ModuleConfig::rolePassword() const {
    return secret(kDatabase, "role_password");
}

std::optional<Secret> ModuleConfig::offlineAccountPassword() const {
    return secret(kDatabase, "offline_pos_password");
}

std::optional<Secret> ModuleConfig::mailKey() const { return secret(kMail, "key"); }

std::string ModuleConfig::serialDevice() const {
    // An empty value counts as not configured, so the default is applied here; one passed to
    // readString would serve only a missing key.
    std::string device = ini_.readString("serial", "device");
    return device.empty() ? "/dev/ttyS0" : device;
}

fs::path ModuleConfig::soundFile() const {
    std::string file = ini_.readString("sound", "error_file");
    return file.empty() ? moduleConfigFolder() / "Erro.wav" : fs::path(file);
}

std::string ModuleConfig::officeProgram() const {
    return ini_.readString("office", "word_processor");
}

std::optional<int> ModuleConfig::busyTimeoutMs() const {
    const std::string text = ini_.readString(kDatabase, "busy_timeout");
    if (text.empty()) return std::nullopt;
    constexpr int kLongest = 3600;
    int seconds = 0;
    // At most four digits reach std::stoi, so it can neither overflow nor throw. "0030" gives
    // 30000 ms, while "-5", "1.5" and "00030" raise below.
    const bool digits = text.size() <= 4 && text.find_first_not_of("0123456789") == std::string::npos;
    if (digits) seconds = std::stoi(text);
    if (!digits || seconds < 1 || seconds > kLongest)
        throw EInOutError("Invalid busy_timeout \"" + text + "\" in [database] of " + file_.string() +
                          ": a whole number of seconds from 1 to " + std::to_string(kLongest) + " is expected");
    return seconds * 1000;
}

void ModuleConfig::setRolePassword(const std::string& value) {
    ini_.writeString(kDatabase, "role_password", value);
}

void ModuleConfig::setOfflineAccountPassword(const std::string& value) {
    ini_.writeString(kDatabase, "offline_pos_password", value);
}

void ModuleConfig::setMailKey(const std::string& value) { ini_.writeString(kMail, "key", value); }

void ModuleConfig::setSerialDevice(const std::string& value) {
    ini_.writeString("serial", "device", value);
}

void ModuleConfig::setSoundFile(const fs::path& value) {
    ini_.writeString("sound", "error_file", value.string());
}

void ModuleConfig::setOfficeProgram(const std::string& value) {
    ini_.writeString("office", "word_processor", value);
}

void ModuleConfig::setBusyTimeoutSeconds(int seconds) {
    ini_.writeString(kDatabase, "busy_timeout", std::to_string(seconds));
}

void ModuleConfig::save(const fs::path& file) const {
    ini_.save(file, fs::perms::owner_read | fs::perms::owner_write);
}

fs::path moduleConfigPath() {
    if (const char* path = std::getenv("QUELM_CONFIG"); path && *path) return path;
    return moduleConfigFolder() / "module.ini";
}

const ModuleConfig& moduleConfig() {
    ProcessConfig& process = processConfig();
    std::lock_guard lock(process.mutex);
    // If load throws, config stays null and the next call tries again.
    if (!process.config)
        process.config = std::make_unique<ModuleConfig>(ModuleConfig::load(moduleConfigPath()));
    return *process.config;
}

void setProcessSerialDevice(const std::string& device) {
    // Must run before the lock is taken: moduleConfig locks the same non-recursive mutex and would
    // deadlock.
    moduleConfig();
    ProcessConfig& process = processConfig();
    std::lock_guard lock(process.mutex);
    if (process.config) process.config->setSerialDevice(device);
}

void reloadModuleConfig() {
    ProcessConfig& process = processConfig();
    std::lock_guard lock(process.mutex);
    process.config.reset();
}

}  // namespace quelm::settings
