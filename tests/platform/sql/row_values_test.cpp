// A query's rows read whole into one vector of values, row after row, as a
// dataset fetches them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "sql_fixture.h"

namespace quelm::sql::testing {
namespace {

class RowValuesTest : public SqlTest {
protected:
    RowValuesTest() {
        exec("CREATE TABLE QUELM_VEN.ORDEM_VENDA ("
             " ID_ORDEM_VENDA NUMBER(10) NOT NULL PRIMARY KEY,"
             " VALOR NUMBER(12,2),"
             " DESCRICAO VARCHAR2(60),"
             " CLIENTE VARCHAR2(60),"
             " DATA_CRIACAO DATE,"
             " ARQUIVO BLOB)");
    }

    void insert(int id, const Variant& value, const Variant& description, const Variant& customer,
                const Variant& created, const Variant& file) {
        exec("INSERT INTO QUELM_VEN.ORDEM_VENDA VALUES (:ID, :VALOR, :DESCRICAO, :CLIENTE, :DATA, :ARQUIVO)",
             {{"ID", id}, {"VALOR", value}, {"DESCRICAO", description}, {"CLIENTE", customer},
              {"DATA", created}, {"ARQUIVO", file}});
    }

    static std::string kinds(const std::vector<Variant>& row) {
        std::string out;
        for (const Variant& v : row) out += std::string(out.empty() ? "" : " ") + VarTypeName(v.type());
        return out;
    }
};

// Every kind of column reads as value() reads it: integers, decimals, texts,
// an empty text as Null, dates as dates and a blob's bytes as an ansiString.
TEST_F(RowValuesTest, EveryKindOfColumnReadsAsTheCurrentRowHoldsIt) {
    const TDateTime christmas = EncodeDate(2024, 12, 25);
    const std::string bytes("\xFF\x00\x01 arquivo", 11);
    insert(1, 10.5, "Primeira", "FRIGORIFICO VALE VERDE S/A - MATRIZ", christmas, Variant::ansiString(bytes));
    insert(2, Variant::null(), "", Variant::null(), Variant::null(), Variant::null());
    auto st = session_->prepare(
        "SELECT ID_ORDEM_VENDA, VALOR, DESCRICAO, CLIENTE, DATA_CRIACAO, ARQUIVO "
        "FROM QUELM_VEN.ORDEM_VENDA ORDER BY ID_ORDEM_VENDA");
    st->execute();
    std::vector<Variant> row;
    RepeatedTexts texts;
    ASSERT_TRUE(st->next());
    st->readValues(row, texts);
    ASSERT_EQ(row.size(), 6u);
    EXPECT_EQ(kinds(row), "Int64 Double UString UString Date String");
    EXPECT_EQ(row[0].toInt(), 1);
    EXPECT_EQ(row[1].toDouble(), 10.5);
    EXPECT_EQ(row[2].toString(), "Primeira");
    EXPECT_EQ(row[3].toString(), "FRIGORIFICO VALE VERDE S/A - MATRIZ");
    EXPECT_EQ(row[4].toDouble(), christmas);
    EXPECT_EQ(row[5].toString(), bytes);
    for (int i = 0; i < st->columnCount(); ++i) {
        EXPECT_EQ(row[i].type(), st->value(i).type()) << i;
        EXPECT_EQ(show(row[i]), show(st->value(i))) << i;
    }
    ASSERT_TRUE(st->next());
    st->readValues(row, texts);
    EXPECT_EQ(kinds(row), "Int64 Null Null Null Null Null");
    EXPECT_FALSE(st->next());
    EXPECT_THROW(st->readValues(row, texts), EDatabaseError);
}

// Rows read one after another into the same vector: each copy taken of a row
// keeps that row's values, whether a text repeats the row before, comes back
// after another one, changes only some of its bytes or gives way to Null.
TEST_F(RowValuesTest, CopiesOfEachRowKeepTheirOwnValuesAsTheNextRowsAreRead) {
    const std::string matriz = "FRIGORIFICO VALE VERDE S/A - MATRIZ";
    const std::string filial = "FRIGORIFICO VALE VERDE S/A - FILIAL";
    const std::vector<std::vector<std::string>> expected = {
        {"1", "Curto", matriz, "ab"},
        {"2", "Curto", matriz, "ab"},
        {"3", "Outro", filial, "ab\xFF"},
        {"4", "<null>", "<null>", "<null>"},
        {"5", "Curto", matriz, "ab"},
        {"6", "Curto", filial, "ab"},
    };
    for (const auto& r : expected) {
        const auto value = [](const std::string& s) { return s == "<null>" ? Variant::null() : Variant(s); };
        const Variant file = r[3] == "<null>" ? Variant::null() : Variant::ansiString(r[3]);
        insert(std::stoi(r[0]), Variant::null(), value(r[1]), value(r[2]), Variant::null(), file);
    }
    auto st = session_->prepare(
        "SELECT ID_ORDEM_VENDA, DESCRICAO, CLIENTE, ARQUIVO FROM QUELM_VEN.ORDEM_VENDA ORDER BY ID_ORDEM_VENDA");
    st->execute();
    std::vector<Variant> current;
    RepeatedTexts texts;
    std::vector<std::vector<Variant>> copies;
    while (st->next()) {
        st->readValues(current, texts);
        copies.push_back(current);
    }
    ASSERT_EQ(copies.size(), expected.size());
    // The customer of the fifth row is the first row's, kept once for both.
    EXPECT_EQ(copies[4][2].textView().data(), copies[0][2].textView().data());
    for (size_t i = 0; i < copies.size(); ++i) {
        std::vector<std::string> shown;
        for (const Variant& v : copies[i]) shown.push_back(show(v));
        EXPECT_EQ(shown, expected[i]) << "row " << i + 1;
    }
}

}  // namespace
}  // namespace quelm::sql::testing
