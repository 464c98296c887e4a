#pragma once
// A file every test process of one build tree may share: built by the first
// process that asks for it, kept in the build tree and reused by the others
// (ctest runs every test in a process of its own). The file is named after
// the test program, the name given and a fingerprint of the build's own
// binaries the process runs (each one's size and modification time), so a
// rebuilt program, platform library or module twin builds it again. One
// process builds at a time (a lock file); the others wait and take it.
#include <filesystem>
#include <functional>
#include <string>

namespace quelm::testing_support {

// The shared file called name: build(path) writes it when no process of
// these binaries has yet (path does not exist when it is called).
std::filesystem::path sharedTemplate(const std::string& name,
                                     const std::function<void(const std::filesystem::path&)>& build);

}  // namespace quelm::testing_support
