#include "support/registry_snapshot.h"

#include <sstream>

namespace quelm::testing_support {

namespace {

std::string address(const void* pointer) {
    std::ostringstream text;
    text << pointer;
    return text.str();
}

}  // namespace

std::vector<std::string> typeRegistrySnapshot(const soap::RemotableTypeRegistry& registry) {
    std::vector<std::string> lines;
    for (const soap::TypeEntry& entry : registry.entries()) {
        std::string line = address(entry.info) + " " + std::string(entry.info->name) + " | " + entry.uri + " | " +
                           entry.name + " | " + entry.externalName + " | " + (entry.isScalar ? "scalar" : "-") +
                           " | " + std::to_string(static_cast<int>(entry.multiRef));
        for (const auto& property : entry.propertyNames)
            line += " | " + property.internalName + "=" + property.externalName;
        lines.push_back(line);

        // The look-ups by descriptor and by XML name.
        const auto uri = registry.typeToURI(*entry.info);
        std::string answers = "  typeToURI " + (uri ? uri->uri + " " + uri->name : std::string("none"));
        answers += " | uriToType " + address(registry.uriToType(entry.uri, entry.xmlName()));
        answers += " | uriToClass " + address(registry.uriToClass(entry.uri, entry.xmlName()));
        answers += " | registered " + std::to_string(registry.isRegistered(*entry.info));
        for (const auto& property : registry.externalPropNames(*entry.info))
            answers += " | " + property.internalName + "=" + property.externalName;
        lines.push_back(answers);
    }
    lines.push_back("size " + std::to_string(registry.size()));
    return lines;
}

std::vector<std::string> invocationRegistrySnapshot(const soap::InvocationRegistry& registry) {
    std::vector<std::string> lines;
    for (const soap::InterfaceInfo* info : registry.interfaces()) {
        const auto entry = registry.interfaceEntry(*info);
        if (!entry) {
            lines.push_back(std::string(info->name) + " listed without an entry");
            continue;
        }
        std::string options;
        for (int option = 0; option <= static_cast<int>(soap::InvokeOption::ioSOAP12); ++option)
            options += entry->options.has(static_cast<soap::InvokeOption>(option)) ? '1' : '0';
        lines.push_back(address(info) + " " + std::string(info->name) + " | " + entry->nameSpace + " | " +
                        entry->wsdlEncoding + " | " + entry->documentation + " | " + entry->externalName + " | " +
                        entry->defaultSoapAction + " | " + options);
        for (const soap::MethodEntry& method : entry->methods) {
            lines.push_back("  " + method.internalName + " | " + std::to_string(method.hasMethodInfo) + " | " +
                            method.externalName + " | " + method.returnName + " | " +
                            std::to_string(method.returnFlags) + " | action " +
                            registry.soapAction(*info, method.internalName).value_or("none"));
            for (const soap::ParamEntry& parameter : method.parameters) {
                const auto looked = registry.paramEntry(*info, method.internalName, parameter.internalName);
                lines.push_back("    " + parameter.internalName + " | " + parameter.externalName + " | " +
                                parameter.options + " | " + std::to_string(parameter.flags) + " | found " +
                                (looked ? looked->options : std::string("none")));
            }
        }
    }
    return lines;
}

}  // namespace quelm::testing_support
