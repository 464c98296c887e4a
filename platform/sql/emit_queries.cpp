// Queries: WITH, set operators and their ORDER BY, query blocks. Oracle's
// (+) outer joins become LEFT JOINs (inner tables first, each outer-joined
// table once the tables its conditions name are placed), ROWNUM limits
// become LIMIT, and ROWNUM in the select list becomes ROW_NUMBER().
#include <cstdlib>
#include <map>
#include <optional>
#include <set>

#include "platform/sql/emitter_internal.h"

namespace quelm::sql::emit {

using namespace ast;

// Translates a parsed query into SQLite text together with the list of its output columns. select
// handles WITH and set operators and hands each block to queryBlock; inline views come back to
// select through makeEntry. Inside a block the order is fixed: fromItems fills the scope,
// splitWhere uses those entries to sort the conditions into a WhereParts, joinedFrom turns the
// outer ones into joins, and selectList yields the columns that ORDER BY is matched against. A
// ROWNUM limit travels separately as a string, because LIMIT has to come after an ORDER BY that
// may not be written yet.
struct WhereParts {
    std::vector<const Expr*> remaining;                     // plain conditions
    std::map<int, std::vector<const Expr*>> outerConditions;  // by outer-joined entry
    std::map<int, std::set<int>> outerDeps;                 // entries those conditions name
};

namespace {

// An output column as a sort term: its sort key when it may hold a wide number.
std::string outputColumnTerm(const ColumnInfo& c, const std::string& term) {
    // The key is built on the column's name even when the text gave a position, since a number
    // inside a function call would be a constant and no longer a position.
    return mayBeWide(c) ? sortKey(quoteIdentifier(c.name)) : term;
}

// An output column by position (a term as the text gives it when out of range).
std::string outputColumnTerm(const std::string& position, const std::vector<ColumnInfo>& columns) {
    // Positions count from 1, so "2" is columns[1]. With three columns, "0" and "5" are both
    // returned unchanged.
    const size_t at = static_cast<size_t>(std::atoi(position.c_str()));
    if (at < 1 || at > columns.size()) return position;
    return outputColumnTerm(columns[at - 1], position);
}

// ORDER BY terms naming output columns (by name or position), or none when a
// term is anything else.
std::optional<std::string> outputColumnOrder(const std::vector<OrderItem>& orderBy,
                                             const std::vector<ColumnInfo>& columns) {
    std::string out;
    for (size_t i = 0; i < orderBy.size(); ++i) {
        const OrderItem& o = orderBy[i];
        const Expr& x = *o.expr;
        std::string term;
        if (x.kind == ExprKind::Number) {
            term = outputColumnTerm(x.text, columns);
        } else if (x.kind == ExprKind::Name) {
            // Only the last part of the name is compared, so E.SAL fits an output column SAL.
            for (const ColumnInfo& c : columns)
                if (nameMatches(c.name, false, x.name.back())) term = outputColumnTerm(c, quoteIdentifier(c.name));
        }
        // One term that is no output column gives up the whole list; queryBlock then orders inside
        // the block through orderList, which can also sort by expressions.
        if (term.empty()) return std::nullopt;
        // The place of NULLs is always written out, because the defaults differ: Oracle sorts
        // NULLs as the highest values, SQLite as the lowest. Hence DESC puts them first unless the
        // text says otherwise.
        out += (i ? ", " : "") + term + (o.descending ? " DESC" : "") +
               (o.nullsFirst.value_or(o.descending) ? " NULLS FIRST" : " NULLS LAST");
    }
    return out;
}

// Splits a condition into its AND-ed parts.
void conjuncts(const Expr* e, std::vector<const Expr*>& out) {
    // A query without WHERE passes null and gets an empty list.
    if (!e) return;
    // A AND (B AND C) becomes A, B, C in the order of the text. An OR is kept whole as one part,
    // so a ROWNUM test beneath it cannot be taken for a limit.
    if (e->kind == ExprKind::Binary && e->text == "AND") {
        conjuncts(e->args[0].get(), out);
        conjuncts(e->args[1].get(), out);
    } else {
        out.push_back(e);
    }
}

void collectNames(const Expr& e, std::vector<const Expr*>& names, bool& hasOr) {
    // Collects pointers into the tree, which must outlive the list. hasOr is only ever set, never
    // cleared, so the caller has to start it at false.
    if (e.kind == ExprKind::Name) names.push_back(&e);
    if (e.kind == ExprKind::Binary && e.text == "OR") hasOr = true;
    for (const ExprPtr& a : e.args)
        if (a) collectNames(*a, names, hasOr);
    if (e.caseOperand) collectNames(*e.caseOperand, names, hasOr);
    for (const auto& [c, v] : e.whens) {
        collectNames(*c, names, hasOr);
        collectNames(*v, names, hasOr);
    }
    if (e.elseExpr) collectNames(*e.elseExpr, names, hasOr);
}

bool isRownum(const Expr& e) {
    // A quoted "ROWNUM" or a qualified T.ROWNUM is an ordinary name.
    return e.kind == ExprKind::Name && e.name.size() == 1 && !e.name[0].quoted &&
           e.name[0].text == "ROWNUM";
}

bool mentionsRownum(const Expr& e) {
    // Finds ROWNUM at any depth of operands and CASE parts; splitWhere uses this to refuse
    // conditions that rownumLimit could not turn into a limit.
    if (isRownum(e)) return true;
    for (const ExprPtr& a : e.args)
        if (a && mentionsRownum(*a)) return true;
    if (e.caseOperand && mentionsRownum(*e.caseOperand)) return true;
    for (const auto& [c, v] : e.whens)
        if (mentionsRownum(*c) || mentionsRownum(*v)) return true;
    if (e.elseExpr && mentionsRownum(*e.elseExpr)) return true;
    return false;
}

bool exprHasAggregate(const Expr& e) {
    // With OVER the function is a window function, which leaves the rows as they are, so it does
    // not count as grouping.
    if (e.kind == ExprKind::Function && e.name.size() == 1 && !e.over && isAggregateFunction(e.name[0].text))
        return true;
    // An aggregate inside a sub-query groups the rows of that sub-query, not of this block.
    if (e.kind == ExprKind::SubSelect || e.kind == ExprKind::Exists || e.kind == ExprKind::InSelect)
        return false;
    for (const ExprPtr& a : e.args)
        if (a && exprHasAggregate(*a)) return true;
    return false;
}

bool hasAggregate(const QueryBlock& q) {
    for (const SelectItem& i : q.items)
        if (exprHasAggregate(*i.expr)) return true;
    return false;
}

// The ORDER BY of a compound query: output columns, by name or position.
std::string compoundOrderBy(const std::vector<OrderItem>& orderBy, const std::vector<ColumnInfo>& columns) {
    // Takes the same terms as outputColumnOrder, but raises instead of giving up: behind a set
    // operator there are no tables left whose columns an expression could name.
    std::string out;
    for (size_t i = 0; i < orderBy.size(); ++i) {
        const OrderItem& o = orderBy[i];
        std::string term;
        const Expr& x = *o.expr;
        if (x.kind == ExprKind::Number) {
            term = outputColumnTerm(x.text, columns);
        } else if (x.kind == ExprKind::Name) {
            const Identifier& last = x.name.back();
            for (const ColumnInfo& c : columns)
                if (nameMatches(c.name, false, last)) term = outputColumnTerm(c, quoteIdentifier(c.name));
            if (term.empty())
                raiseOracleAt(ora::InvalidIdentifier, "\"" + nameText(x.name) + "\": invalid identifier", x.pos);
        } else {
            raiseOracleAt(1785, "ORDER BY item must be the number of a SELECT-list expression", x.pos);
        }
        out += (i ? ", " : "") + term + (o.descending ? " DESC" : "") +
               (o.nullsFirst.value_or(o.descending) ? " NULLS FIRST" : " NULLS LAST");
    }
    return out;
}

}  // namespace

// Translates a whole query and is re-entered for common tables, bracketed operands and inline
// views. parent is the scope of the enclosing query, through which correlated names are found; it
// may be null.
QueryResult Emitter::select(const Select& sel, Scope* parent) {
    Scope withScope;
    withScope.parent = parent;
    std::string with;
    Scope* outer = parent;
    if (!sel.with.empty()) {
        // Only a query with its own WITH puts withScope between its blocks and the parent. It
        // lives on this stack frame, which is enough because the scopes pointing to it are gone
        // before select returns.
        outer = &withScope;
        // Common tables are visible to later ones and to the body; keep
        // the enclosing ones too.
        for (Scope* s = parent; s; s = s->parent)
            for (const CommonTableInfo& ct : s->commonTables) withScope.commonTables.push_back(ct);
        with = "WITH ";
        for (size_t i = 0; i < sel.with.size(); ++i) {
            const CommonTable& ct = sel.with[i];
            CommonTableInfo info;
            info.name = ct.name.text;
            // With a column list, the names are known before the body is translated, so a
            // recursive body can already refer to them; their types follow below.
            for (const Identifier& c : ct.columns) {
                ColumnInfo col;
                col.name = c.text;
                info.columns.push_back(col);
            }
            withScope.commonTables.push_back(info);  // visible to itself (recursive)
            QueryResult q = select(*ct.select, &withScope);
            // Still the entry pushed above: a nested select adds its common tables to a withScope
            // of its own. The reference is taken after that call and is not kept past this round.
            CommonTableInfo& stored = withScope.commonTables.back();
            if (ct.columns.empty()) {
                stored.columns = q.columns;
            } else {
                // The declared names stay and everything else comes from the body: for T(A, B)
                // over SELECT X, Y, column A gets the type of X. The shorter list ends the loop,
                // and a difference in length is not reported here.
                for (size_t k = 0; k < stored.columns.size() && k < q.columns.size(); ++k) {
                    std::string name = stored.columns[k].name;
                    stored.columns[k] = q.columns[k];
                    stored.columns[k].name = name;
                }
            }
            stored.columnsKnown = true;
            with += (i ? ", " : "") + quoteIdentifier(ct.name.text);
            if (!ct.columns.empty()) {
                with += "(";
                for (size_t k = 0; k < ct.columns.size(); ++k)
                    with += (k ? ", " : "") + quoteIdentifier(ct.columns[k].text);
                with += ")";
            }
            with += " AS (" + q.sql + ")";
        }
        with += " ";
    }

    QueryResult result;
    // A single block gets the ORDER BY passed down, since it may sort by table columns that are
    // not selected. With set operators the sorting is done below, over the combined result.
    bool compound = sel.blocks.size() > 1;
    std::string limit;
    for (size_t i = 0; i < sel.blocks.size(); ++i) {
        QueryResult part;
        std::string partLimit;
        if (sel.blocks[i]) {
            part = queryBlock(*sel.blocks[i], outer, partLimit,
                              !compound ? &sel.orderBy : nullptr);
        } else {
            // A null block means the operand is a bracketed query in nested at the same index.
            // SQLite takes no bracketed SELECT as an operand of a set operator, so it is wrapped
            // as a sub-query.
            part = select(*sel.nested[i], outer);
            part.sql = "SELECT * FROM (" + part.sql + ")";
        }
        // SQLite allows LIMIT only at the end of a compound query, where it would cut the combined
        // rows. A ROWNUM <= 5 in one operand therefore becomes SELECT * FROM (... LIMIT 5).
        if (compound && !partLimit.empty()) {
            part.sql = "SELECT * FROM (" + part.sql + " LIMIT " + partLimit + ")";
            partLimit.clear();
        }
        // The first operand gives the result its column names; later ones must agree in number and
        // only fill in types that are still unknown.
        if (i == 0) {
            result.columns = part.columns;
            limit = partLimit;
        } else {
            if (part.columns.size() != result.columns.size())
                raiseOracleAt(1789, "query block has incorrect number of result columns", sel.pos);
            // setOps[i - 1] stands between operands i - 1 and i, so there is one operator fewer
            // than operands.
            result.sql += " " + std::string(sel.setOps[i - 1] == "MINUS" ? "EXCEPT" : sel.setOps[i - 1]) + " ";
            for (size_t k = 0; k < part.columns.size(); ++k) {
                ColumnInfo& c = result.columns[k];
                if (c.type == ColumnType::Unknown) c.type = part.columns[k].type;
                // A value may now come from any operand, so the column no longer has one source.
                c.table.clear();
                c.column.clear();
            }
        }
        result.sql += part.sql;
    }
    if (!sel.orderBy.empty() && compound) {
        const std::string order = compoundOrderBy(sel.orderBy, result.columns);
        // A sort key is an expression, which a compound query's ORDER BY may not name.
        if (order.find("ORA_KEY(") != std::string::npos) result.sql = "SELECT * FROM (" + result.sql + ")";
        result.sql += " ORDER BY " + order;
    }
    // Only a single block can still have a limit here, because operands of a compound have used
    // theirs up. It must follow the ORDER BY that queryBlock has already written.
    if (!limit.empty()) result.sql += " LIMIT " + limit;
    // WITH goes in front last, so that the wrapping above never encloses it.
    result.sql = with + result.sql;
    return result;
}

// Gives each term its first fitting meaning: output column by name, output column by position,
// then an expression over the tables. The first two need scope.selectColumns, which queryBlock
// sets for the duration of the call.
std::string Emitter::orderList(const std::vector<OrderItem>& items, Scope& scope, bool allowAliases) {
    std::string out;
    for (size_t i = 0; i < items.size(); ++i) {
        const OrderItem& o = items[i];
        std::string term;
        const Expr& x = *o.expr;
        bool done = false;
        // Only a name of one part can mean an output column; T.SAL goes on to expr and sorts by
        // the column of the table.
        if (allowAliases && scope.selectColumns && x.kind == ExprKind::Name && x.name.size() == 1) {
            for (const ColumnInfo& c : *scope.selectColumns) {
                if (nameMatches(c.name, false, x.name[0])) {
                    // A name of the select list: the output column (Oracle
                    // prefers it over a column of the tables).
                    term = outputColumnTerm(c, quoteIdentifier(c.name));
                    done = true;
                    break;
                }
            }
        }
        if (!done && allowAliases && scope.selectColumns && x.kind == ExprKind::Number) {
            term = outputColumnTerm(x.text, *scope.selectColumns);
            done = true;
        }
        if (!done) {
            // A term that may hold a wide number is sorted by its key, the same treatment
            // outputColumnTerm gives to output columns.
            const Typed t = expr(x, scope);
            term = mayBeWide(t) ? sortKey(t.sql) : t.sql;
        }
        out += (i ? ", " : "") + term;
        if (o.descending) out += " DESC";
        bool nullsFirst = o.nullsFirst.value_or(o.descending);  // Oracle: NULLs sort high
        out += nullsFirst ? " NULLS FIRST" : " NULLS LAST";
    }
    return out;
}

// limit is an output: it returns the LIMIT text that the caller still has to append, or stays
// empty when there is none or it was applied here. orderBy is null for operands of a set operator.
QueryResult Emitter::queryBlock(const QueryBlock& q, Scope* parent, std::string& limit,
                                const std::vector<OrderItem>* orderBy) {
    Scope scope;
    scope.parent = parent;
    bool ansiJoins = false;
    // Has to run first: without entries in the scope, no name in any later clause could be
    // resolved or assigned to a table.
    std::vector<std::string> fromSql = fromItems(q, scope, parent, ansiJoins);
    // WHERE: ROWNUM limits and (+) joins come out of it.
    WhereParts where = splitWhere(q, scope, ansiJoins, limit);
    std::string from = joinedFrom(fromSql, scope, where, q.pos);
    QueryResult result;
    // Must precede the ORDER BY step, which reads result.columns both for names and for positions.
    std::string items = selectList(q, scope, result.columns);
    std::string sql = std::string("SELECT ") + (q.distinct ? "DISTINCT " : "") + items;
    sql += " FROM " + from;
    if (!where.remaining.empty()) {
        sql += " WHERE ";
        for (size_t i = 0; i < where.remaining.size(); ++i)
            sql += (i ? " AND " : "") + expr(*where.remaining[i], scope).sql;
    }
    if (!q.groupBy.empty()) {
        sql += " GROUP BY ";
        for (size_t i = 0; i < q.groupBy.size(); ++i)
            sql += (i ? ", " : "") + expr(*q.groupBy[i], scope).sql;
    }
    if (q.having) sql += " HAVING " + expr(*q.having, scope).sql;
    if (orderBy && !orderBy->empty()) {
        // ROWNUM numbers the rows before ORDER BY sorts them: with a ROWNUM
        // limit the first rows are taken, then sorted (when every sort key
        // is an output column, by name or position).
        const std::optional<std::string> afterLimit =
            limit.empty() ? std::nullopt : outputColumnOrder(*orderBy, result.columns);
        // ROWNUM <= 5 ORDER BY NAME becomes SELECT * FROM (... LIMIT 5 OFFSET 0) ORDER BY "NAME",
        // so five rows are taken and only those are sorted.
        if (afterLimit) {
            // OFFSET 0 keeps SQLite from flattening the limited rows into the
            // sorted query (which would sort before limiting).
            sql = "SELECT * FROM (" + sql + " LIMIT " + limit + " OFFSET 0) ORDER BY " + *afterLimit;
            // The limit now sits inside the brackets; left in place, select would append it a
            // second time.
            limit.clear();
        } else {
            // Lent to the scope for this one call: output names may be used in ORDER BY here, but
            // not while the other clauses are translated.
            scope.selectColumns = &result.columns;
            sql += " ORDER BY " + orderList(*orderBy, scope, true);
            scope.selectColumns = nullptr;
        }
    }
    result.sql = std::move(sql);
    return result;
}

std::vector<std::string> Emitter::fromItems(const QueryBlock& q, Scope& scope, Scope* parent, bool& ansiJoins) {
    // Holds one text per comma-separated item, while the scope gets one entry per table. The two
    // run in step only as long as no item contains ANSI joins.
    std::vector<std::string> fromSql;
    // Every item gets its entry; ANSI joins keep their structure.
    for (const FromItem& item : q.from) {
        std::string sql;
        // sql is passed by reference on both sides: makeEntry writes the text, and enterTable may
        // then change the alias at its end.
        enterTable(scope, makeEntry(item.first, scope, parent, sql), sql, item.first.pos);
        for (const Join& j : item.joins) {
            // splitWhere reads this flag to refuse (+) in the same block.
            ansiJoins = true;
            std::string jsql;
            enterTable(scope, makeEntry(j.table, scope, parent, jsql), jsql, j.table.pos);
            const char* kw = j.type == Join::Inner ? " JOIN " : j.type == Join::Left ? " LEFT JOIN "
                           : j.type == Join::Right ? " RIGHT JOIN " : j.type == Join::Full ? " FULL JOIN "
                           : " CROSS JOIN ";
            if (j.type == Join::Right || j.type == Join::Full)
                raiseOracleAt(ora::UnimplementedFeature, "unimplemented feature: RIGHT/FULL OUTER JOIN",
                              j.table.pos);
            sql += kw + jsql;
            // Translated after the joined table was entered, since the condition names that table
            // as well as those before it.
            if (j.on) sql += " ON " + expr(*j.on, scope).sql;
            if (!j.usingColumns.empty()) {
                sql += " USING (";
                for (size_t k = 0; k < j.usingColumns.size(); ++k)
                    sql += (k ? ", " : "") + quoteIdentifier(j.usingColumns[k].text);
                sql += ")";
            }
        }
        fromSql.push_back(std::move(sql));
    }
    return fromSql;
}

void Emitter::enterTable(Scope& scope, ScopeEntry e, std::string& sql, const SourcePosition& pos) {
    for (const ScopeEntry& earlier : scope.entries) {
        // Compared without regard to case because SQLite does so for aliases, even quoted ones.
        if (!equalsNoCase(e.emitAlias, earlier.emitAlias)) continue;
        // A refName without a fullName comes from a written alias or a common table, and repeating
        // it is an error. A stored table without an alias has both and is renamed instead.
        if (!e.refName.empty() && e.fullName.empty())
            raiseOracleAt(ora::ColumnAmbiguous, "table alias used twice: " + e.emitAlias, pos);
        // A table named again without an alias: its text ends with its alias.
        const std::string old = " AS " + quoteIdentifier(e.emitAlias);
        // For FROM EMP, EMP the second entry becomes EMP$3 if the counter stood at 2. Column
        // references follow by themselves, as they are built from emitAlias.
        e.emitAlias += "$" + std::to_string(++aliasCounter_);
        // Searching from the end hits the alias and not the same words earlier in the text.
        sql.replace(sql.rfind(old), old.size(), " AS " + quoteIdentifier(e.emitAlias));
        break;
    }
    // The index is the entry's position in the scope; entryOf returns it, and joinedFrom uses it
    // as a subscript.
    e.index = static_cast<int>(scope.entries.size());
    scope.entries.push_back(std::move(e));
}

// Sends each AND-ed part of the WHERE one of three ways: into limit, into the conditions of one
// outer-joined table, or into the plain remainder. The entries must already be in the scope, as
// entryOf decides by them.
WhereParts Emitter::splitWhere(const QueryBlock& q, Scope& scope, bool ansiJoins, std::string& limit) {
    WhereParts where;
    std::vector<const Expr*> parts;
    conjuncts(q.where.get(), parts);
    for (const Expr* c : parts) {
        if (auto l = rownumLimit(*c, scope)) {
            // LIMIT counts rows after grouping and DISTINCT, whereas ROWNUM numbers them before,
            // so the result would differ.
            if (!q.groupBy.empty() || q.distinct || hasAggregate(q))
                raiseOracleAt(ora::UnimplementedFeature,
                              "unimplemented feature: ROWNUM with grouping or DISTINCT", c->pos);
            // With several limits the smallest holds: ROWNUM <= 5 AND ROWNUM < 3 gives MIN(5, (3 -
            // 1)), which is 2. MIN with two arguments is a plain function in SQLite, not an
            // aggregate.
            limit = limit.empty() ? *l : "MIN(" + limit + ", " + *l + ")";
            continue;
        }
        // Reached by ROWNUM tests that give no limit, such as ROWNUM > 1 or one inside an OR.
        if (mentionsRownum(*c))
            raiseOracleAt(ora::UnimplementedFeature, "unimplemented feature: this use of ROWNUM", c->pos);
        std::vector<const Expr*> names;
        bool hasOr = false;
        collectNames(*c, names, hasOr);
        int optional = -1;
        std::set<int> deps;
        // For B.X(+) = A.X, optional becomes the index of B and deps holds that of A. A name from
        // an enclosing query has index -1 and adds no dependency, since its value is already
        // there.
        for (const Expr* n : names) {
            int idx = entryOf(*n, scope);
            if (n->outerJoin) {
                if (idx < 0)
                    raiseOracleAt(ora::InvalidIdentifier,
                                  "\"" + nameText(n->name) + "\": invalid identifier", n->pos);
                if (optional >= 0 && optional != idx)
                    raiseOracleAt(1468, "a predicate may reference only one outer-joined table", n->pos);
                optional = idx;
            } else if (idx >= 0) {
                deps.insert(idx);
            }
        }
        // No name carries (+), so this is an ordinary condition for the WHERE clause.
        if (optional < 0) {
            where.remaining.push_back(c);
            continue;
        }
        // joinedFrom also depends on this: with ANSI joins, one FROM text could cover several
        // entries and the indexes would no longer match.
        if (ansiJoins)
            raiseOracleAt(25156, "old style outer join (+) cannot be used with ANSI joins", c->pos);
        if (hasOr)
            raiseOracleAt(1719, "outer join operator (+) not allowed in operand of OR or IN", c->pos);
        // A condition such as B.X(+) = B.Y makes B depend on itself, and joinedFrom could never
        // place it.
        if (deps.count(optional))
            raiseOracleAt(1416, "two tables cannot be outer-joined to each other", c->pos);
        where.outerConditions[optional].push_back(c);
        where.outerDeps[optional].insert(deps.begin(), deps.end());
    }
    return where;
}

std::string Emitter::joinedFrom(const std::vector<std::string>& fromSql, Scope& scope, WhereParts& where,
                                const SourcePosition& pos) {
    std::string from;
    // Without (+) the items stay a comma-separated list in their written order.
    if (where.outerConditions.empty()) {
        for (size_t i = 0; i < fromSql.size(); ++i) from += (i ? ", " : "") + fromSql[i];
        return from;
    }
    std::vector<bool> placed(scope.entries.size(), false);
    for (size_t i = 0; i < scope.entries.size(); ++i) {
        // Tables without (+) conditions come first, so that the LEFT JOINs behind them can refer
        // to all of them; SQLite reads commas and joins alike from left to right.
        if (where.outerConditions.count(static_cast<int>(i))) continue;
        from += (from.empty() ? "" : ", ") + fromSql[i];
        placed[i] = true;
    }
    size_t pending = where.outerConditions.size();
    // Each pass places the tables whose dependencies are in place. With B.X(+) = A.X and C.Y(+) =
    // B.Y, A is there from the start, B follows it, and C can only come after B. A chain that runs
    // against the entry order takes further passes.
    while (pending > 0) {
        bool progress = false;
        for (auto& [idx, conds] : where.outerConditions) {
            if (placed[idx]) continue;
            bool ready = true;
            for (int d : where.outerDeps[idx])
                if (!placed[d]) ready = false;
            if (!ready) continue;
            // Lets nameExpr accept the (+) marks in these conditions; elsewhere in the block they
            // raise an error.
            scope.allowOuterJoin = true;
            std::string on;
            for (size_t k = 0; k < conds.size(); ++k)
                on += (k ? " AND " : "") + expr(*conds[k], scope).sql;
            scope.allowOuterJoin = false;
            if (from.empty()) {
                // Every table is outer-joined: Oracle joins the first to nothing.
                from = fromSql[idx];
                where.remaining.insert(where.remaining.end(), conds.begin(), conds.end());
            } else {
                from += " LEFT JOIN " + fromSql[idx] + " ON " + on;
            }
            placed[idx] = true;
            --pending;
            progress = true;
        }
        // A pass that places nothing means the rest wait for each other, as with A needing B and B
        // needing A; without this test the loop would not end.
        if (!progress) raiseOracleAt(1416, "two tables cannot be outer-joined to each other", pos);
    }
    return from;
}

std::string Emitter::selectList(const QueryBlock& q, Scope& scope, std::vector<ColumnInfo>& columns) {
    // Text and columns grow together and must stay in the same order, because ORDER BY positions,
    // set operators and enclosing queries all go by the column list.
    std::string items;
    for (const SelectItem& item : q.items) {
        const Expr& x = *item.expr;
        if (x.kind == ExprKind::Star) {
            std::vector<const ScopeEntry*> targets;
            if (x.name.empty()) {
                for (const ScopeEntry& e : scope.entries) targets.push_back(&e);
            } else {
                const ScopeEntry* e = findQualifier(scope, x.name);
                if (!e) raiseOracleAt(ora::InvalidIdentifier,
                                      "\"" + nameText(x.name) + "\": invalid identifier", x.pos);
                targets.push_back(e);
            }
            for (const ScopeEntry* e : targets) {
                // SQLite expands the star itself, so the entry's columns are listed below to match
                // what it will return.
                items += (items.empty() ? "" : ", ") + quoteIdentifier(e->emitAlias) + ".*";
                // A single column named * stands in for the ones that cannot be listed.
                if (!e->columnsKnown) {
                    ColumnInfo unknown;
                    unknown.name = "*";
                    columns.push_back(unknown);
                }
                for (const ColumnInfo& c : e->columns) columns.push_back(c);
            }
            continue;
        }
        // Only a bare ROWNUM is handled here; inside a larger expression it goes through expr to
        // nameExpr and is refused.
        if (isRownum(x)) {
            ColumnInfo c = typeOf(ColumnType::Number);
            c.name = item.alias ? item.alias->text : "ROWNUM";
            items += (items.empty() ? "" : ", ") + std::string("ROW_NUMBER() OVER () AS ") +
                     quoteIdentifier(c.name);
            columns.push_back(c);
            continue;
        }
        Typed v = expr(x, scope);
        ColumnInfo c = v.type;
        // The name is the alias if there is one, else the column's own name as it is stored, else
        // the last part of the name as written, else the source text of the expression.
        if (item.alias) c.name = item.alias->text;
        else if (x.kind == ExprKind::Name && !v.type.column.empty()) c.name = v.type.name;
        else if (x.kind == ExprKind::Name) c.name = x.name.back().text;
        else c.name = x.sourceText;
        // The name is always written out with AS, so that ORDER BY and enclosing queries can refer
        // to the column by exactly the name recorded in columns.
        items += (items.empty() ? "" : ", ") + v.sql + " AS " + quoteIdentifier(c.name);
        columns.push_back(c);
    }
    return items;
}

// ROWNUM = 1, ROWNUM <= n, ROWNUM < n (either side): the LIMIT it gives.
std::optional<std::string> Emitter::rownumLimit(const Expr& c, Scope& scope) {
    if (c.kind != ExprKind::Binary) return std::nullopt;
    const std::string& op = c.text;
    const Expr* value = nullptr;
    std::string rel;
    if (isRownum(*c.args[0])) {
        value = c.args[1].get();
        rel = op;
    } else if (isRownum(*c.args[1])) {
        value = c.args[0].get();
        // The comparison is mirrored so that ROWNUM stands on the left: 5 >= ROWNUM is read as
        // ROWNUM <= 5. Other operators stay as they are.
        rel = op == "<" ? ">" : op == ">" ? "<" : op == "<=" ? ">=" : op == ">=" ? "<=" : op;
    } else {
        return std::nullopt;
    }
    // ROWNUM on both sides gives no fixed limit; splitWhere then raises the error.
    if (mentionsRownum(*value)) return std::nullopt;
    Typed tv = expr(*value, scope);
    expectType(tv, typeOf(ColumnType::Integer));
    std::string v = tv.sql;
    // A row gets number 2 only after one was accepted as number 1, so ROWNUM = 2 never holds.
    // Hence the limit is 1 for the value 1 and 0 for others, decided when the statement runs, as
    // the value may be a variable.
    if (rel == "=") return "(CASE WHEN " + v + " = 1 THEN 1 ELSE 0 END)";
    if (rel == "<=") return v;
    // ROWNUM < 5 accepts the rows 1 to 4, hence the limit (5 - 1).
    if (rel == "<") return "(" + v + " - 1)";
    return std::nullopt;
}

}  // namespace quelm::sql::emit
