#pragma once
// Runs the built quelm-host program as a user or a script would.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/file_content.h"

namespace quelm::testing_support {

struct ProcessResult {
    int exitCode = -1;
    std::string out;
    std::string err;
    int signal = 0;  // the signal that ended it, 0 when it exited
};

// The built quelm-host.
inline std::filesystem::path builtHostProgram() {
    return std::filesystem::path(QUELM_BINARY_DIR) / "host" / "quelm-host";
}

// Runs quelm-host (the built one, or a copy of it) with the arguments;
// standard output and error are captured through files of the folder.
inline ProcessResult runHost(const std::vector<std::string>& arguments, const std::filesystem::path& folder,
                             const std::filesystem::path& program = builtHostProgram()) {
    const std::filesystem::path out = folder / "stdout.txt";
    const std::filesystem::path err = folder / "stderr.txt";
    pid_t child = ::fork();
    if (child == 0) {
        int outFd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        int errFd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (outFd < 0 || errFd < 0 || ::dup2(outFd, 1) < 0 || ::dup2(errFd, 2) < 0) _exit(126);
        std::vector<char*> argv;
        std::string name = program.string();
        argv.push_back(name.data());
        std::vector<std::string> copies = arguments;
        for (std::string& a : copies) argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(name.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ProcessResult result;
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    result.out = readFile(out);
    result.err = readFile(err);
    return result;
}

}  // namespace quelm::testing_support
