// Composition of the filter's WHERE part from criteria rows, run on the
// test table.
#include <gtest/gtest.h>

#include "forms_database.h"
#include "foundation/forms/filter_criteria.h"
#include "foundation/forms/query_text.h"
#include "platform/core/format.h"

namespace quelm::foundation {
namespace {

using testing_support::FormsDatabase;

class FilterCriteriaTest : public ::testing::Test {
protected:
    void SetUp() override {
        FormsDatabase::instance().reset();
        query.setDatabaseName("Data_Base");
        query.sql().setText("SELECT * FROM (SELECT ID, NOME, DATA, VALOR FROM QUELM.TESTE_CADASTRO)\r\n" +
                            std::string(kWhereMarker) + "\r\n" + kOrderByMarker + "\r\nORDER BY ID");
        query.open();
    }

    // Runs the query's select with the composed part; returns the ids.
    std::vector<int> run(const ComposedFilter& filter) {
        db::Query probe;
        probe.setDatabaseName("Data_Base");
        db::Lines text;
        text.add("SELECT * FROM (SELECT ID, NOME, DATA, VALOR FROM QUELM.TESTE_CADASTRO)");
        for (const auto& line : filter.lines) text.add(line);
        text.add("ORDER BY ID");
        probe.sql().assign(text);
        BindFilterValues(filter, probe.params());
        probe.open();
        std::vector<int> ids;
        for (; !probe.eof(); probe.next()) ids.push_back(probe.fieldByName("ID").asInteger());
        return ids;
    }

    db::Query query;
};

TEST_F(FilterCriteriaTest, TwoRowsMakeTheWhereLineAndConditionsWithBoundValues) {
    const ComposedFilter filter = ComposeFilter(
        {{"E ", "NOME", "CONTENDO", "LF", ""}, {"OU", " DATA ", "MAIOR", "01/01/2024", ""}}, query);
    EXPECT_EQ(filter.lines, (std::vector<std::string>{kWhereMarker, "WHERE ", "  \"NOME\" LIKE :FILTRO1",
                                                      "OR  \"DATA\" > :FILTRO2"}));
    ASSERT_EQ(filter.values.size(), 2u);
    EXPECT_EQ(filter.values[0].value.toString(), "%LF%");
    EXPECT_EQ(filter.values[1].type, db::FieldType::DateTime);
    EXPECT_DOUBLE_EQ(filter.values[1].value.toDateTime(), EncodeDate(2024, 1, 1));
    EXPECT_EQ(run(filter), (std::vector<int>{1}));
}

TEST_F(FilterCriteriaTest, EveryOperatorComposesItsConditionAndFilters) {
    struct Case {
        FilterCriterion criterion;
        std::string condition;
        std::vector<int> ids;
    };
    const Case cases[] = {
        {{"", "ID", "IGUAL", "2", ""}, "  \"ID\" = :FILTRO1", {2}},
        {{"", "ID", "DIFERENTE", "2", ""}, "  \"ID\" <> :FILTRO1", {1, 3}},
        {{"", "VALOR", "MAIOR", "10,5", ""}, "  \"VALOR\" > :FILTRO1", {2}},
        {{"", "VALOR", "MAIOR IGUAL", "10,5", ""}, "  \"VALOR\" >= :FILTRO1", {1, 2}},
        {{"", "ID", "MENOR", "2", ""}, "  \"ID\" < :FILTRO1", {1}},
        {{"", "ID", "MENOR IGUAL", "2", ""}, "  \"ID\" <= :FILTRO1", {1, 2}},
        {{"", "NOME", "INICIADO", "BE", ""}, "  \"NOME\" LIKE :FILTRO1", {2}},
        {{"", "NOME", "FINALIZADO", "MA", ""}, "  \"NOME\" LIKE :FILTRO1", {3}},
        {{"", "DATA", "ENTRE", "01/01/2023", " 31/12/2023 "}, "  \"DATA\" BETWEEN :FILTRO1 AND :FILTRO2", {2}},
        {{"", "NOME", "DENTRO", "'ALFA', GAMA ,X", ""}, "  \"NOME\" IN (:FILTRO1, :FILTRO2, :FILTRO3)", {1, 3}},
        {{"", "DATA", "NULO", "ignored", ""}, "  \"DATA\" IS NULL ", {3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.criterion.operador);
        const ComposedFilter filter = ComposeFilter({c.criterion}, query);
        ASSERT_EQ(filter.lines.size(), 3u);
        EXPECT_EQ(filter.lines[2], c.condition);
        EXPECT_EQ(run(filter), c.ids);
    }
}

TEST_F(FilterCriteriaTest, QuotesAndSemicolonsInAValueFilterLiterally) {
    FormsDatabase::instance().insert(4, "D'AVILA; DROP", "", "");
    query.close();
    query.open();
    const ComposedFilter filter = ComposeFilter({{"", "NOME", "IGUAL", "D'AVILA; DROP", ""}}, query);
    EXPECT_EQ(filter.lines[2], "  \"NOME\" = :FILTRO1");
    EXPECT_EQ(run(filter), (std::vector<int>{4}));
}

TEST_F(FilterCriteriaTest, BadInputIsRefusedBeforeAnyText) {
    EXPECT_THROW(ComposeFilter({{"", "DATA", "IGUAL", "31/02/2024", ""}}, query), EInvalidFilterDate);
    EXPECT_THROW(ComposeFilter({{"", "ID", "IGUAL", "abc", ""}}, query), EInvalidFilterCriterion);
    EXPECT_THROW(ComposeFilter({{"", "NOME\" OR 1=1 --", "IGUAL", "x", ""}}, query), EInvalidFilterCriterion);
    EXPECT_THROW(ComposeFilter({{"", "NOME", "PARECIDO", "x", ""}}, query), EInvalidFilterCriterion);
    EXPECT_THROW(ComposeFilter({{"", "NOME", "IGUAL", "x", ""}, {"", "NOME", "IGUAL", "y", ""}}, query),
                 EInvalidFilterCriterion);
    EXPECT_EQ(EInvalidFilterDate().message(), "Data Inválida!\n\rFormato válido : DD/MM/AAAA");
}

TEST_F(FilterCriteriaTest, FilterParametersNeverTakeTheNameOfTheQuerysOwn) {
    query.close();
    query.sql().setText("SELECT * FROM (SELECT ID, NOME FROM QUELM.TESTE_CADASTRO WHERE ID > :FILTRO1)");
    query.paramByName("FILTRO1").setAsInteger(0);
    query.open();
    const ComposedFilter filter = ComposeFilter({{"", "NOME", "IGUAL", "BETA", ""}}, query);
    EXPECT_EQ(filter.values[0].paramName, "FILTRO2");
    EXPECT_TRUE(ComposeFilter({}, query).lines.empty());
}

}  // namespace
}  // namespace quelm::foundation
