// Expressions: literals, parameters, operators, CASE, CAST, predicates and
// sub-queries, with the types Oracle gives them and its implicit
// conversions (a text compared with or stored into a number or a date is
// converted; a date used as text takes the session's date format). Calls go
// to the built-in functions or to the host programs.
#include <algorithm>
#include <cstdio>
#include <optional>
#include <string_view>

#include "platform/core/exceptions.h"
#include "platform/sql/emitter_internal.h"
#include "platform/sql/number_storage.h"
#include "platform/sql/oracle_format.h"

namespace quelm::sql::emit {

using namespace ast;

namespace {

// A day count as a REAL literal of the emitted text.
std::string formatReal(double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    std::string s = buf;
    if (s.find_first_of(".eEn") == std::string::npos) s += ".0";
    return s;
}

// NUMBER arithmetic goes through the decimal functions (ORA_ADD, ORA_SUB,
// ORA_MUL), also between two integers (SQLite's own turns a result beyond 64
// bits into a double), except on dates (day counts, whose time of day a
// decimal rounding could move).
bool decimalArithmetic(ColumnType a, ColumnType b, ColumnType result) {
    return result != ColumnType::Date && a != ColumnType::Date && b != ColumnType::Date;
}

// A result of NUMBER arithmetic; a whole one may be wide beyond 64 bits.
Typed arithmeticResult(std::string sql, ColumnType result) {
    Typed t{std::move(sql), typeOf(result)};
    t.mayLeave64Bits = result == ColumnType::Integer;
    return t;
}

void flattenConcat(const Expr& e, std::vector<const Expr*>& out) {
    if (e.kind == ExprKind::Binary && e.text == "||") {
        flattenConcat(*e.args[0], out);
        flattenConcat(*e.args[1], out);
    } else {
        out.push_back(&e);
    }
}

}  // namespace

void Emitter::expectType(const Typed& param, const ColumnInfo& other) {
    if (!param.isParameter || param.slot < 0) return;
    ParameterSlot& s = slots_[param.slot];
    if (s.expected == ColumnType::Unknown) s.expected = other.type;
}

// Oracle converts a text compared with or stored into a number or a date,
// a literal, a column or an expression alike.
Typed Emitter::coerce(Typed v, ColumnType target) {
    if (v.isParameter || v.type.type != ColumnType::Text) {
        if (target == ColumnType::Text && v.type.type == ColumnType::Date && !v.isParameter) {
            v.sql = "ORA_TO_CHAR(" + v.sql + ", NULL, 'D', NULL)";
            v.type = typeOf(ColumnType::Text);
        }
        return v;
    }
    if (target == ColumnType::Date) {
        v.sql = "ORA_TO_DATE(" + v.sql + ", NULL, NULL)";
        v.type = typeOf(ColumnType::Date);
    } else if (isNumeric(target)) {
        v.sql = "ORA_TO_NUMBER(" + v.sql + ", NULL, NULL)";
        v.type = typeOf(ColumnType::Number);
    }
    return v;
}

Typed Emitter::converted(Typed v, ColumnType target) {
    if (target == ColumnType::Text && !v.isParameter && (isNumeric(v.type.type) || v.type.type == ColumnType::Date)) {
        v.sql = "ORA_TO_CHAR(" + v.sql + ", NULL, " + kindLetter(v.type.type) + ", NULL)";
        v.type = typeOf(ColumnType::Text);
        return v;
    }
    return coerce(std::move(v), target);
}

void Emitter::comparable(Typed& a, Typed& b) {
    expectType(a, b.type);
    expectType(b, a.type);
    a = withExpectedType(std::move(a));
    b = withExpectedType(std::move(b));
    if (a.type.type == ColumnType::Text) a = coerce(std::move(a), b.type.type);
    else if (b.type.type == ColumnType::Text) b = coerce(std::move(b), a.type.type);
}

Typed Emitter::expr(const Expr& e, Scope& scope) {
    switch (e.kind) {
        case ExprKind::Null: return Typed{"NULL", typeOf(ColumnType::Unknown), false, -1, true};
        case ExprKind::Number: return number(e);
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
                Typed t = a;
                t.isParameter = false;
                t.slot = -1;
                // A wide number is negated exactly (SQLite's minus knows no BLOB).
                t.sql = mayBeWide(a) ? "ORA_SUB(0, " + a.sql + ")" : "(-" + a.sql + ")";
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
            const Typed value = expr(*e.args[0], scope);
            Typed lo = expr(*e.args[1], scope);
            Typed hi = expr(*e.args[2], scope);
            // v BETWEEN lo AND hi is v >= lo AND v <= hi, each compared in its own type.
            Typed v = value, againstHi = value;
            comparable(v, lo);
            comparable(againstHi, hi);
            if (againstHi.sql != v.sql || againstHi.type.type != v.type.type)
                return Typed{std::string("(") + (e.negated ? "NOT " : "") + "(" + comparison(v, ">=", lo) + " AND " +
                                 comparison(againstHi, "<=", hi) + "))",
                             typeOf(ColumnType::Integer)};
            std::string sv = v.sql, slo = lo.sql, shi = hi.sql;
            if (mayBeWide(v) || ((mayBeWide(lo) || mayBeWide(hi)) && (!isConstant(lo) || !isConstant(hi)))) {
                // Ordered on the sort keys, as comparison() does.
                sv = sortKey(sv);
                slo = sortKey(slo);
                shi = sortKey(shi);
            } else if (mayBeWide(lo) || mayBeWide(hi)) {
                // A constant bound that may be wide: each side as comparison() orders it.
                return Typed{std::string("(") + (e.negated ? "NOT " : "") + "(" + comparison(v, ">=", lo) +
                                 " AND " + comparison(v, "<=", hi) + "))",
                             typeOf(ColumnType::Integer)};
            }
            return Typed{"(" + sv + (e.negated ? " NOT" : "") + " BETWEEN " + slo + " AND " + shi + ")",
                         typeOf(ColumnType::Integer)};
        }
        case ExprKind::InList: {
            // v IN (a, b) is v = a OR v = b, each compared in its own type:
            // one list when v takes one type against every item.
            const Typed value = expr(*e.args[0], scope);
            std::vector<std::pair<Typed, Typed>> pairs;
            bool oneType = true;
            for (size_t i = 1; i < e.args.size(); ++i) {
                Typed v = value;
                Typed item = expr(*e.args[i], scope);
                comparable(v, item);
                oneType = oneType && (pairs.empty() || v.sql == pairs.front().first.sql);
                pairs.emplace_back(std::move(v), std::move(item));
            }
            std::string out;
            for (const auto& [v, item] : pairs) {
                if (oneType)
                    out += (out.empty() ? "(" + v.sql + (e.negated ? " NOT IN (" : " IN (") : ", ") + item.sql;
                else
                    out += (out.empty() ? std::string(e.negated ? "(NOT (" : "((") : " OR ") + "(" + v.sql + " = " +
                           item.sql + ")";
            }
            return Typed{out + "))", typeOf(ColumnType::Integer)};
        }
        case ExprKind::InSelect: {
            Typed v = expr(*e.args[0], scope);
            QueryResult q = select(*e.select, &scope);
            if (!q.columns.empty()) {
                expectType(v, q.columns[0]);
                // A text against a query of numbers or dates is converted,
                // and so is a query of texts against a number or a date.
                if (q.columns.size() == 1) {
                    v = coerce(std::move(v), q.columns[0].type);
                    if (!v.isParameter && q.columns[0].type == ColumnType::Text &&
                        (isNumeric(v.type.type) || v.type.type == ColumnType::Date)) {
                        const Typed value{"\"ORA$IN\".\"VALUE\"", q.columns[0]};
                        q.sql = "WITH \"ORA$IN\"(\"VALUE\") AS (" + q.sql + ") SELECT " +
                                coerce(value, v.type.type).sql + " FROM \"ORA$IN\"";
                    }
                }
            }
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

Typed Emitter::number(const Expr& e) {
    // The literal's exact value: its form decides the text SQLite is given.
    NlsSettings dot;
    dot.decimalCharacter = '.';
    dot.groupCharacter = ',';
    OracleNumber n;
    try {
        n = parseNumber(e.text, nullptr, dot);
    } catch (const EDatabaseError& error) {
        raiseOracleAt(error.code(), error.code() == 1426 ? "numeric overflow" : "invalid number", e.pos);
    }
    Typed t;
    t.isLiteral = true;
    const bool integral = e.text.find_first_of(".eE") == std::string::npos;
    t.type = typeOf(integral && n.isInteger ? ColumnType::Integer : ColumnType::Number);
    t.narrow = !n.isWide;
    // SQLite reads the literal's own text as before; a number it would not
    // read as it is (a wide one, 0 for one below 1E-130, a whole one past
    // 2^53 written with a point) is written in its form.
    const bool zero = n.isInteger ? n.integer == 0 : !n.isWide && n.real == 0;
    const bool underflow = zero && e.text.find_first_of("123456789") != std::string::npos;
    t.sql = n.isWide || underflow || integral != n.isInteger ? numberLiteral(n) : e.text;
    return t;
}

Typed Emitter::withExpectedType(Typed v) const {
    if (v.isParameter && v.slot >= 0) v.type = typeOf(slots_[v.slot].expected);
    return v;
}

namespace {

// x op y as y op' x.
std::string flipped(const std::string& op) {
    if (op == "<") return ">";
    if (op == "<=") return ">=";
    if (op == ">") return "<";
    if (op == ">=") return "<=";
    return op;
}

// x op c of a value x that cannot be wide and a constant c that may be,
// exactly: the doubles just below and just above c (ORA_BOUND) narrow the
// rows (x keeps its index), and the sort keys decide for the values between
// them. x < c holds of every x below the double under c and of none from
// the double over c on.
std::string boundedComparison(const std::string& x, const std::string& op, const std::string& c) {
    const bool below = op[0] == '<';
    const std::string necessary = "ORA_BOUND(" + c + ", " + (below ? "1" : "-1") + ")";
    const std::string sufficient = "ORA_BOUND(" + c + ", " + (below ? "-1" : "1") + ")";
    return "(" + x + " " + op + " " + necessary + " AND (" + x + " " + op + " " + sufficient + " OR " + sortKey(x) +
           " " + op + " " + sortKey(c) + "))";
}

}  // namespace

std::string Emitter::comparison(Typed a, const std::string& op, Typed b) {
    a = withExpectedType(a);
    b = withExpectedType(b);
    const bool ordering = op != "=" && op != "<>";
    // Equal numbers have one form (oracle_number.h): SQLite's = holds.
    const bool wa = mayBeWide(a), wb = mayBeWide(b);
    if (!ordering || (!wa && !wb)) return "(" + a.sql + " " + op + " " + b.sql + ")";
    if (!wb && isConstant(a)) return boundedComparison(b.sql, flipped(op), a.sql);
    if (!wa && isConstant(b)) return boundedComparison(a.sql, op, b.sql);
    return "(" + sortKey(a.sql) + " " + op + " " + sortKey(b.sql) + ")";
}

// A value used as text: dates take the session's date format.
std::string Emitter::textOf(const Typed& v) {
    if (v.type.type == ColumnType::Date && !v.isParameter)
        return "ORA_TO_CHAR(" + v.sql + ", NULL, 'D', NULL)";
    return v.sql;
}

Typed Emitter::binary(const Expr& e, Scope& scope) {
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
        comparable(a, b);
        return Typed{comparison(a, op, b), typeOf(ColumnType::Integer)};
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
        if (decimalArithmetic(ta, tb, result))
            return arithmeticResult((op == "+" ? "ORA_ADD(" : "ORA_SUB(") + a.sql + ", " + b.sql + ")", result);
        // Day counts and integers: SQLite's own arithmetic.
        return Typed{"(" + approximated(a) + " " + op + " " + approximated(b) + ")", typeOf(result)};
    }
    if (op == "*") {
        result = (ta == ColumnType::Integer && tb == ColumnType::Integer) ? ColumnType::Integer
                                                                       : ColumnType::Number;
        if (decimalArithmetic(ta, tb, result)) return arithmeticResult("ORA_MUL(" + a.sql + ", " + b.sql + ")", result);
        return Typed{"(" + a.sql + " * " + b.sql + ")", typeOf(result)};
    }
    if (op == "/") return Typed{"ORA_DIV(" + a.sql + ", " + b.sql + ")", typeOf(ColumnType::Number)};
    raiseOracleAt(ora::InvalidSqlStatement, "unknown operator " + op, e.pos);
}

namespace {

// The kind of value Oracle names in ORA-00932; nullptr when not known here
// (a parameter, NULL, a value of no known type).
const char* kindName(const Typed& v) {
    if (v.isParameter) return nullptr;
    switch (v.type.type) {
        case ColumnType::Integer:
        case ColumnType::Number: return "NUMBER";
        case ColumnType::Text: return "CHAR";
        case ColumnType::Date: return "DATE";
        default: return nullptr;
    }
}

// ORA-00932 when two values known here are of different kinds.
void requireSameKind(const Typed& expected, const Typed& got, const SourcePosition& pos) {
    const char* a = kindName(expected);
    const char* b = kindName(got);
    if (a && b && std::string_view(a) != b)
        raiseOracleAt(ora::InconsistentDatatypes,
                      std::string("inconsistent datatypes: expected ") + a + " got " + b, pos);
}

}  // namespace

Typed Emitter::caseExpr(const Expr& e, Scope& scope) {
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
            // A simple CASE compares without converting: its values are of one type.
            requireSameKind(*operand, c, cond->pos);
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

Typed Emitter::cast(const Expr& e, Scope& scope) {
    Typed v = expr(*e.args[0], scope);
    ColumnInfo info;
    std::string decl = e.typeName;
    if (e.precision >= 0)
        decl += "(" + std::to_string(e.precision) + (e.scale ? "," + std::to_string(*e.scale) : "") + ")";
    describeDeclaredType(decl, info);
    switch (info.type) {
        case ColumnType::Date:
            if (v.type.type == ColumnType::Text) return Typed{"ORA_TO_DATE(" + v.sql + ", NULL, NULL)", info};
            return Typed{v.sql, info};
        case ColumnType::Integer:
        case ColumnType::Number: {
            const std::string number = "ORA_TO_NUMBER(" + v.sql + ", NULL, NULL)";
            // NUMBER(p,s) keeps what a column of the type keeps (ORA-01438 past it).
            if (info.precision > 0)
                return Typed{"ORA_COLUMN_NUMBER(" + number + ", " + std::to_string(info.precision) + ", " +
                                 std::to_string(info.scale) + ", '')",
                             info};
            return Typed{number, info};
        }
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

std::string Emitter::windowClause(const WindowSpec& w, Scope& scope) {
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

Typed Emitter::function(const Expr& e, Scope& scope) {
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

}  // namespace quelm::sql::emit
