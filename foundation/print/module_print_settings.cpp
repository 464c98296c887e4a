#include "foundation/print/module_print_settings.h"

#include <filesystem>

#include "platform/core/exceptions.h"
#include "platform/settings/ini_file.h"
#include "platform/settings/module_config.h"

namespace quelm::foundation {

namespace {
constexpr const char* kSection = "print";
}

std::string DefaultPrintPdfFile() {
    return (std::filesystem::temp_directory_path() / "QUELM" / "impressao.pdf").string();
}

std::vector<std::string> SplitPrintCommand(const std::string& command) {
    std::vector<std::string> arguments;
    std::string current;
    bool inArgument = false;
    bool quoted = false;
    for (char c : command) {
        if (c == '"') {
            quoted = !quoted;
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
    if (auto command = file.value(kSection, "command")) settings.command = SplitPrintCommand(*command);
    if (auto pdfFile = file.value(kSection, "pdf_file")) settings.pdfFile = *pdfFile;
    if (settings.command.empty() && settings.pdfFile.empty()) {
        const std::string fallback = DefaultPrintPdfFile();
        std::error_code ignored;
        std::filesystem::create_directories(std::filesystem::path(fallback).parent_path(), ignored);
        settings.pdfFile = fallback;
    }
    return settings;
}

}  // namespace quelm::foundation
