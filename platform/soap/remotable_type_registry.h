#pragma once
// RemotableTypeRegistry: the SOAP runtime's table mapping each type of a
// contract (class, array, enumeration, named simple type) to its namespace
// and XML name, with the property options of classes (array item names).
// Keyed by type descriptor, so equally named classes of two contracts are two
// entries.
//
// Every operation holds the registry's own lock. Operations report nothing:
// a second registration of the same type under the same name is ignored (the
// first stays in force); registerExternalPropName on a type that is not
// registered does nothing, and a repeated one adds a second entry.
//
// A contract's static type table may be registered as a whole
// (registerStaticTable): the registry keeps the table itself and makes its
// entries when it is first asked anything, running the registrations queued
// until then in their order. Every answer is the one the registrations made
// one by one would give; a module that loads and unloads its contracts
// without anyone looking them up builds nothing.
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/soap/class_info.h"
#include "platform/soap/registry_journal.h"
#include "platform/soap/type_info.h"

namespace quelm::soap {

enum class MultiRefOption { ocDefault, ocNoMultiRef, ocMultiRef };

struct TypeRegistration;

struct PropertyNameEntry {
    std::string internalName;  // the property
    std::string externalName;  // its option string ("[ArrayItemName=…]"), unparsed
};

struct TypeEntry {
    const TypeInfo* info = nullptr;
    std::string uri;
    std::string name;          // the registered name (the type's own name when none was given)
    std::string externalName;  // the name written in messages when it differs; empty otherwise
    bool isScalar = false;
    MultiRefOption multiRef = MultiRefOption::ocDefault;
    std::vector<PropertyNameEntry> propertyNames;

    // The XML name written in messages: the external name, else the name.
    const std::string& xmlName() const { return externalName.empty() ? name : externalName; }
};

// A namespace and XML name.
struct XmlTypeName {
    std::string uri;
    std::string name;
    bool operator==(const XmlTypeName&) const = default;
};

class RemotableTypeRegistry {
public:
    RemotableTypeRegistry() = default;
    RemotableTypeRegistry(const RemotableTypeRegistry&) = delete;
    RemotableTypeRegistry& operator=(const RemotableTypeRegistry&) = delete;

    // Maps a class to its namespace and XML name. `name` empty: the class's
    // own name; `extName`, when given, is the name written in messages.
    void registerXSClass(const ClassInfo& cls, std::string_view uri, std::string_view name = {},
                         std::string_view extName = {}, bool isScalar = false,
                         MultiRefOption multiRef = MultiRefOption::ocDefault);
    // The same for an array, enumeration or named simple type.
    void registerXSInfo(const TypeInfo& info, std::string_view uri, std::string_view name = {},
                        std::string_view extName = {});
    // Adds a property option (an array item name) to a registered class.
    void registerExternalPropName(const ClassInfo& cls, std::string_view internalName,
                                  std::string_view externalName);

    // Removes every type of the scope (the module's contracts at unload).
    void unregisterScope(const ContractScope& scope);
    // The same for several scopes at once.
    void unregisterScopes(std::span<const ContractScope* const> scopes);

    // ClassToURI: the namespace and XML name of the type's first
    // registration; nullopt when the type is not registered.
    std::optional<XmlTypeName> typeToURI(const TypeInfo& info) const;
    // URIToClass: the first class registered under the namespace and XML
    // name (exact spelling), or null.
    const ClassInfo* uriToClass(std::string_view uri, std::string_view xmlName) const;
    // The same for any kind of type.
    const TypeInfo* uriToType(std::string_view uri, std::string_view xmlName) const;
    bool isRegistered(const TypeInfo& info) const;
    // The property options of a type's first registration, in order.
    std::vector<PropertyNameEntry> externalPropNames(const TypeInfo& info) const;
    // A copy of every registration, in registration order.
    std::vector<TypeEntry> entries() const;
    std::size_t size() const;

    // Attaches a journal that records every call from now on (null: none).
    // The journal must outlive the registry or be detached first.
    void setJournal(RegistryJournal* journal);

    // Registers the table's rows as registerTypes() does, the table kept as
    // it is until the registry is first asked anything (see above): the
    // table must live as long as the registry. With a journal attached the
    // rows are registered at once, each call recorded.
    void registerStaticTable(std::span<const TypeRegistration> table);

private:
    // A registration waiting for the registry's first answer: a whole table,
    // or one call with its arguments.
    struct QueuedTable {
        std::span<const TypeRegistration> rows;
    };
    struct QueuedCall {
        RegistryOperation operation;
        const TypeInfo* info;
        std::string first, second, third;  // uri, name, extName; internal, external name
        bool isScalar = false;
        MultiRefOption multiRef = MultiRefOption::ocDefault;
    };
    using Queued = std::variant<QueuedTable, QueuedCall>;

    // Runs the queued registrations in order (under the lock).
    void settle() const;
    void runQueued(const Queued& queued);
    // Removes the queued registrations of the scopes' types; false (nothing
    // removed) when a queued table holds types of the scopes and others.
    bool dropQueued(std::span<const ContractScope* const> scopes);
    bool queueing() const { return !queue_.empty(); }
    void add(const TypeInfo& info, std::string_view uri, std::string_view name, std::string_view extName,
             bool isScalar, MultiRefOption multiRef);
    TypeEntry* firstEntryOf(const TypeInfo& info);
    const TypeEntry* firstEntryOf(const TypeInfo& info) const;
    void rebuildIndexes();
    // Removes the entries from position first to the end, and them alone
    // from the indexes.
    void dropEntriesFrom(std::size_t first);

    // Recursive: a queued table is run through the public registrations.
    mutable std::recursive_mutex mutex_;
    std::vector<Queued> queue_;
    std::vector<TypeEntry> entries_;
    // Descriptor -> indexes of its entries; "uri\nname" -> index of the first entry.
    std::unordered_map<const TypeInfo*, std::vector<std::size_t>> byType_;
    std::unordered_map<std::string, std::size_t> firstClassByXmlName_;
    std::unordered_map<std::string, std::size_t> firstTypeByXmlName_;
    RegistryJournal* journal_ = nullptr;
};

// Registers, after the class itself, one array item name per array property
// the class declares with an item name: [ArrayItemName="<item>"].
void registerItemNames(RemotableTypeRegistry& registry, const ClassInfo& cls);

}  // namespace quelm::soap
