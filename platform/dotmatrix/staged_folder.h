#pragma once
// The files of one print made in a private folder and put into the output
// folder only once every one of them is written, so that a print that fails,
// before or while its files are written, leaves the output folder as it
// was: no page, printer job or preview of its own, and the files of the
// print before it untouched.
//
// The private folder (mode 0700, ".<output folder's name>.print-XXXXXX") is
// made beside the output folder, so that putting a file in place is a
// rename on one file system. When the output folder is a mount of its own,
// or the folder above it takes no new entries, it is made inside the output
// folder instead. Either way it goes, with what it still holds, when the
// object goes. The print holds the private folder's lock meanwhile, which
// tells other prints that it still runs (interrupted_prints.h).
//
// Putting the files in place is one print at a time: under the output
// folder's lock (folder_lock.h), after what ended prints left there is put
// right, and following a journal (print_move_journal.h), so that a print
// killed half-way is undone or completed by the next one.
//
// For tests, QUELM_PRINT_MOVE_FAULT stops the move after its steps (read
// here only). The steps are each rename of a file (the earlier files out,
// the print's in), the note that all are in, then each linked file
// replaced. "pause=MS" waits MS milliseconds after each step, "kill=K"
// kills the process (SIGKILL) right after the K-th.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/dotmatrix/folder_lock.h"

namespace quelm::dotmatrix {

class StagedFolder {
public:
    // Makes the private folder for the output folder target. The folders
    // above target are created when missing (and removed again when the
    // print is not put in place); target itself is made by commit().
    // EInOutError when no private folder can be made.
    explicit StagedFolder(std::filesystem::path target);
    // Removes the private folder with everything in it: the files of a print
    // never committed, or the earlier files a commit took out. A print not
    // put in place also removes the folders it made above the output folder.
    ~StagedFolder();
    StagedFolder(const StagedFolder&) = delete;
    StagedFolder& operator=(const StagedFolder&) = delete;

    // Where the print's files are written: an empty folder at first.
    const std::filesystem::path& path() const { return staged_; }
    // The output folder.
    const std::filesystem::path& target() const { return target_; }

    // Writes a file of the print, named name, into path() (0666 less the
    // umask). EInOutError naming the file as the output folder will hold it
    // ("Cannot write <what> <target>/<name>: <the system's reason>").
    void write(const std::string& name, const std::string& bytes, const std::string& what = "the file");

    // Puts the print's files in place, all or nothing. The files are
    // written to disk first. The output folder is created when missing and
    // locked; what ended prints left in it is put right. Its files of the
    // same names as the print's, and the files (or links to files) whose
    // names `earlier` accepts, the files an earlier print left, are taken
    // out; then every file of path() is moved in, and a file that takes the
    // place of one keeps that file's permissions. A file of the print whose
    // name is a link (or a device or pipe) in the output folder is written
    // as an output file (platform/core/output_file.h): through a link only
    // when it is the user's own, a linked file replaced whole, a device or
    // pipe written in place after everything else. When a step fails, what
    // was moved goes back (a folder made for the print is removed again),
    // and EInOutError names the file. Once only; EInOutError when called
    // again.
    void commit(const std::function<bool(const std::string& name)>& earlier = {});

private:
    void makeFoldersAbove();
    void makePrivateFolder();
    void removeFoldersMade();

    std::filesystem::path target_;
    std::filesystem::path private_;  // the folder made, holding staged_ and the earlier files
    std::filesystem::path staged_;
    std::vector<std::filesystem::path> foldersMade_;  // above target_, outermost first
    std::optional<FolderLock> running_;               // the private folder's lock
    bool committed_ = false;
    bool keep_ = false;  // a move that could not be undone: left for the next print
};

}  // namespace quelm::dotmatrix
