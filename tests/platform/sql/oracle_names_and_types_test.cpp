// Names, parameters, DDL and result-column types of the Oracle layer.
#include <gtest/gtest.h>

#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "sql_fixture.h"

namespace quelm::sql::testing {
namespace {

// Checks how the layer resolves names, describes parameters and result columns, converts stored
// values and reports errors. The constructor creates one table with columns of several Oracle
// types, a sequence and a single row; the tests read, change or extend these. Many checks look
// only at a prepared statement, since column names, column types and unknown names must be settled
// before it runs. Tests that replace the clock or register a host program undo that themselves,
// because the fixture does not.
class NamesAndTypesTest : public SqlTest {
protected:
    NamesAndTypesTest() {
        exec("CREATE TABLE QUELM_VEN.ORDEM_VENDA ("
             " ID_ORDEM_VENDA NUMBER(10) NOT NULL PRIMARY KEY,"
             " CODIGO_EMPRESA NUMBER(4),"
             " DESCRICAO VARCHAR2(60),"
             " VALOR NUMBER(12,2),"
             " DATA_CRIACAO DATE DEFAULT SYSDATE,"
             " OBSERVACAO CLOB,"
             " ARQUIVO BLOB,"
             " SITUACAO CHAR(1))");
        // Starting at 10 keeps the generated ids clear of the row with id 1 and gives the sequence
        // test a known first value.
        exec("create sequence quelm_ven.sq_ordem_venda start with 10");
        // The columns are listed so that DATA_CRIACAO takes its default and the CLOB and BLOB stay
        // null.
        exec("INSERT INTO QUELM_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, CODIGO_EMPRESA, DESCRICAO, VALOR, SITUACAO) "
             "VALUES (1, 2, 'Primeira', 10.5, 'A')");
    }
};

TEST_F(NamesAndTypesTest, SchemaQualifiedNamesInAnyCaseReachOneTable) {
    // The four queries name one table in mixed case, through an alias, by its bare name and with
    // the full schema prefix on the column.
    EXPECT_EQ(text("select descricao from Quelm_Ven.Ordem_Venda"), "Primeira");
    EXPECT_EQ(text("SELECT o.DESCRICAO FROM QUELM_VEN.ORDEM_VENDA o"), "Primeira");
    EXPECT_EQ(text("SELECT ordem_venda.descricao FROM quelm_ven.ordem_venda"), "Primeira");
    EXPECT_EQ(text("SELECT quelm_ven.ordem_venda.descricao FROM quelm_ven.ordem_venda"), "Primeira");
}

TEST_F(NamesAndTypesTest, ResultColumnsComeBackUpperCaseUnlessQuoted) {
    // A plain column and an unquoted alias come back in upper case, while the quoted alias keeps
    // its spelling. An expression without an alias is named by its own text in upper case with the
    // blanks removed, so nvl(valor, 0) gives NVL(VALOR,0).
    auto st = session_->prepare(
        "select id_ordem_venda, descricao nome, sysdate \"Data\", nvl(valor, 0), 1+1 from quelm_ven.ordem_venda");
    ASSERT_EQ(st->columnCount(), 5);
    EXPECT_EQ(st->column(0).name, "ID_ORDEM_VENDA");
    EXPECT_EQ(st->column(1).name, "NOME");
    EXPECT_EQ(st->column(2).name, "Data");
    EXPECT_EQ(st->column(3).name, "NVL(VALOR,0)");
    EXPECT_EQ(st->column(4).name, "1+1");
}

TEST_F(NamesAndTypesTest, NvlOfABoundValueWithAnIntegerDefaultIsANumber) {
    // The type of :V is not known at prepare time, so the integer default must not make the column
    // an integer, or 59.5 would not fit. In the second column both operands are integers, and the
    // type can stay Integer.
    auto st = session_->prepare("SELECT NVL(:V, 0) A, NVL(ID_ORDEM_VENDA, 0) B FROM QUELM_VEN.ORDEM_VENDA");
    EXPECT_EQ(st->column(0).type, ColumnType::Number);
    EXPECT_EQ(st->column(1).type, ColumnType::Integer);
    // One prepared statement is bound and run twice; the null in the second round selects the
    // default 0.
    for (const Variant& bound : {Variant(59.5), Variant::null()}) {
        st->bind("V", bound);
        st->execute();
        ASSERT_TRUE(st->next());
        EXPECT_EQ(st->value(0).toDouble(), bound.isNull() ? 0 : 59.5);
    }
}

TEST_F(NamesAndTypesTest, UnknownNamesAreOracleErrors) {
    // The first case fails because a quoted name keeps its lower case and the column is stored as
    // DESCRICAO. In the case without FROM, quelm_ven reads as an alias and the dot after it cannot
    // continue the list, so the missing keyword is what gets reported.
    struct Case {
        const char* sql;
        int code;
    } cases[] = {
        {"select \"descricao\" from quelm_ven.ordem_venda", 904},
        {"select nada from quelm_ven.ordem_venda", 904},
        {"select o.nada from quelm_ven.ordem_venda o", 904},
        {"select * from quelm_ven.nao_existe", 942},
        {"select quelm_ven.sq_nao_existe.nextval from dual", 2289},
        {"select descricao quelm_ven.ordem_venda", 923},
        {"selec 1 from dual", 900},
        {"select (1 from dual", 907},
    };
    for (const Case& c : cases) {
        try {
            session_->prepare(c.sql);
            ADD_FAILURE() << "no error for: " << c.sql;
        } catch (const EDatabaseError& e) {
            EXPECT_EQ(e.code(), c.code) << c.sql << " -> " << e.what();
            // A search limited to position 0 checks that the message starts with the Oracle
            // prefix.
            EXPECT_EQ(std::string(e.what()).rfind("ORA-", 0), 0u) << e.what();
        }
    }
}

TEST_F(NamesAndTypesTest, ErrorsNameTheConstructAndItsPosition) {
    try {
        // The line break puts the refused construct at the start of the second line, so the
        // reported position must count line breaks and start from 1.
        session_->prepare("select 1 from dual\nconnect by level < 3");
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.code(), 3001);
        EXPECT_NE(std::string(e.what()).find("CONNECT BY"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("line 2, column 1"), std::string::npos) << e.what();
    }
}

TEST_F(NamesAndTypesTest, ParametersAreDistinctNamesInOrderOfFirstUse) {
    auto st = session_->prepare(
        "select descricao from quelm_ven.ordem_venda where id_ordem_venda = :ID and :empresa = codigo_empresa "
        "and id_ordem_venda = :id");
    // :ID and :id are one parameter, so two names remain from three uses, both given in upper
    // case.
    EXPECT_EQ(st->parameterNames(), (std::vector<std::string>{"ID", "EMPRESA"}));
    st->bind("id", 1);
    // The name may be given with its colon and in either case; a name the statement does not
    // contain throws.
    st->bind(":EMPRESA", 2);
    st->execute();
    ASSERT_TRUE(st->next());
    EXPECT_EQ(st->value(0).toString(), "Primeira");
    EXPECT_FALSE(st->next());
    EXPECT_THROW(st->bind("outro", 1), EDatabaseError);

    // Numbers act as names too: :1 appears twice and is still a single parameter.
    auto numbered = session_->prepare("select :1 || :2 || :1 from dual");
    EXPECT_EQ(numbered->parameterNames(), (std::vector<std::string>{"1", "2"}));
}

TEST_F(NamesAndTypesTest, EmptyTextIsNull) {
    // The rule is checked for a literal, for a bound value and for a value stored in a column,
    // where NVL must then return its default.
    EXPECT_EQ(text("select count(*) from dual where '' is null"), "1");
    EXPECT_EQ(text("select count(*) from dual where :p is null", {{"p", ""}}), "1");
    exec("update quelm_ven.ordem_venda set descricao = :d", {{"d", ""}});
    EXPECT_EQ(text("select nvl(descricao, 'vazio') from quelm_ven.ordem_venda"), "vazio");
}

TEST_F(NamesAndTypesTest, DeclaredTypesDescribeTheColumns) {
    auto st = session_->prepare("select * from quelm_ven.ordem_venda");
    ASSERT_EQ(st->columnCount(), 8);
    // Whole-number columns have scale 0 and come back as Integer, whereas NUMBER(12,2) is a
    // Number. Columns that are not numeric report scale -1 and precision 0, and the size is filled
    // only for text with a declared length, so the CLOB has 0.
    struct Expect {
        const char* name;
        ColumnType type;
        int precision, scale, size;
    } expected[] = {
        {"ID_ORDEM_VENDA", ColumnType::Integer, 10, 0, 0}, {"CODIGO_EMPRESA", ColumnType::Integer, 4, 0, 0},
        {"DESCRICAO", ColumnType::Text, 0, -1, 60},        {"VALOR", ColumnType::Number, 12, 2, 0},
        {"DATA_CRIACAO", ColumnType::Date, 0, -1, 0},      {"OBSERVACAO", ColumnType::Text, 0, -1, 0},
        {"ARQUIVO", ColumnType::Blob, 0, -1, 0},            {"SITUACAO", ColumnType::Text, 0, -1, 1},
    };
    for (int i = 0; i < 8; ++i) {
        const ColumnInfo& c = st->column(i);
        EXPECT_EQ(c.name, expected[i].name);
        EXPECT_EQ(c.type, expected[i].type) << c.name;
        EXPECT_EQ(c.precision, expected[i].precision) << c.name;
        EXPECT_EQ(c.scale, expected[i].scale) << c.name;
        EXPECT_EQ(c.size, expected[i].size) << c.name;
        // A column taken straight from a table also reports its origin, with the schema in front
        // of the table name.
        EXPECT_EQ(c.table, "QUELM_VEN.ORDEM_VENDA");
        EXPECT_EQ(c.column, expected[i].name);
    }
}

TEST_F(NamesAndTypesTest, ExpressionColumnsAreTyped) {
    // Date arithmetic decides two of the types: a date plus 1 is still a date, but one date minus
    // another is a number of days.
    auto st = session_->prepare(
        "select sysdate, quelm_ven.sq_ordem_venda.nextval, nvl(valor, 0), descricao || 'x', "
        "trunc(data_criacao) + 1, data_criacao - data_criacao, count(*) over (), to_char(sysdate, 'YYYY') "
        "from quelm_ven.ordem_venda");
    ColumnType expected[] = {ColumnType::Date,   ColumnType::Number, ColumnType::Number, ColumnType::Text,
                             ColumnType::Date,   ColumnType::Number, ColumnType::Integer, ColumnType::Text};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(st->column(i).type, expected[i]) << st->column(i).name;
}

TEST_F(NamesAndTypesTest, DatesAreDaysSince1899AndDefaultToSysdate) {
    // The extra 400 milliseconds are there to be lost: a DATE keeps whole seconds, so the default
    // stores 10:30:15.
    SetClockForTesting(EncodeDate(2026, 3, 14) + EncodeTime(10, 30, 15, 400));
    exec("insert into quelm_ven.ordem_venda (id_ordem_venda) values (2)");
    Variant d = value("select data_criacao from quelm_ven.ordem_venda where id_ordem_venda = 2");
    EXPECT_EQ(d.type(), VarType::Date);
    // The tolerance of 1e-9 days is less than a tenth of a millisecond, so a fraction of a second
    // left in the value would fail the check.
    EXPECT_NEAR(d.toDouble(), EncodeDate(2026, 3, 14) + EncodeTime(10, 30, 15), 1e-9);
    EXPECT_EQ(show(value("select trunc(sysdate) - 1 from dual")),
              show(Variant::date(EncodeDate(2026, 3, 13))));
    ClearClockForTesting();
}

TEST_F(NamesAndTypesTest, SysdateReadsTheClockOfTheSessionsOptions) {
    SessionOptions options;
    // This clock belongs to one session only, which lets the test compare it with session_, opened
    // without one.
    options.clock = [] { return EncodeDate(2031, 7, 9) + EncodeTime(23, 59, 58, 700); };
    auto server = db_.database().openSession(options);
    // A DATE holds whole seconds: 23:59:58.700 reads 23:59:59.
    const std::string expected = show(Variant::date(EncodeDate(2031, 7, 9) + EncodeTime(23, 59, 59)));
    EXPECT_EQ(show(queryValue(*server, "select sysdate from dual")), expected);
    EXPECT_EQ(show(queryValue(*server, "select current_date from dual")), expected);
    // A column's DEFAULT SYSDATE is the clock of the session that inserts.
    server->execute("insert into quelm_ven.ordem_venda (id_ordem_venda) values (3)");
    // The row is read through the other session, yet it shows the time of the session that
    // inserted it, since the default is worked out at insert.
    EXPECT_EQ(show(value("select data_criacao from quelm_ven.ordem_venda where id_ordem_venda = 3")), expected);
    // A session opened without a clock keeps the system clock.
    SetClockForTesting(EncodeDate(2026, 3, 14) + EncodeTime(10, 0, 0));
    // The session without a clock of its own follows the replaced test clock, so its answer is the
    // 2026 time and not the 2031 one.
    EXPECT_EQ(show(value("select sysdate from dual")),
              show(Variant::date(EncodeDate(2026, 3, 14) + EncodeTime(10, 0, 0))));
    ClearClockForTesting();
}

TEST_F(NamesAndTypesTest, SequencesGiveIncreasingValuesAndCurrval) {
    // CURRVAL has no value until the session has drawn one with NEXTVAL, so asking first is an
    // error.
    EXPECT_THROW(value("select quelm_ven.sq_ordem_venda.currval from dual"), EDatabaseError);
    EXPECT_EQ(value("SELECT QUELM_VEN.SQ_ORDEM_VENDA.NEXTVAL SEQUENCIAL FROM DUAL").toInt64(), 10);
    EXPECT_EQ(value("SELECT QUELM_VEN.SQ_ORDEM_VENDA.NEXTVAL SEQUENCIAL FROM DUAL").toInt64(), 11);
    EXPECT_EQ(value("select quelm_ven.sq_ordem_venda.currval from dual").toInt64(), 11);
    // A rolled-back increment is not handed out again.
    session_->startTransaction();
    EXPECT_EQ(value("select quelm_ven.sq_ordem_venda.nextval from dual").toInt64(), 12);
    session_->rollback();
    // The value 12 was drawn inside the rolled-back transaction and stays used up; the next one is
    // 13, and the insert after it stores 14.
    EXPECT_EQ(value("select quelm_ven.sq_ordem_venda.nextval from dual").toInt64(), 13);
    exec("insert into quelm_ven.ordem_venda (id_ordem_venda) values (quelm_ven.sq_ordem_venda.nextval)");
    EXPECT_EQ(text("select max(id_ordem_venda) from quelm_ven.ordem_venda"), "14");
}

TEST_F(NamesAndTypesTest, UnqualifiedNamesAreFoundInTheUsersSchema) {
    exec("CREATE TABLE QUELM.CONFIG_QUELM (CALCULO_FATURAMENTO VARCHAR2(10))");
    exec("CREATE SEQUENCE QUELM.SQ_TESTE START WITH 5");
    // The session's user is QUELM, so a bare name finds that schema's table, then its sequence
    // and, further down, a host program.
    exec("insert into config_quelm values ('METODO_C')");
    EXPECT_EQ(text("select calculo_faturamento from config_quelm"), "METODO_C");
    EXPECT_EQ(text("select sq_teste.nextval from dual"), "5");
    HostProgramInfo dobro;
    dobro.resultType = ColumnType::Integer;
    dobro.call = [](Session&, std::vector<Variant>& args) { return Variant(args.at(0).toInt64() * 2); };
    registerHostProgram("QUELM.DOBRO", dobro);
    // The bare and the qualified name reach the same program in one statement: 21 gives 42 and 1
    // gives 2.
    EXPECT_EQ(text("select dobro(21), quelm.dobro(1) from dual"), "42|2");
    unregisterHostProgram("QUELM.DOBRO");
    // Another user's session does not see QUELM's unqualified names.
    SessionOptions other;
    // With another user name, the bare table name is looked up in a different schema and prepare
    // must fail.
    other.userName = "OUTRO";
    auto session = db_.database().openSession(other);
    EXPECT_THROW(session->prepare("select calculo_faturamento from config_quelm"), EDatabaseError);
    EXPECT_EQ(queryValue(*session, "select user from dual").toString(), "OUTRO");
}

TEST_F(NamesAndTypesTest, ViewsAndIndexesAreCreatedWithTypedColumns) {
    exec("CREATE INDEX QUELM_VEN.IX_OV_EMPRESA ON QUELM_VEN.ORDEM_VENDA (CODIGO_EMPRESA)");
    // The view computes two of its columns, so their types cannot be copied from the table and
    // have to follow from the expressions: Date for the shifted day and Text for the joined
    // description.
    exec("CREATE OR REPLACE VIEW QUELM_VEN.V_ORDEM AS SELECT ID_ORDEM_VENDA, TRUNC(DATA_CRIACAO) + 1 DIA, "
         "DESCRICAO || '!' NOME FROM QUELM_VEN.ORDEM_VENDA");
    auto st = session_->prepare("select * from quelm_ven.v_ordem");
    ASSERT_EQ(st->columnCount(), 3);
    EXPECT_EQ(st->column(0).type, ColumnType::Integer);
    EXPECT_EQ(st->column(1).type, ColumnType::Date);
    EXPECT_EQ(st->column(2).type, ColumnType::Text);
    EXPECT_EQ(text("select nome from quelm_ven.v_ordem"), "Primeira!");
}

TEST_F(NamesAndTypesTest, ConstraintsGiveOracleErrors) {
    try {
        // Id 1 was inserted by the constructor, so this breaks the primary key and must give
        // Oracle's unique constraint number, 1.
        exec("insert into quelm_ven.ordem_venda (id_ordem_venda) values (1)");
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.code(), 1);
    }
    try {
        // Leaving out the id puts a null in a NOT NULL column. The message must name schema, table
        // and column, each in its own quotes.
        exec("insert into quelm_ven.ordem_venda (descricao) values ('x')");
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.code(), 1400);
        EXPECT_NE(std::string(e.what()).find("\"QUELM_VEN\".\"ORDEM_VENDA\".\"ID_ORDEM_VENDA\""), std::string::npos)
            << e.what();
    }
}

TEST_F(NamesAndTypesTest, StoredValuesFollowTheColumnsSizeScaleAndPrecision) {
    // Each value sits on a limit: 10.005 rounds up to 10.01 at scale 2, 60 characters just fill
    // the column, and 0.4 / 86400 of a day is 0.4 seconds, which a DATE drops.
    exec("update quelm_ven.ordem_venda set valor = :v, descricao = :d, data_criacao = :dt",
         {{"v", 10.005}, {"d", std::string(60, 'x')}, {"dt", Variant::date(EncodeDate(2026, 3, 14) + 0.5 + 0.4 / 86400)}});
    EXPECT_EQ(text("select valor, length(descricao), to_char(data_criacao, 'HH24:MI:SS') from quelm_ven.ordem_venda"),
              "10.01|60|12:00:00");
    EXPECT_NEAR(value("select data_criacao from quelm_ven.ordem_venda").toDouble(), EncodeDate(2026, 3, 14) + 0.5, 1e-9);
    // Each case goes past a limit: 61 characters for 60, then 4 + 57 = 61 built by an expression,
    // eleven whole digits where NUMBER(12,2) has room for ten, and 10000 for four digits. The last
    // one is text that is no number at all.
    struct Case {
        const char* sql;
        Params params;
        int code;
    } cases[] = {
        {"update quelm_ven.ordem_venda set descricao = :d", {{"d", std::string(61, 'y')}}, 12899},
        {"update quelm_ven.ordem_venda set descricao = 'Ação' || rpad('x', 57, 'x')", {}, 12899},
        {"update quelm_ven.ordem_venda set valor = 12345678901", {}, 1438},
        {"insert into quelm_ven.ordem_venda (id_ordem_venda, codigo_empresa) values (5, 10000)", {}, 1438},
        {"update quelm_ven.ordem_venda set valor = 'abc'", {}, 1722},
    };
    for (const Case& c : cases) {
        try {
            exec(c.sql, c.params);
            ADD_FAILURE() << "no error for " << c.sql;
        } catch (const EDatabaseError& e) {
            EXPECT_EQ(e.code(), c.code) << c.sql << " -> " << e.what();
        }
    }
    try {
        exec("update quelm_ven.ordem_venda set descricao = :d", {{"d", std::string(61, 'y')}});
    } catch (const EDatabaseError& e) {
        // For text that is too long, the message also gives the actual and the allowed length, so
        // the bound 61 characters must show up in it.
        EXPECT_NE(std::string(e.what()).find("\"QUELM_VEN\".\"ORDEM_VENDA\".\"DESCRICAO\" (actual: 61, maximum: 60)"),
                  std::string::npos)
            << e.what();
    }
    // A failed statement changes nothing.
    EXPECT_EQ(text("select valor, length(descricao) from quelm_ven.ordem_venda"), "10.01|60");
}

// A program called on every row of a statement answers for each row; one
// registered again under its name answers from the statement's next run on.
TEST_F(NamesAndTypesTest, AProgramRegisteredAgainAnswersFromTheNextRunOn) {
    // The destructor removes the program even when a query below throws, so the registration
    // cannot leak into another test.
    struct Registered {
        ~Registered() { unregisterHostProgram("QUELM.TESTE_FATOR"); }
    } registered;
    // Builds a program that multiplies its argument by a fixed factor. The factor is captured by
    // value, since the program is called long after this function has returned.
    const auto factor = [](int64_t by) {
        HostProgramInfo info;
        info.resultType = ColumnType::Integer;
        info.call = [by](Session&, std::vector<Variant>& args) { return Variant(args.at(0).toInt64() * by); };
        return info;
    };
    // With companies 2 and 3 in the table the program is called on two rows with different
    // arguments, so an answer reused from the first row would show.
    exec("INSERT INTO QUELM_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, CODIGO_EMPRESA) VALUES (2, 3)");
    const std::string sql = "select quelm.teste_fator(codigo_empresa) from quelm_ven.ordem_venda order by 1";
    registerHostProgram("QUELM.TESTE_FATOR", factor(10));
    EXPECT_EQ(text(sql), "20;30");
    // The name is registered again without being removed first, and the same SQL text runs once
    // more. A program or result kept from the first run would give 20;30 again instead of 200;300.
    registerHostProgram("QUELM.TESTE_FATOR", factor(100));
    EXPECT_EQ(text(sql), "200;300");
}

}  // namespace
}  // namespace quelm::sql::testing
