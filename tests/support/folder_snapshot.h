#pragma once
// What a folder holds, to compare byte for byte before and after: every
// entry under it by its path relative to the folder, with what it is and
// holds (a file's bytes, a link's target, a folder).
#include <filesystem>
#include <map>
#include <string>
#include <system_error>

#include "support/file_content.h"

namespace quelm::testing_support {

inline std::map<std::string, std::string> folderSnapshot(const std::filesystem::path& folder) {
    std::map<std::string, std::string> entries;
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().lexically_relative(folder).string();
        if (it->is_symlink())
            entries[name] = "link to " + std::filesystem::read_symlink(it->path()).string();
        else if (it->is_directory())
            entries[name] = "folder";
        else
            entries[name] = "file: " + readFile(it->path().string());
    }
    if (error) entries["(unreadable)"] = error.message();
    return entries;
}

}  // namespace quelm::testing_support
