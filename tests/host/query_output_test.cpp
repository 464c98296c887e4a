// The text form of query results printed by quelm-host sql.
#include <gtest/gtest.h>

#include "host/query_output.h"
#include "platform/core/datetime.h"
#include "support/host_database.h"

namespace quelm::host {
namespace {

using namespace quelm::testing_support;
using sql::ColumnType;

TEST(QueryOutput, WritesEachKindOfValueInItsPlainForm) {
    struct Case {
        Variant value;
        ColumnType type;
        std::string text;
    };
    const Case cases[] = {
        {Variant::null(), ColumnType::Text, ""},
        {Variant(), ColumnType::Number, ""},
        {Variant::int64(1234567), ColumnType::Integer, "1234567"},
        {Variant::int64(-5), ColumnType::Number, "-5"},
        {Variant(1234.5), ColumnType::Number, "1234.5"},
        {Variant(0.1), ColumnType::Number, "0.1"},
        {Variant(-0.000125), ColumnType::Number, "-0.000125"},
        {Variant(12.0), ColumnType::Number, "12"},
        {Variant(1e20), ColumnType::Number, "100000000000000000000"},
        {Variant(1228.5220000000002), ColumnType::Number, "1228.522"},
        {Variant(26992.49899999998), ColumnType::Number, "26992.499"},
        {Variant(-1e-16), ColumnType::Number, "-0.0000000000000001"},
        // A double stands for its 15 significant digits, however large.
        {Variant(2e125), ColumnType::Number, "2" + std::string(125, '0')},
        {Variant(-9e125), ColumnType::Number, "-9" + std::string(125, '0')},
        {Variant(1234567890.12345678), ColumnType::Number, "1234567890.12346"},
        {Variant::date(EncodeDate(2026, 3, 2) + EncodeTime(6, 30, 5)), ColumnType::Date, "02/03/2026 06:30:05"},
        {Variant::date(EncodeDate(2026, 12, 31)), ColumnType::Date, "31/12/2026 00:00:00"},
        {Variant("AÇÃO; \"x\""), ColumnType::Text, "AÇÃO; \"x\""},
        {Variant("a\tb\nc\r\\d"), ColumnType::Text, "a\\tb\\nc\\r\\\\d"},
        {Variant::ansiString(std::string("\x89PNG\0\1", 6)), ColumnType::Blob, "[BLOB 6 bytes]"},
    };
    for (const Case& c : cases) EXPECT_EQ(formatField(c.value, c.type), c.text) << c.text;
}

TEST(QueryOutput, WritesAHeaderAndOneLinePerRow) {
    HostDatabase db;
    auto session = db.plainSession();
    session->execute("INSERT INTO QUELM_FIS.PAIS (ID_PAIS, CODIGO_PAIS, DESCRICAO, SIGLA) VALUES (1, 1058, 'BRASIL', 'BRA')");
    session->execute("INSERT INTO QUELM_FIS.PAIS (ID_PAIS, CODIGO_PAIS, DESCRICAO) VALUES (2, 1600, 'CHINA')");
    auto statement = session->prepare("SELECT id_pais, descricao, sigla, codigo_pais / 4 quarto FROM QUELM_FIS.PAIS ORDER BY 1");
    statement->execute();
    std::ostringstream out;
    EXPECT_EQ(writeQueryResult(*statement, out), 2);
    EXPECT_EQ(out.str(),
              "ID_PAIS\tDESCRICAO\tSIGLA\tQUARTO\n"
              "1\tBRASIL\tBRA\t264.5\n"
              "2\tCHINA\t\t400\n");
}

}  // namespace
}  // namespace quelm::host
