// SQL held as lines, the parameters read from it, and parameter lists.
#include <gtest/gtest.h>

#include "platform/core/exceptions.h"
#include "platform/core/format_settings.h"
#include "platform/db/lines.h"
#include "platform/db/param.h"
#include "platform/db/statement_text.h"

namespace quelm::db {
namespace {

TEST(LinesTest, EditsByIndexAndAsOneText) {
    Lines sql;
    int changes = 0;
    sql.onChange = [&] { ++changes; };
    sql.setText("SELECT *\r\nFROM T\n/* Clausula WHERE */\rORDER BY 1\r\n");
    ASSERT_EQ(sql.count(), 4);
    EXPECT_EQ(sql[2], "/* Clausula WHERE */");
    EXPECT_EQ(sql.indexOf("/* clausula where */"), 2);

    sql.insert(3, "WHERE A = :A");
    sql.remove(4);
    sql.set(0, "SELECT A");
    sql.add("FOR UPDATE");
    EXPECT_EQ(sql.text(), "SELECT A\r\nFROM T\r\n/* Clausula WHERE */\r\nWHERE A = :A\r\nFOR UPDATE\r\n");
    EXPECT_EQ(changes, 5);
    EXPECT_THROW(sql.remove(5), Exception);
    EXPECT_THROW(sql.insert(6, "x"), Exception);
    sql.clear();
    EXPECT_EQ(sql.text(), "");
}

TEST(LinesTest, NameValueLinesCompareNamesIgnoringCase) {
    Lines params;
    params.setText("SERVER NAME=prod\r\nUSER NAME=quelm\r\nDEFAULT COMPANY=12\r\nnot a pair");
    EXPECT_EQ(params.value("default company"), "12");
    EXPECT_EQ(params.value("LANGUAGE"), "");
    EXPECT_EQ(params.value("not a pair"), "");
    params.setValue("LANGUAGE", "2");
    params.setValue("user name", "outro");
    EXPECT_EQ(params[1], "user name=outro");
    EXPECT_EQ(params.value("LANGUAGE"), "2");
    params.setValue("SERVER NAME", "");
    EXPECT_EQ(params.indexOfName("SERVER NAME"), -1);
    EXPECT_EQ(params.count(), 4);
}

TEST(StatementTextTest, ParameterNamesSkipLiteralsCommentsAndAssignments) {
    struct Case {
        const char* sql;
        std::vector<std::string> names;
    } cases[] = {
        {"select * from t where a = :A and b = :b and c = :a", {"A", "b"}},
        {"where x = ':NOT' and y = :Y -- :C\n and /* :D */ z = \"Q:R\"", {"Y"}},
        {"select 'it''s :no' from dual where k = :KEY", {"KEY"}},
        {"begin v := :valor; x:=1; end;", {"valor"}},
        {"SELECT NOME FROM T WHERE ID = :1", {"1"}},
        {"select a::b, :ID_ORDEM_VENDA, :id_ordem_venda from dual", {"ID_ORDEM_VENDA"}},
        {"select to_char(sysdate, 'hh24:mi') from dual", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(parameterNamesOf(c.sql), c.names) << c.sql;
}

TEST(StatementTextTest, BlankStatementsHoldOnlyCommentsAndSpace) {
    EXPECT_TRUE(isBlankStatement(""));
    EXPECT_TRUE(isBlankStatement("  \r\n\t"));
    EXPECT_TRUE(isBlankStatement("/* nada a gravar */\r\n-- criterios ficam em memoria\r\n"));
    EXPECT_FALSE(isBlankStatement("select 1 from quelm.config_quelm"));
    EXPECT_FALSE(isBlankStatement("/* a */ delete t"));
    EXPECT_FALSE(isBlankStatement("''"));
}

TEST(ParamsTest, ReparsingTheTextLosesValues) {
    Params params;
    params.parseSql("select * from t where a = :A and b = :B");
    params.paramByName("a").setAsInteger(7);
    params.paramByName("B").setAsString("x");
    Params saved = params;

    params.parseSql("select * from t where a = :A and c = :C");
    ASSERT_EQ(params.count(), 2);
    EXPECT_FALSE(params.paramByName("A").bound());
    EXPECT_TRUE(params.paramByName("A").value().isEmpty());

    params.assignValues(saved);
    EXPECT_EQ(params.paramByName("A").asInteger(), 7);
    EXPECT_FALSE(params.paramByName("C").bound());
    try {
        params.paramByName("B");
        FAIL() << "B is no longer a parameter";
    } catch (const EDatabaseError& e) {
        EXPECT_STREQ(e.what(), "Parameter 'B' not found");
    }
}

TEST(ParamsTest, DeclaredTypeConvertsTheValueWhenBound) {
    ScopedFormatSettings brazil;
    Param p("VALOR");
    p.setValue(Variant("12,5"));
    EXPECT_EQ(p.dataType(), FieldType::String);  // its own type
    p.setDataType(FieldType::Float);             // retyped at run time
    EXPECT_EQ(p.boundValue().type(), VarType::Double);
    EXPECT_DOUBLE_EQ(p.boundValue().toDouble(), 12.5);

    Param d("DATA");
    d.setDataType(FieldType::DateTime);
    d.setValue(Variant("31/12/2024"));
    EXPECT_EQ(d.boundValue().type(), VarType::Date);
    EXPECT_DOUBLE_EQ(d.boundValue().toDateTime(), EncodeDate(2024, 12, 31));

    Param bad("N");
    bad.setDataType(FieldType::Integer);
    bad.setValue(Variant("doze"));
    EXPECT_THROW(bad.boundValue(), EConvertError);

    Param empty("ID_INVOICE");
    empty.setAsString("");
    EXPECT_TRUE(empty.boundValue().isNull());  // an empty text is Null

    Param cleared("X");
    cleared.setAsFloat(3);
    cleared.clear();
    EXPECT_TRUE(cleared.bound());
    EXPECT_EQ(cleared.dataType(), FieldType::Float);
    EXPECT_TRUE(cleared.isNull());
}

}  // namespace
}  // namespace quelm::db
