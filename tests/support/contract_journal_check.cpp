#include "support/contract_journal_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "platform/soap/class_info.h"

namespace quelm::testing_support {

namespace {

using soap::RegistryOperation;

bool isBinding(RegistryOperation operation) {
    return operation == RegistryOperation::RegisterInterface ||
           operation == RegistryOperation::RegisterDefaultSOAPAction ||
           operation == RegistryOperation::RegisterInvokeOptions;
}

bool isTypeCall(RegistryOperation operation) { return operation >= RegistryOperation::RegisterXSClass; }

bool sameName(std::string a, std::string b) {
    auto lower = [](std::string text) {
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
        return text;
    };
    return lower(std::move(a)) == lower(std::move(b));
}

std::size_t indexOfOperation(const soap::InterfaceInfo& info, const std::string& name) {
    for (std::size_t index = 0; index < info.operations.size(); ++index)
        if (sameName(std::string(info.operations[index].name), name)) return index;
    return info.operations.size();
}

// Checks the run of method and parameter calls from `pos` (operations in
// declaration order, interface after interface; per operation its method
// entry, then its parameters in order, then its return element); returns the
// position after the run.
std::size_t expectOperations(const std::vector<soap::RegistryCall>& calls, std::size_t pos,
                             const std::vector<const soap::InterfaceInfo*>& interfaces) {
    std::size_t currentInterface = 0, currentOperation = 0, nextParameter = 0;
    bool sawParameter = false, returned = false;
    for (; pos < calls.size(); ++pos) {
        const soap::RegistryCall& call = calls[pos];
        if (call.operation != RegistryOperation::RegisterMethodInfo &&
            call.operation != RegistryOperation::RegisterParamInfo)
            break;
        const auto found = std::find(interfaces.begin(), interfaces.end(), call.descriptor);
        EXPECT_NE(found, interfaces.end()) << "call " << pos << " names an interface not registered first";
        if (found == interfaces.end()) return pos;
        const auto interfaceIndex = static_cast<std::size_t>(found - interfaces.begin());
        const soap::InterfaceInfo& info = **found;
        const std::size_t operationIndex = indexOfOperation(info, call.arguments.at(0));
        SCOPED_TRACE(call.arguments.at(0));
        EXPECT_LT(operationIndex, info.operations.size()) << "not an operation of " << info.name;
        if (operationIndex >= info.operations.size()) continue;
        EXPECT_GE(interfaceIndex, currentInterface) << "interfaces out of order";
        if (interfaceIndex == currentInterface) {
            EXPECT_GE(operationIndex, currentOperation) << "operations out of declaration order";
        }
        if (interfaceIndex != currentInterface || operationIndex != currentOperation) {
            currentInterface = interfaceIndex;
            currentOperation = operationIndex;
            nextParameter = 0;
            sawParameter = returned = false;
        }
        if (call.operation == RegistryOperation::RegisterMethodInfo) {
            EXPECT_FALSE(sawParameter) << "method entry after its parameters";
            continue;
        }
        sawParameter = true;
        // A name that is not a parameter is the return element, registered last.
        const std::string& name = call.arguments.at(1);
        EXPECT_FALSE(returned) << name << " registered after the return element";
        const auto& parameters = info.operations[operationIndex].parameters;
        const auto parameter = std::find_if(parameters.begin(), parameters.end(),
                                            [&](const auto& p) { return sameName(std::string(p.name), name); });
        if (parameter == parameters.end()) {
            returned = true;
        } else {
            const auto index = static_cast<std::size_t>(parameter - parameters.begin());
            EXPECT_GE(index, nextParameter) << name << " out of parameter order";
            nextParameter = index + 1;
        }
    }
    return pos;
}

}  // namespace

std::map<soap::RegistryOperation, std::size_t> callCounts(const std::vector<soap::RegistryCall>& calls) {
    std::map<soap::RegistryOperation, std::size_t> counts;
    for (const soap::RegistryCall& call : calls) ++counts[call.operation];
    return counts;
}

void expectContractJournalOrder(const std::vector<soap::RegistryCall>& calls,
                                const std::vector<const soap::InterfaceInfo*>& interfaces) {
    std::size_t pos = 0;
    for (const soap::InterfaceInfo* info : interfaces) {
        SCOPED_TRACE(std::string(info->name));
        ASSERT_LT(pos, calls.size());
        EXPECT_EQ(calls[pos].operation, RegistryOperation::RegisterInterface);
        EXPECT_EQ(calls[pos].descriptor, info);
        ++pos;
        while (pos < calls.size() && isBinding(calls[pos].operation) &&
               calls[pos].operation != RegistryOperation::RegisterInterface) {
            EXPECT_EQ(calls[pos].descriptor, info);
            ++pos;
        }
    }
    pos = expectOperations(calls, pos, interfaces);

    std::map<const void*, std::size_t> registeredAt;
    const soap::ClassInfo* lastClass = nullptr;
    std::size_t lastProperty = 0;
    for (; pos < calls.size(); ++pos) {
        const soap::RegistryCall& call = calls[pos];
        SCOPED_TRACE(call.subject);
        ASSERT_TRUE(isTypeCall(call.operation)) << "interface call among the types at " << pos;
        if (call.operation == RegistryOperation::RegisterExternalPropName) {
            ASSERT_NE(lastClass, nullptr) << "item name before any class";
            EXPECT_EQ(call.descriptor, static_cast<const soap::TypeInfo*>(lastClass)) << "item name not after its class";
            std::size_t index = 0;
            while (index < lastClass->properties.size() && lastClass->properties[index].name != call.arguments.at(0))
                ++index;
            EXPECT_LT(index, lastClass->properties.size()) << call.arguments.at(0);
            EXPECT_GE(index, lastProperty) << call.arguments.at(0) << " out of property order";
            lastProperty = index;
            continue;
        }
        EXPECT_TRUE(registeredAt.emplace(call.descriptor, pos).second) << "registered twice";
        lastClass = nullptr;
        if (call.operation == RegistryOperation::RegisterXSClass) {
            lastClass = static_cast<const soap::ClassInfo*>(static_cast<const soap::TypeInfo*>(call.descriptor));
            lastProperty = 0;
            if (const soap::ClassInfo* base = lastClass->baseClass()) {
                EXPECT_TRUE(registeredAt.count(static_cast<const soap::TypeInfo*>(base)))
                    << "element class before its type class " << base->name;
            }
        }
    }
}

}  // namespace quelm::testing_support
