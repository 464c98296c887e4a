#include "platform/soap/simple_types.h"

namespace quelm::soap {

#define QUELM_SOAP_DETAIL_SIMPLE_INFO(Tag, Name)                                \
    const SimpleTypeInfo& Tag::info() {                                         \
        static constexpr SimpleTypeInfo descriptor{{TypeKind::Simple, Name, nullptr}, nullptr}; \
        return descriptor;                                                      \
    }

QUELM_SOAP_DETAIL_SIMPLE_INFO(String, "string")
QUELM_SOAP_DETAIL_SIMPLE_INFO(WideString, "WideString")
QUELM_SOAP_DETAIL_SIMPLE_INFO(Integer, "Integer")
QUELM_SOAP_DETAIL_SIMPLE_INFO(SmallInt, "SmallInt")
QUELM_SOAP_DETAIL_SIMPLE_INFO(Byte, "Byte")
QUELM_SOAP_DETAIL_SIMPLE_INFO(Int64, "Int64")
QUELM_SOAP_DETAIL_SIMPLE_INFO(Double, "Double")
QUELM_SOAP_DETAIL_SIMPLE_INFO(Boolean, "Boolean")
QUELM_SOAP_DETAIL_SIMPLE_INFO(AnyType, "Variant")

#undef QUELM_SOAP_DETAIL_SIMPLE_INFO

}  // namespace quelm::soap
