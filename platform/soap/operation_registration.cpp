/*
 * Walks an interface descriptor and turns each operation into registry calls: the method entry,
 * then the parameters the policy admits, then the return element. The policy picks flags and
 * namespaces by mark or type kind, while the type table supplies the URIs and item names. A failed
 * type lookup throws partway through, and the entries already made stay in the registry.
 */
#include "platform/soap/operation_registration.h"

#include <string>

#include "platform/core/exceptions.h"
#include "platform/soap/class_info.h"
#include "platform/soap/namespaces.h"
#include "platform/soap/option_strings.h"
#include "platform/soap/simple_types.h"

namespace quelm::soap {

namespace {

// Compares descriptor addresses, not names.
bool isText(const TypeInfo& type) { return &type == &String::info() || &type == &WideString::info(); }

const ParameterRule& ruleFor(const ParameterPolicy& policy, const ParameterInfo& parameter) {
    // Marks are tested before the type, so an array marked Nillable takes policy.nillable and
    // never reaches policy.array.
    if (parameter.mark == ParamMark::Nillable) return policy.nillable;
    if (parameter.mark == ParamMark::NotNillable) return policy.notNillable;
    const TypeInfo& type = parameter.type();
    if (type.kind == TypeKind::Array) return policy.array;
    // The runtime's date-time and decimal classes have no contract scope: values.
    if (type.kind == TypeKind::Class && type.scope) return policy.object;
    if (isText(type)) return policy.text;
    return policy.value;
}

const TypeRegistration& registrationOf(const TypeRegistrationIndex& types, const TypeInfo& type) {
    const TypeRegistration* row = types.find(type);
    if (!row) throw Exception("the type " + std::string(type.name) + " is not in the contract's type table");
    return *row;
}

// The option string of a parameter or return element of `type`.
std::string namespaceOptionOf(const TypeRegistrationIndex& types, const TypeInfo& type) {
    // This lookup comes first, so even a byte array needs its own row in the table; only its
    // element type is exempt.
    const std::string uri = registrationOf(types, type).nameSpace.uri();
    if (type.kind != TypeKind::Array) return namespaceOption(uri);
    const TypeInfo& element = static_cast<const ArrayInfo&>(type).element();
    // A byte array travels as one binary value (a message stream), not as items.
    if (&element == &Byte::info()) return namespaceOption(uri);
    const auto itemName = types.xmlNameOf(element);
    if (!itemName) throw Exception("the items of " + std::string(type.name) + " have no XML name");
    return namespaceOption(uri, *itemName);
}

}  // namespace

void registerOperations(InvocationRegistry& registry, const InterfaceInfo& info, const ParameterPolicy& policy,
                        std::span<const TypeRegistration> typeTable) {
    const TypeRegistrationIndex types(typeTable);
    for (const OperationInfo& operation : info.operations) {
        // For an operation named Add this is AddResult. The same string goes into the ReturnName
        // option and names the return element's entry, so the two agree.
        const std::string returnName = std::string(operation.name) + "Result";
        registry.registerMethodInfo(info, operation.name, "", returnNameOption(returnName), policy.methodFlags);
        for (const ParameterInfo& parameter : operation.parameters) {
            const ParameterRule& rule = ruleFor(policy, parameter);
            if (!rule.registered) continue;
            // The type table is consulted only when the rule wants a namespace; otherwise an
            // unlisted parameter type passes without an exception.
            const std::string options = rule.withNamespace ? namespaceOptionOf(types, parameter.type()) : "";
            registry.registerParamInfo(info, operation.name, parameter.name, "", options, rule.flags);
        }
        // An operation without a result still gets its ReturnName option above, but no return
        // element.
        if (operation.result)
            registry.registerParamInfo(info, operation.name, returnName, "", namespaceOptionOf(types, operation.result()),
                                       policy.returnFlags);
    }
}

void registerDocumentLiteralService(InvocationRegistry& registry, const InterfaceInfo& info,
                                    const ParameterPolicy& policy, std::span<const TypeRegistration> types) {
    const std::string nameSpace(kDefaultServiceNamespace);
    // Must come first, because the registry ignores calls that name an unregistered interface.
    registry.registerInterface(info, nameSpace, "utf-8");
    registry.registerDefaultSOAPAction(info, nameSpace + std::string(info.name) + "/%operationName%");
    registry.registerInvokeOptions(info, InvokeOption::ioDocument);
    registerOperations(registry, info, policy, types);
}

}  // namespace quelm::soap
