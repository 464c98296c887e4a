// DDL: CREATE TABLE (with constraints, or AS a query), CREATE VIEW (its
// column types recorded for the catalogue), CREATE INDEX, ALTER TABLE ADD,
// CREATE and DROP SEQUENCE (run by the session itself) and DROP.
#include "platform/sql/emitter_internal.h"

namespace quelm::sql::emit {

using namespace ast;

namespace {

// Quotes each name and joins them with ", ". An empty list gives an empty string, so callers with
// an optional list test it before writing the parentheses around it.
std::string identifierList(const std::vector<Identifier>& ids) {
    std::string out;
    for (size_t i = 0; i < ids.size(); ++i) out += (i ? ", " : "") + quoteIdentifier(ids[i].text);
    return out;
}

// Rebuilds a declared type from a query's column description, for tables made from a query. A
// precision or size of 0 means "not given" and drops the parentheses, or falls back to
// VARCHAR2(4000) for text: a Number of precision 7 and scale 2 gives NUMBER(7,2), one of precision
// 0 plain NUMBER. An Unknown type gives an empty string, which SQLite accepts as a column without
// a declared type.
std::string declaredFor(const ColumnInfo& c) {
    switch (c.type) {
        case ColumnType::Date: return "DATE";
        case ColumnType::Integer: return c.precision > 0 ? "NUMBER(" + std::to_string(c.precision) + ")" : "INTEGER";
        case ColumnType::Number:
            if (c.precision > 0)
                return "NUMBER(" + std::to_string(c.precision) + "," + std::to_string(c.scale) + ")";
            return "NUMBER";
        case ColumnType::Text: return c.size > 0 ? "VARCHAR2(" + std::to_string(c.size) + ")" : "VARCHAR2(4000)";
        case ColumnType::Blob: return "BLOB";
        default: return "";
    }
}

}  // namespace

void Emitter::createTable(const CreateTable& ct, Translation& t) {
    std::string name = qualifiedObjectName(ct.name);
    if (ct.asSelect) {
        // Translating the query yields both its SQL and its typed columns, so the new table's
        // definition is derived from the result and needs no column list of its own.
        QueryResult q = select(*ct.asSelect, nullptr);
        std::string cols;
        for (size_t i = 0; i < q.columns.size(); ++i) {
            const ColumnInfo& c = q.columns[i];
            cols += (i ? ", " : "") + quoteIdentifier(c.name) + " " + declaredFor(c);
        }
        t.script.push_back("CREATE TABLE " + quoteIdentifier(name) + " (" + cols + ")");
        // This must follow the CREATE in the script. It names no columns, so values go in by
        // position, which fits because the table's columns were built from the same query in the
        // same order.
        t.script.push_back("INSERT INTO " + quoteIdentifier(name) + " " + q.sql);
        return;
    }
    // Without ON COMMIT PRESERVE ROWS, Oracle empties such a table at each commit. The statement
    // is refused, so that rows do not silently stay after a commit.
    if (ct.temporary && !ct.preserveRows)
        raiseOracleAt(ora::UnimplementedFeature,
                      "unimplemented feature: GLOBAL TEMPORARY TABLE without ON COMMIT PRESERVE ROWS",
                      ct.name[0].pos);
    // The table does not exist yet, so its own description is built here for CHECK conditions to
    // resolve column names against. It is filled completely before any column is emitted, because
    // a column's condition may be resolved while later columns are still unwritten. The alias is
    // the stored name, which is the prefix checkExpr removes.
    Scope tableScope;
    ScopeEntry self;
    self.emitAlias = name;
    self.tableName = name;
    for (const ColumnDef& c : ct.columns) {
        ColumnInfo info;
        info.name = c.name.text;
        describeDeclaredType(c.type.declared, info);
        self.columns.push_back(info);
    }
    self.columnsKnown = true;
    tableScope.entries.push_back(self);
    std::string sql = "CREATE TABLE " + quoteIdentifier(name) + " (";
    for (size_t i = 0; i < ct.columns.size(); ++i)
        sql += (i ? ", " : "") + columnDef(ct.columns[i], tableScope, name);
    // SQLite's grammar wants table constraints after all column definitions, so this loop has to
    // stay behind the one above.
    for (const TableConstraint& tc : ct.constraints) {
        sql += ", ";
        if (tc.name) sql += "CONSTRAINT " + quoteIdentifier(tc.name->text) + " ";
        switch (tc.kind) {
            case TableConstraint::PrimaryKey: sql += "PRIMARY KEY (" + identifierList(tc.columns) + ")"; break;
            case TableConstraint::Unique: sql += "UNIQUE (" + identifierList(tc.columns) + ")"; break;
            case TableConstraint::ForeignKey:
                sql += "FOREIGN KEY (" + identifierList(tc.columns) + ") REFERENCES " +
                       quoteIdentifier(referencedTable(tc.references));
                // With no columns named, the reference is left bare and SQLite takes the parent's
                // primary key.
                if (!tc.referencedColumns.empty()) sql += " (" + identifierList(tc.referencedColumns) + ")";
                if (tc.onDeleteCascade) sql += " ON DELETE CASCADE";
                break;
            case TableConstraint::Check:
                sql += "CHECK (" + checkExpr(*tc.check, tableScope, name) + ")";
                break;
        }
    }
    t.script.push_back(sql + ")");
    if (ct.temporary) {
        t.createsTemporaryTable = true;
        // Each session makes its own copy when it opens (or sees the schema
        // change): the one in the file stays empty.
        t.script.push_back(std::string("CREATE TABLE IF NOT EXISTS \"") + kTemporaryTablesTable +
                           "\" (NAME TEXT PRIMARY KEY)");
        t.script.push_back(std::string("INSERT INTO \"") + kTemporaryTablesTable + "\" (NAME) VALUES (" +
                           quoteLiteral(name) + ")");
    }
}

// Shared by CREATE TABLE and ALTER TABLE ADD. The declared type is written as it stands in the
// statement, and describeDeclaredType reads that same text wherever the column's type is needed.
std::string Emitter::columnDef(const ColumnDef& c, Scope& tableScope, const std::string& table) {
    std::string sql = quoteIdentifier(c.name.text) + " " + c.type.declared;
    if (c.defaultValue) {
        // The empty scope means a default has no columns to refer to. The value is coerced to the
        // column's type before it is written, and the parentheses are required by SQLite for any
        // default that is more than a plain literal or signed number.
        Scope empty;
        Typed v = expr(*c.defaultValue, empty);
        ColumnInfo info;
        describeDeclaredType(c.type.declared, info);
        v = coerce(v, info.type);
        sql += " DEFAULT (" + v.sql + ")";
    }
    if (c.primaryKey) sql += " PRIMARY KEY";
    if (c.notNull) sql += " NOT NULL";
    if (c.unique) sql += " UNIQUE";
    if (!c.references.empty()) {
        sql += " REFERENCES " + quoteIdentifier(referencedTable(c.references));
        if (!c.referencedColumns.empty()) sql += " (" + identifierList(c.referencedColumns) + ")";
        if (c.onDeleteCascade) sql += " ON DELETE CASCADE";
    }
    if (c.check) sql += " CHECK (" + checkExpr(*c.check, tableScope, table) + ")";
    return sql;
}

std::string Emitter::referencedTable(const Name& name) {
    std::string stored;
    resolveTable(name, stored);
    return stored;
}

// A CHECK condition over the row's columns (named without a table).
std::string Emitter::checkExpr(const Expr& e, Scope& tableScope, const std::string& table) {
    // Columns come out qualified by the table, and the qualifier is cut so that the condition
    // names bare columns: for QUELM.ITEM, "QUELM.ITEM"."QTD" > 0 becomes "QTD" > 0. The table
    // argument must therefore equal the scope entry's alias. Each pass shortens the text, so the
    // loop ends.
    std::string c = expr(e, tableScope).sql;
    std::string prefix = quoteIdentifier(table) + ".";
    for (size_t p; (p = c.find(prefix)) != std::string::npos;) c.erase(p, prefix.size());
    return c;
}

void Emitter::createView(const CreateView& cv, Translation& t) {
    std::string name = qualifiedObjectName(cv.name);
    QueryResult q = select(*cv.select, nullptr);
    if (!cv.columns.empty()) {
        if (cv.columns.size() != q.columns.size())
            raiseOracleAt(1730, "invalid number of column names specified", cv.name[0].pos);
        // The view's own names replace the query's, so the rows recorded below carry the names
        // users of the view see.
        for (size_t i = 0; i < q.columns.size(); ++i) q.columns[i].name = cv.columns[i].text;
    }
    // SQLite has no CREATE OR REPLACE VIEW, so the old view is dropped first; IF EXISTS lets the
    // same script serve a first creation.
    if (cv.orReplace) t.script.push_back("DROP VIEW IF EXISTS " + quoteIdentifier(name));
    std::string sql = "CREATE VIEW " + quoteIdentifier(name);
    if (!cv.columns.empty()) sql += " (" + identifierList(cv.columns) + ")";
    t.script.push_back(sql + " AS " + q.sql);
    // Rows recorded under this name are removed before the new ones go in, so a replaced view with
    // fewer columns leaves none of its old ones behind.
    t.script.push_back(std::string("DELETE FROM \"") + kViewColumnsTable + "\" WHERE VIEW_NAME = " +
                       quoteLiteral(name));
    for (size_t i = 0; i < q.columns.size(); ++i) {
        const ColumnInfo& c = q.columns[i];
        // POSITION counts from 0. TYPE is stored as the number of the ColumnType value, so
        // reordering that enum would change the meaning of rows already in existing files.
        t.script.push_back(std::string("INSERT INTO \"") + kViewColumnsTable +
                           "\" (VIEW_NAME, POSITION, NAME, TYPE, PRECISION_, SCALE_, SIZE_) VALUES (" +
                           quoteLiteral(name) + ", " + std::to_string(i) + ", " + quoteLiteral(c.name) +
                           ", " + std::to_string(static_cast<int>(c.type)) + ", " +
                           std::to_string(c.precision) + ", " + std::to_string(c.scale) + ", " +
                           std::to_string(c.size) + ")");
    }
}

void Emitter::createIndex(const CreateIndex& ci, Translation& t) {
    std::string name = qualifiedObjectName(ci.name);
    Target target;
    TableRef ref;
    ref.name = ci.table;
    ref.pos = ci.table[0].pos;
    // The local variable hides the method of the same name, hence this->.
    this->target(ref, target);
    std::string sql = std::string("CREATE ") + (ci.unique ? "UNIQUE " : "") + "INDEX " +
                      quoteIdentifier(name) + " ON " + quoteIdentifier(target.stored) + " (";
    for (size_t i = 0; i < ci.columns.size(); ++i) {
        const Expr& x = *ci.columns[i].expr;
        // Only a plain, unqualified column is accepted; an expression such as UPPER(NOME) is
        // refused at its position.
        if (x.kind != ExprKind::Name || x.name.size() != 1)
            raiseOracleAt(ora::UnimplementedFeature, "unimplemented feature: function-based index", x.pos);
        // An unknown column of a known table raises an error here. Null comes back only when the
        // catalogue has no description of the table, and then the name is used as written.
        const ColumnInfo* c = targetColumn(target, x.name[0]);
        sql += (i ? ", " : "") + quoteIdentifier(c ? c->name : x.name[0].text) +
               (ci.columns[i].descending ? " DESC" : "");
    }
    t.script.push_back(sql + ")");
}

void Emitter::createSequence(const CreateSequence& cs, Translation& t) {
    // Nothing goes into the script: the action, the stored name and a copy of the parsed
    // definition are handed over in the translation.
    t.sequenceAction = Translation::SequenceAction::Create;
    t.sequenceName = qualifiedObjectName(cs.name);
    t.sequence = cs;
}

void Emitter::alterTableAdd(const AlterTableAdd& al, Translation& t) {
    Target target;
    TableRef ref;
    ref.name = al.table;
    ref.pos = al.table[0].pos;
    this->target(ref, target);
    // SQLite's ALTER TABLE cannot add a foreign key to an existing table, so each one is described
    // in the translation instead of being scripted. An unnamed constraint keeps an empty name, and
    // parentColumns stays empty when the statement lists none.
    for (const TableConstraint& tc : al.references) {
        TableReference reference;
        if (tc.name) reference.name = tc.name->text;
        reference.table = target.stored;
        for (const Identifier& c : tc.columns) reference.columns.push_back(c.text);
        reference.parent = referencedTable(tc.references);
        for (const Identifier& c : tc.referencedColumns) reference.parentColumns.push_back(c.text);
        reference.deleteCascades = tc.onDeleteCascade;
        t.references.push_back(std::move(reference));
    }
    if (!al.columns.empty()) t.addsColumnsTo = target.stored;
    // SQLite adds one column per ALTER TABLE, so adding two columns gives two statements, in the
    // order written. The alias passed on is the one the scope qualifies columns with, as checkExpr
    // needs.
    for (const ColumnDef& c : al.columns)
        t.script.push_back("ALTER TABLE " + quoteIdentifier(target.stored) + " ADD COLUMN " +
                           columnDef(c, target.scope, target.scope.entries[0].emitAlias));
}

void Emitter::drop(const Drop& d, Translation& t) {
    std::string name = qualifiedObjectName(d.name);
    switch (d.kind) {
        case Drop::Table: {
            std::string stored;
            // An existing table is looked up by resolution, so the DROP uses the name it is stored
            // under, which need not be the name as qualified above.
            resolveTable(d.name, stored);
            t.script.push_back("DROP TABLE " + quoteIdentifier(stored));
            break;
        }
        case Drop::View: {
            std::string stored;
            resolveTable(d.name, stored);
            t.script.push_back("DROP VIEW " + quoteIdentifier(stored));
            // The recorded column types go with the view, under the same resolved name the DROP
            // uses.
            t.script.push_back(std::string("DELETE FROM \"") + kViewColumnsTable + "\" WHERE VIEW_NAME = " +
                               quoteLiteral(stored));
            break;
        }
        // The name is qualified exactly as createIndex does it, so both arrive at the same stored
        // name.
        case Drop::Index: t.script.push_back("DROP INDEX " + quoteIdentifier(name)); break;
        case Drop::Sequence:
            t.sequenceAction = Translation::SequenceAction::Drop;
            // Unlike creation, which only qualifies a new name, this resolves an existing sequence
            // and passes the position for error reporting.
            t.sequenceName = resolveSequence(d.name, d.name[0].pos);
            break;
    }
}

}  // namespace quelm::sql::emit
