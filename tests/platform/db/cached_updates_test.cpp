// Cached updates written by an update object (:X new values, :OLD_X stored
// values): apply, commit, cancel, the child rows' "apply and clear at once",
// transactions around them, blank statements and failed applies.
#include <gtest/gtest.h>

#include "db_fixture.h"
#include "platform/core/exceptions.h"
#include "platform/db/update_object.h"

namespace quelm::db::testing {
namespace {

// Drives a joined order query over stored orders 10, 11 and 20 and compares what the dataset shows
// with what the database holds. Edits sit in the query's cache until applyUpdates binds them into
// the update object's statements, and commitUpdates then makes the new values the stored ones;
// cancelUpdates and revertRecord go back to the stored ones. A test may install handlers that
// apply and commit after each post or delete, or replace a statement so that it fails or writes
// nothing. committedValue shows committed data, while hostValue also sees what the open
// transaction has written.
class CachedUpdatesTest : public DbFixture {
protected:
    void SetUp() override {
        DbFixture::SetUp();
        // The new key goes into SET and the stored key into WHERE, so an order can be renumbered
        // by the same statement that changes its price.
        update.modifySql().setText(
            "UPDATE QUELM_VEN.PEDIDO\r\n"
            "   SET ID_PEDIDO = :ID_PEDIDO, VALOR = :VALOR, SITUACAO = :SITUACAO\r\n"
            " WHERE ID_PEDIDO = :OLD_ID_PEDIDO");
        update.insertSql().setText(
            "INSERT INTO QUELM_VEN.PEDIDO (ID_PEDIDO, ID_CLIENTE, VALOR, SITUACAO)\r\n"
            "VALUES (:ID_PEDIDO, :ID_CLIENTE, :VALOR, :SITUACAO)");
        update.deleteSql().setText("DELETE FROM QUELM_VEN.PEDIDO WHERE ID_PEDIDO = :OLD_ID_PEDIDO");
        // The sort by ID_PEDIDO matters: after open the cursor stands on order 10, and many tests
        // edit that row without a locate. NOME comes from the joined client and appears in none of
        // the write statements.
        orderQuery = query(
            "SELECT P.ID_PEDIDO, P.ID_CLIENTE, P.VALOR, P.SITUACAO, C.NOME\r\n"
            "  FROM QUELM_VEN.PEDIDO P, QUELM.CLIENTE C\r\n"
            " WHERE C.ID_CLIENTE = P.ID_CLIENTE\r\n"
            " ORDER BY P.ID_PEDIDO");
        orderQuery->setCachedUpdates(true);
        orderQuery->setUpdateObject(&update);
        orderQuery->open();
    }
    int orders() { return committedValue("SELECT COUNT(*) FROM QUELM_VEN.PEDIDO").toInt(); }
    double committedPrice(int id) {
        return committedValue("SELECT VALOR FROM QUELM_VEN.PEDIDO WHERE ID_PEDIDO = " + std::to_string(id))
            .toDouble();
    }
    // Client 2 has to exist, or the join would hide the new order on the next open. With the
    // writeAtOnce handlers installed, post also writes the row before this returns, and a database
    // error comes out of it.
    void appendOrder(int id, double valor) {
        orderQuery->append();
        orderQuery->fieldByName("ID_PEDIDO").setAsInteger(id);
        orderQuery->fieldByName("ID_CLIENTE").setAsInteger(2);
        orderQuery->fieldByName("VALOR").setAsFloat(valor);
        orderQuery->fieldByName("SITUACAO").setAsString("A");
        orderQuery->post();
    }
    // The child rows' handlers: every post and delete is written at once.
    void writeAtOnce() {
        // Runs inside post, after the row has entered the cache, so a refused statement surfaces
        // as an exception from post itself.
        orderQuery->afterPost = [](Dataset& d) { d.applyAndCommitUpdates(); };
        orderQuery->afterDelete = [](Dataset& d) { d.applyAndCommitUpdates(); };
    }

    // Declared before orderQuery, which keeps a pointer to it: members are destroyed in reverse
    // order, so the query goes first.
    UpdateObject update;
    std::unique_ptr<Query> orderQuery;
};

TEST_F(CachedUpdatesTest, ChangesStayInTheCacheUntilAppliedThenCommitted) {
    orderQuery->edit();
    orderQuery->fieldByName("VALOR").setAsFloat(111);
    orderQuery->fieldByName("NOME").setAsString("só na tela");  // a joined column: cached, never written
    orderQuery->post();
    EXPECT_TRUE(orderQuery->updatesPending());
    EXPECT_EQ(orderQuery->updateStatus(), UpdateStatus::Modified);
    EXPECT_DOUBLE_EQ(committedPrice(10), 100);
    EXPECT_DOUBLE_EQ(orderQuery->fieldByName("VALOR").oldValue().toDouble(), 100);  // as read

    orderQuery->applyUpdates();
    EXPECT_DOUBLE_EQ(committedPrice(10), 111);  // no transaction open: committed by itself
    EXPECT_TRUE(orderQuery->updatesPending());     // until commitUpdates
    orderQuery->commitUpdates();
    EXPECT_FALSE(orderQuery->updatesPending());
    // commitUpdates moves the baseline: the old value was 100 while the change was pending and is
    // now 111, which a later save would bind as its :OLD_ value.
    EXPECT_DOUBLE_EQ(orderQuery->fieldByName("VALOR").oldValue().toDouble(), 111);
    EXPECT_EQ(orderQuery->fieldByName("NOME").asString(), "só na tela");
}

TEST_F(CachedUpdatesTest, OldValuesFindTheRowWhoseKeyChanged) {
    orderQuery->edit();
    // The statement becomes SET ID_PEDIDO = 12 WHERE ID_PEDIDO = 10. Bound to the new key instead,
    // WHERE would look for order 12 and match no row.
    orderQuery->fieldByName("ID_PEDIDO").setAsInteger(12);
    orderQuery->post();
    orderQuery->applyAndCommitUpdates();
    EXPECT_TRUE(committedValue("SELECT ID_PEDIDO FROM QUELM_VEN.PEDIDO WHERE ID_PEDIDO = 10").isNull());
    EXPECT_DOUBLE_EQ(committedPrice(12), 100);
}

TEST_F(CachedUpdatesTest, CancelUpdatesBringsDeletedRowsBackAndDropsInsertedOnes) {
    orderQuery->locate("ID_PEDIDO", Variant(11));
    orderQuery->deleteRecord();
    appendOrder(30, 5);
    orderQuery->locate("ID_PEDIDO", Variant(20));
    orderQuery->edit();
    orderQuery->fieldByName("VALOR").setAsFloat(99);
    orderQuery->post();
    // Three stored rows, less the deleted 11, plus the inserted 30; the edit of 20 does not change
    // the count.
    EXPECT_EQ(orderQuery->recordCount(), 3);

    orderQuery->cancelUpdates();
    EXPECT_FALSE(orderQuery->updatesPending());
    std::vector<int> ids;
    // Walks the whole dataset because the count is 3 both before and after the cancel; the keys
    // tell whether 11 came back and 30 went away.
    for (orderQuery->first(); !orderQuery->eof(); orderQuery->next()) ids.push_back(orderQuery->fieldByName("ID_PEDIDO").asInteger());
    EXPECT_EQ(ids, (std::vector<int>{10, 11, 20}));
    orderQuery->locate("ID_PEDIDO", Variant(20));
    EXPECT_DOUBLE_EQ(orderQuery->fieldByName("VALOR").asFloat(), 80);
    EXPECT_EQ(orders(), 3);
}

TEST_F(CachedUpdatesTest, RevertRecordUndoesOnlyTheCurrentRow) {
    orderQuery->edit();
    orderQuery->fieldByName("VALOR").setAsFloat(1);
    orderQuery->post();
    orderQuery->next();
    orderQuery->edit();
    orderQuery->fieldByName("VALOR").setAsFloat(2);
    orderQuery->post();
    // The cursor is on order 11, so its price returns from 2 to the stored 250.75 while order 10
    // keeps its pending 1.
    orderQuery->revertRecord();
    EXPECT_DOUBLE_EQ(orderQuery->fieldByName("VALOR").asFloat(), 250.75);
    orderQuery->first();
    EXPECT_DOUBLE_EQ(orderQuery->fieldByName("VALOR").asFloat(), 1);
    EXPECT_TRUE(orderQuery->updatesPending());
}

TEST_F(CachedUpdatesTest, ApplyInsideATransactionThatIsRolledBackLeavesNothing) {
    writeAtOnce();
    dataBase->startTransaction();
    appendOrder(30, 7.5);
    orderQuery->locate("ID_PEDIDO", Variant(10));
    orderQuery->deleteRecord();
    // The handlers clear the cache after each apply even though the transaction is still open, so
    // from here on undoing the writes is up to the database rollback.
    EXPECT_FALSE(orderQuery->updatesPending());
    EXPECT_EQ(hostValue("SELECT COUNT(*) FROM QUELM_VEN.PEDIDO").toInt(), 3);  // 30 in, 10 out
    EXPECT_TRUE(hostValue("SELECT ID_PEDIDO FROM QUELM_VEN.PEDIDO WHERE ID_PEDIDO = 10").isNull());
    EXPECT_TRUE(committedValue("SELECT ID_PEDIDO FROM QUELM_VEN.PEDIDO WHERE ID_PEDIDO = 30").isNull());

    dataBase->rollback();
    EXPECT_FALSE(dataBase->inTransaction());
    EXPECT_EQ(orders(), 3);
    EXPECT_TRUE(committedValue("SELECT ID_PEDIDO FROM QUELM_VEN.PEDIDO WHERE ID_PEDIDO = 30").isNull());
    EXPECT_DOUBLE_EQ(committedPrice(10), 100);
}

TEST_F(CachedUpdatesTest, ApplyAndClearOutsideATransactionCommitsEachRowAtOnce) {
    writeAtOnce();
    appendOrder(30, 7.5);
    EXPECT_DOUBLE_EQ(committedPrice(30), 7.5);
    // The cursor is still on the appended order 30. Its delete finds the row by :OLD_ID_PEDIDO,
    // which works because committing the insert made 30 the stored key.
    orderQuery->deleteRecord();
    EXPECT_TRUE(committedValue("SELECT ID_PEDIDO FROM QUELM_VEN.PEDIDO WHERE ID_PEDIDO = 30").isNull());
    EXPECT_FALSE(orderQuery->updatesPending());
    EXPECT_FALSE(dataBase->inTransaction());
}

TEST_F(CachedUpdatesTest, FailedApplyRevertsTheCachedChangeAndRaisesAgain) {
    writeAtOnce();
    // an insert the database refuses (the key exists): the row leaves the cache
    orderQuery->append();
    orderQuery->fieldByName("ID_PEDIDO").setAsInteger(10);
    orderQuery->fieldByName("VALOR").setAsFloat(1);
    EXPECT_THROW(orderQuery->post(), EDatabaseError);
    // The refused append is taken out of the cache, so the dataset is back to its three rows and a
    // later apply does not try the same insert again.
    EXPECT_EQ(orderQuery->recordCount(), 3);
    EXPECT_FALSE(orderQuery->updatesPending());

    // a delete that fails: the row is shown again
    update.deleteSql().setText("DELETE FROM QUELM_VEN.PEDIDO WHERE ID_PEDIDO = :OLD_ID_PEDIDO AND NAO_EXISTE = 1");
    // NAO_EXISTE is no column of the table, so the delete fails when it runs, after the row has
    // already left the view.
    orderQuery->locate("ID_PEDIDO", Variant(11));
    EXPECT_THROW(orderQuery->deleteRecord(), EDatabaseError);
    EXPECT_EQ(orderQuery->recordCount(), 3);
    EXPECT_TRUE(orderQuery->locate("ID_PEDIDO", Variant(11)));
    EXPECT_FALSE(orderQuery->updatesPending());
    EXPECT_EQ(orders(), 3);
}

TEST_F(CachedUpdatesTest, FailedApplyOutsideATransactionWritesNothingAndKeepsTheChanges) {
    appendOrder(30, 1);
    appendOrder(10, 2);  // refused by the database when applied
    // Order 30 comes first and is acceptable by itself; the duplicate key 10 then fails. Without a
    // caller's transaction the apply is one unit, so the insert of 30 is undone too.
    EXPECT_THROW(orderQuery->applyUpdates(), EDatabaseError);
    EXPECT_TRUE(committedValue("SELECT ID_PEDIDO FROM QUELM_VEN.PEDIDO WHERE ID_PEDIDO = 30").isNull());
    EXPECT_TRUE(orderQuery->updatesPending());
    // Three stored rows plus both appended ones, the accepted 30 included: a plain applyUpdates
    // that fails leaves the cache as it was, unlike the handlers' applyAndCommitUpdates.
    EXPECT_EQ(orderQuery->recordCount(), 5);
    EXPECT_FALSE(dataBase->inTransaction());
}

TEST_F(CachedUpdatesTest, BlankStatementsWriteNothing) {
    // Three ways for a statement to count as blank: a comment alone, no text, and a SELECT. The
    // apply still succeeds and the changes leave the pending list, so the dataset serves as an
    // in-memory table.
    update.modifySql().setText("/* os criterios ficam so em memoria */");
    update.insertSql().clear();
    update.deleteSql().setText("select 1 from quelm.cliente");
    writeAtOnce();
    orderQuery->edit();
    orderQuery->fieldByName("VALOR").setAsFloat(1);
    orderQuery->post();
    appendOrder(30, 2);
    orderQuery->first();
    orderQuery->deleteRecord();
    EXPECT_FALSE(orderQuery->updatesPending());
    EXPECT_EQ(orders(), 3);
    // The cache had 1 for this price and then dropped the row; the stored order kept 100 through
    // both.
    EXPECT_DOUBLE_EQ(committedPrice(10), 100);
    EXPECT_EQ(orderQuery->recordCount(), 3);  // 11, 20 and the new 30
}

TEST_F(CachedUpdatesTest, ApplyPostsARowStillInEditAndCloseDiscardsPendingChanges) {
    orderQuery->edit();
    orderQuery->fieldByName("SITUACAO").setAsString("C");
    // There is no post before this: the apply posts the open edit itself, or the typed "C" would
    // be left out of the save.
    orderQuery->applyUpdates();
    EXPECT_EQ(orderQuery->state(), DatasetState::Browse);
    EXPECT_EQ(committedValue("SELECT SITUACAO FROM QUELM_VEN.PEDIDO WHERE ID_PEDIDO = 10").toString(), "C");

    orderQuery->commitUpdates();
    orderQuery->next();
    // Left pending on purpose. Closing drops it without writing, so the reopened query reads order
    // 11 again and counts three rows.
    orderQuery->deleteRecord();
    orderQuery->close();
    orderQuery->open();
    EXPECT_FALSE(orderQuery->updatesPending());
    EXPECT_EQ(orderQuery->recordCount(), 3);
}

TEST_F(CachedUpdatesTest, SaveAndRollbackInTheCallersTransactionKeepsTheTypedValues) {
    // The record editor's save: post, apply, commit; on failure roll back and
    // edit again with the typed values.
    update.modifySql().setText("UPDATE QUELM_VEN.PEDIDO SET VALOR = :VALOR WHERE ID_PEDIDO = :OLD_ID_PEDIDO AND X = 1");
    dataBase->startTransaction();
    orderQuery->edit();
    orderQuery->fieldByName("VALOR").setAsFloat(42);
    try {
        orderQuery->post();
        // Without handlers, post merely caches the row; the failure comes from here, because the
        // statement names a column X the table lacks. That skips the commit and leaves the
        // transaction open for the catch block to roll back.
        orderQuery->applyUpdates();
        dataBase->commit();
        FAIL() << "the update should fail";
    } catch (const EDatabaseError&) {
        dataBase->rollback();
        // Rollback acts on the database, not on the cache, so the row reopens for editing with 42
        // although the stored price is 100.
        orderQuery->edit();
    }
    EXPECT_EQ(orderQuery->state(), DatasetState::Edit);
    EXPECT_DOUBLE_EQ(orderQuery->fieldByName("VALOR").asFloat(), 42);
    EXPECT_DOUBLE_EQ(committedPrice(10), 100);
}

// Saving a row whose values are what it holds (fields written with their
// own values, or changed and changed back) has nothing to write: it reaches
// no statement, so it neither waits for another session's write nor fails
// for it, inside the caller's transaction as a record editor saves.
TEST_F(CachedUpdatesTest, SavingWhatWasNotChangedWritesNothingAndWaitsForNobody) {
    const struct {
        const char* name;
        bool cached;
        // In {111, 100} the second post returns to the stored value. The row has to be compared
        // with what was read, not with the previous post, to count as unchanged.
        std::vector<double> prices;  // posted one after the other
        bool pendingAfterPost;  // a posted row counts as a change until it is applied
    } cases[] = {
        {"fields written with their own values", true, {100}, true},
        {"changed and changed back", true, {111, 100}, true},
        {"fields written with their own values, no cache", false, {100}, false},
    };
    auto writer = database->openSession();
    writer->startTransaction();
    // Stays uncommitted through all the cases. It touches a client, not an order, so what is
    // tested is that the save issues no write at all rather than that it avoids a locked row.
    writer->execute("UPDATE QUELM.CLIENTE SET NOME = NOME WHERE ID_CLIENTE = 4");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        orderQuery->close();
        // The mode is switched while the query is closed, so that the rows are read under it.
        orderQuery->setCachedUpdates(c.cached);
        orderQuery->open();
        dataBase->startTransaction();
        EXPECT_NO_THROW({
            for (double price : c.prices) {
                orderQuery->edit();
                orderQuery->fieldByName("VALOR").setAsFloat(price);
                orderQuery->fieldByName("SITUACAO").setAsString("A");
                orderQuery->post();
            }
            EXPECT_EQ(orderQuery->updatesPending(), c.pendingAfterPost);
            if (c.cached) orderQuery->applyUpdates();
            dataBase->commit();
        });
        // Reached with the transaction open when something above threw; ending it here lets the
        // next case start its own.
        if (dataBase->inTransaction()) dataBase->rollback();
        // The apply wrote nothing, yet the posted row is pending until this call. Without a cache,
        // post leaves nothing to clear.
        if (c.cached) orderQuery->commitUpdates();
        EXPECT_FALSE(orderQuery->updatesPending());
        EXPECT_DOUBLE_EQ(orderQuery->fieldByName("VALOR").asFloat(), 100);
    }
    writer->rollback();
    EXPECT_DOUBLE_EQ(committedPrice(10), 100);
}

// A computed value shown with the row (a total the form recomputes) is set
// without becoming a change: nothing is pending and nothing is written, also
// on a row that has a change of its own.
TEST_F(CachedUpdatesTest, ARefreshedValueIsShownButNeverACachedChange) {
    orderQuery->refreshValue(orderQuery->fieldByName("NOME"), Variant("recalculado"));
    EXPECT_EQ(orderQuery->state(), DatasetState::Browse);
    EXPECT_FALSE(orderQuery->updatesPending());
    EXPECT_EQ(orderQuery->fieldByName("NOME").asString(), "recalculado");
    orderQuery->edit();
    orderQuery->fieldByName("VALOR").setAsFloat(111);
    // Refreshing in the middle of an edit must neither end the edit nor mix with the change
    // already made to VALOR.
    orderQuery->refreshValue(orderQuery->fieldByName("NOME"), Variant("de novo"));
    EXPECT_EQ(orderQuery->fieldByName("NOME").asString(), "de novo");
    orderQuery->post();
    // The refresh replaces the stored value as well as the shown one, so NOME does not look
    // changed and the cancel below has "de novo" to restore.
    EXPECT_EQ(orderQuery->fieldByName("NOME").oldValue().toString(), "de novo");
    orderQuery->cancelUpdates();
    EXPECT_EQ(orderQuery->fieldByName("NOME").asString(), "de novo");
    EXPECT_FALSE(orderQuery->updatesPending());
}

}  // namespace
}  // namespace quelm::db::testing
