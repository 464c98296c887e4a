/*
 * Describes the postal-code interface and its result structure, and registers both. info() joins
 * two lookup operations of its own to the shared data-provider rows, and registerContract()
 * registers the resulting descriptor before the structure and its array.
 */
#include "service_contracts/partners/postal_code_contract.h"

#include "service_contracts/partners/remote_data_provider_operations.h"

namespace quelm::service_contracts::partners::WS_CEP {

// The field list comes from the header, so the class declaration and this definition cannot drift
// apart.
QUELM_SOAP_DEFINE_CLASS(CepStruct, WS_CEP_FIELDS_CepStruct)
QUELM_SOAP_DEFINE_ARRAY(CepStructArray)

const soap::InterfaceInfo& IZRTCep::info() {
    using remote_data_provider::kInteger;
    using remote_data_provider::kWideString;
    static constexpr soap::ParameterInfo postalCodeLookup[] = {
        {"pHashAut", kWideString}, {"cep", kWideString}, {"pInfo", kWideString}};
    static constexpr soap::ParameterInfo addressLookup[] = {
        {"pHashAut", kWideString}, {"endereco", kWideString}, {"bairro", kWideString}, {"nome_munic", kWideString},
        {"uf", kWideString},       {"limit", kInteger},       {"pInfo", kWideString}};
    // The result has 7 + 2 = 9 rows: ConsultaCep sits at index 7 and ConsultaEndereco at index 8.
    static constexpr auto operations = remote_data_provider::followedBy(std::array<soap::OperationInfo, 2>{{
        {"ConsultaCep", postalCodeLookup, &soap::typeOf<CepStructArray>},
        {"ConsultaEndereco", addressLookup, &soap::typeOf<CepStructArray>},
    }});
    static constexpr soap::InterfaceInfo descriptor{
        "IZRTCep", "{FBC15975-7967-BAC4-3087-4AD43087F34B}", &kContractScope, operations};
    return descriptor;
}

void registerContract(soap::Registries& registries) {
    const soap::InterfaceInfo& zrtCep = IZRTCep::info();
    registries.invocation.registerInterface(zrtCep, "urn:U_ZRT-IZRTCep", "utf-8");
    // With the placeholder filled in, ConsultaCep gets the action urn:U_ZRT-IZRTCep#ConsultaCep.
    registries.invocation.registerDefaultSOAPAction(zrtCep, "urn:U_ZRT-IZRTCep#%operationName%");
    // The structure and its array live in their own namespace, not in that of the interface.
    registries.types.registerXSClass(CepStruct::classInfo(), kStructNamespace, "CepStruct");
    registries.types.registerXSInfo(CepStructArray::info(), kStructNamespace, "CepStructArray");
}

}  // namespace quelm::service_contracts::partners::WS_CEP
