// Oracle constructs run on the SQLite file: a table of texts, bind values and
// the rows Oracle gives for them.
#include <gtest/gtest.h>

#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "sql_fixture.h"

namespace quelm::sql::testing {
namespace {

// Gives each test the same five small tables and a stopped clock, so that the expected rows can be
// worked out by hand from the inserts below. GoogleTest builds a new fixture object per test, so
// the constructor runs before each one and the destructor after it. A test then hands a statement
// and its binds to text(), or to rows() where an error is expected, and compares the outcome with
// a literal. Those literals depend on these exact rows: a changed insert shifts counts, sums and
// join results in several tests at once.
class ConstructsTest : public SqlTest {
protected:
    ConstructsTest() {
        // SYSDATE follows this clock, so results that depend on today stay fixed: TRUNC(SYSDATE) +
        // 30 is 19/04/2026. The time is not midnight, which lets a test tell SYSDATE from
        // TRUNC(SYSDATE).
        SetClockForTesting(EncodeDate(2026, 3, 20) + EncodeTime(15, 45, 10, 0));
        exec("CREATE TABLE QUELM_FIS.EMPRESA (CODIGO_EMPRESA NUMBER(4) PRIMARY KEY, RAZAO_SOCIAL VARCHAR2(60),"
             " UF CHAR(2), SIF NUMBER(6), LOGOTIPO BLOB)");
        exec("CREATE TABLE QUELM_FIS.FILIAL (CODIGO_EMPRESA NUMBER(4), CODIGO_EMPRESA_FILIAL NUMBER(4))");
        exec("CREATE TABLE QUELM_VEN.PEDIDO (SEQUENCIAL_PEDIDO NUMBER(10) PRIMARY KEY, CODIGO_EMPRESA NUMBER(4),"
             " DATA_EMISSAO DATE, VALOR NUMBER(12,2), SITUACAO CHAR(1), OBS VARCHAR2(100))");
        exec("CREATE TABLE QUELM_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM NUMBER(10) PRIMARY KEY,"
             " SEQUENCIAL_PEDIDO NUMBER(10), PRODUTO VARCHAR2(20), PESO NUMBER(10,3), QUANTIDADE NUMBER(6))");
        exec("CREATE TABLE QUELM_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO NUMBER(10), PLACA_VEICULO VARCHAR2(8),"
             " PLACA_CARRETA VARCHAR2(8), DATA_SAIDA DATE)");
        exec("insert into quelm_fis.empresa (codigo_empresa, razao_social, uf, sif) values (1, 'Alfa Carnes', 'SP', 1234)");
        // SIF is left out and stays Null. The condition sif(+) > 1000 is then unknown for this
        // row, which is why item 103 comes back with a Null razao_social in the outer join test.
        exec("insert into quelm_fis.empresa (codigo_empresa, razao_social, uf) values (2, 'Beta Alimentos', 'RS')");
        exec("insert into quelm_fis.empresa (codigo_empresa, razao_social, uf, sif) values (5, 'Gama Frigorífico', 'MT', 77)");
        // Puts 5 under 1. The head company query in the Rownum test finds this row for bind 5 and
        // answers 1; for bind 2 it finds nothing here and falls through to EMPRESA.
        exec("insert into quelm_fis.filial values (1, 5)");
        // The time of day matters: subtracting 13/03/2026 from this date gives 1.4375, one day
        // plus 10.5 hours out of 24.
        exec("insert into quelm_ven.pedido values (10, 1, to_date('14/03/2026 10:30', 'DD/MM/YYYY HH24:MI'), 100.50, 'F', 'Urgente')");
        // This date is midnight and equals TRUNC(SYSDATE) - 5, so a strict "less than" against
        // that value must leave the row out. The Null OBS satisfies neither LIKE nor NOT LIKE.
        exec("insert into quelm_ven.pedido values (11, 1, to_date('15/03/2026', 'DD/MM/YYYY'), 200, 'A', null)");
        // OBS holds both LIKE wildcards as plain characters, so the ESCAPE case has something to
        // match literally.
        exec("insert into quelm_ven.pedido values (12, 2, DATE '2026-01-01', 0.5, 'F', 'a_b%c')");
        // The Null date, value and status exercise Null handling, and no item refers to this row,
        // so it is the one that an outer join to ITEM_PEDIDO must keep with Nulls.
        exec("insert into quelm_ven.pedido values (13, 5, null, null, null, 'Ação')");
        exec("insert into quelm_ven.item_pedido values (100, 10, 'COSTELA', 10.5, 2)");
        exec("insert into quelm_ven.item_pedido values (101, 10, 'PICANHA', 3.25, 1)");
        exec("insert into quelm_ven.item_pedido values (102, 11, 'COSTELA', 7, 3)");
        // The Null PESO is skipped by SUM, giving 10.5 + 3.25 + 7 = 20.75, and it sorts ahead of
        // the other weights under NULLS FIRST.
        exec("insert into quelm_ven.item_pedido values (103, 12, 'ACEM', null, 1)");
        // The empty PLACA_CARRETA must read back as Null, as in Oracle. The concatenation test
        // relies on it: DECODE finds the Null and leaves the slash out, giving ABC1234 alone.
        exec("insert into quelm_ven.romaneio values (1, 'ABC1234', '', to_date('14/03/2026 08:05', 'DD/MM/YYYY HH24:MI'))");
        exec("insert into quelm_ven.romaneio values (2, 'XYZ9876', 'CAR0001', null)");
    }
    // The clock is set outside this object, so it must be released here; otherwise later tests in
    // the same process would still see the pinned moment.
    ~ConstructsTest() override { ClearClockForTesting(); }
};

// One statement with its binds by name and the whole result as a single string. Row order is part
// of the comparison, so a case that returns several rows needs an ORDER BY or another fixed order.
// An empty expected string means that no row came back, since a lone Null would show as <null>.
// Numbers appear with a decimal point here, while text made inside the SQL uses the session's
// decimal comma: 13.5 is a number and 2,5 is text.
struct Case {
    const char* sql;
    Params params;
    const char* expected;  // rows "a|b;c|d", Null as <null>
};

// Separates an aggregate over no rows, which still returns one row holding 0, from a plain select
// over no rows, which returns nothing. TO_CHAR without a mask must fall back to DD/MM/YYYY.
TEST_F(ConstructsTest, PseudoColumnsAndDual) {
    std::vector<Case> cases = {
        {"select user \"USER\" from dual", {}, "QUELM"},
        {"select trim(user) from dual", {}, "QUELM"},
        {"SELECT TO_CHAR(SYSDATE, 'DD/MM/YYYY HH24:MI:SS') \"Data\" FROM DUAL", {}, "20/03/2026 15:45:10"},
        {"select to_char(trunc(sysdate)) from dual", {}, "20/03/2026"},
        {"select 1 from quelm.dual", {}, "1"},
        {"select count(*) from dual where 1 = 0", {}, "0"},
        {"select rpad(' ', 2) conector, rpad(' ', 30) campo from dual where 1 = 0", {}, ""},
    };
    // EXPECT_EQ does not stop the test, so the remaining cases still run after a mismatch, and the
    // streamed SQL tells which case failed.
    for (const Case& c : cases) EXPECT_EQ(text(c.sql, c.params), c.expected) << c.sql;
}

// ROWNUM numbers rows as they pass the other conditions and before ORDER BY. With uf = 'RS' the
// second company is therefore row 1 and is returned. Asking for rownum = 2 returns nothing: the
// first candidate gets number 1 and is rejected, so the next one is offered number 1 again. To
// take the top rows of a sorted list, the sort has to sit in an inner query, as in the case that
// expects 5;2.
TEST_F(ConstructsTest, Rownum) {
    // The limit may be a bind and may arrive as text: "1" has to act as the number 1. In the head
    // company query both branches of the UNION ALL return a row for 5, first 1 from FILIAL and
    // then 5 from EMPRESA, so the answer 1 depends on the first branch being read first.
    std::vector<Case> cases = {
        {"select codigo_empresa from quelm_fis.empresa where rownum = 1 and uf = 'RS'", {}, "2"},
        {"select codigo_empresa from quelm_fis.empresa where rownum <= 2 order by 1", {}, "1;2"},
        {"select codigo_empresa from quelm_fis.empresa where uf <> 'SP' and rownum < 2", {}, "2"},
        {"select codigo_empresa from quelm_fis.empresa where rownum = 2", {}, ""},
        {"select codigo_empresa from quelm_fis.empresa where rownum <= :n order by 1", {{"n", 2}}, "1;2"},
        {"select codigo_empresa from quelm_fis.empresa where rownum <= :n order by 1", {{"n", "1"}}, "1"},
        {"select * from (select codigo_empresa from quelm_fis.empresa order by codigo_empresa desc) "
         "where rownum <= 2",
         {}, "5;2"},
        // The head company of a branch, else the company itself.
        {"select codigo_empresa from (select f.codigo_empresa from quelm_fis.filial f "
         "where f.codigo_empresa_filial = :codigo_empresa union all select e.codigo_empresa "
         "from quelm_fis.empresa e where e.codigo_empresa = :codigo_empresa) where rownum = 1",
         {{"codigo_empresa", 5}}, "1"},
        {"select codigo_empresa from (select f.codigo_empresa from quelm_fis.filial f "
         "where f.codigo_empresa_filial = :codigo_empresa union all select e.codigo_empresa "
         "from quelm_fis.empresa e where e.codigo_empresa = :codigo_empresa) where rownum = 1",
         {{"codigo_empresa", 2}}, "2"},
        {"select count(*) from quelm_fis.empresa e where exists (select 1 from quelm_ven.pedido p "
         "where p.codigo_empresa = e.codigo_empresa and rownum = 1)",
         {}, "3"},
        {"select rownum r, razao_social from quelm_fis.empresa where uf = 'SP'", {}, "1|Alfa Carnes"},
    };
    for (const Case& c : cases) EXPECT_EQ(text(c.sql, c.params), c.expected) << c.sql;
}

// The marker (+) names the table that may be missing. Conditions carrying it decide what matches
// and never remove a row of the other table, while conditions without it filter the joined result.
// With i.produto(+) = 'COSTELA' pedido 12 stays with a Null, although its only item is ACEM; with
// a plain i.produto = 'ACEM' only pedido 12 is left.
TEST_F(ConstructsTest, OuterJoinsWithPlusMarker) {
    // In the case with two conditions, codigo_empresa is compared with quantidade: pedido 10
    // belongs to 1 and joins only PICANHA, whose quantity is 1, while pedido 11 finds quantity 3
    // and gets a Null. COUNT(i.sequencial_item) ignores the Nulls of unmatched rows, unlike
    // COUNT(*). The last case also fixes the width of p.* and i.*: six columns followed by five
    // Nulls, even though no item row exists.
    std::vector<Case> cases = {
        {"select p.sequencial_pedido, i.produto from quelm_ven.pedido p, quelm_ven.item_pedido i "
         "where p.sequencial_pedido = i.sequencial_pedido (+) order by 1, 2",
         {}, "10|COSTELA;10|PICANHA;11|COSTELA;12|ACEM;13|<null>"},
        // A constant condition on the optional table stays in the join.
        {"select p.sequencial_pedido, i.produto from quelm_ven.pedido p, quelm_ven.item_pedido i "
         "where p.sequencial_pedido = i.sequencial_pedido(+) and i.produto(+) = 'COSTELA' order by 1",
         {}, "10|COSTELA;11|COSTELA;12|<null>;13|<null>"},
        // Several conditions on one optional table.
        {"select p.sequencial_pedido, i.produto from quelm_ven.pedido p, quelm_ven.item_pedido i "
         "where p.sequencial_pedido = i.sequencial_pedido(+) and p.codigo_empresa = i.quantidade(+) order by 1",
         {}, "10|PICANHA;11|<null>;12|<null>;13|<null>"},
        // A chain of optional tables, written in any order.
        {"select p.sequencial_pedido, e.razao_social, f.codigo_empresa_filial "
         "from quelm_fis.filial f, quelm_fis.empresa e, quelm_ven.pedido p "
         "where e.codigo_empresa = f.codigo_empresa(+) and p.codigo_empresa = e.codigo_empresa(+) order by 1",
         {}, "10|Alfa Carnes|5;11|Alfa Carnes|5;12|Beta Alimentos|<null>;13|Gama Frigorífico|<null>"},
        // The optional table first in FROM, a filter on the other one.
        {"select p.sequencial_pedido, count(i.sequencial_item) from quelm_ven.item_pedido i, quelm_ven.pedido p "
         "where i.sequencial_pedido(+) = p.sequencial_pedido and p.situacao = 'F' "
         "group by p.sequencial_pedido order by 1",
         {}, "10|2;12|1"},
        // Unqualified columns resolved through the catalogue.
        {"select sequencial_item, razao_social from quelm_ven.item_pedido i, quelm_ven.pedido p, quelm_fis.empresa e "
         "where i.sequencial_pedido = p.sequencial_pedido and p.codigo_empresa = e.codigo_empresa(+) "
         "and sif(+) > 1000 order by 1",
         {}, "100|Alfa Carnes;101|Alfa Carnes;102|Alfa Carnes;103|<null>"},
        // A condition without (+) on the optional table makes it an inner join, as in Oracle.
        {"select p.sequencial_pedido from quelm_ven.pedido p, quelm_ven.item_pedido i "
         "where p.sequencial_pedido = i.sequencial_pedido(+) and i.produto = 'ACEM'",
         {}, "12"},
        {"select p.*, i.* from quelm_ven.pedido p, quelm_ven.item_pedido i "
         "where i.sequencial_pedido(+) = p.sequencial_pedido and p.sequencial_pedido = 13",
         {}, "13|5|<null>|<null>|<null>|Ação|<null>|<null>|<null>|<null>|<null>"},
    };
    for (const Case& c : cases) EXPECT_EQ(text(c.sql, c.params), c.expected) << c.sql;
}

// A table may appear twice without an alias as long as the query can still be resolved, and each
// appearance is a separate row source that multiplies the result. Compare the error test, where
// two different tables share one alias in a join and 918 is expected.
TEST_F(ConstructsTest, AnsiJoinsWithATableNamedTwice) {
    // The counts are products. In the first case four joined rows meet four pedidos, so COSTELA,
    // with two items, gives 8. In the second, each of the two items of pedido 10 is paired with 4
    // x 4 pedidos, giving 16. In the third, the left join yields five rows, as pedido 10 has two
    // items and pedido 13 is kept without one, and 5 x 4 x 4 is 80.
    std::vector<Case> cases = {
        // The repeated table after a join.
        {"select i.produto, count(*) from quelm_ven.pedido "
         "join quelm_ven.item_pedido i on i.sequencial_pedido = pedido.sequencial_pedido, quelm_ven.pedido "
         "group by i.produto order by 1",
         {}, "ACEM|4;COSTELA|8;PICANHA|4"},
        // The repeated table before a join of its own item.
        {"select i.sequencial_item, count(*) from quelm_ven.pedido, quelm_ven.pedido "
         "join quelm_ven.item_pedido i on i.sequencial_pedido = 10 group by i.sequencial_item order by 1",
         {}, "100|16;101|16"},
        {"select count(*) from quelm_ven.pedido left join quelm_ven.item_pedido "
         "on item_pedido.sequencial_pedido = pedido.sequencial_pedido, quelm_ven.item_pedido, quelm_ven.pedido",
         {}, "80"},
    };
    for (const Case& c : cases) EXPECT_EQ(text(c.sql, c.params), c.expected) << c.sql;
}

// DECODE treats two Nulls as equal, which the = operator does not, so the null search value
// catches the Null status of pedido 13. CASE compares in the usual way: a Null VALOR fails both
// conditions and reaches ELSE, and a simple CASE without ELSE gives Null.
TEST_F(ConstructsTest, DecodeNvlCase) {
    // With an empty :obs, DECODE returns i.obs and the filter becomes i.obs = i.obs. That is
    // unknown for the Null OBS of pedido 11, hence 3 rows out of 4. The NVL(:id, ...) form
    // compares a primary key with itself, which has no Null, so there the four rows remain.
    std::vector<Case> cases = {
        {"select decode(situacao, 'F', 'Faturado', 'A', 'Aberto', null, 'Nulo', 'Outro') from quelm_ven.pedido "
         "order by sequencial_pedido",
         {}, "Faturado;Aberto;Faturado;Nulo"},
        {"select decode(:a, :b, to_char(:a), :a || ' a ' || :b) from dual", {{"a", 5}, {"b", 5}}, "5"},
        {"select decode(:a, :b, to_char(:a), :a || ' a ' || :b) from dual", {{"a", 5}, {"b", 7}}, "5 a 7"},
        {"select decode(:x, 1, 'um', 2) from dual", {{"x", 2}}, "2"},
        {"select decode(sum(peso), 0, 0, decode(nvl(null, 0), 0, sum(peso), sum(peso) * 2 / 100)) from "
         "quelm_ven.item_pedido",
         {}, "20.75"},
        {"select nvl(obs, '-'), nvl2(obs, 'tem', 'não'), nvl(valor, 0) from quelm_ven.pedido where sequencial_pedido in (11, 13) "
         "order by sequencial_pedido",
         {}, "-|não|200;Ação|tem|0"},
        {"select case when valor > 100 then 'alto' when valor > 0 then 'baixo' else 'nulo' end "
         "from quelm_ven.pedido order by sequencial_pedido",
         {}, "alto;alto;baixo;nulo"},
        {"select case situacao when 'F' then 1 when 'A' then 2 end from quelm_ven.pedido order by sequencial_pedido",
         {}, "1;2;1;<null>"},
        {"select sequencial_pedido from quelm_ven.pedido p where p.situacao in ('V', decode(:web, 1, 'A', 'F')) "
         "order by 1",
         {{"web", 1}}, "11"},
        // An empty bind matches every row through DECODE (Oracle's '' is NULL).
        {"select count(*) from quelm_ven.pedido i where i.obs = decode(:obs, '', i.obs, :obs)", {{"obs", ""}}, "3"},
        {"select count(*) from quelm_ven.pedido i where i.obs = decode(:obs, '', i.obs, :obs)", {{"obs", "Ação"}}, "1"},
        {"select sequencial_pedido from quelm_ven.pedido where sequencial_pedido = nvl(:id, sequencial_pedido) "
         "order by 1",
         {{"id", Variant::null()}}, "10;11;12;13"},
    };
    for (const Case& c : cases) EXPECT_EQ(text(c.sql, c.params), c.expected) << c.sql;
}

// Results must follow decimal arithmetic, not what SQLite gives by itself: 7 / 2 is 3.5 and not 3,
// and ROUND(2.675, 2) is 2.68 although the nearest binary double lies just below 2.675. Halves
// round away from zero, so -2.5 becomes -3, while TRUNC drops the fraction and turns -2.7 into -2.
TEST_F(ConstructsTest, NumbersRoundTruncCeilFloorMod) {
    // MOD takes the sign of its first argument, so MOD(-11, 4) is -3, and a zero divisor returns
    // the first argument instead of raising the error that division does. The quantities add up to
    // 7, so CEIL(7 / 2) is 4 only if the division keeps its fraction. One Null argument makes
    // GREATEST Null.
    std::vector<Case> cases = {
        {"select trunc(10.567, 2), round(10.565, 2), round(2.5), round(-2.5), trunc(-2.7), round(1234.5, -2) "
         "from dual",
         {}, "10.56|10.57|3|-3|-2|1200"},
        {"select round(2.675, 2), trunc(2.675, 2), round(1.005, 2) from dual", {}, "2.68|2.67|1.01"},
        {"select ceil(2.1), floor(-2.1), ceil(3), mod(11, 4), mod(-11, 4), mod(5, 0), mod(10.5, 3) from dual",
         {}, "3|-3|3|3|-3|5|1.5"},
        {"select 7 / 2, 4 / 2, 1 / 3 * 3 from dual", {}, "3.5|2|1"},
        {"select ceil(sum(quantidade) / 2) from quelm_ven.item_pedido", {}, "4"},
        {"select abs(-3), sign(-2), power(2, 10) from dual", {}, "3|-1|1024"},
        {"select greatest(1, 5, 3), least('b', 'a', 'c'), greatest(1, null) from dual", {}, "5|a|<null>"},
        {"select greatest(data_emissao, to_date('01/03/2026', 'DD/MM/YYYY')) - to_date('01/03/2026', 'DD/MM/YYYY') "
         "from quelm_ven.pedido where sequencial_pedido = 12",
         {}, "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(text(c.sql, c.params), c.expected) << c.sql;
}

// A date behaves as a count of days with the time as its fraction, so adding 1 moves one day and
// subtracting two dates gives a number. ROUND goes to the nearest midnight: 10:30 is before noon
// and stays on 14/03/2026. ADD_MONTHS cuts the day to the length of the target month, from 31/01
// to 28/02.
TEST_F(ConstructsTest, DatesAreArithmetic) {
    // A date compared with text must turn the text into a date first, whether it is a bind or a
    // literal. In the < trunc(sysdate) - 5 case the limit is 15/03/2026 00:00: pedidos 10 and 12
    // are earlier, pedido 11 is exactly on it, and the Null date of pedido 13 compares as unknown,
    // so the count is 2.
    std::vector<Case> cases = {
        {"select to_char(trunc(data_emissao), 'DD/MM/YYYY HH24:MI'), to_char(round(data_emissao), 'DD/MM/YYYY'), "
         "to_char(trunc(data_emissao, 'MM'), 'DD/MM/YYYY'), to_char(trunc(data_emissao, 'YYYY'), 'DD/MM/YYYY') "
         "from quelm_ven.pedido where sequencial_pedido = 10",
         {}, "14/03/2026 00:00|14/03/2026|01/03/2026|01/01/2026"},
        {"select to_char(data_emissao + 1, 'DD/MM/YYYY'), data_emissao - to_date('13/03/2026', 'DD/MM/YYYY') "
         "from quelm_ven.pedido where sequencial_pedido = 10",
         {}, "15/03/2026|1.4375"},
        {"select to_char(trunc(sysdate) + 30 + (nvl(:previsao, trunc(sysdate)) - trunc(sysdate)), 'DD/MM/YYYY') "
         "from dual",
         {{"previsao", Variant::null()}}, "19/04/2026"},
        {"select to_char(add_months(to_date('31/01/2026', 'DD/MM/YYYY'), 1), 'DD/MM/YYYY'), "
         "to_char(last_day(sysdate), 'DD'), months_between(to_date('15/03/2026', 'DD/MM/YYYY'), "
         "to_date('15/01/2026', 'DD/MM/YYYY')) from dual",
         {}, "28/02/2026|31|2"},
        {"select sequencial_pedido from quelm_ven.pedido where data_emissao between :ini and :fim order by 1",
         {{"ini", Variant::date(EncodeDate(2026, 3, 1))}, {"fim", Variant::date(EncodeDate(2026, 3, 31))}},
         "10;11"},
        // Text bound where a date is compared is read with the session's date format.
        {"select sequencial_pedido from quelm_ven.pedido where data_emissao between :ini and :fim order by 1",
         {{"ini", "01/03/2026"}, {"fim", "31/03/2026"}}, "10;11"},
        {"select count(*) from quelm_ven.pedido where data_emissao < '01/02/2026'", {}, "1"},
        {"select count(*) from quelm_ven.pedido where data_emissao < trunc(sysdate) - 5", {}, "2"},
        {"select extract(year from data_emissao) from quelm_ven.pedido where sequencial_pedido = 12", {}, "2026"},
    };
    for (const Case& c : cases) EXPECT_EQ(text(c.sql, c.params), c.expected) << c.sql;
}

// A number mask reserves one place for the sign, so '09' turns 5 into a blank and 05, and a number
// with too many digits becomes # over the full width: 123 gives ###. G and D follow the session,
// point for groups and comma for decimals, unless the third argument swaps them. FM drops the
// padding but keeps digits asked for with 0: 1234.5 ends in ,50 under D00, while 1.5 under
// FM999.99 stays 1.5.
TEST_F(ConstructsTest, ToCharOfNumbersAndDates) {
    // The first mask is 14 characters plus the sign place, so the 12 characters of 1.234.567,89
    // need three leading blanks. MONTH is padded to nine characters, and the bar joined on in the
    // SQL makes the blanks after MARÇO visible; from fm onwards that padding is off, giving "Março
    // de 2026". Month and day names are expected in Portuguese.
    std::vector<Case> cases = {
        {"select '(' || to_char(codigo_empresa, '09') || ') ' || razao_social razao_social from quelm_fis.empresa "
         "where codigo_empresa = 5",
         {}, "( 05) Gama Frigorífico"},
        {"select to_char(1234567.891, '999G999G990D99'), to_char(1234.5, 'FM999G999G990D00'), to_char(0.5), "
         "to_char(-0.5), to_char(12, '00000000'), to_char(7, '000'), to_char(123, '09') from dual",
         {}, "   1.234.567,89|1.234,50|,5|-,5| 00000012| 007|###"},
        {"select to_char(1234.5, 'FM999G999G990D00', 'NLS_NUMERIC_CHARACTERS=.,'), to_char(-12.5, 'FM9999999999999990.00'), "
         "ltrim(to_char(1234.5, '9G999G990D99')), to_char(0, '99'), to_char(5, 'S9'), to_char(1.5, 'FM999.99') from dual",
         {}, "1,234.50|-12.50|1.234,50|  0|+5|1.5"},
        {"select to_char(p.sequencial_pedido), to_char(valor), to_char(e.sif) from quelm_ven.pedido p, quelm_fis.empresa e "
         "where p.sequencial_pedido = 10 and e.codigo_empresa = 1",
         {}, "10|100,5|1234"},
        {"select to_char(data_saida, 'HH24:MI') hora_lacre, to_char(data_saida, 'DD/MM/YYYY'), to_char(data_saida, 'YYYY'), "
         "to_char(data_saida, 'MM'), to_char(data_saida, 'DD \"de\" fmMonth \"de\" YYYY'), to_char(data_saida, 'Mon'), "
         "to_char(data_saida, 'DY'), to_char(data_saida, 'MONTH') || '|' from quelm_ven.romaneio where sequencial_romaneio = 1",
         {}, "08:05|14/03/2026|2026|03|14 de Março de 2026|Mar|SÁB|MARÇO    |"},
        {"select to_char(data_saida, 'DD/MM/RRRR HH:MI AM'), to_char(data_saida) from quelm_ven.romaneio "
         "where sequencial_romaneio = 1",
         {}, "14/03/2026 08:05 AM|14/03/2026"},
        {"select 'Data: ' || data_emissao from quelm_ven.pedido where sequencial_pedido = 11", {}, "Data: 15/03/2026"},
    };
    for (const Case& c : cases) EXPECT_EQ(text(c.sql, c.params), c.expected) << c.sql;
}

// Without a mask TO_NUMBER reads the comma as the decimal sign and ignores blanks around the
// digits. Two-digit years, through both RR and YY, must land in 2026 here, and TO_DATE without a
// mask uses the session's date format.
TEST_F(ConstructsTest, ToNumberToDate) {
    std::vector<Case> cases = {
        {"select to_number('12,5') + 1, to_number('1.234,56', '9G999D99'), to_number(' 42 ') from dual", {},
         "13.5|1234.56|42"},
        {"select to_char(to_date('14/03/2026 10:20', 'DD/MM/YYYY HH24:MI'), 'YYYY-MM-DD HH24:MI:SS') from dual", {},
         "2026-03-14 10:20:00"},
        {"select to_char(to_date('14-mar-26', 'DD-MON-RR'), 'DD/MM/YYYY'), to_char(to_date('140326', 'DDMMYY'), "
         "'DD/MM/YYYY') from dual",
         {}, "14/03/2026|14/03/2026"},
        {"select to_char(to_date(:d), 'DD/MM/YYYY') from dual", {{"d", "05/06/2026"}}, "05/06/2026"},
    };
    for (const Case& c : cases) EXPECT_EQ(text(c.sql, c.params), c.expected) << c.sql;
}

// Positions and lengths count characters, not bytes, starting at 1. A negative start counts from
// the end, and start 0 acts as 1, so SUBSTR('12', 0, 3) is 12. A start past the end gives Null,
// and so does LENGTH(''), because an empty string is Null. A number is turned into text first:
// 12.5 becomes 12,5 and has length 4.
TEST_F(ConstructsTest, TextFunctions) {
    // The literal "a\xE7" "b" is split because a hex escape takes in as many hex digits as follow,
    // and b is one. TRANSLATE deletes characters that have no partner: with 'ab' to 'x', a becomes
    // x and b disappears, so abc gives xc. TRIM of blanks alone leaves nothing between the
    // brackets.
    std::vector<Case> cases = {
        {"select instr('CORINTHIANS', 'I'), instr('CORINTHIANS', 'I', 1, 2), instr('CORINTHIANS', 'I', -1), "
         "instr('abc', 'z') from dual",
         {}, "4|8|8|0"},
        {"select substr('ABCDEFG', 3, 2), substr('ABCDEFG', -3), substr('ABCDEFG', 0, 2), substr('AB', 5) from dual",
         {}, "CD|EFG|AB|<null>"},
        {"select substr('12', length('12') - 2, 3), substr('Ação', 2, 2) from dual", {}, "12|çã"},
        // Characters of every UTF-8 length; a stray byte (not UTF-8) counts
        // as the character it stands for.
        {"select substr(:t, 2, 2), substr(:t, -2), substr(:t, 4, 9) from dual", {{"t", "a\xF0\x9F\x98\x80çb"}},
         "\xF0\x9F\x98\x80ç|çb|b"},
        {"select substr(:t, 2, 1), substr(:t, 1, 3) from dual", {{"t", Variant::ansiString("a\xE7" "b")}}, "ç|açb"},
        {"select length('Ação'), length(''), length(12.5) from dual", {}, "4|<null>|4"},
        {"select lpad('7', 3, '0'), rpad('ab', 5, '*'), lpad('abcdef', 3), '[' || rpad(' ', 2) || ']' from dual", {},
         "007|ab***|abc|[  ]"},
        {"select replace('a-b-c', '-'), replace('a-b', '-', '+'), trim('  x  '), ltrim('xxay', 'x'), "
         "rtrim('ayxx', 'x'), trim(leading '0' from '0012'), '[' || trim('   ') || ']' from dual",
         {}, "abc|a+b|x|ay|ay|12|[]"},
        {"select upper('ação é'), lower('ÇÃO'), initcap('josé da silva'), translate('abc', 'ab', 'x') from dual", {},
         "AÇÃO É|ção|José Da Silva|xc"},
        {"select count(*) from quelm_fis.empresa where upper(razao_social) like :p", {{"p", "%FRIGORÍFICO%"}}, "1"},
    };
    for (const Case& c : cases) EXPECT_EQ(text(c.sql, c.params), c.expected) << c.sql;
}

// In SQLite a Null operand makes the whole || Null; here it has to count as empty text, and only
// Null || Null stays Null. Numbers are converted on the way, so 1 || 2 is 12 and 2.5 || '' is 2,5.
TEST_F(ConstructsTest, ConcatenationIgnoresNull) {
    std::vector<Case> cases = {
        {"select placa_veiculo || decode(placa_carreta, null, '', '/') || placa_carreta from quelm_ven.romaneio "
         "order by sequencial_romaneio",
         {}, "ABC1234;XYZ9876/CAR0001"},
        {"select null || null, 'a' || null || 'b', 1 || 2, 2.5 || '', codigo_empresa || ' - ' || razao_social "
         "from quelm_fis.empresa where codigo_empresa = 2",
         {}, "<null>|ab|12|2,5|2 - Beta Alimentos"},
    };
    for (const Case& c : cases) EXPECT_EQ(text(c.sql, c.params), c.expected) << c.sql;
}

// Window functions see the rows left after WHERE and, in a grouped query, the groups.
// SUM(SUM(valor)) OVER () therefore adds the group totals 300.5 and 0.5 and skips the Null group,
// repeating 301 on each row.
TEST_F(ConstructsTest, AnalyticAndGrouping) {
    // The order inside LISTAGG is its own and does not depend on the outer ORDER BY. Sorted by
    // weight with Nulls first the items run 103, 101, 102, 100, and the first 11 characters of
    // that list are 103,101,102.
    std::vector<Case> cases = {
        {"select sequencial_pedido, count(*) over () qtde, sum(valor) over (partition by codigo_empresa) total "
         "from quelm_ven.pedido where codigo_empresa = 1 order by 1",
         {}, "10|2|300.5;11|2|300.5"},
        {"select codigo_empresa, sum(valor), sum(sum(valor)) over () tot, min(min(sequencial_pedido)) over () ini, "
         "max(max(sequencial_pedido)) over () fim from quelm_ven.pedido group by codigo_empresa order by 1",
         {}, "1|300.5|301|10|13;2|0.5|301|10|13;5|<null>|301|10|13"},
        {"select produto, count(1) over (partition by produto) n, row_number() over (order by sequencial_item desc) r "
         "from quelm_ven.item_pedido order by sequencial_item",
         {}, "COSTELA|2|4;PICANHA|1|3;COSTELA|2|2;ACEM|1|1"},
        {"select codigo_empresa, count(*) from quelm_ven.pedido group by codigo_empresa having count(*) > 1", {},
         "1|2"},
        {"select distinct nvl(situacao, 'X') from quelm_ven.pedido order by 1", {}, "A;F;X"},
        {"select p.codigo_empresa, listagg(i.produto, ', ') within group (order by i.produto desc) "
         "from quelm_ven.pedido p, quelm_ven.item_pedido i where p.sequencial_pedido = i.sequencial_pedido "
         "group by p.codigo_empresa order by 1",
         {}, "1|PICANHA, COSTELA, COSTELA;2|ACEM"},
        {"select substr(listagg(sequencial_item, ',') within group (order by peso nulls first), 1, 11) "
         "from quelm_ven.item_pedido",
         {}, "103,101,102"},
    };
    for (const Case& c : cases) EXPECT_EQ(text(c.sql, c.params), c.expected) << c.sql;
}

// MINUS and UNION remove duplicates, so the extra 'SP' does not add a row, while UNION ALL keeps
// each row. A scalar subquery gives Null both when it finds no row, as for pedido 13, and when its
// only weight is Null, as for pedido 12.
TEST_F(ConstructsTest, SetOperationsAndSubqueries) {
    // The NOT IN case looks at pedidos 10, 11 and 13 and keeps only 13, the one without items. The
    // recursive WITH produces 1, 2 and 3 and stops once n < 3 fails, so the sum is 6. The pair
    // comparison needs both columns to match, which leaves only pedido 10 for 1 and 'F'.
    std::vector<Case> cases = {
        {"select codigo_empresa from quelm_fis.empresa minus select codigo_empresa from quelm_ven.pedido "
         "where situacao = 'F'",
         {}, "5"},
        {"SELECT 'P' TIPO, '%' DESCRICAO FROM DUAL UNION ALL SELECT 'V' TIPO, '$' DESCRICAO FROM DUAL", {},
         "P|%;V|$"},
        {"select uf from quelm_fis.empresa union select 'SP' from dual order by 1", {}, "MT;RS;SP"},
        {"select uf from quelm_fis.empresa union select 'SP' from dual order by uf desc", {}, "SP;RS;MT"},
        {"select codigo_empresa from quelm_fis.empresa e where exists (select 1 from quelm_ven.pedido p "
         "where p.codigo_empresa = e.codigo_empresa and p.situacao = 'A')",
         {}, "1"},
        {"select codigo_empresa from quelm_fis.empresa e where not exists (select 1 from quelm_ven.pedido p "
         "where p.codigo_empresa = e.codigo_empresa and p.situacao = 'A') order by 1",
         {}, "2;5"},
        {"select count(*) from quelm_ven.pedido where codigo_empresa in (1, 5) and sequencial_pedido not in "
         "(select sequencial_pedido from quelm_ven.item_pedido)",
         {}, "1"},
        {"select (select max(peso) from quelm_ven.item_pedido i where i.sequencial_pedido = p.sequencial_pedido) "
         "from quelm_ven.pedido p order by p.sequencial_pedido",
         {}, "10.5;7;<null>;<null>"},
        {"select * from (select e.codigo_empresa \"Código\", e.razao_social \"Descrição\" from quelm_fis.empresa e) "
         "/* Clausula WHERE */ WHERE Upper(\"Descrição\") LIKE :p /* Clausula ORDER BY */ ORDER BY \"Código\"",
         {{"p", "%A%"}}, "1|Alfa Carnes;2|Beta Alimentos;5|Gama Frigorífico"},
        {"with t as (select codigo_empresa c from quelm_fis.empresa where uf <> 'SP') select count(*) from t", {},
         "2"},
        {"with t (n) as (select 1 from dual union all select n + 1 from t where n < 3) select sum(n) from t", {},
         "6"},
        {"select count(*) from quelm_ven.pedido where (codigo_empresa, situacao) = "
         "(select codigo_empresa, 'F' from quelm_fis.empresa where codigo_empresa = 1)",
         {}, "1"},
    };
    for (const Case& c : cases) EXPECT_EQ(text(c.sql, c.params), c.expected) << c.sql;
}

// SQLite's own LIKE ignores the case of ASCII letters, so 'urg%' finding nothing shows that
// Oracle's rule is applied. The underscore stands for one character, so it covers the two-byte ç.
// NOT LIKE '%a%' keeps Urgente and Ação, since ã is not a, and the Null OBS is not counted.
TEST_F(ConstructsTest, LikeIsCaseSensitiveWithEscape) {
    std::vector<Case> cases = {
        {"select count(*) from quelm_ven.pedido where obs like 'urg%'", {}, "0"},
        {"select count(*) from quelm_ven.pedido where obs like 'Urg%'", {}, "1"},
        {"select sequencial_pedido from quelm_ven.pedido where obs like 'a\\_b\\%c' escape '\\'", {}, "12"},
        {"select sequencial_pedido from quelm_ven.pedido where obs like 'A_ão'", {}, "13"},
        {"select count(*) from quelm_ven.pedido where obs not like '%a%'", {}, "2"},
    };
    for (const Case& c : cases) EXPECT_EQ(text(c.sql, c.params), c.expected) << c.sql;
}

// The type of the column decides how a bind is read: text against a number column is converted
// with the decimal comma, so "10,5" finds the weight 10.5. Text that is no number raises 1722
// instead of matching nothing, as the error test checks.
TEST_F(ConstructsTest, ImplicitConversionsOfBinds) {
    std::vector<Case> cases = {
        {"select razao_social from quelm_fis.empresa where codigo_empresa = :c", {{"c", "5"}}, "Gama Frigorífico"},
        {"select razao_social from quelm_fis.empresa where :c = codigo_empresa", {{"c", 5.0}}, "Gama Frigorífico"},
        {"select count(*) from quelm_fis.empresa where to_char(sif) = :s", {{"s", "1234"}}, "1"},
        {"select count(*) from quelm_ven.item_pedido where peso = :p", {{"p", "10,5"}}, "1"},
        {"select count(*) from quelm_fis.empresa where codigo_empresa in (:a, :b)", {{"a", "1"}, {"b", 2}}, "2"},
    };
    for (const Case& c : cases) EXPECT_EQ(text(c.sql, c.params), c.expected) << c.sql;
}

// The line comment ends at the \n inside the literal; without it the FROM clause would be part of
// the comment. FOR UPDATE, with or without a column and NOWAIT, must not change the rows returned.
TEST_F(ConstructsTest, HintsCommentsAndForUpdateAreHarmless) {
    std::vector<Case> cases = {
        {"select /*+ INDEX(e) */ /*PRG# 7313*/ count(*) -- comentário\n from quelm_fis.empresa e", {}, "3"},
        {"SELECT /*PRG #8209*/ 1 FROM QUELM_FIS.EMPRESA WHERE CODIGO_EMPRESA = :C FOR UPDATE", {{"C", 1}}, "1"},
        {"select codigo_empresa from quelm_fis.empresa where codigo_empresa = 2 for update of razao_social nowait",
         {}, "2"},
    };
    for (const Case& c : cases) EXPECT_EQ(text(c.sql, c.params), c.expected) << c.sql;
}

// Checks that a failure surfaces as EDatabaseError with Oracle's number, so callers can test the
// code as they would against Oracle. Constructs such as MERGE and rownum > 1 are expected to be
// refused with 3001 rather than give a result.
TEST_F(ConstructsTest, ErrorsAreOracleErrors) {
    struct ErrorCase {
        const char* sql;
        Params params;
        // The number is positive and has no ORA- prefix or leading zeros: 918 stands for
        // ORA-00918.
        int code;
    } cases[] = {
        {"select to_number('abc') from dual", {}, 1722},
        {"select to_date('31/02/2026', 'DD/MM/YYYY') from dual", {}, 1847},
        {"select to_date('14/13/2026', 'DD/MM/YYYY') from dual", {}, 1843},
        {"select to_date('14/03/2026 10:00', 'DD/MM/YYYY') from dual", {}, 1830},
        {"select 1 / 0 from dual", {}, 1476},
        {"select codigo_empresa from quelm_fis.empresa where codigo_empresa = :c", {{"c", "abc"}}, 1722},
        {"select to_char(1, 'XX9') from dual", {}, 1481},
        {"select to_char(sysdate, 'QQQ9') from dual", {}, 1821},
        {"select codigo_empresa from quelm_fis.empresa e, quelm_fis.filial f", {}, 918},
        {"select 1 from quelm_ven.pedido p join quelm_ven.item_pedido p on 1 = 1", {}, 918},
        {"select quelm.pkg_nada.f(1) from dual", {}, 904},
        {"select e.razao_social from quelm_fis.empresa e, quelm_fis.filial f "
         "where e.codigo_empresa(+) = f.codigo_empresa(+)",
         {}, 1468},
        {"select 1 from quelm_fis.empresa e, quelm_fis.filial f where e.codigo_empresa = f.codigo_empresa(+) "
         "or e.uf = 'SP'",
         {}, 1719},
        {"select count(*) from quelm_fis.empresa where rownum > 1", {}, 3001},
        {"select 1 from dual union select 1, 2 from dual", {}, 1789},
        {"merge into quelm_fis.empresa e using dual on (1 = 1) when matched then update set uf = 'X'", {}, 3001},
    };
    for (const ErrorCase& c : cases) {
        try {
            // The rows are thrown away; only the exception counts. The next line is reached just
            // when the statement succeeded, and it records a failure without ending the loop. An
            // exception of another type is not caught here and fails the whole test.
            rows(c.sql, c.params);
            ADD_FAILURE() << "no error for: " << c.sql;
        } catch (const EDatabaseError& e) {
            EXPECT_EQ(e.code(), c.code) << c.sql << " -> " << e.what();
        }
    }
}

}  // namespace
}  // namespace quelm::sql::testing
