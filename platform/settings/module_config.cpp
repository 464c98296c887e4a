#include "platform/settings/module_config.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>

#include "platform/core/exceptions.h"
#include "platform/settings/config_folder.h"

namespace quelm::settings {

namespace fs = std::filesystem;

namespace {

constexpr const char* kDatabase = "database";
constexpr const char* kMail = "mail";

[[noreturn]] void cannotRead(const fs::path& file, const std::string& why) {
    throw EInOutError("Cannot read the module configuration " + file.string() + ": " + why);
}

// Closes a descriptor when it goes out of scope.
struct FileDescriptor {
    int fd = -1;
    ~FileDescriptor() {
        if (fd >= 0) ::close(fd);
    }
};

std::string modeText(unsigned mode) {
    char text[8];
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
    // The mode is taken from the very file that is read.
    FileDescriptor in{::open(file.c_str(), O_RDONLY | O_CLOEXEC)};
    if (in.fd < 0) {
        if (errno == ENOENT) return config;
        cannotRead(file, std::strerror(errno));
    }
    struct stat status {};
    if (::fstat(in.fd, &status) != 0) cannotRead(file, std::strerror(errno));
    if (!S_ISREG(status.st_mode)) cannotRead(file, "not a regular file");
    std::string text;
    char buffer[4096];
    for (;;) {
        ssize_t n = ::read(in.fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            cannotRead(file, std::strerror(errno));
        }
        if (n == 0) break;
        text.append(buffer, static_cast<size_t>(n));
    }
    config.ini_ = IniFile::parse(text);
    // Clear the copy of the text: it held the secrets.
    volatile char* p = text.data();
    for (size_t i = 0; i < text.size(); ++i) p[i] = 0;
    config.fileMode_ = static_cast<unsigned>(status.st_mode & 07777);
    return config;
}

std::optional<Secret> ModuleConfig::secret(const char* section, const char* key) const {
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
    if (!process.config)
        process.config = std::make_unique<ModuleConfig>(ModuleConfig::load(moduleConfigPath()));
    return *process.config;
}

void reloadModuleConfig() {
    ProcessConfig& process = processConfig();
    std::lock_guard lock(process.mutex);
    process.config.reset();
}

}  // namespace quelm::settings
