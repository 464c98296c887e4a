#pragma once
// The sizes of the files a notification attaches.
#include <cstdint>
#include <string>

namespace quelm::foundation {

// The size in bytes of the file named path; -1 when there is no such file.
int64_t TamanhoArquivoBytes(const std::string& arquivo);

// The size of the file as display text, with the workstation's decimal
// separator and at most two decimals ("#.##"): above 1 GiB in "Gb", above
// 1 MiB in "Mb", above 1024 bytes in "Kb", otherwise in "bytes" (a missing
// file gives "-1 bytes", an empty one " bytes"); 1536 bytes give "1,5 Kb",
// exactly 1 MiB "1024 Kb".
std::string getTamanhoArquivoFormatado(const std::string& Caminho);
// The same text for a size in bytes.
std::string FormattedFileSize(int64_t bytes);

}  // namespace quelm::foundation
