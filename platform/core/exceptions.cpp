/*
 * Raises the silent abort and turns errno values into text.
 */
#include "platform/core/exceptions.h"

#include <cstring>

namespace quelm {

void Abort() { throw EAbort(); }

std::string systemErrorText(int error) { return std::strerror(error); }

}  // namespace quelm
