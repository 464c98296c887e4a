#include "support/provider_contract_cases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/soap/namespaces.h"
#include "support/contract_class_view.h"

namespace quelm::testing_support {

std::string inNamespace(std::string_view clrNamespace) {
    return "[Namespace=\"" + soap::dataContractNamespace(clrNamespace) + "\"]";
}

void expectPublishedClass(const soap::RemotableTypeRegistry& types, std::span<const soap::TypeRegistration> table,
                          const PublishedClass& row) {
    SCOPED_TRACE(row.cls);
    const soap::ClassInfo* cls = classIn(table, row.cls);
    ASSERT_NE(cls, nullptr);
    const soap::XmlTypeName written{soap::dataContractNamespace(row.nameSpace), std::string(row.xmlName)};
    EXPECT_EQ(types.typeToURI(*cls), written);
    EXPECT_EQ(cls->baseClass(), nullptr);
    EXPECT_EQ(cls->properties.size(), row.propertyCount);
    EXPECT_EQ(membersInFreeingOrder(*cls), row.freed);
    EXPECT_EQ(registeredItemNames(types, *cls), itemNameEntries(row.itemNames));
    std::vector<std::string_view> names;
    for (const soap::PropertyInfo& property : cls->properties) names.push_back(property.name);
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));

    const soap::ClassInfo* element = classIn(table, row.elementClass);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->baseClass(), cls);
    EXPECT_TRUE(element->properties.empty());
    EXPECT_EQ(types.typeToURI(*element), written);
}

std::vector<std::string> externallyNamedElementClasses(const soap::RemotableTypeRegistry& types) {
    std::vector<std::string> named;
    for (const auto& entry : types.entries()) {
        if (entry.info->kind != soap::TypeKind::Class || entry.externalName.empty()) continue;
        if (static_cast<const soap::ClassInfo*>(entry.info)->baseClass()) named.push_back(entry.name + "=" + entry.externalName);
    }
    return named;
}

void expectDocumentLiteralBinding(const soap::InvocationRegistry& invocation, const soap::InterfaceInfo& info) {
    const auto entry = invocation.interfaceEntry(info);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->nameSpace, soap::kDefaultServiceNamespace);
    EXPECT_EQ(entry->wsdlEncoding, "utf-8");
    EXPECT_EQ(entry->documentation, "");
    EXPECT_EQ(entry->externalName, "");
    EXPECT_EQ(entry->options, (soap::InvokeOptions{soap::InvokeOption::ioDocument,
                                                   soap::InvokeOption::ioHasDefaultSOAPAction,
                                                   soap::InvokeOption::ioHasNamespace}));
}

void expectEnvelopeReturns(const soap::InvocationRegistry& invocation, const soap::InterfaceInfo& info) {
    const std::string envelopes = "[Namespace=\"" + soap::dataContractNamespace("ZUR.WebService") + "\"]";
    for (const soap::OperationInfo& operation : info.operations) {
        SCOPED_TRACE(operation.name);
        const std::string result = std::string(operation.name) + "Result";
        const auto method = invocation.methodEntry(info, operation.name);
        ASSERT_TRUE(method);
        EXPECT_EQ(method->externalName, "");
        EXPECT_EQ(method->returnName, "[ReturnName=\"" + result + "\"]");
        EXPECT_EQ(method->returnFlags, 0x0005);
        ASSERT_FALSE(method->parameters.empty());
        EXPECT_EQ(method->parameters.back().internalName, result);
        EXPECT_EQ(method->parameters.back().options, envelopes);
        EXPECT_EQ(method->parameters.back().flags, 0x0004);
    }
}

}  // namespace quelm::testing_support
