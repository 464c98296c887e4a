#pragma once
// The standard namespace URIs the contracts are written against.
#include <string>
#include <string_view>

namespace quelm::soap {

// The namespace .NET web services take when their authors set none.
inline constexpr std::string_view kDefaultServiceNamespace = "http://tempuri.org/";
// Base of the WCF data-contract namespaces: followed by a CLR namespace name.
inline constexpr std::string_view kDataContractNamespaceBase = "http://schemas.datacontract.org/2004/07/";
// The WCF namespace of arrays of simple values (ArrayOfstring, ArrayOfint, ...).
inline constexpr std::string_view kSerializationArraysNamespace =
    "http://schemas.microsoft.com/2003/10/Serialization/Arrays";
// The namespace of a raw message stream.
inline constexpr std::string_view kMessageNamespace = "http://schemas.microsoft.com/Message";

// The data-contract namespace of a CLR namespace name
// ("Dominio.Enumeradores" -> "http://schemas.datacontract.org/2004/07/Dominio.Enumeradores").
inline std::string dataContractNamespace(std::string_view clrNamespace) {
    return std::string(kDataContractNamespaceBase) + std::string(clrNamespace);
}

}  // namespace quelm::soap
