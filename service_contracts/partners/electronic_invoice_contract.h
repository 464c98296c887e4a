#pragma once
// Electronic-invoice data contract (unit InvoiceCareServices1): the
// document-style interface InvoiceCareServicesSoap (one invoice by its access
// key, or a monthly listing) and its two named text result types. Registered
// at module load; nothing calls it.
#include "platform/soap/data_contract.h"
#include "platform/soap/registries.h"

namespace quelm::service_contracts::partners::InvoiceCareServices1 {

QUELM_SOAP_CONTRACT_SCOPE("InvoiceCareServices1")

QUELM_SOAP_SIMPLE_TYPE(ObterDadosNFeResult, soap::WideString)
QUELM_SOAP_SIMPLE_TYPE(ObterListagemNFeResult, soap::WideString)

// ObterDadosNFe(userName, Password, chaveNFe: WideString): ObterDadosNFeResult
// ObterListagemNFe(userName, Password: WideString; tipoNfe: Integer;
//                  PeriodoMesAno: WideString): ObterListagemNFeResult
QUELM_SOAP_INTERFACE(InvoiceCareServicesSoap)

// The unit's registrations, in order: the interface in the default service
// namespace ("utf-8"), the action pattern "<namespace>%operationName%", the
// document invoke option, then both result types as XML types of the
// default service namespace (5 calls).
void registerContract(soap::Registries& registries);

}  // namespace quelm::service_contracts::partners::InvoiceCareServices1
