#pragma once
// The user's private working folder: where the module writes files it reads
// from the database before handing them to other programs (attachments,
// label files, documents to send). It is "QUELM-<user id>" under the
// system's temporary folder (TMPDIR, else /tmp), readable and writable by
// the user alone (mode 0700).
#include <string>

namespace quelm {

// The folder with a trailing "/", made when missing (and its mode narrowed
// to 0700 when it is the user's own). Raises quelm::Exception naming the
// folder when it is a symbolic link, is not a folder, belongs to another
// user, or cannot be made.
std::string UserTempFolder();

}  // namespace quelm
