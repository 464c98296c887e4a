// A database file that the host made before its schema declared the
// references between the tables: built here with that schema (the schema
// files without the references, the purchase order number's index as it
// was) and the demo data, with one orphan planted. The host opening it says
// so before it starts, reports the orphan, adds the references and indexes,
// changes nothing else, and from then on refuses a parent's delete. Only
// the process that does the work says so; a read-only open leaves nothing
// behind that would keep the file's owner from writing it later; a process
// killed once the upgrade committed leaves nothing hidden beside the file.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <map>
#include <string>
#include <vector>

#include "host/database_file.h"
#include "host/demo_data.h"
#include "host/host_programs.h"
#include "host/schema.h"
#include "host/schema_upgrade.h"
#include "platform/sql/table_references.h"
#include "support/another_user.h"
#include "support/file_content.h"
#include "support/host_database.h"
#include "support/host_program.h"
#include "support/older_database_file.h"
#include "support/scratch_folder.h"
#include "support/scoped_env.h"

namespace quelm::host {
namespace {

using namespace quelm::testing_support;
namespace fs = std::filesystem;

// A file as an earlier host made it, with the demo data.
void makeOlderFile(const fs::path& file) {
    makeOlderDatabaseFile(file, [](sql::Session& session) { loadDemoData(session); });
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

// What the upgrade of file told, but the lines of how far it is, which come
// every two seconds while the work goes on (on a slow or busy machine, or a
// sanitizer build, they come between the others).
std::string toldWithoutProgress(const std::string& told, const fs::path& file) {
    const std::string progress = "quelm-host: " + file.string() + ": adding the references, ";
    std::istringstream in(told);
    std::string kept;
    for (std::string line; std::getline(in, line);)
        if (line.rfind(progress, 0) != 0) kept += line + "\n";
    return kept;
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
    const std::string notice = "quelm-host: " + file.string() +
                               " was made without the references between its tables: adding them and the indexes "
                               "of their columns\n";
    const std::string told = toldWithoutProgress(opened.err, file);
    EXPECT_EQ(told.substr(0, notice.size()), notice);  // said first, before the work
    EXPECT_EQ(told.find(orphan), notice.size()) << told;  // then the only orphan
    EXPECT_NE(told.find(" was given the references between its tables: added "), std::string::npos) << told;
    EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 3) << told;
    EXPECT_EQ(opened.err.find("quelm.sql"), std::string::npos) << opened.err;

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
    const EarlierSchemaText withoutRules = [](const std::string& name, std::string text) {
        if (name == kReferencesSchemaFile)
            for (size_t at; (at = text.find(" ON DELETE CASCADE")) != std::string::npos;)
                text.erase(at, std::string(" ON DELETE CASCADE").size());
        return std::optional<std::string>(std::move(text));
    };
    makeEarlierDatabaseFile(file, withoutRules, [](sql::Session& session) {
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

// The names of what a folder holds, hidden ones too.
std::set<std::string> namesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string noticeFor(const fs::path& file) {
    return "quelm-host: " + file.string() +
           " was made without the references between its tables: adding them and the indexes of their columns";
}

const char* const kCountOrders = "SELECT COUNT(*) FROM QUELM_VEN.ORDEM_VENDA";

// The notice comes before any of the work, then how far the work is (here
// after every step), then what was found and added; a second opening says
// nothing.
TEST(OlderDatabaseFile, TheUpgradeSaysSoBeforeItStartsAndHowFarItIs) {
    ScratchFolder folder;
    const fs::path file = folder / "antigo.db";
    makeOlderFile(file);
    std::shared_ptr<sql::Database> database = sql::Database::open(file.string());
    std::ostringstream report;
    addMissingSchemaReferences(*database, report, std::chrono::milliseconds(0));
    const std::vector<std::string> lines = linesOf(report.str());
    ASSERT_GE(lines.size(), 4u) << report.str();
    EXPECT_EQ(lines.front(), noticeFor(file));
    const std::regex progress("quelm-host: " + std::regex_replace(file.string(), std::regex(R"([.^$|()\[\]{}*+?\\])"),
                                                                  R"(\$&)") +
                              R"(: adding the references, (\d+)% done)");
    int last = 0;
    for (size_t i = 1; i + 1 < lines.size(); ++i) {
        std::smatch match;
        ASSERT_TRUE(std::regex_match(lines[i], match, progress)) << lines[i];
        const int done = std::stoi(match[1]);
        EXPECT_GE(done, last) << lines[i];
        EXPECT_LT(done, 100) << lines[i];
        last = done;
    }
    EXPECT_GT(last, 50) << report.str();
    EXPECT_EQ(lines.back().rfind("quelm-host: " + file.string() + " was given the references between its tables: added ",
                                 0),
              0u)
        << lines.back();
    std::unique_ptr<sql::Session> session = database->openSession();
    EXPECT_EQ(sql::schemaVersion(*session), kSchemaVersion);

    std::ostringstream again;
    addMissingSchemaReferences(*database, again, std::chrono::milliseconds(0));
    EXPECT_EQ(again.str(), "");
}

// Two processes open one older file at once; the one that gets it first
// holds it a while once it said so. The other waits, finds the file brought
// up and says nothing of it; both answer their query.
TEST(OlderDatabaseFile, OfTwoProcessesUpgradingOneFileAtOnceOnlyTheOneThatDidItSaysSo) {
    ScratchFolder folder;
    const fs::path file = folder / "antigo.db";
    makeOlderFile(file);
    const ScopedEnv pause("QUELM_SCHEMA_UPGRADE_FAULT", "pause=1500");
    std::vector<pid_t> children;
    for (const char* run : {"a", "b"}) {
        fs::create_directory(folder / run);
        const pid_t child = ::fork();
        if (child == 0) {
            const ProcessResult result = runHost({"sql", "--db", file.string(), kCountOrders}, folder / run);
            ::_exit(result.exitCode == 0 ? 0 : 1);
        }
        children.push_back(child);
    }
    for (const pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    const std::string errA = readFile(folder / "a" / "stderr.txt"), errB = readFile(folder / "b" / "stderr.txt");
    EXPECT_EQ(readFile(folder / "a" / "stdout.txt"), readFile(folder / "b" / "stdout.txt"));
    const std::string& told = errA.empty() ? errB : errA;
    EXPECT_TRUE(errA.empty() != errB.empty()) << "a: " << errA << "\nb: " << errB;
    const std::vector<std::string> lines = linesOf(toldWithoutProgress(told, file));
    ASSERT_EQ(lines.size(), 2u) << told;
    EXPECT_EQ(lines[0], noticeFor(file));
    EXPECT_EQ(lines[1].find(" was given the references between its tables: added "), file.string().size() + 12)
        << lines[1];

    HostDatabase fresh;
    std::shared_ptr<sql::Database> upgraded = sql::Database::open(file.string());
    std::unique_ptr<sql::Session> s = upgraded->openSession();
    EXPECT_EQ(sql::schemaVersion(*s), kSchemaVersion);
    EXPECT_EQ(describeAll(*s), describeAll(fresh.hostSession()));
}

// The host killed right after the upgrade committed; beside the file, the
// scratch database an earlier build made for the upgrade and left when it
// was killed. The next opening finds the file upgraded, says nothing, and
// leaves nothing beside it that was not there before.
TEST(OlderDatabaseFile, AHostKilledOnceTheUpgradeCommittedLeavesNothingHiddenAfterTheNextOpen) {
    ScratchFolder folder;
    const fs::path data = folder / "dados";
    fs::create_directory(data);
    const fs::path file = data / "antigo.db";
    makeOlderFile(file);
    const std::set<std::string> before = namesIn(data);
    {
        const ScopedEnv kill("QUELM_SCHEMA_UPGRADE_FAULT", "kill=committed");
        const ProcessResult killed = runHost({"sql", "--db", file.string(), kCountOrders}, folder.path());
        EXPECT_EQ(killed.exitCode, -1) << "killed";
        EXPECT_EQ(killed.out, "");
        EXPECT_EQ(linesOf(toldWithoutProgress(killed.err, file)), std::vector<std::string>{noticeFor(file)});
    }
    for (const char* suffix : {"", "-wal", "-shm"})
        writeFile((data / (".antigo.db.k7Qz2P" + std::string(suffix))).string(), "scratch of an earlier build");

    const ProcessResult next = runHost({"sql", "--db", file.string(), kCountOrders}, folder.path());
    ASSERT_EQ(next.exitCode, 0) << next.err;
    EXPECT_EQ(next.err, "");
    EXPECT_EQ(namesIn(data), before);
    std::shared_ptr<sql::Database> upgraded = sql::Database::open(file.string());
    EXPECT_EQ(sql::schemaVersion(*upgraded->openSession()), kSchemaVersion);
}

// An older file of an unprivileged user, marked read-only: opened, it is
// read and nothing is left beside it. Its owner then makes it writable: the
// next opening upgrades it and writes, and again leaves nothing beside it.
TEST(OlderDatabaseFile, AReadOnlyOpenLeavesTheFileForItsOwnerToWriteAndUpgradeLater) {
    const std::optional<fs::path> shared = TemporaryFolderForAnotherUser();
    if (!shared) GTEST_SKIP() << "no temporary folder here that another user may pass through";
    ScratchFolder scratch(*shared);
    ::chmod(scratch.path().c_str(), 0711);
    const fs::path data = scratch / "dados", runs = scratch / "saida";
    fs::create_directory(data);
    fs::create_directory(runs);
    const fs::path file = data / "antigo.db";
    makeOlderFile(file);
    ::chmod(file.c_str(), 0444);
    if (::geteuid() == 0) {
        for (const fs::path& owned : {data, runs, file}) ASSERT_EQ(::chown(owned.c_str(), kNobody, kNobody), 0);
    }
    const std::set<std::string> before = namesIn(data);
    const std::string write = "UPDATE QUELM_VEN.ORDEM_VENDA SET NUMERO_REFERENCIA_CLIENTE = 'REF-97' "
                              "WHERE ID_ORDEM_VENDA = (SELECT MIN(ID_ORDEM_VENDA) FROM QUELM_VEN.ORDEM_VENDA)";
    const std::string readBack =
        "SELECT COUNT(*) FROM QUELM_VEN.ORDEM_VENDA WHERE NUMERO_REFERENCIA_CLIENTE = 'REF-97'";

    const std::optional<std::string> answer = asAnotherUser([&]() -> std::string {
        const ScopedEnv temporary("TMPDIR", runs.string()), home("HOME", runs.string()),
            config("QUELM_CONFIG", std::nullopt), registry("QUELM_REGISTRY", std::nullopt);
        std::string seen;
        const auto run = [&](const std::string& step, const std::string& statement) {
            const ProcessResult r = runHost({"sql", "--db", file.string(), statement}, runs);
            seen += step + ": exit " + std::to_string(r.exitCode) + ", " + r.out;
            for (const std::string& line : linesOf(toldWithoutProgress(r.err, file)))
                seen += line == noticeFor(file) ? "(notice)\n"
                        : line.find(" was given the references between its tables") != std::string::npos
                            ? "(upgraded)\n"
                            : line + "\n";
            seen += namesIn(data) == before ? "(nothing beside)\n" : "(something beside)\n";
        };
        run("read-only", readBack);
        run("refused", write);
        if (::chmod(file.c_str(), 0644) != 0) return seen + "chmod failed";
        run("writable", write);
        run("read again", readBack);
        return seen;
    });
    if (!answer) GTEST_SKIP() << "run as the superuser, and the test could not become another user";
    EXPECT_EQ(*answer,
              "read-only: exit 0, COUNT(*)\n0\n(nothing beside)\n"
              "refused: exit 1, quelm-host: error: ORA-16000: database open for read-only access: nothing can be "
              "written to it\n(nothing beside)\n"
              "writable: exit 0, (notice)\n(upgraded)\n(nothing beside)\n"
              "read again: exit 0, COUNT(*)\n1\n(nothing beside)\n");
    EXPECT_EQ(namesIn(data), before);
}

}  // namespace
}  // namespace quelm::host
