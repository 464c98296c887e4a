#pragma once
// ModuleConfig: the deployment's settings of the module, read from an INI
// file named by the environment variable QUELM_CONFIG (default
// <user config folder>/quelm/module.ini):
//
//   [database]
//   role_password=...          password of the database role QUELM_USER
//   offline_pos_password=...   password of the offline point-of-sale account QUELM$PDV
//   busy_timeout=30            seconds a save waits for another user's save to end
//   [mail]
//   key=...                    key of the stored mail passwords
//   [serial]
//   device=/dev/ttyS0          the barcode reader's serial port
//   [sound]
//   error_file=...             the sound played on a refused label
//   [office]
//   word_processor=...         the word-processor program that opens documents
//
// The three secrets are read only from a file that its owner alone may
// access (mode 0600 or stricter): a file that group or others may read or
// write makes every secret accessor raise EInOutError naming the file and
// its mode. No error text, log line or message ever holds a secret's value.
#include <filesystem>
#include <optional>
#include <string>

#include "platform/settings/ini_file.h"
#include "platform/settings/secret.h"

namespace quelm::settings {

class ModuleConfig {
public:
    // Empty settings: no secrets, the defaults for the rest.
    ModuleConfig() = default;

    // Reads the file. A missing file gives empty settings (file() is still
    // set). Raises EInOutError naming the file when it exists but is not a
    // regular file or cannot be read.
    static ModuleConfig load(const std::filesystem::path& file);
    // The file read (empty for settings built in memory).
    const std::filesystem::path& file() const { return file_; }

    // The secrets; nullopt when not configured (missing or empty). Raise
    // EInOutError when the file may be read or written by group or others.
    std::optional<Secret> rolePassword() const;
    std::optional<Secret> offlineAccountPassword() const;
    std::optional<Secret> mailKey() const;

    // The serial device of the barcode reader; "/dev/ttyS0" (the first serial
    // port) when not configured.
    std::string serialDevice() const;
    // The sound file played on a refused label; <module config folder>/Erro.wav
    // when not configured.
    std::filesystem::path soundFile() const;
    // The word-processor program; empty when not configured (the module then
    // looks for it itself).
    std::string officeProgram() const;
    // How long, in milliseconds, a write waits for another session's write
    // to end before it fails with ORA-00054; nullopt when not configured
    // (the database layer's own default then holds). EInOutError naming the
    // file and the key when the value is not a whole number of seconds from
    // 1 to 3600.
    std::optional<int> busyTimeoutMs() const;

    void setRolePassword(const std::string& value);
    void setOfflineAccountPassword(const std::string& value);
    void setMailKey(const std::string& value);
    void setSerialDevice(const std::string& value);
    void setSoundFile(const std::filesystem::path& value);
    void setOfficeProgram(const std::string& value);
    void setBusyTimeoutSeconds(int seconds);

    // Writes the settings to a file created with mode 0600 (replacing any
    // file there atomically, whatever its mode was); creates missing folders
    // with mode 0700. Raises EInOutError naming the file on failure.
    void save(const std::filesystem::path& file) const;

private:
    std::optional<Secret> secret(const char* section, const char* key) const;

    std::filesystem::path file_;
    IniFile ini_;
    // Mode of the file read; nullopt when nothing was read.
    std::optional<unsigned> fileMode_;
};

// The configuration file: $QUELM_CONFIG when set, else
// moduleConfigFolder() / "module.ini".
std::filesystem::path moduleConfigPath();

// The process-wide settings, read from moduleConfigPath() on first use.
// Raises what ModuleConfig::load raises.
const ModuleConfig& moduleConfig();
// Forgets the process-wide settings; the next moduleConfig() reads the file
// again. References obtained before are invalid afterwards.
void reloadModuleConfig();
// Sets the serial device of the process-wide settings in memory (the file is
// not written) until the next reloadModuleConfig: a stand-in for the
// workstation's reader (quelm-host run --reader-pty) points the module at
// its own device. Raises what moduleConfig raises.
void setProcessSerialDevice(const std::string& device);

}  // namespace quelm::settings
