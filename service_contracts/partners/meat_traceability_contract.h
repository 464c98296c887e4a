#pragma once
// Meat-traceability contract (unit WSIntegracaoSafeTrace): the document-style
// interface LeitorCarnesWS, through which an XML document is sent with a
// company code. Registered at module load; nothing calls it.
#include <string>

#include "platform/soap/data_contract.h"
#include "platform/soap/registries.h"

namespace quelm::service_contracts::partners::WSIntegracaoSafeTrace {

QUELM_SOAP_CONTRACT_SCOPE("WSIntegracaoSafeTrace")

// xml(xml, codigoEmpresa, senha: WideString): WideString
QUELM_SOAP_INTERFACE(LeitorCarnesWS)

// The provider's namespace: "http://" + kTraceabilityProviderHost + "/".
std::string targetNamespace();

// The unit's registrations, in order: the interface (encoding "UTF-8"), an
// empty default SOAP action, the document invoke option (3 calls).
void registerContract(soap::Registries& registries);

}  // namespace quelm::service_contracts::partners::WSIntegracaoSafeTrace
