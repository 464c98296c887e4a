// States and events of editing: edit, insert, append, post, cancel, delete;
// silent aborts in before-events; failing posts; writes without cached
// updates going straight to the database.
#include <gtest/gtest.h>

#include "db_fixture.h"
#include "platform/core/exceptions.h"

namespace quelm::db::testing {
namespace {

class EditingTest : public DbFixture {
protected:
    void SetUp() override {
        DbFixture::SetUp();
        clientes = query("SELECT ID_CLIENTE, NOME, CIDADE, LIMITE FROM QUELM.CLIENTE ORDER BY ID_CLIENTE");
        clientes->open();
        clientes->fieldByName("ID_CLIENTE").providerFlags = ProviderFlags::key();
    }
    void logEvents(Dataset& d) {
        auto log = [this](const char* name) { return [this, name](Dataset&) { events.push_back(name); }; };
        d.beforeInsert = log("beforeInsert");
        d.afterInsert = log("afterInsert");
        d.onNewRecord = log("onNewRecord");
        d.beforeEdit = log("beforeEdit");
        d.afterEdit = log("afterEdit");
        d.beforePost = log("beforePost");
        d.afterPost = log("afterPost");
        d.beforeCancel = log("beforeCancel");
        d.afterCancel = log("afterCancel");
        d.beforeDelete = log("beforeDelete");
        d.afterDelete = log("afterDelete");
        d.beforeScroll = log("beforeScroll");
        d.afterScroll = log("afterScroll");
    }
    int clientCount() { return committedValue("SELECT COUNT(*) FROM QUELM.CLIENTE").toInt(); }

    std::unique_ptr<Query> clientes;
    std::vector<std::string> events;
};

TEST_F(EditingTest, EventsComeInThePlatformsOrder) {
    logEvents(*clientes);
    clientes->append();
    EXPECT_EQ(events, (std::vector<std::string>{"beforeInsert", "beforeScroll", "onNewRecord",
                                                "afterInsert", "afterScroll"}));
    EXPECT_EQ(clientes->state(), DatasetState::Insert);
    clientes->cancel();
    events.clear();

    clientes->edit();
    clientes->fieldByName("CIDADE").setAsString("Corumbá");
    clientes->post();
    clientes->deleteRecord();
    EXPECT_EQ(events, (std::vector<std::string>{"beforeEdit", "afterEdit", "beforePost", "afterPost",
                                                "beforeDelete", "beforeScroll", "afterDelete",
                                                "afterScroll"}));
    events.clear();
    clientes->edit();
    clientes->cancel();
    clientes->post();  // not editing: nothing happens
    EXPECT_EQ(events, (std::vector<std::string>{"beforeEdit", "afterEdit", "beforeCancel", "afterCancel"}));
}

TEST_F(EditingTest, OnlyARowBeingEditedOrInsertedCountsAsEditing) {
    EXPECT_FALSE(clientes->isEditing());  // browse
    clientes->edit();
    EXPECT_TRUE(clientes->isEditing());
    clientes->post();
    EXPECT_FALSE(clientes->isEditing());
    clientes->insert();
    EXPECT_TRUE(clientes->isEditing());
    clientes->cancel();
    EXPECT_FALSE(clientes->isEditing());
    clientes->close();
    EXPECT_FALSE(clientes->isEditing());  // inactive
}

TEST_F(EditingTest, SilentAbortInBeforeEventsRefusesTheOperation) {
    clientes->beforeInsert = [](Dataset&) { Abort(); };
    EXPECT_THROW(clientes->insert(), EAbort);
    EXPECT_EQ(clientes->state(), DatasetState::Browse);
    EXPECT_EQ(clientes->recordCount(), 4);

    clientes->beforeEdit = [](Dataset&) { Abort(); };
    EXPECT_THROW(clientes->edit(), EAbort);
    EXPECT_EQ(clientes->state(), DatasetState::Browse);
    clientes->beforeEdit = nullptr;

    clientes->beforeDelete = [](Dataset&) { Abort(); };
    EXPECT_THROW(clientes->deleteRecord(), EAbort);
    EXPECT_EQ(clientes->recordCount(), 4);
    EXPECT_EQ(clientCount(), 4);

    auto closed = query("SELECT * FROM QUELM.CLIENTE");
    closed->beforeOpen = [](Dataset&) { Abort(); };
    EXPECT_THROW(closed->open(), EAbort);
    EXPECT_FALSE(closed->active());
}

TEST_F(EditingTest, RefusedBeforePostKeepsTheRowInEditWithItsValues) {
    bool refuse = true;
    int afterPosts = 0;
    clientes->beforePost = [&](Dataset& d) {
        if (refuse && d.fieldByName("LIMITE").asFloat() > 1000) Abort();
    };
    clientes->afterPost = [&](Dataset&) { ++afterPosts; };
    clientes->locate("ID_CLIENTE", Variant(2));
    clientes->edit();
    clientes->fieldByName("LIMITE").setAsFloat(5000);
    EXPECT_THROW(clientes->post(), EAbort);
    EXPECT_EQ(clientes->state(), DatasetState::Edit);
    EXPECT_DOUBLE_EQ(clientes->fieldByName("LIMITE").asFloat(), 5000);
    EXPECT_EQ(afterPosts, 0);
    EXPECT_DOUBLE_EQ(committedValue("SELECT LIMITE FROM QUELM.CLIENTE WHERE ID_CLIENTE = 2").toDouble(), 300);

    refuse = false;
    clientes->post();
    EXPECT_EQ(afterPosts, 1);
    EXPECT_DOUBLE_EQ(committedValue("SELECT LIMITE FROM QUELM.CLIENTE WHERE ID_CLIENTE = 2").toDouble(), 5000);
}

TEST_F(EditingTest, FailingPostKeepsTheInsertStateAndTheTypedValues) {
    clientes->append();
    clientes->fieldByName("ID_CLIENTE").setAsInteger(2);  // already taken
    clientes->fieldByName("NOME").setAsString("Delta");
    EXPECT_THROW(clientes->post(), EDatabaseError);
    EXPECT_EQ(clientes->state(), DatasetState::Insert);
    EXPECT_EQ(clientes->fieldByName("NOME").asString(), "Delta");
    EXPECT_EQ(clientes->recordCount(), 4);

    clientes->fieldByName("ID_CLIENTE").setAsInteger(5);
    clientes->post();
    EXPECT_EQ(clientes->state(), DatasetState::Browse);
    EXPECT_EQ(clientes->recordCount(), 5);
    EXPECT_EQ(clientes->fieldByName("ID_CLIENTE").asInteger(), 5);
    // outside a transaction the write commits by itself
    EXPECT_EQ(committedValue("SELECT NOME FROM QUELM.CLIENTE WHERE ID_CLIENTE = 5").toString(), "Delta");
}

TEST_F(EditingTest, InsertGoesBeforeTheCurrentRowAppendAtTheEnd) {
    clientes->setCachedUpdates(true);
    clientes->setRecNo(2);
    clientes->insert();
    clientes->fieldByName("ID_CLIENTE").setAsInteger(7);
    clientes->post();
    EXPECT_EQ(clientes->recNo(), 2);
    clientes->append();
    clientes->fieldByName("ID_CLIENTE").setAsInteger(8);
    clientes->post();
    EXPECT_EQ(clientes->recNo(), 6);
    std::vector<int> ids;
    for (clientes->first(); !clientes->eof(); clientes->next())
        ids.push_back(clientes->fieldByName("ID_CLIENTE").asInteger());
    EXPECT_EQ(ids, (std::vector<int>{1, 7, 2, 3, 4, 8}));
}

TEST_F(EditingTest, NavigationPostsAChangedRowAndCancelsAnUntouchedInsert) {
    clientes->setCachedUpdates(true);
    clientes->onNewRecord = [](Dataset& d) { d.fieldByName("CIDADE").setAsString("Padrão"); };
    clientes->append();
    EXPECT_FALSE(clientes->modified());  // defaults of a new row are no change
    clientes->first();
    EXPECT_EQ(clientes->recordCount(), 4);

    clientes->edit();
    clientes->fieldByName("NOME").setAsString("Alfa S/A");
    clientes->next();
    EXPECT_EQ(clientes->state(), DatasetState::Browse);
    clientes->first();
    EXPECT_EQ(clientes->fieldByName("NOME").asString(), "Alfa S/A");
    EXPECT_TRUE(clientes->updatesPending());
}

TEST_F(EditingTest, EditOnAnEmptyDatasetInsertsAndDeleteNeedsARow) {
    auto none = query("SELECT ID_CLIENTE, NOME FROM QUELM.CLIENTE WHERE 1 = 0");
    none->setCachedUpdates(true);
    none->open();
    try {
        none->deleteRecord();
        FAIL() << "deleted from an empty dataset";
    } catch (const EDatabaseError& e) {
        EXPECT_STREQ(e.what(), "Q: Cannot perform this operation on an empty dataset");
    }
    none->edit();
    EXPECT_EQ(none->state(), DatasetState::Insert);
    EXPECT_FALSE(none->isEmpty());
    none->cancel();
    EXPECT_TRUE(none->isEmpty());

    none->setReadOnly(true);
    EXPECT_THROW(none->append(), EDatabaseError);
}

TEST_F(EditingTest, DeleteWithoutCachedUpdatesWritesAtOnce) {
    clientes->locate("ID_CLIENTE", Variant(4));
    clientes->deleteRecord();
    EXPECT_EQ(clientes->recordCount(), 3);
    EXPECT_EQ(clientes->fieldByName("ID_CLIENTE").asInteger(), 3);  // the previous row when the last goes
    EXPECT_EQ(clientCount(), 3);
}

TEST_F(EditingTest, ClosingDropsTheEditAndFieldsComeBackOnReopen) {
    clientes->edit();
    clientes->fieldByName("NOME").setAsString("perdido");
    clientes->close();
    EXPECT_EQ(clientes->state(), DatasetState::Inactive);
    EXPECT_EQ(clientes->fieldCount(), 0);
    EXPECT_THROW(clientes->fieldByName("NOME"), EDatabaseError);
    clientes->open();
    EXPECT_EQ(clientes->fieldByName("NOME").asString(), "Frigorífico Alfa");
    EXPECT_EQ(clientes->fieldNames(), (std::vector<std::string>{"ID_CLIENTE", "NOME", "CIDADE", "LIMITE"}));
}

// A code whose 0 names no row is stored as Null: the before-post rules see
// it so, a 0 they write goes the same way, and other fields keep their 0.
TEST_F(EditingTest, AZeroInACodeOfNoneIsStoredAsNull) {
    auto pedidos = query("SELECT ID_PEDIDO, ID_CLIENTE, VALOR FROM QUELM_VEN.PEDIDO ORDER BY ID_PEDIDO");
    pedidos->open();
    pedidos->fieldByName("ID_PEDIDO").providerFlags = ProviderFlags::key();
    pedidos->fieldByName("ID_CLIENTE").zeroMeansNone = true;
    std::vector<bool> seenNull;
    pedidos->beforePost = [&](Dataset& d) { seenNull.push_back(d.fieldByName("ID_CLIENTE").isNull()); };
    auto stored = [this](int id) {
        return committedValue("SELECT NVL(TO_CHAR(ID_CLIENTE), 'NULL') || '|' || VALOR FROM QUELM_VEN.PEDIDO "
                              "WHERE ID_PEDIDO = " + std::to_string(id)).toString();
    };

    pedidos->edit();
    pedidos->fieldByName("ID_CLIENTE").setAsString("0");
    pedidos->fieldByName("VALOR").setAsInteger(0);
    pedidos->post();
    EXPECT_TRUE(pedidos->fieldByName("ID_CLIENTE").isNull());
    EXPECT_EQ(stored(10), "NULL|0");

    pedidos->next();
    pedidos->edit();
    pedidos->fieldByName("ID_CLIENTE").setAsInteger(2);
    pedidos->post();
    EXPECT_EQ(stored(11), "2|250,75");

    pedidos->beforePost = [&](Dataset& d) { d.fieldByName("ID_CLIENTE").setAsFloat(0); };
    pedidos->append();
    pedidos->fieldByName("ID_PEDIDO").setAsInteger(30);
    pedidos->fieldByName("VALOR").setAsInteger(5);
    pedidos->post();
    EXPECT_EQ(stored(30), "NULL|5");
    EXPECT_EQ(seenNull, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace quelm::db::testing
