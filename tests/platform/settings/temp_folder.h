/*
 * Constructors here change the disk or the environment and destructors undo it, so a test that
 * returns early still cleans up.
 */
#pragma once
// Test helpers: a temporary folder removed at the end, and an environment
// variable set for the duration of a test.
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>

namespace quelm::settings::testing {

class TempFolder {
public:
    TempFolder() {
        // mkdtemp replaces the six X in place, so it needs a writable string.
        std::string tmpl = (std::filesystem::temp_directory_path() / "quelm-settings-XXXXXX").string();
        path_ = ::mkdtemp(tmpl.data());
    }
    ~TempFolder() {
        std::error_code ec;
        // The error code form reports failure without throwing, which a destructor must not do.
        std::filesystem::remove_all(path_, ec);
    }
    // A copy would delete the folder under the original.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* old = ::getenv(name)) saved_ = old;
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (saved_)
            ::setenv(name_.c_str(), saved_->c_str(), 1);
        else
            ::unsetenv(name_.c_str());
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name_;
    // Holds nothing when the variable was unset before, which differs from set to an empty text.
    std::optional<std::string> saved_;
};

}  // namespace quelm::settings::testing
