/*
 * Reads one script line from left to right through a single shared position, so each call
 * continues where the last one stopped and the order of calls decides what it sees. Spaces and
 * tabs before an argument are skipped, and malformed input ends in a ScriptError.
 */
#include "platform/ui/script_line.h"

#include <algorithm>

#include "platform/core/text.h"

namespace quelm::ui {

bool ScriptLine::atEnd() {
    skipBlanks();
    return pos_ >= text_.size();
}

std::string ScriptLine::word() {
    skipBlanks();
    if (pos_ < text_.size() && text_[pos_] == '"') return quoted();
    const size_t start = pos_;
    while (pos_ < text_.size() && text_[pos_] != ' ' && text_[pos_] != '\t') ++pos_;
    return text_.substr(start, pos_ - start);
}

// Tests for the end of the line rather than for an empty word, so an explicit "" counts as
// present.
std::string ScriptLine::required(const char* what) {
    if (atEnd()) throw ScriptError(std::string("missing ") + what);
    return word();
}

std::string ScriptLine::rest() {
    skipBlanks();
    if (pos_ < text_.size() && text_[pos_] == '"') {
        std::string value = quoted();
        if (!atEnd()) throw ScriptError("unexpected text after the quoted value");
        return value;
    }
    std::string value = TrimRight(text_.substr(std::min(pos_, text_.size())));
    pos_ = text_.size();
    return value;
}

bool ScriptLine::restIsQuoted() {
    skipBlanks();
    return pos_ < text_.size() && text_[pos_] == '"';
}

std::optional<std::pair<std::string, std::string>> ScriptLine::option(std::initializer_list<const char*> names) {
    skipBlanks();
    for (const char* name : names) {
        const std::string prefix = std::string(name) + "=";
        // The prefix includes the equals sign, so with the name row the text rows=2 does not
        // match. On a mismatch only blanks have been consumed, and word() can still read the same
        // text.
        if (text_.size() - pos_ < prefix.size() || !SameText(text_.substr(pos_, prefix.size()), prefix)) continue;
        pos_ += prefix.size();
        if (pos_ < text_.size() && text_[pos_] == '"') return std::make_pair(std::string(name), quoted());
        const size_t start = pos_;
        while (pos_ < text_.size() && text_[pos_] != ' ' && text_[pos_] != '\t') ++pos_;
        return std::make_pair(std::string(name), text_.substr(start, pos_ - start));
    }
    return std::nullopt;
}

void ScriptLine::done() {
    if (!atEnd()) throw ScriptError("unexpected text '" + text_.substr(pos_) + "'");
}

void ScriptLine::skipBlanks() {
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
}

std::string ScriptLine::quoted() {
    std::string value;
    ++pos_;
    while (pos_ < text_.size()) {
        const char c = text_[pos_++];
        if (c == '"') return value;
        // A backslash that ends the line has nothing to escape; it is kept, and the loop then ends
        // in the unterminated error.
        if (c != '\\' || pos_ >= text_.size()) {
            value += c;
            continue;
        }
        const char e = text_[pos_++];
        switch (e) {
            case 'n': value += '\n'; break;
            case 'r': value += '\r'; break;
            case 't': value += '\t'; break;
            default: value += e; break;
        }
    }
    throw ScriptError("unterminated quoted text");
}

}  // namespace quelm::ui
