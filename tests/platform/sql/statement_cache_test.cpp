// The translation and statement caches: reuse, invalidation by DDL, bounded size.
#include <gtest/gtest.h>

#include "platform/core/exceptions.h"
#include "sql_fixture.h"

namespace quelm::sql::testing {
namespace {

class StatementCacheTest : public SqlTest {
protected:
    StatementCacheTest() {
        exec("CREATE TABLE QUELM.T (ID NUMBER(10), NOME VARCHAR2(20))");
        exec("insert into quelm.t values (1, 'um')");
        exec("insert into quelm.t values (2, 'dois')");
    }
};

TEST_F(StatementCacheTest, TheSameTextTwiceOpenGivesTwoIndependentCursors) {
    const std::string sql = "select nome from quelm.t where id >= :id order by id";
    auto a = session_->prepare(sql);
    auto b = session_->prepare(sql);
    a->bind("id", 1);
    b->bind("id", 2);
    a->execute();
    b->execute();
    ASSERT_TRUE(a->next());
    ASSERT_TRUE(b->next());
    EXPECT_EQ(a->value(0).toString(), "um");
    EXPECT_EQ(b->value(0).toString(), "dois");
    ASSERT_TRUE(a->next());
    EXPECT_EQ(a->value(0).toString(), "dois");
    EXPECT_FALSE(b->next());
    // Executing again restarts the cursor with the bound values kept.
    a->execute();
    ASSERT_TRUE(a->next());
    EXPECT_EQ(a->value(0).toString(), "um");
}

TEST_F(StatementCacheTest, DdlInvalidatesTranslationsInEverySession) {
    auto other = db_.database().openSession();
    EXPECT_EQ(session_->prepare("select * from quelm.t")->columnCount(), 2);
    EXPECT_EQ(other->prepare("select * from quelm.t")->columnCount(), 2);
    exec("ALTER TABLE QUELM.T ADD (CRIADO DATE)");
    EXPECT_EQ(session_->prepare("select * from quelm.t")->columnCount(), 3);
    auto st = other->prepare("select * from quelm.t");
    ASSERT_EQ(st->columnCount(), 3);
    EXPECT_EQ(st->column(2).type, ColumnType::Date);
    exec("DROP TABLE QUELM.T");
    EXPECT_THROW(other->prepare("select * from quelm.t"), EDatabaseError);
}

TEST_F(StatementCacheTest, ManyDistinctTextsKeepTheCachesBounded) {
    auto held = session_->prepare("select nome from quelm.t order by id");
    held->execute();
    ASSERT_TRUE(held->next());
    for (int i = 0; i < 2600; ++i) {
        std::string sql = "select nome from quelm.t where id = " + std::to_string(i % 3);
        std::string expected = i % 3 == 1 ? "um" : i % 3 == 2 ? "dois" : "";
        EXPECT_EQ(text(sql + " and " + std::to_string(i) + " = " + std::to_string(i)), expected);
    }
    ASSERT_TRUE(held->next());
    EXPECT_EQ(held->value(0).toString(), "dois");
}

TEST_F(StatementCacheTest, AStatementRunToItsEndRunsAgainWithItsNewValues) {
    auto insert = session_->prepare("insert into quelm.t values (:id, :nome)");
    insert->bind("id", 3);
    insert->bind("nome", "tres");
    insert->execute();
    insert->bind("id", 4);
    insert->bind("nome", "quatro");
    insert->execute();
    EXPECT_EQ(text("select nome from quelm.t where id = 3"), "tres");
    EXPECT_EQ(text("select nome from quelm.t where id = 4"), "quatro");

    const std::string sql = "select nome from quelm.t where id = :id";
    auto query = session_->prepare(sql);
    query->bind("id", 1);
    query->execute();
    ASSERT_TRUE(query->next());
    EXPECT_FALSE(query->next());
    query->bind("id", 2);
    query->execute();
    ASSERT_TRUE(query->next());
    EXPECT_EQ(query->value(0).toString(), "dois");
    query.reset();
    // The statement given back to its pool serves the next cursor of the
    // same text with that cursor's own values.
    auto again = session_->prepare(sql);
    again->bind("id", 4);
    again->execute();
    ASSERT_TRUE(again->next());
    EXPECT_EQ(again->value(0).toString(), "quatro");
    EXPECT_FALSE(again->next());
}

}  // namespace
}  // namespace quelm::sql::testing
