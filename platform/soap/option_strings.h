#pragma once
// The option strings that registrations carry unparsed (a serializer reads
// them): return element names, parameter namespaces and array item names.
#include <string>
#include <string_view>

namespace quelm::soap {

// [ReturnName="<name>"]
inline std::string returnNameOption(std::string_view returnName) {
    return "[ReturnName=\"" + std::string(returnName) + "\"]";
}

// [Namespace="<uri>"]
inline std::string namespaceOption(std::string_view uri) {
    return "[Namespace=\"" + std::string(uri) + "\"]";
}

// [Namespace="<uri>", ArrayItemName="<item>"] (an array parameter)
inline std::string namespaceOption(std::string_view uri, std::string_view itemName) {
    return "[Namespace=\"" + std::string(uri) + "\", ArrayItemName=\"" + std::string(itemName) + "\"]";
}

// [ArrayItemName="<item>"]
inline std::string arrayItemNameOption(std::string_view itemName) {
    return "[ArrayItemName=\"" + std::string(itemName) + "\"]";
}

}  // namespace quelm::soap
