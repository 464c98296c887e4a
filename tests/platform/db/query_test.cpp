// A query's statement: parameters (shared names, positional names, typed
// binding, values lost when the text changes), open, execSql, prepare and
// persistent fields.
#include <gtest/gtest.h>

#include "db_fixture.h"
#include "platform/core/exceptions.h"

namespace quelm::db::testing {
namespace {

// Follows a query's statement from its text to its result: parameters are found in the text and
// given values, then open fetches rows or execSql runs a writing statement. A change of the text
// undoes this work, closing the query and dropping prepared state and parameter values, so values
// must be assigned again before the next open. Results of writes are checked through a second
// query or committedValue. The last tests turn to the fields, which can be defined before opening
// and hold each row's own values.
class QueryTest : public DbFixture {};

TEST_F(QueryTest, ParametersOfTheSameNameShareOneValue) {
    auto q = query(
        "SELECT COUNT(*) N FROM QUELM_VEN.PEDIDO\r\n"
        " WHERE ID_CLIENTE = :CLIENTE OR ID_PEDIDO = :cliente * 10");
    // CLIENTE and cliente differ only in case, so they make a single parameter.
    ASSERT_EQ(q->params().count(), 1);
    // With 1, the first condition finds orders 10 and 11 and the second finds 1 * 10 = 10 again; a
    // row that meets both counts once.
    q->paramByName("Cliente").setAsFloat(1);
    q->open();
    EXPECT_EQ(q->fieldByName("N").asInteger(), 2);  // orders 10 and 11
    q->close();
    q->paramByName("CLIENTE").setAsFloat(2);
    q->open();
    EXPECT_EQ(q->fieldByName("N").asInteger(), 1);  // order 20, found both ways
}

TEST_F(QueryTest, ChangingTheTextClosesTheQueryAndLosesParameterValues) {
    auto q = query("SELECT ID_PEDIDO FROM QUELM_VEN.PEDIDO\r\nWHERE ID_CLIENTE = :CLIENTE\r\n/* Clausula WHERE */");
    q->paramByName("CLIENTE").setAsInteger(1);
    q->open();
    EXPECT_EQ(q->recordCount(), 2);
    int closes = 0;
    q->afterClose = [&](Dataset&) { ++closes; };

    // indexOf gives a line number, here 2, so the insert at 3 puts the new condition after the
    // comment line.
    int marker = q->sql().indexOf("/* Clausula WHERE */");
    q->sql().insert(marker + 1, "AND SITUACAO = :SITUACAO");
    EXPECT_FALSE(q->active());
    EXPECT_EQ(closes, 1);
    // The list is rebuilt from the new text, in the order the names appear there.
    EXPECT_EQ(q->params().names(), (std::vector<std::string>{"CLIENTE", "SITUACAO"}));
    EXPECT_FALSE(q->paramByName("CLIENTE").bound());
    try {
        q->open();
        FAIL() << "opened with a parameter that lost its value";
    } catch (const EDatabaseError& e) {
        // The message starts with the query's name. Both parameters lack a value, and the first
        // one in the text is reported.
        EXPECT_STREQ(e.what(), "Q: No value for parameter 'CLIENTE'");
    }
    // A failed open leaves the query closed, so it can be opened again once the values are set.
    EXPECT_FALSE(q->active());
    q->paramByName("CLIENTE").setAsInteger(1);
    q->paramByName("SITUACAO").setAsString("F");
    q->open();
    EXPECT_EQ(q->recordCount(), 1);
    EXPECT_EQ(q->fieldByName("ID_PEDIDO").asInteger(), 11);
}

TEST_F(QueryTest, TypedBindingOfEveryKind) {
    auto insert = query(
        "INSERT INTO QUELM.CLIENTE (ID_CLIENTE, NOME, CIDADE, LIMITE, CADASTRO, FOTO)\r\n"
        "VALUES (:ID, :NOME, :CIDADE, :LIMITE, :CADASTRO, :FOTO)");
    insert->paramByName("ID").setAsInteger(50);
    insert->paramByName("NOME").setAsString("Épsilon");
    insert->paramByName("CIDADE").setValue(Variant("Três Lagoas"));  // its own type
    insert->paramByName("LIMITE").setAsFloat(12.25);
    // The whole part holds the day and the fraction the time: 14:30 is 14.5 / 24, about 0.604.
    insert->paramByName("CADASTRO").setAsDateTime(EncodeDate(2025, 2, 28) + EncodeTime(14, 30, 0));
    // The explicit length of 6 keeps the zero byte and the byte after it.
    insert->paramByName("FOTO").setAsBlob(std::string("\x89PNG\0\x01", 6));
    insert->execSql();
    EXPECT_EQ(insert->rowsAffected(), 1);

    auto q = query("SELECT NOME, CIDADE, LIMITE, CADASTRO, FOTO FROM QUELM.CLIENTE WHERE CADASTRO > :DESDE");
    q->paramByName("DESDE").setAsDate(EncodeDate(2025, 1, 1));
    q->open();
    // Only the new row is dated after 1 January 2025, so the other clients do not get in the way.
    ASSERT_EQ(q->recordCount(), 1);
    EXPECT_EQ(q->fieldByName("NOME").asString(), "Épsilon");
    EXPECT_EQ(q->fieldByName("CIDADE").asString(), "Três Lagoas");
    EXPECT_DOUBLE_EQ(q->fieldByName("LIMITE").asFloat(), 12.25);
    EXPECT_EQ(q->fieldByName("CADASTRO").asString(), "28/02/2025 14:30:00");
    EXPECT_EQ(q->fieldByName("FOTO").asBytes(), std::string("\x89PNG\0\x01", 6));
}

TEST_F(QueryTest, PositionalNamesAndEmptyTextAsNull) {
    auto key = query("SELECT NOME FROM QUELM.CLIENTE WHERE ID_CLIENTE = :1");
    key->paramByName("1").setAsString("2");  // a numeric key bound as text
    key->open();
    EXPECT_EQ(key->fieldByName("NOME").asString(), "Beta Carnes");

    auto all = query("SELECT ID_PEDIDO FROM QUELM_VEN.PEDIDO WHERE (:ID IS NULL OR ID_PEDIDO = :ID)");
    // Empty text is bound as Null. Both uses of :ID share it, so the IS NULL test holds for every
    // row and all three orders come back.
    all->paramByName("ID").setAsString("");  // empty means "all"
    all->open();
    EXPECT_EQ(all->recordCount(), 3);
}

TEST_F(QueryTest, ExecSqlWritesAndOpenNeedsAResult) {
    auto update = query("UPDATE QUELM.CLIENTE SET LIMITE = :LIMITE WHERE CIDADE = :CIDADE");
    update->paramByName("LIMITE").setAsFloat(999);
    update->paramByName("CIDADE").setAsString("Campo Grande");
    update->execSql();
    EXPECT_EQ(update->rowsAffected(), 2);
    // No transaction was started, so the update is already committed when execSql returns.
    EXPECT_EQ(committedValue("SELECT COUNT(*) FROM QUELM.CLIENTE WHERE LIMITE = 999").toInt(), 2);

    auto zero = query("UPDATE QUELM.CLIENTE SET LIMITE = 0");
    // Opening a statement that returns no rows must fail without running it, as the unchanged
    // limits below show.
    EXPECT_THROW(zero->open(), EDatabaseError);
    EXPECT_EQ(committedValue("SELECT COUNT(*) FROM QUELM.CLIENTE WHERE LIMITE = 0").toInt(), 1);  // only client 4, as before

    auto select = query("SELECT * FROM QUELM.CLIENTE");
    select->open();
    EXPECT_THROW(select->execSql(), EDatabaseError);  // the query is open
}

TEST_F(QueryTest, ExecSqlRunsAnonymousBlocksWithParameters) {
    auto block = query(
        "BEGIN\r\n"
        "  UPDATE QUELM.CLIENTE SET LIMITE = :LIMITE WHERE ID_CLIENTE = :ID;\r\n"
        "  DELETE QUELM_VEN.PEDIDO WHERE ID_CLIENTE = :ID;\r\n"
        "END;");
    // Parameters are found inside a block as well; ID is used twice but listed once.
    ASSERT_EQ(block->params().names(), (std::vector<std::string>{"LIMITE", "ID"}));
    block->paramByName("LIMITE").setAsFloat(999);
    block->paramByName("ID").setAsFloat(1);
    block->execSql();
    EXPECT_DOUBLE_EQ(committedValue("SELECT LIMITE FROM QUELM.CLIENTE WHERE ID_CLIENTE = 1").toDouble(), 999);
    // Both statements of the block ran: orders 10 and 11 of client 1 are gone and order 20 is
    // left.
    EXPECT_EQ(committedValue("SELECT COUNT(*) FROM QUELM_VEN.PEDIDO").toInt(), 1);
}

TEST_F(QueryTest, PrepareReportsErrorsOfTheText) {
    auto bad = query("SELECT NAO_EXISTE FROM QUELM.CLIENTE");
    // An unknown column shows up here, before any attempt to open, and the query does not count as
    // prepared.
    EXPECT_THROW(bad->prepare(), EDatabaseError);
    EXPECT_FALSE(bad->prepared());
    auto good = query("SELECT NOME FROM QUELM.CLIENTE");
    good->prepare();
    EXPECT_TRUE(good->prepared());
    // Adds a line to the text, and with that the earlier preparation no longer applies.
    good->sql().add("WHERE ID_CLIENTE = 1");
    EXPECT_FALSE(good->prepared());
}

TEST_F(QueryTest, PersistentFieldsKeepTheirPropertiesAcrossReopening) {
    auto q = query("SELECT ID_CLIENTE, NOME, LIMITE FROM QUELM.CLIENTE ORDER BY ID_CLIENTE");
    // Fields added before opening replace the automatic ones: ID_CLIENTE is selected below but
    // gets no field, and the order is that of the addField calls.
    Field& limite = q->addField("LIMITE");
    limite.displayFormat = ",0.00";
    q->addField("NOME", FieldType::String);
    q->open();
    EXPECT_EQ(q->fieldNames(), (std::vector<std::string>{"LIMITE", "NOME"}));
    EXPECT_EQ(limite.dataType(), FieldType::Float);  // taken from the column
    // The format groups thousands and keeps two decimals, so 1500.5 of client 1 becomes
    // "1.500,50".
    EXPECT_EQ(limite.displayText(), "1.500,50");
    q->close();
    EXPECT_EQ(q->fieldCount(), 2);
    EXPECT_TRUE(limite.isNull());  // a closed dataset reads nothing
    q->open();
    // It is the same object, not an equal one, so a reference taken before closing can still be
    // used after reopening.
    EXPECT_EQ(&q->fieldByName("LIMITE"), &limite);
    EXPECT_EQ(limite.displayFormat, ",0.00");

    q->close();
    q->addField("CIDADE");
    EXPECT_THROW(q->open(), EDatabaseError);  // not among the columns
    EXPECT_FALSE(q->active());
}

// Rows repeating a text (a lookup's name on every row of a list) each keep
// their own value: a change to one row leaves the others as they were read.
TEST_F(QueryTest, RowsRepeatingATextKeepTheirOwnValueWhenOneChanges) {
    auto q = query(
        "SELECT C.ID_CLIENTE, C.CIDADE, 'FRIGORIFICO VALE VERDE S/A - MATRIZ' EMPRESA\r\n"
        "  FROM QUELM.CLIENTE C ORDER BY C.ID_CLIENTE");
    // EMPRESA is a literal of the select, not a column of the table, so the change is kept in the
    // cache and never applied.
    q->setCachedUpdates(true);
    q->open();
    ASSERT_EQ(q->recordCount(), 4);
    q->first();
    q->edit();
    q->fieldByName("EMPRESA").setAsString("OUTRA EMPRESA DE TEXTO LONGO");
    q->fieldByName("CIDADE").setAsString("Corumbá");
    q->post();
    std::vector<std::string> rows;
    // Reads all the rows again after the post. Client 4 has no city, so its line starts with the
    // bar.
    for (q->first(); !q->eof(); q->next())
        rows.push_back(q->fieldByName("CIDADE").asString() + "|" + q->fieldByName("EMPRESA").asString());
    EXPECT_EQ(rows, (std::vector<std::string>{"Corumbá|OUTRA EMPRESA DE TEXTO LONGO",
                                              "Dourados|FRIGORIFICO VALE VERDE S/A - MATRIZ",
                                              "Campo Grande|FRIGORIFICO VALE VERDE S/A - MATRIZ",
                                              "|FRIGORIFICO VALE VERDE S/A - MATRIZ"}));
    // Both changed fields of client 1 return to the values read from the database.
    q->cancelUpdates();
    q->first();
    EXPECT_EQ(q->fieldByName("CIDADE").asString(), "Campo Grande");
    EXPECT_EQ(q->fieldByName("EMPRESA").asString(), "FRIGORIFICO VALE VERDE S/A - MATRIZ");
}

}  // namespace
}  // namespace quelm::db::testing
