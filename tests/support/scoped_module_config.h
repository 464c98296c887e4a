#pragma once
// Points the module configuration at a file of the test's own (mode 0600)
// for the scope's life, restoring QUELM_CONFIG afterwards. The file holds
// the role and offline-account passwords given (by default the tests' own)
// and the mail key when one is given.
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>

#include "platform/settings/module_config.h"

namespace quelm::testing_support {

// A role password of the expected shape (29 upper-case letters and digits).
inline constexpr const char* kTestRolePassword = "QU3LMR0L3PA55W0RDF0RT35T1NG29";
inline constexpr const char* kTestOfflinePassword = "pdvoffline2026ab";

class ScopedModuleConfig {
public:
    explicit ScopedModuleConfig(std::optional<std::string> rolePassword = kTestRolePassword,
                                std::optional<std::string> offlinePassword = kTestOfflinePassword,
                                std::optional<std::string> mailKey = std::nullopt) {
        if (const char* value = getenv("QUELM_CONFIG")) saved_ = value;
        std::string pattern = (std::filesystem::temp_directory_path() / "quelm-config-XXXXXX").string();
        folder_ = mkdtemp(pattern.data());
        if (rolePassword) made_.setRolePassword(*rolePassword);
        if (offlinePassword) made_.setOfflineAccountPassword(*offlinePassword);
        if (mailKey) made_.setMailKey(*mailKey);
        made_.save(file());
        written_ = contentOf(file());
        setenv("QUELM_CONFIG", file().c_str(), 1);
        settings::reloadModuleConfig();
    }
    ~ScopedModuleConfig() {
        if (saved_) setenv("QUELM_CONFIG", saved_->c_str(), 1);
        else unsetenv("QUELM_CONFIG");
        settings::reloadModuleConfig();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    ScopedModuleConfig(const ScopedModuleConfig&) = delete;
    ScopedModuleConfig& operator=(const ScopedModuleConfig&) = delete;

    // The file back as the object wrote it and QUELM_CONFIG back on it,
    // whatever a test changed; the process-wide settings are read again.
    void restore() {
        if (contentOf(file()) != written_) made_.save(file());
        setenv("QUELM_CONFIG", file().c_str(), 1);
        settings::reloadModuleConfig();
    }

    // Has the file give the wait for another user's save, in whole seconds;
    // the process-wide settings are read again.
    void setBusyTimeoutSeconds(int seconds) {
        made_.setBusyTimeoutSeconds(seconds);
        made_.save(file());
        written_ = contentOf(file());
        settings::reloadModuleConfig();
    }

    // The tests' passwords and the given mail key (none: no key).
    static ScopedModuleConfig withMailKey(std::optional<std::string> mailKey) {
        return ScopedModuleConfig(kTestRolePassword, kTestOfflinePassword, std::move(mailKey));
    }

private:
    std::filesystem::path file() const { return folder_ / "module.ini"; }
    static std::string contentOf(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream content;
        content << in.rdbuf();
        return content.str();
    }

    std::optional<std::string> saved_;
    std::filesystem::path folder_;
    settings::ModuleConfig made_;
    std::string written_;
};

}  // namespace quelm::testing_support
