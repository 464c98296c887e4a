// The remote-procedure-style partner contracts: postal-code lookup,
// received-invoice consultation and cargo-insurance endorsement.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/soap/registries.h"
#include "service_contracts/partners/cargo_insurance_endorsement_contract.h"
#include "service_contracts/partners/postal_code_contract.h"
#include "service_contracts/partners/received_invoice_contract.h"

namespace {

namespace soap = quelm::soap;
namespace partners = quelm::service_contracts::partners;
using soap::InvokeOption;
using Op = soap::RegistryOperation;

// Keeps only the kind of each journaled call, in the order recorded, so that a whole registration
// can be compared with a literal list through one ==.
std::vector<Op> journalOperations(const soap::RegistryJournal& journal) {
    std::vector<Op> ops;
    for (const auto& call : journal.calls()) ops.push_back(call.operation);
    return ops;
}

// Each contract is registered into registries of its own, then checked through the interface
// entry, one SOAP action and the exact sequence of journaled calls.
TEST(RpcStyleContracts, BindingsKeepTheRemoteProcedureStyle) {
    struct Binding {
        void (*registerContract)(soap::Registries&);
        const soap::InterfaceInfo& (*interface)();
        const char* nameSpace;
        const char* encoding;
        const char* operation;
        const char* action;
        const char* guid;
        // The order counts, because the vectors are compared element by element. The endorsement
        // contract lists two calls where the others list four: its parameters and results are
        // plain text, so it registers no class and no array.
        std::vector<Op> calls;
    };
    const std::vector<Binding> bindings = {
        {&partners::WS_CEP::registerContract, &partners::WS_CEP::IZRTCep::info, "urn:U_ZRT-IZRTCep", "utf-8",
         "ConsultaCep", "urn:U_ZRT-IZRTCep#ConsultaCep", "{FBC15975-7967-BAC4-3087-4AD43087F34B}",
         {Op::RegisterInterface, Op::RegisterDefaultSOAPAction, Op::RegisterXSClass, Op::RegisterXSInfo}},
        {&partners::WS_MDE::registerContract, &partners::WS_MDE::IZRT::info, "urn:U_ZRT-IZRT", "utf-8",
         "XmlArmazenado", "urn:U_ZRT-IZRT#XmlArmazenado", "{6607CE3B-B9F4-6F4A-23F9-A2B5F01AC181}",
         {Op::RegisterInterface, Op::RegisterDefaultSOAPAction, Op::RegisterXSClass, Op::RegisterXSInfo}},
        {&partners::U_AverbacaoSeguroATM::registerContract, &partners::U_AverbacaoSeguroATM::ATMWebSvrPortType::info,
         "urn:ATMWebSvr", "ISO-8859-1", "averbaATM", "urn:ATMWebSvr#averbaATM",
         "{7B838219-78E4-EEC2-9CDB-E58C0CBE8435}", {Op::RegisterInterface, Op::RegisterDefaultSOAPAction}},
    };
    std::size_t total = 0;
    for (const Binding& binding : bindings) {
        const soap::InterfaceInfo& info = binding.interface();
        SCOPED_TRACE(info.name);
        // Declared before the registries, so it is destroyed after them and outlives the pointer
        // handed to attachJournal.
        soap::RegistryJournal journal;
        soap::Registries registries;
        registries.attachJournal(&journal);
        binding.registerContract(registries);
        // Detaching here closes the journal right after registerContract, so that it holds the
        // calls of that one step and none from the lookups below.
        registries.attachJournal(nullptr);

        auto entry = registries.invocation.interfaceEntry(info);
        // The entry is dereferenced below, so an absent one has to end the test here instead of
        // merely being reported.
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->nameSpace, binding.nameSpace);
        EXPECT_EQ(entry->wsdlEncoding, binding.encoding);
        // The whole option set is compared, so an additional option, such as one for document
        // style, would fail just as a lacking one would.
        EXPECT_EQ(entry->options,
                  (soap::InvokeOptions{InvokeOption::ioHasNamespace, InvokeOption::ioHasDefaultSOAPAction}));
        EXPECT_TRUE(entry->methods.empty());
        // The action is the namespace, a # and the operation name: urn:ATMWebSvr and averbaATM
        // give urn:ATMWebSvr#averbaATM.
        EXPECT_EQ(registries.invocation.soapAction(info, binding.operation), binding.action);
        EXPECT_EQ(info.guid, binding.guid);
        EXPECT_EQ(journalOperations(journal), binding.calls);
        total += journal.size();
    }
    // 4 calls for the postal codes, 4 for the invoices and 2 for the endorsement make 10.
    EXPECT_EQ(total, 10u);
}

// Both contracts go into one set of registries, which also shows that their types can stand side
// by side. The expected URIs differ from the interface namespaces: WS_CEP binds to
// urn:U_ZRT-IZRTCep, yet its types answer under urn:ActionWebService.
TEST(RpcStyleContracts, StructuresLieOutsideTheirInterfacesNamespace) {
    soap::Registries registries;
    partners::WS_CEP::registerContract(registries);
    partners::WS_MDE::registerContract(registries);
    const auto& types = registries.types;
    EXPECT_EQ(types.typeToURI(partners::WS_CEP::CepStruct::classInfo()),
              (soap::XmlTypeName{"urn:ActionWebService", "CepStruct"}));
    EXPECT_EQ(types.typeToURI(partners::WS_CEP::CepStructArray::info()),
              (soap::XmlTypeName{"urn:ActionWebService", "CepStructArray"}));
    EXPECT_EQ(types.typeToURI(partners::WS_MDE::NFeStruct::classInfo()),
              (soap::XmlTypeName{"urn:U_ZRT", "NFeStruct"}));
    EXPECT_EQ(types.typeToURI(partners::WS_MDE::NFeStructArray::info()),
              (soap::XmlTypeName{"urn:U_ZRT", "NFeStructArray"}));
    // A lookup by the interface's namespace has to miss, and a miss is reported as nullptr.
    EXPECT_EQ(types.uriToClass("urn:U_ZRT-IZRTCep", "CepStruct"), nullptr);
    EXPECT_EQ(types.uriToClass("urn:U_ZRT", "NFeStruct"), &partners::WS_MDE::NFeStruct::classInfo());
    // One class and one array from each of the two contracts.
    EXPECT_EQ(types.size(), 4u);
}

TEST(RpcStyleContracts, StructureFieldsAreRequiredAndAlwaysWritten) {
    struct Structure {
        const soap::ClassInfo& cls;
        std::vector<std::string> names;
    };
    const Structure structures[] = {
        {partners::WS_CEP::CepStruct::classInfo(), {"cod_munic", "cep", "endereco", "uf", "nome_munic", "bairro"}},
        {partners::WS_MDE::NFeStruct::classInfo(),
         {"chave", "situacao", "serie", "dtautorizacao", "dtemissao", "dtcancelamento", "docdestinatario",
          "nomedestinatario", "cnpj", "nnf", "codnf", "xmldestinatario", "eventos", "email"}},
    };
    for (const Structure& structure : structures) {
        SCOPED_TRACE(structure.cls.name);
        // The object comes from the class metadata and no setter is called on it, so isStored is
        // asked about untouched fields. All of them must still be written.
        auto object = structure.cls.create();
        std::vector<std::string> names;
        for (const auto& property : structure.cls.properties) {
            names.emplace_back(property.name);
            // Compared for equality, so a field that also carried an optional or nillable mark
            // would fail.
            EXPECT_EQ(property.flags, soap::kRequired);
            EXPECT_EQ(property.kind, soap::PropertyKind::Value);
            EXPECT_TRUE(property.isStored(*object));
        }
        EXPECT_EQ(names, structure.names);
    }
    // The positions 9 and 13 count from zero in the name list above, so inserting a field before
    // nnf or email means changing them too.
    const auto& nfe = partners::WS_MDE::NFeStruct::classInfo().properties;
    EXPECT_EQ(&nfe[9].type(), &soap::Integer::info());   // nnf
    EXPECT_EQ(&nfe[13].type(), &soap::WideString::info());  // email
    partners::WS_MDE::NFeStruct record;
    record.set_nnf(1234);
    EXPECT_EQ(record.get_nnf(), 1234);
}

std::vector<std::string> operationNames(const soap::InterfaceInfo& info) {
    std::vector<std::string> names;
    for (const auto& operation : info.operations) names.emplace_back(operation.name);
    return names;
}

TEST(RpcStyleContracts, DataProviderOperationsComeFirstWithTheirModes) {
    const auto& cep = partners::WS_CEP::IZRTCep::info();
    const auto& zrt = partners::WS_MDE::IZRT::info();
    const std::vector<std::string> shared = {"AS_ApplyUpdates", "AS_GetRecords", "AS_DataRequest",
                                             "AS_GetProviderNames", "AS_GetParams", "AS_RowRequest", "AS_Execute"};
    // The seven shared names are copied and the contract's own two appended, so the comparison
    // also fixes that the shared ones come first.
    auto expectedCep = shared;
    expectedCep.insert(expectedCep.end(), {"ConsultaCep", "ConsultaEndereco"});
    auto expectedZrt = shared;
    expectedZrt.insert(expectedZrt.end(), {"XmlArmazenado", "ConsultaNotasDestinadas"});
    EXPECT_EQ(operationNames(cep), expectedCep);
    EXPECT_EQ(operationNames(zrt), expectedZrt);

    const soap::OperationInfo* applyUpdates = zrt.operation("AS_ApplyUpdates");
    ASSERT_NE(applyUpdates, nullptr);
    const std::vector<soap::ParamMode> modes = {soap::ParamMode::Value, soap::ParamMode::Const, soap::ParamMode::Value,
                                                soap::ParamMode::Var, soap::ParamMode::Out};
    // The loop below indexes the parameters by the positions of modes, so a differing count must
    // stop the test first.
    ASSERT_EQ(applyUpdates->parameters.size(), modes.size());
    for (std::size_t i = 0; i < modes.size(); ++i) EXPECT_EQ(applyUpdates->parameters[i].mode, modes[i]) << i;
    // Type descriptions are compared by address: each type has one info object, and its identity
    // is what counts.
    EXPECT_EQ(&applyUpdates->parameters[1].type(), &soap::AnyType::info());
    EXPECT_EQ(cep.operation("AS_GetRecords")->parameters.back().name, "RecsOut");
    EXPECT_TRUE(cep.operation("AS_GetProviderNames")->parameters.empty());

    // Among all the operations of the three interfaces, AS_Execute alone returns nothing. The
    // endorsement interface has no operation of that name, so each of its operations must be a
    // function.
    for (const auto* info : {&cep, &zrt, &partners::U_AverbacaoSeguroATM::ATMWebSvrPortType::info()})
        for (const auto& operation : info->operations)
            EXPECT_EQ(operation.isProcedure(), operation.name == "AS_Execute") << operation.name;

    EXPECT_EQ(&zrt.operation("XmlArmazenado")->result(), &soap::Byte::info());
    EXPECT_EQ(&zrt.operation("ConsultaNotasDestinadas")->result(), &partners::WS_MDE::NFeStructArray::info());
    EXPECT_EQ(&cep.operation("ConsultaEndereco")->parameters[5].type(), &soap::Integer::info());
}

TEST(RpcStyleContracts, EndorsementOperationsTakeTextAfterTheCredentials) {
    const auto& atm = partners::U_AverbacaoSeguroATM::ATMWebSvrPortType::info();
    EXPECT_EQ(operationNames(atm), (std::vector<std::string>{"averbaCTe", "averbaCTe20", "averbaNFe", "averbaNFe20",
                                                             "averbaATM", "listaErros", "AddBackMail"}));
    for (const auto& operation : atm.operations) {
        SCOPED_TRACE(operation.name);
        // Guards the three indexed reads that follow.
        ASSERT_GE(operation.parameters.size(), 3u);
        EXPECT_EQ(operation.parameters[0].name, "usuario");
        EXPECT_EQ(operation.parameters[1].name, "senha");
        EXPECT_EQ(operation.parameters[2].name, "codatm");
        EXPECT_EQ(&operation.result(), &soap::WideString::info());
        for (const auto& parameter : operation.parameters) EXPECT_EQ(&parameter.type(), &soap::WideString::info());
    }
    const soap::OperationInfo* averbaATM = atm.operation("averbaATM");
    // Three leading parameters and 46 more. The positions checked are the first after the leading
    // three, one in between and the last, 48, so a parameter lost or moved on the way shifts at
    // least one of them.
    ASSERT_EQ(averbaATM->parameters.size(), 49u);
    EXPECT_EQ(averbaATM->parameters[3].name, "Serie");
    EXPECT_EQ(averbaATM->parameters[33].name, "ValorContainner");
    EXPECT_EQ(averbaATM->parameters[48].name, "TipoDeViagem");
    EXPECT_EQ(atm.operation("AddBackMail")->parameters.back().name, "chaveresp");
    // listaErros takes the three leading parameters and nothing else, the smallest list the loop
    // above accepts.
    EXPECT_EQ(atm.operation("listaErros")->parameters.size(), 3u);
}

}  // namespace
