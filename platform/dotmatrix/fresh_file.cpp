#include "platform/dotmatrix/fresh_file.h"

#include <fstream>
#include <system_error>

#include "platform/core/exceptions.h"

namespace quelm::dotmatrix {

void removeBeforeWriting(const std::filesystem::path& file) {
    std::error_code ignored;  // not there, or not removable: written in place
    // A link is written through, as before: only a file of its own is made anew.
    if (std::filesystem::is_regular_file(std::filesystem::symlink_status(file, ignored)))
        std::filesystem::remove(file, ignored);
}

void writeFreshFile(const std::filesystem::path& file, const std::string& bytes) {
    removeBeforeWriting(file);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) throw EInOutError("Cannot write the file " + file.string());
}

}  // namespace quelm::dotmatrix
