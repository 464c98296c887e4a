#pragma once
// Cargo-insurance endorsement contract (unit U_AverbacaoSeguroATM): the
// remote-procedure-style interface ATMWebSvrPortType (endorsement of
// transport documents and invoices). Every parameter and result is text.
// Registered at module load; nothing calls it.
#include "platform/soap/data_contract.h"
#include "platform/soap/registries.h"

namespace quelm::service_contracts::partners::U_AverbacaoSeguroATM {

QUELM_SOAP_CONTRACT_SCOPE("U_AverbacaoSeguroATM")

// averbaCTe, averbaCTe20, averbaNFe, averbaNFe20, averbaATM (49 parameters),
// listaErros, AddBackMail; each begins with usuario, senha, codatm.
QUELM_SOAP_INTERFACE(ATMWebSvrPortType)

// The unit's registrations, in order (2 calls, no invoke option): the
// interface in "urn:ATMWebSvr" ("ISO-8859-1"), the action
// "urn:ATMWebSvr#%operationName%".
void registerContract(soap::Registries& registries);

}  // namespace quelm::service_contracts::partners::U_AverbacaoSeguroATM
