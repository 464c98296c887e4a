// The title-click sort over the marker lines, on a query of the test table.
#include <gtest/gtest.h>

#include "forms_database.h"
#include "foundation/forms/query_text.h"
#include "foundation/forms/title_sort.h"
#include "platform/core/exceptions.h"

namespace quelm::foundation {
namespace {

using testing_support::FormsDatabase;

// The query is a member, so each test starts with a new, closed one; SetUp resets the test rows
// first, which makes the expected names and their order known.
class TitleSortTest : public ::testing::Test {
protected:
    void SetUp() override {
        FormsDatabase::instance().reset();
        query.setDatabaseName("Data_Base");
    }
    std::vector<std::string> lines() const { return query.sql().lines(); }
    std::vector<std::string> names() {
        std::vector<std::string> out;
        // Starts from the first row wherever the cursor stood, and leaves it behind the last one;
        // the query must be open.
        for (query.first(); !query.eof(); query.next()) out.push_back(query.fieldByName("NOME").asString());
        return out;
    }
    db::Query query;
};

TEST_F(TitleSortTest, QueryWithoutMarkersGetsWhereAndOrderByOnceAndLaterClicksReplaceTheSortPart) {
    query.sql().add("SELECT ID, NOME, DATA FROM QUELM.TESTE_CADASTRO");
    query.open();
    SortQueryByField(query, "nome", WhereMarkerRule::WhenNoSortPart);
    EXPECT_EQ(lines(), (std::vector<std::string>{"SELECT ID, NOME, DATA FROM QUELM.TESTE_CADASTRO",
                                                 kWhereMarker, kOrderByMarker, "ORDER BY \"NOME\""}));
    EXPECT_TRUE(query.active());
    EXPECT_EQ(names(), (std::vector<std::string>{"ALFA", "BETA", "GAMA"}));

    // The text now has a sort part, so no marker is added again: four lines stay four and just the
    // last one changes, from NOME to DATA.
    SortQueryByField(query, "DATA", WhereMarkerRule::WhenNoSortPart);
    EXPECT_EQ(lines(), (std::vector<std::string>{"SELECT ID, NOME, DATA FROM QUELM.TESTE_CADASTRO",
                                                 kWhereMarker, kOrderByMarker, "ORDER BY \"DATA\""}));
    EXPECT_EQ(names().front(), "BETA");
}

TEST_F(TitleSortTest, WhereMarkerRulesDifferForATextWithAWhereMarkerButNoSortPart) {
    const db::Lines base{"SELECT * FROM (SELECT ID, NOME FROM QUELM.TESTE_CADASTRO)", kWhereMarker};
    query.sql().assign(base);
    query.open();
    // This rule finds the where marker of the base text and adds only the order-by marker and the
    // sort line.
    SortQueryByField(query, "NOME", WhereMarkerRule::WhenNoWhereMarker);
    EXPECT_EQ(lines(), (std::vector<std::string>{base[0], kWhereMarker, kOrderByMarker, "ORDER BY \"NOME\""}));

    query.sql().assign(base);
    query.open();
    // This rule asks for a sort part instead; the base has none, so a second where marker goes in
    // behind the first.
    SortQueryByField(query, "NOME", WhereMarkerRule::WhenNoSortPart, "DESC");
    EXPECT_EQ(lines(), (std::vector<std::string>{base[0], kWhereMarker, kWhereMarker, kOrderByMarker,
                                                 "ORDER BY \"NOME\" DESC"}));
    EXPECT_EQ(names().front(), "GAMA");
}

TEST_F(TitleSortTest, ParameterValuesSurviveTheTextChange) {
    query.sql().add("SELECT ID, NOME FROM QUELM.TESTE_CADASTRO WHERE ID >= :MENOR");
    query.paramByName("MENOR").setAsInteger(2);
    query.open();
    // With MENOR still 2 after the reopening, ALFA stays out, and the descending order puts GAMA
    // before BETA.
    SortQueryByField(query, "NOME", WhereMarkerRule::WhenNoSortPart, "DESC");
    EXPECT_EQ(names(), (std::vector<std::string>{"GAMA", "BETA"}));
}

TEST_F(TitleSortTest, AFailedReopeningRestoresThePreviousTextAndReopensIt) {
    // The second NOME column is the dataset's field NOME_1, a name the
    // database does not know.
    query.sql().add("SELECT ID, NOME, NOME FROM QUELM.TESTE_CADASTRO WHERE ID < :MAIOR");
    query.paramByName("MAIOR").setAsInteger(3);
    query.open();
    const std::vector<std::string> before = lines();
    EXPECT_THROW(SortQueryByField(query, "NOME_1", WhereMarkerRule::WhenNoSortPart), EDatabaseError);
    EXPECT_EQ(lines(), before);
    EXPECT_TRUE(query.active());
    // The two rows with an ID below 3 show that MAIOR kept its value through the failed attempt
    // and the restore.
    EXPECT_EQ(query.recordCount(), 2);
}

TEST_F(TitleSortTest, ANameOutsideTheFieldListNeverReachesTheText) {
    query.sql().add("SELECT ID, NOME FROM QUELM.TESTE_CADASTRO");
    query.open();
    // Placed between quotes, this name would end the identifier and add a second sort column. It
    // matches no field of the open query, so the call raises and the text keeps its single line.
    EXPECT_THROW(SortQueryByField(query, "NOME\" DESC, \"ID", WhereMarkerRule::WhenNoSortPart), EDatabaseError);
    EXPECT_EQ(lines().size(), 1u);
    // An inner quote is doubled, which keeps it inside the identifier.
    EXPECT_EQ(QuoteIdentifier("A\"B"), "\"A\"\"B\"");
}

}  // namespace
}  // namespace quelm::foundation
