// DML: INSERT (values or a query), UPDATE (single and row-valued SET) and
// DELETE with or without FROM. A value stored into a column is converted as
// Oracle converts it and checked against the column's size and precision.
#include <utility>

#include "platform/sql/emitter_internal.h"

namespace quelm::sql::emit {

using namespace ast;

void Emitter::target(const TableRef& ref, Target& t) {
    std::string sql;
    ScopeEntry e = makeEntry(ref, t.scope, nullptr, sql);
    t.stored = e.tableName;
    t.table = ctx_.catalogue->table(ctx_.db, t.stored);
    e.index = 0;
    t.scope.entries.push_back(std::move(e));
}

const ColumnInfo* Emitter::targetColumn(const Target& t, const Identifier& col) {
    const ColumnInfo* c = t.table ? t.table->find(col.text, col.quoted) : nullptr;
    if (!c && t.table)
        raiseOracleAt(ora::InvalidIdentifier, "\"" + col.text + "\": invalid identifier", col.pos);
    return c;
}

// A value stored into a column: converted as Oracle converts it, and
// checked against the column's size (ORA-12899) or precision (ORA-01438),
// numbers rounded to the column's scale (a negative one to tens,
// hundreds...), dates to the second. A NUMBER column of no precision keeps
// a number in its form (oracle_number.h), as does an INTEGER column
// (NUMBER(38) of scale 0) once it is rounded to a whole number; a text
// column of no size keeps a wide number as its nearest double.
Typed Emitter::assignValue(Typed v, const ColumnInfo* column) {
    if (!column) return v;
    expectType(v, *column);
    v = coerce(v, column->type);
    if (v.isLiteral && v.sql == "NULL") return v;
    std::string name = quoteLiteral(column->table + "." + column->name);
    switch (column->type) {
        case ColumnType::Integer:
        case ColumnType::Number:
            if (column->precision > 0)
                v.sql = "ORA_COLUMN_NUMBER(" + v.sql + ", " + std::to_string(column->precision) + ", " +
                        std::to_string(column->scale) + ", " + name + ")";
            break;
        case ColumnType::Text:
            if (column->size > 0)
                v.sql = "ORA_COLUMN_TEXT(" + v.sql + ", " + std::to_string(column->size) + ", " + name + ")";
            else
                v.sql = approximated(v);
            break;
        case ColumnType::Date: v.sql = "ORA_COLUMN_DATE(" + v.sql + ")"; break;
        default: break;
    }
    return v;
}

std::string Emitter::insert(const Insert& ins) {
    Target t;
    target(ins.table, t);
    std::vector<const ColumnInfo*> columns;
    std::string sql = "INSERT INTO " + quoteIdentifier(t.stored);
    if (!ins.columns.empty()) {
        sql += " (";
        for (size_t i = 0; i < ins.columns.size(); ++i) {
            columns.push_back(targetColumn(t, ins.columns[i]));
            sql += (i ? ", " : "") + quoteIdentifier(columns.back() ? columns.back()->name : ins.columns[i].text);
        }
        sql += ")";
    } else if (t.table) {
        for (const ColumnInfo& c : t.table->columns) columns.push_back(&c);
    }
    if (ins.select) {
        QueryResult q = select(*ins.select, nullptr);
        if (!columns.empty() && q.columns.size() != columns.size())
            raiseOracleAt(q.columns.size() < columns.size() ? 947 : 913,
                          q.columns.size() < columns.size() ? "not enough values" : "too many values",
                          ins.select->pos);
        // A value that may be wide, or a number its column rounds (a fraction
        // a whole column rounds, any a negative scale rounds), is stored as
        // its column keeps it (as a VALUES list stores it); the others go in
        // as the query gives them.
        const std::string rows = quoteIdentifier("$INSERTED");
        std::string names, values;
        bool converted = false;
        for (size_t i = 0; i < q.columns.size(); ++i) {
            const std::string name = quoteIdentifier(std::to_string(i + 1));
            Typed v;
            v.sql = rows + "." + name;
            v.type = q.columns[i];
            const ColumnInfo* column = i < columns.size() ? columns[i] : nullptr;
            const bool rounded = column && isNumeric(v.type.type) &&
                                 ((column->type == ColumnType::Integer && v.type.type != ColumnType::Integer) ||
                                  (column->precision > 0 && column->scale < 0));
            if (column && (mayBeWide(v) || rounded)) {
                v = assignValue(v, columns[i]);
                converted = converted || v.sql != rows + "." + name;
            }
            names += (i ? ", " : "") + name;
            values += (i ? ", " : "") + v.sql;
        }
        if (!converted) return sql + " " + q.sql;
        return sql + " WITH " + rows + "(" + names + ") AS (" + q.sql + ") SELECT " + values + " FROM " + rows;
    }
    if (!columns.empty() && ins.values.size() != columns.size())
        raiseOracleAt(ins.values.size() < columns.size() ? 947 : 913,
                      ins.values.size() < columns.size() ? "not enough values" : "too many values",
                      ins.table.pos);
    Scope empty;
    sql += " VALUES (";
    for (size_t i = 0; i < ins.values.size(); ++i) {
        Typed v = expr(*ins.values[i], empty);
        v = assignValue(v, i < columns.size() ? columns[i] : nullptr);
        sql += (i ? ", " : "") + v.sql;
    }
    return sql + ")";
}

std::string Emitter::update(const Update& up) {
    Target t;
    target(up.table, t);
    const ScopeEntry& e = t.scope.entries[0];
    std::string sql = "UPDATE " + quoteIdentifier(t.stored) + " AS " + quoteIdentifier(e.emitAlias) + " SET ";
    for (size_t i = 0; i < up.sets.size(); ++i) {
        const SetClause& sc = up.sets[i];
        sql += i ? ", " : "";
        if (sc.columns.size() == 1) {
            const ColumnInfo* c = targetColumn(t, sc.columns[0]);
            Typed v = assignValue(expr(*sc.value, t.scope), c);
            sql += quoteIdentifier(c ? c->name : sc.columns[0].text) + " = " + v.sql;
        } else {
            sql += "(";
            for (size_t k = 0; k < sc.columns.size(); ++k) {
                const ColumnInfo* c = targetColumn(t, sc.columns[k]);
                sql += (k ? ", " : "") + quoteIdentifier(c ? c->name : sc.columns[k].text);
            }
            QueryResult q = select(*sc.value->select, &t.scope);
            if (q.columns.size() != sc.columns.size())
                raiseOracleAt(q.columns.size() < sc.columns.size() ? 947 : 913,
                              q.columns.size() < sc.columns.size() ? "not enough values" : "too many values",
                              sc.value->pos);
            sql += ") = (" + q.sql + ")";
        }
    }
    if (up.where) sql += " WHERE " + expr(*up.where, t.scope).sql;
    return sql;
}

std::string Emitter::del(const Delete& d) {
    Target t;
    target(d.table, t);
    const ScopeEntry& e = t.scope.entries[0];
    std::string sql = "DELETE FROM " + quoteIdentifier(t.stored) + " AS " + quoteIdentifier(e.emitAlias);
    if (d.where) sql += " WHERE " + expr(*d.where, t.scope).sql;
    return sql;
}

}  // namespace quelm::sql::emit
