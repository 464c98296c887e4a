// A query whose data source is another dataset: parameters named like the
// master's columns, reopening when the master moves; observers of a data
// source.
#include <gtest/gtest.h>

#include "db_fixture.h"
#include "platform/core/exceptions.h"

namespace quelm::db::testing {
namespace {

// Links orders to clients through a data source and checks when the detail is opened again. When
// the master moves, the notice goes through dsClients, and orders reopens with the ID_CLIENTE of
// the master's current row; detailOpens counts this through afterOpen. The last test puts a
// recording observer on the same data source to check which notices arrive and in what order.
class MasterDetailTest : public DbFixture {
protected:
    void SetUp() override {
        DbFixture::SetUp();
        clients = query("SELECT ID_CLIENTE, NOME FROM QUELM.CLIENTE ORDER BY ID_CLIENTE");
        dsClients.setDataset(clients.get());
        // The parameter's name is the link: it equals a column of the master, so its value can
        // come from there without being assigned.
        orders = query("SELECT ID_PEDIDO, VALOR FROM QUELM_VEN.PEDIDO WHERE ID_CLIENTE = :ID_CLIENTE ORDER BY ID_PEDIDO");
        orders->setDataSource(&dsClients);
        orders->afterOpen = [this](Dataset&) { ++detailOpens; };
    }
    std::vector<int> orderIds() {
        std::vector<int> ids;
        for (orders->first(); !orders->eof(); orders->next()) ids.push_back(orders->fieldByName("ID_PEDIDO").asInteger());
        return ids;
    }

    // Members are destroyed in reverse order, so orders goes first, then the data source, then the
    // master they refer to.
    std::unique_ptr<Query> clients;
    DataSource dsClients{nullptr, "DS_Clientes"};
    std::unique_ptr<Query> orders;
    int detailOpens = 0;
};

TEST_F(MasterDetailTest, DetailFollowsTheMasterRow) {
    clients->open();
    orders->open();
    EXPECT_EQ(orderIds(), (std::vector<int>{10, 11}));
    clients->next();
    EXPECT_TRUE(orders->active());
    EXPECT_EQ(orderIds(), (std::vector<int>{20}));
    clients->next();
    EXPECT_TRUE(orders->isEmpty());
    EXPECT_TRUE(clients->locate("ID_CLIENTE", Variant(1)));
    EXPECT_EQ(orderIds(), (std::vector<int>{10, 11}));
    // One open by hand, two for the calls of next and one for locate: 1 + 2 + 1 = 4.
    EXPECT_EQ(detailOpens, 4);
}

TEST_F(MasterDetailTest, GivenValuesWinAndAClosedMasterGivesNothing) {
    orders->open();  // master closed: the master's columns read Null
    EXPECT_TRUE(orders->isEmpty());
    clients->open();  // opening the master reopens the detail
    EXPECT_EQ(orderIds(), (std::vector<int>{10, 11}));

    orders->close();
    // A value assigned by hand takes precedence over the master's column. The master ends on
    // client 3, which has no orders, yet order 20 of client 2 stays in view.
    orders->paramByName("ID_CLIENTE").setAsInteger(2);
    orders->open();
    EXPECT_EQ(orderIds(), (std::vector<int>{20}));
    clients->next();
    clients->next();
    EXPECT_EQ(orderIds(), (std::vector<int>{20}));
}

TEST_F(MasterDetailTest, NoReopeningWhileTheMastersControlsAreDisabled) {
    clients->open();
    orders->open();
    int opens = detailOpens;
    clients->disableControls();
    clients->next();
    clients->next();
    EXPECT_EQ(detailOpens, opens);
    // The master stands on client 3 by now, but the detail still shows the orders of client 1.
    EXPECT_EQ(orderIds(), (std::vector<int>{10, 11}));
    clients->first();
    clients->next();
    clients->enableControls();
    // However many moves were made, enabling reopens the detail once, for the row where the master
    // ended, client 2.
    EXPECT_EQ(detailOpens, opens + 1);
    EXPECT_EQ(orderIds(), (std::vector<int>{20}));
}

TEST_F(MasterDetailTest, CircularLinksAreRefused) {
    DataSource dsOrders;
    dsOrders.setDataset(orders.get());
    EXPECT_THROW(orders->setDataSource(&dsOrders), EDatabaseError);
    // A circle of two steps: orders already follows clients, so clients cannot follow orders.
    EXPECT_THROW(clients->setDataSource(&dsOrders), EDatabaseError);
}

TEST_F(MasterDetailTest, ObserversHearStateRecordAndActiveChanges) {
    struct Recorder : DataObserver {
        std::vector<std::string> notices;
        void activeChanged() override { notices.push_back("active"); }
        void stateChanged() override { notices.push_back("state " + std::string(DatasetStateName(dataset()->state()))); }
        void recordChanged(Field* f) override { notices.push_back("record " + (f ? f->fieldName() : std::string("-"))); }
        void updateData() override {
            notices.push_back("update");
            // Hands text held by the control to the field during post. It is cleared afterwards,
            // so a later call does not write it again.
            if (!pending.empty()) dataset()->fieldByName("NOME").setAsString(pending);
            pending.clear();
        }
        std::string pending;
    };
    Recorder control;
    control.setDataSource(&dsClients);
    clients->setCachedUpdates(true);
    clients->open();
    clients->edit();
    control.pending = "digitado";  // text typed in a control, not yet in the field
    clients->post();
    EXPECT_EQ(clients->fieldByName("NOME").asString(), "digitado");
    // The first "active" comes from attaching to the data source, the second from opening clients.
    // "record NOME" follows "update" because the field is assigned inside updateData, before the
    // state returns to Browse.
    EXPECT_EQ(control.notices, (std::vector<std::string>{"active", "active", "state Edit", "update",
                                                         "record NOME", "state Browse"}));
    // Taking the dataset away leaves the observer with a null dataset rather than an old pointer.
    dsClients.setDataset(nullptr);
    EXPECT_EQ(control.dataset(), nullptr);
}

}  // namespace
}  // namespace quelm::db::testing
