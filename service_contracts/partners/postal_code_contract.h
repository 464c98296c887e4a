#pragma once
// Postal-code lookup contract (unit WS_CEP): the remote-procedure-style
// interface IZRTCep on a remote data-provider server, with its result
// structure. Registered at module load; nothing calls it.
#include "platform/soap/data_contract.h"
#include "platform/soap/registries.h"

namespace quelm::service_contracts::partners::WS_CEP {

QUELM_SOAP_CONTRACT_SCOPE("WS_CEP")

// XML type "CepStruct" in "urn:ActionWebService"; every field required
// (no presence flags, always written); owns nothing.
#define WS_CEP_FIELDS_CepStruct(X)                              \
    X(VALUE, cod_munic, soap::WideString, soap::kRequired, "")   \
    X(VALUE, cep, soap::WideString, soap::kRequired, "")         \
    X(VALUE, endereco, soap::WideString, soap::kRequired, "")    \
    X(VALUE, uf, soap::WideString, soap::kRequired, "")          \
    X(VALUE, nome_munic, soap::WideString, soap::kRequired, "")  \
    X(VALUE, bairro, soap::WideString, soap::kRequired, "")
QUELM_SOAP_CLASS(CepStruct, soap::Remotable, WS_CEP_FIELDS_CepStruct)

QUELM_SOAP_OBJECT_ARRAY(CepStructArray, CepStruct)

// The seven remote data-provider operations, then
// ConsultaCep(pHashAut, cep, pInfo: WideString): CepStructArray
// ConsultaEndereco(pHashAut, endereco, bairro, nome_munic, uf: WideString;
//                  limit: Integer; pInfo: WideString): CepStructArray
QUELM_SOAP_INTERFACE(IZRTCep)

// The namespace of the structure and its array.
inline constexpr std::string_view kStructNamespace = "urn:ActionWebService";

// The unit's registrations, in order (4 calls, no invoke option, so the
// interface keeps the remote-procedure style): the interface in
// "urn:U_ZRT-IZRTCep" ("utf-8"), the action "urn:U_ZRT-IZRTCep#%operationName%",
// CepStruct, CepStructArray.
void registerContract(soap::Registries& registries);

}  // namespace quelm::service_contracts::partners::WS_CEP
