#pragma once
// Runs work (a function, or the built quelm-host) in a child process under
// a memory cap, bounded in time, the way a hostile input is tried: did it
// end by itself within the time, how, and what did it say.
//
// The cap is the child's address space (RLIMIT_AS, as `ulimit -v` sets
// it). Under AddressSanitizer, whose shadow memory alone takes terabytes of
// address space, quelm-host gets the sanitizer's own resident-memory limit
// instead (hard_rss_limit_mb), set the cap above what the sanitized host
// holds for an ordinary run (kSanitizedHostMemory: some 650 MiB, shadow and
// quarantine included); a function run in a forked test process gets none.
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "support/file_content.h"
#include "support/host_child.h"

namespace quelm::testing_support {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kUnderAddressSanitizer = true;
#else
inline constexpr bool kUnderAddressSanitizer = false;
#endif

inline constexpr uint64_t kDefaultMemoryCap = 512ull << 20;
inline constexpr uint64_t kSanitizedHostMemory = 1024ull << 20;

struct CappedResult {
    bool finished = false;  // ended by itself within the time
    bool exited = false;    // by exit (not by a signal)
    int exitCode = -1;
    int signal = 0;
    std::string out;  // what the work returned / the program's standard output
    std::string err;  // the program's standard error
    double seconds = 0;
};

namespace capped_detail {

inline void limitAddressSpace(uint64_t cap) {
    if (kUnderAddressSanitizer) return;
    const rlimit limit{cap, cap};
    setrlimit(RLIMIT_AS, &limit);
}

// Waits for the child until the time is up (then kills it).
inline void await(pid_t child, std::chrono::seconds timeout, CappedResult& result,
                  std::chrono::steady_clock::time_point started) {
    int status = 0;
    const auto deadline = started + timeout;
    for (;;) {
        const pid_t done = waitpid(child, &status, WNOHANG);
        if (done == child) {
            result.finished = true;
            break;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    result.exited = WIFEXITED(status);
    result.exitCode = result.exited ? WEXITSTATUS(status) : -1;
    result.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
}

}  // namespace capped_detail

// Runs work in a forked child under the cap. The child exits 0 with what
// work returned, or 1 with "exception: " and the text of what it raised.
inline CappedResult runCapped(const std::function<std::string()>& work, std::chrono::seconds timeout,
                              uint64_t cap = kDefaultMemoryCap) {
    std::string pattern = (std::filesystem::temp_directory_path() / "quelm-capped-XXXXXX").string();
    const int file = mkstemp(pattern.data());
    const auto started = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        capped_detail::limitAddressSpace(cap);
        int code = 0;
        std::string said;
        try {
            said = work();
        } catch (const std::exception& error) {
            said = std::string("exception: ") + error.what();
            code = 1;
        } catch (...) {
            said = "exception";
            code = 1;
        }
        if (::write(file, said.data(), said.size()) < 0) code = 3;
        _exit(code);
    }
    CappedResult result;
    capped_detail::await(child, timeout, result, started);
    ::close(file);
    result.out = readFile(pattern);
    ::unlink(pattern.c_str());
    return result;
}

// Runs quelm-host with the arguments under the cap; its output goes
// through files of the folder.
inline CappedResult runHostCapped(const std::vector<std::string>& arguments, const std::filesystem::path& folder,
                                  std::chrono::seconds timeout, uint64_t cap = kDefaultMemoryCap) {
    const std::filesystem::path out = folder / "capped-stdout.txt";
    const std::filesystem::path err = folder / "capped-stderr.txt";
    const auto started = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        if (kUnderAddressSanitizer) {
            const char* given = getenv("ASAN_OPTIONS");
            const std::string options = std::string(given ? given : "") + (given && *given ? ":" : "") +
                                        "hard_rss_limit_mb=" + std::to_string((cap + kSanitizedHostMemory) >> 20);
            setenv("ASAN_OPTIONS", options.c_str(), 1);
        }
        capped_detail::limitAddressSpace(cap);
        becomeHost(arguments, out, err);
    }
    CappedResult result;
    capped_detail::await(child, timeout, result, started);
    result.out = readFile(out);
    result.err = readFile(err);
    return result;
}

}  // namespace quelm::testing_support
