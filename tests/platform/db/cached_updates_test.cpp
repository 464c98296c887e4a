// Cached updates written by an update object (:X new values, :OLD_X stored
// values): apply, commit, cancel, the child rows' "apply and clear at once",
// transactions around them, blank statements and failed applies.
#include <gtest/gtest.h>

#include "db_fixture.h"
#include "platform/core/exceptions.h"
#include "platform/db/update_object.h"

namespace quelm::db::testing {
namespace {

class CachedUpdatesTest : public DbFixture {
protected:
    void SetUp() override {
        DbFixture::SetUp();
        update.modifySql().setText(
            "UPDATE QUELM_VEN.PEDIDO\r\n"
            "   SET ID_PEDIDO = :ID_PEDIDO, VALOR = :VALOR, SITUACAO = :SITUACAO\r\n"
            " WHERE ID_PEDIDO = :OLD_ID_PEDIDO");
        update.insertSql().setText(
            "INSERT INTO QUELM_VEN.PEDIDO (ID_PEDIDO, ID_CLIENTE, VALOR, SITUACAO)\r\n"
            "VALUES (:ID_PEDIDO, :ID_CLIENTE, :VALOR, :SITUACAO)");
        update.deleteSql().setText("DELETE FROM QUELM_VEN.PEDIDO WHERE ID_PEDIDO = :OLD_ID_PEDIDO");
        pedidos = query(
            "SELECT P.ID_PEDIDO, P.ID_CLIENTE, P.VALOR, P.SITUACAO, C.NOME\r\n"
            "  FROM QUELM_VEN.PEDIDO P, QUELM.CLIENTE C\r\n"
            " WHERE C.ID_CLIENTE = P.ID_CLIENTE\r\n"
            " ORDER BY P.ID_PEDIDO");
        pedidos->setCachedUpdates(true);
        pedidos->setUpdateObject(&update);
        pedidos->open();
    }
    int orders() { return committedValue("SELECT COUNT(*) FROM QUELM_VEN.PEDIDO").toInt(); }
    double committedValor(int id) {
        return committedValue("SELECT VALOR FROM QUELM_VEN.PEDIDO WHERE ID_PEDIDO = " + std::to_string(id))
            .toDouble();
    }
    void appendOrder(int id, double valor) {
        pedidos->append();
        pedidos->fieldByName("ID_PEDIDO").setAsInteger(id);
        pedidos->fieldByName("ID_CLIENTE").setAsInteger(2);
        pedidos->fieldByName("VALOR").setAsFloat(valor);
        pedidos->fieldByName("SITUACAO").setAsString("A");
        pedidos->post();
    }
    // The child rows' handlers: every post and delete is written at once.
    void writeAtOnce() {
        pedidos->afterPost = [](Dataset& d) { d.applyAndCommitUpdates(); };
        pedidos->afterDelete = [](Dataset& d) { d.applyAndCommitUpdates(); };
    }

    UpdateObject update;
    std::unique_ptr<Query> pedidos;
};

TEST_F(CachedUpdatesTest, ChangesStayInTheCacheUntilAppliedThenCommitted) {
    pedidos->edit();
    pedidos->fieldByName("VALOR").setAsFloat(111);
    pedidos->fieldByName("NOME").setAsString("só na tela");  // a joined column: cached, never written
    pedidos->post();
    EXPECT_TRUE(pedidos->updatesPending());
    EXPECT_EQ(pedidos->updateStatus(), UpdateStatus::Modified);
    EXPECT_DOUBLE_EQ(committedValor(10), 100);
    EXPECT_DOUBLE_EQ(pedidos->fieldByName("VALOR").oldValue().toDouble(), 100);  // as read

    pedidos->applyUpdates();
    EXPECT_DOUBLE_EQ(committedValor(10), 111);  // no transaction open: committed by itself
    EXPECT_TRUE(pedidos->updatesPending());     // until commitUpdates
    pedidos->commitUpdates();
    EXPECT_FALSE(pedidos->updatesPending());
    EXPECT_DOUBLE_EQ(pedidos->fieldByName("VALOR").oldValue().toDouble(), 111);
    EXPECT_EQ(pedidos->fieldByName("NOME").asString(), "só na tela");
}

TEST_F(CachedUpdatesTest, OldValuesFindTheRowWhoseKeyChanged) {
    pedidos->edit();
    pedidos->fieldByName("ID_PEDIDO").setAsInteger(12);
    pedidos->post();
    pedidos->applyAndCommitUpdates();
    EXPECT_TRUE(committedValue("SELECT ID_PEDIDO FROM QUELM_VEN.PEDIDO WHERE ID_PEDIDO = 10").isNull());
    EXPECT_DOUBLE_EQ(committedValor(12), 100);
}

TEST_F(CachedUpdatesTest, CancelUpdatesBringsDeletedRowsBackAndDropsInsertedOnes) {
    pedidos->locate("ID_PEDIDO", Variant(11));
    pedidos->deleteRecord();
    appendOrder(30, 5);
    pedidos->locate("ID_PEDIDO", Variant(20));
    pedidos->edit();
    pedidos->fieldByName("VALOR").setAsFloat(99);
    pedidos->post();
    EXPECT_EQ(pedidos->recordCount(), 3);

    pedidos->cancelUpdates();
    EXPECT_FALSE(pedidos->updatesPending());
    std::vector<int> ids;
    for (pedidos->first(); !pedidos->eof(); pedidos->next()) ids.push_back(pedidos->fieldByName("ID_PEDIDO").asInteger());
    EXPECT_EQ(ids, (std::vector<int>{10, 11, 20}));
    pedidos->locate("ID_PEDIDO", Variant(20));
    EXPECT_DOUBLE_EQ(pedidos->fieldByName("VALOR").asFloat(), 80);
    EXPECT_EQ(orders(), 3);
}

TEST_F(CachedUpdatesTest, RevertRecordUndoesOnlyTheCurrentRow) {
    pedidos->edit();
    pedidos->fieldByName("VALOR").setAsFloat(1);
    pedidos->post();
    pedidos->next();
    pedidos->edit();
    pedidos->fieldByName("VALOR").setAsFloat(2);
    pedidos->post();
    pedidos->revertRecord();
    EXPECT_DOUBLE_EQ(pedidos->fieldByName("VALOR").asFloat(), 250.75);
    pedidos->first();
    EXPECT_DOUBLE_EQ(pedidos->fieldByName("VALOR").asFloat(), 1);
    EXPECT_TRUE(pedidos->updatesPending());
}

TEST_F(CachedUpdatesTest, ApplyInsideATransactionThatIsRolledBackLeavesNothing) {
    writeAtOnce();
    dataBase->startTransaction();
    appendOrder(30, 7.5);
    pedidos->locate("ID_PEDIDO", Variant(10));
    pedidos->deleteRecord();
    EXPECT_FALSE(pedidos->updatesPending());
    EXPECT_EQ(hostValue("SELECT COUNT(*) FROM QUELM_VEN.PEDIDO").toInt(), 3);  // 30 in, 10 out
    EXPECT_TRUE(hostValue("SELECT ID_PEDIDO FROM QUELM_VEN.PEDIDO WHERE ID_PEDIDO = 10").isNull());
    EXPECT_TRUE(committedValue("SELECT ID_PEDIDO FROM QUELM_VEN.PEDIDO WHERE ID_PEDIDO = 30").isNull());

    dataBase->rollback();
    EXPECT_FALSE(dataBase->inTransaction());
    EXPECT_EQ(orders(), 3);
    EXPECT_TRUE(committedValue("SELECT ID_PEDIDO FROM QUELM_VEN.PEDIDO WHERE ID_PEDIDO = 30").isNull());
    EXPECT_DOUBLE_EQ(committedValor(10), 100);
}

TEST_F(CachedUpdatesTest, ApplyAndClearOutsideATransactionCommitsEachRowAtOnce) {
    writeAtOnce();
    appendOrder(30, 7.5);
    EXPECT_DOUBLE_EQ(committedValor(30), 7.5);
    pedidos->deleteRecord();
    EXPECT_TRUE(committedValue("SELECT ID_PEDIDO FROM QUELM_VEN.PEDIDO WHERE ID_PEDIDO = 30").isNull());
    EXPECT_FALSE(pedidos->updatesPending());
    EXPECT_FALSE(dataBase->inTransaction());
}

TEST_F(CachedUpdatesTest, FailedApplyRevertsTheCachedChangeAndRaisesAgain) {
    writeAtOnce();
    // an insert the database refuses (the key exists): the row leaves the cache
    pedidos->append();
    pedidos->fieldByName("ID_PEDIDO").setAsInteger(10);
    pedidos->fieldByName("VALOR").setAsFloat(1);
    EXPECT_THROW(pedidos->post(), EDatabaseError);
    EXPECT_EQ(pedidos->recordCount(), 3);
    EXPECT_FALSE(pedidos->updatesPending());

    // a delete that fails: the row is shown again
    update.deleteSql().setText("DELETE FROM QUELM_VEN.PEDIDO WHERE ID_PEDIDO = :OLD_ID_PEDIDO AND NAO_EXISTE = 1");
    pedidos->locate("ID_PEDIDO", Variant(11));
    EXPECT_THROW(pedidos->deleteRecord(), EDatabaseError);
    EXPECT_EQ(pedidos->recordCount(), 3);
    EXPECT_TRUE(pedidos->locate("ID_PEDIDO", Variant(11)));
    EXPECT_FALSE(pedidos->updatesPending());
    EXPECT_EQ(orders(), 3);
}

TEST_F(CachedUpdatesTest, FailedApplyOutsideATransactionWritesNothingAndKeepsTheChanges) {
    appendOrder(30, 1);
    appendOrder(10, 2);  // refused by the database when applied
    EXPECT_THROW(pedidos->applyUpdates(), EDatabaseError);
    EXPECT_TRUE(committedValue("SELECT ID_PEDIDO FROM QUELM_VEN.PEDIDO WHERE ID_PEDIDO = 30").isNull());
    EXPECT_TRUE(pedidos->updatesPending());
    EXPECT_EQ(pedidos->recordCount(), 5);
    EXPECT_FALSE(dataBase->inTransaction());
}

TEST_F(CachedUpdatesTest, BlankStatementsWriteNothing) {
    update.modifySql().setText("/* os criterios ficam so em memoria */");
    update.insertSql().clear();
    update.deleteSql().setText("select 1 from quelm.cliente");
    writeAtOnce();
    pedidos->edit();
    pedidos->fieldByName("VALOR").setAsFloat(1);
    pedidos->post();
    appendOrder(30, 2);
    pedidos->first();
    pedidos->deleteRecord();
    EXPECT_FALSE(pedidos->updatesPending());
    EXPECT_EQ(orders(), 3);
    EXPECT_DOUBLE_EQ(committedValor(10), 100);
    EXPECT_EQ(pedidos->recordCount(), 3);  // 11, 20 and the new 30
}

TEST_F(CachedUpdatesTest, ApplyPostsARowStillInEditAndCloseDiscardsPendingChanges) {
    pedidos->edit();
    pedidos->fieldByName("SITUACAO").setAsString("C");
    pedidos->applyUpdates();
    EXPECT_EQ(pedidos->state(), DatasetState::Browse);
    EXPECT_EQ(committedValue("SELECT SITUACAO FROM QUELM_VEN.PEDIDO WHERE ID_PEDIDO = 10").toString(), "C");

    pedidos->commitUpdates();
    pedidos->next();
    pedidos->deleteRecord();
    pedidos->close();
    pedidos->open();
    EXPECT_FALSE(pedidos->updatesPending());
    EXPECT_EQ(pedidos->recordCount(), 3);
}

TEST_F(CachedUpdatesTest, SaveAndRollbackInTheCallersTransactionKeepsTheTypedValues) {
    // The record editor's save: post, apply, commit; on failure roll back and
    // edit again with the typed values.
    update.modifySql().setText("UPDATE QUELM_VEN.PEDIDO SET VALOR = :VALOR WHERE ID_PEDIDO = :OLD_ID_PEDIDO AND X = 1");
    dataBase->startTransaction();
    pedidos->edit();
    pedidos->fieldByName("VALOR").setAsFloat(42);
    try {
        pedidos->post();
        pedidos->applyUpdates();
        dataBase->commit();
        FAIL() << "the update should fail";
    } catch (const EDatabaseError&) {
        dataBase->rollback();
        pedidos->edit();
    }
    EXPECT_EQ(pedidos->state(), DatasetState::Edit);
    EXPECT_DOUBLE_EQ(pedidos->fieldByName("VALOR").asFloat(), 42);
    EXPECT_DOUBLE_EQ(committedValor(10), 100);
}

}  // namespace
}  // namespace quelm::db::testing
