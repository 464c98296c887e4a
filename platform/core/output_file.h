#pragma once
// A file that a print or an export writes for the user (a PDF, a workbook,
// a document, a printer job), made beside its place and put there by one
// rename once it is whole, so that a failure, a full disk or a kill leaves
// the file that was there before as it was.
//
// - A new file gets 0666 less the process's umask; a file that replaces one
//   keeps the permissions of the file it replaces. A file of secrets is
//   given its permissions instead (fixedMode), whatever the other had.
// - A link in the file's place is followed only when the link and the
//   folder holding it belong to this user or to the superuser, and so is
//   every link it leads to; a device or a pipe in the file's place only
//   under the same rule. Anything else is refused before a byte is written.
//   A followed link stays what it is: its target is replaced (the new file
//   is made beside the target and renamed over it).
// - A device or a pipe is written in place, and so is a linked file whose
//   folder takes no new file (as a link always was written through).
// - The content is written to disk (fsync) before the rename that makes it
//   visible, and the folder's entry after it.
// - Messages name the path as the caller gave it and the system's reason
//   ("Cannot write the file /srv/saida/impresso.pdf: No space left on
//   device").
#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quelm {

class OutputFile {
public:
    // Finds where the bytes for path go and, unless they are written in
    // place, makes the new file there (empty). `what` names the file in
    // messages ("the file", "the PDF preview"). EInOutError, naming path
    // with the reason, when path is a link, device or pipe that is not the
    // user's own (see above), a folder, or when the new file cannot be made.
    explicit OutputFile(std::filesystem::path path, std::string what = "the file",
                        std::optional<mode_t> fixedMode = std::nullopt);
    // Removes the new file unless commit() put it in place.
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // The path as given.
    const std::filesystem::path& path() const { return path_; }
    // True when the bytes go straight into path (a device, a pipe, or a
    // linked file whose folder takes no new file): nothing is put in place.
    bool writesInPlace() const { return inPlace_; }
    // The file to write when a library writes it by name: the new file, or
    // path itself when written in place. A library that opens it must not
    // change its permissions.
    const std::filesystem::path& writtenPath() const { return inPlace_ ? path_ : new_; }
    // The file that the new one takes the place of (path, or the target its
    // links lead to); empty when written in place.
    const std::filesystem::path& place() const { return place_; }

    // Writes the bytes after those written before (in place: opens path at
    // the first call, without making it). EInOutError naming path with the
    // system's reason.
    void write(std::string_view bytes);
    // Writes what was written so far to disk (nothing in place), so that a
    // full disk shows before anything else of a print moves. EInOutError
    // naming path with the system's reason.
    void syncToDisk();
    // Writes the new file to disk and renames it over place(), then writes
    // the folder's entry to disk; in place, closes what write() opened.
    // Once. EInOutError naming path with the system's reason; the new file
    // is then removed with the object and place() stays as it was.
    void commit();

    // The message for a failure to write path, with the system's reason.
    [[noreturn]] void fail(int error) const;

private:
    void resolve();
    void makeNewFile(bool linked);
    void discard() noexcept;

    std::filesystem::path path_;
    std::string what_;
    std::filesystem::path place_;
    std::filesystem::path new_;
    bool inPlace_ = false;
    bool replaces_ = false;  // place_ holds a file whose mode the new one keeps
    std::optional<mode_t> fixedMode_;
    mode_t mode_ = 0666;
    int fd_ = -1;
    bool committed_ = false;
};

// Writes the bytes as the whole content of the file at path, as OutputFile
// does. EInOutError naming path (as `what`) with the system's reason.
void writeOutputFile(const std::filesystem::path& path, std::string_view bytes, const std::string& what = "the file");

// Writes a folder's entries to disk (fsync); a file system that cannot is
// left to keep them as it does.
void syncFolder(const std::filesystem::path& folder);

// The permissions a file keeps of the file it replaces (of its mode: the
// permission bits and the sticky bit, not set-user or set-group-ID).
mode_t permissionsKept(mode_t replacedMode);

}  // namespace quelm
