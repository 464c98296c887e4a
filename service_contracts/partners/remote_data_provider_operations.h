/*
 * Holds constant operation tables that several SOAP interfaces put at the head of their own, and
 * the compile-time function that joins them. Parameter tables feed kOperations, and followedBy()
 * copies those rows and then the caller's into one new array, which an interface keeps as a static
 * constant for its descriptor.
 */
#pragma once
// The seven remote data-provider operations that the postal-code (IZRTCep)
// and received-invoice (IZRT) interfaces both begin with, in this order.
// Their parameters and results are runtime types only, so both interfaces
// share these rows.
#include <array>
#include <cstddef>

#include "platform/soap/interface_info.h"
#include "platform/soap/simple_types.h"
#include "platform/soap/type_of.h"

namespace quelm::service_contracts::partners::remote_data_provider {

// These are addresses of the type accessors, so the tables can be built at compile time; inline
// gives the including source files one shared object.
inline constexpr soap::TypeRef kWideString = &soap::typeOf<soap::WideString>;
inline constexpr soap::TypeRef kInteger = &soap::typeOf<soap::Integer>;
// A variant travels as AnyType, so its actual type is not fixed by the contract.
inline constexpr soap::TypeRef kVariant = &soap::typeOf<soap::AnyType>;

using soap::ParamMode;

// The order is the call's parameter order. OwnerData is passed in and handed back, while
// ErrorCount only comes back.
inline constexpr soap::ParameterInfo kApplyUpdates[] = {
    {"ProviderName", kWideString},        {"Delta", kVariant, ParamMode::Const}, {"MaxErrors", kInteger},
    {"OwnerData", kVariant, ParamMode::Var}, {"ErrorCount", kInteger, ParamMode::Out}};
inline constexpr soap::ParameterInfo kGetRecords[] = {
    {"ProviderName", kWideString}, {"Count", kInteger},
    {"Options", kInteger},         {"CommandText", kWideString},
    {"Params", kVariant, ParamMode::Var}, {"OwnerData", kVariant, ParamMode::Var},
    {"RecsOut", kInteger, ParamMode::Out}};
inline constexpr soap::ParameterInfo kDataRequest[] = {{"ProviderName", kWideString},
                                                       {"Data", kVariant, ParamMode::Const}};
inline constexpr soap::ParameterInfo kGetParams[] = {{"ProviderName", kWideString},
                                                     {"OwnerData", kVariant, ParamMode::Var}};
inline constexpr soap::ParameterInfo kRowRequest[] = {{"ProviderName", kWideString},
                                                      {"Row", kVariant, ParamMode::Const},
                                                      {"RequestType", kInteger},
                                                      {"OwnerData", kVariant, ParamMode::Var}};
inline constexpr soap::ParameterInfo kExecute[] = {{"ProviderName", kWideString},
                                                   {"CommandText", kWideString},
                                                   {"Params", kVariant, ParamMode::Var},
                                                   {"OwnerData", kVariant, ParamMode::Var}};

// Keep this order, since both interfaces begin with it. Empty braces mean an operation without
// parameters, and a null result type one that returns nothing.
inline constexpr std::array<soap::OperationInfo, 7> kOperations = {{
    {"AS_ApplyUpdates", kApplyUpdates, kVariant},
    {"AS_GetRecords", kGetRecords, kVariant},
    {"AS_DataRequest", kDataRequest, kVariant},
    {"AS_GetProviderNames", {}, kVariant},
    {"AS_GetParams", kGetParams, kVariant},
    {"AS_RowRequest", kRowRequest, kVariant},
    {"AS_Execute", kExecute, nullptr},  // a procedure
}};

// The seven shared operations followed by an interface's own.
template <std::size_t N>
constexpr std::array<soap::OperationInfo, kOperations.size() + N> followedBy(
    const std::array<soap::OperationInfo, N>& own) {
    // The braces initialize every row, which constant evaluation before C++20 demands; the two
    // loops then overwrite all of them.
    std::array<soap::OperationInfo, kOperations.size() + N> all{};
    // One index runs through both loops. With N = 2 it goes from 0 to 6 for the shared rows, then
    // 7 and 8 for the interface's own, ending at the array's size, 9.
    std::size_t at = 0;
    for (const auto& operation : kOperations) all[at++] = operation;
    for (const auto& operation : own) all[at++] = operation;
    return all;
}

}  // namespace quelm::service_contracts::partners::remote_data_provider
