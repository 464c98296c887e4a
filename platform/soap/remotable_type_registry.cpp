#include "platform/soap/remotable_type_registry.h"

#include <algorithm>

#include "platform/soap/option_strings.h"

namespace quelm::soap {

namespace {

std::string xmlKey(std::string_view uri, std::string_view xmlName) {
    std::string key(uri);
    key += '\n';
    key += xmlName;
    return key;
}

std::string_view multiRefName(MultiRefOption option) {
    switch (option) {
        case MultiRefOption::ocDefault: return "ocDefault";
        case MultiRefOption::ocNoMultiRef: return "ocNoMultiRef";
        case MultiRefOption::ocMultiRef: return "ocMultiRef";
    }
    return "";
}

}  // namespace

void RemotableTypeRegistry::registerXSClass(const ClassInfo& cls, std::string_view uri, std::string_view name,
                                            std::string_view extName, bool isScalar, MultiRefOption multiRef) {
    std::lock_guard lock(mutex_);
    if (journal_)
        journal_->record({RegistryOperation::RegisterXSClass, static_cast<const TypeInfo*>(&cls),
                          std::string(cls.name),
                          {std::string(uri), std::string(name), std::string(extName), isScalar ? "true" : "false",
                           std::string(multiRefName(multiRef))}});
    add(cls, uri, name, extName, isScalar, multiRef);
}

void RemotableTypeRegistry::registerXSInfo(const TypeInfo& info, std::string_view uri, std::string_view name,
                                           std::string_view extName) {
    std::lock_guard lock(mutex_);
    if (journal_)
        journal_->record({RegistryOperation::RegisterXSInfo, &info, std::string(info.name),
                          {std::string(uri), std::string(name), std::string(extName)}});
    add(info, uri, name, extName, false, MultiRefOption::ocDefault);
}

void RemotableTypeRegistry::add(const TypeInfo& info, std::string_view uri, std::string_view name,
                                std::string_view extName, bool isScalar, MultiRefOption multiRef) {
    const std::string registeredName(name.empty() ? info.name : name);
    auto& indexes = byType_[&info];
    for (std::size_t index : indexes)
        if (entries_[index].name == registeredName) return;  // the first registration stays in force

    const std::size_t index = entries_.size();
    TypeEntry& entry = entries_.emplace_back();
    entry.info = &info;
    entry.uri = std::string(uri);
    entry.name = registeredName;
    entry.externalName = std::string(extName);
    entry.isScalar = isScalar;
    entry.multiRef = multiRef;
    indexes.push_back(index);
    const std::string key = xmlKey(entry.uri, entry.xmlName());
    firstTypeByXmlName_.try_emplace(key, index);
    if (info.kind == TypeKind::Class) firstClassByXmlName_.try_emplace(key, index);
}

void RemotableTypeRegistry::registerExternalPropName(const ClassInfo& cls, std::string_view internalName,
                                                     std::string_view externalName) {
    std::lock_guard lock(mutex_);
    if (journal_)
        journal_->record({RegistryOperation::RegisterExternalPropName, static_cast<const TypeInfo*>(&cls),
                          std::string(cls.name), {std::string(internalName), std::string(externalName)}});
    if (TypeEntry* entry = firstEntryOf(cls))
        entry->propertyNames.push_back({std::string(internalName), std::string(externalName)});
}

void RemotableTypeRegistry::unregisterScope(const ContractScope& scope) {
    const ContractScope* const scopes[] = {&scope};
    unregisterScopes(scopes);
}

void RemotableTypeRegistry::unregisterScopes(std::span<const ContractScope* const> scopes) {
    std::lock_guard lock(mutex_);
    const auto inScope = [&](const TypeEntry& entry) {
        return std::find(scopes.begin(), scopes.end(), entry.info->scope) != scopes.end();
    };
    // A module unloads its contracts in the reverse order of their loading:
    // their entries are then the last ones, and the entries before them keep
    // their places in the indexes.
    std::size_t kept = entries_.size();
    while (kept > 0 && inScope(entries_[kept - 1])) --kept;
    const auto keptEnd = entries_.begin() + static_cast<std::ptrdiff_t>(kept);
    if (std::none_of(entries_.begin(), keptEnd, inScope)) {
        dropEntriesFrom(kept);
        return;
    }
    std::erase_if(entries_, inScope);
    rebuildIndexes();
}

void RemotableTypeRegistry::dropEntriesFrom(std::size_t first) {
    if (first == 0) {
        entries_.clear();
        byType_.clear();
        firstTypeByXmlName_.clear();
        firstClassByXmlName_.clear();
        return;
    }
    // An entry dropped here is indexed by its own position only: any earlier
    // entry of the same type or XML name is at a smaller position and stays.
    for (std::size_t index = first; index < entries_.size(); ++index) {
        const TypeEntry& entry = entries_[index];
        if (auto found = byType_.find(entry.info); found != byType_.end()) {
            std::erase_if(found->second, [&](std::size_t at) { return at >= first; });
            if (found->second.empty()) byType_.erase(found);
        }
        const std::string key = xmlKey(entry.uri, entry.xmlName());
        for (auto* byName : {&firstTypeByXmlName_, &firstClassByXmlName_})
            if (auto found = byName->find(key); found != byName->end() && found->second >= first) byName->erase(found);
    }
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(first), entries_.end());
}

void RemotableTypeRegistry::rebuildIndexes() {
    byType_.clear();
    firstClassByXmlName_.clear();
    firstTypeByXmlName_.clear();
    for (std::size_t index = 0; index < entries_.size(); ++index) {
        const TypeEntry& entry = entries_[index];
        byType_[entry.info].push_back(index);
        const std::string key = xmlKey(entry.uri, entry.xmlName());
        firstTypeByXmlName_.try_emplace(key, index);
        if (entry.info->kind == TypeKind::Class) firstClassByXmlName_.try_emplace(key, index);
    }
}

TypeEntry* RemotableTypeRegistry::firstEntryOf(const TypeInfo& info) {
    auto found = byType_.find(&info);
    return found == byType_.end() || found->second.empty() ? nullptr : &entries_[found->second.front()];
}

const TypeEntry* RemotableTypeRegistry::firstEntryOf(const TypeInfo& info) const {
    return const_cast<RemotableTypeRegistry*>(this)->firstEntryOf(info);
}

std::optional<XmlTypeName> RemotableTypeRegistry::typeToURI(const TypeInfo& info) const {
    std::lock_guard lock(mutex_);
    if (const TypeEntry* entry = firstEntryOf(info)) return XmlTypeName{entry->uri, entry->xmlName()};
    return std::nullopt;
}

const ClassInfo* RemotableTypeRegistry::uriToClass(std::string_view uri, std::string_view xmlName) const {
    std::lock_guard lock(mutex_);
    auto found = firstClassByXmlName_.find(xmlKey(uri, xmlName));
    if (found == firstClassByXmlName_.end()) return nullptr;
    return static_cast<const ClassInfo*>(entries_[found->second].info);
}

const TypeInfo* RemotableTypeRegistry::uriToType(std::string_view uri, std::string_view xmlName) const {
    std::lock_guard lock(mutex_);
    auto found = firstTypeByXmlName_.find(xmlKey(uri, xmlName));
    return found == firstTypeByXmlName_.end() ? nullptr : entries_[found->second].info;
}

bool RemotableTypeRegistry::isRegistered(const TypeInfo& info) const {
    std::lock_guard lock(mutex_);
    return firstEntryOf(info) != nullptr;
}

std::vector<PropertyNameEntry> RemotableTypeRegistry::externalPropNames(const TypeInfo& info) const {
    std::lock_guard lock(mutex_);
    if (const TypeEntry* entry = firstEntryOf(info)) return entry->propertyNames;
    return {};
}

std::vector<TypeEntry> RemotableTypeRegistry::entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

std::size_t RemotableTypeRegistry::size() const {
    std::lock_guard lock(mutex_);
    return entries_.size();
}

void RemotableTypeRegistry::setJournal(RegistryJournal* journal) {
    std::lock_guard lock(mutex_);
    journal_ = journal;
}

void registerItemNames(RemotableTypeRegistry& registry, const ClassInfo& cls) {
    for (const PropertyInfo& property : cls.properties) {
        const bool isArray = property.kind == PropertyKind::ObjectArray || property.kind == PropertyKind::ValueArray;
        if (isArray && !property.itemName.empty())
            registry.registerExternalPropName(cls, property.name, arrayItemNameOption(property.itemName));
    }
}

}  // namespace quelm::soap
