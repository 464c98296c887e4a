#pragma once
// The runtime's simple field types, as tags usable in class tables, parameter
// lists and value arrays. Each tag gives its C++ storage, the occurrence
// flags of a property of that type that carries no mark, and its descriptor.
//
// Text is held as UTF-8 in std::string for both string and WideString; the
// two stay distinct types in the descriptors.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/variant.h"
#include "platform/soap/occurrence_flags.h"
#include "platform/soap/type_info.h"

namespace quelm::soap {

#define QUELM_SOAP_DETAIL_SIMPLE_TAG(Tag, StorageType, Default) \
    struct Tag {                                                \
        using Storage = StorageType;                            \
        static constexpr XmlFlags kNoMarkFlags = Default;       \
        static const SimpleTypeInfo& info();                    \
    };

QUELM_SOAP_DETAIL_SIMPLE_TAG(String, std::string, kReferenceKindDefault)
QUELM_SOAP_DETAIL_SIMPLE_TAG(WideString, std::string, kReferenceKindDefault)
QUELM_SOAP_DETAIL_SIMPLE_TAG(Integer, std::int32_t, kScalarKindDefault)
QUELM_SOAP_DETAIL_SIMPLE_TAG(SmallInt, std::int16_t, kScalarKindDefault)
QUELM_SOAP_DETAIL_SIMPLE_TAG(Byte, std::uint8_t, kScalarKindDefault)
QUELM_SOAP_DETAIL_SIMPLE_TAG(Int64, std::int64_t, kScalarKindDefault)
QUELM_SOAP_DETAIL_SIMPLE_TAG(Double, double, kScalarKindDefault)
QUELM_SOAP_DETAIL_SIMPLE_TAG(Boolean, bool, kScalarKindDefault)
// Any simple value (xs:anyType).
QUELM_SOAP_DETAIL_SIMPLE_TAG(AnyType, ::quelm::Variant, kReferenceKindDefault)

#undef QUELM_SOAP_DETAIL_SIMPLE_TAG

// The XML schema name of one of the runtime's simple types ("string", "int",
// "boolean", "long", "anyType", ...); nullopt for any other type.
std::optional<std::string_view> xmlSchemaName(const TypeInfo& type);

}  // namespace quelm::soap
