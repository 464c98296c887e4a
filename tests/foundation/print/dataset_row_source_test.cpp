// The dataset adapter of the report layer over a real query.
#include "foundation/print/dataset_row_source.h"

#include "platform/db/query.h"
#include "print_fixture.h"

namespace quelm::foundation {
namespace {

// Holds a single query that every call to query() refills, so a row source made earlier in a test
// shares it with later ones.
class DatasetRowSourceTest : public testing_support::PrintTest {
protected:
    db::Query& query(const std::string& where = "1 = 1") {
        query_.setDatabaseName("Data_Base");
        // The filter is pasted into the SQL as it stands, and the order by ID is what lets the
        // tests count on row positions.
        query_.sql().setText("SELECT ID, CLIENTE, VALOR, DATA FROM QUELM.TESTE_VENDA WHERE " + where + " ORDER BY ID");
        query_.open();
        return query_;
    }

private:
    db::Query query_{nullptr, "Q_Teste"};
};

TEST_F(DatasetRowSourceTest, FieldKindsMapToTheReportKinds) {
    const struct {
        db::FieldType from;
        report::FieldType to;
    } cases[] = {
        {db::FieldType::String, report::FieldType::String},
        {db::FieldType::ShortInt, report::FieldType::SmallInt},
        {db::FieldType::Integer, report::FieldType::Integer},
        {db::FieldType::LargeInt, report::FieldType::LargeInt},
        {db::FieldType::Float, report::FieldType::Float},
        {db::FieldType::BCD, report::FieldType::BCD},
        {db::FieldType::Date, report::FieldType::Date},
        {db::FieldType::TimeStamp, report::FieldType::DateTime},
        {db::FieldType::Graphic, report::FieldType::Blob},
        {db::FieldType::Unknown, report::FieldType::Unknown},
    };
    // On a mismatch the source type's name is printed, since the loop hides which pair failed.
    for (const auto& c : cases) EXPECT_EQ(ReportFieldType(c.from), c.to) << db::FieldTypeName(c.from);
}

TEST_F(DatasetRowSourceTest, ReadsTheRowsFieldsAndTextsOfTheQuery) {
    db::Query& q = query("ID <= 3");
    // The format and label are set on the query's field, and the adapter has to pick them up from
    // there.
    q.fieldByName("VALOR").displayFormat = "#,0.00";
    q.fieldByName("CLIENTE").displayLabel = "Cliente";
    DatasetRowSource rows(q);
    ASSERT_EQ(rows.fieldCount(), 4);
    EXPECT_EQ(rows.fieldName(1), "CLIENTE");
    EXPECT_EQ(rows.displayLabel(1), "Cliente");
    // Without a label of its own, a field falls back to its name.
    EXPECT_EQ(rows.displayLabel(0), "ID");
    // Either numeric family is accepted, so the check does not depend on how the database types
    // the column.
    EXPECT_TRUE(report::isFloatField(rows.fieldType(2)) || report::isIntegerField(rows.fieldType(2)));
    EXPECT_TRUE(report::isDateTimeField(rows.fieldType(3)));
    // Valid indexes run from 0 to 3.
    EXPECT_THROW(rows.fieldName(4), Exception);

    rows.first();
    rows.next();
    EXPECT_EQ(rows.value("ID").toInt(), 2);
    EXPECT_EQ(rows.displayText(2), "21,00");
    rows.next();
    // The third next() steps beyond ID 3, which sets eof.
    rows.next();
    EXPECT_TRUE(rows.eof());
    EXPECT_EQ(rows.value("ID").toInt(), 3);  // the last row stays current
    // Stepping back from the end lands on 2, because row 3 was still the current one.
    rows.prior();
    EXPECT_FALSE(rows.eof());
    EXPECT_EQ(rows.value("ID").toInt(), 2);

    // This reopens the same query with no rows, so q no longer holds IDs 1 to 3. Reading a field
    // must then give null and an empty text rather than raise.
    DatasetRowSource none(query("1 = 0"));
    none.first();
    EXPECT_TRUE(none.isEmpty());
    EXPECT_TRUE(none.eof());
    EXPECT_TRUE(none.value("CLIENTE").isNull());
    EXPECT_EQ(none.displayText(0), "");
}

}  // namespace
}  // namespace quelm::foundation
