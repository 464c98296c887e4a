/*
 * Builds and throws the exception for castOwned and putObjects, naming the object's run-time
 * class, the type the property expects and the holder's class.
 */
#include "platform/soap/data_contract_field.h"

namespace quelm::soap::detail {

void raiseClassMismatch(const Remotable& holder, const TypeInfo& expected, const Remotable& object) {
    throw Exception("An object of class " + std::string(object.remotableClass().name) +
                    " cannot be held by a property of type " + std::string(expected.name) +
                    " of class " + std::string(holder.remotableClass().name));
}

}  // namespace quelm::soap::detail
