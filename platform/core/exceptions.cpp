#include "platform/core/exceptions.h"

namespace quelm {

void Abort() { throw EAbort(); }

}  // namespace quelm
