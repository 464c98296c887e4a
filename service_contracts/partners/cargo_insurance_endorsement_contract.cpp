/*
 * Describes the interface ATMWebSvrPortType as constant tables and enters it in the invocation
 * registry. Macros write the parameter tables, kOperations joins each operation name to its table
 * and its text result, info() wraps that in one descriptor, and registerContract passes the
 * descriptor on.
 */
#include "service_contracts/partners/cargo_insurance_endorsement_contract.h"

namespace quelm::service_contracts::partners::U_AverbacaoSeguroATM {

namespace {
constexpr soap::TypeRef kText = &soap::typeOf<soap::WideString>;

// Stringizes its argument and ends with a comma, so entries are set side by side without
// separators: ATM_PARAMETER(senha) becomes {"senha", kText}, . The token's spelling is therefore
// the parameter name itself.
#define ATM_PARAMETER(name) {#name, kText},
#define ATM_CREDENTIALS ATM_PARAMETER(usuario) ATM_PARAMETER(senha) ATM_PARAMETER(codatm)

constexpr soap::ParameterInfo kEndorseCte[] = {ATM_CREDENTIALS ATM_PARAMETER(xmlCTe)};
constexpr soap::ParameterInfo kEndorseNfe[] = {ATM_CREDENTIALS ATM_PARAMETER(xmlNFe)};
// Three credentials plus 46 own parameters make the 49. Their order here is the order in the
// descriptor.
constexpr soap::ParameterInfo kEndorseAtm[] = {
    ATM_CREDENTIALS
    ATM_PARAMETER(Serie) ATM_PARAMETER(Numero) ATM_PARAMETER(UFOrigem) ATM_PARAMETER(UFDestino)
    ATM_PARAMETER(Urbano) ATM_PARAMETER(TipoMercadoria) ATM_PARAMETER(ValorMercadoria) ATM_PARAMETER(Placa)
    ATM_PARAMETER(CodigoLiberacao) ATM_PARAMETER(CPFMotorista) ATM_PARAMETER(CNPJEmissor) ATM_PARAMETER(OCD)
    ATM_PARAMETER(IC) ATM_PARAMETER(RI) ATM_PARAMETER(TranspProprio) ATM_PARAMETER(DataEmissao)
    ATM_PARAMETER(TipoDocto) ATM_PARAMETER(TipoTransporte) ATM_PARAMETER(TipoMovimento) ATM_PARAMETER(TaxaRCFDC)
    ATM_PARAMETER(PercursoComplementar) ATM_PARAMETER(PercursoComplementarTransporte)
    ATM_PARAMETER(PercursoComplementarUFOrigem) ATM_PARAMETER(PercursoComplementarUFDestino)
    ATM_PARAMETER(RGMotorista) ATM_PARAMETER(Ramo) ATM_PARAMETER(Filial) ATM_PARAMETER(Rastreado)
    ATM_PARAMETER(Escolta) ATM_PARAMETER(Observacoes) ATM_PARAMETER(ValorContainner) ATM_PARAMETER(ValorAcessorios)
    ATM_PARAMETER(MeiosProprios) ATM_PARAMETER(DataEmbarque) ATM_PARAMETER(ValorFrete) ATM_PARAMETER(ValorDespesas)
    ATM_PARAMETER(ValorImpostos) ATM_PARAMETER(ValorLucrosEsperados) ATM_PARAMETER(ValorAvarias)
    ATM_PARAMETER(CodigoDaMercadoria) ATM_PARAMETER(HoraEmbarque) ATM_PARAMETER(CEPOrigem) ATM_PARAMETER(CEPDestino)
    ATM_PARAMETER(CNPJDDR) ATM_PARAMETER(MercadoriaNova) ATM_PARAMETER(TipoDeViagem)};
constexpr soap::ParameterInfo kErrorList[] = {ATM_CREDENTIALS};
constexpr soap::ParameterInfo kAddBackMail[] = {
    ATM_CREDENTIALS
    ATM_PARAMETER(aplicacao) ATM_PARAMETER(assunto) ATM_PARAMETER(remetentes) ATM_PARAMETER(destinatarios)
    ATM_PARAMETER(corpo) ATM_PARAMETER(chave) ATM_PARAMETER(chaveresp)};

#undef ATM_CREDENTIALS
#undef ATM_PARAMETER

// Operations with the same signature share one table: averbaCTe and averbaCTe20 both use
// kEndorseCte, so an edit there changes both.
constexpr soap::OperationInfo kOperations[] = {
    {"averbaCTe", kEndorseCte, kText},     {"averbaCTe20", kEndorseCte, kText}, {"averbaNFe", kEndorseNfe, kText},
    {"averbaNFe20", kEndorseNfe, kText},   {"averbaATM", kEndorseAtm, kText},   {"listaErros", kErrorList, kText},
    {"AddBackMail", kAddBackMail, kText},
};
}  // namespace

const soap::InterfaceInfo& ATMWebSvrPortType::info() {
    // Static storage keeps the returned reference valid after the call and gives every caller the
    // same object.
    static constexpr soap::InterfaceInfo descriptor{
        "ATMWebSvrPortType", "{7B838219-78E4-EEC2-9CDB-E58C0CBE8435}", &kContractScope, kOperations};
    return descriptor;
}

void registerContract(soap::Registries& registries) {
    // Both registrations use this same descriptor object, the interface first and then its action.
    const soap::InterfaceInfo& atm = ATMWebSvrPortType::info();
    registries.invocation.registerInterface(atm, "urn:ATMWebSvr", "ISO-8859-1");
    // The %operationName% marker is passed on literally, so one pattern covers all seven
    // operations.
    registries.invocation.registerDefaultSOAPAction(atm, "urn:ATMWebSvr#%operationName%");
}

}  // namespace quelm::service_contracts::partners::U_AverbacaoSeguroATM
