/*
 * Follows the base-class links of class descriptors to collect properties or test descent.
 */
#include "platform/soap/class_info.h"

namespace quelm::soap {

std::vector<const PropertyInfo*> publishedProperties(const ClassInfo& cls) {
    std::vector<const PropertyInfo*> properties;
    if (const ClassInfo* base = cls.baseClass()) properties = publishedProperties(*base);
    for (const PropertyInfo& property : cls.properties) properties.push_back(&property);
    return properties;
}

bool inheritsFrom(const ClassInfo& cls, const ClassInfo& ancestor) {
    // Descriptors are compared by address, so an equal copy of one does not count as the ancestor.
    for (const ClassInfo* c = &cls; c; c = c->baseClass())
        if (c == &ancestor) return true;
    return false;
}

}  // namespace quelm::soap
