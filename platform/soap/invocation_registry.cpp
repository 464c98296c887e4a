/*
 * Keeps, per interface descriptor, the namespace, SOAP action, options, methods and parameters
 * that registration calls state. While queueing() holds, a registration only goes to queue_; the
 * look-ups and setJournal first call settle(), which replays the queue through runQueued and the
 * same register methods. An interface has to be registered before its action, options, methods and
 * parameters, since those are dropped silently while it is unknown. The register and look-up
 * methods lock mutex_, and replay enters them again with the lock held, so the mutex has to be
 * re-entrant. Entries are handed out as copies.
 */
#include "platform/soap/invocation_registry.h"

#include <algorithm>

#include "platform/soap/operation_registration.h"
#include "platform/soap/registration_queue.h"

namespace quelm::soap {

namespace {

// soapAction replaces each occurrence of this text in a default action with the operation name;
// the match is exact, letter case included.
constexpr std::string_view kOperationNamePlaceholder = "%operationName%";

// Folds 'A' to 'Z' only, whatever the locale: 'Q' gives 'q', while digits and the bytes of
// accented letters come back unchanged.
char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Method and parameter names match without regard to ASCII case, unlike InterfaceInfo::operation,
// which wants the exact spelling.
bool sameName(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal takes its length from a alone and would read
    // past the end of a shorter b.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return asciiLower(x) == asciiLower(y); });
}

// The entry of that name (names are unique in a list: an entry is only added
// when none has the name). Searched from the last one, which the
// registration of a contract, one operation after the other, asks for.
template <class Entries>
auto findByName(Entries& entries, std::string_view name) -> decltype(&entries.front()) {
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry)
        if (sameName(entry->internalName, name)) return &*entry;
    return nullptr;
}

// Finds or creates the method, so a parameter may be registered before its method's own info. The
// entry keeps the spelling of the call that created it: after "Send", a call for "SEND" reaches
// the same entry.
MethodEntry& methodFor(InterfaceEntry& entry, std::string_view methodName) {
    if (MethodEntry* method = findByName(entry.methods, methodName)) return *method;
    MethodEntry& method = entry.methods.emplace_back();
    method.internalName = std::string(methodName);
    return method;
}

std::string flagsText(XmlFlags flags) { return std::to_string(flags); }

}  // namespace

// Identity is the descriptor's address, not its name: two contracts may each declare an interface
// of the same name and get separate entries. The caller holds the lock.
InterfaceEntry* InvocationRegistry::find(const InterfaceInfo& info) {
    for (InterfaceEntry& entry : interfaces_)
        if (entry.info == &info) return &entry;
    return nullptr;
}

const InterfaceEntry* InvocationRegistry::find(const InterfaceInfo& info) const {
    return const_cast<InvocationRegistry*>(this)->find(info);
}

// Does nothing without a journal. Register methods call it before they look at the queue or at the
// entries, so even a call that is then dropped, such as a repeated registerInterface, is recorded.
void InvocationRegistry::record(RegistryOperation operation, const InterfaceInfo& info,
                                 std::vector<std::string> arguments) {
    if (journal_) journal_->record({operation, &info, std::string(info.name), std::move(arguments)});
}

void InvocationRegistry::registerInterface(const InterfaceInfo& info, std::string_view nameSpace,
                                           std::string_view wsdlEncoding, std::string_view doc,
                                           std::string_view extName) {
    std::lock_guard lock(mutex_);
    record(RegistryOperation::RegisterInterface, info,
           {std::string(nameSpace), std::string(wsdlEncoding), std::string(doc), std::string(extName)});
    if (queueing()) {
        // The texts are queued as strings of their own because the views passed in need only last
        // for this call. Their positions have to agree with the indexes runQueued reads.
        queue_.push_back(QueuedCall{RegistryOperation::RegisterInterface, &info,
                                    {std::string(nameSpace), std::string(wsdlEncoding), std::string(doc),
                                     std::string(extName)}});
        return;
    }
    // The first registration wins: a repeated one changes neither the texts nor the options of the
    // existing entry.
    if (find(info)) return;
    InterfaceEntry& entry = interfaces_.emplace_back();
    entry.info = &info;
    entry.nameSpace = std::string(nameSpace);
    entry.wsdlEncoding = std::string(wsdlEncoding);
    entry.documentation = std::string(doc);
    entry.externalName = std::string(extName);
    // The option is set even when nameSpace is empty.
    entry.options.add(InvokeOption::ioHasNamespace);
}

void InvocationRegistry::registerDefaultSOAPAction(const InterfaceInfo& info, std::string_view defSoapAction) {
    std::lock_guard lock(mutex_);
    record(RegistryOperation::RegisterDefaultSOAPAction, info, {std::string(defSoapAction)});
    if (queueing()) {
        queue_.push_back(QueuedCall{RegistryOperation::RegisterDefaultSOAPAction, &info, {std::string(defSoapAction)}});
        return;
    }
    // Unlike registerInterface, a later call replaces the action stored by an earlier one.
    if (InterfaceEntry* entry = find(info)) {
        entry->defaultSoapAction = std::string(defSoapAction);
        entry->options.add(InvokeOption::ioHasDefaultSOAPAction);
    }
}

void InvocationRegistry::registerInvokeOptions(const InterfaceInfo& info, InvokeOption option) {
    std::lock_guard lock(mutex_);
    record(RegistryOperation::RegisterInvokeOptions, info, {std::string(invokeOptionName(option))});
    if (queueing()) {
        // The option travels in its own member, so the text list stays empty and the flags are
        // zero.
        queue_.push_back(QueuedCall{RegistryOperation::RegisterInvokeOptions, &info, {}, 0, option});
        return;
    }
    if (InterfaceEntry* entry = find(info)) entry->options.add(option);
}

void InvocationRegistry::registerMethodInfo(const InterfaceInfo& info, std::string_view internalName,
                                            std::string_view externalName, std::string_view returnName,
                                            XmlFlags xmlOptions) {
    std::lock_guard lock(mutex_);
    record(RegistryOperation::RegisterMethodInfo, info,
           {std::string(internalName), std::string(externalName), std::string(returnName), flagsText(xmlOptions)});
    if (queueing()) {
        queue_.push_back(QueuedCall{RegistryOperation::RegisterMethodInfo, &info,
                                    {std::string(internalName), std::string(externalName), std::string(returnName)},
                                    xmlOptions});
        return;
    }
    InterfaceEntry* entry = find(info);
    if (!entry) return;
    MethodEntry& method = methodFor(*entry, internalName);
    // Set here and not in methodFor, which also creates entries for methods known only through a
    // parameter.
    method.hasMethodInfo = true;
    method.externalName = std::string(externalName);
    method.returnName = std::string(returnName);
    // A repeated call replaces these flags as it does the names, whereas registerParamInfo adds to
    // the flags it finds.
    method.returnFlags = xmlOptions;
}

void InvocationRegistry::registerParamInfo(const InterfaceInfo& info, std::string_view methodName,
                                           std::string_view internalParamName,
                                           std::string_view externalParamName, std::string_view nameSpace,
                                           XmlFlags xmlOptions) {
    std::lock_guard lock(mutex_);
    record(RegistryOperation::RegisterParamInfo, info,
           {std::string(methodName), std::string(internalParamName), std::string(externalParamName),
            std::string(nameSpace), flagsText(xmlOptions)});
    if (queueing()) {
        queue_.push_back(QueuedCall{RegistryOperation::RegisterParamInfo, &info,
                                    {std::string(methodName), std::string(internalParamName),
                                     std::string(externalParamName), std::string(nameSpace)},
                                    xmlOptions});
        return;
    }
    InterfaceEntry* entry = find(info);
    if (!entry) return;
    MethodEntry& method = methodFor(*entry, methodName);
    ParamEntry* param = findByName(method.parameters, internalParamName);
    if (!param) {
        param = &method.parameters.emplace_back();
        param->internalName = std::string(internalParamName);
    }
    param->externalName = std::string(externalParamName);
    param->options = std::string(nameSpace);
    // Flags accumulate over calls while the two texts above are overwritten: a call with 1
    // followed by one with 4 leaves 5, so a later call cannot clear a bit.
    param->flags |= xmlOptions;
}

void InvocationRegistry::unregisterScope(const ContractScope& scope) {
    const ContractScope* const scopes[] = {&scope};
    unregisterScopes(scopes);
}

// Works on the queue and the entries alike without settling first, so pending registrations of a
// removed scope are never run. An empty list of scopes removes nothing, and the journal is not
// told of the removal.
void InvocationRegistry::unregisterScopes(std::span<const ContractScope* const> scopes) {
    std::lock_guard lock(mutex_);
    const auto inScope = [&](const InterfaceInfo& info) {
        return std::find(scopes.begin(), scopes.end(), info.scope) != scopes.end();
    };
    // Each queued registration names one interface: what it would have made
    // leaves with its scope, and the others touch none of it.
    std::erase_if(queue_, [&](const Queued& queued) {
        return std::visit([&](const auto& item) { return inScope(*item.info); }, queued);
    });
    // The entry takes its methods and parameters with it; registering the interface again starts
    // from an empty entry.
    std::erase_if(interfaces_, [&](const InterfaceEntry& entry) { return inScope(*entry.info); });
}

void InvocationRegistry::registerStaticDocumentLiteralService(const InterfaceInfo& info,
                                                              const ParameterPolicy& policy,
                                                              std::span<const TypeRegistration> types) {
    std::lock_guard lock(mutex_);
    if (journal_) {
        registerDocumentLiteralService(*this, info, policy, types);  // each call recorded
        return;
    }
    // Only two pointers and a span are queued, so the descriptor, the policy and the array behind
    // types have to live until the queue is run or the item is removed. The separate calls are
    // worked out at replay, which keeps this call cheap.
    queue_.push_back(QueuedService{&info, &policy, types});
}

// Brings interfaces_ up to date before it is read. The caller already holds the lock, and a
// look-up that skipped this step would miss registrations still waiting in the queue.
void InvocationRegistry::settle() const {
    if (queue_.empty()) return;
    // Only a registry that has registered something has a queue: it is not
    // a const object, whatever the look-up that asks.
    auto& self = const_cast<InvocationRegistry&>(*this);
    runQueuedInOrder(self.queue_, [&self](const Queued& queued) { self.runQueued(queued); });
}

// Replays one item through the public register methods. queueing() has to be false by then, or the
// call would go back to the queue instead of reaching the entries.
void InvocationRegistry::runQueued(const Queued& queued) {
    if (const auto* service = std::get_if<QueuedService>(&queued)) {
        registerDocumentLiteralService(*this, *service->info, *service->policy, service->types);
        return;
    }
    const auto& call = std::get<QueuedCall>(queued);
    const auto& texts = call.texts;
    switch (call.operation) {
        case RegistryOperation::RegisterInterface:
            registerInterface(*call.info, texts[0], texts[1], texts[2], texts[3]);
            return;
        case RegistryOperation::RegisterDefaultSOAPAction:
            registerDefaultSOAPAction(*call.info, texts[0]);
            return;
        case RegistryOperation::RegisterInvokeOptions:
            registerInvokeOptions(*call.info, call.option);
            return;
        case RegistryOperation::RegisterMethodInfo:
            registerMethodInfo(*call.info, texts[0], texts[1], texts[2], call.flags);
            return;
        // Stands for RegisterParamInfo, which reads four texts. A new RegistryOperation needs a
        // case of its own, or it would be replayed as a parameter.
        default:
            registerParamInfo(*call.info, texts[0], texts[1], texts[2], texts[3], call.flags);
            return;
    }
}

// The copy is made under the lock, so the caller can go on reading it while other threads register
// or unregister.
std::optional<InterfaceEntry> InvocationRegistry::interfaceEntry(const InterfaceInfo& info) const {
    std::lock_guard lock(mutex_);
    settle();
    if (const InterfaceEntry* entry = find(info)) return *entry;
    return std::nullopt;
}

// Lists the interfaces in the order their entries were made. The pointers lead to the contracts'
// descriptors, not to registry entries, so removing an entry does not invalidate them.
std::vector<const InterfaceInfo*> InvocationRegistry::interfaces() const {
    std::lock_guard lock(mutex_);
    settle();
    std::vector<const InterfaceInfo*> infos;
    for (const InterfaceEntry& entry : interfaces_) infos.push_back(entry.info);
    return infos;
}

// Gives nullopt only for an unknown interface. The operation name is not checked against the
// registered methods; it is simply put into the text.
std::optional<std::string> InvocationRegistry::soapAction(const InterfaceInfo& info,
                                                          std::string_view operationName) const {
    std::lock_guard lock(mutex_);
    settle();
    const InterfaceEntry* entry = find(info);
    if (!entry) return std::nullopt;
    std::string action = entry->defaultSoapAction;
    // With the action "urn:%operationName%" and the operation "Ping", the placeholder is found at
    // 4 and the text becomes "urn:Ping"; the search goes on at 4 + 4 = 8, the end. Resuming behind
    // the inserted name keeps a name that itself holds the placeholder from being expanded without
    // end.
    for (auto at = action.find(kOperationNamePlaceholder); at != std::string::npos;
         at = action.find(kOperationNamePlaceholder, at + operationName.size()))
        action.replace(at, kOperationNamePlaceholder.size(), operationName);
    return action;
}

// Also returns a method known only through its parameters; hasMethodInfo tells whether its own
// info was registered.
std::optional<MethodEntry> InvocationRegistry::methodEntry(const InterfaceInfo& info,
                                                           std::string_view methodName) const {
    std::lock_guard lock(mutex_);
    settle();
    const InterfaceEntry* entry = find(info);
    if (!entry) return std::nullopt;
    if (const MethodEntry* method = findByName(entry->methods, methodName)) return *method;
    return std::nullopt;
}

// An unknown interface, method or parameter all give the same nullopt, so the caller cannot tell
// which of them was missing.
std::optional<ParamEntry> InvocationRegistry::paramEntry(const InterfaceInfo& info, std::string_view methodName,
                                                         std::string_view paramName) const {
    std::lock_guard lock(mutex_);
    settle();
    const InterfaceEntry* entry = find(info);
    if (!entry) return std::nullopt;
    const MethodEntry* method = findByName(entry->methods, methodName);
    if (!method) return std::nullopt;
    if (const ParamEntry* param = findByName(method->parameters, paramName)) return *param;
    return std::nullopt;
}

void InvocationRegistry::setJournal(RegistryJournal* journal) {
    std::lock_guard lock(mutex_);
    // Has to come before the assignment: calls queued earlier were already offered to record()
    // when they were made, and replaying them under the new journal would record them there.
    settle();
    // Only the pointer is kept, so the journal has to outlive its use here; null ends the
    // recording.
    journal_ = journal;
}

}  // namespace quelm::soap
