// A database file that the host made before its schema declared the
// references between the tables: built here with that schema (the schema
// files without the references, the purchase order number's index as it
// was) and the demo data, with one orphan planted. The host opening it
// reports the orphan, adds the references and indexes, changes nothing
// else, and from then on refuses a parent's delete.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "host/database_file.h"
#include "host/demo_data.h"
#include "host/host_programs.h"
#include "host/schema.h"
#include "platform/sql/table_references.h"
#include "support/host_database.h"
#include "support/host_program.h"
#include "support/scratch_folder.h"

namespace quelm::host {
namespace {

using namespace quelm::testing_support;
namespace fs = std::filesystem;

const char* const kReferencesFile = "90_references.sql";
const char* const kPurchaseOrderNumber =
    "CREATE UNIQUE INDEX QUELM_MAT.UK_ORDEM_COMPRA_NUMERO ON QUELM_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, "
    "NUMERO_ORDEM_COMPRA);";
const char* const kPurchaseOrderNumberBefore =
    "CREATE INDEX QUELM_MAT.IX_ORDEM_COMPRA_NUMERO ON QUELM_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, "
    "NUMERO_ORDEM_COMPRA);";

// A file as an earlier host made it, with the demo data.
void makeOlderFile(const fs::path& file) {
    std::vector<std::string> texts;
    std::vector<SchemaFile> files;
    for (const SchemaFile& f : embeddedSchemaFiles()) {
        if (std::string(f.name) == kReferencesFile) continue;
        std::string text = f.text;
        if (const size_t at = text.find(kPurchaseOrderNumber); at != std::string::npos)
            text.replace(at, std::string(kPurchaseOrderNumber).size(), kPurchaseOrderNumberBefore);
        texts.push_back(std::move(text));
    }
    size_t next = 0;
    for (const SchemaFile& f : embeddedSchemaFiles())
        if (std::string(f.name) != kReferencesFile) files.push_back({f.name, texts[next++].c_str()});
    ASSERT_EQ(next, embeddedSchemaFiles().size() - 1) << "the references file is in the schema";
    registerHostPrograms();
    createDatabaseFile(file, false, [&](sql::Session& session) {
        runSchemaFiles(session, files);
        loadDemoData(session);
    });
}

// Every row of every table of the file, by table, as SQLite stores it.
std::map<std::string, std::vector<std::string>> everyRow(const fs::path& file) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    std::vector<std::string> tables;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY name", -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    std::map<std::string, std::vector<std::string>> rows;
    for (const std::string& table : tables) {
        sqlite3_prepare_v2(db, ("SELECT rowid, * FROM \"" + table + "\" ORDER BY rowid").c_str(), -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW) {
            std::string row;
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                const char* v = static_cast<const char*>(sqlite3_column_blob(st, c));
                row += std::to_string(sqlite3_column_type(st, c)) + ":" +
                       std::string(v ? v : "", static_cast<size_t>(sqlite3_column_bytes(st, c))) + "|";
            }
            rows[table].push_back(row);
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return rows;
}

// A reference as comparable text.
std::string describe(const sql::TableReference& r) {
    std::string text = r.name + " " + r.table + "(";
    for (const auto& c : r.columns) text += c + ",";
    text += ") " + r.parent + "(";
    for (const auto& c : r.parentColumns) text += c + ",";
    return text + ")" + (r.deleteCascades ? " cascade" : "");
}

std::vector<std::string> describeAll(sql::Session& session) {
    std::vector<std::string> all;
    for (const sql::TableReference& r : sql::declaredReferences(session)) all.push_back(describe(r));
    std::sort(all.begin(), all.end());
    return all;
}

TEST(OlderDatabaseFile, GetsTheReferencesWhenTheHostOpensItAndKeepsItsOrphan) {
    ScratchFolder folder;
    const fs::path file = folder / "antigo.db";
    makeOlderFile(file);
    {
        std::shared_ptr<sql::Database> older = sql::Database::open(file.string());
        std::unique_ptr<sql::Session> s = older->openSession();
        EXPECT_EQ(sql::schemaVersion(*s), 0);
        EXPECT_EQ(sql::declaredReferences(*s).size(), 4u);  // those three tables declared with them
        // An item whose order is gone: nothing refused it in that file.
        s->execute("INSERT INTO QUELM_VEN.ORDEM_VENDA_ITEM (ID_ORDEM_VENDA_ITEM, ID_ORDEM_VENDA, SEQUENCIAL_PRODUTO) "
                   "VALUES (900, 999, 1)");
    }
    const auto before = everyRow(file);

    const ProcessResult opened = runHost(
        {"sql", "--db", file.string(), "SELECT COUNT(*) FROM QUELM_VEN.ORDEM_VENDA_ITEM WHERE ID_ORDEM_VENDA = 999"},
        folder.path());
    ASSERT_EQ(opened.exitCode, 0) << opened.err;
    EXPECT_EQ(opened.out, "COUNT(*)\n1\n");
    const std::string orphan =
        "quelm-host: kept a row whose parent is missing: QUELM_VEN.ORDEM_VENDA_ITEM ID_ORDEM_VENDA_ITEM=900 names "
        "QUELM_VEN.ORDEM_VENDA ID_ORDEM_VENDA=999\n";
    const size_t reported = opened.err.find(orphan);
    EXPECT_EQ(reported, 0u) << opened.err;  // reported first, the only orphan
    EXPECT_NE(opened.err.find("was made without the references between its tables: added "), std::string::npos)
        << opened.err;
    EXPECT_EQ(std::count(opened.err.begin(), opened.err.end(), '\n'), 2) << opened.err;

    // The references and their indexes are those of a new file; every row,
    // the orphan too, is as it was.
    EXPECT_EQ(everyRow(file), before);
    HostDatabase fresh;
    std::shared_ptr<sql::Database> upgraded = sql::Database::open(file.string());
    std::unique_ptr<sql::Session> s = upgraded->openSession();
    EXPECT_EQ(describeAll(*s), describeAll(fresh.hostSession()));
    EXPECT_EQ(sql::schemaVersion(*s), kSchemaVersion);
    sqlite3* raw = nullptr;
    sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    sqlite3* model = nullptr;
    sqlite3_open_v2(fresh.file().c_str(), &model, SQLITE_OPEN_READONLY, nullptr);
    auto names = [](sqlite3* db) {
        std::vector<std::string> found;
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "SELECT name FROM sqlite_schema WHERE type = 'index' AND sql IS NOT NULL ORDER BY name",
                           -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW) found.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        return found;
    };
    std::vector<std::string> upgradedIndexes = names(raw), newIndexes = names(model);
    sqlite3_close(raw);
    sqlite3_close(model);
    // The old number index stays beside the new unique one.
    upgradedIndexes.erase(std::remove(upgradedIndexes.begin(), upgradedIndexes.end(), "QUELM_MAT.IX_ORDEM_COMPRA_NUMERO"),
                          upgradedIndexes.end());
    EXPECT_EQ(upgradedIndexes, newIndexes);
    s.reset();
    upgraded.reset();

    // From now on the file refuses an order's delete from under its rows,
    // and says nothing more about references when opened.
    const ProcessResult refused =
        runHost({"sql", "--db", file.string(), "DELETE FROM QUELM_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = 3"},
                folder.path());
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.err, "quelm-host: error: ORA-02292: integrity constraint (QUELM_PCP.FK_LOTE_ENTRADA_ORDEM_VENDA) violated - "
                           "child record found\n");
    EXPECT_EQ(everyRow(file), before);
}

// A file of the version that declared the references without their delete
// rules: every reference refused its parent's delete (but the counter-mark's
// items, declared with their table).
void makeFileWithoutDeleteRules(const fs::path& file) {
    std::vector<std::string> texts;
    for (const SchemaFile& f : embeddedSchemaFiles()) {
        std::string text = f.text;
        if (std::string(f.name) == kReferencesFile)
            for (size_t at; (at = text.find(" ON DELETE CASCADE")) != std::string::npos;)
                text.erase(at, std::string(" ON DELETE CASCADE").size());
        texts.push_back(std::move(text));
    }
    std::vector<SchemaFile> files;
    for (size_t i = 0; i < texts.size(); ++i) files.push_back({embeddedSchemaFiles()[i].name, texts[i].c_str()});
    registerHostPrograms();
    createDatabaseFile(file, false, [&](sql::Session& session) {
        runSchemaFiles(session, files);
        loadDemoData(session);
        sql::setSchemaVersion(session, 1);
    });
}

TEST(OlderDatabaseFile, GetsTheDeleteRulesWhenTheHostOpensIt) {
    ScratchFolder folder;
    const fs::path file = folder / "versao1.db";
    makeFileWithoutDeleteRules(file);
    const auto before = everyRow(file);
    const ProcessResult opened = runHost({"sql", "--db", file.string(), "SELECT 1 FROM QUELM.CONFIG_QUELM"},
                                         folder.path());
    ASSERT_EQ(opened.exitCode, 0) << opened.err;
    EXPECT_NE(opened.err.find(" references given the delete rule of this version\n"), std::string::npos) << opened.err;
    EXPECT_EQ(opened.err.find("was made without the references"), std::string::npos) << opened.err;
    EXPECT_EQ(std::count(opened.err.begin(), opened.err.end(), '\n'), 1) << opened.err;
    EXPECT_EQ(everyRow(file), before);
    HostDatabase fresh;
    {
        std::shared_ptr<sql::Database> upgraded = sql::Database::open(file.string());
        std::unique_ptr<sql::Session> s = upgraded->openSession();
        EXPECT_EQ(describeAll(*s), describeAll(fresh.hostSession()));
        EXPECT_EQ(sql::schemaVersion(*s), kSchemaVersion);
    }
    // Opened again, it has nothing more to say.
    const ProcessResult again = runHost({"sql", "--db", file.string(), "SELECT 1 FROM QUELM.CONFIG_QUELM"},
                                        folder.path());
    EXPECT_EQ(again.err, "");
}

}  // namespace
}  // namespace quelm::host
