/*
 * Holds the process-wide registries in a function-local static, constructed thread-safely.
 */
#include "platform/soap/registries.h"

namespace quelm::soap {

Registries& processRegistries() {
    static Registries registries;
    return registries;
}

}  // namespace quelm::soap
