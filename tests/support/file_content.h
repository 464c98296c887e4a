#pragma once
// Whole-file reads and writes for checks on written files.
#include <fstream>
#include <sstream>
#include <string>

namespace quelm::testing_support {

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

inline void writeFile(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary);
    out << content;
}

}  // namespace quelm::testing_support
