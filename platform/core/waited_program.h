#pragma once
// Starting a program (a print command, the word processor) and waiting for
// it to end.
//
// The program is found on PATH and receives the arguments as they are, never
// through a shell; it inherits the caller's standard output and error.
#include <string>
#include <vector>

namespace quelm {

// Starts arguments[0] with arguments[1..] and waits for it to end. Returns
// its exit status. Raises EInOutError naming the program when it cannot be
// started (not found, not executable), when it was stopped by a signal, or
// when the wait fails.
int RunProgramAndWait(const std::vector<std::string>& arguments);

// A configured command made ready for one file: every argument "{file}"
// replaced by file, or file added as the last argument when none is.
std::vector<std::string> CommandForFile(const std::vector<std::string>& command, const std::string& file);

}  // namespace quelm
