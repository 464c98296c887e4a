#pragma once
// The session folders inside the user's temporary folder: the name a
// session gives its own, and the removal of the folders of ended sessions
// (the rules are in user_temp_folder.h).
#include <sys/stat.h>

#include <string>

namespace quelm {

// True when info (of lstat or fstat) is of a folder of this user with mode
// 0700: a private folder of the user's own.
bool IsPrivateFolder(const struct stat& info);

// The name of this process's session folder:
// "session-<process id>-<process start>-<random>", the start being the
// process's start in clock ticks after boot as /proc/self/stat gives it,
// the random part six letters and digits; "session-<process id>-<random>"
// when the start cannot be read. Each call draws a new random part.
std::string SessionFolderName();

// Removes from userFolder (the user's private folder, UserTempFolder()) the
// session folders of processes no longer running that are empty, or whose
// content was all last modified more than kEndedSessionFolderDays ago.
// Only folders of this user with mode 0700 and a session folder's name are
// considered; no symbolic link is followed and no mount point crossed; a
// folder holding anything of another user or a mount point (of another
// file system or a bind mount of the same one), or nested deeper than any
// session writes, is kept, and so is one that is itself a mount point.
// Never throws: what cannot be read or removed is left as it is.
void RemoveEndedSessionFolders(const std::string& userFolder) noexcept;

}  // namespace quelm
