#pragma once
// Checks on written PDF files through the tools of poppler-utils, run
// without a shell.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace quelm::testing_support {

// Runs a program with arguments and returns its standard output; throws
// when it cannot start or exits with an error.
inline std::string runProgram(const std::vector<std::string>& argv) {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid;
    const int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        throw std::runtime_error("cannot start " + argv[0]);
    }
    std::string output;
    char buffer[4096];
    ssize_t n;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0) output.append(buffer, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error(argv[0] + " failed");
    return output;
}

// "Pages:" and "Page size:" of pdfinfo.
struct PdfInfo {
    int pages = 0;
    double width = 0, height = 0;  // points
};

inline PdfInfo pdfInfo(const std::string& path) {
    std::istringstream info(runProgram({"pdfinfo", path}));
    PdfInfo result;
    bool counted = false;
    std::string line;
    while (std::getline(info, line)) {
        if (line.rfind("Pages:", 0) == 0) {
            result.pages = std::stoi(line.substr(6));
            counted = true;
        }
        if (line.rfind("Page size:", 0) == 0) {
            std::istringstream size(line.substr(10));
            std::string by;
            size >> result.width >> by >> result.height;
        }
    }
    if (!counted) throw std::runtime_error("no page count in pdfinfo output");
    return result;
}

inline int pdfPageCount(const std::string& path) { return pdfInfo(path).pages; }

// Text of one page (1-based) of a PDF file, layout kept (pdftotext).
inline std::string pdfPageText(const std::string& path, int page) {
    const std::string n = std::to_string(page);
    return runProgram({"pdftotext", "-f", n, "-l", n, "-layout", path, "-"});
}

}  // namespace quelm::testing_support
