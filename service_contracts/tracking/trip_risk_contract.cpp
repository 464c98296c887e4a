// The trip risk-management contract's registration (unit ApisulLog): the
// interface ISMP with its operations, then the types in the provider's
// order.
#include "service_contracts/tracking/trip_risk_contract.h"

#include "service_contracts/tracking/trip_risk_contract_types.h"

namespace quelm::service_contracts::tracking::ApisulLog {

namespace {

using soap::dataContract;
using soap::typeOf;

// registerTypes() adds each class's item names right after it; item names
// belong to the numbered class that declares the array.
constexpr soap::TypeRegistration kTypes[] = {
    {&typeOf<ArrayOfPreSMPPontoModeloIntegracao>, dataContract("ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP"), "ArrayOfPreSMPPontoModeloIntegracao"},
    {&typeOf<ArrayOfPreSMPVeiculoModeloIntegracao>, dataContract("ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP"), "ArrayOfPreSMPVeiculoModeloIntegracao"},
    {&typeOf<ArrayOfPreSMPRastreadorModeloIntegracao>, dataContract("ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP"), "ArrayOfPreSMPRastreadorModeloIntegracao"},
    {&typeOf<ArrayOfPreSMPMotoristaModeloIntegracao>, dataContract("ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP"), "ArrayOfPreSMPMotoristaModeloIntegracao"},
    {&typeOf<ArrayOfPreSMPPontoCargaModeloIntegracao>, dataContract("ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP"), "ArrayOfPreSMPPontoCargaModeloIntegracao"},
    {&typeOf<ArrayOfSMPPlanoViagemModeloIntegracao>, dataContract("ApisulLog.Integracao.Modelo"), "ArrayOfSMPPlanoViagemModeloIntegracao"},
    {&typeOf<ArrayOfSMPPlanoViagemPontoInteresseModeloIntegracao>, dataContract("ApisulLog.Integracao.Modelo"), "ArrayOfSMPPlanoViagemPontoInteresseModeloIntegracao"},
    {&typeOf<ArrayOfSMPResumidaModeloIntegracao>, dataContract("ApisulLog.Integracao.Modelo"), "ArrayOfSMPResumidaModeloIntegracao"},
    {&typeOf<ArrayOfTipoCargaModeloIntegracao>, dataContract("ApisulLog.Integracao.Modelo"), "ArrayOfTipoCargaModeloIntegracao"},
    {&typeOf<ArrayOfSMPPontoReprogramacaoModeloIntegracao>, dataContract("ApisulLog.Integracao.Modelo"), "ArrayOfSMPPontoReprogramacaoModeloIntegracao"},
    {&typeOf<ArrayOfMotoristaModeloIntegracao>, dataContract("ApisulLog.Integracao.Modelo"), "ArrayOfMotoristaModeloIntegracao"},
    {&typeOf<ArrayOfSMPPontoModeloIntegracao>, dataContract("ApisulLog.Integracao.Modelo"), "ArrayOfSMPPontoModeloIntegracao"},
    {&typeOf<ArrayOfVeiculoModeloIntegracao>, dataContract("ApisulLog.Integracao.Modelo"), "ArrayOfVeiculoModeloIntegracao"},
    {&typeOf<ArrayOfRastreadorModeloIntegracao>, dataContract("ApisulLog.Integracao.Modelo"), "ArrayOfRastreadorModeloIntegracao"},
    {&typeOf<BaseModeloIntegracao2>, dataContract("ApisulLog.Integracao.Modelo"), "BaseModeloIntegracao"},
    {&typeOf<BaseModeloIntegracao>, dataContract("ApisulLog.Integracao.Modelo"), "BaseModeloIntegracao"},
    {&typeOf<SMPModeloIntegracao2>, dataContract("ApisulLog.Integracao.Modelo"), "SMPModeloIntegracao"},
    {&typeOf<SMPModeloIntegracao>, dataContract("ApisulLog.Integracao.Modelo"), "SMPModeloIntegracao"},
    {&typeOf<ReprogramaSMPModeloIntegracao2>, dataContract("ApisulLog.Integracao.Modelo"), "ReprogramaSMPModeloIntegracao"},
    {&typeOf<SMPResumidaModeloIntegracao2>, dataContract("ApisulLog.Integracao.Modelo"), "SMPResumidaModeloIntegracao"},
    {&typeOf<TipoCargaModeloIntegracao2>, dataContract("ApisulLog.Integracao.Modelo"), "TipoCargaModeloIntegracao"},
    {&typeOf<SMPPlanoViagemPontoInteresseModeloIntegracao2>, dataContract("ApisulLog.Integracao.Modelo"), "SMPPlanoViagemPontoInteresseModeloIntegracao"},
    {&typeOf<PreSMPCarregamentoModeloIntegracao2>, dataContract("ApisulLog.Integracao.Modelo"), "PreSMPCarregamentoModeloIntegracao"},
    {&typeOf<SMPPlanoViagemModeloIntegracao2>, dataContract("ApisulLog.Integracao.Modelo"), "SMPPlanoViagemModeloIntegracao"},
    {&typeOf<PreSMPModeloIntegracao2>, dataContract("ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP"), "PreSMPModeloIntegracao"},
    {&typeOf<PreSMPModeloIntegracao>, dataContract("ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP"), "PreSMPModeloIntegracao"},
    {&typeOf<PreSMPMotoristaModeloIntegracao2>, dataContract("ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP"), "PreSMPMotoristaModeloIntegracao"},
    {&typeOf<PreSMPMotoristaModeloIntegracao>, dataContract("ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP"), "PreSMPMotoristaModeloIntegracao"},
    {&typeOf<PreSMPPontoCargaModeloIntegracao2>, dataContract("ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP"), "PreSMPPontoCargaModeloIntegracao"},
    {&typeOf<PreSMPPontoCargaModeloIntegracao>, dataContract("ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP"), "PreSMPPontoCargaModeloIntegracao"},
    {&typeOf<SMPPontoCargaModeloIntegracao2>, dataContract("ApisulLog.Integracao.Modelo"), "SMPPontoCargaModeloIntegracao"},
    {&typeOf<SMPPontoCargaModeloIntegracao>, dataContract("ApisulLog.Integracao.Modelo"), "SMPPontoCargaModeloIntegracao"},
    {&typeOf<Coordenada2>, dataContract("ApisulLog.Integracao.Modelo"), "Coordenada"},
    {&typeOf<Coordenada>, dataContract("ApisulLog.Integracao.Modelo"), "Coordenada"},
    {&typeOf<MotoristaModeloIntegracao2>, dataContract("ApisulLog.Integracao.Modelo"), "MotoristaModeloIntegracao"},
    {&typeOf<MotoristaModeloIntegracao>, dataContract("ApisulLog.Integracao.Modelo"), "MotoristaModeloIntegracao"},
    {&typeOf<RastreadorModeloIntegracao2>, dataContract("ApisulLog.Integracao.Modelo"), "RastreadorModeloIntegracao"},
    {&typeOf<RastreadorModeloIntegracao>, dataContract("ApisulLog.Integracao.Modelo"), "RastreadorModeloIntegracao"},
    {&typeOf<VeiculoModeloIntegracao2>, dataContract("ApisulLog.Integracao.Modelo"), "VeiculoModeloIntegracao"},
    {&typeOf<VeiculoModeloIntegracao>, dataContract("ApisulLog.Integracao.Modelo"), "VeiculoModeloIntegracao"},
    {&typeOf<PreSMPVeiculoModeloIntegracao2>, dataContract("ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP"), "PreSMPVeiculoModeloIntegracao"},
    {&typeOf<PreSMPVeiculoModeloIntegracao>, dataContract("ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP"), "PreSMPVeiculoModeloIntegracao"},
    {&typeOf<PreSMPRastreadorModeloIntegracao2>, dataContract("ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP"), "PreSMPRastreadorModeloIntegracao"},
    {&typeOf<PreSMPRastreadorModeloIntegracao>, dataContract("ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP"), "PreSMPRastreadorModeloIntegracao"},
    {&typeOf<ArrayOfSMPPontoCargaModeloIntegracao>, dataContract("ApisulLog.Integracao.Modelo"), "ArrayOfSMPPontoCargaModeloIntegracao"},
    {&typeOf<ArrayOfSMPPontoDocumentoSMPModeloIntegracao>, dataContract("ApisulLog.Integracao.Modelo"), "ArrayOfSMPPontoDocumentoSMPModeloIntegracao"},
    {&typeOf<SMPPontoDocumentoSMPModeloIntegracao2>, dataContract("ApisulLog.Integracao.Modelo"), "SMPPontoDocumentoSMPModeloIntegracao"},
    {&typeOf<SMPPontoDocumentoSMPModeloIntegracao>, dataContract("ApisulLog.Integracao.Modelo"), "SMPPontoDocumentoSMPModeloIntegracao"},
    {&typeOf<ArrayOfCoordenada>, dataContract("ApisulLog.Integracao.Modelo"), "ArrayOfCoordenada"},
    {&typeOf<SMPPontoModeloIntegracao2>, dataContract("ApisulLog.Integracao.Modelo"), "SMPPontoModeloIntegracao"},
    {&typeOf<SMPPontoModeloIntegracao>, dataContract("ApisulLog.Integracao.Modelo"), "SMPPontoModeloIntegracao"},
    {&typeOf<SMPPontoReprogramacaoModeloIntegracao2>, dataContract("ApisulLog.Integracao.Modelo"), "SMPPontoReprogramacaoModeloIntegracao"},
    {&typeOf<PreSMPPontoModeloIntegracao2>, dataContract("ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP"), "PreSMPPontoModeloIntegracao"},
    {&typeOf<PreSMPPontoModeloIntegracao>, dataContract("ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP"), "PreSMPPontoModeloIntegracao"},
    {&typeOf<BuscaTiposCargaModeloIntegracao2>, dataContract("ApisulLog.Integracao.Modelo.Chamada"), "BuscaTiposCargaModeloIntegracao"},
    {&typeOf<BuscaTiposCargaModeloIntegracao>, dataContract("ApisulLog.Integracao.Modelo.Chamada"), "BuscaTiposCargaModeloIntegracao"},
    {&typeOf<FinalizaSMPModeloIntegracao2>, dataContract("ApisulLog.Integracao.Modelo.Chamada"), "FinalizaSMPModeloIntegracao"},
    {&typeOf<FinalizaSMPModeloIntegracao>, dataContract("ApisulLog.Integracao.Modelo.Chamada"), "FinalizaSMPModeloIntegracao"},
    {&typeOf<BuscaTipoCargaModeloIntegracao2>, dataContract("ApisulLog.Integracao.Modelo.Chamada"), "BuscaTipoCargaModeloIntegracao"},
    {&typeOf<BuscaTipoCargaModeloIntegracao>, dataContract("ApisulLog.Integracao.Modelo.Chamada"), "BuscaTipoCargaModeloIntegracao"},
    {&typeOf<CancelaSMPModeloIntegracao2>, dataContract("ApisulLog.Integracao.Modelo.Chamada"), "CancelaSMPModeloIntegracao"},
    {&typeOf<CancelaSMPModeloIntegracao>, dataContract("ApisulLog.Integracao.Modelo.Chamada"), "CancelaSMPModeloIntegracao"},
    {&typeOf<ArrayOfFiltroBuscaSMPPlanoViagem>, dataContract("ApisulLog.Modelo.Filtro.SMPPlanoViagem"), "ArrayOfFiltroBuscaSMPPlanoViagem"},
    {&typeOf<BuscaSMPPlanoViagemModeloIntegracao2>, dataContract("ApisulLog.Integracao.Modelo.Chamada"), "BuscaSMPPlanoViagemModeloIntegracao"},
    {&typeOf<BuscaSMPPlanoViagemModeloIntegracao>, dataContract("ApisulLog.Integracao.Modelo.Chamada"), "BuscaSMPPlanoViagemModeloIntegracao"},
    {&typeOf<FiltroBuscaSMPPlanoViagem2>, dataContract("ApisulLog.Modelo.Filtro.SMPPlanoViagem"), "FiltroBuscaSMPPlanoViagem"},
    {&typeOf<BuscaSMPModeloIntegracao2>, dataContract("ApisulLog.Integracao.Modelo.Chamada"), "BuscaSMPModeloIntegracao"},
    {&typeOf<BuscaSMPModeloIntegracao>, dataContract("ApisulLog.Integracao.Modelo.Chamada"), "BuscaSMPModeloIntegracao"},
    {&typeOf<FiltroBuscaSMPPlanoViagem>, dataContract("ApisulLog.Modelo.Filtro.SMPPlanoViagem"), "FiltroBuscaSMPPlanoViagem"},
    {&typeOf<SMPPontoReprogramacaoModeloIntegracao>, dataContract("ApisulLog.Integracao.Modelo"), "SMPPontoReprogramacaoModeloIntegracao"},
    {&typeOf<RetornoMensagem2>, dataContract("ApisulLog.Modelo.Retorno"), "RetornoMensagem"},
    {&typeOf<ArrayOfRetornoMensagem>, dataContract("ApisulLog.Modelo.Retorno"), "ArrayOfRetornoMensagem"},
    {&typeOf<RetornoModelo2>, dataContract("ApisulLog.Modelo.Retorno"), "RetornoModelo"},
    {&typeOf<RetornoMensagemModelo2>, dataContract("ApisulLog.Modelo.Retorno"), "RetornoMensagemModelo"},
    {&typeOf<RetornoInserePreSMP2>, dataContract("ApisulLog.Negocio.Integracao.Modelo.Retorno"), "RetornoInserePreSMP"},
    {&typeOf<RetornoInserePreSMP>, dataContract("ApisulLog.Negocio.Integracao.Modelo.Retorno"), "RetornoInserePreSMP"},
    {&typeOf<RetornoReprogramaSMP2>, dataContract("ApisulLog.Integracao.Modelo.Retorno"), "RetornoReprogramaSMP"},
    {&typeOf<RetornoReprogramaSMP>, dataContract("ApisulLog.Integracao.Modelo.Retorno"), "RetornoReprogramaSMP"},
    {&typeOf<RetornoAtualizaPreSMPCarregamento2>, dataContract("ApisulLog.Integracao.Modelo.Retorno"), "RetornoAtualizaPreSMPCarregamento"},
    {&typeOf<RetornoAtualizaPreSMPCarregamento>, dataContract("ApisulLog.Integracao.Modelo.Retorno"), "RetornoAtualizaPreSMPCarregamento"},
    {&typeOf<ReprogramaSMPModeloIntegracao>, dataContract("ApisulLog.Integracao.Modelo"), "ReprogramaSMPModeloIntegracao"},
    {&typeOf<TipoCargaModeloIntegracao>, dataContract("ApisulLog.Integracao.Modelo"), "TipoCargaModeloIntegracao"},
    {&typeOf<SMPResumidaModeloIntegracao>, dataContract("ApisulLog.Integracao.Modelo"), "SMPResumidaModeloIntegracao"},
    {&typeOf<SMPPlanoViagemModeloIntegracao>, dataContract("ApisulLog.Integracao.Modelo"), "SMPPlanoViagemModeloIntegracao"},
    {&typeOf<PreSMPCarregamentoModeloIntegracao>, dataContract("ApisulLog.Integracao.Modelo"), "PreSMPCarregamentoModeloIntegracao"},
    {&typeOf<SMPPlanoViagemPontoInteresseModeloIntegracao>, dataContract("ApisulLog.Integracao.Modelo"), "SMPPlanoViagemPontoInteresseModeloIntegracao"},
    {&typeOf<RetornoMensagemModelo>, dataContract("ApisulLog.Modelo.Retorno"), "RetornoMensagemModelo"},
    {&typeOf<RetornoFinalizaSMP2>, dataContract("ApisulLog.Integracao.Modelo.Retorno"), "RetornoFinalizaSMP"},
    {&typeOf<RetornoFinalizaSMP>, dataContract("ApisulLog.Integracao.Modelo.Retorno"), "RetornoFinalizaSMP"},
    {&typeOf<RetornoInserePontoSMP2>, dataContract("ApisulLog.Integracao.Modelo.Retorno"), "RetornoInserePontoSMP"},
    {&typeOf<RetornoInserePontoSMP>, dataContract("ApisulLog.Integracao.Modelo.Retorno"), "RetornoInserePontoSMP"},
    {&typeOf<RetornoBuscaTiposCarga2>, dataContract("ApisulLog.Integracao.Modelo.Retorno"), "RetornoBuscaTiposCarga"},
    {&typeOf<RetornoBuscaTiposCarga>, dataContract("ApisulLog.Integracao.Modelo.Retorno"), "RetornoBuscaTiposCarga"},
    {&typeOf<RetornoBuscaSMPPlanoViagem2>, dataContract("ApisulLog.Integracao.Modelo.Retorno"), "RetornoBuscaSMPPlanoViagem"},
    {&typeOf<RetornoBuscaSMPPlanoViagem>, dataContract("ApisulLog.Integracao.Modelo.Retorno"), "RetornoBuscaSMPPlanoViagem"},
    {&typeOf<RetornoBuscaTipoCarga2>, dataContract("ApisulLog.Integracao.Modelo.Retorno"), "RetornoBuscaTipoCarga"},
    {&typeOf<RetornoBuscaTipoCarga>, dataContract("ApisulLog.Integracao.Modelo.Retorno"), "RetornoBuscaTipoCarga"},
    {&typeOf<RetornoCancelaSMP2>, dataContract("ApisulLog.Integracao.Modelo.Retorno"), "RetornoCancelaSMP"},
    {&typeOf<RetornoCancelaSMP>, dataContract("ApisulLog.Integracao.Modelo.Retorno"), "RetornoCancelaSMP"},
    {&typeOf<RetornoMensagem>, dataContract("ApisulLog.Modelo.Retorno"), "RetornoMensagem"},
    {&typeOf<RetornoModelo>, dataContract("ApisulLog.Modelo.Retorno"), "RetornoModelo"},
    {&typeOf<RetornoInsereSMP2>, dataContract("ApisulLog.Integracao.Modelo.Retorno"), "RetornoInsereSMP"},
    {&typeOf<RetornoInsereSMP>, dataContract("ApisulLog.Integracao.Modelo.Retorno"), "RetornoInsereSMP"},
    {&typeOf<RetornoBuscaListaSMP2>, dataContract("ApisulLog.Integracao.Modelo.Retorno"), "RetornoBuscaListaSMP"},
    {&typeOf<RetornoBuscaListaSMP>, dataContract("ApisulLog.Integracao.Modelo.Retorno"), "RetornoBuscaListaSMP"},
    {&typeOf<RetornoBuscaSMP2>, dataContract("ApisulLog.Integracao.Modelo.Retorno"), "RetornoBuscaSMP"},
    {&typeOf<RetornoBuscaSMP>, dataContract("ApisulLog.Integracao.Modelo.Retorno"), "RetornoBuscaSMP"},
};

}  // namespace

// Hands out a view of the constant table above without copying it, so the span stays valid for as
// long as the module is loaded and every call gives the same rows in the same order. The table has
// 107 rows: 14 arrays lead, the other five stand among the 88 classes. In each class pair the
// numbered row comes before its unnumbered namesake, for instance SMPModeloIntegracao2 directly
// before SMPModeloIntegracao, but TipoCargaModeloIntegracao2 many rows before
// TipoCargaModeloIntegracao. Both share namespace and XML name, so keep that order when adding or
// moving rows.
std::span<const soap::TypeRegistration> typeRegistrations() { return kTypes; }

// Describes, per kind of parameter, what the operations of ISMP register, as one constant shared
// by all twelve; it holds no per-operation data. The flag values follow from the numbers in the
// header: the method entry 0x0005 is kOptional | kNillable and the return element 0x0004 is
// kNillable alone, which leaves 0x0001 for kOptional. An operation that needed other flags could
// not be expressed by changing this object without changing the other operations as well. Each
// call answers a reference to the same object, so a caller may compare or keep it while the module
// is loaded.
const soap::ParameterPolicy& parameterPolicy() {
    // Being static constexpr, the policy is set up at compile time and is ready even when
    // registration runs from a global constructor during library load. Each brace triple reads, by
    // the header's account, as: register an entry, its flags, add the namespace. So object and
    // array, {true, kNillable, true}, give an entry 0x0004 with the type's namespace, while text,
    // value and the two nillable kinds, {false, 0, false}, give none; that is why the Integer
    // token and the Int64 idSMP leave no entry. Designated initializers must stay in the member
    // order of ParameterPolicy or the code does not compile.
    static constexpr soap::ParameterPolicy policy{
        .methodFlags = soap::kOptional | soap::kNillable,
        .returnFlags = soap::kNillable,
        .text = {false, 0, false},
        .object = {true, soap::kNillable, true},
        .array = {true, soap::kNillable, true},
        .value = {false, 0, false},
        .nillable = {false, 0, false},
        .notNillable = {false, 0, false},
    };
    // The reference outlives the call only because the object is static; a plain local here would
    // leave the caller with a dangling reference.
    return policy;
}

// Registers the whole contract in the registries it is given, interface and operations first and
// types second, both steps drawing on the same table so that they cannot disagree about a class's
// namespace or XML name. The target is a parameter, so the same function can fill the process
// registries at module load or a private set in a test. Its signature matches the registerContract
// pointer of ContractUnit. It keeps no record of having run: calling it twice on the same
// registries submits everything twice, and the once-only rule is left to the load counter behind
// registerAll().
void registerContract(soap::Registries& registries) {
    // Goes to the invocation registry with three things: the interface description, the policy for
    // parameter and return entries, and the type table. The table is needed here already, before
    // the types themselves are registered, since the policy asks for object and array parameters
    // with their type's namespace and the table is the argument that pairs each class with one.
    // The policy and the table live in static storage, so neither goes away when this function
    // returns; they do go away with the module, which is why its registrations have to be removed
    // at unload.
    registries.invocation.registerStaticDocumentLiteralService(ISMP::info(), parameterPolicy(), typeRegistrations());
    // Goes to the type registry with the same 107 rows in table order. The item names are not in
    // the table: they come from the array fields of the numbered classes, 29 in all, such as the
    // four of SMPModeloIntegracao2 (Motoristas, Pontos, Rastreadores, Veiculos). Of the 174
    // entries the header counts, 107 + 29 = 136 thus belong to this step and 38 to the interface
    // and its operations. A new type needs a row in the table as well as its definition; without
    // the row it is not handed to the registry here.
    registries.types.registerStaticTable(typeRegistrations());
}

}  // namespace quelm::service_contracts::tracking::ApisulLog
