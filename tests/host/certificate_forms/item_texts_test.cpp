// The item texts of the certificate form and its S.I.F. list, run on the
// shipment of the fixture with orders 801 and 802 selected.
#include <gtest/gtest.h>

#include <map>

#include "host/certificate_forms/certificate_form_sql.h"
#include "platform/db/query.h"
#include "support/certificate_fixture.h"

namespace quelm::host {
namespace {

using namespace quelm::testing_fixture;

// Runs the SQL texts directly, without a form, and compares whole columns in row order. The texts
// read the orders selected in the database, so selectOrders must come before a query is opened;
// changing the selection later calls for opening the text again.
class ItemTextsTest : public testing::Test {
protected:
    void SetUp() override {
        certificateDatabase();
        selectOrders({801, 802});
    }
    // The text opened with the seal number "LC-700".
    std::unique_ptr<db::Query> open(const std::string& sql) {
        // The seal number is bound only when the text has parameters. The query is returned open
        // and belongs to the caller.
        auto query = std::make_unique<db::Query>();
        query->setDatabaseName("Data_Base");
        query->sql().setText(sql);
        if (query->params().count() > 0) query->paramByName("P_NUMERO_LACRE").setAsString("LC-700");
        query->open();
        return query;
    }
    // The values of one column, row by row.
    static std::vector<std::string> column(db::Query& query, const std::string& name) {
        std::vector<std::string> values;
        // Rewinds first, so several columns can be read from one query in turn. It leaves the
        // query at the end, and a caller that wants a particular row must position it again.
        for (query.first(); !query.eof(); query.next()) values.push_back(query.fieldByName(name).asString());
        return values;
    }
};

TEST_F(ItemTextsTest, OpeningTextGroupsTheInvoicedBoxesByProduct) {
    auto items = open(itemTextSql(ItemText::Opening));
    EXPECT_EQ(column(*items, "DESCRICAO"), (std::vector<std::string>{"ALCATRA BOVINA CONGELADA",
                                                                     "PICANHA BOVINA CONGELADA", "SEBO BOVINO"}));
    // One row per product: the second stands for two boxes, and its 40 is their weight together.
    EXPECT_EQ(column(*items, "QUANTIDADE"), (std::vector<std::string>{"1", "2", "1"}));
    EXPECT_EQ(column(*items, "PESO"), (std::vector<std::string>{"25", "40", "30"}));
    EXPECT_EQ(column(*items, "CONSIGNATARIO"),
              (std::vector<std::string>{"CASA DE CARNES LUA", "MERCADO SOL LTDA", "CASA DE CARNES LUA"}));
    EXPECT_EQ(column(*items, "DESTINO"), (std::vector<std::string>{"CURITIBA - PR", "SAO PAULO - SP", "CURITIBA - PR"}));
    // All rows carry the same range of invoices, not just the invoices of their own product.
    EXPECT_EQ(column(*items, "NOTAS"), (std::vector<std::string>(3, "5001 a 5002")));
    // column() left the query past its last row, so go back to the start and step once to reach
    // PICANHA, the second row.
    items->first();
    items->next();
    const std::pair<const char*, const char*> picanha[] = {
        {"NATUREZA_VOLUME", "CAIXA"},
        {"EMBALAGEM", "EMB 20KG"},
        {"NUMERO_VOLUMES", "4"},  // the item's units summed once per invoiced box
        {"PONTO_EMBARQUE", "CAMPO GRANDE - MS"},
        {"CIDADE", "CAMPO GRANDE"},
        {"REMETENTE", "FRIGORIFICO ALFA LTDA"},
        {"EMBARCADOR", "FRIGORIFICO ALFA LTDA"},
        {"NOME_FANTASIA", "ALFA"},
        {"SIF_EMPRESA", "1234"},
        {"ESTABELECIMENTO_ORIGEM", "SIF 1234 - ALFA"},
        {"MARCA", "ALFA"},
        {"MEIO_TRANSPORTE", "Rodoviario -  PLACA: ABC1D23"},
        {"PLACA_VEICULO", "ABC1D23"},
        {"PLACAS", "ABC1D23/ABC1D24"},
        {"HORA_LACRE", "06:30"},
        {"NUMERO_LACRE", "LC-700"},
        {"DATA_EMISSAO", "02/03/2026"},
        {"SIF", "1234"},
        {"OBSERVACAO_CERTIFICADO", "MANTER CONGELADO"},
        {"CODIGO_EMPRESA", "1"},
        {"ENDERECO_DESTINO", "AV SOL 1"},
    };
    // Everything is compared as text, so numbers and dates are checked in their displayed form;
    // the issue date reads day first.
    for (const auto& [name, value] : picanha) EXPECT_EQ(items->fieldByName(name).asString(), value) << name;
}

TEST_F(ItemTextsTest, CompositionTextScalesByTheCertificateComposition) {
    auto items = open(itemTextSql(ItemText::Composition));
    EXPECT_EQ(column(*items, "DESCRICAO"), (std::vector<std::string>{"ALCATRA BOVINA CONGELADA",
                                                                     "PICANHA BOVINA CONGELADA", "SEBO INDUSTRIAL"}));
    // Only the third product changes against the opening text: SEBO BOVINO at 30 becomes SEBO
    // INDUSTRIAL at 18, a factor of 0.6. The other two keep their weights of 25 and 40.
    EXPECT_EQ(column(*items, "PESO"), (std::vector<std::string>{"25", "40", "18"}));
    // The rows follow the product description and not the order number, which is why 801 stands
    // between two rows of 802.
    EXPECT_EQ(column(*items, "SEQUENCIAL_PEDIDO"), (std::vector<std::string>{"802", "801", "802"}));
    EXPECT_EQ(column(*items, "SEQUENCIAL_PRODUTO"), (std::vector<std::string>{"3", "1", "2"}));
    EXPECT_EQ(column(*items, "SIF"), (std::vector<std::string>{"1234", "1234", "1234"}));
}

TEST_F(ItemTextsTest, BatchTextTakesTheSifAndDatesOfTheBatches) {
    auto items = open(itemTextSql(ItemText::CompositionWithBatches));
    // The first product takes 2345 from its batch, where the composition text gives 1234 for all
    // three.
    EXPECT_EQ(column(*items, "SIF"), (std::vector<std::string>{"2345", "1234", "1234"}));
    EXPECT_EQ(column(*items, "QUANTIDADE"), (std::vector<std::string>{"1", "2", "1"}));
    EXPECT_EQ(column(*items, "producao_validade_produto"),
              (std::vector<std::string>(3, "PRODUÇÃO: 20/02/2026 VALIDADE: 20/02/2027")));
}

TEST_F(ItemTextsTest, SifListHoldsEveryLabellingPlant) {
    auto sif = open(kSifListSql);
    std::vector<std::string> values = column(*sif, "SIF");
    // Sorted here so that the check doesn't depend on the order in which the list returns its
    // rows.
    std::sort(values.begin(), values.end());
    EXPECT_EQ(values, (std::vector<std::string>{"1234", "2345"}));
    // With 802 out of the selection 2345 disappears, so that plant came in through order 802. The
    // open query doesn't follow the change, hence the second open.
    selectOrders({801});
    sif = open(kSifListSql);
    EXPECT_EQ(column(*sif, "SIF"), (std::vector<std::string>{"1234"}));
}

TEST_F(ItemTextsTest, OpeningTextTypesItsResultColumns) {
    // The statement is prepared but never executed: names and types of the columns are read from
    // the preparation alone.
    auto statement = testing_support::HostDatabase::instance().hostSession().prepare(itemTextSql(ItemText::Opening));
    std::map<std::string, sql::ColumnType> types;
    // Looking up a name missing from the map would add a default type instead of failing, so the
    // expectations below rely on exact column names.
    for (int i = 0; i < statement->columnCount(); ++i) types[statement->column(i).name] = statement->column(i).type;
    EXPECT_EQ(types["DESCRICAO"], sql::ColumnType::Text);
    EXPECT_EQ(types["DATA_EMISSAO"], sql::ColumnType::Date);
    EXPECT_EQ(types["HORA_LACRE"], sql::ColumnType::Text);
    EXPECT_EQ(types["NOTA_INI"], sql::ColumnType::Integer);
    EXPECT_EQ(types["PESO_TOTAL"], sql::ColumnType::Number);
    EXPECT_EQ(types["QUANTIDADE"], sql::ColumnType::Integer);
    EXPECT_EQ(types["NOTAS"], sql::ColumnType::Text);
    EXPECT_EQ(types["NUMERO_VOLUMES"], sql::ColumnType::Integer);
    // Counts the columns of the statement and not the map entries, so a column added or dropped is
    // noticed even when its type isn't checked above.
    EXPECT_EQ(statement->columnCount(), 41);
}

}  // namespace
}  // namespace quelm::host
