#pragma once
// A file written beside its target and moved over it only once complete.
#include <string>

namespace quelm::report {

class AtomicFile {
public:
    // Reserves a temporary name in the target's folder; raises EInOutError
    // when the folder cannot be written.
    explicit AtomicFile(std::string target);
    // Removes the temporary file unless commit() succeeded.
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Where to write the content.
    const std::string& temporaryPath() const { return temporary_; }
    // Moves the temporary file over the target; raises EInOutError on failure.
    void commit();

private:
    std::string target_;
    std::string temporary_;
    bool committed_ = false;
};

// The text of errno for messages.
std::string systemErrorText(int error);

}  // namespace quelm::report
