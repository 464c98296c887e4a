// QUELM_VEN.PESO_BRUTO_PRODUTO: a box's net weight plus the product's packing
// per unit times the units in the box.
#include <gtest/gtest.h>

#include "support/host_database.h"

namespace quelm::host {
namespace {

using namespace quelm::testing_support;

TEST(ProductGrossWeight, NetWeightPlusThePackingOfEveryUnit) {
    HostDatabase db;
    auto session = db.plainSession();
    session->execute("INSERT INTO QUELM_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, TARA) "
                     "VALUES (1, 1001, 'CONTRAFILE', 0.25)");
    session->execute("INSERT INTO QUELM_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) "
                     "VALUES (2, 1002, 'ALCATRA')");
    struct Case {
        const char* arguments;
        const char* expected;  // "" for Null
    };
    const Case cases[] = {
        {"1, 20, 4", "21"},        // 20 kg and 4 units of 0.25 kg of packing
        {"1, 18.5, 0", "18,5"},    // no units, no packing
        {"1, 20, NULL", "20"},     // units unknown: nothing added
        {"2, 20, 4", "20"},        // a product without tare
        {"99, 20, 4", "20"},       // an unknown product
        {"NULL, 20, 4", "20"},
        {"1, NULL, 4", ""},        // no net weight, no gross weight
    };
    for (const Case& c : cases) {
        const Variant value =
            scalar(*session, std::string("SELECT QUELM_VEN.PESO_BRUTO_PRODUTO(") + c.arguments + ") FROM DUAL");
        EXPECT_EQ(value.isNull() ? std::string() : value.toString(), c.expected) << c.arguments;
    }
    EXPECT_ANY_THROW(scalar(*session, "SELECT QUELM_VEN.PESO_BRUTO_PRODUTO(1, 20) FROM DUAL"));
}

}  // namespace
}  // namespace quelm::host
