/*
 * Describes a single-operation SOAP interface, defines its data classes from the field lists in
 * the header, and registers both. The namespace is computed once per registration and shared by
 * the interface and its types.
 */
#include "service_contracts/partners/freight_payment_contract.h"

#include "platform/soap/option_strings.h"
#include "service_contracts/wire_types/provider_hosts.h"

namespace quelm::service_contracts::partners::WS_PamCard {

QUELM_SOAP_DEFINE_ARRAY(responseTO)
QUELM_SOAP_DEFINE_CLASS(requestTO, WS_PAMCARD_FIELDS_requestTO)
QUELM_SOAP_DEFINE_CLASS(fieldTO, WS_PAMCARD_FIELDS_fieldTO)

const soap::InterfaceInfo& WSTransacional::info() {
    // arg0 is the wire name, repeated in registerParamInfo below; the two must match.
    static constexpr soap::ParameterInfo execute[] = {{"arg0", &soap::typeOf<requestTO>}};
    static constexpr soap::OperationInfo operations[] = {{"execute", execute, &soap::typeOf<responseTO>}};
    static constexpr soap::InterfaceInfo descriptor{
        "WSTransacional", "{A6A849BF-5D18-B19D-674A-39B261FB9539}", &kContractScope, operations};
    return descriptor;
}

// Builds a new string on each call from the shared host constant.
std::string targetNamespace() { return "http://" + std::string(kFreightPaymentProviderHost); }

void registerContract(soap::Registries& registries) {
    const std::string nameSpace = targetNamespace();
    const soap::InterfaceInfo& transactional = WSTransacional::info();
    registries.invocation.registerInterface(transactional, nameSpace, "");
    // An empty action, where a pattern with the operation name could stand.
    registries.invocation.registerDefaultSOAPAction(transactional, "");
    registries.invocation.registerInvokeOptions(transactional, soap::InvokeOption::ioDocument);

    // The result element is called "return". Flags: kOptional 1 | kUnqualified 8 = 9.
    registries.invocation.registerMethodInfo(transactional, "execute", "", soap::returnNameOption("return"),
                                             soap::kOptional | soap::kUnqualified);
    registries.invocation.registerParamInfo(transactional, "execute", "arg0", "", "", soap::kUnqualified);
    // Describes the result under the name set just above; its array items are elements called
    // "fields".
    registries.invocation.registerParamInfo(transactional, "execute", "return", "",
                                            soap::arrayItemNameOption("fields"), soap::kUnqualified);

    registries.types.registerXSInfo(responseTO::info(), nameSpace, "responseTO");
    registries.types.registerXSClass(requestTO::classInfo(), nameSpace, "requestTO");
    // Only requestTO needs this: its member fields is an array, while fieldTO holds two plain
    // strings.
    soap::registerItemNames(registries.types, requestTO::classInfo());
    registries.types.registerXSClass(fieldTO::classInfo(), nameSpace, "fieldTO");
}

}  // namespace quelm::service_contracts::partners::WS_PamCard
