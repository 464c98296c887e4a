// The references the host's schema declares. A column named after a table's
// key holds that table's key, so it is a declared reference (the few that
// are not are listed below with their reasons); every reference is indexed
// on its child columns and checked at once; the demo data keeps to them;
// and a child whose parent is missing is refused.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "host/schema.h"
#include "platform/core/exceptions.h"
#include "platform/sql/table_references.h"
#include "support/host_database.h"
#include "support/parent_rows.h"

namespace quelm::host {
namespace {

using namespace quelm::testing_support;
using Names = std::vector<std::string>;

// Columns named after a table's key that are not references to it.
struct NotAReference {
    const char* table;   // nullptr: the column in every table
    const char* column;
    const char* reason;
};
const NotAReference kNotReferences[] = {
    {nullptr, "USUARIO",
     "QUELM.USUARIO_RESTRICAO holds the restrictions of the users that have some: a user without restrictions has "
     "no row there, yet writes rows that name him"},
    {nullptr, "CEP",
     "an address keeps its postal code as it was typed (foreign ones too); QUELM_FIN.CEP looks up the codes the "
     "installation knows"},
    {"QUELM_VEN.FORMA_PAGAMENTO_EXPORTACAO", "CODIGO_FORMA_PAGAMENTO",
     "the export payment form's own typed code (a text), not the number of a purchase payment form"},
    {"QUELM_VEN.ORDEM_VENDA_LINHA_PRODUCAO", "ID_ORDEM_VENDA",
     "a new order's released companies are written as they are ticked or its proforma is accepted, before the "
     "order itself is saved; the order's delete and the abandoned new order remove them"},
};

bool isException(const std::string& table, const std::string& column) {
    return std::any_of(std::begin(kNotReferences), std::end(kNotReferences), [&](const NotAReference& e) {
        return (!e.table || table == e.table) && column == e.column;
    });
}

// The schema's tables as SQLite holds them, read from the file.
class SchemaFile {
public:
    explicit SchemaFile(const std::filesystem::path& file) {
        sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr);
        for (const auto& row : query("SELECT name FROM sqlite_schema WHERE type = 'table' AND name LIKE '%.%'"))
            tables_.push_back(row[0]);
    }
    ~SchemaFile() { sqlite3_close(db_); }
    SchemaFile(const SchemaFile&) = delete;
    SchemaFile& operator=(const SchemaFile&) = delete;

    std::vector<Names> query(const std::string& sql) {
        sqlite3_stmt* st = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr), SQLITE_OK) << sqlite3_errmsg(db_) << sql;
        std::vector<Names> rows;
        while (sqlite3_step(st) == SQLITE_ROW) {
            Names row;
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                const unsigned char* text = sqlite3_column_text(st, c);
                row.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
            }
            rows.push_back(std::move(row));
        }
        sqlite3_finalize(st);
        return rows;
    }
    const Names& tables() const { return tables_; }
    Names columns(const std::string& table) {
        Names names;
        for (const auto& row : query("SELECT name FROM pragma_table_info('" + table + "')")) names.push_back(row[0]);
        return names;
    }
    Names primaryKey(const std::string& table) {
        Names key;
        for (const auto& row : query("SELECT name FROM pragma_table_info('" + table + "') WHERE pk > 0 ORDER BY pk"))
            key.push_back(row[0]);
        return key;
    }
    // Every index of the table: its columns and whether they are unique.
    std::vector<std::pair<Names, bool>> indexes(const std::string& table) {
        std::vector<std::pair<Names, bool>> found;
        for (const auto& index : query("SELECT name, \"unique\" FROM pragma_index_list('" + table + "')")) {
            Names columns;
            for (const auto& c : query("SELECT name FROM pragma_index_info('" + index[0] + "') ORDER BY seqno"))
                columns.push_back(c[0]);
            found.emplace_back(columns, index[1] == "1");
        }
        return found;
    }
    std::string definition(const std::string& table) {
        return query("SELECT sql FROM sqlite_schema WHERE type = 'table' AND name = '" + table + "'")[0][0];
    }

private:
    sqlite3* db_ = nullptr;
    Names tables_;
};

std::string shortName(const std::string& table) { return table.substr(table.find('.') + 1); }

// The table a column is named after: ID_X, CODIGO_X, SEQUENCIAL_X, ANO_X
// or NUMERO_X names table X.
std::optional<std::string> namedTable(const std::string& column) {
    static const std::regex named("^(ID|CODIGO|SEQUENCIAL|ANO|NUMERO)_(.+)$");
    std::smatch m;
    if (!std::regex_match(column, m, named)) return std::nullopt;
    return m[2].str();
}

struct Expected {
    std::string table;
    Names columns;
    std::string parent;
};

// The references the columns' names call for: a column that is another
// table's whole primary key names that table (the table it is named after
// when several have it); the columns of a table's primary or unique key of
// several columns, one of which is named after the table, name it wherever
// they all stand.
std::vector<Expected> referencesTheNamesCallFor(SchemaFile& schema) {
    std::map<std::string, Names> keyOwners;  // column -> tables whose primary key it alone is
    for (const std::string& t : schema.tables()) {
        const Names key = schema.primaryKey(t);
        if (key.size() == 1) keyOwners[key[0]].push_back(t);
    }
    std::vector<Expected> expected;
    for (const std::string& child : schema.tables()) {
        for (const std::string& column : schema.columns(child)) {
            auto owners = keyOwners.find(column);
            if (owners == keyOwners.end()) continue;
            const std::optional<std::string> named = namedTable(column);
            if (named && *named == shortName(child)) continue;  // the table's own key
            Names parents;
            for (const std::string& owner : owners->second)
                if (owner != child && (!named || shortName(owner) == *named)) parents.push_back(owner);
            if (parents.empty())
                for (const std::string& owner : owners->second)
                    if (owner != child) parents.push_back(owner);
            EXPECT_LE(parents.size(), 1u) << child << "." << column << " names the key of several tables";
            if (parents.size() == 1 && !isException(child, column))
                expected.push_back({child, {column}, parents[0]});
        }
    }
    for (const std::string& parent : schema.tables()) {
        std::vector<Names> keys{schema.primaryKey(parent)};
        for (const auto& [columns, unique] : schema.indexes(parent))
            if (unique) keys.push_back(columns);
        for (const Names& key : keys) {
            if (key.size() < 2) continue;
            if (std::none_of(key.begin(), key.end(), [&](const std::string& c) {
                    const auto named = namedTable(c);
                    return named && *named == shortName(parent);
                }))
                continue;
            for (const std::string& child : schema.tables()) {
                const Names columns = schema.columns(child);
                if (child != parent && std::all_of(key.begin(), key.end(), [&](const std::string& c) {
                        return std::find(columns.begin(), columns.end(), c) != columns.end();
                    }))
                    expected.push_back({child, key, parent});
            }
        }
    }
    return expected;
}

TEST(SchemaReferences, AColumnNamedAfterATablesKeyIsAReferenceToIt) {
    HostDatabase db;
    SchemaFile schema(db.file());
    const std::vector<sql::TableReference> declared = sql::declaredReferences(db.hostSession());
    const std::vector<Expected> expected = referencesTheNamesCallFor(schema);
    // The names call for the references the export order's rows rely on.
    EXPECT_GT(expected.size(), 250u);
    for (const Expected& e : expected) {
        const bool found = std::any_of(declared.begin(), declared.end(), [&](const sql::TableReference& r) {
            return r.table == e.table && r.columns == e.columns && r.parent == e.parent;
        });
        EXPECT_TRUE(found) << e.table << " (" << e.columns.front() << (e.columns.size() > 1 ? ", ..." : "")
                           << ") is not a declared reference to " << e.parent;
    }
    // The exceptions are not declared either.
    for (const sql::TableReference& r : declared)
        for (const std::string& column : r.columns)
            EXPECT_FALSE(isException(r.table, column)) << r.table << "." << column << " is declared";
}

TEST(SchemaReferences, EveryReferenceIsIndexedPointsAtAKeyAndIsCheckedAtOnce) {
    HostDatabase db;
    SchemaFile schema(db.file());
    const std::vector<sql::TableReference> declared = sql::declaredReferences(db.hostSession());
    ASSERT_FALSE(declared.empty());
    for (const sql::TableReference& r : declared) {
        SCOPED_TRACE(r.table + " -> " + r.parent);
        const auto indexes = schema.indexes(r.table);
        EXPECT_TRUE(std::any_of(indexes.begin(), indexes.end(), [&](const auto& index) {
            return index.first.size() >= r.columns.size() &&
                   std::equal(r.columns.begin(), r.columns.end(), index.first.begin());
        })) << "no index leads with the child columns";
        const auto parentIndexes = schema.indexes(r.parent);
        const bool key = schema.primaryKey(r.parent) == r.parentColumns ||
                         std::any_of(parentIndexes.begin(), parentIndexes.end(),
                                     [&](const auto& index) { return index.second && index.first == r.parentColumns; });
        EXPECT_TRUE(key) << "the parent columns are not a key of the parent";
        EXPECT_EQ(schema.definition(r.table).find("DEFERRABLE"), std::string::npos);
    }
}

// What the schema's text says beside a reference: "goes with it: <why>"
// (its parent's delete takes it) or "refuses: <why>"; empty when it says
// neither.
struct StatedRule {
    std::string rule;    // "goes with it" or "refuses"
    std::string reason;
    bool cascades = false;  // ON DELETE CASCADE in the declaration
};

// The declaration of the named constraint in the schema files: from its name
// to the end of the line that names its parent table.
std::optional<StatedRule> statedRule(const std::string& constraint) {
    const std::regex declaration("CONSTRAINT\\s+" + constraint +
                                 "\\s+FOREIGN\\s+KEY[^;]*?REFERENCES[^\\n]*");
    for (const host::SchemaFile& file : embeddedSchemaFiles()) {
        const std::string text = file.text;
        std::smatch m;
        if (!std::regex_search(text, m, declaration)) continue;
        const std::string line = m.str();
        StatedRule stated;
        const size_t comment = line.find("--");
        const std::string code = line.substr(0, comment);
        stated.cascades = code.find("ON DELETE CASCADE") != std::string::npos;
        static const std::regex said("--\\s*(goes with it|refuses):\\s*(\\S.*)$");
        std::smatch rule;
        if (comment != std::string::npos && std::regex_search(line, rule, said)) {
            stated.rule = rule[1].str();
            stated.reason = rule[2].str();
        }
        return stated;
    }
    return std::nullopt;
}

TEST(SchemaReferences, EveryReferenceStatesWhatItsParentsDeleteDoes) {
    HostDatabase db;
    const std::vector<sql::TableReference> declared = sql::declaredReferences(db.hostSession());
    ASSERT_GT(declared.size(), 250u);
    size_t goWithTheirParent = 0;
    for (const sql::TableReference& r : declared) {
        SCOPED_TRACE(r.table + " -> " + r.parent);
        ASSERT_FALSE(r.name.empty()) << "declared without a name";
        const std::optional<StatedRule> stated = statedRule(r.name);
        ASSERT_TRUE(stated) << r.name << " is not declared in the schema files";
        EXPECT_FALSE(stated->rule.empty()) << r.name << " states no delete rule";
        EXPECT_FALSE(stated->reason.empty()) << r.name << " gives no reason";
        // What the text says is what the file does.
        EXPECT_EQ(stated->cascades, stated->rule == "goes with it") << r.name;
        EXPECT_EQ(r.deleteCascades, stated->cascades) << r.name;
        if (r.deleteCascades) ++goWithTheirParent;
    }
    EXPECT_GT(goWithTheirParent, 0u);
}

// What deleting a parent does to its children: the parts go with their
// whole; documents, money, stock and rows a form protects refuse it.
TEST(SchemaReferences, APartGoesWithItsWholeAndWhatStandsOfItsOwnRefuses) {
    HostDatabase db;
    sql::Session& s = db.hostSession();
    writeParents(s, {company(1), product(1), exportOrder(1, 1), invoice(10, 1)});
    s.execute("INSERT INTO QUELM_VEN.CONTAINER (ID_CONTAINER, ID_INVOICE) VALUES (20, 10)");
    s.execute("INSERT INTO QUELM_VEN.CONTAINER_PRODUTO (ID_CONTAINER_PRODUTO, ID_CONTAINER, SEQUENCIAL_PRODUTO, "
              "CODIGO_EMPRESA) VALUES (21, 20, 1, 1)");
    s.execute("INSERT INTO QUELM_VEN.CONTAINER_SHIPING (ID_CONTAINER_SHIPING, ID_CONTAINER) VALUES (22, 20)");
    s.execute("INSERT INTO QUELM_VEN.ITEM_DISTRIBUICAO_PRODUCAO (ID_ITEM_DISTRIBUICAO_PRODUCAO, ID_ORDEM_VENDA, "
              "SEQUENCIAL_PRODUTO, CODIGO_EMPRESA) VALUES (30, 1, 1, 1)");
    auto refusal = [&](const std::string& statement) -> std::string {
        try {
            s.execute(statement);
        } catch (const EDatabaseError& e) {
            return e.what();
        }
        return "";
    };
    // The invoice's container is stock of its own.
    EXPECT_EQ(refusal("DELETE FROM QUELM_VEN.INVOICE WHERE ID_INVOICE = 10"),
              "ORA-02292: integrity constraint (QUELM_VEN.FK_CONTAINER_INVOICE) violated - child record found");
    // A shipping criterion of the container's product is removed first, as its form says.
    s.execute("INSERT INTO QUELM_VEN.CRITERIO_EXPEDICAO_CONTAINER (ID_CONTAINER, SEQUENCIAL_PRODUTO, CODIGO_EMPRESA) "
              "VALUES (20, 1, 1)");
    EXPECT_EQ(refusal("DELETE FROM QUELM_VEN.CONTAINER WHERE ID_CONTAINER = 20"),
              "ORA-02292: integrity constraint (QUELM_VEN.FK_CRITERIO_EXPEDICAO_CONTAINER_CONTAINER) violated - "
              "child record found");
    EXPECT_EQ(scalar(s, "SELECT COUNT(*) FROM QUELM_VEN.CONTAINER_PRODUTO").toInt64(), 1);
    s.execute("DELETE FROM QUELM_VEN.CRITERIO_EXPEDICAO_CONTAINER");
    // The container's products and shipping marks go with it.
    EXPECT_EQ(refusal("DELETE FROM QUELM_VEN.CONTAINER WHERE ID_CONTAINER = 20"), "");
    EXPECT_EQ(scalar(s, "SELECT COUNT(*) FROM QUELM_VEN.CONTAINER_PRODUTO").toInt64(), 0);
    EXPECT_EQ(scalar(s, "SELECT COUNT(*) FROM QUELM_VEN.CONTAINER_SHIPING").toInt64(), 0);
    // The order's invoice refuses; without it, its distribution goes with it.
    EXPECT_EQ(refusal("DELETE FROM QUELM_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = 1"),
              "ORA-02292: integrity constraint (QUELM_VEN.FK_INVOICE_ORDEM_VENDA) violated - child record found");
    s.execute("DELETE FROM QUELM_VEN.INVOICE WHERE ID_INVOICE = 10");
    EXPECT_EQ(refusal("DELETE FROM QUELM_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = 1"), "");
    EXPECT_EQ(scalar(s, "SELECT COUNT(*) FROM QUELM_VEN.ITEM_DISTRIBUICAO_PRODUCAO").toInt64(), 0);
    SchemaFile file(db.file());
    EXPECT_EQ(file.query("PRAGMA foreign_key_check"), std::vector<Names>{});
}

TEST(SchemaReferences, TheDemoDataKeepsToThem) {
    HostDatabase demo(HostData::Demo);
    SchemaFile file(demo.file());
    EXPECT_EQ(file.query("PRAGMA foreign_key_check"), std::vector<Names>{});
    EXPECT_EQ(sql::schemaVersion(demo.hostSession()), kSchemaVersion);
}

TEST(SchemaReferences, AChildWhoseParentIsMissingIsRefused) {
    HostDatabase db;
    sql::Session& s = db.hostSession();
    writeParents(s, {company(1), product(1), exportOrder(1, 1), invoice(10, 1)});
    const struct {
        const char* statement;
        int error;
        const char* constraint;  // the refusing reference, named as Oracle names it
    } cases[] = {
        {"INSERT INTO QUELM_VEN.ORDEM_VENDA_ITEM (ID_ORDEM_VENDA_ITEM, ID_ORDEM_VENDA, SEQUENCIAL_PRODUTO) "
         "VALUES (1, 99, 1)", 2291, "QUELM_VEN.FK_ORDEM_VENDA_ITEM_ORDEM_VENDA"},
        {"INSERT INTO QUELM_VEN.ORDEM_VENDA_ITEM (ID_ORDEM_VENDA_ITEM, ID_ORDEM_VENDA, SEQUENCIAL_PRODUTO) "
         "VALUES (1, 1, 99)", 2291, "QUELM_VEN.FK_ORDEM_VENDA_ITEM_PRODUTO"},
        {"INSERT INTO QUELM_VEN.CONTAINER (ID_CONTAINER, ID_INVOICE) VALUES (1, 99)", 2291,
         "QUELM_VEN.FK_CONTAINER_INVOICE"},
        {"INSERT INTO QUELM_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA) VALUES (1, 2026, 9)",
         2291, "QUELM_MAT.FK_ITEM_COMPRA_ORDEM_COMPRA"},
        {"INSERT INTO QUELM_VEN.ORDEM_VENDA_ITEM (ID_ORDEM_VENDA_ITEM, ID_ORDEM_VENDA, SEQUENCIAL_PRODUTO) "
         "VALUES (1, 1, 1)", 0, ""},
        {"UPDATE QUELM_VEN.ORDEM_VENDA_ITEM SET ID_ORDEM_VENDA = 99", 2291, "QUELM_VEN.FK_ORDEM_VENDA_ITEM_ORDEM_VENDA"},
        {"INSERT INTO QUELM_VEN.CONTAINER (ID_CONTAINER, ID_INVOICE) VALUES (1, 10)", 0, ""},
        {"UPDATE QUELM_VEN.CONTAINER SET ID_INVOICE = 99", 2291, "QUELM_VEN.FK_CONTAINER_INVOICE"},
        {"DELETE FROM QUELM_VEN.INVOICE WHERE ID_INVOICE = 10", 2292, "QUELM_VEN.FK_CONTAINER_INVOICE"},
        {"DELETE FROM QUELM_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = 1", 2292, "QUELM_VEN.FK_INVOICE_ORDEM_VENDA"},
    };
    for (const auto& c : cases) {
        try {
            s.execute(c.statement);
            EXPECT_EQ(c.error, 0) << c.statement;
        } catch (const EDatabaseError& e) {
            EXPECT_EQ(e.code(), c.error) << c.statement << ": " << e.what();
            EXPECT_EQ(e.what(), std::string("ORA-0") + std::to_string(c.error) + ": integrity constraint (" +
                                    c.constraint + ") violated - " +
                                    (c.error == 2292 ? "child record found" : "parent key not found"));
        }
    }
    EXPECT_EQ(scalar(s, "SELECT COUNT(*) FROM QUELM_VEN.ORDEM_VENDA_ITEM WHERE ID_ORDEM_VENDA = 1").toInt64(), 1);
    EXPECT_EQ(scalar(s, "SELECT COUNT(*) FROM QUELM_VEN.CONTAINER WHERE ID_INVOICE = 10").toInt64(), 1);
}

}  // namespace
}  // namespace quelm::host
