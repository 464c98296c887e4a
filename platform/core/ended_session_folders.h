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

// The mkdtemp() pattern of this process's session folder inside parent
// (parent ends in "/"): parent + "session-<process id>-<process start>-XXXXXX",
// the start being the process's start in clock ticks after boot as
// /proc/self/stat gives it; parent + "session-<process id>-XXXXXX" when it
// cannot be read.
std::string SessionFolderPattern(const std::string& parent);

// Removes from userFolder (the user's private folder, UserTempFolder()) the
// session folders of processes no longer running whose content was all
// last modified more than kEndedSessionFolderDays ago. Only folders of this
// user with mode 0700 and a session folder's name are considered; no
// symbolic link is followed; a folder holding anything of another user, or
// nested deeper than any session writes, is kept. Never throws: what cannot
// be read or removed is left as it is.
void RemoveEndedSessionFolders(const std::string& userFolder) noexcept;

}  // namespace quelm
