/*
 * Describes the received-invoice interface and its result structure, and registers both. info()
 * places two queries behind the shared data-provider operations, and registerContract() passes the
 * descriptor to the invocation registry and the structure and its array to the type registry.
 */
#include "service_contracts/partners/received_invoice_contract.h"

#include "service_contracts/partners/remote_data_provider_operations.h"

namespace quelm::service_contracts::partners::WS_MDE {

// Expands the same field list as the header's class declaration, so a field is added in one place.
QUELM_SOAP_DEFINE_CLASS(NFeStruct, WS_MDE_FIELDS_NFeStruct)
QUELM_SOAP_DEFINE_ARRAY(NFeStructArray)

const soap::InterfaceInfo& IZRT::info() {
    using remote_data_provider::kInteger;
    using remote_data_provider::kWideString;
    static constexpr soap::ParameterInfo storedXml[] = {{"grupo", kWideString}, {"chave", kWideString}};
    static constexpr soap::ParameterInfo addressedInvoicesQuery[] = {
        {"grupo", kWideString},     {"cnpj", kWideString}, {"datainicial", kWideString},
        {"datafinal", kWideString}, {"limit", kInteger},   {"customwhere", kWideString}};
    // The shared rows fill indexes 0 to 6, XmlArmazenado takes 7 and ConsultaNotasDestinadas 8.
    static constexpr auto operations = remote_data_provider::followedBy(std::array<soap::OperationInfo, 2>{{
        {"XmlArmazenado", storedXml, &soap::typeOf<soap::Byte>},
        {"ConsultaNotasDestinadas", addressedInvoicesQuery, &soap::typeOf<NFeStructArray>},
    }});
    static constexpr soap::InterfaceInfo descriptor{
        "IZRT", "{6607CE3B-B9F4-6F4A-23F9-A2B5F01AC181}", &kContractScope, operations};
    return descriptor;
}

void registerContract(soap::Registries& registries) {
    const soap::InterfaceInfo& zrt = IZRT::info();
    registries.invocation.registerInterface(zrt, "urn:U_ZRT-IZRT", "utf-8");
    registries.invocation.registerDefaultSOAPAction(zrt, "urn:U_ZRT-IZRT#%operationName%");
    // kStructNamespace is urn:U_ZRT, without the -IZRT ending that the interface namespace
    // carries.
    registries.types.registerXSClass(NFeStruct::classInfo(), kStructNamespace, "NFeStruct");
    registries.types.registerXSInfo(NFeStructArray::info(), kStructNamespace, "NFeStructArray");
}

}  // namespace quelm::service_contracts::partners::WS_MDE
