#pragma once
// The registration of an interface's operations from its descriptor: per
// operation in declaration order its method entry, the entries of its
// parameters in order, then its return element. Which parameters get an
// entry, with which flags and whether with a namespace, is the contract's
// policy; the namespace of a parameter or return element is the one its type
// is registered under and an array's item name is the XML name of its
// elements, both read from the contract's type table (a byte array, which
// travels as one binary value, has no item name).
#include <span>

#include "platform/soap/interface_info.h"
#include "platform/soap/invocation_registry.h"
#include "platform/soap/occurrence_flags.h"
#include "platform/soap/type_registration.h"

namespace quelm::soap {

// What a contract registers for one kind of parameter.
struct ParameterRule {
    bool registered = false;     // false: the parameter gets no entry
    XmlFlags flags = 0;          // XMLOptions of the entry
    bool withNamespace = false;  // "[Namespace=…]" of the parameter's type (arrays add ArrayItemName)
};

struct ParameterPolicy {
    XmlFlags methodFlags = 0;  // XMLOptions of each method entry
    XmlFlags returnFlags = 0;  // XMLOptions of each return element
    // Parameters without a mark, by the kind of their type.
    ParameterRule text;    // string, WideString
    ParameterRule object;  // a data-contract class
    ParameterRule array;   // an array type
    ParameterRule value;   // numbers, Booleans, enumerations, date-times, decimals
    // Parameters that carry a mark, whatever their kind.
    ParameterRule nillable;
    ParameterRule notNillable;
};

// Registers every operation of `info` (the interface must be registered
// already): RegisterMethodInfo with [ReturnName="<Operation>Result"] and the
// policy's method flags; the parameters' entries (empty external names) as
// the policy says; the return element "<Operation>Result" with the namespace
// of the result type and the policy's return flags. Raises quelm::Exception
// when a namespace the policy asks for is not in `types`.
void registerOperations(InvocationRegistry& registry, const InterfaceInfo& info, const ParameterPolicy& policy,
                        std::span<const TypeRegistration> types);

// Registers a document/literal service interface as .NET services publish
// it: RegisterInterface in the default service namespace with encoding
// "utf-8", the default SOAP action (that namespace + "<Interface>/%operationName%"),
// the invoke option ioDocument, then its operations (registerOperations).
// InvocationRegistry::registerStaticDocumentLiteralService registers a
// contract's static service the same way when the registry is first asked.
void registerDocumentLiteralService(InvocationRegistry& registry, const InterfaceInfo& info,
                                    const ParameterPolicy& policy, std::span<const TypeRegistration> types);

}  // namespace quelm::soap
