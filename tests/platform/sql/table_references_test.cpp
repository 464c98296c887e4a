// References added to tables the file already holds: ALTER TABLE ... ADD
// CONSTRAINT ... FOREIGN KEY, and a file given the references of a model it
// lacks. The table's definition is given the reference in place: its rows,
// rowids, indexes, triggers and the views over it must come through, the
// file must stay whole, the reference must hold at once, also for a session
// that was open before (ORA-02291 / ORA-02292), and what Oracle refuses is
// refused.
#include <sqlite3.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/exceptions.h"
#include "platform/sql/oracle_error.h"
#include "platform/sql/table_references.h"
#include "sql_fixture.h"

namespace quelm::sql::testing {
namespace {

class TableReferences : public SqlTest {
protected:
    // A parent of three rows and a child of three; the child has no primary
    // key (its rowids are its own), an index, a trigger and a view.
    void makeTables() {
        exec("CREATE TABLE QUELM.PAI (ID NUMBER(10) NOT NULL, NOME VARCHAR2(20), CONSTRAINT PK_PAI PRIMARY KEY (ID))");
        exec("CREATE TABLE QUELM.FILHO (ID_PAI NUMBER(10), VALOR NUMBER(38, 10), TEXTO VARCHAR2(20))");
        exec("CREATE INDEX QUELM.IX_FILHO_TEXTO ON QUELM.FILHO (TEXTO)");
        exec("CREATE VIEW QUELM.V_FILHO AS SELECT F.TEXTO, P.NOME FROM QUELM.FILHO F, QUELM.PAI P WHERE P.ID = F.ID_PAI");
        for (int id : {1, 2, 3}) exec("INSERT INTO QUELM.PAI (ID, NOME) VALUES (:ID, 'P' || :ID)", {{"ID", Variant(id)}});
        exec("INSERT INTO QUELM.FILHO (ID_PAI, VALOR, TEXTO) VALUES (1, 12345678901234567890.123, 'A')");
        exec("INSERT INTO QUELM.FILHO (ID_PAI, VALOR, TEXTO) VALUES (2, 0.5, '007')");
        exec("INSERT INTO QUELM.FILHO (ID_PAI, VALOR, TEXTO) VALUES (NULL, NULL, NULL)");
        exec("DELETE FROM QUELM.FILHO WHERE TEXTO = 'A'");  // the rowids have a gap
        exec("INSERT INTO QUELM.FILHO (ID_PAI, VALOR, TEXTO) VALUES (1, 12345678901234567890.123, 'A')");
    }
    // What SQLite itself holds for the table: rowid and the stored values.
    std::string stored(const std::string& sql) {
        sqlite3* db = nullptr;
        sqlite3_open_v2(db_.database().path().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr);
        std::string out;
        while (sqlite3_step(st) == SQLITE_ROW) {
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                const unsigned char* v = sqlite3_column_text(st, c);
                out += std::string(c ? "|" : "") + std::to_string(sqlite3_column_type(st, c)) + ":" +
                       (v ? reinterpret_cast<const char*>(v) : "");
            }
            out += ";";
        }
        sqlite3_finalize(st);
        sqlite3_close(db);
        return out;
    }
    int errorOf(const std::string& sql) {
        try {
            exec(sql);
            return 0;
        } catch (const EDatabaseError& e) {
            lastMessage_ = e.what();
            return e.code();
        }
    }
    std::string lastMessage_;
};

TEST_F(TableReferences, AnAddedReferenceKeepsTheRowsAndHoldsAtOnce) {
    makeTables();
    exec("CREATE TABLE QUELM.LOG_FILHO (TEXTO VARCHAR2(20))");
    sqlite3* raw = nullptr;
    sqlite3_open(db_.database().path().c_str(), &raw);
    sqlite3_exec(raw,
                 "CREATE TRIGGER \"QUELM.TR_FILHO\" AFTER INSERT ON \"QUELM.FILHO\" BEGIN "
                 "INSERT INTO \"QUELM.LOG_FILHO\" (TEXTO) VALUES (NEW.TEXTO); END",
                 nullptr, nullptr, nullptr);
    sqlite3_close(raw);
    const std::string rowsBefore = stored("SELECT rowid, ID_PAI, VALOR, TEXTO FROM \"QUELM.FILHO\" ORDER BY rowid");
    // Another session, its statements read before the reference was added.
    std::unique_ptr<Session> other = db_.database().openSession();
    EXPECT_EQ(queryValue(*other, "SELECT COUNT(*) FROM QUELM.FILHO").toInt64(), 3);

    exec("ALTER TABLE QUELM.FILHO ADD CONSTRAINT FK_FILHO_PAI FOREIGN KEY (ID_PAI) REFERENCES QUELM.PAI");
    EXPECT_EQ(stored("PRAGMA integrity_check"), "3:ok;");
    try {
        other->execute("DELETE FROM QUELM.PAI WHERE ID = 1");
        ADD_FAILURE() << "the other session deleted a parent";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.code(), 2292) << e.what();
    }

    EXPECT_EQ(stored("SELECT rowid, ID_PAI, VALOR, TEXTO FROM \"QUELM.FILHO\" ORDER BY rowid"), rowsBefore);
    EXPECT_EQ(text("SELECT TEXTO, NOME FROM QUELM.V_FILHO ORDER BY TEXTO"), "007|P2;A|P1");
    EXPECT_EQ(value("SELECT COUNT(*) FROM QUELM.LOG_FILHO").toInt64(), 0);  // the copy fired no trigger
    const std::vector<TableReference> declared = declaredReferences(*session_);
    ASSERT_EQ(declared.size(), 1u);
    EXPECT_EQ(declared[0].name, "FK_FILHO_PAI");
    EXPECT_EQ(declared[0].table, "QUELM.FILHO");
    EXPECT_EQ(declared[0].columns, std::vector<std::string>{"ID_PAI"});
    EXPECT_EQ(declared[0].parent, "QUELM.PAI");
    EXPECT_EQ(declared[0].parentColumns, std::vector<std::string>{"ID"});  // the parent's primary key
    EXPECT_FALSE(declared[0].deleteCascades);
    EXPECT_EQ(stored("SELECT name FROM sqlite_schema WHERE tbl_name = 'QUELM.FILHO' AND type IN ('index', 'trigger') "
                     "ORDER BY name"),
              "3:QUELM.IX_FILHO_TEXTO;3:QUELM.TR_FILHO;");

    // Held statement by statement, as Oracle holds it.
    EXPECT_EQ(errorOf("DELETE FROM QUELM.PAI WHERE ID = 1"), 2292);
    EXPECT_NE(lastMessage_.find("ORA-02292: integrity constraint (QUELM.FK_FILHO_PAI) violated - child record found"),
              std::string::npos)
        << lastMessage_;
    EXPECT_EQ(errorOf("INSERT INTO QUELM.FILHO (ID_PAI, TEXTO) VALUES (9, 'X')"), 2291);
    EXPECT_NE(lastMessage_.find("ORA-02291: integrity constraint (QUELM.FK_FILHO_PAI) violated - parent key not found"),
              std::string::npos)
        << lastMessage_;
    EXPECT_EQ(errorOf("UPDATE QUELM.FILHO SET ID_PAI = 9 WHERE TEXTO = 'A'"), 2291);
    EXPECT_EQ(errorOf("DELETE FROM QUELM.PAI WHERE ID = 3"), 0);  // no child
    EXPECT_EQ(errorOf("INSERT INTO QUELM.FILHO (ID_PAI, TEXTO) VALUES (2, 'B')"), 0);
    EXPECT_EQ(value("SELECT COUNT(*) FROM QUELM.LOG_FILHO").toInt64(), 1);  // the trigger came back
}

TEST_F(TableReferences, SeveralReferencesOfATableAreAddedInOneStatement) {
    exec("CREATE TABLE QUELM.A (ID NUMBER(5) PRIMARY KEY)");
    exec("CREATE TABLE QUELM.B (ANO NUMBER(4) NOT NULL, NUMERO NUMBER(5) NOT NULL)");
    exec("CREATE UNIQUE INDEX QUELM.UK_B ON QUELM.B (ANO, NUMERO)");
    exec("CREATE TABLE QUELM.C (ID_A NUMBER(5), ANO NUMBER(4), NUMERO NUMBER(5))");
    exec("INSERT INTO QUELM.A (ID) VALUES (1)");
    exec("INSERT INTO QUELM.B (ANO, NUMERO) VALUES (2026, 7)");
    exec("ALTER TABLE QUELM.C ADD (CONSTRAINT FK_C_A FOREIGN KEY (ID_A) REFERENCES QUELM.A (ID) ON DELETE CASCADE,"
         " CONSTRAINT FK_C_B FOREIGN KEY (ANO, NUMERO) REFERENCES QUELM.B (ANO, NUMERO))");
    exec("INSERT INTO QUELM.C (ID_A, ANO, NUMERO) VALUES (1, 2026, 7)");
    EXPECT_EQ(errorOf("INSERT INTO QUELM.C (ID_A, ANO, NUMERO) VALUES (1, 2026, 8)"), 2291);
    EXPECT_EQ(errorOf("INSERT INTO QUELM.C (ID_A, ANO, NUMERO) VALUES (1, 2026, NULL)"), 0);  // a part is missing
    EXPECT_EQ(errorOf("DELETE FROM QUELM.B"), 2292);
    EXPECT_EQ(errorOf("DELETE FROM QUELM.A"), 0);  // its children go with it
    EXPECT_EQ(value("SELECT COUNT(*) FROM QUELM.C").toInt64(), 0);
    const std::vector<TableReference> declared = declaredReferences(*session_);
    ASSERT_EQ(declared.size(), 2u);
    EXPECT_EQ(declared[0].name, "FK_C_B");
    EXPECT_EQ(declared[0].columns, (std::vector<std::string>{"ANO", "NUMERO"}));
    EXPECT_EQ(declared[1].name, "FK_C_A");
    EXPECT_TRUE(declared[1].deleteCascades);
}

TEST_F(TableReferences, WhatOracleRefusesIsRefusedAndTheTableStaysAsItWas) {
    makeTables();
    exec("INSERT INTO QUELM.FILHO (ID_PAI, TEXTO) VALUES (7, 'ORFAO')");
    const std::string before = stored("SELECT sql FROM sqlite_schema ORDER BY name");
    const struct {
        const char* statement;
        int error;
    } cases[] = {
        {"ALTER TABLE QUELM.FILHO ADD CONSTRAINT FK_FILHO_PAI FOREIGN KEY (ID_PAI) REFERENCES QUELM.PAI (ID)", 2298},
        {"ALTER TABLE QUELM.FILHO ADD CONSTRAINT FK_X FOREIGN KEY (TEXTO) REFERENCES QUELM.PAI (NOME)", 2270},
        {"ALTER TABLE QUELM.FILHO ADD CONSTRAINT FK_X FOREIGN KEY (ID_PAI, TEXTO) REFERENCES QUELM.PAI (ID)", 2256},
        {"ALTER TABLE QUELM.FILHO ADD CONSTRAINT FK_X FOREIGN KEY (NADA) REFERENCES QUELM.PAI (ID)", 904},
        {"ALTER TABLE QUELM.FILHO ADD CONSTRAINT FK_X FOREIGN KEY (ID_PAI) REFERENCES QUELM.NINGUEM (ID)", 942},
        {"ALTER TABLE QUELM.FILHO ADD CONSTRAINT PK_X PRIMARY KEY (ID_PAI)", 3001},
        {"ALTER TABLE QUELM.FILHO ADD (TEXTO2 VARCHAR2(5), CONSTRAINT FK_X FOREIGN KEY (ID_PAI) REFERENCES QUELM.PAI)",
         3001},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(errorOf(c.statement), c.error) << c.statement << ": " << lastMessage_;
        EXPECT_EQ(stored("SELECT sql FROM sqlite_schema ORDER BY name"), before) << c.statement;
    }
    EXPECT_NE(lastMessage_.find("ALTER TABLE ADD of columns and constraints together"), std::string::npos);
    EXPECT_EQ(errorOf(cases[0].statement), 2298);
    EXPECT_NE(lastMessage_.find("ORA-02298: cannot validate (QUELM.FK_FILHO_PAI) - parent keys not found"),
              std::string::npos)
        << lastMessage_;
    // Without the orphan it is added, once.
    exec("DELETE FROM QUELM.FILHO WHERE TEXTO = 'ORFAO'");
    EXPECT_EQ(errorOf(cases[0].statement), 0) << lastMessage_;
    EXPECT_EQ(errorOf("ALTER TABLE QUELM.FILHO ADD CONSTRAINT FK_OUTRA FOREIGN KEY (ID_PAI) REFERENCES QUELM.PAI"), 2275);
    EXPECT_EQ(errorOf("DELETE FROM QUELM.PAI WHERE ID = 1"), 2292);
}

// A file made without a reference its model declares gets it, with the
// model's indexes; its orphans are listed and kept. The caller hears when
// the work starts, before anything changed, and how far it is after each
// step; a file already at the version is left alone.
TEST_F(TableReferences, AFileGetsTheReferencesOfItsModelAndKeepsItsOrphans) {
    makeTables();
    exec("INSERT INTO QUELM.FILHO (ID_PAI, TEXTO) VALUES (7, 'ORFAO')");
    // The model is held in memory, as the host holds its own.
    std::shared_ptr<Database> modelDatabase = Database::createInMemory();
    std::unique_ptr<Session> model = modelDatabase->openSession();
    model->execute("CREATE TABLE QUELM.PAI (ID NUMBER(10) NOT NULL, NOME VARCHAR2(20), CONSTRAINT PK_PAI PRIMARY KEY (ID))");
    model->execute("CREATE TABLE QUELM.FILHO (ID_PAI NUMBER(10), VALOR NUMBER(38, 10), TEXTO VARCHAR2(20))");
    model->execute("ALTER TABLE QUELM.FILHO ADD CONSTRAINT FK_FILHO_PAI FOREIGN KEY (ID_PAI) REFERENCES QUELM.PAI (ID)");
    model->execute("CREATE INDEX QUELM.IX_FILHO_PAI ON QUELM.FILHO (ID_PAI)");
    // A reference of a table the file does not have is not the file's to add.
    model->execute("CREATE TABLE QUELM.OUTRO (ID_PAI NUMBER(10) REFERENCES QUELM.PAI (ID))");
    EXPECT_EQ(schemaVersion(*session_), 0);

    std::vector<std::string> told;
    std::vector<double> progress;
    ReferencesWork work;
    work.starting = [&] {
        told.push_back("starting at version " + std::to_string(schemaVersion(*session_)) + " with " +
                       std::to_string(declaredReferences(*session_).size()) + " references");
    };
    work.progress = [&](double done) { progress.push_back(done); };
    const std::optional<ReferencesAdded> added = addMissingReferences(*model, *session_, 3, work);
    ASSERT_TRUE(added);
    EXPECT_EQ(told, std::vector<std::string>{"starting at version 0 with 0 references"});
    ASSERT_GE(progress.size(), 3u);  // the index, the reference, the child's rows
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end())) << ::testing::PrintToString(progress);
    EXPECT_GT(progress.front(), 0);
    EXPECT_EQ(progress.back(), 1);
    ASSERT_EQ(added->references.size(), 1u);
    EXPECT_EQ(added->references[0].name, "FK_FILHO_PAI");
    EXPECT_EQ(added->indexes, std::vector<std::string>{"QUELM.IX_FILHO_PAI"});
    ASSERT_EQ(added->orphans.size(), 1u);
    EXPECT_EQ(added->orphans[0].reference.table, "QUELM.FILHO");
    EXPECT_EQ(added->orphans[0].key, "ROWID=5");
    EXPECT_EQ(added->orphans[0].value, "ID_PAI=7");
    EXPECT_EQ(schemaVersion(*session_), 3);
    EXPECT_EQ(value("SELECT COUNT(*) FROM QUELM.FILHO WHERE TEXTO = 'ORFAO'").toInt64(), 1);  // kept
    EXPECT_EQ(errorOf("DELETE FROM QUELM.PAI WHERE ID = 2"), 2292);
    EXPECT_EQ(errorOf("UPDATE QUELM.FILHO SET TEXTO = 'ORFA' WHERE ID_PAI = 7"), 0);  // still editable
    EXPECT_EQ(errorOf("INSERT INTO QUELM.FILHO (ID_PAI) VALUES (8)"), 2291);

    // At the version already: nothing is done and the caller hears nothing.
    EXPECT_FALSE(addMissingReferences(*model, *session_, 3, work));
    EXPECT_EQ(told.size(), 1u);
    // A later version: nothing more to add; the orphan is still listed.
    const std::optional<ReferencesAdded> again = addMissingReferences(*model, *session_, 4);
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->references.empty());
    EXPECT_TRUE(again->indexes.empty());
    EXPECT_EQ(again->orphans.size(), 1u);
    // Not inside a transaction.
    session_->startTransaction();
    try {
        addMissingReferences(*model, *session_, 5);
        ADD_FAILURE() << "added inside a transaction";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.code(), 1453);
    }
    session_->rollback();
    EXPECT_EQ(schemaVersion(*session_), 4);
}

// A refusal names the reference it would break, as Oracle names its
// constraint, however the statement reaches it: the rows it changes, the
// cascades they set off, a block, an open transaction. What the refused
// statement did is undone and the transaction goes on.
TEST_F(TableReferences, ARefusalNamesTheReferenceItWouldBreak) {
    exec("CREATE TABLE QUELM.PEDIDO (ID NUMBER(10) PRIMARY KEY, CODIGO NUMBER(10))");
    exec("CREATE UNIQUE INDEX QUELM.UK_PEDIDO_CODIGO ON QUELM.PEDIDO (CODIGO)");
    exec("CREATE TABLE QUELM.ITEM (ID NUMBER(10) PRIMARY KEY, ID_PEDIDO NUMBER(10), CODIGO_PEDIDO NUMBER(10),"
         " CONSTRAINT FK_ITEM_PEDIDO FOREIGN KEY (ID_PEDIDO) REFERENCES QUELM.PEDIDO (ID) ON DELETE CASCADE,"
         " CONSTRAINT FK_ITEM_CODIGO_PEDIDO FOREIGN KEY (CODIGO_PEDIDO) REFERENCES QUELM.PEDIDO (CODIGO))");
    exec("CREATE TABLE QUELM_VEN.LOTE (ID NUMBER(10) PRIMARY KEY, ID_ITEM NUMBER(10),"
         " CONSTRAINT FK_LOTE_ITEM FOREIGN KEY (ID_ITEM) REFERENCES QUELM.ITEM (ID))");
    exec("CREATE SEQUENCE QUELM.SQ_ITEM START WITH 100");
    exec("INSERT INTO QUELM.PEDIDO (ID, CODIGO) VALUES (1, 100)");
    exec("INSERT INTO QUELM.PEDIDO (ID, CODIGO) VALUES (2, 200)");
    exec("INSERT INTO QUELM.PEDIDO (ID, CODIGO) VALUES (3, 300)");
    exec("INSERT INTO QUELM.ITEM (ID, ID_PEDIDO, CODIGO_PEDIDO) VALUES (10, 1, NULL)");
    exec("INSERT INTO QUELM.ITEM (ID, ID_PEDIDO, CODIGO_PEDIDO) VALUES (20, 2, 300)");
    exec("INSERT INTO QUELM_VEN.LOTE (ID, ID_ITEM) VALUES (1, 10)");
    exec("INSERT INTO QUELM_VEN.LOTE (ID, ID_ITEM) VALUES (9, NULL)");
    const std::string before = stored("SELECT 'P', * FROM \"QUELM.PEDIDO\" UNION ALL SELECT 'I', ID, ID_PEDIDO || '/' "
                                      "|| CODIGO_PEDIDO FROM \"QUELM.ITEM\" UNION ALL SELECT 'L', * FROM "
                                      "\"QUELM_VEN.LOTE\" ORDER BY 1, 2");
    const char* const childFound = "violated - child record found";
    const char* const parentMissing = "violated - parent key not found";
    const struct {
        const char* statement;
        int error;
        const char* constraint;
        const char* text;
    } cases[] = {
        // Its items go with the order, but a lot of an item stays: the lot's reference.
        {"DELETE FROM QUELM.PEDIDO WHERE ID = 1", 2292, "QUELM_VEN.FK_LOTE_ITEM", childFound},
        {"DELETE QUELM.PEDIDO", 2292, "QUELM_VEN.FK_LOTE_ITEM", childFound},
        // An item names order 3 by its code.
        {"DELETE FROM QUELM.PEDIDO WHERE ID = 3", 2292, "QUELM.FK_ITEM_CODIGO_PEDIDO", childFound},
        {"UPDATE QUELM.PEDIDO SET CODIGO = 301 WHERE ID = 3", 2292, "QUELM.FK_ITEM_CODIGO_PEDIDO", childFound},
        {"DELETE FROM QUELM.ITEM WHERE ID = 10", 2292, "QUELM_VEN.FK_LOTE_ITEM", childFound},
        {"INSERT INTO QUELM.ITEM (ID, ID_PEDIDO, CODIGO_PEDIDO) VALUES (QUELM.SQ_ITEM.NEXTVAL, 2, 999)", 2291,
         "QUELM.FK_ITEM_CODIGO_PEDIDO", parentMissing},
        {"INSERT INTO QUELM.ITEM (ID, ID_PEDIDO) VALUES (30, 9)", 2291, "QUELM.FK_ITEM_PEDIDO", parentMissing},
        {"UPDATE QUELM_VEN.LOTE SET ID_ITEM = 99 WHERE ID = 9", 2291, "QUELM_VEN.FK_LOTE_ITEM", parentMissing},
        {"BEGIN UPDATE QUELM.ITEM SET ID_PEDIDO = 7 WHERE ID = 20; END;", 2291, "QUELM.FK_ITEM_PEDIDO",
         parentMissing},
    };
    for (bool inTransaction : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.statement) + (inTransaction ? " (in a transaction)" : ""));
            if (inTransaction) {
                session_->startTransaction();
                exec("INSERT INTO QUELM.PEDIDO (ID, CODIGO) VALUES (4, 400)");
            }
            ASSERT_EQ(errorOf(c.statement), c.error);
            EXPECT_EQ(lastMessage_, oracleMessage(c.error, std::string("integrity constraint (") + c.constraint + ") " +
                                                               c.text));
            if (inTransaction) {
                EXPECT_TRUE(session_->inTransaction());
                EXPECT_EQ(value("SELECT COUNT(*) FROM QUELM.PEDIDO WHERE ID = 4").toInt64(), 1);
                session_->rollback();
            }
            EXPECT_EQ(stored("SELECT 'P', * FROM \"QUELM.PEDIDO\" UNION ALL SELECT 'I', ID, ID_PEDIDO || '/' || "
                             "CODIGO_PEDIDO FROM \"QUELM.ITEM\" UNION ALL SELECT 'L', * FROM \"QUELM_VEN.LOTE\" "
                             "ORDER BY 1, 2"),
                      before);
        }
    }
    // What breaks no reference still passes, next to a row that already
    // named a missing parent.
    sqlite3* raw = nullptr;
    sqlite3_open(db_.database().path().c_str(), &raw);
    sqlite3_exec(raw, "PRAGMA foreign_keys = OFF; INSERT INTO \"QUELM_VEN.LOTE\" (ID, ID_ITEM) VALUES (5, 55)", nullptr,
                 nullptr, nullptr);
    sqlite3_close(raw);
    EXPECT_EQ(errorOf("DELETE FROM QUELM.PEDIDO WHERE ID = 2"), 0);
    EXPECT_EQ(value("SELECT COUNT(*) FROM QUELM.ITEM").toInt64(), 1);
    EXPECT_EQ(errorOf("DELETE FROM QUELM.ITEM WHERE ID = 10"), 2292);
    EXPECT_EQ(lastMessage_, oracleMessage(2292, std::string("integrity constraint (QUELM_VEN.FK_LOTE_ITEM) ") + childFound));
}

// A file whose references have other delete rules than its model's gets the
// model's, every row and index kept: the parts that now go with their whole
// go with it, and what went with it before now refuses.
TEST_F(TableReferences, AFileGetsTheDeleteRulesOfItsModel) {
    exec("CREATE TABLE QUELM.PAI (ID NUMBER(10) NOT NULL, CONSTRAINT PK_PAI PRIMARY KEY (ID))");
    exec("CREATE TABLE QUELM.FILHO (ID NUMBER(10) PRIMARY KEY, ID_PAI NUMBER(10),"
         " CONSTRAINT FK_FILHO_PAI FOREIGN KEY (ID_PAI) REFERENCES QUELM.PAI (ID))");
    exec("CREATE TABLE QUELM.NOTA (ID_PAI NUMBER(10), CONSTRAINT FK_NOTA_PAI FOREIGN KEY (ID_PAI) REFERENCES QUELM.PAI (ID) "
         "ON DELETE CASCADE)");
    exec("CREATE INDEX QUELM.IX_FILHO_PAI ON QUELM.FILHO (ID_PAI)");
    for (int id : {1, 2}) {
        exec("INSERT INTO QUELM.PAI (ID) VALUES (" + std::to_string(id) + ")");
        exec("INSERT INTO QUELM.FILHO (ID, ID_PAI) VALUES (" + std::to_string(id * 10) + ", " + std::to_string(id) + ")");
        exec("INSERT INTO QUELM.NOTA (ID_PAI) VALUES (" + std::to_string(id) + ")");
    }
    TempDatabase modelFile;
    std::unique_ptr<Session> model = modelFile.database().openSession();
    model->execute("CREATE TABLE QUELM.PAI (ID NUMBER(10) NOT NULL, CONSTRAINT PK_PAI PRIMARY KEY (ID))");
    model->execute("CREATE TABLE QUELM.FILHO (ID NUMBER(10) PRIMARY KEY, ID_PAI NUMBER(10),"
                   " CONSTRAINT FK_FILHO_PAI FOREIGN KEY (ID_PAI) REFERENCES QUELM.PAI (ID) ON DELETE CASCADE)");
    model->execute("CREATE TABLE QUELM.NOTA (ID_PAI NUMBER(10), CONSTRAINT FK_NOTA_PAI FOREIGN KEY (ID_PAI) "
                   "REFERENCES QUELM.PAI (ID))");
    EXPECT_EQ(errorOf("DELETE FROM QUELM.PAI WHERE ID = 1"), 2292);

    const std::optional<ReferencesAdded> upgraded = addMissingReferences(*model, *session_, 1);
    ASSERT_TRUE(upgraded);
    const std::vector<TableReference>& changed = upgraded->rulesChanged;
    ASSERT_EQ(changed.size(), 2u);
    EXPECT_EQ(changed[0].name, "FK_FILHO_PAI");
    EXPECT_TRUE(changed[0].deleteCascades);
    EXPECT_EQ(changed[1].name, "FK_NOTA_PAI");
    EXPECT_FALSE(changed[1].deleteCascades);
    EXPECT_EQ(value("SELECT SUM(ID * ID_PAI) FROM QUELM.FILHO").toInt64(), 50);  // 10 of 1, 20 of 2
    EXPECT_EQ(value("SELECT COUNT(*) FROM QUELM.NOTA").toInt64(), 2);
    EXPECT_EQ(stored("SELECT COUNT(*) FROM sqlite_schema WHERE name = 'QUELM.IX_FILHO_PAI'"), "1:1;");
    // The note now refuses; without it the child goes with its parent.
    EXPECT_EQ(errorOf("DELETE FROM QUELM.PAI WHERE ID = 1"), 2292);
    EXPECT_EQ(lastMessage_, oracleMessage(2292, "integrity constraint (QUELM.FK_NOTA_PAI) violated - child record found"));
    exec("DELETE FROM QUELM.NOTA WHERE ID_PAI = 1");
    EXPECT_EQ(errorOf("DELETE FROM QUELM.PAI WHERE ID = 1"), 0);
    EXPECT_EQ(value("SELECT SUM(ID * ID_PAI) FROM QUELM.FILHO").toInt64(), 40);  // 20 of 2 alone
    // Nothing more to change.
    const std::optional<ReferencesAdded> again = addMissingReferences(*model, *session_, 2);
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->rulesChanged.empty());
}

}  // namespace
}  // namespace quelm::sql::testing
