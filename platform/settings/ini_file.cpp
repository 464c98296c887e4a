#include "platform/settings/ini_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/core/exceptions.h"
#include "platform/core/text.h"
#include "platform/settings/file_text.h"

namespace quelm::settings {
namespace {

namespace fs = std::filesystem;

bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::string trimmed(std::string_view s) { return Trim(std::string(s)); }

bool hasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

std::string encodeValue(const std::string& value) {
    bool needsQuotes = !value.empty() &&
                       (static_cast<unsigned char>(value.front()) <= ' ' ||
                        static_cast<unsigned char>(value.back()) <= ' ' ||
                        (value.size() >= 2 && value.front() == '"' && value.back() == '"') ||
                        value == "\"");
    return needsQuotes ? "\"" + value + "\"" : value;
}

std::string decodeValue(std::string_view raw) {
    std::string value = trimmed(raw);
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    return value;
}

[[noreturn]] void fileError(const char* action, const fs::path& file, int error) {
    throw EInOutError(std::string("Cannot ") + action + " " + file.string() + ": " +
                      std::strerror(error));
}

}  // namespace

IniFile IniFile::parse(std::string_view text) {
    IniFile ini;
    ini.sections_.push_back(Section{});
    size_t current = 0;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        start = end + 1;

        std::string content = trimmed(line);
        if (content.size() >= 2 && content.front() == '[' && content.back() == ']') {
            std::string name = trimmed(std::string_view(content).substr(1, content.size() - 2));
            // A repeated section continues the first one.
            if (const Section* existing = ini.find(name)) {
                current = static_cast<size_t>(existing - ini.sections_.data());
            } else {
                ini.sections_.push_back(Section{name, {}});
                current = ini.sections_.size() - 1;
            }
            continue;
        }
        size_t equals = content.find('=');
        bool comment = content.empty() || content.front() == ';' || content.front() == '#';
        Section& section = ini.sections_[current];
        if (comment || equals == std::string::npos || equals == 0) {
            section.lines.push_back(Line{false, {}, std::string(line)});
            continue;
        }
        std::string key = trimmed(std::string_view(content).substr(0, equals));
        std::string value = decodeValue(std::string_view(content).substr(equals + 1));
        bool replaced = false;
        for (Line& existing : section.lines)
            if (existing.isEntry && sameName(existing.key, key)) {
                existing.value = value;  // the last occurrence wins
                replaced = true;
            }
        if (!replaced) section.lines.push_back(Line{true, key, value});
    }
    return ini;
}

IniFile IniFile::load(const fs::path& file) {
    std::optional<FileText> content = readSettingsFile(file);
    if (!content) return parse("");
    IniFile ini = parse(content->text);
    wipeText(content->text);
    return ini;
}

std::string IniFile::text() const {
    std::string out;
    for (const Section& section : sections_) {
        if (!section.name.empty() || &section != &sections_.front()) {
            // Sections are set apart by an empty line (kept when read back).
            if (!out.empty() && !out.ends_with("\n\n")) out += '\n';
            out += "[" + section.name + "]\n";
        }
        for (const Line& line : section.lines) {
            if (line.isEntry)
                out += line.key + "=" + encodeValue(line.value) + "\n";
            else
                out += line.value + "\n";
        }
    }
    return out;
}

void IniFile::save(const fs::path& file, fs::perms mode) const {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    std::error_code ec;
    if (!fs::exists(folder, ec)) {
        fs::create_directories(folder, ec);
        if (ec) fileError("create the folder of", file, ec.value());
        fs::permissions(folder, fs::perms::owner_all, ec);
    }
    std::string tmpl = (folder / ("." + file.filename().string() + ".XXXXXX")).string();
    int fd = ::mkstemp(tmpl.data());
    if (fd < 0) fileError("write", file, errno);
    const fs::path temporary = tmpl;
    auto fail = [&](int error) {
        ::close(fd);
        ::unlink(temporary.c_str());
        fileError("write", file, error);
    };
    if (::fchmod(fd, static_cast<mode_t>(mode)) != 0) fail(errno);
    const std::string content = text();
    size_t written = 0;
    while (written < content.size()) {
        ssize_t n = ::write(fd, content.data() + written, content.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            fail(errno);
        }
        written += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0) fail(errno);
    if (::close(fd) != 0) {
        int error = errno;
        ::unlink(temporary.c_str());
        fileError("write", file, error);
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        int error = errno;
        ::unlink(temporary.c_str());
        fileError("write", file, error);
    }
}

IniFile::Section* IniFile::find(std::string_view section) {
    for (Section& s : sections_)
        if (sameName(s.name, section)) return &s;
    return nullptr;
}

const IniFile::Section* IniFile::find(std::string_view section) const {
    for (const Section& s : sections_)
        if (sameName(s.name, section)) return &s;
    return nullptr;
}

bool IniFile::hasSection(std::string_view section) const {
    const Section* s = find(section);
    // The unnamed head section exists only when it holds keys.
    if (s && s->name.empty()) return !keys("").empty();
    return s != nullptr;
}

void IniFile::addSection(std::string_view section) {
    if (!find(section)) sections_.push_back(Section{std::string(section), {}});
}

std::vector<std::string> IniFile::sections() const {
    std::vector<std::string> names;
    for (const Section& s : sections_)
        if (hasSection(s.name)) names.push_back(s.name);
    return names;
}

std::vector<std::string> IniFile::keys(std::string_view section) const {
    std::vector<std::string> names;
    if (const Section* s = find(section))
        for (const Line& line : s->lines)
            if (line.isEntry) names.push_back(line.key);
    return names;
}

std::optional<std::string> IniFile::value(std::string_view section, std::string_view key) const {
    if (const Section* s = find(section))
        for (const Line& line : s->lines)
            if (line.isEntry && sameName(line.key, key)) return line.value;
    return std::nullopt;
}

std::string IniFile::readString(std::string_view section, std::string_view key,
                                const std::string& def) const {
    return value(section, key).value_or(def);
}

void IniFile::writeString(std::string_view section, std::string_view key, std::string_view value) {
    std::string cleanKey = trimmed(key);
    if (cleanKey.empty() || cleanKey.find('=') != std::string::npos || hasLineBreak(key) ||
        hasLineBreak(section) || section.find(']') != std::string_view::npos)
        throw EConvertError("Invalid INI key '" + std::string(key) + "' in section '" +
                            std::string(section) + "'");
    if (hasLineBreak(value))
        throw EConvertError("The value of INI key '" + cleanKey + "' cannot hold a line break");
    addSection(section);
    Section* s = find(section);
    for (Line& line : s->lines)
        if (line.isEntry && sameName(line.key, cleanKey)) {
            line.value = std::string(value);
            return;
        }
    s->lines.push_back(Line{true, cleanKey, std::string(value)});
}

bool IniFile::eraseKey(std::string_view section, std::string_view key) {
    Section* s = find(section);
    if (!s) return false;
    for (auto it = s->lines.begin(); it != s->lines.end(); ++it)
        if (it->isEntry && sameName(it->key, key)) {
            s->lines.erase(it);
            return true;
        }
    return false;
}

bool IniFile::eraseSection(std::string_view section) {
    for (auto it = sections_.begin(); it != sections_.end(); ++it)
        if (sameName(it->name, section)) {
            if (it->name.empty()) {
                bool had = !keys("").empty();
                it->lines.clear();
                return had;
            }
            sections_.erase(it);
            return true;
        }
    return false;
}

}  // namespace quelm::settings
