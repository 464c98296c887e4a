/*
 * Runs an external program to its end and prepares the argument list for one. CommandForFile puts
 * a file name into a configured command; RunProgramAndWait starts such a list as a child process,
 * waits, and reports a failed start, a failed wait or an abnormal end as EInOutError.
 */
#include "platform/core/waited_program.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "platform/core/exceptions.h"

extern char** environ;

namespace quelm {

int RunProgramAndWait(const std::vector<std::string>& arguments) {
    if (arguments.empty() || arguments[0].empty()) throw EInOutError("Nenhum programa a executar");
    // posix_spawnp takes writable char pointers, so argv points into this copy; texts must stay
    // unchanged while argv is in use.
    std::vector<std::string> texts = arguments;
    std::vector<char*> argv;
    for (std::string& text : texts) argv.push_back(text.data());
    argv.push_back(nullptr);
    // What the caller wrote comes before what the program writes.
    std::cout.flush();
    std::fflush(nullptr);
    pid_t child = 0;
    const int error = posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ);
    if (error != 0)
        throw EInOutError("Não foi possível executar o programa '" + arguments[0] + "': " + std::strerror(error));
    int status = 0;
    // A signal handled by this process can interrupt the wait with EINTR while the child still
    // runs, so the wait is repeated.
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            throw EInOutError("O programa '" + arguments[0] + "' foi perdido: " + std::strerror(errno));
    }
    if (!WIFEXITED(status)) throw EInOutError("O programa '" + arguments[0] + "' foi interrompido");
    return WEXITSTATUS(status);
}

std::vector<std::string> CommandForFile(const std::vector<std::string>& command, const std::string& file) {
    std::vector<std::string> arguments;
    bool placed = false;
    for (const std::string& argument : command) {
        // Only a whole argument matches: "--in={file}" is kept as written and the file is then
        // added at the end.
        const bool isFile = argument == "{file}";
        arguments.push_back(isFile ? file : argument);
        placed = placed || isFile;
    }
    if (!placed) arguments.push_back(file);
    return arguments;
}

}  // namespace quelm
