#pragma once
// The user's private working folder: where the module writes files it reads
// from the database before handing them to other programs (attachments,
// label files, documents to send). It is "QUELM-<user id>" under the
// system's temporary folder (TMPDIR, else /tmp), readable and writable by
// the user alone (mode 0700).
//
// One user may run several sessions (processes) at once. Files a session
// writes and reads again later under a fixed name (a filled model, the
// report to mail) go into the session's own folder inside it, so that
// another session of the same user never replaces them meanwhile.
//
// What becomes of the session folders:
// - A session's folder is made when the session first writes a file into
//   it: a session that hands no file over leaves no folder.
// - A session's folder and its files stay when the session ends: a viewer
//   or word processor the session handed a file to may still show or edit
//   it after the user closed the host.
// - Before a session makes its own folder, it removes the folders of the
//   sessions whose process no longer runs and that are empty (at once), or
//   whose content (the folder itself and everything in it) was all last
//   changed (modified) more than 7 days ago (kEndedSessionFolderDays).
// - A session's process counts as running while a process of that id runs
//   that started when the session's did (the folder's name records the
//   process's start); for a folder whose name records no start, while a
//   process of that id of the user runs. When that cannot be told, it
//   counts as running.
// - Only the user's own private session folders are removed: a folder of
//   this user, mode 0700, named as a session folder, holding nothing of
//   another user. Anything else (a symbolic link, a file, a folder of
//   another name, owner or mode) is left as it is, and no symbolic link is
//   ever followed.
// - The removal stays on the file system of the user's folder: a session
//   folder that holds a mount point (another file system mounted in it, or
//   a bind mount of the same one), or is one, is kept whole.
#include <string>

namespace quelm {

// The system's temporary folder: TMPDIR when it names a folder, else /tmp.
// Every temporary file of the program is made in it or below it.
std::string SystemTempFolder();

// How long the content of an ended session's folder stays unchanged before
// a later session removes the folder.
inline constexpr int kEndedSessionFolderDays = 7;

// The folder with a trailing "/", made when missing (and its mode narrowed
// to 0700 when it is the user's own). Raises quelm::Exception naming the
// folder when it is a symbolic link, is not a folder, belongs to another
// user, or cannot be made.
std::string UserTempFolder();

// This process's own folder inside UserTempFolder(), with a trailing "/",
// as it is named whether it is made yet or not: "session-<process
// id>-<process start>-<random>" ("session-<process id>-<random>" where the
// system does not tell the process's start). The name stays for the
// process's life; it is another where TMPDIR names another place, or in a
// child made by fork() since. Makes nothing and checks nothing: the folder
// is made when the first file is written into it (SessionTempFolder,
// MakeSessionTempFolderFor).
std::string SessionTempFolderName();

// The same folder, made (mode 0700) when missing, also when it has gone
// since. Call it right before writing a file into it. Each time it makes
// the folder it first removes the folders of ended sessions as the rules
// above say (a failure there leaves them and is not reported). The folder
// stays when the process ends. Raises quelm::Exception as UserTempFolder
// does, or naming the folder when it cannot be made or something else
// stands under its name.
std::string SessionTempFolder();

// Called right before a file is written at path: when path lies in this
// process's own folder (as SessionTempFolderName() names it), makes that
// folder as SessionTempFolder() does; any other path is left alone. Raises
// as SessionTempFolder does.
void MakeSessionTempFolderFor(const std::string& path);

}  // namespace quelm
