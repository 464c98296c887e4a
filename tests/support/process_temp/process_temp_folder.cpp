// Every test process works in a temporary folder of its own.
//
// ctest runs the test cases as separate processes side by side, and the
// module writes some files under fixed names in the user's temporary folder
// (the purchase order's PDF, the order's pictures, the technical sheets).
// Two processes sharing /tmp would overwrite and remove each other's files,
// so before main() each process points TMPDIR at a fresh folder of its own
// and removes it, with everything in it, when it exits. Programs the tests
// start (quelm-host) inherit the folder.
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace {

class ProcessTempFolder {
public:
    ProcessTempFolder() : owner_(::getpid()) {
        std::error_code error;
        std::filesystem::path base = std::filesystem::temp_directory_path(error);
        if (error) base = "/tmp";
        std::string pattern = (base / "quelm-proc-XXXXXX").string();
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        if (!::mkdtemp(buffer.data())) {
            std::perror("quelm tests: cannot make the process's temporary folder");
            return;
        }
        path_ = buffer.data();
        ::setenv("TMPDIR", path_.c_str(), 1);
    }
    ~ProcessTempFolder() {
        // A child that left through exit() after fork() must not remove the
        // parent's folder.
        if (path_.empty() || ::getpid() != owner_) return;
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ProcessTempFolder(const ProcessTempFolder&) = delete;
    ProcessTempFolder& operator=(const ProcessTempFolder&) = delete;

private:
    pid_t owner_;
    std::filesystem::path path_;
};

const ProcessTempFolder processTempFolder;

}  // namespace
