// Moving through a query's rows: first/next/prior/last, eof/bof, moveBy,
// recNo, bookmarks, locate and the client-side filter.
#include <gtest/gtest.h>

#include "db_fixture.h"
#include "platform/core/exceptions.h"
#include "platform/core/format.h"

namespace quelm::db::testing {
namespace {

class NavigationTest : public DbFixture {
protected:
    void SetUp() override {
        DbFixture::SetUp();
        clientes = query("SELECT ID_CLIENTE, NOME, CIDADE, LIMITE, CADASTRO FROM QUELM.CLIENTE ORDER BY ID_CLIENTE");
        clientes->afterScroll = [this](Dataset&) { ++scrolls; };
        clientes->open();
    }
    int id() { return clientes->fieldByName("ID_CLIENTE").asInteger(); }

    std::unique_ptr<Query> clientes;
    int scrolls = 0;
};

TEST_F(NavigationTest, WalksForwardAndStaysOnTheLastRowAfterEof) {
    EXPECT_TRUE(clientes->bof());
    EXPECT_FALSE(clientes->eof());
    EXPECT_EQ(clientes->recordCount(), 4);
    std::vector<int> seen;
    while (!clientes->eof()) {
        seen.push_back(id());
        clientes->next();
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4}));
    // next past the last row: eof, and the current row is still the last one
    EXPECT_EQ(id(), 4);
    EXPECT_EQ(clientes->fieldByName("NOME").asString(), "Gama");
    EXPECT_EQ(clientes->moveBy(1), 0);
    EXPECT_EQ(id(), 4);
    clientes->prior();
    EXPECT_EQ(id(), 3);
    EXPECT_FALSE(clientes->eof());
}

TEST_F(NavigationTest, FirstLastMoveByAndRecNo) {
    clientes->last();
    EXPECT_TRUE(clientes->eof());
    EXPECT_EQ(clientes->recNo(), 4);
    EXPECT_EQ(clientes->moveBy(-2), -2);
    EXPECT_EQ(id(), 2);
    EXPECT_EQ(clientes->moveBy(-5), -1);
    EXPECT_TRUE(clientes->bof());
    EXPECT_EQ(id(), 1);
    clientes->setRecNo(3);
    EXPECT_EQ(id(), 3);
    clientes->first();
    EXPECT_EQ(id(), 1);
    EXPECT_GE(scrolls, 5);
}

TEST_F(NavigationTest, EmptyResultIsEofAndBofAndReadsAsBlanks) {
    auto none = query("SELECT NOME, LIMITE, CADASTRO FROM QUELM.CLIENTE WHERE ID_CLIENTE = :ID");
    none->paramByName("ID").setAsInteger(99);
    none->open();
    EXPECT_TRUE(none->isEmpty());
    EXPECT_TRUE(none->eof());
    EXPECT_TRUE(none->bof());
    EXPECT_EQ(none->recordCount(), 0);
    EXPECT_EQ(none->fieldByName("NOME").asString(), "");
    EXPECT_EQ(none->fieldByName("LIMITE").asFloat(), 0.0);
    EXPECT_EQ(none->fieldByName("LIMITE").asInteger(), 0);
    EXPECT_EQ(DateToStr(none->fieldByName("CADASTRO").asDateTime()), "30/12/1899");
    none->next();
    EXPECT_TRUE(none->eof());
}

TEST_F(NavigationTest, BookmarksReturnToTheRowWhileItExists) {
    clientes->setRecNo(3);
    Bookmark third = clientes->bookmark();
    clientes->first();
    EXPECT_TRUE(clientes->bookmarkValid(third));
    clientes->gotoBookmark(third);
    EXPECT_EQ(id(), 3);

    clientes->setCachedUpdates(true);
    clientes->deleteRecord();  // deletes client 3 (in the cache)
    EXPECT_FALSE(clientes->bookmarkValid(third));
    EXPECT_THROW(clientes->gotoBookmark(third), EDatabaseError);
    EXPECT_FALSE(clientes->bookmarkValid(Bookmark()));
    clientes->cancelUpdates();
    EXPECT_TRUE(clientes->bookmarkValid(third));  // the row came back
}

TEST_F(NavigationTest, LocateByKeyTextAndSeveralFields) {
    EXPECT_TRUE(clientes->locate("ID_CLIENTE", Variant(3)));
    EXPECT_EQ(clientes->fieldByName("NOME").asString(), "alfa exportação");
    EXPECT_TRUE(clientes->locate("id_cliente", Variant("2")));  // a key given as text
    EXPECT_EQ(id(), 2);

    EXPECT_FALSE(clientes->locate("NOME", Variant("ALFA EXPORTAÇÃO")));
    EXPECT_EQ(id(), 2);  // no move when nothing matches
    LocateOptions ignoreCase;
    ignoreCase.caseInsensitive = true;
    EXPECT_TRUE(clientes->locate("NOME", Variant("ALFA EXPORTAÇÃO"), ignoreCase));
    EXPECT_EQ(id(), 3);

    LocateOptions prefix;
    prefix.caseInsensitive = true;
    prefix.partialKey = true;
    EXPECT_TRUE(clientes->locate("NOME", Variant("beta"), prefix));
    EXPECT_EQ(id(), 2);
    EXPECT_TRUE(clientes->locate("NOME", Variant("FRIGORÍFICO"), prefix));
    EXPECT_EQ(id(), 1);

    EXPECT_TRUE(clientes->locate("CIDADE;LIMITE", std::vector<Variant>{Variant("Campo Grande"), Variant::null()}));
    EXPECT_EQ(id(), 3);
    EXPECT_TRUE(clientes->locate("CIDADE;ID_CLIENTE", Variant::array({Variant::null(), Variant(4.0)})));
    EXPECT_EQ(id(), 4);
    EXPECT_FALSE(clientes->locate("LIMITE", Variant("não é número")));
    EXPECT_THROW(clientes->locate("CIDADE;LIMITE", Variant("x")), EDatabaseError);
    EXPECT_THROW(clientes->locate("NAO_EXISTE", Variant(1)), EDatabaseError);
}

TEST_F(NavigationTest, FilterShowsOnlyAcceptedRowsUntilCleared) {
    clientes->setRecNo(2);
    clientes->setFilter([](Dataset& d) { return d.fieldByName("CIDADE").asString() == "Campo Grande"; });
    clientes->setFiltered(true);
    EXPECT_EQ(clientes->recordCount(), 2);
    EXPECT_EQ(id(), 1);  // a new filter starts at the first row
    clientes->next();
    EXPECT_EQ(id(), 3);
    clientes->next();
    EXPECT_TRUE(clientes->eof());
    EXPECT_FALSE(clientes->locate("ID_CLIENTE", Variant(2)));

    // a row edited out of the filter leaves the view
    clientes->setCachedUpdates(true);
    clientes->first();
    clientes->edit();
    clientes->fieldByName("CIDADE").setAsString("Dourados");
    clientes->post();
    EXPECT_EQ(clientes->recordCount(), 1);

    clientes->setFiltered(false);
    EXPECT_EQ(clientes->recordCount(), 4);
}

TEST_F(NavigationTest, DisabledControlsHoldBackNoticesUntilEnabled) {
    struct Counter : DataObserver {
        int scrolls = 0, changes = 0;
        void scrolled() override { ++scrolls; }
        void dataChanged() override { ++changes; }
    };
    DataSource source;
    source.setDataset(clientes.get());
    Counter counter;
    counter.setDataSource(&source);

    clientes->next();
    EXPECT_EQ(counter.scrolls, 1);
    clientes->disableControls();
    clientes->disableControls();
    EXPECT_TRUE(clientes->controlsDisabled());
    clientes->next();
    clientes->last();
    clientes->enableControls();
    EXPECT_EQ(counter.scrolls, 1);
    EXPECT_EQ(counter.changes, 0);
    clientes->enableControls();
    EXPECT_FALSE(clientes->controlsDisabled());
    EXPECT_EQ(counter.changes, 1);  // one notice for everything that happened
    EXPECT_EQ(id(), 4);
}

}  // namespace
}  // namespace quelm::db::testing
