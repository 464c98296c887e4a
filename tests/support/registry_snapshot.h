#pragma once
// Everything the SOAP registries answer, written out line by line: every
// entry with all its fields in order, and what each look-up gives for the
// names and descriptors the entries hold. Two registries that answer alike
// give equal snapshots.
#include <string>
#include <vector>

#include "platform/soap/registries.h"

namespace quelm::testing_support {

std::vector<std::string> typeRegistrySnapshot(const soap::RemotableTypeRegistry& registry);
std::vector<std::string> invocationRegistrySnapshot(const soap::InvocationRegistry& registry);

}  // namespace quelm::testing_support
