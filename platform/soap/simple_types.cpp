/*
 * Defines the one descriptor of each runtime simple type and maps those descriptors to XML schema
 * names. The mapping compares addresses, so it depends on info() returning the same static object
 * at each call.
 */
#include "platform/soap/simple_types.h"

namespace quelm::soap {

// The two null pointers mark a type of the runtime: no contract scope, and no base type that it
// names.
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

std::optional<std::string_view> xmlSchemaName(const TypeInfo& type) {
    struct SchemaName {
        const SimpleTypeInfo& (*info)();
        std::string_view name;
    };
    // Holds the functions rather than the descriptors' addresses, which lets the table be a
    // compile-time constant. String and WideString are separate descriptors but share the schema
    // name "string".
    static constexpr SchemaName names[] = {
        {&String::info, "string"},  {&WideString::info, "string"}, {&Integer::info, "int"},
        {&SmallInt::info, "short"}, {&Byte::info, "unsignedByte"}, {&Int64::info, "long"},
        {&Double::info, "double"},  {&Boolean::info, "boolean"},   {&AnyType::info, "anyType"},
    };
    for (const SchemaName& entry : names)
        if (&entry.info() == &type) return entry.name;
    // A named simple type ends here too, even one based on Integer: its own address is not in the
    // table and its base is not followed.
    return std::nullopt;
}

}  // namespace quelm::soap
