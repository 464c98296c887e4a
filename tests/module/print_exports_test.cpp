// The print exports: the table of names and ordinals, the C symbols the host
// finds in the module, and the hand-over to the print routine of each row.
#include <dlfcn.h>

#include <algorithm>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "module/library.h"
#include "module/print_exports.h"
#include "support/module_call.h"
#include "support/host_database.h"
#include "platform/core/exceptions.h"

namespace quelm::module {

using namespace foundation;
namespace {

bool isStandalone(PrintDocument document) {
    return document == PrintDocument::StandaloneSanitaryCertificate ||
           document == PrintDocument::StandaloneTransitGuide;
}

TEST(PrintExports, TableHoldsTheThirtyEightExportsInOrdinalOrder) {
    const std::vector<PrintExport>& table = printExports();
    ASSERT_EQ(table.size(), 38u);
    std::set<std::string> exports, routines;
    for (size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(table[i].ordinal, static_cast<int>(i) + 5) << table[i].exportName;
        exports.insert(table[i].exportName);
        routines.insert(table[i].routineName);
    }
    EXPECT_EQ(exports.size(), 38u);
    EXPECT_EQ(routines.size(), 38u);
    EXPECT_STREQ(table.front().exportName, "ex_impressao_certificado_sanitario_zfy_alimentos");
    EXPECT_STREQ(table.back().exportName, "ex_impressao_certificado_sanitario_avulso_trevoral");
}

TEST(PrintExports, NamesFollowTheHostsConventions) {
    int camelCase = 0, certificates = 0, guides = 0;
    for (const PrintExport& row : printExports()) {
        const std::string name = row.exportName;
        const std::string routine = row.routineName;
        if (name.rfind("ex_Impressao", 0) == 0) {
            ++camelCase;
            // The camel-case names are the routine's name behind "ex_" with "Imprime" as "Impressao".
            EXPECT_EQ(name, "ex_Impressao" + routine.substr(std::string("Imprime").size()));
        } else if (name.rfind("ex_impressao_certificado_sanitario_", 0) == 0) {
            ++certificates;
        } else if (name.rfind("ex_impressao_guia_transito_", 0) == 0) {
            ++guides;
        } else {
            ADD_FAILURE() << "unexpected export name " << name;
        }
        const bool certificate = row.document == PrintDocument::SanitaryCertificate ||
                                 row.document == PrintDocument::StandaloneSanitaryCertificate;
        EXPECT_EQ(routine.rfind(certificate ? "ImprimeCertificadoSanitario" : "ImprimeGuiaTransito", 0), 0u)
            << name << " -> " << routine;
    }
    EXPECT_EQ(camelCase, 4);
    EXPECT_EQ(certificates + guides + camelCase, 38);
}

TEST(PrintExports, OnlyTheTwoStandaloneExportsTakeTheStandaloneForm) {
    std::vector<std::string> standalone;
    for (const PrintExport& row : printExports()) {
        const bool takesStandaloneForm = std::holds_alternative<StandaloneFormExport>(row.entry);
        EXPECT_EQ(takesStandaloneForm, isStandalone(row.document)) << row.exportName;
        if (takesStandaloneForm) standalone.push_back(row.exportName);
    }
    EXPECT_EQ(standalone, (std::vector<std::string>{"ex_impressao_guia_transito_avulso_trevoral",
                                                     "ex_impressao_certificado_sanitario_avulso_trevoral"}));
}

TEST(PrintExports, EveryExportIsAPlainCSymbolOfTheModule) {
    for (const PrintExport& row : printExports()) {
        void* symbol = dlsym(RTLD_DEFAULT, row.exportName);
        ASSERT_NE(symbol, nullptr) << row.exportName << ": " << dlerror();
        const void* entry = std::visit([](auto function) { return reinterpret_cast<const void*>(function); }, row.entry);
        EXPECT_EQ(symbol, entry) << row.exportName;
    }
}

TEST(PrintExports, FindsAnExportByItsExactName) {
    const PrintExport* row = findPrintExport("ex_ImpressaoGuiaTransitoPradonel");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->ordinal, 21);
    EXPECT_STREQ(row->routineName, "ImprimeGuiaTransitoPradonel");
    EXPECT_EQ(findPrintExport("ex_impressaoguiatransitopradonel"), nullptr);
    EXPECT_EQ(findPrintExport("DBSync"), nullptr);
}

// Calls an export with a reference to a form variable holding no form.
void callWithoutForm(const PrintExport& row) {
    if (auto* entry = std::get_if<CertificateFormExport>(&row.entry)) {
        host::TF_CertificadoInspecao* form = nullptr;
        quelm::testing_support::callModule(*entry, form);
    } else {
        host::TF_CertificadoInspecaoAvulsa* form = nullptr;
        quelm::testing_support::callModule(std::get<StandaloneFormExport>(row.entry), form);
    }
}

// Before DBSync (here: after LibExit) an export calls no routine and says why.
TEST(PrintExports, RefuseUntilTheLibraryIsBound) {
    quelm::testing_support::HostDatabase::instance().bindModule();
    releaseLibrary();
    for (const PrintExport& row : printExports()) {
        try {
            callWithoutForm(row);
            ADD_FAILURE() << row.exportName << " ran after LibExit";
        } catch (const Exception& error) {
            EXPECT_EQ(error.message().rfind(std::string(row.exportName) + ": ", 0), 0u) << error.message();
        }
    }
    quelm::testing_support::HostDatabase::instance().bindModule();
}

}  // namespace
}  // namespace quelm::module
