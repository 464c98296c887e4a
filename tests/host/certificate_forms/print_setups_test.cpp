// The host prepares every print export of the module, on the form the export
// takes, with page settings that suit the pitch.
#include <gtest/gtest.h>

#include "host/certificate_forms/print_setups.h"
#include "quelm/print_exports.h"

namespace quelm::host {
namespace {

// Checks the table returned by printSetups() against the module's own list of print exports, then
// checks its measurements. The first test walks both lists by index, so they must agree in order
// as well as in names, and it expects findPrintSetup to lead back into that same table. The other
// tests tie each column count to one pitch and set lower bounds for particular layouts.
TEST(PrintSetups, CoverEveryPrintExportOfTheModuleOnItsForm) {
    const auto& exports = print_exports::kPrintExportNames;
    const std::vector<PrintSetup>& setups = printSetups();
    // Stops the test on a size mismatch, because the loop below uses one index for both lists.
    ASSERT_EQ(setups.size(), exports.size());
    for (size_t i = 0; i < setups.size(); ++i) {
        EXPECT_EQ(setups[i].exportName, exports[i].exportName);
        const bool standalone = exports[i].document == print_exports::PrintDocument::StandaloneSanitaryCertificate ||
                                exports[i].document == print_exports::PrintDocument::StandaloneTransitGuide;
        EXPECT_EQ(setups[i].form == HostForm::StandaloneInspectionCertificate, standalone) << setups[i].exportName;
        if (standalone) {
            EXPECT_EQ(setups[i].component, ReportComponent::RDprint1) << setups[i].exportName;
        }
        // Compares addresses, so a lookup that returned an equal row from elsewhere would fail,
        // and so would a name that occurs twice in the table.
        EXPECT_EQ(findPrintSetup(setups[i].exportName), &setups[i]);
    }
    EXPECT_EQ(findPrintSetup("ex_impressao_certificado_sanitario_inexistente"), nullptr);
}

TEST(PrintSetups, ColumnsPairWithThePitch) {
    for (const PrintSetup& setup : printSetups()) {
        const int columns = setup.report.columns;
        const dotmatrix::Pitch pitch = setup.report.pitch;
        // Columns and pitch are checked as a pair: 136 columns at S20cpp fails, although both
        // values are valid in other rows.
        const bool paired = (columns == 136 && pitch == dotmatrix::Pitch::S17cpp) ||
                            (columns == 155 && pitch == dotmatrix::Pitch::S20cpp) ||
                            (columns == 92 && pitch == dotmatrix::Pitch::S10cpp);
        EXPECT_TRUE(paired) << setup.exportName;
        EXPECT_GE(setup.report.lines, 44) << setup.exportName;
    }
}

TEST(PrintSetups, LayoutsBeyondTheDesignedColumnsGetThem) {
    // Texts up to column 126 on the second component, the year at 150 on the
    // full-page certificates, 152 on the rocamba forms.
    EXPECT_GE(findPrintSetup("ex_impressao_certificado_sanitario_lumiscar")->report.columns, 126);
    EXPECT_EQ(findPrintSetup("ex_impressao_certificado_sanitario_lumiscar")->component, ReportComponent::RDprint2);
    // Given the pairs checked above, a minimum of 150 can be met by 155 columns alone, while the
    // 126 asked for earlier is also met by 136.
    EXPECT_GE(findPrintSetup("ex_impressao_certificado_sanitario_calvoro")->report.columns, 150);
    EXPECT_GE(findPrintSetup("ex_impressao_certificado_sanitario_calvoro")->report.lines, 53);
    EXPECT_GE(findPrintSetup("ex_impressao_guia_transito_rocamba")->report.columns, 152);
    EXPECT_EQ(findPrintSetup("ex_impressao_guia_transito_rocamba")->itemText, ItemText::CompositionWithBatches);
    EXPECT_EQ(findPrintSetup("ex_impressao_certificado_sanitario_nuvilo")->itemText, ItemText::Composition);
    EXPECT_EQ(findPrintSetup("ex_impressao_certificado_sanitario_pradonel")->itemText, ItemText::Opening);
}

}  // namespace
}  // namespace quelm::host
