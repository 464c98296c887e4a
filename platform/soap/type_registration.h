#pragma once
// A contract's type registration as a table: one row per array, enumeration,
// named simple type or class, in registration order, with the namespace and
// XML name it is registered under. registerTypes() runs the table; the
// operation registration reads the same table for the namespace of a
// parameter's type and the XML name of an array's items, so neither is
// written twice.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/soap/remotable_type_registry.h"
#include "platform/soap/type_info.h"

namespace quelm::soap {

// Where a type's namespace comes from.
struct TypeNamespace {
    enum class Base {
        DataContract,         // kDataContractNamespaceBase followed by `clrNamespace`
        SerializationArrays,  // kSerializationArraysNamespace (arrays of simple values)
        Provider,             // "http://" followed by `host` and `path`: an outside provider's own
        Message,              // kMessageNamespace (a raw message stream)
    };
    Base base = Base::DataContract;
    std::string_view clrNamespace;  // DataContract only
    std::string_view host;          // Provider only: the provider's host name
    std::string_view path;          // Provider only: the path after the host ("" for none)

    // The namespace URI.
    std::string uri() const;
};

constexpr TypeNamespace dataContract(std::string_view clrNamespace) {
    return {TypeNamespace::Base::DataContract, clrNamespace, {}, {}};
}
constexpr TypeNamespace serializationArrays() { return {TypeNamespace::Base::SerializationArrays, {}, {}, {}}; }
constexpr TypeNamespace messageNamespace() { return {TypeNamespace::Base::Message, {}, {}, {}}; }
constexpr TypeNamespace providerNamespace(std::string_view host, std::string_view path) {
    return {TypeNamespace::Base::Provider, {}, host, path};
}

struct TypeRegistration {
    TypeRef type = nullptr;
    TypeNamespace nameSpace;
    std::string_view xmlName;  // the name written in messages
};

// Registers every row in order: a class with RegisterXSClass (Name its own
// name, ExtName the XML name where the two differ) followed directly by its
// array item names (registerItemNames); any other type with RegisterXSInfo
// (same name rule). RemotableTypeRegistry::registerStaticTable registers a
// contract's static table the same way when the registry is first asked.
void registerTypes(RemotableTypeRegistry& registry, std::span<const TypeRegistration> table);

// The row of `type`, or null when the table does not hold it.
const TypeRegistration* findRegistration(std::span<const TypeRegistration> table, const TypeInfo& type);

// The XML name of `type` in messages: its row's XML name, else the XML
// schema name of a runtime simple type ("int", "string", "anyType", ...);
// nullopt when neither applies.
std::optional<std::string> xmlNameOf(std::span<const TypeRegistration> table, const TypeInfo& type);

// A type table indexed by descriptor: the answers of findRegistration and
// xmlNameOf for the many look-ups of a contract's operations in its table.
class TypeRegistrationIndex {
public:
    explicit TypeRegistrationIndex(std::span<const TypeRegistration> table);
    const TypeRegistration* find(const TypeInfo& type) const;
    std::optional<std::string> xmlNameOf(const TypeInfo& type) const;

private:
    std::unordered_map<const TypeInfo*, const TypeRegistration*> rows_;
};

}  // namespace quelm::soap
