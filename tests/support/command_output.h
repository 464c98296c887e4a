#pragma once
// What a shell command writes to its standard output, for the tests that
// run quelm-host and read what it prints.
#include <cstdio>
#include <memory>
#include <string>

namespace quelm::testing_support {

// The command's standard output, whole; empty when it cannot be started.
inline std::string commandOutput(const std::string& command) {
    std::string output;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return output;
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe.get())) output += buffer;
    return output;
}

}  // namespace quelm::testing_support
