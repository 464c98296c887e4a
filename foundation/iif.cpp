/*
 * Chooses between two values that, unlike with ?:, are both evaluated beforehand.
 */
#include "foundation/iif.h"

namespace quelm::foundation {

Variant IIf(const Variant& condition, const Variant& whenTrue, const Variant& whenFalse) {
    return condition.toBool() ? whenTrue : whenFalse;
}

}  // namespace quelm::foundation
