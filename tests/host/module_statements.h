#pragma once
// The module's SQL texts collected in tests/host/module_statements.sql.
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/file_content.h"

namespace quelm::testing_support {

struct ModuleStatement {
    std::string name;
    std::string text;
};

inline std::vector<ModuleStatement> moduleStatements() {
    std::vector<ModuleStatement> statements;
    std::istringstream in(readFile(std::filesystem::path(QUELM_SOURCE_DIR) / "tests/host/module_statements.sql"));
    const std::string marker = "-- @statement ";
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(marker, 0) == 0) {
            statements.push_back({line.substr(marker.size()), ""});
        } else if (!statements.empty()) {
            statements.back().text += line + "\n";
        }
    }
    for (ModuleStatement& s : statements) {
        while (!s.text.empty() && s.text.back() == '\n') s.text.pop_back();
    }
    return statements;
}

// One of them by name; an empty text when there is none.
inline std::string moduleStatement(const std::string& name) {
    for (const ModuleStatement& s : moduleStatements()) {
        if (s.name == name) return s.text;
    }
    return {};
}

}  // namespace quelm::testing_support
