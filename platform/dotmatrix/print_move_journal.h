#pragma once
// What a print's move into its output folder does, written down in the
// print's private folder before the first file moves, so that the move can
// be put right when the print is killed half-way: undone while files are
// still being moved (the folder gets the earlier print back), completed
// once every file is in (the linked files get their new content).
//
// The move itself: the files of the output folder that the print replaces
// go into "earlier/" of the private folder, the print's files from
// "print/" into the output folder; then the new content of the linked files
// made beside their targets is renamed over them. Undoing and completing
// look at each file and act only where the file is the one the journal
// names, so either may run again after being stopped itself.
#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quelm::dotmatrix {

struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileIdentity&) const = default;
};

// The file at path as it is (a link itself, not its target); nullopt when
// nothing is there.
std::optional<FileIdentity> identityOf(const std::filesystem::path& path);

struct PrintMoveJournal {
    // A file of the print moved into the output folder: its name and the file.
    struct MovedIn {
        std::string name;
        FileIdentity file;
    };
    // A linked file's new content, made beside the target it replaces.
    struct Replaced {
        std::filesystem::path newFile;
        std::filesystem::path target;
        FileIdentity file;  // the new file
    };

    FileIdentity folder;  // the output folder
    bool allMovedIn = false;  // false: undone when interrupted; true: completed
    std::vector<std::string> takenOut;  // names taken out of the output folder into earlier/
    std::vector<MovedIn> movedIn;
    std::vector<Replaced> replaced;
};

// Writes the journal into the private folder, whole or not at all, and to
// disk. 0, or the errno of the failure (the journal is then as it was).
int writeJournal(const std::filesystem::path& privateFolder, const PrintMoveJournal& journal);
// Whether the private folder holds a journal.
bool holdsJournal(const std::filesystem::path& privateFolder);
// The journal of the private folder; nullopt when it has none, or one this
// layer did not write (which is then left alone).
std::optional<PrintMoveJournal> readJournal(const std::filesystem::path& privateFolder);
// Removes the journal: the move is over.
void removeJournal(const std::filesystem::path& privateFolder);

// Puts the output folder back as it was before the move: the print's files
// that went in go back to print/, the earlier files from earlier/ into the
// folder (never over a file put there since), the new content beside the
// linked files is removed. False when a file could not go back (the
// private folder then still holds it).
bool undoMove(const PrintMoveJournal& journal, const std::filesystem::path& outputFolder,
              const std::filesystem::path& privateFolder);
// Renames the linked files' new content that is still beside its targets
// over them. False when one could not be.
bool completeMove(const PrintMoveJournal& journal);
// Removes the linked files' new content that is still beside its targets
// (what undoMove does to them).
void discardReplacements(const PrintMoveJournal& journal);

}  // namespace quelm::dotmatrix
