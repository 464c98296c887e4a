#pragma once
// What the compact transit guide tests share: the certificate tests' print
// run (items as a small table, the module's own export, whole pages as text
// grids), requests with the values a user types, and the texts every guide
// prints the same way.
#include <string>
#include <utility>
#include <vector>

#include "printing/certificates/compact_fixture.h"

namespace quelm::printing::testing_compact_guides {

using namespace testing_compact;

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

// "PRODUTO 01" ... as numberedItems names them.
inline std::string productName(int i) { return "PRODUTO " + std::string(i < 10 ? "0" : "") + std::to_string(i); }
// Weight and quantity of numbered item i as the item lines print them.
inline std::string weightOf(int i) { return std::to_string(100 + i) + ",000"; }
inline std::string quantityOf(int i) { return std::to_string(i) + ",00"; }

// The page columns of an item line.
struct ItemPlaces {
    int description, weight, quantity, kind;
};

inline void itemLine(ExpectedPage& page, int line, const ItemPlaces& at, const std::string& description,
                     const std::string& weight, const std::string& quantity, const std::string& kind = "CAIXA") {
    page.at(line, at.description, description)
        .at(line, at.weight, right(weight, 15))
        .at(line, at.quantity, right(quantity, 9))
        .at(line, at.kind, kind);
}

// Numbered items first..last from line, one a line.
inline void numberedLines(ExpectedPage& page, int line, const ItemPlaces& at, int first, int last) {
    for (int i = first; i <= last; ++i) itemLine(page, line++, at, productName(i), weightOf(i), quantityOf(i));
}

// The items of the fixture, all but the seal number that every footer reads:
// a print that fails in its first footer, after its items.
inline std::string itemsWithoutSealNumber(const std::vector<Item>& items) {
    std::string text = itemsText(items);
    const std::string column = "'LC-700' NUMERO_LACRE, ";
    for (size_t at = text.find(column); at != std::string::npos; at = text.find(column)) text.erase(at, column.size());
    return text;
}

}  // namespace quelm::printing::testing_compact_guides
