#pragma once
// Freight-payment contract (unit WS_PamCard): the document-style interface
// WSTransacional, one generic transaction of key/value fields, with its data
// classes. Registered at module load; nothing calls it.
#include <string>

#include "platform/soap/data_contract.h"
#include "platform/soap/registries.h"

namespace quelm::service_contracts::partners::WS_PamCard {

QUELM_SOAP_CONTRACT_SCOPE("WS_PamCard")

class fieldTO;

// The operation's result: a bare array of fieldTO (XML type "responseTO").
QUELM_SOAP_OBJECT_ARRAY(responseTO, fieldTO)

// XML type "requestTO"; owns the fieldTO objects of `fields`.
#define WS_PAMCARD_FIELDS_requestTO(X)                                                                \
    X(VALUE, context, soap::String, soap::kOptional | soap::kUnqualified, "")                     \
    X(OBJECTS, fields, responseTO,                                                                \
      soap::kOptional | soap::kNillable | soap::kUnbounded | soap::kUnqualified, "fields")
QUELM_SOAP_CLASS(requestTO, soap::Remotable, WS_PAMCARD_FIELDS_requestTO)

// XML type "fieldTO"; owns nothing.
#define WS_PAMCARD_FIELDS_fieldTO(X)                                                \
    X(VALUE, key, soap::String, soap::kOptional | soap::kUnqualified, "")       \
    X(VALUE, value, soap::String, soap::kOptional | soap::kUnqualified, "")
QUELM_SOAP_CLASS(fieldTO, soap::Remotable, WS_PAMCARD_FIELDS_fieldTO)

// execute(arg0: requestTO): responseTO
QUELM_SOAP_INTERFACE(WSTransacional)

// The provider's namespace: "http://" + kFreightPaymentProviderHost (no path,
// no trailing "/"); every type of the contract lies in it.
std::string targetNamespace();

// The unit's registrations, in order (10 calls): the interface (no
// encoding), an empty default SOAP action, the document invoke option; the
// method data of execute ("[ReturnName="return"]", flags 9), its parameter
// arg0 (flags 8) and its return element "return" ("[ArrayItemName="fields"]",
// flags 8); then responseTO, requestTO, the item name of requestTO.fields,
// fieldTO.
void registerContract(soap::Registries& registries);

}  // namespace quelm::service_contracts::partners::WS_PamCard
