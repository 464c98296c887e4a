#pragma once
// Print files written anew over the ones an earlier print left: the old file
// is removed and a new one made, rather than the old one truncated and
// rewritten in place. A file system that delays writing (ext4) writes the
// old file's blocks out when a file cut to nothing is closed again, a
// safeguard for programs that rewrite a file in place, and that write costs
// more than the print file itself.
#include <filesystem>
#include <string>

namespace quelm::dotmatrix {

// Removes the file when it is there, so that it can be made anew. When it
// cannot be removed (a folder that takes no changes to its entries), the
// file stays and is written in place.
void removeBeforeWriting(const std::filesystem::path& file);

// Writes the bytes as the file's whole content, anew (removeBeforeWriting).
// EInOutError when the file cannot be written.
void writeFreshFile(const std::filesystem::path& file, const std::string& bytes);

}  // namespace quelm::dotmatrix
