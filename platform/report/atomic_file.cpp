#include "platform/report/atomic_file.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/core/exceptions.h"

namespace quelm::report {

std::string systemErrorText(int error) { return std::strerror(error); }

AtomicFile::AtomicFile(std::string target) : target_(std::move(target)) {
    std::string pattern = target_ + ".tmp-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    const int fd = mkstemp(buffer.data());
    if (fd < 0) {
        throw EInOutError("Cannot write '" + target_ + "': " + systemErrorText(errno));
    }
    ::close(fd);
    temporary_ = buffer.data();
}

AtomicFile::~AtomicFile() {
    if (!committed_) std::remove(temporary_.c_str());
}

void AtomicFile::commit() {
    if (std::rename(temporary_.c_str(), target_.c_str()) != 0) {
        throw EInOutError("Cannot write '" + target_ + "': " + systemErrorText(errno));
    }
    committed_ = true;
}

}  // namespace quelm::report
