/*
 * Keeps the registered types in entries_, a list in registration order, and answers look-ups
 * through three maps from a descriptor or an XML name to positions in that list. A registration
 * becomes an entry at once unless something is already queued, in which case it waits behind it;
 * look-ups call settle() first, which turns the queue into entries. Because the maps hold
 * positions, code that removes entries from the middle has to rebuild them, while removal from the
 * end can trim them in place. The private helpers take no lock themselves and count on the public
 * method that calls them to hold mutex_.
 */
#include "platform/soap/remotable_type_registry.h"

#include <algorithm>

#include "platform/soap/option_strings.h"
#include "platform/soap/registration_queue.h"
#include "platform/soap/type_registration.h"

namespace quelm::soap {

namespace {

// The line feed keeps the two parts apart: without it "ab" with "c" and "a" with "bc" would both
// give the key "abc". Registration and look-up must build the key here alike, since the maps
// compare the whole string exactly.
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
    // The call is recorded with its arguments as given, before add() decides whether it is a
    // duplicate, so the journal also holds registrations that change nothing.
    if (journal_)
        journal_->record({RegistryOperation::RegisterXSClass, static_cast<const TypeInfo*>(&cls),
                          std::string(cls.name),
                          {std::string(uri), std::string(name), std::string(extName), isScalar ? "true" : "false",
                           std::string(multiRefName(multiRef))}});
    // Once a table is queued, later calls must wait behind it, because the first registration of a
    // type under a name wins: run early, this call could take the place that a row of the table
    // should have.
    if (queueing()) {
        // The strings are copied because the caller's views may end with the call; the descriptor
        // is kept by address, which is also its key.
        queue_.push_back(QueuedCall{RegistryOperation::RegisterXSClass, &cls, std::string(uri), std::string(name),
                                    std::string(extName), isScalar, multiRef});
        return;
    }
    add(cls, uri, name, extName, isScalar, multiRef);
}

void RemotableTypeRegistry::registerXSInfo(const TypeInfo& info, std::string_view uri, std::string_view name,
                                           std::string_view extName) {
    std::lock_guard lock(mutex_);
    if (journal_)
        journal_->record({RegistryOperation::RegisterXSInfo, &info, std::string(info.name),
                          {std::string(uri), std::string(name), std::string(extName)}});
    if (queueing()) {
        queue_.push_back(QueuedCall{RegistryOperation::RegisterXSInfo, &info, std::string(uri), std::string(name),
                                    std::string(extName)});
        return;
    }
    add(info, uri, name, extName, false, MultiRefOption::ocDefault);
}

// Appends one entry and enters its position in the maps, or does nothing for a repeated type and
// name. The URI takes no part in that test: a type registered as "A" under one URI and again as
// "A" under another keeps the first URI, while a registration as "B" makes a second entry.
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
    // The key uses the external name where there is one, so a type named "Pessoa2" with the
    // external name "Pessoa" is found under "Pessoa" and not under "Pessoa2".
    const std::string key = xmlKey(entry.uri, entry.xmlName());
    // try_emplace leaves an existing key alone, so the earliest position keeps the name. Classes
    // have a map of their own, so an enumeration registered earlier under the same XML name does
    // not hide a class from uriToClass().
    firstTypeByXmlName_.try_emplace(key, index);
    if (info.kind == TypeKind::Class) firstClassByXmlName_.try_emplace(key, index);
}

void RemotableTypeRegistry::registerExternalPropName(const ClassInfo& cls, std::string_view internalName,
                                                     std::string_view externalName) {
    std::lock_guard lock(mutex_);
    if (journal_)
        journal_->record({RegistryOperation::RegisterExternalPropName, static_cast<const TypeInfo*>(&cls),
                          std::string(cls.name), {std::string(internalName), std::string(externalName)}});
    if (queueing()) {
        queue_.push_back(QueuedCall{RegistryOperation::RegisterExternalPropName, &cls, std::string(internalName),
                                    std::string(externalName), {}});
        return;
    }
    // The option goes to the type's first entry even when the type has several, and
    // externalPropNames() reads that same entry. The class must therefore be registered before its
    // options.
    if (TypeEntry* entry = firstEntryOf(cls))
        entry->propertyNames.push_back({std::string(internalName), std::string(externalName)});
}

void RemotableTypeRegistry::unregisterScope(const ContractScope& scope) {
    const ContractScope* const scopes[] = {&scope};
    unregisterScopes(scopes);
}

// Starts the queue: the other registrations join it only when it is not empty. With a journal
// attached the rows run at once through the public methods, so that each one is recorded.
void RemotableTypeRegistry::registerStaticTable(std::span<const TypeRegistration> table) {
    std::lock_guard lock(mutex_);
    if (journal_) {
        registerTypes(*this, table);  // each call recorded
        return;
    }
    queue_.push_back(QueuedTable{table});
}

// Has to be called with mutex_ held and before entries_ or the maps are read, or the answer would
// miss what is still queued.
void RemotableTypeRegistry::settle() const {
    if (queue_.empty()) return;
    // Only a registry that has registered something has a queue: it is not
    // a const object, whatever the look-up that asks.
    auto& self = const_cast<RemotableTypeRegistry&>(*this);
    runQueuedInOrder(self.queue_, [&self](const Queued& queued) { self.runQueued(queued); });
}

// Carries out one queued item. A table goes back through the public registrations, which test
// queueing() again, so queue_ must read as empty while it runs or its rows would be queued anew; a
// single call goes straight to the entries.
void RemotableTypeRegistry::runQueued(const Queued& queued) {
    if (const auto* table = std::get_if<QueuedTable>(&queued)) {
        registerTypes(*this, table->rows);
        return;
    }
    const auto& call = std::get<QueuedCall>(queued);
    // The meaning of first and second depends on the operation: internal and external property
    // name here, URI and name in the other cases.
    switch (call.operation) {
        case RegistryOperation::RegisterExternalPropName:
            if (TypeEntry* entry = firstEntryOf(*call.info)) entry->propertyNames.push_back({call.first, call.second});
            return;
        case RegistryOperation::RegisterXSClass:
            add(*call.info, call.first, call.second, call.third, call.isScalar, call.multiRef);
            return;
        // Stands for RegisterXSInfo, the one other operation that is queued.
        default:
            add(*call.info, call.first, call.second, call.third, false, MultiRefOption::ocDefault);
            return;
    }
}

// Lets a contract be unloaded without its queued types ever becoming entries. Property options are
// queued under their class's descriptor, so they leave together with the class.
bool RemotableTypeRegistry::dropQueued(std::span<const ContractScope* const> scopes) {
    const auto inScope = [&](const TypeInfo& info) {
        return std::find(scopes.begin(), scopes.end(), info.scope) != scopes.end();
    };
    // Whether each queued registration names the scopes' types alone, none of them, or both.
    enum class Share { All, None, Some };
    const auto shareOf = [&](const Queued& queued) {
        if (const auto* call = std::get_if<QueuedCall>(&queued)) return inScope(*call->info) ? Share::All : Share::None;
        const auto rows = std::get<QueuedTable>(queued).rows;
        const auto inside = std::count_if(rows.begin(), rows.end(),
                                          [&](const TypeRegistration& row) { return inScope(row.type()); });
        // An empty table counts as All (0 of 0 rows) and is dropped, which loses nothing.
        if (inside == static_cast<std::ptrdiff_t>(rows.size())) return Share::All;
        return inside == 0 ? Share::None : Share::Some;
    };
    // All items are checked before one is erased, so a false result leaves the queue whole. A
    // table is a view of rows that is kept or dropped as one, so a mixed one, say 3 of 5 rows in
    // scope, cannot be cut down here.
    if (std::any_of(queue_.begin(), queue_.end(), [&](const Queued& queued) { return shareOf(queued) == Share::Some; }))
        return false;
    // What the registrations of the scopes' types would have made leaves with
    // them; the others touch none of it and stay queued in their order.
    std::erase_if(queue_, [&](const Queued& queued) { return shareOf(queued) == Share::All; });
    return true;
}

void RemotableTypeRegistry::unregisterScopes(std::span<const ContractScope* const> scopes) {
    std::lock_guard lock(mutex_);
    // When a queued table is mixed, the queue is turned into entries and the removal below sorts
    // them out one by one. Otherwise the rest stays queued, but entries_ must still be searched
    // for types settled earlier.
    if (!dropQueued(scopes)) settle();
    const auto inScope = [&](const TypeEntry& entry) {
        return std::find(scopes.begin(), scopes.end(), entry.info->scope) != scopes.end();
    };
    // A module unloads its contracts in the reverse order of their loading:
    // their entries are then the last ones, and the entries before them keep
    // their places in the indexes.
    std::size_t kept = entries_.size();
    while (kept > 0 && inScope(entries_[kept - 1])) --kept;
    const auto keptEnd = entries_.begin() + static_cast<std::ptrdiff_t>(kept);
    // With scopes A, A, B, B, removing B gives kept = 2 and no B before it, so the tail is cut
    // off. With B, A, B the first B lies before kept = 2, later entries would shift, and the maps
    // are rebuilt instead.
    if (std::none_of(entries_.begin(), keptEnd, inScope)) {
        dropEntriesFrom(kept);
        return;
    }
    std::erase_if(entries_, inScope);
    rebuildIndexes();
}

// Expects the caller to have found that everything from first on is to go. The keys are read from
// the entries themselves, so the maps are trimmed before the entries are erased.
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
        // Erasing the key is enough: the map held the smallest position for the name, so if that
        // is at or after first, no entry that stays carries the name.
        for (auto* byName : {&firstTypeByXmlName_, &firstClassByXmlName_})
            if (auto found = byName->find(key); found != byName->end() && found->second >= first) byName->erase(found);
    }
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(first), entries_.end());
}

// Walks the entries in order so that try_emplace again gives each name to its earliest holder, as
// add() did.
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

// The pointer leads into entries_ and is good only until entries are added or removed, so it must
// not leave the lock; the public look-ups return copies or descriptor addresses instead.
TypeEntry* RemotableTypeRegistry::firstEntryOf(const TypeInfo& info) {
    auto found = byType_.find(&info);
    return found == byType_.end() || found->second.empty() ? nullptr : &entries_[found->second.front()];
}

const TypeEntry* RemotableTypeRegistry::firstEntryOf(const TypeInfo& info) const {
    return const_cast<RemotableTypeRegistry*>(this)->firstEntryOf(info);
}

std::optional<XmlTypeName> RemotableTypeRegistry::typeToURI(const TypeInfo& info) const {
    std::lock_guard lock(mutex_);
    settle();
    if (const TypeEntry* entry = firstEntryOf(info)) return XmlTypeName{entry->uri, entry->xmlName()};
    return std::nullopt;
}

const ClassInfo* RemotableTypeRegistry::uriToClass(std::string_view uri, std::string_view xmlName) const {
    std::lock_guard lock(mutex_);
    settle();
    auto found = firstClassByXmlName_.find(xmlKey(uri, xmlName));
    if (found == firstClassByXmlName_.end()) return nullptr;
    // The cast holds because this map receives only entries whose kind is Class, which relies on
    // each such descriptor really being a ClassInfo.
    return static_cast<const ClassInfo*>(entries_[found->second].info);
}

const TypeInfo* RemotableTypeRegistry::uriToType(std::string_view uri, std::string_view xmlName) const {
    std::lock_guard lock(mutex_);
    settle();
    auto found = firstTypeByXmlName_.find(xmlKey(uri, xmlName));
    return found == firstTypeByXmlName_.end() ? nullptr : entries_[found->second].info;
}

bool RemotableTypeRegistry::isRegistered(const TypeInfo& info) const {
    std::lock_guard lock(mutex_);
    settle();
    return firstEntryOf(info) != nullptr;
}

std::vector<PropertyNameEntry> RemotableTypeRegistry::externalPropNames(const TypeInfo& info) const {
    std::lock_guard lock(mutex_);
    settle();
    if (const TypeEntry* entry = firstEntryOf(info)) return entry->propertyNames;
    return {};
}

std::vector<TypeEntry> RemotableTypeRegistry::entries() const {
    std::lock_guard lock(mutex_);
    settle();
    return entries_;
}

std::size_t RemotableTypeRegistry::size() const {
    std::lock_guard lock(mutex_);
    settle();
    return entries_.size();
}

void RemotableTypeRegistry::setJournal(RegistryJournal* journal) {
    std::lock_guard lock(mutex_);
    // Queued registrations were made before the journal came, so they are run while the old
    // setting is still in force and do not appear in the new journal.
    settle();
    journal_ = journal;
}

// Call it after the class is registered, since an option for an unknown class is discarded.
// Properties that are not arrays, or have no item name, are passed over.
void registerItemNames(RemotableTypeRegistry& registry, const ClassInfo& cls) {
    for (const PropertyInfo& property : cls.properties) {
        const bool isArray = property.kind == PropertyKind::ObjectArray || property.kind == PropertyKind::ValueArray;
        if (isArray && !property.itemName.empty())
            registry.registerExternalPropName(cls, property.name, arrayItemNameOption(property.itemName));
    }
}

}  // namespace quelm::soap
