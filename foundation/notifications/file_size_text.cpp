/*
 * Reads a file's size from disk and renders it as short display text, with -1 passing through the
 * formatting like any other number.
 */
#include "foundation/notifications/file_size_text.h"

#include <filesystem>
#include <system_error>

#include "platform/core/format.h"

namespace quelm::foundation {

int64_t TamanhoArquivoBytes(const std::string& arquivo) {
    std::error_code error;
    const std::filesystem::path path(arquivo);
    // The error_code overloads report failure without throwing, and a directory counts as no file.
    if (!std::filesystem::is_regular_file(path, error)) return -1;
    const uintmax_t size = std::filesystem::file_size(path, error);
    // The file can disappear between the two calls.
    if (error) return -1;
    return static_cast<int64_t>(size);
}

std::string FormattedFileSize(int64_t bytes) {
    constexpr int64_t kKiB = 1024, kMiB = 1048576, kGiB = 1073741824;
    const double size = static_cast<double>(bytes);
    if (bytes > kGiB) return FormatFloat("#.## Gb", size / static_cast<double>(kGiB));
    // For example, 1572864 bytes divided by 1048576 give 1.5 in "Mb".
    if (bytes > kMiB) return FormatFloat("#.## Mb", size / static_cast<double>(kMiB));
    if (bytes > kKiB) return FormatFloat("#.## Kb", size / static_cast<double>(kKiB));
    return FormatFloat("#.## bytes", size);
}

std::string getTamanhoArquivoFormatado(const std::string& Caminho) {
    return FormattedFileSize(TamanhoArquivoBytes(Caminho));
}

}  // namespace quelm::foundation
