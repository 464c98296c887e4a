/*
 * Turns a contract's type table into registry calls and answers look-ups in the same table, by
 * linear search or through an index. Types are matched by descriptor address, and where a type has
 * several rows the first one counts in both kinds of look-up.
 */
#include "platform/soap/type_registration.h"

#include "platform/soap/class_info.h"
#include "platform/soap/namespaces.h"
#include "platform/soap/simple_types.h"

namespace quelm::soap {

std::string TypeNamespace::uri() const {
    if (base == Base::SerializationArrays) return std::string(kSerializationArraysNamespace);
    if (base == Base::Message) return std::string(kMessageNamespace);
    // Host and path are joined as they are, so a path that is not empty has to bring its own
    // leading slash.
    if (base == Base::Provider) return "http://" + std::string(host) + std::string(path);
    return dataContractNamespace(clrNamespace);
}

void registerTypes(RemotableTypeRegistry& registry, std::span<const TypeRegistration> table) {
    for (const TypeRegistration& row : table) {
        const TypeInfo& type = row.type();
        // An empty external name tells the registry that both names agree. A type "Pessoa2" with
        // the XML name "Pessoa" passes "Pessoa" on; with the XML name "Pessoa2" it passes nothing.
        const std::string_view extName = row.xmlName == type.name ? std::string_view{} : row.xmlName;
        if (type.kind == TypeKind::Class) {
            const auto& cls = static_cast<const ClassInfo&>(type);
            registry.registerXSClass(cls, row.nameSpace.uri(), type.name, extName);
            registerItemNames(registry, cls);
        } else {
            registry.registerXSInfo(type, row.nameSpace.uri(), type.name, extName);
        }
    }
}

namespace {

// The table's row comes first, so a contract can give even a runtime simple type another XML name.
std::optional<std::string> xmlNameFrom(const TypeRegistration* row, const TypeInfo& type) {
    if (row) return std::string(row->xmlName);
    if (auto schemaName = xmlSchemaName(type)) return std::string(*schemaName);
    return std::nullopt;
}

}  // namespace

const TypeRegistration* findRegistration(std::span<const TypeRegistration> table, const TypeInfo& type) {
    for (const TypeRegistration& row : table)
        if (&row.type() == &type) return &row;
    return nullptr;
}

std::optional<std::string> xmlNameOf(std::span<const TypeRegistration> table, const TypeInfo& type) {
    return xmlNameFrom(findRegistration(table, type), type);
}

// The map points at the rows and does not copy them, so the table must outlive the index.
TypeRegistrationIndex::TypeRegistrationIndex(std::span<const TypeRegistration> table) {
    rows_.reserve(table.size());
    for (const TypeRegistration& row : table) rows_.try_emplace(&row.type(), &row);  // the first row holds
}

const TypeRegistration* TypeRegistrationIndex::find(const TypeInfo& type) const {
    const auto found = rows_.find(&type);
    return found == rows_.end() ? nullptr : found->second;
}

std::optional<std::string> TypeRegistrationIndex::xmlNameOf(const TypeInfo& type) const {
    return xmlNameFrom(find(type), type);
}

}  // namespace quelm::soap
