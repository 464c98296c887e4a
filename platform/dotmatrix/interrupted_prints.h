#pragma once
// What prints into an output folder leave when they are killed (SIGKILL,
// the OOM killer, a power cut): their private folders
// ".<output folder's name>.print-XXXXXX", beside the output folder or in
// it, and, when killed while their files went in place, a folder holding
// part of one print and part of another. The next print into the folder,
// or the next run of the print command, puts that right.
//
// A private folder belongs to a running print as long as the print holds
// its lock (folder_lock.h); only one nobody holds, of this user, is looked
// at. A move it was in the middle of is undone or completed
// (print_move_journal.h) under the output folder's lock; then the private
// folder goes, with the copies it held. When the output folder the move went
// into is gone (removed, perhaps made again under its name), nothing is left
// to put back: the private folder goes as well, once the linked files
// outside the folder are put right.
#include <filesystem>
#include <optional>
#include <string>

#include "platform/dotmatrix/folder_lock.h"

namespace quelm::dotmatrix {

// The output folder a print names with target, as an absolute path that
// ends in its own name ("out/" and "." name the folder itself).
// EInOutError when target is empty.
std::filesystem::path outputFolderOf(const std::filesystem::path& target);

// The start of the name of a private folder of prints into the output
// folder: ".<its name, at most 64 characters>.print-".
std::string privateFolderPrefix(const std::filesystem::path& outputFolder);

// Under the output folder's lock (`lock` holds it): completes or undoes the
// move of every ended print into it, and removes the private folders of
// ended prints, except `own`. Without the lock (the folder is not there)
// only private folders that hold no move, or a move into a folder that is
// gone, are removed. Never raises: what
// cannot be put right is left for a later print.
void settleOutputFolder(const std::filesystem::path& outputFolder, const FolderLock* lock,
                        const std::filesystem::path& own = {});

// The same for the output folder that target names, taking its lock
// (waiting while a print moves its files in). What the print command does
// before anything else. Never raises.
void recoverOutputFolder(const std::filesystem::path& target);

}  // namespace quelm::dotmatrix
