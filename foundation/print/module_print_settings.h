#pragma once
// Where the module's printing goes: the system's print command when the
// deployment configured one, otherwise a PDF file.
//
// The settings live in the section [print] of the module configuration file
// (settings::moduleConfigPath(), the file named by QUELM_CONFIG):
//
//   [print]
//   command=lp -d escritorio      the print command, program first
//   pdf_file=/srv/saida/impresso.pdf
//
// `command` is split into an argument vector at blanks; a part enclosed in
// double quotes keeps its blanks ("a b" is one argument). It is started
// directly, never through a shell. An argument {file} stands for the PDF
// file to print; without one the file goes last. `pdf_file` is where
// printing writes when no command is configured. Neither key holds a secret.
#include <string>
#include <vector>

#include "platform/report/print_settings.h"

namespace quelm::foundation {

// The file printing writes to when nothing configures one: "impressao.pdf" in
// the user's private folder "quelm-print-<uid>" (mode 0700) under the
// session's runtime folder ($XDG_RUNTIME_DIR), else under the system's
// temporary folder; the folder is created when missing. Raises EInOutError
// when it cannot be created, or when the name is taken by a link, a file or
// a folder of another user or one that others may enter.
std::string DefaultPrintPdfFile();

// Splits a configured command into its arguments as described above. Raises
// EConvertError for a double quote that is not closed.
std::vector<std::string> SplitPrintCommand(const std::string& command);

// The print settings in effect: the keys of [print] where the file has them,
// else what the host put in report::printSettings(), else no command and
// DefaultPrintPdfFile(). Reads the file on every call (a changed file takes
// effect at the next print). Raises EInOutError when the file exists but
// cannot be read, EConvertError for a malformed command.
report::PrintSettings ModulePrintSettings();

}  // namespace quelm::foundation
