#include "platform/db/lines.h"

#include "platform/core/exceptions.h"
#include "platform/core/text.h"

namespace quelm::db {

Lines::Lines(std::initializer_list<std::string> lines) : lines_(lines) {}

Lines& Lines::operator=(const Lines& other) {
    if (this != &other) assign(other);
    return *this;
}

void Lines::checkIndex(int index, bool allowEnd) const {
    int limit = allowEnd ? count() : count() - 1;
    if (index < 0 || index > limit)
        throw Exception("List index out of bounds (" + std::to_string(index) + ")");
}

const std::string& Lines::operator[](int index) const {
    checkIndex(index, false);
    return lines_[index];
}

void Lines::changed() {
    if (onChange) onChange();
}

void Lines::set(int index, std::string line) {
    checkIndex(index, false);
    lines_[index] = std::move(line);
    changed();
}

void Lines::add(std::string line) {
    lines_.push_back(std::move(line));
    changed();
}

void Lines::insert(int index, std::string line) {
    checkIndex(index, true);
    lines_.insert(lines_.begin() + index, std::move(line));
    changed();
}

void Lines::remove(int index) {
    checkIndex(index, false);
    lines_.erase(lines_.begin() + index);
    changed();
}

void Lines::clear() {
    lines_.clear();
    changed();
}

void Lines::assign(const Lines& other) {
    lines_ = other.lines_;
    changed();
}

int Lines::indexOf(const std::string& text) const {
    for (int i = 0; i < count(); ++i)
        if (SameText(lines_[i], text)) return i;
    return -1;
}

std::string Lines::text() const {
    std::string out;
    for (const auto& line : lines_) {
        out += line;
        out += "\r\n";
    }
    return out;
}

void Lines::setText(const std::string& text) {
    std::vector<std::string> parsed;
    const char* at = text.data();
    const char* const end = at + text.size();
    while (at < end) {
        const char* lineEnd = at;
        while (lineEnd < end && *lineEnd != '\r' && *lineEnd != '\n') ++lineEnd;
        parsed.emplace_back(at, lineEnd);
        if (lineEnd == end) break;
        at = lineEnd + (*lineEnd == '\r' && lineEnd + 1 < end && lineEnd[1] == '\n' ? 2 : 1);
    }
    lines_ = std::move(parsed);
    changed();
}

int Lines::indexOfName(const std::string& name) const {
    for (int i = 0; i < count(); ++i) {
        auto eq = lines_[i].find('=');
        if (eq != std::string::npos && SameText(lines_[i].substr(0, eq), name)) return i;
    }
    return -1;
}

std::string Lines::nameAt(int index) const {
    const std::string& line = (*this)[index];
    auto eq = line.find('=');
    return eq == std::string::npos ? line : line.substr(0, eq);
}

std::string Lines::valueAt(int index) const {
    const std::string& line = (*this)[index];
    auto eq = line.find('=');
    return eq == std::string::npos ? std::string() : line.substr(eq + 1);
}

std::string Lines::value(const std::string& name) const {
    int i = indexOfName(name);
    return i < 0 ? std::string() : valueAt(i);
}

void Lines::setValue(const std::string& name, const std::string& value) {
    int i = indexOfName(name);
    if (value.empty()) {
        if (i >= 0) remove(i);
        return;
    }
    if (i >= 0)
        set(i, name + "=" + value);
    else
        add(name + "=" + value);
}

}  // namespace quelm::db
