#pragma once
// Descriptors of the types a service contract declares: simple types,
// enumerations, arrays and (class_info.h) data-contract classes.
//
// A descriptor is a static object with one address for the life of the
// program; the registries key every type by that address, never by its C++
// type or its name alone. Two contracts may both declare a `Pessoa2`: they
// are two descriptors, each pointing at its own contract's scope.
#include <span>
#include <string_view>

namespace quelm::soap {

// The scope of one contract: every type and interface a contract declares
// points at its contract's scope. The registries can remove everything of one
// scope at once (Registries::unregisterScope). Types of the SOAP runtime
// itself (string, Integer, the date-time and decimal value classes) have no
// scope.
struct ContractScope {
    std::string_view unitName;  // the contract's unit, e.g. "WS_PamCard"
};

enum class TypeKind { Simple, Enumeration, Array, Class };

struct TypeInfo {
    TypeKind kind = TypeKind::Simple;
    std::string_view name;                 // the type's own (C++ / registered) name
    const ContractScope* scope = nullptr;  // null: a type of the runtime
};

// A lazily resolved reference to a descriptor. Descriptors refer to each
// other through these so that classes may refer to one another in cycles.
using TypeRef = const TypeInfo& (*)();

// A simple type: the runtime's string, WideString, Integer, ... and the named
// simple types a contract declares over one of them.
struct SimpleTypeInfo : TypeInfo {
    TypeRef base = nullptr;  // named simple type: the type it names; null for the runtime's own
};

// An enumeration: its values' wire names (UTF-8) in ordinal order from 0.
struct EnumInfo : TypeInfo {
    std::span<const std::string_view> values;
};

// A dynamic array type: its element type (a class or a simple type).
struct ArrayInfo : TypeInfo {
    TypeRef element = nullptr;
};

}  // namespace quelm::soap
