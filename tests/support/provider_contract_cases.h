#pragma once
// Checks shared by the tests of the contracts the cargo service's provider
// publishes (load invoice, cargo manifest): one type class with its
// global-element class, and the method and return entries every operation
// registers. Expectations come from each test's own table.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/soap/interface_info.h"
#include "platform/soap/invocation_registry.h"
#include "platform/soap/remotable_type_registry.h"
#include "platform/soap/type_registration.h"

namespace quelm::testing_support {

// The option string of a parameter whose type lies in the data contracts of
// `clrNamespace`: [Namespace="<its URI>"].
std::string inNamespace(std::string_view clrNamespace);

// A type class as the service publishes it.
struct PublishedClass {
    std::string_view cls;
    std::string_view xmlName;
    std::string_view nameSpace;  // the CLR namespace of the data contract
    std::string_view elementClass;
    std::size_t propertyCount;
    std::vector<std::string_view> freed;  // its object arrays, then its objects
    std::vector<std::pair<std::string_view, std::string_view>> itemNames;
};

// Adds a failure for every way the class of `row` (found in `table`, its
// registration in `types`) departs from it: namespace and XML name, no base,
// property count, freeing order, item names, properties in character-code
// order; its element class derived from it, without members, registered
// under the same namespace and XML name.
void expectPublishedClass(const soap::RemotableTypeRegistry& types, std::span<const soap::TypeRegistration> table,
                          const PublishedClass& row);

// The global-element classes registered with an external name, as
// "<Name>=<external name>", in registration order.
std::vector<std::string> externallyNamedElementClasses(const soap::RemotableTypeRegistry& types);

// Adds a failure where the binding of `info` departs from a document/literal
// service of the default service namespace: that namespace, encoding
// "utf-8", no documentation or external name, the options ioDocument,
// ioHasDefaultSOAPAction and ioHasNamespace.
void expectDocumentLiteralBinding(const soap::InvocationRegistry& invocation, const soap::InterfaceInfo& info);

// Adds a failure for every operation of `info` whose method entry is not
// [ReturnName="<Operation>Result"] 0x0005 with an empty external name, or
// whose last entry is not that return element in ZUR.WebService with 0x0004.
void expectEnvelopeReturns(const soap::InvocationRegistry& invocation, const soap::InterfaceInfo& info);

}  // namespace quelm::testing_support
