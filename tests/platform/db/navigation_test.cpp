// Moving through a query's rows: first/next/prior/last, eof/bof, moveBy,
// recNo, bookmarks, locate and the client-side filter.
#include <gtest/gtest.h>

#include "db_fixture.h"
#include "platform/core/exceptions.h"
#include "platform/core/format.h"

namespace quelm::db::testing {
namespace {

// Moves a query's cursor over the four client rows and checks where it stands, what each call
// returns and what eof and bof say. SetUp opens the rows ordered by ID_CLIENTE, so in the
// unfiltered view a client's id equals its record number, and id() tells the tests the current
// row. Later tests change what the cursor can reach, through deletion, a filter and disabled
// controls.
class NavigationTest : public DbFixture {
protected:
    void SetUp() override {
        DbFixture::SetUp();
        clients = query("SELECT ID_CLIENTE, NOME, CIDADE, LIMITE, CADASTRO FROM QUELM.CLIENTE ORDER BY ID_CLIENTE");
        clients->afterScroll = [this](Dataset&) { ++scrolls; };
        clients->open();
    }
    int id() { return clients->fieldByName("ID_CLIENTE").asInteger(); }

    std::unique_ptr<Query> clients;
    int scrolls = 0;
};

TEST_F(NavigationTest, WalksForwardAndStaysOnTheLastRowAfterEof) {
    EXPECT_TRUE(clients->bof());
    EXPECT_FALSE(clients->eof());
    EXPECT_EQ(clients->recordCount(), 4);
    std::vector<int> seen;
    while (!clients->eof()) {
        seen.push_back(id());
        // The call made on row 4 sets eof and ends the loop, but the cursor does not leave that
        // row.
        clients->next();
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4}));
    // next past the last row: eof, and the current row is still the last one
    EXPECT_EQ(id(), 4);
    EXPECT_EQ(clients->fieldByName("NOME").asString(), "Gama");
    // moveBy returns the rows really moved, so 0 at the end.
    EXPECT_EQ(clients->moveBy(1), 0);
    EXPECT_EQ(id(), 4);
    // Steps back from row 4 itself, as eof is no position of its own, and clears eof.
    clients->prior();
    EXPECT_EQ(id(), 3);
    EXPECT_FALSE(clients->eof());
}

TEST_F(NavigationTest, FirstLastMoveByAndRecNo) {
    clients->last();
    EXPECT_TRUE(clients->eof());
    EXPECT_EQ(clients->recNo(), 4);
    EXPECT_EQ(clients->moveBy(-2), -2);
    EXPECT_EQ(id(), 2);
    // Only one row lies before row 2, so asking for -5 moves -1 and sets bof.
    EXPECT_EQ(clients->moveBy(-5), -1);
    EXPECT_TRUE(clients->bof());
    EXPECT_EQ(id(), 1);
    clients->setRecNo(3);
    EXPECT_EQ(id(), 3);
    clients->first();
    EXPECT_EQ(id(), 1);
    // The five moves are last, moveBy twice, setRecNo and first. It is a lower bound, so further
    // scroll events do no harm.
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
    // An empty date reads as zero, which is day 30/12/1899 of the date-time scale.
    EXPECT_EQ(DateToStr(none->fieldByName("CADASTRO").asDateTime()), "30/12/1899");
    // Moving in an empty result is allowed and changes nothing.
    none->next();
    EXPECT_TRUE(none->eof());
}

TEST_F(NavigationTest, BookmarksReturnToTheRowWhileItExists) {
    clients->setRecNo(3);
    Bookmark third = clients->bookmark();
    clients->first();
    EXPECT_TRUE(clients->bookmarkValid(third));
    clients->gotoBookmark(third);
    EXPECT_EQ(id(), 3);

    // Caching keeps the deletion out of the database, so cancelUpdates can bring the row back.
    clients->setCachedUpdates(true);
    clients->deleteRecord();  // deletes client 3 (in the cache)
    EXPECT_FALSE(clients->bookmarkValid(third));
    EXPECT_THROW(clients->gotoBookmark(third), EDatabaseError);
    // A default bookmark points to no row; asking about it returns false and does not throw.
    EXPECT_FALSE(clients->bookmarkValid(Bookmark()));
    clients->cancelUpdates();
    EXPECT_TRUE(clients->bookmarkValid(third));  // the row came back
}

TEST_F(NavigationTest, LocateByKeyTextAndSeveralFields) {
    EXPECT_TRUE(clients->locate("ID_CLIENTE", Variant(3)));
    EXPECT_EQ(clients->fieldByName("NOME").asString(), "alfa exportação");
    EXPECT_TRUE(clients->locate("id_cliente", Variant("2")));  // a key given as text
    EXPECT_EQ(id(), 2);

    // Without options the comparison is exact, so upper case does not match.
    EXPECT_FALSE(clients->locate("NOME", Variant("ALFA EXPORTAÇÃO")));
    EXPECT_EQ(id(), 2);  // no move when nothing matches
    LocateOptions ignoreCase;
    ignoreCase.caseInsensitive = true;
    // Ignoring case has to work for accented letters too: ÇÃ matches çã.
    EXPECT_TRUE(clients->locate("NOME", Variant("ALFA EXPORTAÇÃO"), ignoreCase));
    EXPECT_EQ(id(), 3);

    LocateOptions prefix;
    prefix.caseInsensitive = true;
    prefix.partialKey = true;
    // partialKey accepts a value that only begins the field's text: "beta" finds "Beta Carnes".
    EXPECT_TRUE(clients->locate("NOME", Variant("beta"), prefix));
    EXPECT_EQ(id(), 2);
    EXPECT_TRUE(clients->locate("NOME", Variant("FRIGORÍFICO"), prefix));
    EXPECT_EQ(id(), 1);

    // Names separated by semicolons take one value each, and all must match. Client 1 is in Campo
    // Grande too but has a limit, so Null leads to client 3.
    EXPECT_TRUE(clients->locate("CIDADE;LIMITE", std::vector<Variant>{Variant("Campo Grande"), Variant::null()}));
    EXPECT_EQ(id(), 3);
    // Null matches an empty city, and 4.0 matches the whole number 4.
    EXPECT_TRUE(clients->locate("CIDADE;ID_CLIENTE", Variant::array({Variant::null(), Variant(4.0)})));
    EXPECT_EQ(id(), 4);
    // Text that is not a number simply finds nothing in a numeric field. Too few values or an
    // unknown field, as below, are errors.
    EXPECT_FALSE(clients->locate("LIMITE", Variant("não é número")));
    EXPECT_THROW(clients->locate("CIDADE;LIMITE", Variant("x")), EDatabaseError);
    EXPECT_THROW(clients->locate("NAO_EXISTE", Variant(1)), EDatabaseError);
}

TEST_F(NavigationTest, FilterShowsOnlyAcceptedRowsUntilCleared) {
    clients->setRecNo(2);
    clients->setFilter([](Dataset& d) { return d.fieldByName("CIDADE").asString() == "Campo Grande"; });
    clients->setFiltered(true);
    // Counts the rows the filter lets through, clients 1 and 3, not the rows read.
    EXPECT_EQ(clients->recordCount(), 2);
    EXPECT_EQ(id(), 1);  // a new filter starts at the first row
    clients->next();
    EXPECT_EQ(id(), 3);
    clients->next();
    EXPECT_TRUE(clients->eof());
    // Client 2 exists but is hidden, and locate searches only the visible rows.
    EXPECT_FALSE(clients->locate("ID_CLIENTE", Variant(2)));

    // a row edited out of the filter leaves the view
    clients->setCachedUpdates(true);
    clients->first();
    clients->edit();
    clients->fieldByName("CIDADE").setAsString("Dourados");
    clients->post();
    // Client 1 now has another city, so only client 3 passes.
    EXPECT_EQ(clients->recordCount(), 1);

    clients->setFiltered(false);
    // The edited row was hidden, not lost, so all four are back.
    EXPECT_EQ(clients->recordCount(), 4);
}

TEST_F(NavigationTest, DisabledControlsHoldBackNoticesUntilEnabled) {
    struct Counter : DataObserver {
        int scrolls = 0, changes = 0;
        void scrolled() override { ++scrolls; }
        void dataChanged() override { ++changes; }
    };
    DataSource source;
    source.setDataset(clients.get());
    Counter counter;
    counter.setDataSource(&source);

    clients->next();
    EXPECT_EQ(counter.scrolls, 1);
    clients->disableControls();
    // The calls nest: after two disables the first enable still sends nothing, and only the second
    // lets notices through.
    clients->disableControls();
    EXPECT_TRUE(clients->controlsDisabled());
    clients->next();
    clients->last();
    clients->enableControls();
    // Moves made while disabled are not reported later as scrolls; one dataChanged stands for
    // them.
    EXPECT_EQ(counter.scrolls, 1);
    EXPECT_EQ(counter.changes, 0);
    clients->enableControls();
    EXPECT_FALSE(clients->controlsDisabled());
    EXPECT_EQ(counter.changes, 1);  // one notice for everything that happened
    EXPECT_EQ(id(), 4);
}

}  // namespace
}  // namespace quelm::db::testing
