#pragma once
// Print routines whose layout is not in this build yet. Each of them is
// defined in pending_print_routines.cpp and, when called, raises
// quelm::Exception with the text of pendingRoutineMessage(its name) without
// touching the form. A layout that lands defines its routine in its own file
// and deletes its line from the list there (the linker refuses a routine
// defined twice).
#include <string>
#include <vector>

namespace quelm::printing {

// Names of the routines that still refuse, in the order of the list.
const std::vector<std::string>& pendingPrintRoutines();

// The refusal text of a pending routine.
std::string pendingRoutineMessage(const std::string& routine);

}  // namespace quelm::printing
