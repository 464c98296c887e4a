#pragma once
// What the compact transit guide tests share: the certificate tests' print
// run (items as a small table, the module's own export, whole pages as text
// grids), requests with the values a user types, and the texts every guide
// prints the same way.
#include <string>
#include <utility>
#include <vector>

#include "support/print_run_fixture.h"

namespace quelm::printing::testing_compact_guides {

using namespace testing_print;

class GuideTest : public PrintTest {
protected:
    void TearDown() override {
        PrintTest::TearDown();
        setFreightOnInvoice(0);
    }

    // SOMA_FRETE_NOTA of company 1 (its IMPRIME_DADOS_CERTIFICADO is 1).
    static void setFreightOnInvoice(int value) {
        execute("UPDATE QUELM_VEN.PARAMETROS SET SOMA_FRETE_NOTA = :V WHERE CODIGO_EMPRESA = 1", {{"V", value}});
    }
};

// The items of the fixture, all but the seal number that every footer reads:
// a print that fails in its first footer, after its items.
inline std::string itemsWithoutSealNumber(const std::vector<Item>& items) {
    std::string text = itemsText(items);
    const std::string column = "'LC-700' NUMERO_LACRE, ";
    for (size_t at = text.find(column); at != std::string::npos; at = text.find(column)) text.erase(at, column.size());
    return text;
}

}  // namespace quelm::printing::testing_compact_guides
