// The newer generation's cached updates: statements generated from the
// table and the provider flags (key-only where), applyUpdates and the merge
// of the change log.
#include <gtest/gtest.h>

#include "db_fixture.h"
#include "platform/core/exceptions.h"
#include "platform/db/connection.h"
#include "platform/db/record_changed.h"

namespace quelm::db::testing {
namespace {

// Checks what generated statements write to the database, reading the result back with
// committedValue rather than from the dataset. SetUp opens a connection of its own on the
// fixture's database and marks ID_CLIENTE as the key; the tests then change rows and either apply
// the change log or, with caching off, let post write directly. Provider flags sit on the fields,
// so the code sets them once a query is open and sets them again after reopening it.
class GeneratedUpdatesTest : public DbFixture {
protected:
    void SetUp() override {
        DbFixture::SetUp();
        connection.params().setValue("DATABASE", path);
        connection.params().setValue("USER_NAME", "QUELM");
        connection.open();
        clients.setConnection(&connection);
        clients.sql().setText(
            "SELECT ID_CLIENTE, NOME, CIDADE, LIMITE, NOME || ' (' || CIDADE || ')' APELIDO\r\n"
            "  FROM QUELM.CLIENTE ORDER BY ID_CLIENTE");
        clients.setCachedUpdates(true);
        clients.open();
        setFlagKey(clients, {"ID_CLIENTE"});
        clients.fieldByName("APELIDO").providerFlags = ProviderFlags();  // computed: never written
    }
    // Makes the named fields the key; every other field leaves the where clause.
    static void setFlagKey(Dataset& d, const std::vector<std::string>& keys) {
        // The order matters: InWhere is first taken from every field, then the named ones get the
        // key flags. The other way round, the keys would lose their place in the where clause too.
        for (int i = 0; i < d.fieldCount(); ++i) d.field(i).providerFlags = d.field(i).providerFlags.without(ProviderFlag::InWhere);
        for (const auto& k : keys) d.fieldByName(k).providerFlags = ProviderFlags::key();
    }
    // Reads a single column of one client from outside the dataset. The result is Null when the
    // row does not exist, which is how a deletion is checked.
    Variant committed(const std::string& column, int id) {
        return committedValue("SELECT " + column + " FROM QUELM.CLIENTE WHERE ID_CLIENTE = " + std::to_string(id));
    }

    // Declared before the query that points to it, so it is destroyed after that query.
    Connection connection{nullptr, "DBXConnection"};
    Query clients{nullptr, "MainTable"};
};

TEST_F(GeneratedUpdatesTest, WritesChangedFieldsByKeyAndMergesTheChangeLog) {
    // another user changes a column we do not touch
    auto other = database->openSession();
    // Runs after clients has read its rows, so the dataset still holds the old city. Writing the
    // whole row back would overwrite Bonito.
    other->execute("UPDATE QUELM.CLIENTE SET CIDADE = 'Bonito' WHERE ID_CLIENTE = 2");

    clients.locate("ID_CLIENTE", Variant(2));
    clients.edit();
    clients.fieldByName("NOME").setAsString("Beta Carnes Ltda");
    // The change is made on purpose: APELIDO is an expression, not a column of the table, so a
    // generated statement that named it would fail.
    clients.fieldByName("APELIDO").setAsString("mostrado apenas");
    clients.post();
    clients.append();
    clients.fieldByName("ID_CLIENTE").setAsInteger(9);
    clients.fieldByName("NOME").setAsString("Novo");
    clients.fieldByName("APELIDO").setAsString("x");
    clients.post();
    clients.locate("ID_CLIENTE", Variant(4));
    clients.deleteRecord();

    // One call sends three kinds of change: the update of client 2, the insert of client 9 and the
    // delete of client 4.
    clients.applyUpdates();
    clients.commitUpdates();  // merge the change log
    EXPECT_FALSE(clients.updatesPending());
    EXPECT_EQ(committed("NOME", 2).toString(), "Beta Carnes Ltda");
    EXPECT_EQ(committed("CIDADE", 2).toString(), "Bonito");  // only changed fields are written
    EXPECT_EQ(committed("NOME", 9).toString(), "Novo");
    EXPECT_TRUE(committed("ID_CLIENTE", 4).isNull());
    // Four rows were read, one was added and one deleted: 4 + 1 - 1 = 4.
    EXPECT_EQ(clients.recordCount(), 4);
}

TEST_F(GeneratedUpdatesTest, UpdateTableDiffersFromTheSelectedSource) {
    Query orders(nullptr, "Q_Pedido");
    orders.setConnection(&connection);
    orders.sql().setText(
        "SELECT C.NOME, P.ID_PEDIDO, P.VALOR FROM QUELM.CLIENTE C, QUELM_VEN.PEDIDO P\r\n"
        " WHERE P.ID_CLIENTE = C.ID_CLIENTE ORDER BY P.ID_PEDIDO");
    orders.setCachedUpdates(true);
    // The select joins two tables, so the one to write is named here. The key set below,
    // ID_PEDIDO, belongs to this table.
    orders.updateTableName = "QUELM_VEN.PEDIDO";
    orders.open();
    setFlagKey(orders, {"ID_PEDIDO"});
    orders.fieldByName("NOME").providerFlags = ProviderFlags();
    orders.edit();
    orders.fieldByName("VALOR").setAsFloat(123.45);
    orders.fieldByName("NOME").setAsString("não gravado");
    // No post comes before this call; the edit is still open, and its value is expected in the
    // database all the same.
    orders.applyUpdates();
    EXPECT_DOUBLE_EQ(committedValue("SELECT VALOR FROM QUELM_VEN.PEDIDO WHERE ID_PEDIDO = 10").toDouble(), 123.45);
    EXPECT_EQ(committed("NOME", 1).toString(), "Frigorífico Alfa");
}

TEST_F(GeneratedUpdatesTest, WithoutAKeyOrWhenTheRowIsGoneTheApplyFails) {
    clients.edit();
    clients.fieldByName("LIMITE").setAsFloat(1);
    clients.post();
    // Replaces the key flags, so no field is marked as key any more. Applying must then throw, and
    // the change stays pending for another try.
    clients.fieldByName("ID_CLIENTE").providerFlags = ProviderFlags::defaults();
    EXPECT_THROW(clients.applyUpdates(), EDatabaseError);
    EXPECT_TRUE(clients.updatesPending());

    // With the key back, the same pending change of LIMITE is applied again, and the missing row
    // is the only obstacle left.
    setFlagKey(clients, {"ID_CLIENTE"});
    host->execute("DELETE FROM QUELM.CLIENTE WHERE ID_CLIENTE = 1");  // someone else removed it
    try {
        clients.applyUpdates();
        FAIL() << "an update that finds no row must not pass as written";
    } catch (const ERecordRemoved& e) {
        EXPECT_EQ(e.table(), "QUELM.CLIENTE");
    }
    EXPECT_TRUE(clients.updatesPending());
}

TEST_F(GeneratedUpdatesTest, WithoutCachedUpdatesEachPostIsWrittenInTheOpenTransaction) {
    clients.close();
    clients.setCachedUpdates(false);
    clients.open();
    setFlagKey(clients, {"ID_CLIENTE"});
    clients.fieldByName("APELIDO").providerFlags = ProviderFlags();
    connection.startTransaction();
    clients.edit();
    clients.fieldByName("LIMITE").setAsFloat(77);
    clients.post();
    EXPECT_FALSE(clients.updatesPending());
    // committed() does not see the open transaction: it reads 1500.5 until the commit and 77
    // afterwards, although post has already written the row.
    EXPECT_DOUBLE_EQ(committed("LIMITE", 1).toDouble(), 1500.5);
    connection.commit();
    EXPECT_DOUBLE_EQ(committed("LIMITE", 1).toDouble(), 77);
}

}  // namespace
}  // namespace quelm::db::testing
