/*
 * Writes content from the database to disk and hands it to the document opener. OpenStoredFile
 * reduces the stored name to its last path part, turns away programs by extension or leading
 * bytes, and then lets WriteStoredFile create the file and opens the returned path. A refused file
 * gives a warning and nullopt, while an unusable name or a failed write raises an exception.
 */
#include "foundation/stored_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <set>

#include "platform/core/exceptions.h"
#include "platform/core/text.h"
#include "platform/core/user_temp_folder.h"
#include "platform/ui/document_opener.h"
#include "platform/ui/message_service.h"

namespace quelm::foundation {

namespace {

const std::set<std::string>& ExecutableExtensions() {
    static const std::set<std::string> extensions{
        "exe", "com", "bat", "cmd", "scr", "pif", "msi", "msp", "vbs", "vbe", "js",  "jse",     "wsf",      "wsh",
        "ps1", "psm1", "hta", "cpl", "lnk", "url", "reg", "jar", "sh",  "bash", "zsh", "csh",    "ksh",      "fish",
        "py",  "pyw", "pl",  "rb",  "php", "run", "bin", "out", "so",  "dll", "app", "desktop", "appimage", "command",
        "deb", "rpm", "apk"};
    return extensions;
}

bool StartsWith(const std::string& content, const std::string& prefix) {
    // compare shortens the range to the content's length, so content shorter than the prefix
    // simply does not match.
    return content.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

std::string StoredFileName(const std::string& storedName) {
    // Both separators count on every platform, so "C:\docs\a.pdf" and "docs/a.pdf" both give
    // "a.pdf".
    const size_t separator = storedName.find_last_of("/\\");
    const std::string name = separator == std::string::npos ? storedName : storedName.substr(separator + 1);
    if (Trim(name).empty() || name == "." || name == "..")
        throw Exception("O nome de arquivo \"" + storedName + "\" não pode ser usado");
    return name;
}

bool IsExecutableFile(const std::string& name, const std::string& content) {
    const size_t dot = name.find_last_of('.');
    // Just the last extension counts: "report.pdf.EXE" is tested as "exe". A name that passes
    // still has its first bytes checked below.
    if (dot != std::string::npos && ExecutableExtensions().count(AnsiLowerCase(name.substr(dot + 1)))) return true;
    // ELF and PE programs, scripts with an interpreter line, desktop launchers.
    return StartsWith(content, "\x7f" "ELF") || StartsWith(content, "MZ") || StartsWith(content, "#!") ||
           StartsWith(content, "[Desktop Entry]");
}

std::string WriteStoredFile(std::string folder, const std::string& storedName, const std::string& content) {
    const std::string name = StoredFileName(storedName);
    // An empty folder has to be replaced before back() is called, which is undefined on an empty
    // string.
    if (folder.empty()) folder = SessionTempFolderName();
    if (folder.back() != '/') folder += '/';
    const std::string path = folder + name;
    MakeSessionTempFolderFor(path);
    // O_NOFOLLOW makes the open fail when the final path component is a symbolic link, so O_TRUNC
    // cannot empty the link's target.
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (file < 0) throw EInOutError("Não foi possível gravar " + path + ": " + std::strerror(errno));
    // The mode given to open applies only when the file is created. An existing file keeps its old
    // permissions, so they are set here before any content is written.
    bool written = fchmod(file, 0600) == 0;
    // write may take fewer bytes than asked: with 10 bytes and a first result of 4, the next call
    // starts at offset 4 with 6 left. An interrupted call is repeated with done unchanged, and
    // empty content skips the loop.
    for (size_t done = 0; written && done < content.size();) {
        const ssize_t n = ::write(file, content.data() + done, content.size() - done);
        if (n < 0 && errno == EINTR) continue;
        written = n > 0;
        if (written) done += static_cast<size_t>(n);
    }
    // Saved before close, which can overwrite errno.
    const int error = errno;
    if (::close(file) != 0) written = false;
    if (!written) throw EInOutError("Não foi possível gravar " + path + ": " + std::strerror(error));
    return path;
}

std::optional<std::string> OpenStoredFile(std::string folder, const std::string& storedName,
                                          const std::string& content) {
    const std::string name = StoredFileName(storedName);
    // Tested on the reduced name and before writing, so a refused file never reaches the disk.
    // WriteStoredFile reduces the name again, which leaves it unchanged.
    if (IsExecutableFile(name, content)) {
        ui::messageDlg("O arquivo \"" + name + "\" é um programa, script ou atalho e não será aberto.",
                       ui::MessageKind::Warning);
        return std::nullopt;
    }
    const std::string path = WriteStoredFile(std::move(folder), name, content);
    ui::documentOpener().open(path);
    return path;
}

}  // namespace quelm::foundation
