// quelm-host contracts: the module loaded as the host loads it, and what the
// SOAP registries hold afterwards, contract by contract.
#include <gtest/gtest.h>

#include "support/host_program.h"
#include "support/scoped_env.h"
#include "support/scratch_folder.h"

namespace quelm::host {
namespace {

using namespace quelm::testing_support;

// Runs the host's contracts command with different arguments and judges it by exit code, output
// and error text. The fixture gives each test its own scratch folder and points QUELM_CONFIG at a
// module.ini path inside it before the command runs. Expected fragments are searched as plain
// text, so indentation, line ends and the order of lines in the listing are part of what is
// tested.
class ContractsCommand : public ::testing::Test {
protected:
    ContractsCommand() : config_("QUELM_CONFIG", (folder_ / "module.ini").string()) {}
    ProcessResult run(const std::vector<std::string>& arguments) { return runHost(arguments, folder_.path()); }

    // Must stay above config_, whose value is built from this folder's path in the constructor.
    ScratchFolder folder_;
    ScopedEnv config_;
};

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST_F(ContractsCommand, ListsEveryContractTheModuleRegisters) {
    const ProcessResult all = run({"contracts"});
    ASSERT_EQ(all.exitCode, 0) << all.err;
    // Cargo first, then the partner contracts.
    const char* units[] = {"WSCargas",         "WSNFe",             "WSCTe",  "WSMDFe", "WSIntegracaoRavex", "ApisulLog",
                           "WSIntegracaoSafeTrace", "InvoiceCareServices1", "WS_PamCard",
                           "U_RoterizacaoVisilogWS", "WS_CEP", "WS_MDE", "U_AverbacaoSeguroATM"};
    std::size_t previous = 0;
    for (const char* unit : units) {
        // The line end closes the name, so a contract whose longer name merely begins the same way
        // does not count as found.
        const std::size_t at = all.out.find("contract " + std::string(unit) + "\n");
        // Has to stop the test here: npos is the largest size_t value and would pass the order
        // check below.
        ASSERT_NE(at, std::string::npos) << unit;
        // Each search starts at the beginning of the output, so comparing positions is what proves
        // the order. A contract missing from the list above would not be noticed.
        EXPECT_GE(at, previous) << unit;
        previous = at;
    }
}

TEST_F(ContractsCommand, OneContractReadsAsItsDescription) {
    const ProcessResult cargo = run({"contracts", "--contract", "WSCargas"});
    ASSERT_EQ(cargo.exitCode, 0) << cargo.err;
    const std::string& out = cargo.out;
    // rfind with position 0 can match at the very start alone, so nothing may be printed before
    // this heading. The counts change whenever the contract's registrations do.
    EXPECT_EQ(out.rfind("contract WSCargas\n  468 classes, 89 arrays, 91 enumerations, 117 item names\n", 0), 0u) << out;
    EXPECT_FALSE(contains(out, "contract WS_PamCard"));
    const std::string base = "http://schemas.datacontract.org/2004/07/";
    EXPECT_TRUE(contains(out, "  interface ICargas {84AE44A1-D31A-3469-0250-07F89224BC94}\n"
                              "    namespace http://tempuri.org/\n"
                              "    encoding utf-8\n"
                              "    soap action http://tempuri.org/ICargas/%operationName%\n"
                              "    options ioDocument ioHasDefaultSOAPAction ioHasNamespace\n"
                              "    operation GerarEncaixeRetira: RetornoOfArrayOfProtocolosVQbIXuKl2\n"
                              "      method [ReturnName=\"GerarEncaixeRetiraResult\"] 0x0005\n"
                              "      parameter carregamentoIntegracao: Carregamento4 [Namespace=\"" +
                                  base + "Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira\"] 0x0004\n"
                                         "      return GerarEncaixeRetiraResult [Namespace=\"" +
                                  base + "ZUR.WebService\"] 0x0004\n"));
    EXPECT_TRUE(contains(out, "      parameter protocoloIntegracaoCarga: Integer (no entry)\n"));
    // The unit's class name comes first and the registered name in quotes. Veiculo4 and Veiculo2
    // share name and namespace, and the second is told apart by its base class.
    EXPECT_TRUE(contains(out, "  class Veiculo4 \"Veiculo\" " + base + "Dominio.ObjetosDeValor.Embarcador.Frota\n"));
    EXPECT_TRUE(contains(out, "  class Veiculo2 \"Veiculo\" " + base +
                                  "Dominio.ObjetosDeValor.Embarcador.Frota (base Veiculo4)\n"));
    // The literal is split after \xa7 because a hex escape takes in every hex digit that follows,
    // and the next letter is an a. The two bytes are the UTF-8 form of ç.
    EXPECT_TRUE(contains(out, "  enumeration TipoContaBanco \"TipoContaBanco\" " + base +
                                  "Dominio.ObjetosDeValor.Embarcador.Enumeradores\n"
                                  "    values Nenhum, Corrente, Poupan\xc3\xa7" "a, Salario\n"));
    // One fragment covers the whole class, so the order of its fields is checked along with their
    // types and flags.
    EXPECT_TRUE(contains(out, "  class Pedido8 \"Pedido\" " + base +
                                  "Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira\n"
                                  "    CodigoIntegracao: Integer, optional\n"
                                  "    IdLote: Integer, optional\n"
                                  "    IdProposta: Integer, optional\n"
                                  "    Produtos: array ArrayOfProduto2 of Produto4, optional, nillable\n"
                                  "    item name Produtos [ArrayItemName=\"Produto\"]\n"));
    EXPECT_TRUE(contains(out, "  array ArrayOfint \"ArrayOfint\" http://schemas.microsoft.com/2003/10/Serialization/Arrays of Integer\n"));
}

TEST_F(ContractsCommand, AnUnknownContractIsAnError) {
    const ProcessResult unknown = run({"contracts", "--contract", "WSNada"});
    // The message goes to the error output, and the exit code lets a calling script notice the
    // failure.
    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_TRUE(contains(unknown.err, "no registered contract is named WSNada")) << unknown.err;
}

}  // namespace
}  // namespace quelm::host
