#include "platform/sql/emitter.h"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <functional>
#include <map>
#include <set>

#include "platform/sql/lexer.h"

namespace quelm::sql {

using namespace ast;

std::string storedName(const Name& name) {
    std::string out;
    for (const Identifier& id : name) {
        if (!out.empty()) out += '.';
        out += id.text;
    }
    return out;
}

std::string quoteIdentifier(const std::string& name) {
    std::string out = "\"";
    for (char c : name) {
        out += c;
        if (c == '"') out += '"';
    }
    return out + "\"";
}

namespace {

std::string quoteLiteral(const std::string& text) {
    std::string out = "'";
    for (char c : text) {
        out += c;
        if (c == '\'') out += '\'';
    }
    return out + "'";
}

std::string formatReal(double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    std::string s = buf;
    if (s.find_first_of(".eEn") == std::string::npos) s += ".0";
    return s;
}

bool equalsNoCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) ==
                      std::toupper(static_cast<unsigned char>(y));
           });
}

bool isNumeric(ColumnType t) { return t == ColumnType::Integer || t == ColumnType::Number; }

const char* kindLetter(ColumnType t) {
    switch (t) {
        case ColumnType::Date: return "'D'";
        case ColumnType::Integer:
        case ColumnType::Number: return "'N'";
        default: return "'?'";
    }
}

struct Typed {
    std::string sql;
    ColumnInfo type;  // name unused; table/column set for plain column references
    bool isParameter = false;
    int slot = -1;
    bool isLiteral = false;
};

ColumnInfo typeOf(ColumnType t) {
    ColumnInfo c;
    c.type = t;
    return c;
}

// One table or sub-query of a FROM clause.
struct ScopeEntry {
    std::string refName;    // the name that qualifies its columns (alias or table name)
    bool refQuoted = false;
    std::string fullName;   // stored table name when not aliased (SCHEMA.TABLE)
    std::string emitAlias;  // alias in the emitted text
    std::string tableName;  // stored table name, empty for a sub-query
    std::vector<ColumnInfo> columns;
    bool columnsKnown = false;
    int index = 0;
};

struct CommonTableInfo {
    std::string name;
    std::vector<ColumnInfo> columns;
    bool columnsKnown = false;
};

struct Scope {
    Scope* parent = nullptr;
    std::vector<ScopeEntry> entries;
    std::vector<CommonTableInfo> commonTables;
    const std::vector<ColumnInfo>* selectColumns = nullptr;  // for ORDER BY aliases
    bool allowOuterJoin = false;
};

struct ColumnHit {
    const ScopeEntry* entry = nullptr;
    const ColumnInfo* column = nullptr;
    std::string columnName;
};

struct QueryResult {
    std::string sql;
    std::vector<ColumnInfo> columns;
};

class Emitter {
public:
    Emitter(EmitContext& ctx, const std::vector<std::string>& parameters) : ctx_(ctx) {
        for (const std::string& p : parameters) {
            ParameterSlot s;
            s.name = p;
            slots_.push_back(std::move(s));
        }
        bindCount_ = parameters.size();
    }

    std::vector<ParameterSlot> takeSlots() { return std::move(slots_); }

    // ---- statements --------------------------------------------------------
    Translation statement(const ast::Statement& st) {
        Translation t;
        switch (st.kind) {
            case ast::Statement::Query: {
                t.kind = Translation::Kind::Query;
                QueryResult q = select(*st.query, nullptr);
                t.sql = std::move(q.sql);
                t.columns = std::move(q.columns);
                break;
            }
            case ast::Statement::Insert: t.kind = Translation::Kind::Dml; t.sql = insert(*st.insert); break;
            case ast::Statement::Update: t.kind = Translation::Kind::Dml; t.sql = update(*st.update); break;
            case ast::Statement::Delete: t.kind = Translation::Kind::Dml; t.sql = del(*st.del); break;
            case ast::Statement::CreateTable: t.kind = Translation::Kind::Ddl; createTable(*st.createTable, t); break;
            case ast::Statement::CreateView: t.kind = Translation::Kind::Ddl; createView(*st.createView, t); break;
            case ast::Statement::CreateIndex: t.kind = Translation::Kind::Ddl; createIndex(*st.createIndex, t); break;
            case ast::Statement::AlterTableAdd: t.kind = Translation::Kind::Ddl; alterTableAdd(*st.alterTableAdd, t); break;
            case ast::Statement::CreateSequence:
                t.kind = Translation::Kind::Ddl;
                t.sequenceAction = Translation::SequenceAction::Create;
                t.sequenceName = qualifiedObjectName(st.createSequence->name);
                t.sequence = *st.createSequence;
                break;
            case ast::Statement::Drop: t.kind = Translation::Kind::Ddl; drop(*st.drop, t); break;
            case ast::Statement::SetRole:
                t.kind = Translation::Kind::SetRole;
                t.role = st.setRole->role.text;
                t.password = st.setRole->password;
                t.hasPassword = st.setRole->hasPassword;
                break;
            case ast::Statement::Commit: t.kind = Translation::Kind::Commit; break;
            case ast::Statement::Rollback: t.kind = Translation::Kind::Rollback; break;
            case ast::Statement::Block:
                raiseOracleAt(ora::InvalidSqlStatement, "a PL/SQL block is not a SQL statement", st.pos);
        }
        return t;
    }

    Translation query(const Select& sel) {
        Translation t;
        t.kind = Translation::Kind::Query;
        QueryResult q = select(sel, nullptr);
        t.sql = std::move(q.sql);
        t.columns = std::move(q.columns);
        return t;
    }

    Translation expressionQuery(const Expr& e) {
        Translation t;
        t.kind = Translation::Kind::Query;
        Scope scope;
        Typed v = expr(e, scope);
        t.sql = "SELECT " + v.sql;
        ColumnInfo c = v.type;
        c.name = "VALUE";
        t.columns.push_back(c);
        return t;
    }

private:
    EmitContext& ctx_;
    std::vector<ParameterSlot> slots_;
    size_t bindCount_ = 0;
    int aliasCounter_ = 0;
    int64_t nextvalStatement_ = 0;  // the statement's number for NEXTVAL, 0 before the first
    int nextvalPlaces_ = 0;         // NEXTVAL places emitted so far

    // ---- names -------------------------------------------------------------
    std::string qualifiedObjectName(const Name& name) {
        if (name.size() > 2)
            raiseOracleAt(ora::InvalidIdentifier, "invalid object name " + nameText(name), name[0].pos);
        return storedName(name);
    }

    // Resolves a table reference to its stored name; ORA-00942 when absent.
    std::shared_ptr<const CatalogueTable> resolveTable(const Name& name, std::string& stored) {
        if (name.size() > 2)
            raiseOracleAt(ora::TableNotFound, "table or view does not exist: " + nameText(name),
                          name[0].pos);
        stored = storedName(name);
        // A quoted part keeps its case: "bar_a" is not the table BAR_A.
        const bool quoted = std::any_of(name.begin(), name.end(), [](const Identifier& part) { return part.quoted; });
        auto matches = [quoted](const std::shared_ptr<const CatalogueTable>& t, const std::string& wanted) {
            return t && (!quoted || t->name == wanted);
        };
        if (auto t = ctx_.catalogue->table(ctx_.db, stored); matches(t, stored)) {
            stored = t->name;
            return t;
        }
        if (name.size() == 1 && !ctx_.userName.empty()) {
            std::string own = ctx_.userName + "." + name[0].text;
            if (auto t = ctx_.catalogue->table(ctx_.db, own); matches(t, own)) {
                stored = t->name;
                return t;
            }
        }
        if (name.size() == 2 && name[1].text == "DUAL" && !name[1].quoted) {
            stored = "DUAL";
            return ctx_.catalogue->table(ctx_.db, "DUAL");
        }
        raiseOracleAt(ora::TableNotFound, "table or view does not exist: " + nameText(name),
                      name[0].pos);
    }

    std::string resolveSequence(const Name& name, const SourcePosition& pos) {
        std::string stored = storedName(name);
        if (ctx_.catalogue->sequenceExists(ctx_.db, stored)) return stored;
        if (name.size() == 1 && !ctx_.userName.empty()) {
            std::string own = ctx_.userName + "." + stored;
            if (ctx_.catalogue->sequenceExists(ctx_.db, own)) return own;
        }
        raiseOracleAt(ora::SequenceNotFound, "sequence does not exist: " + nameText(name), pos);
    }

    const HostProgramInfo* findProgram(const Name& name, std::string& fullName) {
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

    static bool nameMatches(const std::string& have, bool haveQuoted, const Identifier& want) {
        if (have == want.text) return true;
        return !want.quoted && !haveQuoted && equalsNoCase(have, want.text);
    }

    static bool allKnown(const Scope& scope) {
        for (const Scope* s = &scope; s; s = s->parent)
            for (const ScopeEntry& e : s->entries)
                if (!e.columnsKnown) return false;
        return true;
    }

    // Finds the entry qualified by q (an alias or a table name).
    static const ScopeEntry* findQualifier(const Scope& scope, const Name& q) {
        for (const Scope* s = &scope; s; s = s->parent) {
            for (const ScopeEntry& e : s->entries) {
                if (q.size() == 1 && !e.refName.empty() && nameMatches(e.refName, e.refQuoted, q[0]))
                    return &e;
                if (q.size() == 2 && !e.fullName.empty() &&
                    (e.fullName == storedName(q) || equalsNoCase(e.fullName, storedName(q))))
                    return &e;
            }
        }
        return nullptr;
    }

    std::optional<ColumnHit> findColumn(const Scope& scope, const Identifier& col,
                                        const SourcePosition& pos) {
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
                        break;
                    }
                }
            }
            if (found) return ColumnHit{found, foundColumn, foundColumn->name};
        }
        return std::nullopt;
    }

    Typed columnRef(const ScopeEntry& e, const ColumnInfo* c, const std::string& name) {
        Typed t;
        t.sql = quoteIdentifier(e.emitAlias) + "." + quoteIdentifier(name);
        if (c) {
            t.type = *c;
        }
        t.type.name = name;
        return t;
    }

    Typed variableRef(const std::string& key, ColumnType type) {
        int slot = -1;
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
        t.sql = "?" + std::to_string(slot + 1);
        t.type = typeOf(type);
        return t;
    }

    Typed hostCall(const std::string& fullName, const HostProgramInfo& info,
                   const std::vector<Typed>& args, const SourcePosition& pos) {
        if (info.isProcedure)
            raiseOracleAt(ora::InvalidIdentifier,
                          fullName + " is a procedure and cannot be used in an expression", pos);
        Typed t;
        t.sql = "ORA_HOST(" + quoteLiteral(fullName);
        for (const Typed& a : args) t.sql += ", " + a.sql;
        t.sql += ")";
        t.type = typeOf(info.resultType);
        return t;
    }

    Typed nameExpr(const Expr& e, Scope& scope) {
        const Name& n = e.name;
        if (e.outerJoin && !scope.allowOuterJoin)
            raiseOracleAt(ora::GenericError, "the outer join operator (+) is not allowed here", e.pos);
        const Identifier& last = n.back();
        // Columns of the tables in scope come first, as in Oracle.
        if (n.size() == 1) {
            if (auto hit = findColumn(scope, n[0], e.pos))
                return columnRef(*hit->entry, hit->column, hit->columnName);
            if (!n[0].quoted) {
                const std::string& w = n[0].text;
                if (w == "SYSDATE" || w == "CURRENT_DATE" || w == "SYSTIMESTAMP")
                    return Typed{"ORA_SYSDATE()", typeOf(ColumnType::Date)};
                if (w == "USER") return Typed{"ORA_USER()", typeOf(ColumnType::Text)};
                if (w == "ROWNUM")
                    raiseOracleAt(ora::UnimplementedFeature,
                                  "unimplemented feature: ROWNUM in this position", e.pos);
                if (w == "ROWID") {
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
        if (ctx_.variables) {
            if (auto v = ctx_.variables->lookup(n)) return variableRef(v->first, v->second);
        }
        std::string fullName;
        if (!n[0].quoted || n.size() > 1) {
            if (const HostProgramInfo* p = findProgram(n, fullName)) return hostCall(fullName, *p, {}, e.pos);
        }
        if (n.size() == 1 && !allKnown(scope)) {
            // A sub-query whose columns are not known: let the file decide.
            Typed t;
            t.sql = quoteIdentifier(n[0].text);
            return t;
        }
        raiseOracleAt(ora::InvalidIdentifier, "\"" + nameText(n) + "\": invalid identifier", e.pos);
    }

    // ---- expressions -------------------------------------------------------
    void expectType(const Typed& param, const ColumnInfo& other) {
        if (!param.isParameter || param.slot < 0) return;
        ParameterSlot& s = slots_[param.slot];
        if (s.expected == ColumnType::Unknown) s.expected = other.type;
    }

    // Oracle converts a text compared with or stored into a number or a date.
    Typed coerce(Typed v, ColumnType target) {
        if (v.isParameter || v.type.type != ColumnType::Text) {
            if (target == ColumnType::Text && v.type.type == ColumnType::Date && !v.isParameter) {
                v.sql = "ORA_TO_CHAR(" + v.sql + ", NULL, 'D', NULL)";
                v.type = typeOf(ColumnType::Text);
            }
            return v;
        }
        if (!v.type.column.empty()) return v;  // a text column: the file's affinity decides
        if (target == ColumnType::Date) {
            v.sql = "ORA_TO_DATE(" + v.sql + ", NULL, NULL)";
            v.type = typeOf(ColumnType::Date);
        } else if (isNumeric(target)) {
            v.sql = "ORA_TO_NUMBER(" + v.sql + ", NULL, NULL)";
            v.type = typeOf(ColumnType::Number);
        }
        return v;
    }

    Typed expr(const Expr& e, Scope& scope) {
        switch (e.kind) {
            case ExprKind::Null: return Typed{"NULL", typeOf(ColumnType::Unknown), false, -1, true};
            case ExprKind::Number: {
                bool integral = e.text.find_first_of(".eE") == std::string::npos;
                return Typed{e.text, typeOf(integral ? ColumnType::Integer : ColumnType::Number), false,
                             -1, true};
            }
            case ExprKind::String: {
                ColumnInfo c = typeOf(ColumnType::Text);
                return Typed{quoteLiteral(e.text), c, false, -1, true};
            }
            case ExprKind::DateLiteral:
                return Typed{formatReal(e.number), typeOf(ColumnType::Date), false, -1, true};
            case ExprKind::Parameter: {
                slots_[e.slot].used = true;
                Typed t;
                t.sql = "?" + std::to_string(e.slot + 1);
                t.isParameter = true;
                t.slot = e.slot;
                t.type = typeOf(slots_[e.slot].expected);
                return t;
            }
            case ExprKind::Name: return nameExpr(e, scope);
            case ExprKind::Star:
                raiseOracleAt(ora::MissingExpression, "missing expression", e.pos);
            case ExprKind::Unary: {
                Typed a = expr(*e.args[0], scope);
                if (e.text == "NOT") return Typed{"(NOT " + a.sql + ")", typeOf(ColumnType::Integer)};
                if (e.text == "-") {
                    Typed t{"(-" + a.sql + ")", a.type};
                    t.type.table.clear();
                    t.type.column.clear();
                    return t;
                }
                return a;
            }
            case ExprKind::Binary: return binary(e, scope);
            case ExprKind::Function: return function(e, scope);
            case ExprKind::Case: return caseExpr(e, scope);
            case ExprKind::Between: {
                Typed v = expr(*e.args[0], scope);
                Typed lo = expr(*e.args[1], scope);
                Typed hi = expr(*e.args[2], scope);
                expectType(v, lo.type); expectType(v, hi.type);
                expectType(lo, v.type); expectType(hi, v.type);
                lo = coerce(lo, v.type.type);
                hi = coerce(hi, v.type.type);
                return Typed{"(" + v.sql + (e.negated ? " NOT" : "") + " BETWEEN " + lo.sql + " AND " +
                                 hi.sql + ")",
                             typeOf(ColumnType::Integer)};
            }
            case ExprKind::InList: {
                Typed v = expr(*e.args[0], scope);
                std::string out = "(" + v.sql + (e.negated ? " NOT IN (" : " IN (");
                for (size_t i = 1; i < e.args.size(); ++i) {
                    Typed item = expr(*e.args[i], scope);
                    expectType(item, v.type);
                    expectType(v, item.type);
                    item = coerce(item, v.type.type);
                    out += (i > 1 ? ", " : "") + item.sql;
                }
                return Typed{out + "))", typeOf(ColumnType::Integer)};
            }
            case ExprKind::InSelect: {
                Typed v = expr(*e.args[0], scope);
                QueryResult q = select(*e.select, &scope);
                if (!q.columns.empty()) expectType(v, q.columns[0]);
                return Typed{"(" + v.sql + (e.negated ? " NOT IN (" : " IN (") + q.sql + "))",
                             typeOf(ColumnType::Integer)};
            }
            case ExprKind::Exists: {
                QueryResult q = select(*e.select, &scope);
                return Typed{std::string("(") + (e.negated ? "NOT " : "") + "EXISTS (" + q.sql + "))",
                             typeOf(ColumnType::Integer)};
            }
            case ExprKind::Like: {
                Typed v = expr(*e.args[0], scope);
                Typed p = expr(*e.args[1], scope);
                std::string out = "(" + textOf(v) + (e.negated ? " NOT LIKE " : " LIKE ") + textOf(p);
                if (e.args.size() > 2) out += " ESCAPE " + expr(*e.args[2], scope).sql;
                return Typed{out + ")", typeOf(ColumnType::Integer)};
            }
            case ExprKind::IsNull: {
                Typed v = expr(*e.args[0], scope);
                return Typed{"(" + v.sql + (e.negated ? " IS NOT NULL)" : " IS NULL)"),
                             typeOf(ColumnType::Integer)};
            }
            case ExprKind::SubSelect: {
                QueryResult q = select(*e.select, &scope);
                Typed t;
                t.sql = "(" + q.sql + ")";
                if (q.columns.size() == 1) {
                    t.type = q.columns[0];
                    t.type.table.clear();
                    t.type.column.clear();
                }
                return t;
            }
            case ExprKind::RowValue: {
                std::string out = "(";
                for (size_t i = 0; i < e.args.size(); ++i)
                    out += (i ? ", " : "") + expr(*e.args[i], scope).sql;
                return Typed{out + ")", typeOf(ColumnType::Unknown)};
            }
            case ExprKind::Cast: return cast(e, scope);
            case ExprKind::Trim: {
                Typed v = expr(*e.args[0], scope);
                std::string set = e.args.size() > 1 ? expr(*e.args[1], scope).sql : "' '";
                std::string mode = e.text == "LEADING" ? "'L'" : e.text == "TRAILING" ? "'T'" : "'B'";
                return Typed{"ORA_TRIM(" + textOf(v) + ", " + set + ", " + mode + ")",
                             typeOf(ColumnType::Text)};
            }
            case ExprKind::Extract: {
                Typed v = expr(*e.args[0], scope);
                return Typed{"ORA_EXTRACT(" + quoteLiteral(e.text) + ", " + v.sql + ")",
                             typeOf(ColumnType::Integer)};
            }
        }
        raiseOracleAt(ora::MissingExpression, "missing expression", e.pos);
    }

    // A value used as text: dates take the session's date format.
    std::string textOf(const Typed& v) {
        if (v.type.type == ColumnType::Date && !v.isParameter)
            return "ORA_TO_CHAR(" + v.sql + ", NULL, 'D', NULL)";
        return v.sql;
    }

    void flattenConcat(const Expr& e, std::vector<const Expr*>& out) {
        if (e.kind == ExprKind::Binary && e.text == "||") {
            flattenConcat(*e.args[0], out);
            flattenConcat(*e.args[1], out);
        } else {
            out.push_back(&e);
        }
    }

    Typed binary(const Expr& e, Scope& scope) {
        const std::string& op = e.text;
        if (op == "||") {
            std::vector<const Expr*> parts;
            flattenConcat(e, parts);
            std::string out = "ORA_CONCAT(";
            for (size_t i = 0; i < parts.size(); ++i) {
                Typed p = expr(*parts[i], scope);
                out += (i ? ", " : "") + textOf(p);
            }
            return Typed{out + ")", typeOf(ColumnType::Text)};
        }
        Typed a = expr(*e.args[0], scope);
        Typed b = expr(*e.args[1], scope);
        if (op == "AND" || op == "OR")
            return Typed{"(" + a.sql + " " + op + " " + b.sql + ")", typeOf(ColumnType::Integer)};
        if (op == "=" || op == "<>" || op == "<" || op == ">" || op == "<=" || op == ">=") {
            expectType(a, b.type);
            expectType(b, a.type);
            a = coerce(a, b.type.type);
            b = coerce(b, a.type.type);
            return Typed{"(" + a.sql + " " + op + " " + b.sql + ")", typeOf(ColumnType::Integer)};
        }
        ColumnType ta = a.type.type, tb = b.type.type;
        ColumnType result = ColumnType::Number;
        if (op == "+" || op == "-") {
            if (ta == ColumnType::Date && tb == ColumnType::Date && op == "-")
                result = ColumnType::Number;
            else if (ta == ColumnType::Date && tb != ColumnType::Date)
                result = tb == ColumnType::Unknown && !b.isLiteral ? ColumnType::Unknown : ColumnType::Date;
            else if (tb == ColumnType::Date && op == "+")
                result = ColumnType::Date;
            else if (ta == ColumnType::Integer && tb == ColumnType::Integer)
                result = ColumnType::Integer;
            else if (ta == ColumnType::Unknown && tb == ColumnType::Unknown)
                result = ColumnType::Unknown;
            if (isNumeric(ta) || ta == ColumnType::Date) b = coerce(b, ColumnType::Number);
            if (isNumeric(tb) || tb == ColumnType::Date) a = coerce(a, ColumnType::Number);
            return Typed{"(" + a.sql + " " + op + " " + b.sql + ")", typeOf(result)};
        }
        if (op == "*") {
            result = (ta == ColumnType::Integer && tb == ColumnType::Integer) ? ColumnType::Integer
                                                                           : ColumnType::Number;
            return Typed{"(" + a.sql + " * " + b.sql + ")", typeOf(result)};
        }
        if (op == "/") return Typed{"ORA_DIV(" + a.sql + ", " + b.sql + ")", typeOf(ColumnType::Number)};
        raiseOracleAt(ora::InvalidSqlStatement, "unknown operator " + op, e.pos);
    }

    Typed caseExpr(const Expr& e, Scope& scope) {
        std::string out = "(CASE";
        std::optional<Typed> operand;
        if (e.caseOperand) {
            operand = expr(*e.caseOperand, scope);
            out += " " + operand->sql;
        }
        ColumnInfo type;
        bool typed = false;
        for (const auto& [cond, value] : e.whens) {
            Typed c = expr(*cond, scope);
            if (operand) {
                expectType(c, operand->type);
                c = coerce(c, operand->type.type);
            }
            Typed v = expr(*value, scope);
            if (!typed && v.type.type != ColumnType::Unknown) {
                type = v.type;
                typed = true;
            }
            out += " WHEN " + c.sql + " THEN " + v.sql;
        }
        if (e.elseExpr) {
            Typed v = expr(*e.elseExpr, scope);
            if (!typed) type = v.type;
            out += " ELSE " + v.sql;
        }
        type.table.clear();
        type.column.clear();
        return Typed{out + " END)", type};
    }

    Typed cast(const Expr& e, Scope& scope) {
        Typed v = expr(*e.args[0], scope);
        ColumnInfo info;
        std::string decl = e.typeName;
        if (e.precision >= 0)
            decl += "(" + std::to_string(e.precision) + (e.scale >= 0 ? "," + std::to_string(e.scale) : "") + ")";
        describeDeclaredType(decl, info);
        switch (info.type) {
            case ColumnType::Date:
                if (v.type.type == ColumnType::Text) return Typed{"ORA_TO_DATE(" + v.sql + ", NULL, NULL)", info};
                return Typed{v.sql, info};
            case ColumnType::Integer:
                return Typed{"ORA_ROUND(ORA_TO_NUMBER(" + v.sql + ", NULL, NULL), NULL, 'N')", info};
            case ColumnType::Number: return Typed{"ORA_TO_NUMBER(" + v.sql + ", NULL, NULL)", info};
            case ColumnType::Text: {
                std::string text = v.type.type == ColumnType::Date || isNumeric(v.type.type)
                                       ? "ORA_TO_CHAR(" + v.sql + ", NULL, " + kindLetter(v.type.type) + ", NULL)"
                                       : v.sql;
                if (info.size > 0) text = "ORA_SUBSTR(" + text + ", 1, " + std::to_string(info.size) + ")";
                return Typed{text, info};
            }
            default: return Typed{v.sql, info};
        }
    }

    std::string windowClause(const WindowSpec& w, Scope& scope) {
        std::string out = " OVER (";
        std::string sep;
        if (!w.partitionBy.empty()) {
            out += "PARTITION BY ";
            for (size_t i = 0; i < w.partitionBy.size(); ++i)
                out += (i ? ", " : "") + expr(*w.partitionBy[i], scope).sql;
            sep = " ";
        }
        if (!w.orderBy.empty()) out += sep + "ORDER BY " + orderList(w.orderBy, scope, false);
        if (!w.frameUnit.empty()) {
            auto bound = [&](const FrameBound& b) -> std::string {
                switch (b.kind) {
                    case FrameBound::UnboundedPreceding: return "UNBOUNDED PRECEDING";
                    case FrameBound::UnboundedFollowing: return "UNBOUNDED FOLLOWING";
                    case FrameBound::CurrentRow: return "CURRENT ROW";
                    case FrameBound::Preceding: return expr(*b.offset, scope).sql + " PRECEDING";
                    case FrameBound::Following: return expr(*b.offset, scope).sql + " FOLLOWING";
                }
                return "";
            };
            out += " " + w.frameUnit + " ";
            if (w.frameEnd) out += "BETWEEN " + bound(*w.frameStart) + " AND " + bound(*w.frameEnd);
            else out += bound(*w.frameStart);
        }
        return out + ")";
    }

    Typed function(const Expr& e, Scope& scope) {
        const Name& n = e.name;
        if (n.size() == 1 && !n[0].quoted) {
            if (auto t = builtin(e, scope)) return *t;
        }
        std::string fullName;
        if (const HostProgramInfo* p = findProgram(n, fullName)) {
            if (e.over) raiseOracleAt(ora::GenericError, "OVER is not allowed for " + fullName, e.pos);
            std::vector<Typed> args;
            for (const ExprPtr& a : e.args) args.push_back(expr(*a, scope));
            return hostCall(fullName, *p, args, e.pos);
        }
        raiseOracleAt(ora::InvalidIdentifier, "\"" + nameText(n) + "\": invalid identifier", e.pos);
    }

    void arity(const Expr& e, size_t min, size_t max) {
        if (e.args.size() < min || e.args.size() > max || e.countStar)
            raiseOracleAt(909,
                          "invalid number of arguments for " + e.name[0].text, e.pos);
    }

    std::optional<Typed> builtin(const Expr& e, Scope& scope) {
        const std::string& f = e.name[0].text;
        auto args = [&]() {
            std::vector<Typed> out;
            for (const ExprPtr& a : e.args) out.push_back(expr(*a, scope));
            return out;
        };
        auto call = [&](const std::string& sqlName, const std::vector<Typed>& a, ColumnType type) {
            std::string out = sqlName + "(";
            for (size_t i = 0; i < a.size(); ++i) out += (i ? ", " : "") + a[i].sql;
            return Typed{out + ")", typeOf(type)};
        };
        auto text = [&](const Typed& t) {
            Typed c = t;
            c.sql = textOf(t);
            return c;
        };

        static const std::set<std::string> aggregates = {
            "COUNT", "SUM", "AVG", "MIN", "MAX", "ROW_NUMBER", "RANK", "DENSE_RANK", "LAG", "LEAD",
            "FIRST_VALUE", "LAST_VALUE", "NTILE", "PERCENT_RANK", "CUME_DIST"};
        if (aggregates.count(f)) {
            std::vector<Typed> a = args();
            std::string out = f + "(";
            if (e.countStar) out += "*";
            if (e.distinct) out += "DISTINCT ";
            for (size_t i = 0; i < a.size(); ++i) out += (i ? ", " : "") + a[i].sql;
            out += ")";
            if (e.over) out += windowClause(*e.over, scope);
            else if (f == "ROW_NUMBER" || f == "RANK" || f == "DENSE_RANK" || f == "LAG" ||
                     f == "LEAD" || f == "FIRST_VALUE" || f == "LAST_VALUE" || f == "NTILE" ||
                     f == "PERCENT_RANK" || f == "CUME_DIST")
                raiseOracleAt(ora::MissingExpression, "OVER expected after " + f, e.pos);
            ColumnInfo type;
            if (f == "COUNT" || f == "ROW_NUMBER" || f == "RANK" || f == "DENSE_RANK" || f == "NTILE")
                type = typeOf(ColumnType::Integer);
            else if (f == "AVG" || f == "PERCENT_RANK" || f == "CUME_DIST")
                type = typeOf(ColumnType::Number);
            else if (!a.empty()) {
                type = a[0].type;
                type.table.clear();
                type.column.clear();
            }
            if ((f == "MIN" || f == "MAX") && a.size() != 1)
                raiseOracleAt(909, "invalid number of arguments for " + f, e.pos);
            return Typed{out, type};
        }
        if (f == "LISTAGG") {
            if (e.args.empty() || e.args.size() > 2 || e.withinGroup.empty() || e.distinct)
                raiseOracleAt(909, "LISTAGG takes a value, an optional separator and WITHIN GROUP (ORDER BY ...)",
                              e.pos);
            if (e.over) raiseOracleAt(ora::UnimplementedFeature, "unimplemented feature: LISTAGG with OVER", e.pos);
            std::vector<Typed> a = args();
            std::string directions;
            std::string keys;
            for (const OrderItem& o : e.withinGroup) {
                bool nullsFirst = o.nullsFirst.value_or(o.descending);
                directions += std::string(o.descending ? "D" : "A") + (nullsFirst ? "F" : "L");
                keys += ", " + expr(*o.expr, scope).sql;
            }
            return Typed{"ORA_LISTAGG(" + textOf(a[0]) + ", " + (a.size() > 1 ? a[1].sql : "NULL") + ", " +
                             quoteLiteral(directions) + keys + ")",
                         typeOf(ColumnType::Text)};
        }
        if (!e.withinGroup.empty())
            raiseOracleAt(ora::GenericError, "WITHIN GROUP is not allowed for " + f, e.pos);
        if (e.over) raiseOracleAt(ora::GenericError, "OVER is not allowed for " + f, e.pos);

        if (f == "NVL") {
            arity(e, 2, 2);
            std::vector<Typed> a = args();
            ColumnInfo type = a[0].type.type != ColumnType::Unknown ? a[0].type : a[1].type;
            type.table.clear();
            type.column.clear();
            expectType(a[1], a[0].type);
            Typed second = coerce(a[1], a[0].type.type);
            return Typed{"IFNULL(" + a[0].sql + ", " + second.sql + ")", type};
        }
        if (f == "NVL2") {
            arity(e, 3, 3);
            std::vector<Typed> a = args();
            ColumnInfo type = a[1].type.type != ColumnType::Unknown ? a[1].type : a[2].type;
            type.table.clear();
            type.column.clear();
            return Typed{"(CASE WHEN " + a[0].sql + " IS NOT NULL THEN " + a[1].sql + " ELSE " +
                             a[2].sql + " END)",
                         type};
        }
        if (f == "DECODE") {
            if (e.args.size() < 3) raiseOracleAt(938, "not enough arguments for function DECODE", e.pos);
            std::vector<Typed> a = args();
            // Oracle gives the result the type of the first result.
            ColumnType resultType = a[2].type.type == ColumnType::Unknown && a[2].isLiteral
                                        ? ColumnType::Text
                                        : a[2].type.type;
            auto result = [&](const Typed& r) {
                if (resultType == ColumnType::Text && (isNumeric(r.type.type) || r.type.type == ColumnType::Date) &&
                    !r.isParameter)
                    return "ORA_TO_CHAR(" + r.sql + ", NULL, " + kindLetter(r.type.type) + ", NULL)";
                return r.sql;
            };
            std::string out = "(CASE";
            size_t i = 1;
            for (; i + 1 < a.size(); i += 2) {
                expectType(a[i], a[0].type);
                expectType(a[0], a[i].type);
                Typed search = coerce(a[i], a[0].type.type);
                out += " WHEN " + a[0].sql + " IS " + search.sql + " THEN " + result(a[i + 1]);
            }
            if (i < a.size()) out += " ELSE " + result(a[i]);
            ColumnInfo type = typeOf(resultType);
            if (resultType == a[2].type.type) {
                type = a[2].type;
                type.table.clear();
                type.column.clear();
            }
            return Typed{out + " END)", type};
        }
        if (f == "COALESCE") {
            std::vector<Typed> a = args();
            if (a.size() < 2) raiseOracleAt(938, "not enough arguments for function COALESCE", e.pos);
            ColumnInfo type;
            for (const Typed& t : a)
                if (type.type == ColumnType::Unknown) type = t.type;
            type.table.clear();
            type.column.clear();
            Typed t = call("COALESCE", a, type.type);
            t.type = type;
            return t;
        }
        if (f == "NULLIF") {
            arity(e, 2, 2);
            std::vector<Typed> a = args();
            return call("NULLIF", a, a[0].type.type);
        }
        if (f == "TRUNC" || f == "ROUND") {
            arity(e, 1, 2);
            std::vector<Typed> a = args();
            ColumnType t = a[0].type.type;
            ColumnType result = t == ColumnType::Date ? ColumnType::Date
                              : (a.size() == 1 && isNumeric(t)) ? ColumnType::Integer
                              : t == ColumnType::Integer ? ColumnType::Integer
                              : ColumnType::Number;
            if (t == ColumnType::Unknown && a.size() == 2 && e.args[1]->kind == ExprKind::String)
                result = ColumnType::Date;
            std::string kind = result == ColumnType::Date ? "'D'" : kindLetter(t);
            return Typed{"ORA_" + f + "(" + a[0].sql + ", " + (a.size() > 1 ? a[1].sql : "NULL") +
                             ", " + kind + ")",
                         typeOf(result)};
        }
        if (f == "CEIL" || f == "FLOOR") {
            arity(e, 1, 1);
            return call("ORA_" + f, args(), ColumnType::Integer);
        }
        if (f == "MOD") {
            arity(e, 2, 2);
            std::vector<Typed> a = args();
            ColumnType t = a[0].type.type == ColumnType::Integer && a[1].type.type == ColumnType::Integer
                               ? ColumnType::Integer
                               : ColumnType::Number;
            return call("ORA_MOD", a, t);
        }
        if (f == "ABS") {
            arity(e, 1, 1);
            std::vector<Typed> a = args();
            return call("abs", a, isNumeric(a[0].type.type) ? a[0].type.type : ColumnType::Number);
        }
        if (f == "SIGN") { arity(e, 1, 1); return call("sign", args(), ColumnType::Integer); }
        if (f == "POWER") { arity(e, 2, 2); return call("power", args(), ColumnType::Number); }
        if (f == "SQRT") { arity(e, 1, 1); return call("sqrt", args(), ColumnType::Number); }
        if (f == "EXP") { arity(e, 1, 1); return call("exp", args(), ColumnType::Number); }
        if (f == "LN") { arity(e, 1, 1); return call("ln", args(), ColumnType::Number); }
        if (f == "LOG") { arity(e, 2, 2); return call("log", args(), ColumnType::Number); }
        if (f == "TO_CHAR") {
            arity(e, 1, 3);
            std::vector<Typed> a = args();
            std::string out = "ORA_TO_CHAR(" + a[0].sql + ", " + (a.size() > 1 ? a[1].sql : "NULL") +
                              ", " + kindLetter(a[0].type.type) + ", " +
                              (a.size() > 2 ? a[2].sql : "NULL") + ")";
            return Typed{out, typeOf(ColumnType::Text)};
        }
        if (f == "TO_NUMBER") {
            arity(e, 1, 3);
            std::vector<Typed> a = args();
            return Typed{"ORA_TO_NUMBER(" + a[0].sql + ", " + (a.size() > 1 ? a[1].sql : "NULL") + ", " +
                             (a.size() > 2 ? a[2].sql : "NULL") + ")",
                         typeOf(ColumnType::Number)};
        }
        if (f == "TO_DATE") {
            arity(e, 1, 3);
            std::vector<Typed> a = args();
            if (a[0].type.type == ColumnType::Date) return Typed{a[0].sql, typeOf(ColumnType::Date)};
            return Typed{"ORA_TO_DATE(" + a[0].sql + ", " + (a.size() > 1 ? a[1].sql : "NULL") + ", " +
                             (a.size() > 2 ? a[2].sql : "NULL") + ")",
                         typeOf(ColumnType::Date)};
        }
        if (f == "CONCAT") {
            // As ||: a NULL operand counts as empty text.
            arity(e, 2, 2);
            std::vector<Typed> a = args();
            return Typed{"ORA_CONCAT(" + textOf(a[0]) + ", " + textOf(a[1]) + ")", typeOf(ColumnType::Text)};
        }
        if (f == "INSTR") {
            arity(e, 2, 4);
            std::vector<Typed> a = args();
            a[0] = text(a[0]);
            return call("ORA_INSTR", a, ColumnType::Integer);
        }
        if (f == "SUBSTR") {
            arity(e, 2, 3);
            std::vector<Typed> a = args();
            a[0] = text(a[0]);
            return call("ORA_SUBSTR", a, ColumnType::Text);
        }
        if (f == "LENGTH") {
            arity(e, 1, 1);
            std::vector<Typed> a = args();
            a[0] = text(a[0]);
            return call("ORA_LENGTH", a, ColumnType::Integer);
        }
        if (f == "LPAD" || f == "RPAD") {
            arity(e, 2, 3);
            std::vector<Typed> a = args();
            a[0] = text(a[0]);
            Typed t = call("ORA_" + f, a, ColumnType::Text);
            if (e.args[1]->kind == ExprKind::Number) t.type.size = std::atoi(e.args[1]->text.c_str());
            return t;
        }
        if (f == "UPPER" || f == "LOWER" || f == "INITCAP") {
            arity(e, 1, 1);
            std::vector<Typed> a = args();
            a[0] = text(a[0]);
            Typed t = call("ORA_" + f, a, ColumnType::Text);
            t.type.size = a[0].type.size;
            return t;
        }
        if (f == "LTRIM" || f == "RTRIM") {
            arity(e, 1, 2);
            std::vector<Typed> a = args();
            return Typed{"ORA_TRIM(" + textOf(a[0]) + ", " + (a.size() > 1 ? a[1].sql : "' '") + ", " +
                             (f == "LTRIM" ? "'L'" : "'T'") + ")",
                         typeOf(ColumnType::Text)};
        }
        if (f == "REPLACE") {
            arity(e, 2, 3);
            std::vector<Typed> a = args();
            return Typed{"ORA_REPLACE(" + textOf(a[0]) + ", " + a[1].sql + ", " +
                             (a.size() > 2 ? a[2].sql : "NULL") + ")",
                         typeOf(ColumnType::Text)};
        }
        if (f == "TRANSLATE") {
            arity(e, 3, 3);
            std::vector<Typed> a = args();
            a[0] = text(a[0]);
            return call("ORA_TRANSLATE", a, ColumnType::Text);
        }
        if (f == "GREATEST" || f == "LEAST") {
            if (e.args.empty()) raiseOracleAt(938, "not enough arguments for function " + f, e.pos);
            std::vector<Typed> a = args();
            ColumnInfo type = a[0].type;
            type.table.clear();
            type.column.clear();
            if (a.size() == 1) return Typed{a[0].sql, type};
            for (size_t i = 1; i < a.size(); ++i) a[i] = coerce(a[i], type.type);
            a.insert(a.begin(), Typed{f == "GREATEST" ? "1" : "0", {}});
            Typed t = call("ORA_GREATEST_LEAST", a, type.type);
            t.type = type;
            return t;
        }
        if (f == "CHR") { arity(e, 1, 1); return call("ORA_CHR", args(), ColumnType::Text); }
        if (f == "ASCII") { arity(e, 1, 1); return call("unicode", args(), ColumnType::Integer); }
        if (f == "ADD_MONTHS") { arity(e, 2, 2); return call("ORA_ADD_MONTHS", args(), ColumnType::Date); }
        if (f == "LAST_DAY") { arity(e, 1, 1); return call("ORA_LAST_DAY", args(), ColumnType::Date); }
        if (f == "MONTHS_BETWEEN") {
            arity(e, 2, 2);
            return call("ORA_MONTHS_BETWEEN", args(), ColumnType::Number);
        }
        if (f == "SYSDATE" || f == "USER") return std::nullopt;
        return std::nullopt;
    }

    // ---- queries -------------------------------------------------------------
    std::string orderList(const std::vector<OrderItem>& items, Scope& scope, bool allowAliases) {
        std::string out;
        for (size_t i = 0; i < items.size(); ++i) {
            const OrderItem& o = items[i];
            std::string term;
            const Expr& x = *o.expr;
            bool done = false;
            if (allowAliases && scope.selectColumns && x.kind == ExprKind::Name && x.name.size() == 1) {
                for (const ColumnInfo& c : *scope.selectColumns) {
                    if (nameMatches(c.name, false, x.name[0])) {
                        // A name of the select list: the output column (Oracle
                        // prefers it over a column of the tables).
                        term = quoteIdentifier(c.name);
                        done = true;
                        break;
                    }
                }
            }
            if (!done) term = expr(x, scope).sql;
            out += (i ? ", " : "") + term;
            if (o.descending) out += " DESC";
            bool nullsFirst = o.nullsFirst.value_or(o.descending);  // Oracle: NULLs sort high
            out += nullsFirst ? " NULLS FIRST" : " NULLS LAST";
        }
        return out;
    }

    QueryResult select(const Select& sel, Scope* parent) {
        Scope withScope;
        withScope.parent = parent;
        std::string with;
        Scope* outer = parent;
        if (!sel.with.empty()) {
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
                for (const Identifier& c : ct.columns) {
                    ColumnInfo col;
                    col.name = c.text;
                    info.columns.push_back(col);
                }
                withScope.commonTables.push_back(info);  // visible to itself (recursive)
                QueryResult q = select(*ct.select, &withScope);
                CommonTableInfo& stored = withScope.commonTables.back();
                if (ct.columns.empty()) {
                    stored.columns = q.columns;
                } else {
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
        bool compound = sel.blocks.size() > 1;
        std::string limit;
        for (size_t i = 0; i < sel.blocks.size(); ++i) {
            QueryResult part;
            std::string partLimit;
            if (sel.blocks[i]) {
                part = queryBlock(*sel.blocks[i], outer, partLimit,
                                  !compound ? &sel.orderBy : nullptr);
            } else {
                part = select(*sel.nested[i], outer);
                part.sql = "SELECT * FROM (" + part.sql + ")";
            }
            if (compound && !partLimit.empty()) {
                part.sql = "SELECT * FROM (" + part.sql + " LIMIT " + partLimit + ")";
                partLimit.clear();
            }
            if (i == 0) {
                result.columns = part.columns;
                limit = partLimit;
            } else {
                if (part.columns.size() != result.columns.size())
                    raiseOracleAt(1789, "query block has incorrect number of result columns", sel.pos);
                result.sql += " " + std::string(sel.setOps[i - 1] == "MINUS" ? "EXCEPT" : sel.setOps[i - 1]) + " ";
                for (size_t k = 0; k < part.columns.size(); ++k) {
                    ColumnInfo& c = result.columns[k];
                    if (c.type == ColumnType::Unknown) c.type = part.columns[k].type;
                    c.table.clear();
                    c.column.clear();
                }
            }
            result.sql += part.sql;
        }
        if (!sel.orderBy.empty()) {
            if (compound) {
                // Compound queries order by output columns, by name or position.
                Scope outScope;
                outScope.parent = nullptr;
                std::string out;
                for (size_t i = 0; i < sel.orderBy.size(); ++i) {
                    const OrderItem& o = sel.orderBy[i];
                    std::string term;
                    const Expr& x = *o.expr;
                    if (x.kind == ExprKind::Number) {
                        term = x.text;
                    } else if (x.kind == ExprKind::Name) {
                        const Identifier& last = x.name.back();
                        for (const ColumnInfo& c : result.columns)
                            if (nameMatches(c.name, false, last)) term = quoteIdentifier(c.name);
                        if (term.empty())
                            raiseOracleAt(ora::InvalidIdentifier,
                                          "\"" + nameText(x.name) + "\": invalid identifier", x.pos);
                    } else {
                        raiseOracleAt(1785, "ORDER BY item must be the number of a SELECT-list expression",
                                      x.pos);
                    }
                    out += (i ? ", " : "") + term + (o.descending ? " DESC" : "") +
                           (o.nullsFirst.value_or(o.descending) ? " NULLS FIRST" : " NULLS LAST");
                }
                result.sql += " ORDER BY " + out;
            }
        }
        if (!limit.empty()) result.sql += " LIMIT " + limit;
        result.sql = with + result.sql;
        return result;
    }

    // ORDER BY terms naming output columns (by name or position), or none
    // when a term is anything else.
    static std::optional<std::string> outputColumnOrder(const std::vector<OrderItem>& orderBy,
                                                        const std::vector<ColumnInfo>& columns) {
        std::string out;
        for (size_t i = 0; i < orderBy.size(); ++i) {
            const OrderItem& o = orderBy[i];
            const Expr& x = *o.expr;
            std::string term;
            if (x.kind == ExprKind::Number) {
                term = x.text;
            } else if (x.kind == ExprKind::Name) {
                for (const ColumnInfo& c : columns)
                    if (nameMatches(c.name, false, x.name.back())) term = quoteIdentifier(c.name);
            }
            if (term.empty()) return std::nullopt;
            out += (i ? ", " : "") + term + (o.descending ? " DESC" : "") +
                   (o.nullsFirst.value_or(o.descending) ? " NULLS FIRST" : " NULLS LAST");
        }
        return out;
    }

    // Splits a condition into its AND-ed parts.
    static void conjuncts(const Expr* e, std::vector<const Expr*>& out) {
        if (!e) return;
        if (e->kind == ExprKind::Binary && e->text == "AND") {
            conjuncts(e->args[0].get(), out);
            conjuncts(e->args[1].get(), out);
        } else {
            out.push_back(e);
        }
    }

    static void collectNames(const Expr& e, std::vector<const Expr*>& names, bool& hasOr) {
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

    static bool isRownum(const Expr& e) {
        return e.kind == ExprKind::Name && e.name.size() == 1 && !e.name[0].quoted &&
               e.name[0].text == "ROWNUM";
    }

    static bool mentionsRownum(const Expr& e) {
        if (isRownum(e)) return true;
        for (const ExprPtr& a : e.args)
            if (a && mentionsRownum(*a)) return true;
        if (e.caseOperand && mentionsRownum(*e.caseOperand)) return true;
        for (const auto& [c, v] : e.whens)
            if (mentionsRownum(*c) || mentionsRownum(*v)) return true;
        if (e.elseExpr && mentionsRownum(*e.elseExpr)) return true;
        return false;
    }

    // ROWNUM = 1, ROWNUM <= n, ROWNUM < n (either side): the LIMIT it gives.
    std::optional<std::string> rownumLimit(const Expr& c, Scope& scope) {
        if (c.kind != ExprKind::Binary) return std::nullopt;
        const std::string& op = c.text;
        const Expr* value = nullptr;
        std::string rel;
        if (isRownum(*c.args[0])) {
            value = c.args[1].get();
            rel = op;
        } else if (isRownum(*c.args[1])) {
            value = c.args[0].get();
            rel = op == "<" ? ">" : op == ">" ? "<" : op == "<=" ? ">=" : op == ">=" ? "<=" : op;
        } else {
            return std::nullopt;
        }
        if (mentionsRownum(*value)) return std::nullopt;
        Typed tv = expr(*value, scope);
        expectType(tv, typeOf(ColumnType::Integer));
        std::string v = tv.sql;
        if (rel == "=") return "(CASE WHEN " + v + " = 1 THEN 1 ELSE 0 END)";
        if (rel == "<=") return v;
        if (rel == "<") return "(" + v + " - 1)";
        return std::nullopt;
    }

    ScopeEntry makeEntry(const TableRef& ref, Scope& scope, Scope* outer, std::string& sql) {
        ScopeEntry e;
        if (ref.alias) {
            e.refName = ref.alias->text;
            e.refQuoted = ref.alias->quoted;
        }
        if (ref.kind == TableRef::SubSelect) {
            QueryResult q = select(*ref.sub, outer);
            // An ordered inline view keeps its order for the query around it
            // (ROWNUM over it takes its first rows): SQLite drops the ORDER
            // BY of a subquery without a LIMIT.
            const size_t orderAt = q.sql.rfind(" ORDER BY ");
            if (!ref.sub->orderBy.empty() && orderAt != std::string::npos &&
                q.sql.find(" LIMIT ", orderAt) == std::string::npos)
                q.sql += " LIMIT -1";
            e.columns = q.columns;
            e.columnsKnown = true;
            e.emitAlias = ref.alias ? ref.alias->text : "$Q" + std::to_string(++aliasCounter_);
            sql = "(" + q.sql + ") AS " + quoteIdentifier(e.emitAlias);
            return e;
        }
        // A common table of an enclosing WITH.
        if (ref.name.size() == 1) {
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
        e.tableName = stored;
        if (table) {
            e.columns = table->columns;
            e.columnsKnown = true;
        }
        if (!ref.alias) {
            e.refName = ref.name.back().text;
            e.refQuoted = ref.name.back().quoted;
            e.fullName = stored;
        }
        e.emitAlias = ref.alias ? ref.alias->text : ref.name.back().text;
        sql = quoteIdentifier(stored) + " AS " + quoteIdentifier(e.emitAlias);
        return e;
    }

    QueryResult queryBlock(const QueryBlock& q, Scope* parent, std::string& limit,
                           const std::vector<OrderItem>* orderBy) {
        Scope scope;
        scope.parent = parent;
        std::vector<std::string> fromSql;
        bool ansiJoins = false;
        // FROM: every item gets its entry; ANSI joins keep their structure.
        for (const FromItem& item : q.from) {
            std::string sql;
            ScopeEntry e = makeEntry(item.first, scope, parent, sql);
            e.index = static_cast<int>(scope.entries.size());
            scope.entries.push_back(std::move(e));
            for (const Join& j : item.joins) {
                ansiJoins = true;
                std::string jsql;
                ScopeEntry je = makeEntry(j.table, scope, parent, jsql);
                je.index = static_cast<int>(scope.entries.size());
                scope.entries.push_back(std::move(je));
                const char* kw = j.type == Join::Inner ? " JOIN " : j.type == Join::Left ? " LEFT JOIN "
                               : j.type == Join::Right ? " RIGHT JOIN " : j.type == Join::Full ? " FULL JOIN "
                               : " CROSS JOIN ";
                if (j.type == Join::Right || j.type == Join::Full)
                    raiseOracleAt(ora::UnimplementedFeature, "unimplemented feature: RIGHT/FULL OUTER JOIN",
                                  j.table.pos);
                sql += kw + jsql;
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
        // Unique emitted aliases.
        for (size_t i = 0; i < scope.entries.size(); ++i)
            for (size_t k = 0; k < i; ++k)
                if (equalsNoCase(scope.entries[i].emitAlias, scope.entries[k].emitAlias)) {
                    if (scope.entries[i].refName.empty() || !scope.entries[i].fullName.empty()) {
                        std::string old = quoteIdentifier(scope.entries[i].emitAlias);
                        scope.entries[i].emitAlias += "$" + std::to_string(++aliasCounter_);
                        std::string& s = fromSql[i];
                        auto pos = s.rfind(" AS " + old);
                        if (pos != std::string::npos)
                            s = s.substr(0, pos) + " AS " + quoteIdentifier(scope.entries[i].emitAlias);
                    } else {
                        raiseOracleAt(ora::ColumnAmbiguous,
                                      "table alias used twice: " + scope.entries[i].emitAlias, q.pos);
                    }
                }

        // WHERE: ROWNUM limits and (+) joins come out of it.
        std::vector<const Expr*> parts;
        conjuncts(q.where.get(), parts);
        std::vector<const Expr*> remaining;
        std::map<int, std::vector<const Expr*>> outerConditions;
        std::map<int, std::set<int>> outerDeps;
        for (const Expr* c : parts) {
            if (auto l = rownumLimit(*c, scope)) {
                if (!q.groupBy.empty() || q.distinct || hasAggregate(q))
                    raiseOracleAt(ora::UnimplementedFeature,
                                  "unimplemented feature: ROWNUM with grouping or DISTINCT", c->pos);
                limit = limit.empty() ? *l : "MIN(" + limit + ", " + *l + ")";
                continue;
            }
            if (mentionsRownum(*c))
                raiseOracleAt(ora::UnimplementedFeature, "unimplemented feature: this use of ROWNUM", c->pos);
            std::vector<const Expr*> names;
            bool hasOr = false;
            collectNames(*c, names, hasOr);
            int optional = -1;
            std::set<int> deps;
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
            if (optional < 0) {
                remaining.push_back(c);
                continue;
            }
            if (ansiJoins)
                raiseOracleAt(25156, "old style outer join (+) cannot be used with ANSI joins", c->pos);
            if (hasOr)
                raiseOracleAt(1719, "outer join operator (+) not allowed in operand of OR or IN", c->pos);
            if (deps.count(optional))
                raiseOracleAt(1416, "two tables cannot be outer-joined to each other", c->pos);
            outerConditions[optional].push_back(c);
            outerDeps[optional].insert(deps.begin(), deps.end());
        }

        std::string from;
        if (outerConditions.empty()) {
            for (size_t i = 0; i < fromSql.size(); ++i) from += (i ? ", " : "") + fromSql[i];
        } else {
            // Inner tables first in their order, then each outer-joined table
            // once every table its conditions name is placed.
            std::vector<bool> placed(scope.entries.size(), false);
            for (size_t i = 0; i < scope.entries.size(); ++i) {
                if (outerConditions.count(static_cast<int>(i))) continue;
                from += (from.empty() ? "" : ", ") + fromSql[i];
                placed[i] = true;
            }
            size_t pending = outerConditions.size();
            while (pending > 0) {
                bool progress = false;
                for (auto& [idx, conds] : outerConditions) {
                    if (placed[idx]) continue;
                    bool ready = true;
                    for (int d : outerDeps[idx])
                        if (!placed[d]) ready = false;
                    if (!ready) continue;
                    scope.allowOuterJoin = true;
                    std::string on;
                    for (size_t k = 0; k < conds.size(); ++k)
                        on += (k ? " AND " : "") + expr(*conds[k], scope).sql;
                    scope.allowOuterJoin = false;
                    if (from.empty()) {
                        // Every table is outer-joined: Oracle joins the first to nothing.
                        from = fromSql[idx];
                        remaining.insert(remaining.end(), conds.begin(), conds.end());
                    } else {
                        from += " LEFT JOIN " + fromSql[idx] + " ON " + on;
                    }
                    placed[idx] = true;
                    --pending;
                    progress = true;
                }
                if (!progress)
                    raiseOracleAt(1416, "two tables cannot be outer-joined to each other", q.pos);
            }
        }

        // Select list.
        QueryResult result;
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
                    items += (items.empty() ? "" : ", ") + quoteIdentifier(e->emitAlias) + ".*";
                    if (!e->columnsKnown) {
                        ColumnInfo unknown;
                        unknown.name = "*";
                        result.columns.push_back(unknown);
                    }
                    for (const ColumnInfo& c : e->columns) result.columns.push_back(c);
                }
                continue;
            }
            if (isRownum(x)) {
                ColumnInfo c = typeOf(ColumnType::Number);
                c.name = item.alias ? item.alias->text : "ROWNUM";
                items += (items.empty() ? "" : ", ") + std::string("ROW_NUMBER() OVER () AS ") +
                         quoteIdentifier(c.name);
                result.columns.push_back(c);
                continue;
            }
            Typed v = expr(x, scope);
            ColumnInfo c = v.type;
            if (item.alias) c.name = item.alias->text;
            else if (x.kind == ExprKind::Name && !v.type.column.empty()) c.name = v.type.name;
            else if (x.kind == ExprKind::Name) c.name = x.name.back().text;
            else c.name = x.sourceText;
            items += (items.empty() ? "" : ", ") + v.sql + " AS " + quoteIdentifier(c.name);
            result.columns.push_back(c);
        }

        std::string sql = std::string("SELECT ") + (q.distinct ? "DISTINCT " : "") + items;
        sql += " FROM " + from;
        if (!remaining.empty()) {
            sql += " WHERE ";
            for (size_t i = 0; i < remaining.size(); ++i)
                sql += (i ? " AND " : "") + expr(*remaining[i], scope).sql;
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
            if (afterLimit) {
                // OFFSET 0 keeps SQLite from flattening the limited rows
                // into the sorted query (which would sort before limiting).
                sql = "SELECT * FROM (" + sql + " LIMIT " + limit + " OFFSET 0) ORDER BY " + *afterLimit;
                limit.clear();
            } else {
                scope.selectColumns = &result.columns;
                sql += " ORDER BY " + orderList(*orderBy, scope, true);
                scope.selectColumns = nullptr;
            }
        }
        result.sql = std::move(sql);
        return result;
    }

    static bool exprHasAggregate(const Expr& e) {
        if (e.kind == ExprKind::Function && e.name.size() == 1 && !e.over) {
            const std::string& f = e.name[0].text;
            if (f == "COUNT" || f == "SUM" || f == "AVG" || f == "MIN" || f == "MAX" || f == "LISTAGG") return true;
        }
        if (e.kind == ExprKind::SubSelect || e.kind == ExprKind::Exists || e.kind == ExprKind::InSelect)
            return false;
        for (const ExprPtr& a : e.args)
            if (a && exprHasAggregate(*a)) return true;
        return false;
    }

    static bool hasAggregate(const QueryBlock& q) {
        for (const SelectItem& i : q.items)
            if (exprHasAggregate(*i.expr)) return true;
        return false;
    }

    // The index of the FROM entry a column reference belongs to, -1 if none
    // (or it belongs to an enclosing query).
    int entryOf(const Expr& n, Scope& scope) {
        if (n.name.size() == 1) {
            for (const ScopeEntry& e : scope.entries)
                for (const ColumnInfo& c : e.columns)
                    if (nameMatches(c.name, false, n.name[0])) return e.index;
            return -1;
        }
        Name qualifier(n.name.begin(), n.name.end() - 1);
        for (const ScopeEntry& e : scope.entries) {
            if (qualifier.size() == 1 && !e.refName.empty() && nameMatches(e.refName, e.refQuoted, qualifier[0]))
                return e.index;
            if (qualifier.size() == 2 && !e.fullName.empty() && equalsNoCase(e.fullName, storedName(qualifier)))
                return e.index;
        }
        return -1;
    }

    // ---- DML ---------------------------------------------------------------
    struct Target {
        std::string stored;
        std::shared_ptr<const CatalogueTable> table;
        Scope scope;
    };

    void target(const TableRef& ref, Target& t) {
        std::string sql;
        ScopeEntry e = makeEntry(ref, t.scope, nullptr, sql);
        t.stored = e.tableName;
        t.table = ctx_.catalogue->table(ctx_.db, t.stored);
        e.index = 0;
        t.scope.entries.push_back(std::move(e));
    }

    const ColumnInfo* targetColumn(const Target& t, const Identifier& col) {
        const ColumnInfo* c = t.table ? t.table->find(col.text, col.quoted) : nullptr;
        if (!c && t.table)
            raiseOracleAt(ora::InvalidIdentifier, "\"" + col.text + "\": invalid identifier", col.pos);
        return c;
    }

    // A value stored into a column: converted as Oracle converts it, and
    // checked against the column's size (ORA-12899) or precision (ORA-01438),
    // numbers rounded to the column's scale, dates to the second.
    Typed assignValue(Typed v, const ColumnInfo* column) {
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
                            std::to_string(std::max(column->scale, 0)) + ", " + name + ")";
                break;
            case ColumnType::Text:
                if (column->size > 0)
                    v.sql = "ORA_COLUMN_TEXT(" + v.sql + ", " + std::to_string(column->size) + ", " + name + ")";
                break;
            case ColumnType::Date: v.sql = "ORA_COLUMN_DATE(" + v.sql + ")"; break;
            default: break;
        }
        return v;
    }

    std::string insert(const Insert& ins) {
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
            return sql + " " + q.sql;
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

    std::string update(const Update& up) {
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

    std::string del(const Delete& d) {
        Target t;
        target(d.table, t);
        const ScopeEntry& e = t.scope.entries[0];
        std::string sql = "DELETE FROM " + quoteIdentifier(t.stored) + " AS " + quoteIdentifier(e.emitAlias);
        if (d.where) sql += " WHERE " + expr(*d.where, t.scope).sql;
        return sql;
    }

    // ---- DDL ---------------------------------------------------------------
    std::string columnDef(const ColumnDef& c, Scope& tableScope, const std::string& table) {
        std::string sql = quoteIdentifier(c.name.text) + " " + c.type.declared;
        if (c.defaultValue) {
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

    std::string referencedTable(const Name& name) {
        std::string stored;
        resolveTable(name, stored);
        return stored;
    }

    static std::string identifierList(const std::vector<Identifier>& ids) {
        std::string out;
        for (size_t i = 0; i < ids.size(); ++i) out += (i ? ", " : "") + quoteIdentifier(ids[i].text);
        return out;
    }

    // A CHECK condition over the row's columns (named without a table).
    std::string checkExpr(const Expr& e, Scope& tableScope, const std::string& table) {
        std::string c = expr(e, tableScope).sql;
        std::string prefix = quoteIdentifier(table) + ".";
        for (size_t p; (p = c.find(prefix)) != std::string::npos;) c.erase(p, prefix.size());
        return c;
    }

    void createTable(const CreateTable& ct, Translation& t) {
        std::string name = qualifiedObjectName(ct.name);
        if (ct.asSelect) {
            QueryResult q = select(*ct.asSelect, nullptr);
            std::string cols;
            for (size_t i = 0; i < q.columns.size(); ++i) {
                const ColumnInfo& c = q.columns[i];
                cols += (i ? ", " : "") + quoteIdentifier(c.name) + " " + declaredFor(c);
            }
            t.script.push_back("CREATE TABLE " + quoteIdentifier(name) + " (" + cols + ")");
            t.script.push_back("INSERT INTO " + quoteIdentifier(name) + " " + q.sql);
            return;
        }
        if (ct.temporary && !ct.preserveRows)
            raiseOracleAt(ora::UnimplementedFeature,
                          "unimplemented feature: GLOBAL TEMPORARY TABLE without ON COMMIT PRESERVE ROWS",
                          ct.name[0].pos);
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
        for (const TableConstraint& tc : ct.constraints) {
            sql += ", ";
            if (tc.name) sql += "CONSTRAINT " + quoteIdentifier(tc.name->text) + " ";
            switch (tc.kind) {
                case TableConstraint::PrimaryKey: sql += "PRIMARY KEY (" + identifierList(tc.columns) + ")"; break;
                case TableConstraint::Unique: sql += "UNIQUE (" + identifierList(tc.columns) + ")"; break;
                case TableConstraint::ForeignKey:
                    sql += "FOREIGN KEY (" + identifierList(tc.columns) + ") REFERENCES " +
                           quoteIdentifier(referencedTable(tc.references));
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
            // Each session makes its own copy when it opens (or sees the
            // schema change): the one in the file stays empty.
            t.script.push_back(std::string("CREATE TABLE IF NOT EXISTS \"") + kTemporaryTablesTable +
                               "\" (NAME TEXT PRIMARY KEY)");
            t.script.push_back(std::string("INSERT INTO \"") + kTemporaryTablesTable + "\" (NAME) VALUES (" +
                               quoteLiteral(name) + ")");
        }
    }

    static std::string declaredFor(const ColumnInfo& c) {
        switch (c.type) {
            case ColumnType::Date: return "DATE";
            case ColumnType::Integer: return c.precision > 0 ? "NUMBER(" + std::to_string(c.precision) + ")" : "INTEGER";
            case ColumnType::Number:
                if (c.precision > 0)
                    return "NUMBER(" + std::to_string(c.precision) + "," + std::to_string(std::max(c.scale, 0)) + ")";
                return "NUMBER";
            case ColumnType::Text: return c.size > 0 ? "VARCHAR2(" + std::to_string(c.size) + ")" : "VARCHAR2(4000)";
            case ColumnType::Blob: return "BLOB";
            default: return "";
        }
    }

    void createView(const CreateView& cv, Translation& t) {
        std::string name = qualifiedObjectName(cv.name);
        QueryResult q = select(*cv.select, nullptr);
        if (!cv.columns.empty()) {
            if (cv.columns.size() != q.columns.size())
                raiseOracleAt(1730, "invalid number of column names specified", cv.name[0].pos);
            for (size_t i = 0; i < q.columns.size(); ++i) q.columns[i].name = cv.columns[i].text;
        }
        if (cv.orReplace) t.script.push_back("DROP VIEW IF EXISTS " + quoteIdentifier(name));
        std::string sql = "CREATE VIEW " + quoteIdentifier(name);
        if (!cv.columns.empty()) sql += " (" + identifierList(cv.columns) + ")";
        t.script.push_back(sql + " AS " + q.sql);
        t.script.push_back(std::string("DELETE FROM \"") + kViewColumnsTable + "\" WHERE VIEW_NAME = " +
                           quoteLiteral(name));
        for (size_t i = 0; i < q.columns.size(); ++i) {
            const ColumnInfo& c = q.columns[i];
            t.script.push_back(std::string("INSERT INTO \"") + kViewColumnsTable +
                               "\" (VIEW_NAME, POSITION, NAME, TYPE, PRECISION_, SCALE_, SIZE_) VALUES (" +
                               quoteLiteral(name) + ", " + std::to_string(i) + ", " + quoteLiteral(c.name) +
                               ", " + std::to_string(static_cast<int>(c.type)) + ", " +
                               std::to_string(c.precision) + ", " + std::to_string(c.scale) + ", " +
                               std::to_string(c.size) + ")");
        }
    }

    void createIndex(const CreateIndex& ci, Translation& t) {
        std::string name = qualifiedObjectName(ci.name);
        Target target;
        TableRef ref;
        ref.name = ci.table;
        ref.pos = ci.table[0].pos;
        this->target(ref, target);
        std::string sql = std::string("CREATE ") + (ci.unique ? "UNIQUE " : "") + "INDEX " +
                          quoteIdentifier(name) + " ON " + quoteIdentifier(target.stored) + " (";
        for (size_t i = 0; i < ci.columns.size(); ++i) {
            const Expr& x = *ci.columns[i].expr;
            if (x.kind != ExprKind::Name || x.name.size() != 1)
                raiseOracleAt(ora::UnimplementedFeature, "unimplemented feature: function-based index", x.pos);
            const ColumnInfo* c = targetColumn(target, x.name[0]);
            sql += (i ? ", " : "") + quoteIdentifier(c ? c->name : x.name[0].text) +
                   (ci.columns[i].descending ? " DESC" : "");
        }
        t.script.push_back(sql + ")");
    }

    void alterTableAdd(const AlterTableAdd& al, Translation& t) {
        Target target;
        TableRef ref;
        ref.name = al.table;
        ref.pos = al.table[0].pos;
        this->target(ref, target);
        for (const ColumnDef& c : al.columns)
            t.script.push_back("ALTER TABLE " + quoteIdentifier(target.stored) + " ADD COLUMN " +
                               columnDef(c, target.scope, target.scope.entries[0].emitAlias));
    }

    void drop(const Drop& d, Translation& t) {
        std::string name = qualifiedObjectName(d.name);
        switch (d.kind) {
            case Drop::Table: {
                std::string stored;
                resolveTable(d.name, stored);
                t.script.push_back("DROP TABLE " + quoteIdentifier(stored));
                break;
            }
            case Drop::View: {
                std::string stored;
                resolveTable(d.name, stored);
                t.script.push_back("DROP VIEW " + quoteIdentifier(stored));
                t.script.push_back(std::string("DELETE FROM \"") + kViewColumnsTable + "\" WHERE VIEW_NAME = " +
                                   quoteLiteral(stored));
                break;
            }
            case Drop::Index: t.script.push_back("DROP INDEX " + quoteIdentifier(name)); break;
            case Drop::Sequence:
                t.sequenceAction = Translation::SequenceAction::Drop;
                t.sequenceName = resolveSequence(d.name, d.name[0].pos);
                break;
        }
    }
};

}  // namespace

Translation translateStatement(const ast::Statement& statement, const std::vector<std::string>& parameters,
                               EmitContext& context) {
    Emitter emitter(context, parameters);
    Translation t = emitter.statement(statement);
    t.slots = emitter.takeSlots();
    t.parameterNames = parameters;
    return t;
}

Translation translateQuery(const Select& query, const std::vector<std::string>& parameters,
                           EmitContext& context) {
    Emitter emitter(context, parameters);
    Translation t = emitter.query(query);
    t.slots = emitter.takeSlots();
    t.parameterNames = parameters;
    return t;
}

Translation translateExpression(const Expr& expression, const std::vector<std::string>& parameters,
                                EmitContext& context) {
    Emitter emitter(context, parameters);
    Translation t = emitter.expressionQuery(expression);
    t.slots = emitter.takeSlots();
    t.parameterNames = parameters;
    return t;
}

}  // namespace quelm::sql
