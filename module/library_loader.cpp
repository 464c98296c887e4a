// Runs the library's loading when the dynamic loader maps the module into the
// host's process. Unloading runs from the exit hook that loading installs
// (on dlclose and at process exit alike).
#include "module/library.h"

namespace {

__attribute__((constructor)) void moduleLoaded() { quelm::module::loadLibrary(); }

}  // namespace
