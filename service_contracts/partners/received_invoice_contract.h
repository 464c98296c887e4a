#pragma once
// Received-invoice consultation contract (unit WS_MDE): the
// remote-procedure-style interface IZRT on a remote data-provider server
// (invoices addressed to a company, and a stored-XML query), with its result
// structure. Registered at module load; nothing calls it.
#include "platform/soap/data_contract.h"
#include "platform/soap/registries.h"

namespace quelm::service_contracts::partners::WS_MDE {

QUELM_SOAP_CONTRACT_SCOPE("WS_MDE")

// XML type "NFeStruct" in "urn:U_ZRT"; every field required (no presence
// flags, always written); owns nothing.
#define WS_MDE_FIELDS_NFeStruct(X)                                    \
    X(VALUE, chave, soap::WideString, soap::kRequired, "")             \
    X(VALUE, situacao, soap::WideString, soap::kRequired, "")          \
    X(VALUE, serie, soap::WideString, soap::kRequired, "")             \
    X(VALUE, dtautorizacao, soap::WideString, soap::kRequired, "")     \
    X(VALUE, dtemissao, soap::WideString, soap::kRequired, "")         \
    X(VALUE, dtcancelamento, soap::WideString, soap::kRequired, "")    \
    X(VALUE, docdestinatario, soap::WideString, soap::kRequired, "")   \
    X(VALUE, nomedestinatario, soap::WideString, soap::kRequired, "")  \
    X(VALUE, cnpj, soap::WideString, soap::kRequired, "")              \
    X(VALUE, nnf, soap::Integer, soap::kRequired, "")                  \
    X(VALUE, codnf, soap::Integer, soap::kRequired, "")                \
    X(VALUE, xmldestinatario, soap::WideString, soap::kRequired, "")   \
    X(VALUE, eventos, soap::Integer, soap::kRequired, "")              \
    X(VALUE, email, soap::WideString, soap::kRequired, "")
QUELM_SOAP_CLASS(NFeStruct, soap::Remotable, WS_MDE_FIELDS_NFeStruct)

QUELM_SOAP_OBJECT_ARRAY(NFeStructArray, NFeStruct)

// The seven remote data-provider operations, then
// XmlArmazenado(grupo, chave: WideString): Byte
// ConsultaNotasDestinadas(grupo, cnpj, datainicial, datafinal: WideString;
//                         limit: Integer; customwhere: WideString): NFeStructArray
QUELM_SOAP_INTERFACE(IZRT)

// The namespace of the structure and its array.
inline constexpr std::string_view kStructNamespace = "urn:U_ZRT";

// The unit's registrations, in order (4 calls, no invoke option): the
// interface in "urn:U_ZRT-IZRT" ("utf-8"), the action
// "urn:U_ZRT-IZRT#%operationName%", NFeStruct, NFeStructArray.
void registerContract(soap::Registries& registries);

}  // namespace quelm::service_contracts::partners::WS_MDE
