/*
 * Works out where a print job goes by laying the module's configuration over the host's settings.
 * ModulePrintSettings reads the file, has SplitPrintCommand cut the command into arguments, and
 * falls back to DefaultPrintPdfFile when neither a command nor a PDF file results. That fallback
 * touches the disk: it creates or checks a private folder before it names the file in it.
 */
#include "foundation/print/module_print_settings.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/core/exceptions.h"
#include "platform/core/user_temp_folder.h"
#include "platform/settings/ini_file.h"
#include "platform/settings/module_config.h"

namespace quelm::foundation {

namespace {

constexpr const char* kSection = "print";

// The folder under which the user's private print folder is made: the
// session's runtime folder when it is a usable absolute path, else the
// system's temporary folder.
std::filesystem::path privateFolderBase() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // An unset, empty or relative value is passed over, as is a path that is not a directory owned
    // by this user; the temporary folder then serves.
    if (runtime && *runtime == '/') {
        struct stat info {};
        if (::stat(runtime, &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid())
            return runtime;
    }
    return SystemTempFolder();
}

// Creates the folder with mode 0700, or accepts it when it already is a real
// folder (not a link) of this user that nobody else may enter.
void makePrivateFolder(const std::filesystem::path& folder) {
    // A folder that already exists is no error yet. The checks below run in both cases and decide
    // whether it is accepted.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        throw EInOutError("Cannot create the folder " + folder.string() + ": " + std::strerror(errno));
    struct stat info {};
    // lstat looks at the name itself, not at what a link points to, so a link fails the directory
    // test below.
    if (::lstat(folder.c_str(), &info) != 0)
        throw EInOutError("Cannot read the folder " + folder.string() + ": " + std::strerror(errno));
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::getuid())
        throw EInOutError("The print folder " + folder.string() + " is not a folder of this user");
    // The mask 077 covers the group and other permission bits: mode 0700 gives 0 and passes, 0750
    // gives 050 and is refused.
    if ((info.st_mode & 077) != 0)
        throw EInOutError("The print folder " + folder.string() + " may be entered by other users");
}

}  // namespace

std::string DefaultPrintPdfFile() {
    const std::filesystem::path folder = privateFolderBase() / ("quelm-print-" + std::to_string(::getuid()));
    makePrivateFolder(folder);
    return (folder / "impressao.pdf").string();
}

// Quotes only switch the meaning of blanks and are dropped from the result: lp -d "sala 2" gives
// lp, -d and sala 2, while a"b c"d gives the single argument ab cd.
std::vector<std::string> SplitPrintCommand(const std::string& command) {
    std::vector<std::string> arguments;
    std::string current;
    bool inArgument = false;
    bool quoted = false;
    for (char c : command) {
        if (c == '"') {
            quoted = !quoted;
            // Opening a quote already starts an argument, so "" yields an empty argument instead
            // of vanishing.
            inArgument = true;
        } else if ((c == ' ' || c == '\t') && !quoted) {
            if (inArgument) arguments.push_back(current);
            current.clear();
            inArgument = false;
        } else {
            current += c;
            inArgument = true;
        }
    }
    if (quoted) throw EConvertError("The print command has an unclosed double quote: " + command);
    if (inArgument) arguments.push_back(current);
    return arguments;
}

report::PrintSettings ModulePrintSettings() {
    report::PrintSettings settings = report::printSettings();
    const settings::IniFile file = settings::IniFile::load(settings::moduleConfigPath());
    // A key that is present replaces the host's value even when it is blank: an empty command
    // splits into no arguments and clears the host's command.
    if (auto command = file.value(kSection, "command")) settings.command = SplitPrintCommand(*command);
    if (auto pdfFile = file.value(kSection, "pdf_file")) settings.pdfFile = *pdfFile;
    // Tested last, after both sources have been applied, so the private folder is created only
    // when it is needed.
    if (settings.command.empty() && settings.pdfFile.empty()) {
        settings.pdfFile = DefaultPrintPdfFile();
    }
    return settings;
}

}  // namespace quelm::foundation
