/*
 * Describes a two-operation SOAP interface and enters it, with its two text results, in the
 * registries. The static tables in info() feed the descriptor, and registerContract passes that
 * descriptor to each invocation call before registering the types.
 */
#include "service_contracts/partners/electronic_invoice_contract.h"

#include <string>

#include "platform/soap/namespaces.h"

namespace quelm::service_contracts::partners::InvoiceCareServices1 {

namespace {
// Short names for the two parameter types, so that the tables below stay readable.
constexpr soap::TypeRef kWideString = &soap::typeOf<soap::WideString>;
constexpr soap::TypeRef kInteger = &soap::typeOf<soap::Integer>;
}  // namespace

QUELM_SOAP_DEFINE_SIMPLE_TYPE(ObterDadosNFeResult)
QUELM_SOAP_DEFINE_SIMPLE_TYPE(ObterListagemNFeResult)

const soap::InterfaceInfo& InvoiceCareServicesSoap::info() {
    // Static like the descriptor, which outlives the call.
    static constexpr soap::ParameterInfo getNfeData[] = {
        {"userName", kWideString}, {"Password", kWideString}, {"chaveNFe", kWideString}};
    static constexpr soap::ParameterInfo getNfeListing[] = {
        {"userName", kWideString}, {"Password", kWideString}, {"tipoNfe", kInteger}, {"PeriodoMesAno", kWideString}};
    static constexpr soap::OperationInfo operations[] = {
        {"ObterDadosNFe", getNfeData, &soap::typeOf<ObterDadosNFeResult>},
        {"ObterListagemNFe", getNfeListing, &soap::typeOf<ObterListagemNFeResult>},
    };
    static constexpr soap::InterfaceInfo descriptor{
        "InvoiceCareServicesSoap", "{FD8528D2-28B5-6B58-DB7B-2B480F856475}", &kContractScope, operations};
    return descriptor;
}

void registerContract(soap::Registries& registries) {
    const std::string nameSpace(soap::kDefaultServiceNamespace);
    // One reference serves all three invocation calls, so they concern the same interface.
    const soap::InterfaceInfo& invoiceCare = InvoiceCareServicesSoap::info();
    registries.invocation.registerInterface(invoiceCare, nameSpace, "utf-8");
    // %operationName% is passed on literally, and no separator is put between it and the
    // namespace.
    registries.invocation.registerDefaultSOAPAction(invoiceCare, nameSpace + "%operationName%");
    registries.invocation.registerInvokeOptions(invoiceCare, soap::InvokeOption::ioDocument);
    // The XML name is given as text; renaming the C++ type leaves it unchanged.
    registries.types.registerXSInfo(ObterDadosNFeResult::info(), nameSpace, "ObterDadosNFeResult");
    registries.types.registerXSInfo(ObterListagemNFeResult::info(), nameSpace, "ObterListagemNFeResult");
}

}  // namespace quelm::service_contracts::partners::InvoiceCareServices1
