/*
 * Holds an INI file as an ordered list of sections, each an ordered list of lines, so that
 * comments and unrecognised lines are written back where they stood. parse() builds this and
 * text() turns it back into a file. Lookups go through maps from the folded name to a position in
 * the vectors; an erasure shifts the positions, so the maps must be rebuilt after it. In a parsed
 * file the first section is the unnamed head, which takes the lines before the first header.
 */
#include "platform/settings/ini_file.h"

#include <cerrno>
#include <cstring>

#include "platform/core/exceptions.h"
#include "platform/core/output_file.h"
#include "platform/core/text.h"
#include "platform/settings/file_text.h"

namespace quelm::settings {
namespace {

namespace fs = std::filesystem;

// The name as sections and keys compare it (ASCII letters in lower case).
std::string folded(std::string_view name) {
    // Bytes outside A to Z stay as they are, whatever the locale, so accented letters still differ
    // by case.
    std::string out(name);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string trimmed(std::string_view s) { return Trim(std::string(s)); }

bool hasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

// Quotes a value that decodeValue() would otherwise change: one with blanks at its ends, or one
// that already has quotes around it. The value "x" with its quotes is written as ""x"", and
// reading takes one pair off again. The casts to unsigned char keep UTF-8 bytes, negative where
// char is signed, from passing as blanks.
std::string encodeValue(const std::string& value) {
    bool needsQuotes = !value.empty() &&
                       (static_cast<unsigned char>(value.front()) <= ' ' ||
                        static_cast<unsigned char>(value.back()) <= ' ' ||
                        (value.size() >= 2 && value.front() == '"' && value.back() == '"') ||
                        value == "\"");
    return needsQuotes ? "\"" + value + "\"" : value;
}

// Takes off one pair of outer quotes at most, after trimming, so blanks inside the quotes survive.
// Quotes within the value are not escaped and stay as they are.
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
    // The head section must exist before the first line is read, because lines go to
    // sections_[current] from the start. Its empty name is indexed too, so a "[]" header leads
    // back to it.
    ini.appendSection({});
    // An index rather than a pointer, since appending a section may move the others in memory.
    size_t current = 0;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // For a last line without a line break, end is text.size(), so start passes the size and
        // the loop ends.
        start = end + 1;

        std::string content = trimmed(line);
        if (content.size() >= 2 && content.front() == '[' && content.back() == ']') {
            std::string name = trimmed(std::string_view(content).substr(1, content.size() - 2));
            // A repeated section continues the first one.
            if (const Section* existing = ini.find(name)) {
                current = static_cast<size_t>(existing - ini.sections_.data());
            } else {
                ini.appendSection(std::move(name));
                current = ini.sections_.size() - 1;
            }
            continue;
        }
        size_t equals = content.find('=');
        bool comment = content.empty() || content.front() == ';' || content.front() == '#';
        Section& section = ini.sections_[current];
        // Comments, blank lines and lines without a key before '=' are kept untrimmed for text()
        // to write back. A ';' further along starts no comment: "a=1 ; x" gives the value "1 ; x".
        if (comment || equals == std::string::npos || equals == 0) {
            section.lines.push_back(Line{false, {}, std::string(line)});
            continue;
        }
        std::string key = trimmed(std::string_view(content).substr(0, equals));
        std::string value = decodeValue(std::string_view(content).substr(equals + 1));
        // The position is taken before the line is pushed, so it is the index the new line will
        // get. For a repeated key the first spelling and place stay: "Key=1" followed by "KEY=2"
        // leaves one line, "Key=2".
        auto [at, added] = section.entries.try_emplace(folded(key), section.lines.size());
        if (added)
            section.lines.push_back(Line{true, std::move(key), std::move(value)});
        else
            section.lines[at->second].value = std::move(value);  // the last occurrence wins
    }
    return ini;
}

IniFile IniFile::load(const fs::path& file) {
    std::optional<FileText> content = readSettingsFile(file);
    // A missing file gives the same result as an empty one; other read failures raise EInOutError
    // from readSettingsFile().
    if (!content) return parse("");
    IniFile ini = parse(content->text);
    // The parsed lines hold their own copies, so the raw text can be overwritten here.
    wipeText(content->text);
    return ini;
}

// Line ends come out as "\n" and blanks around keys are gone: "a=1", "[ S ]", "b = 2" becomes
// "a=1", an empty line, "[S]", "b=2". When read back, that empty line belongs to the section
// before it, so the next writing finds it there and adds no second one.
std::string IniFile::text() const {
    std::string out;
    for (const Section& section : sections_) {
        // Only an unnamed section in first place goes without a header; elsewhere its lines would
        // fall to the section above.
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
    // Only a folder created here is restricted to its owner; one that already exists keeps its
    // permissions.
    if (!fs::exists(folder, ec)) {
        fs::create_directories(folder, ec);
        if (ec) fileError("create the folder of", file, ec.value());
        fs::permissions(folder, fs::perms::owner_all, ec);
    }
    OutputFile out(file, "the settings file", static_cast<mode_t>(mode));
    // A device or a pipe in the file's place is no settings file.
    if (out.writesInPlace() && !fs::is_regular_file(file, ec)) fileError("write", file, EINVAL);
    out.write(text());
    out.commit();
}

// The pointer leads into lines and holds only until a line is added or erased.
const IniFile::Line* IniFile::Section::entry(std::string_view key) const {
    auto found = entries.find(folded(key));
    return found == entries.end() ? nullptr : &lines[found->second];
}

// The index is taken before the push. emplace does not replace an existing key, so the caller must
// have checked that the key is new.
void IniFile::Section::append(Line line) {
    if (line.isEntry) entries.emplace(folded(line.key), lines.size());
    lines.push_back(std::move(line));
}

void IniFile::Section::reindex() {
    entries.clear();
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].isEntry) entries.emplace(folded(lines[i].key), i);
}

// The name is folded for the index before it is moved into the section. Callers make sure it is
// not there yet, as emplace would keep the old position; the returned reference ends with the next
// append.
IniFile::Section& IniFile::appendSection(std::string name) {
    sectionIndex_.emplace(folded(name), sections_.size());
    sections_.push_back(Section{std::move(name), {}, {}});
    return sections_.back();
}

void IniFile::reindexSections() {
    sectionIndex_.clear();
    for (size_t i = 0; i < sections_.size(); ++i) sectionIndex_.emplace(folded(sections_[i].name), i);
}

// The pointer is good until a section is added or erased, which is why writeString() calls this
// after addSection().
IniFile::Section* IniFile::find(std::string_view section) {
    auto found = sectionIndex_.find(folded(section));
    return found == sectionIndex_.end() ? nullptr : &sections_[found->second];
}

const IniFile::Section* IniFile::find(std::string_view section) const {
    auto found = sectionIndex_.find(folded(section));
    return found == sectionIndex_.end() ? nullptr : &sections_[found->second];
}

// A named section counts even without keys, whereas a head holding only comments does not.
bool IniFile::hasSection(std::string_view section) const {
    const Section* s = find(section);
    // The unnamed head section exists only when it holds keys.
    if (s && s->name.empty()) return !keys("").empty();
    return s != nullptr;
}

void IniFile::addSection(std::string_view section) {
    if (!find(section)) appendSection(std::string(section));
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

// A key with an empty value gives an empty string, not nullopt, so readString() falls back to def
// only when the key is missing.
std::optional<std::string> IniFile::value(std::string_view section, std::string_view key) const {
    if (const Section* s = find(section))
        if (const Line* line = s->entry(key)) return line->value;
    return std::nullopt;
}

std::string IniFile::readString(std::string_view section, std::string_view key,
                                const std::string& def) const {
    return value(section, key).value_or(def);
}

// The checks come before the first change, so a rejected call leaves the contents as they were. A
// key "a=b" with value "c" would be read back as key "a" with value "b=c", and a line break would
// split the entry in two.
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
    if (auto found = s->entries.find(folded(cleanKey)); found != s->entries.end()) {
        // An existing key keeps its place and its spelling in the file; a new one goes after the
        // section's last line, comments included.
        s->lines[found->second].value = std::string(value);
        return;
    }
    s->append(Line{true, cleanKey, std::string(value)});
}

bool IniFile::eraseKey(std::string_view section, std::string_view key) {
    Section* s = find(section);
    if (!s) return false;
    auto found = s->entries.find(folded(key));
    if (found == s->entries.end()) return false;
    s->lines.erase(s->lines.begin() + static_cast<std::ptrdiff_t>(found->second));
    // With lines a, b, c, erasing b moves c from 2 to 1 while the map still says 2. Comment lines
    // next to the key stay.
    s->reindex();
    return true;
}

bool IniFile::eraseSection(std::string_view section) {
    Section* s = find(section);
    if (!s) return false;
    // The head is emptied but not removed, so that it stays in first place for text(). Its
    // comments go as well, yet the result tells only whether it held keys.
    if (s->name.empty()) {
        bool had = !s->entries.empty();
        s->lines.clear();
        s->entries.clear();
        return had;
    }
    // The comments inside a named section go with it. Later sections move down by one, hence the
    // new index.
    sections_.erase(sections_.begin() + (s - sections_.data()));
    reindexSections();
    return true;
}

}  // namespace quelm::settings
