// The document-style partner contracts: traceability, electronic-invoice
// data, freight payment and route planning.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/soap/namespaces.h"
#include "platform/soap/registries.h"
#include "service_contracts/partners/electronic_invoice_contract.h"
#include "service_contracts/wire_types/provider_hosts.h"
#include "service_contracts/partners/route_planning_contract.h"
#include "service_contracts/partners/meat_traceability_contract.h"
#include "service_contracts/partners/freight_payment_contract.h"

namespace {

namespace soap = quelm::soap;
namespace partners = quelm::service_contracts::partners;
using soap::InvokeOption;
using soap::RegistryOperation;
using Op = RegistryOperation;

// Runs one contract's registration against a fresh set of registries and keeps the journal of what
// it called. Tests build one per contract, so counts and call lists never mix between units. The
// registries hold the address of this object's own journal, so a copy would still point at the
// original's; use it in place as a local.
struct RegisteredContract {
    soap::RegistryJournal journal;
    soap::Registries registries;

    // The journal has to be attached before the registration runs, otherwise it would miss the
    // calls the tests compare.
    explicit RegisteredContract(void (*registerContract)(soap::Registries&)) {
        registries.attachJournal(&journal);
        registerContract(registries);
    }
    // The body runs while both members are still alive, so the registries drop their journal
    // pointer before either is destroyed.
    ~RegisteredContract() { registries.attachJournal(nullptr); }

    // Reduces the journal to the kind of each call, in call order. Arguments are left out; the
    // tests check those through the registry lookups.
    std::vector<RegistryOperation> operations() const {
        std::vector<RegistryOperation> ops;
        for (const auto& call : journal.calls()) ops.push_back(call.operation);
        return ops;
    }
};

const std::string kTempuri(soap::kDefaultServiceNamespace);
// The options expected of all four contracts. The comparison is on the whole value, so an extra
// option fails just as a missing one does.
const soap::InvokeOptions kDocumentBinding{InvokeOption::ioDocument, InvokeOption::ioHasDefaultSOAPAction,
                                           InvokeOption::ioHasNamespace};

// One expected row per contract unit. Rows are filled by position, so a new field must go in at
// the same place in each row of bindings(). The members built by concatenation are std::string
// because they need storage of their own.
struct Binding {
    const char* unit;
    void (*registerContract)(soap::Registries&);
    const soap::InterfaceInfo& (*interface)();
    std::string nameSpace;
    const char* encoding;
    std::string actionPattern;
    const char* guid;
    // An operation used to probe the SOAP action lookup; operationAction is the answer expected
    // for it.
    const char* operation;
    std::string operationAction;
    // The registration calls in the exact order expected, repeats included.
    std::vector<RegistryOperation> calls;
};

// Builds the table on demand, when a test runs, so kTempuri is already initialised by the time the
// rows use it.
std::vector<Binding> bindings() {
    // The two provider namespaces differ in their ending: this one closes with a slash, the
    // freight payment one stops at the host. Namespaces are compared as plain strings, so the
    // slash counts.
    const std::string traceability = "http://" + std::string(quelm::service_contracts::kTraceabilityProviderHost) + "/";
    const std::string freightPayment = "http://" + std::string(quelm::service_contracts::kFreightPaymentProviderHost);
    // The shortest sequence, shared by the traceability and route planning units: they register
    // the interface and its binding but no method data or types.
    const std::vector<Op> bindingOnly{Op::RegisterInterface, Op::RegisterDefaultSOAPAction, Op::RegisterInvokeOptions};
    return {
        {"WSIntegracaoSafeTrace", &partners::WSIntegracaoSafeTrace::registerContract,
         &partners::WSIntegracaoSafeTrace::LeitorCarnesWS::info, traceability, "UTF-8", "",
         "{A48CE8A4-A109-2C0F-7C19-6F8A7CD753CD}", "xml", "", bindingOnly},
        {"InvoiceCareServices1", &partners::InvoiceCareServices1::registerContract,
         &partners::InvoiceCareServices1::InvoiceCareServicesSoap::info, kTempuri, "utf-8",
         kTempuri + "%operationName%", "{FD8528D2-28B5-6B58-DB7B-2B480F856475}", "ObterDadosNFe",
         kTempuri + "ObterDadosNFe",
         {Op::RegisterInterface, Op::RegisterDefaultSOAPAction, Op::RegisterInvokeOptions, Op::RegisterXSInfo,
          Op::RegisterXSInfo}},
        {"WS_PamCard", &partners::WS_PamCard::registerContract, &partners::WS_PamCard::WSTransacional::info,
         freightPayment, "", "", "{A6A849BF-5D18-B19D-674A-39B261FB9539}", "execute", "",
         {Op::RegisterInterface, Op::RegisterDefaultSOAPAction, Op::RegisterInvokeOptions, Op::RegisterMethodInfo,
          Op::RegisterParamInfo, Op::RegisterParamInfo, Op::RegisterXSInfo, Op::RegisterXSClass,
          Op::RegisterExternalPropName, Op::RegisterXSClass}},
        {"U_RoterizacaoVisilogWS", &partners::U_RoterizacaoVisilogWS::registerContract,
         &partners::U_RoterizacaoVisilogWS::VisiLog_Rotas_PRO_WSSoap::info, kTempuri, "utf-8",
         kTempuri + "%operationName%", "{9077118E-58D1-808B-0617-66BCB229FBDB}", "getRotasPer",
         kTempuri + "getRotasPer", bindingOnly},
    };
}

TEST(DocumentStyleContracts, EachUnitRegistersItsBindingInOrder) {
    std::size_t total = 0;
    // The loop keeps the returned vector alive until it ends, so the references and the c-strings
    // taken from each row stay valid.
    for (const Binding& binding : bindings()) {
        SCOPED_TRACE(binding.unit);
        // A new contract per row starts with an empty journal, which is what lets the sizes be
        // summed below.
        RegisteredContract contract(binding.registerContract);
        const soap::InterfaceInfo& info = binding.interface();
        auto entry = contract.registries.invocation.interfaceEntry(info);
        // Stops the whole test, not just this row, because the lines below dereference the entry.
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->nameSpace, binding.nameSpace);
        EXPECT_EQ(entry->wsdlEncoding, binding.encoding);
        EXPECT_EQ(entry->defaultSoapAction, binding.actionPattern);
        EXPECT_EQ(entry->options, kDocumentBinding);
        EXPECT_EQ(entry->documentation, "");
        EXPECT_EQ(entry->externalName, "");
        // Where the pattern holds %operationName%, the operation's name takes its place: kTempuri
        // + "%operationName%" asked for "getRotasPer" gives kTempuri + "getRotasPer". The two
        // units with an empty pattern give an empty action.
        EXPECT_EQ(contract.registries.invocation.soapAction(info, binding.operation), binding.operationAction);
        EXPECT_EQ(info.guid, binding.guid);
        EXPECT_EQ(info.scope->unitName, binding.unit);
        EXPECT_EQ(contract.operations(), binding.calls);
        total += contract.journal.size();
    }
    // 3 traceability calls, 5 invoice, 10 freight payment and 3 route planning make 21. A change
    // to any row's call list has to be carried into this sum.
    EXPECT_EQ(total, 21u);
}

// Checks the shape of the namespaces without the host constants, so it holds whatever the host
// names are.
TEST(DocumentStyleContracts, ProviderNamespacesKeepTheirForms) {
    const std::string traceability = partners::WSIntegracaoSafeTrace::targetNamespace();
    const std::string freightPayment = partners::WS_PamCard::targetNamespace();
    EXPECT_EQ(traceability.rfind("http://", 0), 0u);
    EXPECT_EQ(traceability.back(), '/');
    EXPECT_EQ(traceability.find('/', 7), traceability.size() - 1);  // host, then only the final "/"
    EXPECT_EQ(freightPayment.rfind("http://", 0), 0u);
    EXPECT_EQ(freightPayment.find('/', 7), std::string::npos);  // host alone
}

TEST(DocumentStyleContracts, OnlyTheFreightPaymentOperationHasMethodData) {
    RegisteredContract pamCard(&partners::WS_PamCard::registerContract);
    const auto& transactional = partners::WS_PamCard::WSTransacional::info();
    auto execute = pamCard.registries.invocation.methodEntry(transactional, "execute");
    ASSERT_TRUE(execute);
    EXPECT_TRUE(execute->hasMethodInfo);
    EXPECT_EQ(execute->externalName, "");
    EXPECT_EQ(execute->returnName, "[ReturnName=\"return\"]");
    EXPECT_EQ(execute->returnFlags, 9);
    // The registered list counts the return value as a parameter, so a method with the single
    // argument arg0 has two entries. The interface description keeps them apart, as parameters and
    // result().
    ASSERT_EQ(execute->parameters.size(), 2u);
    EXPECT_EQ(execute->parameters[0].internalName, "arg0");
    EXPECT_EQ(execute->parameters[0].options, "");
    EXPECT_EQ(execute->parameters[0].flags, 8);
    EXPECT_EQ(execute->parameters[1].internalName, "return");
    EXPECT_EQ(execute->parameters[1].options, "[ArrayItemName=\"fields\"]");
    EXPECT_EQ(execute->parameters[1].flags, 8);

    // The other three must register exactly one interface and no method entries, in line with
    // their call lists, which hold no RegisterMethodInfo or RegisterParamInfo.
    for (auto registerContract : {&partners::WSIntegracaoSafeTrace::registerContract,
                                  &partners::InvoiceCareServices1::registerContract,
                                  &partners::U_RoterizacaoVisilogWS::registerContract}) {
        RegisteredContract other(registerContract);
        const auto interfaces = other.registries.invocation.interfaces();
        ASSERT_EQ(interfaces.size(), 1u);
        EXPECT_TRUE(other.registries.invocation.interfaceEntry(*interfaces[0])->methods.empty());
    }
}

TEST(DocumentStyleContracts, TypesAreRegisteredUnderTheirXmlNames) {
    RegisteredContract pamCard(&partners::WS_PamCard::registerContract);
    namespace pc = partners::WS_PamCard;
    const std::string ns = pc::targetNamespace();
    const auto& types = pamCard.registries.types;
    // Checks the lookup from type to namespace and name; the uriToClass check below goes the other
    // way. Descriptors are compared by address, so a match means the very same descriptor object,
    // not an equal one.
    EXPECT_EQ(types.typeToURI(pc::responseTO::info()), (soap::XmlTypeName{ns, "responseTO"}));
    EXPECT_EQ(types.typeToURI(pc::requestTO::classInfo()), (soap::XmlTypeName{ns, "requestTO"}));
    EXPECT_EQ(types.typeToURI(pc::fieldTO::classInfo()), (soap::XmlTypeName{ns, "fieldTO"}));
    EXPECT_EQ(types.uriToClass(ns, "fieldTO"), &pc::fieldTO::classInfo());
    // responseTO is an array type whose items are fieldTO, which is why it has info() and
    // element() rather than classInfo().
    EXPECT_EQ(&pc::responseTO::info().element(), &pc::fieldTO::classInfo());
    const auto itemNames = types.externalPropNames(pc::requestTO::classInfo());
    ASSERT_EQ(itemNames.size(), 1u);
    EXPECT_EQ(itemNames[0].internalName, "fields");
    EXPECT_EQ(itemNames[0].externalName, "[ArrayItemName=\"fields\"]");
    EXPECT_TRUE(types.externalPropNames(pc::fieldTO::classInfo()).empty());
    // The result's items and the request's field share the item name.
    EXPECT_EQ(pamCard.registries.invocation.paramEntry(pc::WSTransacional::info(), "execute", "return")->options,
              itemNames[0].externalName);

    // A second, separate set of registries, so the size of 2 checked below counts the invoice
    // types alone and none of the freight payment ones.
    RegisteredContract invoiceCare(&partners::InvoiceCareServices1::registerContract);
    namespace ic = partners::InvoiceCareServices1;
    EXPECT_EQ(invoiceCare.registries.types.typeToURI(ic::ObterDadosNFeResult::info()),
              (soap::XmlTypeName{kTempuri, "ObterDadosNFeResult"}));
    EXPECT_EQ(invoiceCare.registries.types.typeToURI(ic::ObterListagemNFeResult::info()),
              (soap::XmlTypeName{kTempuri, "ObterListagemNFeResult"}));
    // The result type is its own registered name on top of WideString.
    EXPECT_EQ(&ic::ObterDadosNFeResult::info().base(), &soap::WideString::info());
    EXPECT_EQ(invoiceCare.registries.types.size(), 2u);
}

// Reads the static interface descriptions directly; nothing is registered here, so these checks do
// not depend on any registry.
TEST(DocumentStyleContracts, OperationsKeepTheirParametersAndTypes) {
    const auto& reader = partners::WSIntegracaoSafeTrace::LeitorCarnesWS::info();
    ASSERT_EQ(reader.operations.size(), 1u);
    const soap::OperationInfo& xml = reader.operations[0];
    EXPECT_EQ(xml.name, "xml");
    ASSERT_EQ(xml.parameters.size(), 3u);
    EXPECT_EQ(xml.parameters[0].name, "xml");  // the operation's parameter of the same name
    EXPECT_EQ(&xml.result(), &soap::WideString::info());

    const auto& invoiceCare = partners::InvoiceCareServices1::InvoiceCareServicesSoap::info();
    // Looked up by name, so the check does not depend on the operation's position; the pointer
    // must be tested before use.
    const soap::OperationInfo* listing = invoiceCare.operation("ObterListagemNFe");
    ASSERT_NE(listing, nullptr);
    EXPECT_EQ(listing->parameters[2].name, "tipoNfe");
    EXPECT_EQ(&listing->parameters[2].type(), &soap::Integer::info());
    EXPECT_EQ(&listing->result(), &partners::InvoiceCareServices1::ObterListagemNFeResult::info());

    const auto& execute = partners::WS_PamCard::WSTransacional::info().operations[0];
    EXPECT_EQ(&execute.parameters[0].type(), &partners::WS_PamCard::requestTO::classInfo());
    EXPECT_EQ(&execute.result(), &partners::WS_PamCard::responseTO::info());

    // Route planning takes and returns string where the others use WideString.
    const auto& visilog = partners::U_RoterizacaoVisilogWS::VisiLog_Rotas_PRO_WSSoap::info();
    std::vector<std::string> names;
    for (const auto& operation : visilog.operations) {
        names.emplace_back(operation.name);
        EXPECT_EQ(&operation.result(), &soap::String::info());
        for (const auto& parameter : operation.parameters) {
            EXPECT_EQ(&parameter.type(), &soap::String::info());
            EXPECT_EQ(parameter.mode, soap::ParamMode::Value);
        }
    }
    // The order matters as well as the names: the next check relies on getRotasPer being at index
    // 2.
    EXPECT_EQ(names, (std::vector<std::string>{"getRotas", "deletePedidosLote", "getRotasPer"}));
    EXPECT_EQ(visilog.operations[2].parameters.size(), 6u);
}

// A field that writes its key to a log when destroyed, making the moment and number of deletions
// visible. The log is held by reference and must outlive the probe.
class ProbeField : public partners::WS_PamCard::fieldTO {
public:
    ProbeField(std::vector<std::string>& log, std::string key) : log_(log) { set_key(std::move(key)); }
    // The base part still exists while this body runs, so get_key() can still be read. The
    // override means deletion through a fieldTO pointer reaches this destructor.
    ~ProbeField() override { log_.push_back(get_key()); }

private:
    std::vector<std::string>& log_;
};

TEST(DocumentStyleContracts, RequestOwnsItsFields) {
    namespace pc = partners::WS_PamCard;
    const auto& request = pc::requestTO::classInfo().properties;
    ASSERT_EQ(request.size(), 2u);
    EXPECT_EQ(request[0].flags, 0x9);
    EXPECT_EQ(request[1].flags, 0xF);
    EXPECT_EQ(request[1].itemName, "fields");
    for (const auto& property : pc::fieldTO::classInfo().properties) EXPECT_EQ(property.flags, 0x9);

    // Declared outside the block below so that it is still there when the probes write to it and
    // when it is checked afterwards.
    std::vector<std::string> log;
    {
        pc::requestTO transaction;
        EXPECT_FALSE(transaction.context_Specified());
        EXPECT_FALSE(transaction.fields_Specified());
        // An empty string still counts as specified: the flag follows the call to the setter, not
        // the content of the value.
        transaction.set_context("");
        EXPECT_TRUE(transaction.context_Specified());
        pc::responseTO::Items fields;
        fields.push_back(std::make_unique<ProbeField>(log, "viagem.id"));
        fields.push_back(std::make_unique<ProbeField>(log, "viagem.valor"));
        // The items are unique_ptrs, so the list can only be moved in. The request then owns the
        // fields, and the local list must not be used for them again.
        transaction.set_fields(std::move(fields));
        EXPECT_TRUE(transaction.fields_Specified());
        EXPECT_EQ(transaction.get_fields()[1]->get_key(), "viagem.valor");
    }
    // Each key appears once, in insertion order, so by the end of the block both fields had been
    // destroyed and neither twice.
    EXPECT_EQ(log, (std::vector<std::string>{"viagem.id", "viagem.valor"}));
}

}  // namespace
