// A save that would overwrite what another session wrote since the row was
// read is refused (ERecordChanged) and writes nothing; the session's own
// writes (earlier saves, its own statements, host programs) never refuse it.
// Through an update object (:X / :OLD_X statements) and through the
// statements generated from provider flags.
#include <gtest/gtest.h>

#include "db_fixture.h"
#include "platform/core/exceptions.h"
#include "platform/db/connection.h"
#include "platform/db/record_changed.h"
#include "platform/db/update_object.h"

namespace quelm::db::testing {
namespace {

// Lets two sessions work on the same client rows: the dataset reads them through its own session,
// the other one changes them, and the dataset then saves. The apply compares the columns it is
// about to write with the values read earlier, and raises ERecordChanged or ERecordRemoved when
// another session's work would be lost. A refused save keeps its change pending in the cache, and
// the caller still has to end any transaction it opened. The order of reading, outside change and
// saving decides each outcome.
class ChangedRowsTest : public DbFixture {
protected:
    void SetUp() override {
        DbFixture::SetUp();
        other = database->openSession();
        // Writes five columns whichever one was edited, so renaming a client also writes back the
        // city, limit, date and photo as they were read. That is how a change to one of those can
        // refuse a rename.
        update.modifySql().setText(
            "UPDATE QUELM.CLIENTE /*PRG #1*/\r\n"
            "   SET NOME = :NOME, CIDADE = :CIDADE, LIMITE = :LIMITE, CADASTRO = :CADASTRO, FOTO = :FOTO\r\n"
            " WHERE ID_CLIENTE = :OLD_ID_CLIENTE");
        // APELIDO is computed and the table sits inside a nested SELECT; the apply has to work
        // with such a query, although no statement writes that column.
        clients = query("SELECT * FROM (SELECT C.ID_CLIENTE, C.NOME, C.CIDADE, C.LIMITE, C.CADASTRO, C.FOTO,\r\n"
                        "                      UPPER(C.NOME) APELIDO\r\n"
                        "                 FROM QUELM.CLIENTE C) ORDER BY ID_CLIENTE");
        clients->setCachedUpdates(true);
        clients->setUpdateObject(&update);
    }

    // Changes the name of client id and saves it.
    void rename(int id, const std::string& name) {
        // A failed ASSERT leaves this helper but not the calling test, so callers check the stored
        // name afterwards.
        ASSERT_TRUE(clients->locate("ID_CLIENTE", Variant(id)));
        clients->edit();
        clients->fieldByName("NOME").setAsString(name);
        clients->post();
        clients->applyUpdates();
        // Makes the saved values the stored ones, so a second rename of the same row is compared
        // with what this save wrote.
        clients->commitUpdates();
    }
    std::string committedName(int id) {
        return committedValue("SELECT NOME FROM QUELM.CLIENTE WHERE ID_CLIENTE = " + std::to_string(id)).toString();
    }

    std::unique_ptr<sql::Session> other;
    UpdateObject update;
    std::unique_ptr<Query> clients;
};

TEST_F(ChangedRowsTest, AColumnTheSaveWritesChangedByAnotherSessionRefusesTheSave) {
    // Each change hits a column other than the edited NOME. The cases cover a value replaced by
    // null, a null replaced by 0, which must not count as equal, and a date moved by 1 / 86400 of
    // a day, which is one second.
    const struct {
        const char* column;
        const char* change;  // another session's, on client 1 or 3 (Nulls)
        int client;
    } cases[] = {
        {"CIDADE", "UPDATE QUELM.CLIENTE SET CIDADE = 'Bonito' WHERE ID_CLIENTE = 1", 1},
        {"CIDADE", "UPDATE QUELM.CLIENTE SET CIDADE = NULL WHERE ID_CLIENTE = 1", 1},
        {"LIMITE", "UPDATE QUELM.CLIENTE SET LIMITE = 1500.51 WHERE ID_CLIENTE = 1", 1},
        {"LIMITE", "UPDATE QUELM.CLIENTE SET LIMITE = 0 WHERE ID_CLIENTE = 3", 3},
        {"CADASTRO", "UPDATE QUELM.CLIENTE SET CADASTRO = CADASTRO + 1 / 86400 WHERE ID_CLIENTE = 1", 1},
        {"FOTO", "UPDATE QUELM.CLIENTE SET FOTO = :FOTO WHERE ID_CLIENTE = 1", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        clients->close();
        clients->open();  // read before the other session's change
        std::map<std::string, Variant> photo;
        // Only the photo case has a parameter to bind; the other statements run with an empty map.
        if (std::string(c.column) == "FOTO") photo["FOTO"] = Variant::ansiString(std::string(5000, 'f'));
        other->execute(c.change, photo);
        // Taken after the other session's change, so it is the name a refused save must leave in
        // place.
        const std::string before = committedName(c.client);
        ASSERT_TRUE(clients->locate("ID_CLIENTE", Variant(c.client)));
        clients->edit();
        clients->fieldByName("NOME").setAsString("Renomeado");
        clients->post();
        try {
            clients->applyUpdates();
            // Records the failure without leaving the test, so the clean-up at the end of the loop
            // still runs for the next case.
            ADD_FAILURE() << "the save went through";
        } catch (const ERecordChanged& refused) {
            EXPECT_EQ(refused.table(), "QUELM.CLIENTE");
            EXPECT_EQ(refused.column(), c.column);
        }
        // Nothing written; the change stays on the row, pending.
        EXPECT_EQ(committedName(c.client), before);
        EXPECT_TRUE(clients->updatesPending());
        EXPECT_EQ(clients->fieldByName("NOME").asString(), "Renomeado");
        // Drops the pending rename before the tables are filled again, so that each case starts
        // from the same rows and an empty cache.
        clients->cancelUpdates();
        host->execute("DELETE FROM QUELM.CLIENTE");
        host->execute("DELETE FROM QUELM_VEN.PEDIDO");
        insertRows(*host);
    }
}

TEST_F(ChangedRowsTest, ARowAnotherSessionRemovedRefusesTheSaveInsteadOfWritingNothing) {
    // Remembered to show later that the caller's own update of client 1 was undone by its
    // rollback.
    const std::string city = committedValue("SELECT CIDADE FROM QUELM.CLIENTE WHERE ID_CLIENTE = 1").toString();
    clients->open();
    // With the row gone, the UPDATE would match no rows and raise no error by itself, and the user
    // would believe the name was saved.
    other->execute("DELETE FROM QUELM.CLIENTE WHERE ID_CLIENTE = 2");
    ASSERT_TRUE(clients->locate("ID_CLIENTE", Variant(2)));
    clients->edit();
    clients->fieldByName("NOME").setAsString("Renomeado");
    clients->post();
    // The save runs in a transaction that has already written client 1, so the refusal is also
    // tried where there is earlier work to undo.
    host->startTransaction();
    host->execute("UPDATE QUELM.CLIENTE SET CIDADE = 'Miranda' WHERE ID_CLIENTE = 1");
    try {
        clients->applyUpdates();
        ADD_FAILURE() << "the save went through";
    } catch (const ERecordRemoved& refused) {
        EXPECT_EQ(refused.table(), "QUELM.CLIENTE");
        EXPECT_NE(std::string(refused.what()).find("removed by another user"), std::string::npos) << refused.what();
    }
    // The refusal does not commit the caller's transaction: this rollback still takes back
    // 'Miranda', while the rename remains in the cache.
    host->rollback();
    EXPECT_TRUE(clients->updatesPending());
    EXPECT_EQ(clients->fieldByName("NOME").asString(), "Renomeado");
    EXPECT_EQ(committedValue("SELECT COUNT(*) FROM QUELM.CLIENTE WHERE ID_CLIENTE = 2").toInt64(), 0);
    EXPECT_EQ(committedValue("SELECT CIDADE FROM QUELM.CLIENTE WHERE ID_CLIENTE = 1").toString(), city);
}

TEST_F(ChangedRowsTest, WhatTheSaveDoesNotOverwriteNeverRefusesIt) {
    // LIMITE is left out of SET, so the save cannot overwrite it and has no reason to compare it.
    update.modifySql().setText(
        "UPDATE QUELM.CLIENTE SET NOME = :NOME, CIDADE = :CIDADE WHERE ID_CLIENTE = :OLD_ID_CLIENTE");
    clients->open();
    // Another session's change of a column the statement does not write,
    // and one that already holds what this save writes.
    other->execute("UPDATE QUELM.CLIENTE SET LIMITE = 10, NOME = 'Beta Carnes S/A' WHERE ID_CLIENTE = 2");
    // The stored name differs from the one read, but it equals the one being saved, so writing it
    // loses nothing and the save goes through.
    rename(2, "Beta Carnes S/A");
    EXPECT_EQ(committedName(2), "Beta Carnes S/A");
    EXPECT_DOUBLE_EQ(committedValue("SELECT LIMITE FROM QUELM.CLIENTE WHERE ID_CLIENTE = 2").toDouble(), 10);
}

TEST_F(ChangedRowsTest, TheSessionsOwnWritesOfTheRowNeverRefuseASave) {
    // Read as another session left it; saved twice with values the columns
    // keep otherwise (rounded to cents, to the second), which the first save
    // does not change there.
    const TDateTime registered = EncodeDate(2024, 1, 10) + EncodeTime(9, 30, 15, 0);
    other->execute("UPDATE QUELM.CLIENTE SET LIMITE = 1234.57, CADASTRO = :D WHERE ID_CLIENTE = 1",
                   {{"D", Variant::date(registered)}});
    clients->open();
    ASSERT_TRUE(clients->locate("ID_CLIENTE", Variant(1)));
    clients->edit();
    // The column already holds 1234.57, which is what 1234.567 becomes in cents, while the dataset
    // goes on holding 1234.567. The date likewise carries 600 ms that the column does not keep.
    clients->fieldByName("LIMITE").setAsFloat(1234.567);
    clients->fieldByName("CADASTRO").setAsDateTime(registered + EncodeTime(0, 0, 0, 600));
    clients->fieldByName("FOTO").setAsBytes(std::string(70000, 'x'));
    clients->post();
    clients->applyUpdates();
    clients->commitUpdates();
    // The second save compares values held as typed with values held as rounded; taken literally,
    // 1234.567 against 1234.57 would look like another session's change.
    rename(1, "Alfa Segunda");
    EXPECT_EQ(committedName(1), "Alfa Segunda");

    // Written by a statement of its own, by a host program, and twice in one
    // transaction.
    host->execute("UPDATE QUELM.CLIENTE SET CIDADE = 'Aquidauana', LIMITE = 99 WHERE ID_CLIENTE = 1");
    sql::HostProgramInfo program;
    program.isProcedure = true;
    // The program receives the calling session and writes through it, so its update counts as that
    // session's own.
    program.call = [](sql::Session& session, std::vector<Variant>&) {
        session.execute("UPDATE QUELM.CLIENTE SET CADASTRO = SYSDATE WHERE ID_CLIENTE = 1");
        return Variant::null();
    };
    sql::registerHostProgram("QUELM.CARIMBA_CADASTRO", program);
    host->execute("BEGIN QUELM.CARIMBA_CADASTRO; END;");
    // The registration is not tied to this test's objects, so it is removed as soon as the call is
    // done.
    sql::unregisterHostProgram("QUELM.CARIMBA_CADASTRO");
    host->startTransaction();
    rename(1, "Alfa Terceira");
    // Changes the row between two saves of one transaction, so the second rename meets uncommitted
    // writes of its own session.
    host->execute("UPDATE QUELM.CLIENTE SET CIDADE = 'Miranda' WHERE ID_CLIENTE = 1");
    rename(1, "Alfa Quarta");
    host->commit();
    EXPECT_EQ(committedName(1), "Alfa Quarta");
}

TEST_F(ChangedRowsTest, TheRowIsReadAgainOnTheLatestDataWhenTheSaveTransactionHasOnlyRead) {
    host->startTransaction();
    clients->open();  // the transaction's snapshot
    // Committed after the snapshot was taken. A check reading through that snapshot would still
    // see the old city and let the save overwrite 'Bonito'.
    other->execute("UPDATE QUELM.CLIENTE SET CIDADE = 'Bonito' WHERE ID_CLIENTE = 1");
    ASSERT_TRUE(clients->locate("ID_CLIENTE", Variant(1)));
    clients->edit();
    clients->fieldByName("NOME").setAsString("Renomeado");
    clients->post();
    EXPECT_THROW(clients->applyUpdates(), ERecordChanged);
    // The refused save leaves the transaction open; ending it releases the old snapshot before the
    // committed values are checked.
    host->rollback();
    EXPECT_EQ(committedValue("SELECT CIDADE FROM QUELM.CLIENTE WHERE ID_CLIENTE = 1").toString(), "Bonito");
    EXPECT_EQ(committedName(1), "Frigorífico Alfa");
}

TEST_F(ChangedRowsTest, GeneratedStatementsRefuseToOverwriteAColumnAnotherSessionChanged) {
    // A connection with a session of its own on the same database file, and no update object: the
    // statements are built from the fields.
    Connection connection{nullptr, "DBXConnection"};
    connection.params().setValue("DATABASE", path);
    connection.params().setValue("USER_NAME", "QUELM");
    connection.open();
    Query generated{nullptr, "MainTable"};
    generated.setConnection(&connection);
    generated.sql().setText("SELECT ID_CLIENTE, NOME, CIDADE, LIMITE FROM QUELM.CLIENTE ORDER BY ID_CLIENTE");
    generated.setCachedUpdates(true);
    generated.open();
    // With InWhere removed, the fields' old values stay out of the WHERE clause and the key alone
    // finds the row. The refusal must then come from the comparison, not from an UPDATE that
    // matches nothing.
    for (int i = 0; i < generated.fieldCount(); ++i)
        generated.field(i).providerFlags = generated.field(i).providerFlags.without(ProviderFlag::InWhere);
    generated.fieldByName("ID_CLIENTE").providerFlags = ProviderFlags::key();

    other->execute("UPDATE QUELM.CLIENTE SET LIMITE = 10, CIDADE = 'Bonito' WHERE ID_CLIENTE = 2");
    ASSERT_TRUE(generated.locate("ID_CLIENTE", Variant(2)));
    generated.edit();
    // Read before the other session set 10, so writing 20 would overwrite a limit this user has
    // not seen.
    generated.fieldByName("LIMITE").setAsFloat(20);
    generated.post();
    EXPECT_THROW(generated.applyUpdates(), ERecordChanged);
    EXPECT_DOUBLE_EQ(committedValue("SELECT LIMITE FROM QUELM.CLIENTE WHERE ID_CLIENTE = 2").toDouble(), 10);
    // Only the changed columns are written: the city another session
    // changed is not overwritten, so it does not refuse the save.
    generated.cancelUpdates();
    // The cursor is still on client 2 after the cancel. This time NOME is the one changed column,
    // so the outside changes to LIMITE and CIDADE do not matter.
    generated.edit();
    generated.fieldByName("NOME").setAsString("Beta Carnes Ltda");
    generated.post();
    generated.applyUpdates();
    EXPECT_EQ(committedName(2), "Beta Carnes Ltda");
    EXPECT_EQ(committedValue("SELECT CIDADE FROM QUELM.CLIENTE WHERE ID_CLIENTE = 2").toString(), "Bonito");
}

}  // namespace
}  // namespace quelm::db::testing
