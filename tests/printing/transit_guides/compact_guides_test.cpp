// What every compact guide does alike: the lots' document of the selected
// orders, and a failed print that leaves the host's form as it was.
#include "compact_guide_fixture.h"

namespace quelm::printing {
namespace {

using namespace testing_compact_guides;

const char* const kExports[] = {
    "ex_ImpressaoGuiaTransitoPradonel",        "ex_impressao_guia_transito_rocamba",
    "ex_impressao_guia_transito_kestrova",     "ex_impressao_guia_transito_zfy_alimentos",
    "ex_impressao_guia_transito_miravel_lavronde", "ex_ImpressaoGuiaTransitoMiravel",
    "ex_impressao_guia_transito_varzel",       "ex_impressao_guia_transito_jarpena",
};

class CompactGuidesTest : public GuideTest {};

// The batches of the selected orders of the company's plant get the guide's
// type ("G", or "C" for the certificates' choices) and number; others stay.
TEST_F(CompactGuidesTest, EveryGuideRecordsItsDocumentInTheSelectedBatches) {
    int number = 40;
    for (const char* exportName : kExports) {
        for (int kind : {0, 2}) {
            clearDocuments();
            host::PrintRequest r = printRequest();
            r.documentKind = kind;
            r.certificateNumber = ++number;
            CompactRun run = runCompact(exportName, {{"PICANHA BOVINA", 40, 2}}, r);
            ASSERT_FALSE(run.aborted) << exportName;
            const std::string type = kind == 0 ? "G" : "C";
            EXPECT_EQ(batchDocument(851), std::make_pair(type, number)) << exportName;
            EXPECT_EQ(batchDocument(852), std::make_pair(type, number)) << exportName;
            EXPECT_EQ(batchDocument(853), std::make_pair(std::string(""), 0)) << exportName << ": order not selected";
            EXPECT_EQ(batchDocument(855), std::make_pair(std::string(""), 0)) << exportName << ": order not selected";
        }
    }
}

// No items: nothing to record, one page with its footer.
TEST_F(CompactGuidesTest, NoItemsRecordNothing) {
    for (const char* exportName : kExports) {
        clearDocuments();
        CompactRun run = runCompact(exportName, {}, printRequest());
        ASSERT_FALSE(run.aborted) << exportName;
        EXPECT_EQ(run.pages.size(), 1u) << exportName;
        EXPECT_EQ(batchDocument(851), std::make_pair(std::string(""), 0)) << exportName;
    }
}

// A print that fails in its footer, after its items (the items lack the seal
// number), leaves the memo and the working fields as the host set them.
TEST_F(CompactGuidesTest, AFailedPrintLeavesTheFormAsItWas) {
    const std::string memo = "LINHA UM DO USUARIO\r\nLINHA DOIS";
    for (const char* exportName : kExports) {
        CompactRun run =
            runCompactOnText(exportName, itemsWithoutSealNumber({{"PICANHA BOVINA", 40, 2}, {"ALCATRA", 25, 1}}),
                             printRequest({{"Memo1", memo}}), KeptErrors::platform);
        EXPECT_FALSE(run.error.empty()) << exportName;
        ASSERT_FALSE(run.print->report().pages()[0].texts.empty()) << exportName << ": the items were printed";
        host::TF_CertificadoInspecao& form = run.form();
        EXPECT_EQ(form.Memo1.text(), memo) << exportName;
        EXPECT_EQ(form.ConsignatarioPrimeiro, "") << exportName;
        EXPECT_EQ(form.DestinoPrimeiro, "") << exportName;
        EXPECT_DOUBLE_EQ(form.TotalPeso, 0) << exportName;
        EXPECT_DOUBLE_EQ(form.TotalQuantidade, 0) << exportName;
        EXPECT_FALSE(form.DiversosVerificado) << exportName;
        EXPECT_EQ(form.ConsignatarioAtual, "") << exportName;
        EXPECT_DOUBLE_EQ(form.TotalPesoRodape, 40) << exportName << ": the host's footer total of order 801";
        EXPECT_EQ(form.ConsignatarioAnterior, "MERCADO SOL LTDA") << exportName;
        EXPECT_EQ(form.DeslocamentoColuna, 0) << exportName;
    }
}

}  // namespace
}  // namespace quelm::printing
