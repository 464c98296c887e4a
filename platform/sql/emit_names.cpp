// Name resolution: what a name of the text denotes. Tables and sequences
// (as written, then in the session user's schema), host programs, the
// columns of the FROM entries in scope (inner scopes first, as in Oracle),
// PL/SQL variables, and the pseudo-columns SYSDATE, USER, ROWID, NEXTVAL.
#include "platform/sql/emitter_internal.h"

#include <algorithm>
#include <atomic>

namespace quelm::sql::emit {

using namespace ast;

// Turns each name of a parsed statement into SQLite text with a type, or raises the matching
// Oracle error. makeEntry builds one ScopeEntry per FROM item, and findColumn, findQualifier and
// entryOf later search those entries, so a scope must be filled before names in it are resolved.
// An entry has two sides: refName and fullName are what the text is matched against, while
// emitAlias is what the emitted SQL says. nameExpr drives the rest and stops at the first meaning
// that fits, from columns down to host programs. Variable slots and the alias and NEXTVAL counters
// live in the Emitter and carry over between calls.
bool nameMatches(const std::string& have, bool haveQuoted, const Identifier& want) {
    if (have == want.text) return true;
    return !want.quoted && !haveQuoted && equalsNoCase(have, want.text);
}

// Finds the entry qualified by q (an alias or a table name).
const ScopeEntry* findQualifier(const Scope& scope, const Name& q) {
    // The nearest scope wins, so an alias of a sub-query hides the same alias of the query around
    // it.
    for (const Scope* s = &scope; s; s = s->parent) {
        for (const ScopeEntry& e : s->entries) {
            if (q.size() == 1 && !e.refName.empty() && nameMatches(e.refName, e.refQuoted, q[0]))
                return &e;
            // fullName is filled only for stored tables without an alias (see makeEntry), so once
            // a table has an alias, schema.table no longer finds it.
            if (q.size() == 2 && !e.fullName.empty() &&
                (e.fullName == storedName(q) || equalsNoCase(e.fullName, storedName(q))))
                return &e;
        }
    }
    return nullptr;
}

namespace {

bool allKnown(const Scope& scope) {
    // Enclosing scopes count too: a name that fits nothing may still belong to an outer table
    // whose columns are not known. With no entries at all the answer is true.
    for (const Scope* s = &scope; s; s = s->parent)
        for (const ScopeEntry& e : s->entries)
            if (!e.columnsKnown) return false;
    return true;
}

}  // namespace

std::string Emitter::qualifiedObjectName(const Name& name) {
    // Checks only the shape of the name, at most schema.object; this method does not ask the
    // catalogue whether the object exists.
    if (name.size() > 2)
        raiseOracleAt(ora::InvalidIdentifier, "invalid object name " + nameText(name), name[0].pos);
    return storedName(name);
}

// Resolves a table reference to its stored name; ORA-00942 when absent.
std::shared_ptr<const CatalogueTable> Emitter::resolveTable(const Name& name, std::string& stored) {
    if (name.size() > 2)
        raiseOracleAt(ora::TableNotFound, "table or view does not exist: " + nameText(name),
                      name[0].pos);
    // stored is an output: the name as written goes in first, and on a hit the catalogue's own
    // spelling replaces it.
    stored = storedName(name);
    // A quoted part keeps its case: "bar_a" is not the table BAR_A.
    const bool quoted = std::any_of(name.begin(), name.end(), [](const Identifier& part) { return part.quoted; });
    // Without a quoted part, whatever table the catalogue returns is accepted; with one, its name
    // must equal the wanted text exactly, or the search goes on.
    auto matches = [quoted](const std::shared_ptr<const CatalogueTable>& t, const std::string& wanted) {
        return t && (!quoted || t->name == wanted);
    };
    if (auto t = ctx_.catalogue->table(ctx_.db, stored); matches(t, stored)) {
        stored = t->name;
        return t;
    }
    // Only an unqualified name gets this second try: FOO for the user BAR is looked up as BAR.FOO.
    if (name.size() == 1 && !ctx_.userName.empty()) {
        std::string own = ctx_.userName + "." + name[0].text;
        if (auto t = ctx_.catalogue->table(ctx_.db, own); matches(t, own)) {
            stored = t->name;
            return t;
        }
    }
    // DUAL behind a schema that has no such table falls back to the plain DUAL. The pointer is
    // returned untested, which is why makeEntry checks it before reading columns.
    if (name.size() == 2 && name[1].text == "DUAL" && !name[1].quoted) {
        stored = "DUAL";
        return ctx_.catalogue->table(ctx_.db, "DUAL");
    }
    raiseOracleAt(ora::TableNotFound, "table or view does not exist: " + nameText(name),
                  name[0].pos);
}

std::string Emitter::resolveSequence(const Name& name, const SourcePosition& pos) {
    std::string stored = storedName(name);
    // Unlike resolveTable, this returns the name as it was looked up, not a spelling taken from
    // the catalogue.
    if (ctx_.catalogue->sequenceExists(ctx_.db, stored)) return stored;
    if (name.size() == 1 && !ctx_.userName.empty()) {
        std::string own = ctx_.userName + "." + stored;
        if (ctx_.catalogue->sequenceExists(ctx_.db, own)) return own;
    }
    raiseOracleAt(ora::SequenceNotFound, "sequence does not exist: " + nameText(name), pos);
}

const HostProgramInfo* Emitter::findProgram(const Name& name, std::string& fullName) {
    // fullName is written even when nothing is found, so callers may use it only with a non-null
    // result. A hit in the user's schema replaces it, so that hostCall emits the name that was
    // found.
    fullName = storedName(name);
    if (const HostProgramInfo* p = findHostProgram(fullName)) return p;
    if (name.size() == 1 && !ctx_.userName.empty()) {
        std::string own = ctx_.userName + "." + fullName;
        if (const HostProgramInfo* p = findHostProgram(own)) {
            fullName = own;
            return p;
        }
    }
    return nullptr;
}

std::optional<ColumnHit> Emitter::findColumn(const Scope& scope, const Identifier& col,
                                    const SourcePosition& pos) {
    // A match in an inner scope ends the search: ID in both a sub-query and the query around it
    // means the inner one, while ID in two tables of the same FROM is ambiguous. The hit points
    // into the scope's entries, so it must not be kept while further tables are entered.
    for (const Scope* s = &scope; s; s = s->parent) {
        const ScopeEntry* found = nullptr;
        const ColumnInfo* foundColumn = nullptr;
        for (const ScopeEntry& e : s->entries) {
            for (const ColumnInfo& c : e.columns) {
                if (nameMatches(c.name, false, col)) {
                    if (found && found != &e)
                        raiseOracleAt(ora::ColumnAmbiguous,
                                      "column ambiguously defined: " + col.text, pos);
                    found = &e;
                    foundColumn = &c;
                    // One match per entry is enough; leaving here means only two different entries
                    // can make a name ambiguous.
                    break;
                }
            }
        }
        // Tested after the whole scope has been read, since returning at the first match would
        // miss an ambiguity.
        if (found) return ColumnHit{found, foundColumn, foundColumn->name};
    }
    return std::nullopt;
}

// The index of the FROM entry a column reference belongs to, -1 if none
// (or it belongs to an enclosing query).
int Emitter::entryOf(const Expr& n, Scope& scope) {
    // An unqualified name goes to the first entry that has such a column; no ambiguity is raised
    // here, that is left to findColumn when the expression is translated.
    if (n.name.size() == 1) {
        for (const ScopeEntry& e : scope.entries)
            for (const ColumnInfo& c : e.columns)
                if (nameMatches(c.name, false, n.name[0])) return e.index;
        return -1;
    }
    Name qualifier(n.name.begin(), n.name.end() - 1);
    // Parent scopes are left out on purpose of the -1 result: splitWhere treats a name of an
    // enclosing query as no dependency.
    for (const ScopeEntry& e : scope.entries) {
        if (qualifier.size() == 1 && !e.refName.empty() && nameMatches(e.refName, e.refQuoted, qualifier[0]))
            return e.index;
        if (qualifier.size() == 2 && !e.fullName.empty() && equalsNoCase(e.fullName, storedName(qualifier)))
            return e.index;
    }
    return -1;
}

ScopeEntry Emitter::makeEntry(const TableRef& ref, Scope& scope, Scope* outer, std::string& sql) {
    // Fills both the entry and, through sql, its FROM text, which in each branch ends with AS and
    // the emitAlias; enterTable relies on that ending when it renames an entry. The index is set
    // there as well.
    ScopeEntry e;
    if (ref.alias) {
        e.refName = ref.alias->text;
        e.refQuoted = ref.alias->quoted;
    }
    if (ref.kind == TableRef::SubSelect) {
        // The inline view is translated against outer, not scope, so it cannot see its neighbours
        // in the same FROM.
        QueryResult q = select(*ref.sub, outer);
        // An ordered inline view keeps its order for the query around it
        // (ROWNUM over it takes its first rows): SQLite drops the ORDER BY
        // of a subquery without a LIMIT.
        const size_t orderAt = q.sql.rfind(" ORDER BY ");
        // LIMIT -1 means no limit in SQLite. Only text after the last ORDER BY is searched: a view
        // ending in ORDER BY A LIMIT 5 is left alone, while one with its LIMIT inside brackets and
        // ORDER BY A behind them gets the addition.
        if (!ref.sub->orderBy.empty() && orderAt != std::string::npos &&
            q.sql.find(" LIMIT ", orderAt) == std::string::npos)
            q.sql += " LIMIT -1";
        e.columns = q.columns;
        e.columnsKnown = true;
        // Without an alias refName stays empty, so no qualifier can reach the view, though its
        // columns are still found by their plain names.
        e.emitAlias = ref.alias ? ref.alias->text : "$Q" + std::to_string(++aliasCounter_);
        sql = "(" + q.sql + ") AS " + quoteIdentifier(e.emitAlias);
        return e;
    }
    // A common table of an enclosing WITH.
    if (ref.name.size() == 1) {
        // Common tables are tried before the catalogue, so a WITH name hides a stored table of the
        // same name.
        for (Scope* s = &scope; s; s = s->parent) {
            for (const CommonTableInfo& ct : s->commonTables) {
                if (nameMatches(ct.name, false, ref.name[0])) {
                    e.columns = ct.columns;
                    e.columnsKnown = ct.columnsKnown;
                    if (!ref.alias) e.refName = ct.name;
                    e.emitAlias = ref.alias ? ref.alias->text : ct.name;
                    sql = quoteIdentifier(ct.name) + " AS " + quoteIdentifier(e.emitAlias);
                    return e;
                }
            }
        }
    }
    std::string stored;
    auto table = resolveTable(ref.name, stored);
    // A filled tableName marks a stored table; qualified ROWID in nameExpr and the wide-number
    // reading in columnRef depend on it.
    e.tableName = stored;
    if (table) {
        e.columns = table->columns;
        e.columnsKnown = true;
    }
    // With an alias, only the alias can qualify columns, as in Oracle; the table's own name is
    // then not recorded for matching.
    if (!ref.alias) {
        e.refName = ref.name.back().text;
        e.refQuoted = ref.name.back().quoted;
        e.fullName = stored;
    }
    e.emitAlias = ref.alias ? ref.alias->text : ref.name.back().text;
    // The whole stored name, schema included, is quoted as one identifier: a table stored as
    // BAR.FOO is read under the alias FOO.
    sql = quoteIdentifier(stored) + " AS " + quoteIdentifier(e.emitAlias);
    return e;
}

Typed Emitter::columnRef(const ScopeEntry& e, const ColumnInfo* c, const std::string& name) {
    Typed t;
    t.sql = quoteIdentifier(e.emitAlias) + "." + quoteIdentifier(name);
    if (c) {
        t.type = *c;
        // A stored REAL of a column that may hold wide numbers (one an older
        // file holds for a rate of 16 digits) is read as the REAL of the
        // decimal it stands for, so that = and grouping find it equal to that
        // decimal worked out by a statement (oracle_number.h).
        if (!e.tableName.empty() && mayBeWide(*c)) t.sql = "ORA_STORED(" + t.sql + ")";
    }
    // Set last, because copying *c above would overwrite it. A null c means the column could not
    // be looked up, and then the name is all the type holds.
    t.type.name = name;
    return t;
}

Typed Emitter::variableRef(const std::string& key, ColumnType type) {
    int slot = -1;
    // The search starts behind the first bindCount_ slots, so a variable never shares a slot with
    // them even if the names agree. A variable named twice gets the same slot.
    for (size_t i = bindCount_; i < slots_.size(); ++i)
        if (slots_[i].variable && slots_[i].name == key) slot = static_cast<int>(i);
    if (slot < 0) {
        ParameterSlot s;
        s.name = key;
        s.variable = true;
        s.expected = type;
        slots_.push_back(s);
        slot = static_cast<int>(slots_.size() - 1);
    }
    slots_[slot].used = true;
    Typed t;
    // Slots count from 0 and SQLite parameters from 1: slot 2 is written ?3.
    t.sql = "?" + std::to_string(slot + 1);
    t.type = typeOf(type);
    return t;
}

Typed Emitter::hostCall(const std::string& fullName, const HostProgramInfo& info,
               const std::vector<Typed>& args, const SourcePosition& pos) {
    if (info.isProcedure)
        raiseOracleAt(ora::InvalidIdentifier,
                      fullName + " is a procedure and cannot be used in an expression", pos);
    Typed t;
    // The program's name travels as the first argument, followed by the call's own: ORA_HOST('P',
    // a, b). nameExpr passes no arguments, for a function named without brackets.
    t.sql = "ORA_HOST(" + quoteLiteral(fullName);
    for (const Typed& a : args) t.sql += ", " + a.sql;
    t.sql += ")";
    t.type = typeOf(info.resultType);
    return t;
}

Typed Emitter::nameExpr(const Expr& e, Scope& scope) {
    const Name& n = e.name;
    // joinedFrom raises allowOuterJoin just while it translates the conditions of an outer-joined
    // table.
    if (e.outerJoin && !scope.allowOuterJoin)
        raiseOracleAt(ora::GenericError, "the outer join operator (+) is not allowed here", e.pos);
    const Identifier& last = n.back();
    // Columns of the tables in scope come first, as in Oracle.
    if (n.size() == 1) {
        if (auto hit = findColumn(scope, n[0], e.pos))
            return columnRef(*hit->entry, hit->column, hit->columnName);
        // A quoted name such as "SYSDATE" is never a pseudo-column; it goes on to the variables.
        if (!n[0].quoted) {
            const std::string& w = n[0].text;
            if (w == "SYSDATE" || w == "CURRENT_DATE" || w == "SYSTIMESTAMP")
                return Typed{"ORA_SYSDATE()", typeOf(ColumnType::Date)};
            if (w == "USER") return Typed{"ORA_USER()", typeOf(ColumnType::Text)};
            // rownumLimit and selectList take the supported uses before they get here, so ROWNUM +
            // 1 in a select list ends in this error.
            if (w == "ROWNUM")
                raiseOracleAt(ora::UnimplementedFeature,
                              "unimplemented feature: ROWNUM in this position", e.pos);
            if (w == "ROWID") {
                // Only the query's own FROM is counted, and it must hold exactly one entry.
                if (scope.entries.size() == 1) {
                    Typed t;
                    t.sql = quoteIdentifier(scope.entries[0].emitAlias) + ".rowid";
                    t.type = typeOf(ColumnType::Integer);
                    return t;
                }
                raiseOracleAt(ora::ColumnAmbiguous, "column ambiguously defined: ROWID", e.pos);
            }
            if (w == "LEVEL" || w == "UID")
                raiseOracleAt(ora::UnimplementedFeature, "unimplemented feature: " + w, e.pos);
        }
    } else {
        Name qualifier(n.begin(), n.end() - 1);
        // A qualifier found in scope settles the matter: if S is both a table in scope and a
        // sequence, S.NEXTVAL is looked up as a column of the table.
        if (const ScopeEntry* entry = findQualifier(scope, qualifier)) {
            if (!last.quoted && last.text == "ROWID" && !entry->tableName.empty()) {
                Typed t;
                t.sql = quoteIdentifier(entry->emitAlias) + ".rowid";
                t.type = typeOf(ColumnType::Integer);
                return t;
            }
            for (const ColumnInfo& c : entry->columns)
                if (nameMatches(c.name, false, last)) return columnRef(*entry, &c, c.name);
            if (entry->columnsKnown)
                raiseOracleAt(ora::InvalidIdentifier,
                              "\"" + nameText(n) + "\": invalid identifier", e.pos);
            return columnRef(*entry, nullptr, last.text);
        }
        if (!last.quoted && (last.text == "NEXTVAL" || last.text == "CURRVAL")) {
            std::string seq = resolveSequence(qualifier, e.pos);
            Typed t;
            if (last.text == "NEXTVAL") {
                // One value per row however often the row names it: each
                // place is told apart by the statement and its number.
                static std::atomic<int64_t> statements{0};
                // Zero means no number drawn yet. The counter is shared by the whole process and
                // atomic, so emitters on different threads never draw the same number.
                if (nextvalStatement_ == 0) nextvalStatement_ = ++statements;
                t.sql = "ORA_NEXTVAL(" + quoteLiteral(seq) + ", " + std::to_string(nextvalStatement_) + ", " +
                        std::to_string(nextvalPlaces_++) + ")";
            } else {
                t.sql = "ORA_CURRVAL(" + quoteLiteral(seq) + ")";
            }
            t.type = typeOf(ColumnType::Number);
            return t;
        }
    }
    // Reached only when no column in scope fits, so a column wins over a PL/SQL variable of the
    // same name.
    if (ctx_.variables) {
        if (auto v = ctx_.variables->lookup(n)) return variableRef(v->first, v->second);
    }
    std::string fullName;
    if (!n[0].quoted || n.size() > 1) {
        if (const HostProgramInfo* p = findProgram(n, fullName)) return hostCall(fullName, *p, {}, e.pos);
    }
    // Comes after variables and programs, so those win over a column that can only be supposed.
    if (n.size() == 1 && !allKnown(scope)) {
        // A sub-query whose columns are not known: let the file decide.
        Typed t;
        t.sql = quoteIdentifier(n[0].text);
        return t;
    }
    raiseOracleAt(ora::InvalidIdentifier, "\"" + nameText(n) + "\": invalid identifier", e.pos);
}

}  // namespace quelm::sql::emit
