// A schema script run as one schema change: the file it makes holds what
// the same statements run one by one make, its references are given to
// their tables in one rewrite of the schema, they hold once it is
// committed, and a change that fails anywhere leaves nothing of itself.
#include <sqlite3.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/exceptions.h"
#include "platform/sql/oracle_error.h"
#include "platform/sql/schema_change.h"
#include "platform/sql/table_references.h"
#include "sql_fixture.h"

namespace quelm::sql::testing {
namespace {

const std::vector<std::string> kTables = {
    "CREATE TABLE QUELM.PAI (ID NUMBER(10) NOT NULL, NOME VARCHAR2(20), CONSTRAINT PK_PAI PRIMARY KEY (ID))",
    "CREATE TABLE QUELM.FILHO (ID NUMBER(10) NOT NULL, ID_PAI NUMBER(10), CONSTRAINT PK_FILHO PRIMARY KEY (ID))",
    "CREATE TABLE QUELM.NETO (ID_FILHO NUMBER(10), ID_PAI NUMBER(10))",
};

// Every kind of statement a schema file holds, references between the
// others, and a change of a table after references were added to it.
std::vector<std::string> wholeScript() {
    std::vector<std::string> script = kTables;
    script.insert(script.end(), {
        "INSERT INTO QUELM.PAI (ID, NOME) VALUES (1, 'A')",
        "ALTER TABLE QUELM.FILHO ADD (CONSTRAINT FK_FILHO_PAI FOREIGN KEY (ID_PAI) REFERENCES QUELM.PAI (ID))",
        "CREATE INDEX QUELM.IX_FILHO_PAI ON QUELM.FILHO (ID_PAI)",
        "ALTER TABLE QUELM.NETO ADD CONSTRAINT FK_NETO_FILHO FOREIGN KEY (ID_FILHO) REFERENCES QUELM.FILHO "
        "ON DELETE CASCADE",
        "ALTER TABLE QUELM.NETO ADD (CONSTRAINT FK_NETO_PAI FOREIGN KEY (ID_PAI) REFERENCES QUELM.PAI)",
        "CREATE GLOBAL TEMPORARY TABLE QUELM.SELECAO (CHAVE NUMBER(10)) ON COMMIT PRESERVE ROWS",
        "CREATE INDEX QUELM.IX_SELECAO_CHAVE ON QUELM.SELECAO (CHAVE)",
        "CREATE SEQUENCE QUELM.SQ_FILHO START WITH 10 INCREMENT BY 1",
        "CREATE VIEW QUELM.V_FILHO AS SELECT F.ID, P.NOME FROM QUELM.FILHO F, QUELM.PAI P WHERE P.ID = F.ID_PAI",
        "ALTER TABLE QUELM.NETO ADD (OBSERVACAO VARCHAR2(10))",
        "CREATE TABLE QUELM.PROVISORIA (ID_PAI NUMBER(10))",
        "ALTER TABLE QUELM.PROVISORIA ADD CONSTRAINT FK_PROVISORIA_PAI FOREIGN KEY (ID_PAI) REFERENCES QUELM.PAI",
        "DROP TABLE QUELM.PROVISORIA",
        "ALTER TABLE QUELM.NETO ADD CONSTRAINT FK_NETO_PAI_2 FOREIGN KEY (ID_FILHO) REFERENCES QUELM.PAI",
        "INSERT INTO QUELM.FILHO (ID, ID_PAI) VALUES (1, 1)",
    });
    return script;
}

// What the file holds, read by SQLite itself: its schema (without where
// each object's pages lie), its sequences and its rows.
std::string fileContents(Database& database) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(database.path().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    std::string out;
    for (const char* sql : {"SELECT type, name, tbl_name, sql FROM sqlite_schema ORDER BY rowid",
                            "SELECT * FROM \"SQL$SEQUENCES\" ORDER BY NAME", "SELECT * FROM \"QUELM.PAI\"",
                            "SELECT * FROM \"QUELM.FILHO\""}) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW) {
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                const unsigned char* v = sqlite3_column_text(st, c);
                out += std::string(c ? "|" : "") + (v ? reinterpret_cast<const char*>(v) : "NULL");
            }
            out += "\n";
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return out;
}

// SQLite's count of the changes of the file's schema.
int schemaVersionOf(Database& database) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(database.path().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA schema_version", -1, &st, nullptr);
    sqlite3_step(st);
    const int version = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    sqlite3_close(db);
    return version;
}

int errorOf(const std::function<void()>& work) {
    try {
        work();
        return 0;
    } catch (const EDatabaseError& e) {
        return e.code();
    }
}

class SchemaChangeTest : public SqlTest {
protected:
    void runAsChange(const std::vector<std::string>& script) {
        SchemaChange change(*session_);
        for (const std::string& statement : script) change.execute(statement);
        change.commit();
    }
};

TEST_F(SchemaChangeTest, MakesWhatTheStatementsRunOneByOneMake) {
    TempDatabase oneByOne;
    {
        std::unique_ptr<Session> session = oneByOne.database().openSession();
        for (const std::string& statement : wholeScript()) session->execute(statement);
    }
    runAsChange(wholeScript());
    EXPECT_EQ(fileContents(db_.database()), fileContents(oneByOne.database()));

    // The references hold once the change is committed, on this session
    // and on one opened after.
    std::unique_ptr<Session> other = db_.database().openSession();
    for (Session* session : {session_.get(), other.get()}) {
        EXPECT_EQ(errorOf([&] { session->execute("DELETE FROM QUELM.PAI WHERE ID = 1"); }), ora::ChildRecordFound);
        EXPECT_EQ(errorOf([&] { session->execute("INSERT INTO QUELM.NETO (ID_FILHO, ID_PAI) VALUES (7, 1)"); }),
                  ora::ParentKeyNotFound);
    }
    EXPECT_EQ(declaredReferences(*session_).size(), 4u);
    // The global temporary table is each session's own.
    exec("INSERT INTO QUELM.SELECAO (CHAVE) VALUES (1)");
    EXPECT_EQ(queryValue(*other, "SELECT COUNT(*) FROM QUELM.SELECAO").toInt64(), 0);
}

// Each ALTER TABLE ... ADD CONSTRAINT run by itself rewrites the schema,
// which every connection then reads again whole; in a change they all take
// one rewrite.
TEST_F(SchemaChangeTest, GivesTheReferencesOfTheWholeScriptInOneRewrite) {
    TempDatabase tablesAlone;
    std::unique_ptr<Session> alone = tablesAlone.database().openSession();
    const int aloneBefore = schemaVersionOf(tablesAlone.database());
    {
        SchemaChange change(*alone);
        for (const std::string& statement : kTables) change.execute(statement);
        change.commit();
    }
    const int tablesOnly = schemaVersionOf(tablesAlone.database()) - aloneBefore;

    const int before = schemaVersionOf(db_.database());
    std::vector<std::string> script = kTables;
    script.insert(script.end(),
                  {"ALTER TABLE QUELM.FILHO ADD CONSTRAINT FK_FILHO_PAI FOREIGN KEY (ID_PAI) REFERENCES QUELM.PAI",
                   "ALTER TABLE QUELM.NETO ADD CONSTRAINT FK_NETO_FILHO FOREIGN KEY (ID_FILHO) REFERENCES QUELM.FILHO",
                   "ALTER TABLE QUELM.NETO ADD CONSTRAINT FK_NETO_PAI FOREIGN KEY (ID_PAI) REFERENCES QUELM.PAI"});
    runAsChange(script);
    EXPECT_EQ(schemaVersionOf(db_.database()) - before, tablesOnly + 1);
    EXPECT_EQ(declaredReferences(*session_).size(), 3u);
}

// Columns added to a table without rows take one rewrite of its definition
// instead of SQLite's reload of the whole schema for each; the definition is
// the one SQLite's own ALTER TABLE gives a table that holds rows, and the
// columns work as added columns do.
TEST_F(SchemaChangeTest, ColumnsAddedToAnEmptyTableTakeOneRewrite) {
    const std::string table = "CREATE TABLE QUELM.ITEM (ID NUMBER(10) NOT NULL, CONSTRAINT PK_ITEM PRIMARY KEY (ID))";
    const std::string columns =
        "ALTER TABLE QUELM.ITEM ADD (DATA DATE, VALOR NUMBER(12,2) DEFAULT 0 NOT NULL, TEXTO VARCHAR2(10) "
        "DEFAULT 'X', ID_PAI NUMBER(10) REFERENCES QUELM.PAI)";
    exec(kTables[0]);
    exec(table);
    int before = schemaVersionOf(db_.database());
    exec(columns);
    EXPECT_EQ(schemaVersionOf(db_.database()) - before, 1);

    TempDatabase withRows;
    std::unique_ptr<Session> session = withRows.database().openSession();
    session->execute(kTables[0]);
    session->execute(table);
    session->execute("INSERT INTO QUELM.ITEM (ID) VALUES (1)");
    before = schemaVersionOf(withRows.database());
    session->execute(columns);
    EXPECT_EQ(schemaVersionOf(withRows.database()) - before, 4);
    session->execute("DELETE FROM QUELM.ITEM");
    EXPECT_EQ(fileContents(db_.database()), fileContents(withRows.database()));

    exec("INSERT INTO QUELM.PAI (ID) VALUES (1)");
    exec("INSERT INTO QUELM.ITEM (ID, ID_PAI) VALUES (2, 1)");
    EXPECT_EQ(text("SELECT ID, DATA, VALOR, TEXTO, ID_PAI FROM QUELM.ITEM"), "2|<null>|0|X|1");
    EXPECT_EQ(errorOf([&] { exec("INSERT INTO QUELM.ITEM (ID, ID_PAI) VALUES (3, 9)"); }), ora::ParentKeyNotFound);
}

// Wherever it fails (a statement refused at once, a reference a row breaks
// found at commit), the change keeps nothing, is over, and the session goes
// on as before it.
TEST_F(SchemaChangeTest, AChangeThatFailsKeepsNothing) {
    const std::string reference =
        "ALTER TABLE QUELM.FILHO ADD CONSTRAINT FK_FILHO_PAI FOREIGN KEY (ID_PAI) REFERENCES QUELM.PAI";
    struct Case {
        const char* what;
        std::vector<std::string> statements;
        int expected;
    };
    const Case cases[] = {
        {"a column the table lacks",
         {"ALTER TABLE QUELM.FILHO ADD CONSTRAINT FK_X FOREIGN KEY (ID_NADA) REFERENCES QUELM.PAI"},
         ora::InvalidIdentifier},
        {"a reference added twice, the first still waiting", {reference, reference}, 2275},
        {"a row written before the reference breaks it",
         {"INSERT INTO QUELM.FILHO (ID, ID_PAI) VALUES (1, 99)", reference},
         2298},
        {"a row written after the reference breaks it",
         {reference, "INSERT INTO QUELM.FILHO (ID, ID_PAI) VALUES (1, 99)"},
         ora::ParentKeyNotFound},
        {"a table made twice", {"CREATE TABLE QUELM.PAI (ID NUMBER(10))"}, ora::ObjectExists},
        {"a commit inside the change", {"COMMIT"}, ora::UnimplementedFeature},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> script = kTables;
        script.insert(script.end(), c.statements.begin(), c.statements.end());
        SchemaChange change(*session_);
        EXPECT_EQ(errorOf([&] {
                      for (const std::string& statement : script) change.execute(statement);
                      change.commit();
                  }),
                  c.expected);
        EXPECT_NE(errorOf([&] { change.execute("CREATE TABLE QUELM.OUTRA (ID NUMBER(10))"); }), 0);
        EXPECT_FALSE(session_->inTransaction());
        for (const char* table : {"QUELM.PAI", "QUELM.FILHO", "QUELM.NETO", "QUELM.OUTRA"})
            EXPECT_EQ(errorOf([&] { exec(std::string("SELECT * FROM ") + table); }), ora::TableNotFound) << table;
    }
}

}  // namespace
}  // namespace quelm::sql::testing
