#pragma once
// The host program's print command, called in the test's own process with
// its output captured, the module as a host process finds it
// (host_process_module.h).
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/certificate_forms/print_command.h"
#include "support/host_process_module.h"

namespace quelm::printing::testing_print_command {

struct CommandResult {
    int status;
    std::string output;  // what the command wrote to stdout
    std::string errors;  // what the command wrote to stderr
};

// Runs the command line (arguments[0] is the program name).
inline CommandResult callPrintCommand(std::vector<std::string> arguments) {
    const testing_support::HostProcessModule freshModule;
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int status = host::runPrintCommand(static_cast<int>(argv.size()), argv.data());
    std::string output = testing::internal::GetCapturedStdout();
    return {status, std::move(output), testing::internal::GetCapturedStderr()};
}

}  // namespace quelm::printing::testing_print_command
