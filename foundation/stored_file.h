#pragma once
// Files kept in the database (attachments, label files, printing images)
// opened for the user: written into the session's own folder inside the
// user's private working folder (SessionTempFolder) and handed to the
// document opener.
#include <optional>
#include <string>

namespace quelm::foundation {

// The name a stored file is written under: the part after the last "/" or
// "\" of storedName. quelm::Exception when nothing is left ("", "..", "a/").
std::string StoredFileName(const std::string& storedName);

// True when the file is a program, script or launcher, judged by its name's
// extension (case-insensitive) and by its first bytes.
bool IsExecutableFile(const std::string& name, const std::string& content);

// Writes content into folder (the session's own folder when empty; that
// folder is made first when missing, also when folder names it) under
// StoredFileName(storedName), replacing a file of that name
// (a link of that name is refused, not followed), readable and writable by
// the user only and never executable. Returns the path written. EInOutError
// when the file cannot be written.
std::string WriteStoredFile(std::string folder, const std::string& storedName, const std::string& content);

// Writes content as WriteStoredFile does and opens it
// with the document opener. A program, script or launcher is neither written
// nor opened: a warning names it and nullopt comes back. Returns the path
// written. EInOutError when the file cannot be written.
std::optional<std::string> OpenStoredFile(std::string folder, const std::string& storedName,
                                          const std::string& content);

}  // namespace quelm::foundation
