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
// object goes.
#include <filesystem>
#include <functional>
#include <string>

namespace quelm::dotmatrix {

class StagedFolder {
public:
    // Makes the private folder for the output folder target. The folders
    // above target are created when missing; target itself is made by
    // commit(). EInOutError when no private folder can be made.
    explicit StagedFolder(std::filesystem::path target);
    // Removes the private folder with everything in it: the files of a print
    // never committed, or the earlier files a commit took out.
    ~StagedFolder();
    StagedFolder(const StagedFolder&) = delete;
    StagedFolder& operator=(const StagedFolder&) = delete;

    // Where the print's files are written: an empty folder at first.
    const std::filesystem::path& path() const { return staged_; }
    // The output folder.
    const std::filesystem::path& target() const { return target_; }

    // Puts the print's files in place, all or nothing. The output folder is
    // created when missing; its files of the same names as the print's, and
    // the files (or links to files) whose names `earlier` accepts, the files
    // an earlier print left, are taken out; then every file of path() is
    // moved in. A file of the print whose name is a link in the output
    // folder is written through the link, as it always was (the link stays),
    // after everything else is in place. When a step fails, what was moved
    // goes back (a folder made for the print is removed again), and
    // EInOutError names the file. Once only; EInOutError when called again.
    void commit(const std::function<bool(const std::string& name)>& earlier = {});

private:
    std::filesystem::path target_;
    std::filesystem::path private_;  // the folder made, holding staged_ and the earlier files
    std::filesystem::path staged_;
    bool committed_ = false;
};

}  // namespace quelm::dotmatrix
