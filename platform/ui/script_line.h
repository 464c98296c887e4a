#pragma once
// One line of a driver script split into its arguments: words (a word may
// be "quoted"), options written NAME=VALUE, and a last value that is either
// one quoted string or the rest of the line. The script driver hands the
// line after the command word to the command, also to the commands a
// program adds (ScriptDriver::addCommand). A malformed line raises
// ScriptError, which the driver reports with the line's number.
#include <optional>
#include <string>
#include <utility>

#include "platform/core/exceptions.h"

namespace quelm::ui {

class ScriptError : public Exception {
public:
    using Exception::Exception;
};

class ScriptLine {
public:
    explicit ScriptLine(std::string text) : text_(std::move(text)) {}

    // Nothing but blanks is left.
    bool atEnd();
    // The next word ("quoted" words may hold blanks); empty at the end.
    std::string word();
    // The next word, which must be there (ScriptError "missing <what>").
    std::string required(const char* what);
    // The rest of the line: one quoted string (with \" \\ \n \r \t escapes)
    // or the raw rest, trimmed.
    std::string rest();
    // The rest is a quoted string (so a value that reads like a keyword stays a value).
    bool restIsQuoted();
    // The next word when it is the option NAME=VALUE with one of the names
    // (case-insensitive): the name as listed and the value (VALUE may be
    // "quoted"); nothing read otherwise.
    std::optional<std::pair<std::string, std::string>> option(std::initializer_list<const char*> names);
    // ScriptError when anything is left.
    void done();

private:
    void skipBlanks();
    std::string quoted();

    std::string text_;
    size_t pos_ = 0;
};

}  // namespace quelm::ui
