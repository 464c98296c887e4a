// The newer generation's cached updates: statements generated from the
// table and the provider flags (key-only where), applyUpdates and the merge
// of the change log.
#include <gtest/gtest.h>

#include "db_fixture.h"
#include "platform/core/exceptions.h"
#include "platform/db/connection.h"

namespace quelm::db::testing {
namespace {

class GeneratedUpdatesTest : public DbFixture {
protected:
    void SetUp() override {
        DbFixture::SetUp();
        connection.params().setValue("DATABASE", path);
        connection.params().setValue("USER_NAME", "QUELM");
        connection.open();
        clientes.setConnection(&connection);
        clientes.sql().setText(
            "SELECT ID_CLIENTE, NOME, CIDADE, LIMITE, NOME || ' (' || CIDADE || ')' APELIDO\r\n"
            "  FROM QUELM.CLIENTE ORDER BY ID_CLIENTE");
        clientes.setCachedUpdates(true);
        clientes.open();
        setFlagKey(clientes, {"ID_CLIENTE"});
        clientes.fieldByName("APELIDO").providerFlags = ProviderFlags();  // computed: never written
    }
    // Makes the named fields the key; every other field leaves the where clause.
    static void setFlagKey(Dataset& d, const std::vector<std::string>& keys) {
        for (int i = 0; i < d.fieldCount(); ++i) d.field(i).providerFlags = d.field(i).providerFlags.without(ProviderFlag::InWhere);
        for (const auto& k : keys) d.fieldByName(k).providerFlags = ProviderFlags::key();
    }
    Variant committed(const std::string& column, int id) {
        return committedValue("SELECT " + column + " FROM QUELM.CLIENTE WHERE ID_CLIENTE = " + std::to_string(id));
    }

    Connection connection{nullptr, "DBXConnection"};
    Query clientes{nullptr, "MainTable"};
};

TEST_F(GeneratedUpdatesTest, WritesChangedFieldsByKeyAndMergesTheChangeLog) {
    // another user changes a column we do not touch
    auto other = database->openSession();
    other->execute("UPDATE QUELM.CLIENTE SET CIDADE = 'Bonito' WHERE ID_CLIENTE = 2");

    clientes.locate("ID_CLIENTE", Variant(2));
    clientes.edit();
    clientes.fieldByName("NOME").setAsString("Beta Carnes Ltda");
    clientes.fieldByName("APELIDO").setAsString("mostrado apenas");
    clientes.post();
    clientes.append();
    clientes.fieldByName("ID_CLIENTE").setAsInteger(9);
    clientes.fieldByName("NOME").setAsString("Novo");
    clientes.fieldByName("APELIDO").setAsString("x");
    clientes.post();
    clientes.locate("ID_CLIENTE", Variant(4));
    clientes.deleteRecord();

    clientes.applyUpdates();
    clientes.commitUpdates();  // merge the change log
    EXPECT_FALSE(clientes.updatesPending());
    EXPECT_EQ(committed("NOME", 2).toString(), "Beta Carnes Ltda");
    EXPECT_EQ(committed("CIDADE", 2).toString(), "Bonito");  // only changed fields are written
    EXPECT_EQ(committed("NOME", 9).toString(), "Novo");
    EXPECT_TRUE(committed("ID_CLIENTE", 4).isNull());
    EXPECT_EQ(clientes.recordCount(), 4);
}

TEST_F(GeneratedUpdatesTest, UpdateTableDiffersFromTheSelectedSource) {
    Query pedidos(nullptr, "Q_Pedido");
    pedidos.setConnection(&connection);
    pedidos.sql().setText(
        "SELECT C.NOME, P.ID_PEDIDO, P.VALOR FROM QUELM.CLIENTE C, QUELM_VEN.PEDIDO P\r\n"
        " WHERE P.ID_CLIENTE = C.ID_CLIENTE ORDER BY P.ID_PEDIDO");
    pedidos.setCachedUpdates(true);
    pedidos.updateTableName = "QUELM_VEN.PEDIDO";
    pedidos.open();
    setFlagKey(pedidos, {"ID_PEDIDO"});
    pedidos.fieldByName("NOME").providerFlags = ProviderFlags();
    pedidos.edit();
    pedidos.fieldByName("VALOR").setAsFloat(123.45);
    pedidos.fieldByName("NOME").setAsString("não gravado");
    pedidos.applyUpdates();
    EXPECT_DOUBLE_EQ(committedValue("SELECT VALOR FROM QUELM_VEN.PEDIDO WHERE ID_PEDIDO = 10").toDouble(), 123.45);
    EXPECT_EQ(committed("NOME", 1).toString(), "Frigorífico Alfa");
}

TEST_F(GeneratedUpdatesTest, WithoutAKeyOrWhenTheRowIsGoneTheApplyFails) {
    clientes.edit();
    clientes.fieldByName("LIMITE").setAsFloat(1);
    clientes.post();
    clientes.fieldByName("ID_CLIENTE").providerFlags = ProviderFlags::defaults();
    EXPECT_THROW(clientes.applyUpdates(), EDatabaseError);
    EXPECT_TRUE(clientes.updatesPending());

    setFlagKey(clientes, {"ID_CLIENTE"});
    host->execute("DELETE FROM QUELM.CLIENTE WHERE ID_CLIENTE = 1");  // someone else removed it
    try {
        clientes.applyUpdates();
        FAIL() << "an update that finds no row must not pass as written";
    } catch (const EDatabaseError& e) {
        EXPECT_NE(std::string(e.what()).find("0 rows"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(clientes.updatesPending());
}

TEST_F(GeneratedUpdatesTest, WithoutCachedUpdatesEachPostIsWrittenInTheOpenTransaction) {
    clientes.close();
    clientes.setCachedUpdates(false);
    clientes.open();
    setFlagKey(clientes, {"ID_CLIENTE"});
    clientes.fieldByName("APELIDO").providerFlags = ProviderFlags();
    connection.startTransaction();
    clientes.edit();
    clientes.fieldByName("LIMITE").setAsFloat(77);
    clientes.post();
    EXPECT_FALSE(clientes.updatesPending());
    EXPECT_DOUBLE_EQ(committed("LIMITE", 1).toDouble(), 1500.5);
    connection.commit();
    EXPECT_DOUBLE_EQ(committed("LIMITE", 1).toDouble(), 77);
}

}  // namespace
}  // namespace quelm::db::testing
