#pragma once
// Descriptors of service interfaces: the operations in declaration order with
// their parameters and results, as the interface's type information gives
// them. Nothing calls the operations; the descriptors identify the interface
// in the invocation registry and state what a caller would exchange.
#include <span>
#include <string_view>

#include "platform/soap/type_info.h"

namespace quelm::soap {

enum class ParamMode {
    Value,  // input passed by value
    Const,  // input passed by reference, not changed
    Var,    // passed in and returned
    Out,    // returned only
};

// A mark the contract writes on one parameter, overriding what its kind
// would otherwise register (see operation_registration.h).
enum class ParamMark {
    None,
    Nillable,     // [nillable]
    NotNillable,  // [not nillable]
};

struct ParameterInfo {
    std::string_view name;
    TypeRef type = nullptr;
    ParamMode mode = ParamMode::Value;
    ParamMark mark = ParamMark::None;
};

struct OperationInfo {
    std::string_view name;
    std::span<const ParameterInfo> parameters;
    TypeRef result = nullptr;  // null: a procedure (no result)

    bool isProcedure() const { return result == nullptr; }
};

struct InterfaceInfo {
    std::string_view name;
    std::string_view guid;  // the interface identifier, "{…}"; empty when none is declared
    const ContractScope* scope = nullptr;
    std::span<const OperationInfo> operations;  // declaration order

    // The operation of that name (exact spelling), or null.
    const OperationInfo* operation(std::string_view operationName) const {
        for (const OperationInfo& op : operations)
            if (op.name == operationName) return &op;
        return nullptr;
    }
};

}  // namespace quelm::soap
