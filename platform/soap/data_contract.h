#pragma once
// The data-contract class kit: a contract declares its classes, arrays,
// enumerations, named simple types and interfaces as tables, one line per
// property, and the macros below turn them into C++ types and descriptors.
//
// A class table is a macro taking a callback X, with one line per property in
// declaration order:
//
//   #define WS_PAMCARD_FIELDS_requestTO(X)  (one line per property, each
//                                            ending with a backslash)
//       X(VALUE,   context, soap::String, soap::kOptional | soap::kUnqualified, "")
//       X(OBJECTS, fields,  responseTO,
//         soap::kOptional | soap::kNillable | soap::kUnbounded | soap::kUnqualified, "fields")
//
// Table macros are global: name them <UNIT>_FIELDS_<Class> so that equally
// named classes of two contracts never share a table name. A table that
// several contracts share (the cargo and fiscal-document services publish the
// same records under different class numbers) is named after its wire
// identity instead, WIRE_FIELDS_<Namespace>_<XmlName>, and names its field
// types by wire identity (wire::<Namespace>::<XmlName>); each contract maps
// those names to its own numbered types with aliases. Shared enumeration
// value lists are WIRE_VALUES_<XmlName> (QUELM_SOAP_ENUM_OF).
// service_contracts/wire_types holds both.
//
// Columns: kind (VALUE, OBJECT, OBJECTS, VALUES, DOCUMENT; see
// data_contract_field.h), property name, field type, occurrence flags
// (soap::kNoMark for the default set of the kind) and, for an array
// property, the name of its items ("" when none is registered).
//
// In the contract's header (inside the contract's namespace, after
// QUELM_SOAP_CONTRACT_SCOPE and forward declarations of every class):
//   QUELM_SOAP_CLASS(requestTO, soap::Remotable, WS_PAMCARD_FIELDS_requestTO)
//   QUELM_SOAP_ELEMENT_CLASS(Certificado, Certificado2)
//   QUELM_SOAP_OBJECT_ARRAY(responseTO, fieldTO)
//   QUELM_SOAP_VALUE_ARRAY(ArrayOfstring, soap::String)
//   QUELM_SOAP_ENUM(TipoPessoa, Fisica, Juridica)
//   QUELM_SOAP_SIMPLE_TYPE(ObterDadosNFeResult, soap::WideString)
//   QUELM_SOAP_INTERFACE(WSTransacional)
// and in its source file the matching QUELM_SOAP_DEFINE_… lines (the enum's
// with the values' wire names).
//
// A generated class `C` offers, per property `P`:
//   get_P()        the value (an object property: the held object or null);
//   set_P(v)       stores v (an owned object or array: takes ownership and
//                  returns the value held before);
//   P_Specified()  the presence flag (optional properties only);
// plus C::classInfo() (its descriptor) and an argument-less constructor.
// The destructor frees what the class owns in the order data_contract_field.h
// states, then the base class destructor runs.
#include <cstdint>
#include <iterator>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/soap/class_info.h"
#include "platform/soap/data_contract_field.h"
#include "platform/soap/interface_info.h"
#include "platform/soap/occurrence_flags.h"
#include "platform/soap/remotable.h"
#include "platform/soap/simple_types.h"
#include "platform/soap/type_info.h"
#include "platform/soap/type_of.h"

// The scope of the contract declared in the enclosing namespace. Every
// descriptor defined below it in that namespace points at it.
#define QUELM_SOAP_CONTRACT_SCOPE(unitName) \
    inline constexpr ::quelm::soap::ContractScope kContractScope{unitName};

#define QUELM_SOAP_DETAIL_KIND_VALUE ::quelm::soap::field_kind::Value
#define QUELM_SOAP_DETAIL_KIND_OBJECT ::quelm::soap::field_kind::Object
#define QUELM_SOAP_DETAIL_KIND_OBJECTS ::quelm::soap::field_kind::ObjectArray
#define QUELM_SOAP_DETAIL_KIND_VALUES ::quelm::soap::field_kind::ValueArray
#define QUELM_SOAP_DETAIL_KIND_DOCUMENT ::quelm::soap::field_kind::Document

#define QUELM_SOAP_DETAIL_MEMBER(Kind, Name, Type, Flags, Item) \
    ::quelm::soap::Field<QUELM_SOAP_DETAIL_KIND_##Kind, Type, Flags> F##Name;

#define QUELM_SOAP_DETAIL_ACCESSORS(Kind, Name, Type, Flags, Item)                        \
    decltype(auto) get_##Name() const { return F##Name.get(); }                             \
    auto set_##Name(typename decltype(F##Name)::Value value) { return F##Name.set(std::move(value)); } \
    template <class Field_ = decltype(F##Name)>                                             \
        requires Field_::kHasPresence                                                       \
    bool Name##_Specified() const {                                                         \
        return F##Name.isStored();                                                          \
    }

#define QUELM_SOAP_DETAIL_RELEASE_ARRAYS(Kind, Name, Type, Flags, Item) F##Name.releaseArrays();
#define QUELM_SOAP_DETAIL_RELEASE_OBJECTS(Kind, Name, Type, Flags, Item) F##Name.releaseObjects();
#define QUELM_SOAP_DETAIL_RELEASE_DOCUMENTS(Kind, Name, Type, Flags, Item) F##Name.releaseDocuments();
#define QUELM_SOAP_DETAIL_PROPERTY(Kind, Name, Type, Flags, Item) \
    ::quelm::soap::detail::makeProperty<Self, decltype(Self::F##Name), &Self::F##Name>(#Name, Item),

// A type class (base soap::Remotable) or a derived type class (base another
// data-contract class of the contract) with the properties of FIELDS.
#define QUELM_SOAP_CLASS(Cls, Base, FIELDS)                                             \
    class Cls : public Base {                                                            \
        FIELDS(QUELM_SOAP_DETAIL_MEMBER)                                                 \
    public:                                                                              \
        using BaseClass = Base;                                                          \
        Cls() = default;                                                                 \
        ~Cls() override;                                                                 \
        static const ::quelm::soap::ClassInfo& classInfo();                              \
        const ::quelm::soap::ClassInfo& remotableClass() const override { return classInfo(); } \
        FIELDS(QUELM_SOAP_DETAIL_ACCESSORS)                                              \
    };

#define QUELM_SOAP_DEFINE_CLASS(Cls, FIELDS)                                             \
    Cls::~Cls() {                                                                        \
        FIELDS(QUELM_SOAP_DETAIL_RELEASE_ARRAYS)                                         \
        FIELDS(QUELM_SOAP_DETAIL_RELEASE_OBJECTS)                                        \
        FIELDS(QUELM_SOAP_DETAIL_RELEASE_DOCUMENTS)                                      \
    }                                                                                    \
    const ::quelm::soap::ClassInfo& Cls::classInfo() {                                   \
        using Self [[maybe_unused]] = Cls;                                               \
        static constexpr ::quelm::soap::PropertyInfo properties[] = {                    \
            FIELDS(QUELM_SOAP_DETAIL_PROPERTY)::quelm::soap::PropertyInfo{}};            \
        static constexpr ::quelm::soap::ClassInfo descriptor =                           \
            ::quelm::soap::detail::makeClassInfo<Cls>(                                   \
                #Cls, &kContractScope,                                                   \
                std::span<const ::quelm::soap::PropertyInfo>(properties, std::size(properties) - 1)); \
        return descriptor;                                                               \
    }

// The field table of a class that declares no property.
#define QUELM_SOAP_NO_FIELDS(X)

// A global-element class: derives from its type class, adds nothing.
#define QUELM_SOAP_ELEMENT_CLASS(Cls, TypeClass)                                        \
    class Cls : public TypeClass {                                                       \
    public:                                                                              \
        using BaseClass = TypeClass;                                                     \
        Cls() = default;                                                                 \
        static const ::quelm::soap::ClassInfo& classInfo();                              \
        const ::quelm::soap::ClassInfo& remotableClass() const override { return classInfo(); } \
    };

#define QUELM_SOAP_DEFINE_ELEMENT_CLASS(Cls)                                             \
    const ::quelm::soap::ClassInfo& Cls::classInfo() {                                   \
        static constexpr ::quelm::soap::ClassInfo descriptor =                           \
            ::quelm::soap::detail::makeClassInfo<Cls>(#Cls, &kContractScope, {});        \
        return descriptor;                                                               \
    }

// An array type of objects of a class (the class may be declared later).
#define QUELM_SOAP_OBJECT_ARRAY(Arr, Element)                                           \
    struct Arr {                                                                         \
        static constexpr bool kOfObjects = true;                                         \
        using ElementType = Element;                                                     \
        using Items = std::vector<std::unique_ptr<Element>>;                             \
        static const ::quelm::soap::ArrayInfo& info();                                   \
    };

// An array type of simple values (a simple-type tag or an enumeration).
#define QUELM_SOAP_VALUE_ARRAY(Arr, Element)                                            \
    struct Arr {                                                                         \
        static constexpr bool kOfObjects = false;                                        \
        using ElementType = Element;                                                     \
        using Items = std::vector<::quelm::soap::ValueTraits<Element>::Storage>;         \
        static const ::quelm::soap::ArrayInfo& info();                                   \
    };

#define QUELM_SOAP_DEFINE_ARRAY(Arr)                                                     \
    const ::quelm::soap::ArrayInfo& Arr::info() {                                        \
        static constexpr ::quelm::soap::ArrayInfo descriptor{                            \
            {::quelm::soap::TypeKind::Array, #Arr, &kContractScope},                     \
            &::quelm::soap::typeOf<Arr::ElementType>};                                   \
        return descriptor;                                                               \
    }

// An enumeration: C++ enumerators in ordinal order (ASCII identifiers; the
// wire names, which may hold other letters, go to QUELM_SOAP_DEFINE_ENUM).
#define QUELM_SOAP_ENUM(E, ...)                                                         \
    enum class E : std::uint8_t { __VA_ARGS__ };                                         \
    const ::quelm::soap::EnumInfo& enumInfo(E);

#define QUELM_SOAP_DEFINE_ENUM(E, ...)                                                   \
    const ::quelm::soap::EnumInfo& enumInfo(E) {                                         \
        static constexpr std::string_view values[] = {__VA_ARGS__};                      \
        static constexpr ::quelm::soap::EnumInfo descriptor{                             \
            {::quelm::soap::TypeKind::Enumeration, #E, &kContractScope}, values};        \
        return descriptor;                                                               \
    }

// An enumeration from a value list VALUES(X), one X(Identifier, "wire name")
// per value in ordinal order: the list is written once and each contract
// instantiates it under its own name.
#define QUELM_SOAP_DETAIL_ENUMERATOR(Identifier, WireName) Identifier,
#define QUELM_SOAP_DETAIL_ENUM_WIRE_NAME(Identifier, WireName) WireName,
#define QUELM_SOAP_ENUM_OF(E, VALUES)                                                   \
    enum class E : std::uint8_t { VALUES(QUELM_SOAP_DETAIL_ENUMERATOR) };                \
    const ::quelm::soap::EnumInfo& enumInfo(E);
#define QUELM_SOAP_DEFINE_ENUM_OF(E, VALUES) \
    QUELM_SOAP_DEFINE_ENUM(E, VALUES(QUELM_SOAP_DETAIL_ENUM_WIRE_NAME))

// A named simple type over one of the runtime's simple types.
#define QUELM_SOAP_SIMPLE_TYPE(T, BaseTag)                                               \
    struct T {                                                                           \
        using BaseType = BaseTag;                                                        \
        using Storage = BaseTag::Storage;                                                \
        static constexpr ::quelm::soap::XmlFlags kNoMarkFlags = BaseTag::kNoMarkFlags;   \
        static const ::quelm::soap::SimpleTypeInfo& info();                              \
    };

#define QUELM_SOAP_DEFINE_SIMPLE_TYPE(T)                                                 \
    const ::quelm::soap::SimpleTypeInfo& T::info() {                                     \
        static constexpr ::quelm::soap::SimpleTypeInfo descriptor{                       \
            {::quelm::soap::TypeKind::Simple, #T, &kContractScope},                      \
            &::quelm::soap::typeOf<T::BaseType>};                                        \
        return descriptor;                                                               \
    }

// A service interface; its descriptor (operations, identifier) is written in
// the contract's source file as the body of Intf::info().
#define QUELM_SOAP_INTERFACE(Intf) \
    struct Intf {                  \
        static const ::quelm::soap::InterfaceInfo& info(); \
    };
