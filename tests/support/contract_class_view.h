#pragma once
// What a data-contract class holds, read from its descriptor and from the
// registry it was registered in, in the forms the contracts' class tables
// write their expectations.
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/soap/class_info.h"
#include "platform/soap/remotable_type_registry.h"
#include "platform/soap/type_registration.h"

namespace quelm::testing_support {

using ItemNames = std::vector<std::pair<std::string, std::string>>;

// The class of that name in a contract's type table, or null.
const soap::ClassInfo* classIn(std::span<const soap::TypeRegistration> types, std::string_view name);

// The property the class itself declares under that name, or null.
const soap::PropertyInfo* ownProperty(const soap::ClassInfo& cls, std::string_view name);

// The class's own members that its destructor frees, in freeing order: the
// arrays of objects, then the objects, then the documents.
std::vector<std::string_view> membersInFreeingOrder(const soap::ClassInfo& cls);

// The item-name entries registered for the class: (property, option string).
ItemNames registeredItemNames(const soap::RemotableTypeRegistry& types, const soap::ClassInfo& cls);

// (property, item) pairs written as the entries registration makes:
// (property, "[ArrayItemName="<item>"]").
ItemNames itemNameEntries(const std::vector<std::pair<std::string_view, std::string_view>>& items);

}  // namespace quelm::testing_support
