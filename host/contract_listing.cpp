#include "host/contract_listing.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <string_view>

#include "platform/core/exceptions.h"
#include "platform/soap/class_info.h"
#include "platform/soap/interface_info.h"

namespace quelm::host {

namespace {

std::string hexFlags(soap::XmlFlags flags) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%04X", static_cast<unsigned>(flags));
    return text;
}

constexpr soap::InvokeOption kInvokeOptions[] = {
    soap::InvokeOption::ioDefault,          soap::InvokeOption::ioDocument,
    soap::InvokeOption::ioLiteral,          soap::InvokeOption::ioHasDefaultSOAPAction,
    soap::InvokeOption::ioHasReturnParamNames, soap::InvokeOption::ioHasNamespace,
    soap::InvokeOption::ioIsAppServerSOAP,  soap::InvokeOption::ioHasUDDIInfo,
    soap::InvokeOption::ioHasAllSOAPActions, soap::InvokeOption::ioSOAP12,
};

std::string_view unitOf(const soap::ContractScope* scope) { return scope ? scope->unitName : std::string_view{}; }

// "optional, nillable" and the like: what the occurrence flags say.
std::string occurrence(soap::XmlFlags flags) {
    std::string text = (flags & soap::kOptional) ? "optional" : "stored";
    if (flags & soap::kNillable) text += ", nillable";
    if (flags & soap::kUnbounded) text += ", unbounded";
    if (flags & soap::kUnqualified) text += ", unqualified";
    if (flags & soap::kAttribute) text += ", attribute";
    if (flags & soap::kText) text += ", text";
    return text;
}

std::string propertyKind(const soap::PropertyInfo& property) {
    const soap::TypeInfo& type = property.type();
    switch (property.kind) {
    case soap::PropertyKind::Object:
        return "object " + std::string(type.name);
    case soap::PropertyKind::ObjectArray:
    case soap::PropertyKind::ValueArray:
        return "array " + std::string(type.name) + " of " +
               std::string(static_cast<const soap::ArrayInfo&>(type).element().name);
    case soap::PropertyKind::Document:
        return "document";
    case soap::PropertyKind::Value:
        break;
    }
    return (type.kind == soap::TypeKind::Enumeration ? "enumeration " : "") + std::string(type.name);
}

std::string_view typeKindName(soap::TypeKind kind) {
    switch (kind) {
    case soap::TypeKind::Class: return "class";
    case soap::TypeKind::Array: return "array";
    case soap::TypeKind::Enumeration: return "enumeration";
    case soap::TypeKind::Simple: return "simple type";
    }
    return "type";
}

void writeInterface(const soap::InvocationRegistry& registry, const soap::InterfaceInfo& info, std::ostream& out) {
    const auto entry = registry.interfaceEntry(info);
    if (!entry) return;
    out << "  interface " << info.name << (info.guid.empty() ? "" : " ") << info.guid << '\n';
    out << "    namespace " << entry->nameSpace << '\n';
    if (!entry->wsdlEncoding.empty()) out << "    encoding " << entry->wsdlEncoding << '\n';
    if (entry->options.has(soap::InvokeOption::ioHasDefaultSOAPAction))
        out << "    soap action " << (entry->defaultSoapAction.empty() ? "(empty)" : entry->defaultSoapAction) << '\n';
    out << "    options";
    for (soap::InvokeOption option : kInvokeOptions)
        if (entry->options.has(option)) out << ' ' << soap::invokeOptionName(option);
    out << '\n';
    for (const soap::OperationInfo& operation : info.operations) {
        out << "    operation " << operation.name;
        if (operation.result) out << ": " << operation.result().name;
        out << '\n';
        const auto method = registry.methodEntry(info, operation.name);
        if (method && method->hasMethodInfo)
            out << "      method " << method->returnName << ' ' << hexFlags(method->returnFlags) << '\n';
        std::set<std::string> listed;
        auto writeEntry = [&](std::string_view what, std::string_view name, std::string_view typeName) {
            out << "      " << what << ' ' << name;
            if (!typeName.empty()) out << ": " << typeName;
            const auto param = registry.paramEntry(info, operation.name, name);
            if (!param) {
                out << " (no entry)\n";
                return;
            }
            listed.insert(param->internalName);
            if (!param->externalName.empty()) out << " as " << param->externalName;
            if (!param->options.empty()) out << ' ' << param->options;
            out << ' ' << hexFlags(param->flags) << '\n';
        };
        for (const soap::ParameterInfo& parameter : operation.parameters)
            writeEntry("parameter", parameter.name, parameter.type().name);
        if (method)
            for (const soap::ParamEntry& param : method->parameters)
                if (!listed.count(param.internalName)) writeEntry("return", param.internalName, {});
    }
}

void writeType(const soap::TypeEntry& entry, std::ostream& out) {
    const soap::TypeInfo& type = *entry.info;
    out << "  " << typeKindName(type.kind) << ' ' << entry.name << " \"" << entry.xmlName() << "\" " << entry.uri;
    if (type.kind == soap::TypeKind::Array)
        out << " of " << static_cast<const soap::ArrayInfo&>(type).element().name;
    if (type.kind == soap::TypeKind::Class) {
        const auto& cls = static_cast<const soap::ClassInfo&>(type);
        if (const soap::ClassInfo* base = cls.baseClass()) out << " (base " << base->name << ')';
    }
    out << '\n';
    if (type.kind == soap::TypeKind::Enumeration) {
        const auto& values = static_cast<const soap::EnumInfo&>(type).values;
        out << "    values";
        for (std::size_t ordinal = 0; ordinal < values.size(); ++ordinal)
            out << (ordinal ? ", " : " ") << values[ordinal];
        out << '\n';
    }
    if (type.kind != soap::TypeKind::Class) return;
    const auto& cls = static_cast<const soap::ClassInfo&>(type);
    for (const soap::PropertyInfo& property : cls.properties)
        out << "    " << property.name << ": " << propertyKind(property) << ", " << occurrence(property.flags) << '\n';
    for (const soap::PropertyNameEntry& name : entry.propertyNames)
        out << "    item name " << name.internalName << ' ' << name.externalName << '\n';
}

}  // namespace

std::vector<std::string> registeredContracts(const soap::Registries& registries) {
    std::vector<std::string> units;
    auto add = [&](const soap::ContractScope* scope) {
        const std::string unit(unitOf(scope));
        if (!unit.empty() && std::find(units.begin(), units.end(), unit) == units.end()) units.push_back(unit);
    };
    for (const soap::InterfaceInfo* info : registries.invocation.interfaces()) add(info->scope);
    for (const soap::TypeEntry& entry : registries.types.entries()) add(entry.info->scope);
    return units;
}

void writeContracts(const soap::Registries& registries, const std::optional<std::string>& unitName,
                    std::ostream& out) {
    const auto units = registeredContracts(registries);
    if (unitName && std::find(units.begin(), units.end(), *unitName) == units.end())
        throw Exception("no registered contract is named " + *unitName);
    const auto entries = registries.types.entries();
    for (const std::string& unit : units) {
        if (unitName && unit != *unitName) continue;
        std::set<std::string> namespaces;
        std::size_t classes = 0, arrays = 0, enumerations = 0, itemNames = 0;
        for (const soap::TypeEntry& entry : entries) {
            if (unitOf(entry.info->scope) != unit) continue;
            namespaces.insert(entry.uri);
            classes += entry.info->kind == soap::TypeKind::Class;
            arrays += entry.info->kind == soap::TypeKind::Array;
            enumerations += entry.info->kind == soap::TypeKind::Enumeration;
            itemNames += entry.propertyNames.size();
        }
        out << "contract " << unit << '\n';
        out << "  " << classes << " classes, " << arrays << " arrays, " << enumerations << " enumerations, "
            << itemNames << " item names\n";
        for (const std::string& uri : namespaces) out << "  namespace " << uri << '\n';
        for (const soap::InterfaceInfo* info : registries.invocation.interfaces())
            if (unitOf(info->scope) == unit) writeInterface(registries.invocation, *info, out);
        for (const soap::TypeEntry& entry : entries)
            if (unitOf(entry.info->scope) == unit) writeType(entry, out);
    }
}

}  // namespace quelm::host
