/*
 * Hands out one constant descriptor that marks XmlDocument as a simple type.
 */
#include "platform/soap/xml_document.h"

namespace quelm::soap {

const SimpleTypeInfo& XmlDocument::info() {
    static constexpr SimpleTypeInfo descriptor{{TypeKind::Simple, "XmlDocument", nullptr}, nullptr};
    return descriptor;
}

}  // namespace quelm::soap
