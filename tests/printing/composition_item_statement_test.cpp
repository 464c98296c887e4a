// The certificate-composition item statement on the real schema: every
// invoiced product of the orders under selection key 0 broken into the lines
// of its composition, per invoice, as the certificates read it.
#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "platform/db/query.h"
#include "printing/common/composition_item_statement.h"
#include "support/composition_fixture.h"

namespace quelm::printing {
namespace {

using namespace testing_fixture;

struct Row {
    std::string invoice;
    int product;
    std::string description;
    double quantity, weight;
    std::string kind, consignee, destination, transport, seal;
    int invoiceLines = 0;       // QTDE_ITEM_NOTA (trevoral)
    std::string orderNote = "";  // OBSERVACAO_CERTIFICADO (trevoral)

    auto key() const {
        return std::tie(invoice, product, description, quantity, weight, kind, consignee, destination, transport,
                        seal, invoiceLines, orderNote);
    }
    bool operator<(const Row& other) const { return key() < other.key(); }
    bool operator==(const Row& other) const { return key() == other.key(); }
};

std::ostream& operator<<(std::ostream& out, const Row& r) {
    return out << r.invoice << "|" << r.product << "|" << r.description << "|" << r.quantity << "|" << r.weight
               << "|" << r.kind << "|" << r.consignee << "|" << r.destination << "|" << r.transport << "|" << r.seal
               << "|" << r.invoiceLines << "|" << r.orderNote;
}

class CompositionItemStatementTest : public testing::Test {
protected:
    void SetUp() override { compositionDatabase(); }
    void TearDown() override { execute("DELETE QUELM.CLAUSULA_IN WHERE CHAVE = 0"); }

    // The statement's rows, in the order it gives them; also checks that
    // order (invoice, then product code) and the whole-result columns.
    std::vector<Row> rows(CompositionStatement variant) {
        db::Query query;
        query.setDatabaseName("Data_Base");
        for (const std::string& line : compositionItemStatement(variant)) query.sql().add(line);
        query.open();
        const bool trevoral = variant == CompositionStatement::TrevoralCertificate;
        std::vector<Row> result;
        double weights = 0;
        for (; !query.eof(); query.next()) {
            auto text = [&](const char* column) { return query.fieldByName(column).asString(); };
            Row row{text("NOTAS"),
                    query.fieldByName("CODIGO_PRODUTO").asInteger(),
                    text("DESCRICAO"),
                    query.fieldByName("QUANTIDADE").asFloat(),
                    query.fieldByName("PESO").asFloat(),
                    text("NATUREZA_VOLUME"),
                    text("CONSIGNATARIO"),
                    text("DESTINO"),
                    text("MEIO_TRANSPORTE"),
                    text("NUMERO_LACRE")};
            if (trevoral) {
                row.invoiceLines = query.fieldByName("QTDE_ITEM_NOTA").asInteger();
                row.orderNote = text("OBSERVACAO_CERTIFICADO");
            }
            EXPECT_EQ(text("HORA_LACRE"), "07:15");
            weights += row.weight;
            if (!result.empty()) {
                EXPECT_LE(std::make_pair(result.back().invoice, result.back().product),
                          std::make_pair(row.invoice, row.product));
            }
            result.push_back(row);
        }
        for (query.first(); !query.eof(); query.next()) {
            EXPECT_EQ(query.fieldByName("QUANTIDADE_TOTAL").asInteger(), static_cast<int>(result.size()));
            EXPECT_DOUBLE_EQ(query.fieldByName("PESO_TOTAL").asFloat(), weights);
        }
        return result;
    }
};

const std::string kLongTransport = "CARRETA FRIGORIFICA " + std::string(80, 'A') + " PLACA: QRS1T23";

TEST_F(CompositionItemStatementTest, BreaksTheInvoicedProductsIntoTheirCompositionLines) {
    selectOrders({7703, 7711, 7712});
    std::vector<Row> expected = {
        // Invoice "G": a product without composition; the transport is the
        // first 100 characters of the equipment text and the plate.
        {"60003", 7005, "PRODUTO 05", 5, 105, "CAIXA", "CASA DE CARNES LUA", "CURITIBA - PR", kLongTransport, "LC-770", 3},
        {"60003", 7006, "PRODUTO 06", 6, 106, "CAIXA", "CASA DE CARNES LUA", "CURITIBA - PR", kLongTransport, "LC-770", 3},
        {"60003", 7007, "PRODUTO 07", 7, 107, "CAIXA", "CASA DE CARNES LUA", "CURITIBA - PR", kLongTransport, "LC-770", 3},
        // The certificate description before the invoicing one; a load
        // without vehicle reads " PLACA: " and the plate.
        {"60011", 7020, "CERTIFICADO 20", 2, 40, "CAIXA", "MERCADO SOL LTDA", "SAO PAULO - SP", " PLACA: NOV0E00", "LC-772", 3},
        // Composition lines: quantity times QUANTIDADE when set, weight times
        // PERCENTUAL / 100.
        {"60011", 7021, "MIUDO A", 6, 20, "PECA", "MERCADO SOL LTDA", "SAO PAULO - SP", " PLACA: NOV0E00", "LC-772", 3},
        {"60011", 7021, "MIUDO B", 3, 30, "PECA", "MERCADO SOL LTDA", "SAO PAULO - SP", " PLACA: NOV0E00", "LC-772", 3},
        // Two invoices numbered alike to two clients: one group, "DIVERSOS".
        {"60013", 7001, "PRODUTO 01", 2, 20, "CAIXA", "DIVERSOS", "DIVERSOS", " PLACA: NOV0E00", "LC-772", 2},
        // A weight summing to 0.
        {"60013", 7020, "CERTIFICADO 20", 1, 0, "CAIXA", "CASA DE CARNES LUA", "CURITIBA - PR", " PLACA: NOV0E00", "LC-772", 2},
        // The cancelled invoice 60012 is left out.
    };
    std::vector<Row> trevoral = rows(CompositionStatement::TrevoralCertificate);
    std::sort(trevoral.begin(), trevoral.end());
    EXPECT_EQ(trevoral, expected);

    for (Row& row : expected) row.invoiceLines = 0;
    std::vector<Row> certificate = rows(CompositionStatement::Certificate);
    std::sort(certificate.begin(), certificate.end());
    EXPECT_EQ(certificate, expected);
}

TEST_F(CompositionItemStatementTest, TheTrevoralLinesCarryTheOrdersNote) {
    selectOrders({7702, 7705});
    const std::vector<Row> result = rows(CompositionStatement::TrevoralCertificate);
    ASSERT_EQ(result.size(), 6u);
    for (const Row& row : result) {
        EXPECT_EQ(row.orderNote, row.invoice == "60002" ? "MANTER CONGELADO" : "NAO EMPILHAR") << row;
        EXPECT_EQ(row.invoiceLines, row.invoice == "60002" ? 4 : 2) << row;
        EXPECT_EQ(row.transport, row.invoice == "60002" ? kLongTransport : "TRUCK BAU REFRIGERADO PLACA: UVW4X56");
    }
}

TEST_F(CompositionItemStatementTest, NoSelectedOrderGivesNoRow) {
    selectOrders({});
    EXPECT_TRUE(rows(CompositionStatement::Certificate).empty());
    EXPECT_TRUE(rows(CompositionStatement::TrevoralCertificate).empty());
}

// The trevoral lines are the common ones with its four changes in place.
TEST(CompositionItemStatementLines, TrevoralChangesFourLines) {
    const std::vector<std::string> common = compositionItemStatement(CompositionStatement::Certificate);
    const std::vector<std::string> trevoral = compositionItemStatement(CompositionStatement::TrevoralCertificate);
    ASSERT_EQ(common.size(), 75u);
    ASSERT_EQ(trevoral.size(), 78u);
    EXPECT_EQ(common.front(), " SELECT TMP.*");
    EXPECT_EQ(common.back(), " ORDER BY NOTAS, CODIGO_PRODUTO");
    EXPECT_EQ(trevoral[4], "      , COUNT(1) OVER(PARTITION BY NOTAS) QTDE_ITEM_NOTA");
    EXPECT_EQ(trevoral[35], "            , PED.OBSERVACAO_CERTIFICADO ");
    EXPECT_EQ(trevoral[60], "               , EMPRESA.ENDERECO||' ' ||EMPRESA.NUMERO");
    EXPECT_EQ(common[58], "               , EMPRESA.ENDERECO||' '||EMPRESA.NUMERO");
    EXPECT_EQ(trevoral[71], "               , PED.OBSERVACAO_CERTIFICADO ");
    EXPECT_EQ(trevoral[70], common[68]);
}

}  // namespace
}  // namespace quelm::printing
