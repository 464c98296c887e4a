#include "platform/dotmatrix/print_move_journal.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>

#include "platform/core/output_file.h"

namespace quelm::dotmatrix {
namespace {

namespace fs = std::filesystem;

// The journal's first line; a file without it was not written here.
constexpr const char* kHeading = "quelm print move 1";
constexpr const char* kJournalName = "journal";
constexpr const char* kNewJournalName = "journal.new";
// No journal of a print comes near this; a larger file is not one.
constexpr std::streamsize kLargestJournal = 1 << 20;

// A field of a line: its bytes with '%', blanks and control characters as %XX.
std::string encoded(const std::string& text) {
    static const char* kHex = "0123456789ABCDEF";
    std::string out;
    for (const unsigned char c : text) {
        if (c == '%' || c <= ' ' || c == 0x7f) {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::optional<std::string> decoded(const std::string& field) {
    std::string out;
    for (size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '%') {
            out += field[i];
            continue;
        }
        if (i + 2 >= field.size()) return std::nullopt;
        const std::string hex = field.substr(i + 1, 2);
        if (hex.find_first_not_of("0123456789ABCDEF") != std::string::npos) return std::nullopt;
        out += static_cast<char>(std::stoi(hex, nullptr, 16));
        i += 2;
    }
    return out;
}

// A file's name alone, as the print's files and the output folder's are.
bool isPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

// The new content of a linked file lies beside its target, under the name
// an output file makes there.
bool liesBesideItsTarget(const PrintMoveJournal::Replaced& replaced) {
    const std::string prefix = replaced.target.filename().string() + ".tmp-";
    return replaced.newFile.is_absolute() && replaced.target.is_absolute() &&
           replaced.newFile.parent_path() == replaced.target.parent_path() &&
           replaced.newFile.filename().string().rfind(prefix, 0) == 0;
}

bool isFile(const fs::path& path, const FileIdentity& file) { return identityOf(path) == file; }

bool isThere(const fs::path& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

// Renames from over to, unless something is at `to` (kept: it was put
// there since).
bool putBackWithoutReplacing(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno == EEXIST) return true;  // left where it is, with the private folder
    if (errno != EINVAL && errno != ENOSYS) return false;
    if (isThere(to)) return true;  // a file system without the flag
    return ::rename(from.c_str(), to.c_str()) == 0;
}

std::string identityText(const FileIdentity& file) {
    return std::to_string(file.device) + " " + std::to_string(file.inode);
}

}  // namespace

std::optional<FileIdentity> identityOf(const fs::path& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) return std::nullopt;
    return FileIdentity{info.st_dev, info.st_ino};
}

int writeJournal(const fs::path& privateFolder, const PrintMoveJournal& journal) {
    std::ostringstream text;
    text << kHeading << '\n';
    text << "folder " << identityText(journal.folder) << '\n';
    text << "phase " << (journal.allMovedIn ? "moved" : "moving") << '\n';
    for (const std::string& name : journal.takenOut) text << "out " << encoded(name) << '\n';
    for (const auto& in : journal.movedIn) text << "in " << identityText(in.file) << ' ' << encoded(in.name) << '\n';
    for (const auto& replaced : journal.replaced)
        text << "link " << identityText(replaced.file) << ' ' << encoded(replaced.newFile.string()) << ' '
             << encoded(replaced.target.string()) << '\n';
    text << "end\n";
    const std::string bytes = text.str();

    const fs::path file = privateFolder / kNewJournalName;
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return errno;
    int error = 0;
    for (size_t done = 0; done < bytes.size() && error == 0;) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
            error = n < 0 ? errno : EIO;
        else
            done += static_cast<size_t>(n);
    }
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(file.c_str(), (privateFolder / kJournalName).c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(file.c_str());
        return error;
    }
    syncFolder(privateFolder);
    return 0;
}

bool holdsJournal(const fs::path& privateFolder) { return isThere(privateFolder / kJournalName); }

std::optional<PrintMoveJournal> readJournal(const fs::path& privateFolder) {
    std::ifstream in(privateFolder / kJournalName, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes(static_cast<size_t>(kLargestJournal) + 1, '\0');
    in.read(bytes.data(), kLargestJournal + 1);
    if (in.gcount() > kLargestJournal) return std::nullopt;
    bytes.resize(static_cast<size_t>(in.gcount()));

    std::istringstream lines(bytes);
    std::string line;
    if (!std::getline(lines, line) || line != kHeading) return std::nullopt;
    PrintMoveJournal journal;
    bool folder = false, phase = false, ended = false;
    while (!ended && std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string kind;
        fields >> kind;
        if (kind == "folder") {
            folder = static_cast<bool>(fields >> journal.folder.device >> journal.folder.inode);
        } else if (kind == "phase") {
            std::string value;
            fields >> value;
            phase = value == "moving" || value == "moved";
            journal.allMovedIn = value == "moved";
        } else if (kind == "out") {
            std::string field;
            fields >> field;
            const auto name = decoded(field);
            if (!name || !isPlainName(*name)) return std::nullopt;
            journal.takenOut.push_back(*name);
        } else if (kind == "in") {
            PrintMoveJournal::MovedIn in;
            std::string field;
            if (!(fields >> in.file.device >> in.file.inode >> field)) return std::nullopt;
            const auto name = decoded(field);
            if (!name || !isPlainName(*name)) return std::nullopt;
            in.name = *name;
            journal.movedIn.push_back(in);
        } else if (kind == "link") {
            PrintMoveJournal::Replaced replaced;
            std::string newFile, target;
            if (!(fields >> replaced.file.device >> replaced.file.inode >> newFile >> target)) return std::nullopt;
            const auto newPath = decoded(newFile), targetPath = decoded(target);
            if (!newPath || !targetPath) return std::nullopt;
            replaced.newFile = *newPath;
            replaced.target = *targetPath;
            if (!liesBesideItsTarget(replaced)) return std::nullopt;
            journal.replaced.push_back(replaced);
        } else if (kind == "end") {
            ended = true;
        } else {
            return std::nullopt;
        }
    }
    if (!folder || !phase || !ended) return std::nullopt;
    return journal;
}

void removeJournal(const fs::path& privateFolder) {
    ::unlink((privateFolder / kJournalName).c_str());
    syncFolder(privateFolder);
}

bool undoMove(const PrintMoveJournal& journal, const fs::path& outputFolder, const fs::path& privateFolder) {
    bool whole = true;
    const fs::path staged = privateFolder / "print";
    for (auto in = journal.movedIn.rbegin(); in != journal.movedIn.rend(); ++in) {
        const fs::path moved = outputFolder / in->name;
        if (!isThere(staged / in->name) && isFile(moved, in->file) && ::rename(moved.c_str(), (staged / in->name).c_str()) != 0)
            whole = false;
    }
    const fs::path aside = privateFolder / "earlier";
    for (auto name = journal.takenOut.rbegin(); name != journal.takenOut.rend(); ++name) {
        if (isThere(aside / *name) && !putBackWithoutReplacing(aside / *name, outputFolder / *name)) whole = false;
    }
    discardReplacements(journal);
    syncFolder(outputFolder);
    return whole;
}

void discardReplacements(const PrintMoveJournal& journal) {
    for (const auto& replaced : journal.replaced)
        if (isFile(replaced.newFile, replaced.file)) ::unlink(replaced.newFile.c_str());
}

bool completeMove(const PrintMoveJournal& journal) {
    bool whole = true;
    for (const auto& replaced : journal.replaced) {
        if (!isFile(replaced.newFile, replaced.file)) continue;
        if (::rename(replaced.newFile.c_str(), replaced.target.c_str()) != 0) {
            whole = false;
            continue;
        }
        syncFolder(replaced.target.parent_path());
    }
    return whole;
}

}  // namespace quelm::dotmatrix
