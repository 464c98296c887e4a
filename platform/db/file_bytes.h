#pragma once
// Whole-file reads and writes for large objects.
#include <string>

namespace quelm::db {

// The bytes of the file at path; EInOutError naming the file when it cannot
// be read.
std::string readFileBytes(const std::string& path);
// Writes bytes to path, replacing the file; EInOutError when it cannot.
void writeFileBytes(const std::string& path, const std::string& bytes);

}  // namespace quelm::db
