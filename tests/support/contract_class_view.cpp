#include "support/contract_class_view.h"

namespace quelm::testing_support {

const soap::ClassInfo* classIn(std::span<const soap::TypeRegistration> types, std::string_view name) {
    for (const soap::TypeRegistration& row : types) {
        const soap::TypeInfo& type = row.type();
        if (type.kind == soap::TypeKind::Class && type.name == name) return static_cast<const soap::ClassInfo*>(&type);
    }
    return nullptr;
}

const soap::PropertyInfo* ownProperty(const soap::ClassInfo& cls, std::string_view name) {
    for (const soap::PropertyInfo& property : cls.properties)
        if (property.name == name) return &property;
    return nullptr;
}

std::vector<std::string_view> membersInFreeingOrder(const soap::ClassInfo& cls) {
    std::vector<std::string_view> freed;
    for (auto kind : {soap::PropertyKind::ObjectArray, soap::PropertyKind::Object, soap::PropertyKind::Document})
        for (const soap::PropertyInfo& property : cls.properties)
            if (property.kind == kind) freed.push_back(property.name);
    return freed;
}

ItemNames registeredItemNames(const soap::RemotableTypeRegistry& types, const soap::ClassInfo& cls) {
    ItemNames registered;
    for (const auto& entry : types.externalPropNames(cls)) registered.emplace_back(entry.internalName, entry.externalName);
    return registered;
}

ItemNames itemNameEntries(const std::vector<std::pair<std::string_view, std::string_view>>& items) {
    ItemNames entries;
    for (const auto& [property, item] : items)
        entries.emplace_back(property, "[ArrayItemName=\"" + std::string(item) + "\"]");
    return entries;
}

}  // namespace quelm::testing_support
