#pragma once
// Errors of the platform, as a few distinct exception types.
//
// Every error carries the message text the user may be shown. The silent abort
// (EAbort, raised by Abort()) is the one exception that is never reported: the
// application object swallows it instead of passing it to its handler.
#include <stdexcept>
#include <string>

namespace quelm {

// Base of every platform error; what() is the message text.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    // The message text (same as what()).
    std::string message() const { return what(); }
};

// The silent abort: an operation refused after telling the user why.
class EAbort : public Exception {
public:
    EAbort() : Exception("Operation aborted") {}
    explicit EAbort(const std::string& message) : Exception(message) {}
};

// A database error (SQL, constraint, connection). code is the Oracle-style
// error number when one applies (e.g. 1400 for ORA-01400), 0 otherwise.
class EDatabaseError : public Exception {
public:
    explicit EDatabaseError(const std::string& message, int code = 0)
        : Exception(message), code_(code) {}
    int code() const { return code_; }
private:
    int code_;
};

// A value could not be converted (text to number or date, Null to Boolean...).
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// A file or device could not be read or written.
class EInOutError : public Exception {
public:
    using Exception::Exception;
};

// Raises the silent abort.
[[noreturn]] void Abort();

// The system's own text for an errno value ("No space left on device"), for
// messages.
std::string systemErrorText(int error);

}  // namespace quelm
