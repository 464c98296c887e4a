// A query whose data source is another dataset: parameters named like the
// master's columns, reopening when the master moves; observers of a data
// source.
#include <gtest/gtest.h>

#include "db_fixture.h"
#include "platform/core/exceptions.h"

namespace quelm::db::testing {
namespace {

class MasterDetailTest : public DbFixture {
protected:
    void SetUp() override {
        DbFixture::SetUp();
        clientes = query("SELECT ID_CLIENTE, NOME FROM QUELM.CLIENTE ORDER BY ID_CLIENTE");
        dsClientes.setDataset(clientes.get());
        pedidos = query("SELECT ID_PEDIDO, VALOR FROM QUELM_VEN.PEDIDO WHERE ID_CLIENTE = :ID_CLIENTE ORDER BY ID_PEDIDO");
        pedidos->setDataSource(&dsClientes);
        pedidos->afterOpen = [this](Dataset&) { ++detailOpens; };
    }
    std::vector<int> orderIds() {
        std::vector<int> ids;
        for (pedidos->first(); !pedidos->eof(); pedidos->next()) ids.push_back(pedidos->fieldByName("ID_PEDIDO").asInteger());
        return ids;
    }

    std::unique_ptr<Query> clientes;
    DataSource dsClientes{nullptr, "DS_Clientes"};
    std::unique_ptr<Query> pedidos;
    int detailOpens = 0;
};

TEST_F(MasterDetailTest, DetailFollowsTheMasterRow) {
    clientes->open();
    pedidos->open();
    EXPECT_EQ(orderIds(), (std::vector<int>{10, 11}));
    clientes->next();
    EXPECT_TRUE(pedidos->active());
    EXPECT_EQ(orderIds(), (std::vector<int>{20}));
    clientes->next();
    EXPECT_TRUE(pedidos->isEmpty());
    EXPECT_TRUE(clientes->locate("ID_CLIENTE", Variant(1)));
    EXPECT_EQ(orderIds(), (std::vector<int>{10, 11}));
    EXPECT_EQ(detailOpens, 4);
}

TEST_F(MasterDetailTest, GivenValuesWinAndAClosedMasterGivesNothing) {
    pedidos->open();  // master closed: the master's columns read Null
    EXPECT_TRUE(pedidos->isEmpty());
    clientes->open();  // opening the master reopens the detail
    EXPECT_EQ(orderIds(), (std::vector<int>{10, 11}));

    pedidos->close();
    pedidos->paramByName("ID_CLIENTE").setAsInteger(2);
    pedidos->open();
    EXPECT_EQ(orderIds(), (std::vector<int>{20}));
    clientes->next();
    clientes->next();
    EXPECT_EQ(orderIds(), (std::vector<int>{20}));
}

TEST_F(MasterDetailTest, NoReopeningWhileTheMastersControlsAreDisabled) {
    clientes->open();
    pedidos->open();
    int opens = detailOpens;
    clientes->disableControls();
    clientes->next();
    clientes->next();
    EXPECT_EQ(detailOpens, opens);
    EXPECT_EQ(orderIds(), (std::vector<int>{10, 11}));
    clientes->first();
    clientes->next();
    clientes->enableControls();
    EXPECT_EQ(detailOpens, opens + 1);
    EXPECT_EQ(orderIds(), (std::vector<int>{20}));
}

TEST_F(MasterDetailTest, CircularLinksAreRefused) {
    DataSource dsPedidos;
    dsPedidos.setDataset(pedidos.get());
    EXPECT_THROW(pedidos->setDataSource(&dsPedidos), EDatabaseError);
    EXPECT_THROW(clientes->setDataSource(&dsPedidos), EDatabaseError);
}

TEST_F(MasterDetailTest, ObserversHearStateRecordAndActiveChanges) {
    struct Recorder : DataObserver {
        std::vector<std::string> notices;
        void activeChanged() override { notices.push_back("active"); }
        void stateChanged() override { notices.push_back("state " + std::string(DatasetStateName(dataset()->state()))); }
        void recordChanged(Field* f) override { notices.push_back("record " + (f ? f->fieldName() : std::string("-"))); }
        void updateData() override {
            notices.push_back("update");
            if (!pending.empty()) dataset()->fieldByName("NOME").setAsString(pending);
            pending.clear();
        }
        std::string pending;
    };
    Recorder control;
    control.setDataSource(&dsClientes);
    clientes->setCachedUpdates(true);
    clientes->open();
    clientes->edit();
    control.pending = "digitado";  // text typed in a control, not yet in the field
    clientes->post();
    EXPECT_EQ(clientes->fieldByName("NOME").asString(), "digitado");
    EXPECT_EQ(control.notices, (std::vector<std::string>{"active", "active", "state Edit", "update",
                                                         "record NOME", "state Browse"}));
    dsClientes.setDataset(nullptr);
    EXPECT_EQ(control.dataset(), nullptr);
}

}  // namespace
}  // namespace quelm::db::testing
