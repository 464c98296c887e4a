#pragma once
// The demo database (made by `quelm-host demo-db` of the same build tree) and
// its configuration in a scratch folder removed with the object; the
// process's QUELM_CONFIG and QUELM_REGISTRY name the folder's files, so the
// host processes a benchmark starts use them.
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

#include "bench/process_run.h"

namespace quelm::bench {

struct DemoFolder {
    std::filesystem::path folder;
    std::filesystem::path database;

    explicit DemoFolder(const std::string& prefix) {
        namespace fs = std::filesystem;
        std::string pattern = (fs::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        folder = pattern;
        database = folder / "demo.db";
        ::setenv("QUELM_CONFIG", (folder / "module.ini").c_str(), 1);
        ::setenv("QUELM_REGISTRY", (folder / "registry.ini").c_str(), 1);
        runProcess({hostProgram(), "demo-db", "--db", database.string()});
    }
    ~DemoFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    DemoFolder(const DemoFolder&) = delete;
    DemoFolder& operator=(const DemoFolder&) = delete;
};

}  // namespace quelm::bench
