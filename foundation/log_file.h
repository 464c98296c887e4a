#pragma once
// The module's text log files: "LogPDV" in the host program's folder, one
// file per name and day, appended to by SaveLog.
#include <filesystem>
#include <string>

#include "platform/core/datetime.h"

namespace quelm::foundation {

// The log folder: hostProgramFolder() / "LogPDV".
std::filesystem::path logFolder();

// The file name of a log on a day: name + "yymmdd" + ".txt", or
// "Notificacoes_" + "yymmdd" + ".txt" when name is empty. Only the last
// component of a name holding "/" is used, so a log never lands outside its
// folder.
std::string logFileName(const std::string& name, TDateTime day);

// The text written for one message at a time: a message holding "INICIO"
// (case-sensitive) as it is; otherwise one holding "FIM" as it is followed by
// an empty line; any other as "dd/mm/yyyy hh:mm:ss - " followed by the
// message. Each line ends with a line feed.
std::string logEntryText(const std::string& message, TDateTime now);

// Appends one entry (logEntryText at Now()) to folder / logFileName(name,
// Now()), creating the file and every missing level of the folder. When the
// folder does not exist and cannot be created nothing is written and nothing
// is raised; an error while opening, writing or closing the file raises
// EInOutError naming the file.
void appendLogEntry(const std::filesystem::path& folder, const std::string& message,
                    const std::string& name);

}  // namespace quelm::foundation
