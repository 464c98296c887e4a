#pragma once
// Starting a helper program (a viewer, a sound player) that the caller does
// not wait for.
//
// The program is found on PATH and receives the arguments as they are, never
// through a shell. A watcher reaps it whenever it ends, so no finished child
// is left behind and the caller returns at once.
#include <string>
#include <vector>

namespace quelm {

enum class ProgramOutput { Inherited, Discarded };

// Starts arguments[0] with arguments[1..]; throws Exception with the
// system's reason when it cannot be started (not found, not executable).
void StartDetachedProgram(const std::vector<std::string>& arguments,
                          ProgramOutput output = ProgramOutput::Inherited);

}  // namespace quelm
