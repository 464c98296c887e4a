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

}  // namespace
}  // namespace quelm::sql::testing
