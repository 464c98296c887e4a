#pragma once
// typeOf<T>(): the descriptor of a field, parameter or element type named by
// its C++ type: a simple-type tag (String, Integer, ...), a named simple type,
// an enumeration, an array type or a class of a contract. Its address is a
// TypeRef, so tables can refer to types that are completed later.
#include <type_traits>

#include "platform/soap/class_info.h"
#include "platform/soap/type_info.h"

namespace quelm::soap {

template <class T>
const TypeInfo& typeOf() {
    if constexpr (std::is_enum_v<T>) {
        return enumInfo(T{});  // declared beside the enumeration (QUELM_SOAP_ENUM)
    } else if constexpr (requires { T::classInfo(); }) {
        return T::classInfo();
    } else {
        return T::info();
    }
}

}  // namespace quelm::soap
