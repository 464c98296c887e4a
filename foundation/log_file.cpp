/*
 * Appends one message to a dated text file, which is opened and closed for each entry.
 * appendLogEntry makes sure of the folder, takes the name and the text from two formatting
 * functions, then writes. A folder that cannot be made ends the call quietly, while later failures
 * raise.
 */
#include "foundation/log_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <system_error>

#include "foundation/workstation.h"
#include "platform/core/exceptions.h"
#include "platform/core/format.h"

namespace quelm::foundation {

namespace {

bool ensureFolder(const std::filesystem::path& folder) {
    std::error_code error;
    if (std::filesystem::is_directory(folder, error)) return true;
    std::filesystem::create_directories(folder, error);
    // Asked again so that success means a folder is really there.
    return !error && std::filesystem::is_directory(folder, error);
}

[[noreturn]] void raiseFileError(const char* action, const std::filesystem::path& file, int code) {
    throw EInOutError(std::string("Erro de E/S ao ") + action + " o arquivo " + file.string() +
                      ": " + std::strerror(code));
}

struct FileCloser {
    void operator()(std::FILE* file) const {
        if (file) std::fclose(file);
    }
};

}  // namespace

std::filesystem::path logFolder() { return hostProgramFolder() / "LogPDV"; }

std::string logFileName(const std::string& name, TDateTime day) {
    std::string base = name;
    // "a/b/orders" becomes "orders"; "logs/" becomes empty and so takes the default name below.
    if (size_t slash = base.rfind('/'); slash != std::string::npos) base.erase(0, slash + 1);
    if (base.empty()) base = "Notificacoes_";
    return base + FormatDateTime("yymmdd", day) + ".txt";
}

std::string logEntryText(const std::string& message, TDateTime now) {
    // Tested first, so a message holding both words gets one line feed, not two.
    if (message.find("INICIO") != std::string::npos) return message + "\n";
    if (message.find("FIM") != std::string::npos) return message + "\n\n";
    return FormatDateTime("dd/mm/yyyy hh:mm:ss", now) + " - " + message + "\n";
}

void appendLogEntry(const std::filesystem::path& folder, const std::string& message,
                    const std::string& name) {
    if (!ensureFolder(folder)) return;
    // Read once, so the file's day and the entry's time agree even at midnight.
    const TDateTime now = Now();
    const auto file = folder / logFileName(name, now);
    const std::string text = logEntryText(message, now);

    std::unique_ptr<std::FILE, FileCloser> stream(std::fopen(file.c_str(), "ab"));
    if (!stream) raiseFileError("abrir", file, errno);
    if (std::fwrite(text.data(), 1, text.size(), stream.get()) != text.size())
        raiseFileError("gravar", file, errno);
    // Buffered text may fail to reach the disk only at closing, so the result is checked. release
    // keeps FileCloser from closing the file twice.
    if (std::fclose(stream.release()) != 0) raiseFileError("fechar", file, errno);
}

}  // namespace quelm::foundation
