// The host schema: how the script files are split, that every table, view
// and sequence of the files is created, that creation is all or nothing, and
// that every SQL text of the module prepares against it.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>

#include "module_statements.h"
#include "platform/core/exceptions.h"
#include "platform/db/unchanged_row_check.h"
#include "support/host_database.h"
#include "support/parent_rows.h"
#include "support/scratch_folder.h"

namespace quelm::host {
namespace {

using namespace quelm::testing_support;
namespace fs = std::filesystem;

TEST(SplitStatements, SplitsAtSemicolonsOutsideQuotesAndComments) {
    struct Case {
        const char* script;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"A; B;", {"A", " B"}},
        {"A;\n-- only a comment;\n;  \nB", {"A", "  \nB"}},
        {"INSERT INTO T VALUES ('x;y'); C", {"INSERT INTO T VALUES ('x;y')", " C"}},
        {"SELECT \"a;b\" FROM T /* ; */ ; D", {"SELECT \"a;b\" FROM T /* ; */ ", " D"}},
        {"X -- trailing; comment\n; Y", {"X -- trailing; comment\n", " Y"}},
        {"V 'it''s; fine';", {"V 'it''s; fine'"}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(splitStatements(c.script), c.expected) << c.script;
}

TEST(SplitStatements, RecognisesViews) {
    EXPECT_TRUE(isCreateView("CREATE VIEW A.B AS SELECT 1 FROM DUAL"));
    EXPECT_TRUE(isCreateView("-- note\n  create or replace view a.b as select 1 from dual"));
    EXPECT_FALSE(isCreateView("CREATE TABLE A.VIEWS (X NUMBER)"));
    EXPECT_FALSE(isCreateView("CREATE INDEX A.VIEW_IX ON A.B (X)"));
}

// Names created by the schema files, by kind ("TABLE", "VIEW", "SEQUENCE").
std::set<std::string> createdNames(const std::string& kind) {
    std::set<std::string> names;
    const std::regex pattern("CREATE\\s+(?:OR\\s+REPLACE\\s+)?" + kind + "\\s+([A-Z_]+\\.[A-Z_0-9]+)");
    for (const SchemaFile& file : embeddedSchemaFiles()) {
        std::string text = file.text;
        for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it) {
            names.insert((*it)[1].str());
        }
    }
    return names;
}

TEST(HostSchema, HasOneFilePerSchemaInOrder) {
    std::vector<std::string> names;
    for (const SchemaFile& file : embeddedSchemaFiles()) names.emplace_back(file.name);
    ASSERT_GE(names.size(), 10u);
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 10),
              (std::vector<std::string>{"quelm.sql", "quelm_fis.sql", "quelm_fin.sql", "quelm_ven.sql",
                                        "quelm_mat.sql", "quelm_pcp.sql", "quelm_pec.sql", "quelm_rh.sql",
                                        "quelm_fro.sql", "quelm_ger.sql"}));
    // The additions of later subsystems follow, in the order of their names.
    EXPECT_TRUE(std::is_sorted(names.begin() + 10, names.end()));
}

TEST(HostSchema, CreatesEveryTableViewAndSequence) {
    HostDatabase db;
    auto session = db.plainSession();
    const std::set<std::string> tables = createdNames("TABLE");
    EXPECT_GT(tables.size(), 90u);
    for (const std::string& table : tables) {
        const int64_t expected = table == "QUELM.DUAL" ? 1 : 0;
        EXPECT_EQ(scalar(*session, "SELECT COUNT(*) FROM " + table).toInt64(), expected) << table;
    }
    for (const std::string& view : createdNames("VIEW")) {
        EXPECT_NO_THROW(rows(*session, "SELECT * FROM " + view)) << view;
    }
    for (const std::string& sequence : createdNames("SEQUENCE")) {
        const int64_t first = scalar(*session, "SELECT " + sequence + ".NEXTVAL FROM DUAL").toInt64();
        EXPECT_EQ(scalar(*session, "SELECT " + sequence + ".NEXTVAL FROM DUAL").toInt64(), first + 1) << sequence;
    }
}

TEST(HostSchema, FillsTheCreationDateOfAnOrder) {
    HostDatabase db;
    auto session = db.plainSession();
    writeParents(*session, {company(1)});
    session->execute("INSERT INTO QUELM_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, CODIGO_EMPRESA, DESCRICAO) VALUES (1, 1, 'X')");
    const Variant created = scalar(*session, "SELECT DATA_CRIACAO FROM QUELM_VEN.ORDEM_VENDA");
    const Variant now = scalar(*session, "SELECT SYSDATE FROM DUAL");
    ASSERT_FALSE(created.isNull());
    EXPECT_NEAR(created.toDateTime(), now.toDateTime(), 1.0 / 24);
}

TEST(HostSchema, AFailedCreationNamesTheFileAndLeavesNoDatabase) {
    ScratchFolder folder;
    auto failing = [](sql::Session& session) {
        // A table of the fourth file already exists: that file fails.
        session.execute("CREATE TABLE QUELM_VEN.PORTO (SEQUENCIAL_PORTO NUMBER(10))");
        createSchema(session);
    };
    try {
        createDatabaseFile(folder / "partial.db", false, failing);
        FAIL() << "expected the schema creation to fail";
    } catch (const EDatabaseError& e) {
        EXPECT_NE(std::string(e.what()).find("quelm_ven.sql"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(fs::is_empty(folder.path()));
}

// The files run as one whole: a statement that fails in one of them takes
// back what the files before it made, and its error names its file.
TEST(HostSchema, AFileThatFailsKeepsNothingOfTheFiles) {
    std::shared_ptr<sql::Database> database = sql::Database::createInMemory();
    std::unique_ptr<sql::Session> session = database->openSession();
    const std::vector<SchemaFile> files = {
        {"a.sql", "CREATE TABLE QUELM.A (ID NUMBER(10) NOT NULL, CONSTRAINT PK_A PRIMARY KEY (ID));\n"
                  "CREATE SEQUENCE QUELM.SQ_A START WITH 1 INCREMENT BY 1;"},
        {"b.sql", "CREATE TABLE QUELM.B (ID_A NUMBER(10));\n"
                  "ALTER TABLE QUELM.B ADD CONSTRAINT FK_B_A FOREIGN KEY (ID_NADA) REFERENCES QUELM.A;"},
    };
    try {
        runSchemaFiles(*session, files);
        FAIL() << "expected the schema files to fail";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("b.sql: ORA-00904", 0), 0u) << e.what();
    }
    for (const char* statement : {"SELECT * FROM QUELM.A", "SELECT * FROM QUELM.B", "SELECT QUELM.SQ_A.NEXTVAL FROM DUAL"})
        EXPECT_THROW(session->execute(statement), EDatabaseError) << statement;
}

// And, for a statement that changes rows, the query that reads the row it
// changes before a save writes it (every column it writes from a parameter).
TEST(HostSchema, EveryModuleStatementPrepares) {
    HostDatabase db;
    auto session = db.plainSession();
    const std::vector<ModuleStatement> statements = moduleStatements();
    EXPECT_GT(statements.size(), 50u);
    for (const ModuleStatement& s : statements) {
        try {
            session->prepare(s.text);
            if (const std::optional<db::ModifiedRow> row = db::modifiedRowOf(s.text)) {
                std::vector<const db::ModifiedRow::Assignment*> columns;
                for (const db::ModifiedRow::Assignment& assignment : row->assignments) columns.push_back(&assignment);
                session->prepare(db::rowCheckSql(*row, columns));
            }
        } catch (const std::exception& e) {
            ADD_FAILURE() << s.name << ": " << e.what() << "\n" << s.text;
        }
    }
    // The order's save compares every column it writes.
    const std::optional<db::ModifiedRow> order = db::modifiedRowOf(export_order::OrderModifySql());
    ASSERT_TRUE(order);
    EXPECT_EQ(order->assignments.size(), export_order::OrderStoredColumns().size());
}

}  // namespace
}  // namespace quelm::host
