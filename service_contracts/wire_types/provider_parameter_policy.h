#pragma once
// What the operations of the services published by the same provider (cargo,
// load invoice, cargo manifest) register for their parameters, as those
// services publish them: method entries 0x0005 and return elements 0x0004
// (in the result type's namespace); strings 0x0004 without namespace;
// classes 0x0004 with their type's namespace, arrays also with their item
// name; a parameter marked [nillable] 0x0004 without namespace, one marked
// [not nillable] 0 with its type's namespace; other numbers, Booleans,
// enumerations, date-times and decimals nothing.
#include "platform/soap/operation_registration.h"

namespace quelm::service_contracts {

inline constexpr soap::ParameterPolicy kProviderParameterPolicy{
    .methodFlags = soap::kOptional | soap::kNillable,
    .returnFlags = soap::kNillable,
    .text = {true, soap::kNillable, false},
    .object = {true, soap::kNillable, true},
    .array = {true, soap::kNillable, true},
    .value = {false, 0, false},
    .nillable = {true, soap::kNillable, false},
    .notNillable = {true, 0, true},
};

}  // namespace quelm::service_contracts
