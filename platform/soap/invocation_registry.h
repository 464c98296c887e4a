#pragma once
// InvocationRegistry: the SOAP runtime's table of invokable interfaces, with
// each interface's namespace, encoding, default SOAP action, invoke options
// and the registration data of its operations, parameters and return
// elements. Keyed by interface descriptor.
//
// Every operation holds the registry's own lock. Operations report nothing:
// a repeated registerInterface is ignored; a repeated registerMethodInfo
// replaces the operation's data; a repeated registerParamInfo replaces the
// external name and option string and adds the flags; an operation naming an
// interface that is not registered does nothing.
//
// A contract's document/literal service may be registered as a whole
// (registerStaticDocumentLiteralService): the registry keeps the service's
// static descriptors and makes its entries when it is first asked anything,
// running the registrations queued until then in their order. Every answer is
// the one the registrations made one by one would give; a module that loads
// and unloads its contracts without anyone looking them up builds nothing.
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/soap/interface_info.h"
#include "platform/soap/invoke_options.h"
#include "platform/soap/occurrence_flags.h"
#include "platform/soap/registry_journal.h"

namespace quelm::soap {

struct ParameterPolicy;
struct TypeRegistration;

// A parameter of an operation, or its return element.
struct ParamEntry {
    std::string internalName;  // as first registered
    std::string externalName;  // empty: the internal name is written
    std::string options;       // the option string, unparsed ("[Namespace=…]")
    XmlFlags flags = 0;        // all flags registered, or-ed
};

struct MethodEntry {
    std::string internalName;    // as first registered
    bool hasMethodInfo = false;  // false when only parameter entries created it
    std::string externalName;    // empty: the operation's own name
    std::string returnName;      // the option string ("[ReturnName=…]"), unparsed
    XmlFlags returnFlags = 0;
    std::vector<ParamEntry> parameters;  // in first-registration order
};

struct InterfaceEntry {
    const InterfaceInfo* info = nullptr;
    std::string nameSpace;
    std::string wsdlEncoding;
    std::string documentation;
    std::string externalName;
    std::string defaultSoapAction;  // the pattern; "%operationName%" stands for the operation
    InvokeOptions options;
    std::vector<MethodEntry> methods;  // in first-registration order
};

class InvocationRegistry {
public:
    InvocationRegistry() = default;
    InvocationRegistry(const InvocationRegistry&) = delete;
    InvocationRegistry& operator=(const InvocationRegistry&) = delete;

    // Adds the interface with its namespace (adding ioHasNamespace) and WSDL
    // encoding; ignored when the interface is already registered.
    void registerInterface(const InterfaceInfo& info, std::string_view nameSpace,
                           std::string_view wsdlEncoding, std::string_view doc = {},
                           std::string_view extName = {});
    // Stores the SOAP action pattern of all operations (empty allowed) and
    // adds ioHasDefaultSOAPAction.
    void registerDefaultSOAPAction(const InterfaceInfo& info, std::string_view defSoapAction);
    // Adds one invoke option.
    void registerInvokeOptions(const InterfaceInfo& info, InvokeOption option);
    // Stores, under the operation's name (compared without regard to case),
    // its external name, return option string and return flags; creates the
    // operation's entry when missing.
    void registerMethodInfo(const InterfaceInfo& info, std::string_view internalName,
                            std::string_view externalName, std::string_view returnName,
                            XmlFlags xmlOptions);
    // Stores, for a parameter or the return element of an operation (names
    // compared without regard to case; entries created when missing), its
    // external name and option string, and adds xmlOptions to its flags.
    void registerParamInfo(const InterfaceInfo& info, std::string_view methodName,
                           std::string_view internalParamName, std::string_view externalParamName,
                           std::string_view nameSpace, XmlFlags xmlOptions);

    // Removes every interface of the scope (the module's contracts at unload).
    void unregisterScope(const ContractScope& scope);
    // The same for several scopes at once.
    void unregisterScopes(std::span<const ContractScope* const> scopes);

    // Lookups (copies taken under the lock).
    std::optional<InterfaceEntry> interfaceEntry(const InterfaceInfo& info) const;
    // The registered interfaces, in registration order.
    std::vector<const InterfaceInfo*> interfaces() const;
    // The SOAP action of an operation: the default pattern with the
    // operation's name in place of "%operationName%"; nullopt when the
    // interface is not registered.
    std::optional<std::string> soapAction(const InterfaceInfo& info, std::string_view operationName) const;
    // The operation's entry (name compared without regard to case).
    std::optional<MethodEntry> methodEntry(const InterfaceInfo& info, std::string_view methodName) const;
    // A parameter's or return element's entry (names compared without regard to case).
    std::optional<ParamEntry> paramEntry(const InterfaceInfo& info, std::string_view methodName,
                                         std::string_view paramName) const;

    // Attaches a journal that records every call from now on (null: none).
    // The journal must outlive the registry or be detached first.
    void setJournal(RegistryJournal* journal);

    // Registers the service as registerDocumentLiteralService() does, kept as
    // given until the registry is first asked anything (see above): the
    // descriptor, the policy and the type table must live as long as the
    // registry. With a journal attached the service is registered at once,
    // each call recorded.
    void registerStaticDocumentLiteralService(const InterfaceInfo& info, const ParameterPolicy& policy,
                                              std::span<const TypeRegistration> types);

private:
    // A registration waiting for the registry's first answer: a whole
    // service, or one call with its arguments.
    struct QueuedService {
        const InterfaceInfo* info;
        const ParameterPolicy* policy;
        std::span<const TypeRegistration> types;
    };
    struct QueuedCall {
        RegistryOperation operation;
        const InterfaceInfo* info;
        std::vector<std::string> texts;  // the call's text arguments in order
        XmlFlags flags = 0;
        InvokeOption option = InvokeOption::ioDefault;
    };
    using Queued = std::variant<QueuedService, QueuedCall>;

    // Runs the queued registrations in order (under the lock).
    void settle() const;
    void runQueued(const Queued& queued);
    bool queueing() const { return !queue_.empty(); }

    InterfaceEntry* find(const InterfaceInfo& info);
    const InterfaceEntry* find(const InterfaceInfo& info) const;
    void record(RegistryOperation operation, const InterfaceInfo& info, std::vector<std::string> arguments);

    // Recursive: a queued service is run through the public registrations.
    mutable std::recursive_mutex mutex_;
    std::vector<Queued> queue_;
    std::vector<InterfaceEntry> interfaces_;
    RegistryJournal* journal_ = nullptr;
};

}  // namespace quelm::soap
