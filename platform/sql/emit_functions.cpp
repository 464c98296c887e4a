// Built-in functions: one table from an Oracle function's name to its
// translation. Plain calls (a SQLite or ORA_ function with a fixed result
// type) are rows of data; the others have a translator of their own. The
// table also tells the grouping aggregates (COUNT, SUM, ...) and the
// analytic functions, which need OVER, from the scalar ones.
#include <cstdlib>
#include <limits>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "platform/sql/emitter_internal.h"

namespace quelm::sql::emit {

using namespace ast;

namespace {

struct BuiltinFunction;
using Translator = Typed (*)(Emitter&, const BuiltinFunction&, const Expr&, Scope&);

struct BuiltinFunction {
    enum class Kind { Scalar, Aggregate, Analytic };
    Kind kind = Kind::Scalar;
    Translator translate = nullptr;
    // A plain call: the SQLite function, the number of arguments, the
    // result type and whether the first argument is used as text. For
    // aggregates and analytic functions: the result type (Unknown: the
    // argument's) and the number of arguments.
    const char* sqlName = nullptr;
    size_t minArgs = 0;
    size_t maxArgs = std::numeric_limits<size_t>::max();
    ColumnType result = ColumnType::Unknown;
    bool firstAsText = false;
};

constexpr size_t kAny = std::numeric_limits<size_t>::max();

// ORA-00909 unless the call has between min and max arguments.
void arity(const Expr& e, size_t min, size_t max) {
    if (e.args.size() < min || e.args.size() > max || e.countStar)
        raiseOracleAt(909, "invalid number of arguments for " + e.name[0].text, e.pos);
}

Typed call(const std::string& sqlName, const std::vector<Typed>& a, ColumnType type) {
    std::string out = sqlName + "(";
    for (size_t i = 0; i < a.size(); ++i) out += (i ? ", " : "") + a[i].sql;
    return Typed{out + ")", typeOf(type)};
}

// The type of a value without the column it came from.
ColumnInfo valueType(ColumnInfo type) {
    type.table.clear();
    type.column.clear();
    return type;
}

Typed plainCall(Emitter& em, const BuiltinFunction& f, const Expr& e, Scope& scope) {
    arity(e, f.minArgs, f.maxArgs);
    std::vector<Typed> a = em.arguments(e, scope);
    if (f.firstAsText) a[0].sql = em.textOf(a[0]);
    return call(f.sqlName, a, f.result);
}

// COUNT, SUM, ... and the analytic functions, with OVER when given.
Typed aggregateCall(Emitter& em, const BuiltinFunction& f, const Expr& e, Scope& scope) {
    const std::string& name = e.name[0].text;
    std::vector<Typed> a = em.arguments(e, scope);
    // MIN and MAX of numbers that may be wide: the least or greatest sort key.
    const bool byKey = (name == "MIN" || name == "MAX") && a.size() == 1 && mayBeWide(a[0]);
    if (byKey) a[0].sql = sortKey(a[0].sql);
    std::string out = std::string(f.sqlName ? f.sqlName : name.c_str()) + "(";
    if (e.countStar) out += "*";
    if (e.distinct) out += "DISTINCT ";
    for (size_t i = 0; i < a.size(); ++i) out += (i ? ", " : "") + a[i].sql;
    out += ")";
    if (e.over) out += em.windowClause(*e.over, scope);
    else if (f.kind == BuiltinFunction::Kind::Analytic)
        raiseOracleAt(ora::MissingExpression, "OVER expected after " + name, e.pos);
    if (byKey) out = "ORA_UNKEY(" + out + ")";
    ColumnInfo type;
    if (f.result != ColumnType::Unknown) type = typeOf(f.result);
    else if (!a.empty()) type = valueType(a[0].type);
    // A sum has as many digits as it takes.
    const bool sum = name == "SUM";
    if (sum && type.type == ColumnType::Number) {
        type.precision = 0;
        type.scale = -1;
    }
    if (a.size() < f.minArgs || a.size() > f.maxArgs)
        raiseOracleAt(909, "invalid number of arguments for " + name, e.pos);
    Typed t{out, type};
    t.mayLeave64Bits = (sum && type.type == ColumnType::Integer) || (byKey && a[0].mayLeave64Bits);
    return t;
}

Typed listagg(Emitter& em, const BuiltinFunction&, const Expr& e, Scope& scope) {
    if (e.args.empty() || e.args.size() > 2 || e.withinGroup.empty() || e.distinct)
        raiseOracleAt(909, "LISTAGG takes a value, an optional separator and WITHIN GROUP (ORDER BY ...)", e.pos);
    if (e.over) raiseOracleAt(ora::UnimplementedFeature, "unimplemented feature: LISTAGG with OVER", e.pos);
    std::vector<Typed> a = em.arguments(e, scope);
    std::string directions;
    std::string keys;
    for (const OrderItem& o : e.withinGroup) {
        bool nullsFirst = o.nullsFirst.value_or(o.descending);
        directions += std::string(o.descending ? "D" : "A") + (nullsFirst ? "F" : "L");
        keys += ", " + em.expr(*o.expr, scope).sql;
    }
    return Typed{"ORA_LISTAGG(" + em.textOf(a[0]) + ", " + (a.size() > 1 ? a[1].sql : "NULL") + ", " +
                     quoteLiteral(directions) + keys + ")",
                 typeOf(ColumnType::Text)};
}

Typed nvl(Emitter& em, const BuiltinFunction&, const Expr& e, Scope& scope) {
    arity(e, 2, 2);
    std::vector<Typed> a = em.arguments(e, scope);
    ColumnInfo type = valueType(a[0].type.type != ColumnType::Unknown ? a[0].type : a[1].type);
    // A bound value's type is known only when it is bound: an integer
    // default must not make a bound amount read as a whole number.
    if (a[0].isParameter && a[0].type.type == ColumnType::Unknown && a[1].type.type == ColumnType::Integer)
        type = typeOf(ColumnType::Number);
    em.expectType(a[1], a[0].type);
    Typed second = em.coerce(a[1], a[0].type.type);
    return Typed{"IFNULL(" + a[0].sql + ", " + second.sql + ")", type};
}

Typed nvl2(Emitter& em, const BuiltinFunction&, const Expr& e, Scope& scope) {
    arity(e, 3, 3);
    std::vector<Typed> a = em.arguments(e, scope);
    ColumnInfo type = valueType(a[1].type.type != ColumnType::Unknown ? a[1].type : a[2].type);
    return Typed{"(CASE WHEN " + a[0].sql + " IS NOT NULL THEN " + a[1].sql + " ELSE " + a[2].sql + " END)",
                 type};
}

// The type of a choice between values (DECODE, GREATEST): the first one's;
// among numbers a whole one only when every value is whole, and the first
// one's precision only when every value has it.
ColumnInfo choiceType(const std::vector<const Typed*>& values) {
    ColumnInfo type = valueType(values.front()->type);
    if (!isNumeric(type.type)) return type;
    for (const Typed* v : values) {
        const ColumnInfo& t = v->type;
        if (t.type == ColumnType::Unknown && v->isLiteral) continue;  // NULL
        if (t.type == type.type && t.precision == type.precision && t.scale == type.scale) continue;
        return typeOf(ColumnType::Number);
    }
    return type;
}

// DECODE(expr, search, result, ..., default): expr and each search value are
// compared in the type of the first search value (NULL matching NULL), each
// result converted to the type of the first result (text when that is
// NULL). A search value or a result is evaluated only when reached.
Typed decode(Emitter& em, const BuiltinFunction&, const Expr& e, Scope& scope) {
    if (e.args.size() < 3) raiseOracleAt(938, "not enough arguments for function DECODE", e.pos);
    std::vector<Typed> a = em.arguments(e, scope);
    const ColumnInfo searchType = a[1].type.type != ColumnType::Unknown ? a[1].type : a[0].type;
    em.expectType(a[0], searchType);
    em.expectType(a[1], a[0].type);
    const Typed value = em.converted(em.withExpectedType(a[0]), searchType.type);
    const ColumnType resultType =
        a[2].type.type == ColumnType::Unknown && a[2].isLiteral ? ColumnType::Text : a[2].type.type;
    std::vector<const Typed*> results;
    std::string out = "(CASE";
    size_t i = 1;
    for (; i + 1 < a.size(); i += 2) {
        em.expectType(a[i], searchType);
        const Typed search = em.converted(em.withExpectedType(a[i]), searchType.type);
        out += " WHEN " + value.sql + " IS " + search.sql + " THEN " + em.converted(a[i + 1], resultType).sql;
        results.push_back(&a[i + 1]);
    }
    if (i < a.size()) {
        out += " ELSE " + em.converted(a[i], resultType).sql;
        results.push_back(&a[i]);
    }
    const ColumnInfo type = resultType == a[2].type.type ? choiceType(results) : typeOf(resultType);
    return Typed{out + " END)", type};
}

Typed coalesce(Emitter& em, const BuiltinFunction&, const Expr& e, Scope& scope) {
    std::vector<Typed> a = em.arguments(e, scope);
    if (a.size() < 2) raiseOracleAt(938, "not enough arguments for function COALESCE", e.pos);
    ColumnInfo type;
    for (const Typed& t : a)
        if (type.type == ColumnType::Unknown) type = t.type;
    type = valueType(type);
    Typed t = call("COALESCE", a, type.type);
    t.type = type;
    return t;
}

Typed nullif(Emitter& em, const BuiltinFunction&, const Expr& e, Scope& scope) {
    arity(e, 2, 2);
    std::vector<Typed> a = em.arguments(e, scope);
    return call("NULLIF", a, a[0].type.type);
}

// TRUNC and ROUND of a date (to a format) or a number (to decimals).
Typed truncOrRound(Emitter& em, const BuiltinFunction&, const Expr& e, Scope& scope) {
    const std::string& f = e.name[0].text;
    arity(e, 1, 2);
    std::vector<Typed> a = em.arguments(e, scope);
    ColumnType t = a[0].type.type;
    ColumnType result = t == ColumnType::Date                    ? ColumnType::Date
                        : (a.size() == 1 && isNumeric(t))        ? ColumnType::Integer
                        : t == ColumnType::Integer               ? ColumnType::Integer
                                                                 : ColumnType::Number;
    if (t == ColumnType::Unknown && a.size() == 2 && e.args[1]->kind == ExprKind::String) result = ColumnType::Date;
    std::string kind = result == ColumnType::Date ? "'D'" : kindLetter(t);
    Typed r{"ORA_" + f + "(" + a[0].sql + ", " + (a.size() > 1 ? a[1].sql : "NULL") + ", " + kind + ")",
            typeOf(result)};
    // The whole part of a number beyond 64 bits is wide.
    r.mayLeave64Bits = result == ColumnType::Integer && mayBeWide(a[0]);
    return r;
}

// CEIL and FLOOR: whole, and wide beyond 64 bits.
Typed wholePart(Emitter& em, const BuiltinFunction&, const Expr& e, Scope& scope) {
    arity(e, 1, 1);
    std::vector<Typed> a = em.arguments(e, scope);
    Typed t = call(std::string("ORA_") + e.name[0].text, a, ColumnType::Integer);
    t.mayLeave64Bits = mayBeWide(a[0]);
    return t;
}

// POWER: exact with a whole exponent (number_arithmetic.h).
Typed power(Emitter& em, const BuiltinFunction&, const Expr& e, Scope& scope) {
    arity(e, 2, 2);
    return call("ORA_POWER", em.arguments(e, scope), ColumnType::Number);
}

Typed mod(Emitter& em, const BuiltinFunction&, const Expr& e, Scope& scope) {
    arity(e, 2, 2);
    std::vector<Typed> a = em.arguments(e, scope);
    ColumnType t = a[0].type.type == ColumnType::Integer && a[1].type.type == ColumnType::Integer
                       ? ColumnType::Integer
                       : ColumnType::Number;
    return call("ORA_MOD", a, t);
}

Typed absoluteValue(Emitter& em, const BuiltinFunction&, const Expr& e, Scope& scope) {
    arity(e, 1, 1);
    std::vector<Typed> a = em.arguments(e, scope);
    const ColumnType type = isNumeric(a[0].type.type) ? a[0].type.type : ColumnType::Number;
    return call(mayBeWide(a[0]) ? "ORA_ABS" : "abs", a, type);
}

Typed signOf(Emitter& em, const BuiltinFunction&, const Expr& e, Scope& scope) {
    arity(e, 1, 1);
    std::vector<Typed> a = em.arguments(e, scope);
    return call(mayBeWide(a[0]) ? "ORA_SIGN" : "sign", a, ColumnType::Integer);
}

Typed toChar(Emitter& em, const BuiltinFunction&, const Expr& e, Scope& scope) {
    arity(e, 1, 3);
    std::vector<Typed> a = em.arguments(e, scope);
    std::string out = "ORA_TO_CHAR(" + a[0].sql + ", " + (a.size() > 1 ? a[1].sql : "NULL") + ", " +
                      kindLetter(a[0].type.type) + ", " + (a.size() > 2 ? a[2].sql : "NULL") + ")";
    return Typed{out, typeOf(ColumnType::Text)};
}

Typed toNumber(Emitter& em, const BuiltinFunction&, const Expr& e, Scope& scope) {
    arity(e, 1, 3);
    std::vector<Typed> a = em.arguments(e, scope);
    return Typed{"ORA_TO_NUMBER(" + a[0].sql + ", " + (a.size() > 1 ? a[1].sql : "NULL") + ", " +
                     (a.size() > 2 ? a[2].sql : "NULL") + ")",
                 typeOf(ColumnType::Number)};
}

Typed toDate(Emitter& em, const BuiltinFunction&, const Expr& e, Scope& scope) {
    arity(e, 1, 3);
    std::vector<Typed> a = em.arguments(e, scope);
    if (a[0].type.type == ColumnType::Date) return Typed{a[0].sql, typeOf(ColumnType::Date)};
    return Typed{"ORA_TO_DATE(" + a[0].sql + ", " + (a.size() > 1 ? a[1].sql : "NULL") + ", " +
                     (a.size() > 2 ? a[2].sql : "NULL") + ")",
                 typeOf(ColumnType::Date)};
}

// CONCAT(a, b) as ||: a NULL operand counts as empty text.
Typed concat(Emitter& em, const BuiltinFunction&, const Expr& e, Scope& scope) {
    arity(e, 2, 2);
    std::vector<Typed> a = em.arguments(e, scope);
    return Typed{"ORA_CONCAT(" + em.textOf(a[0]) + ", " + em.textOf(a[1]) + ")", typeOf(ColumnType::Text)};
}

// LPAD and RPAD: a literal length is the result's size.
Typed pad(Emitter& em, const BuiltinFunction&, const Expr& e, Scope& scope) {
    arity(e, 2, 3);
    std::vector<Typed> a = em.arguments(e, scope);
    a[0].sql = em.textOf(a[0]);
    Typed t = call("ORA_" + e.name[0].text, a, ColumnType::Text);
    if (e.args[1]->kind == ExprKind::Number) t.type.size = std::atoi(e.args[1]->text.c_str());
    return t;
}

// UPPER, LOWER and INITCAP keep the text's size.
Typed changeCase(Emitter& em, const BuiltinFunction&, const Expr& e, Scope& scope) {
    arity(e, 1, 1);
    std::vector<Typed> a = em.arguments(e, scope);
    a[0].sql = em.textOf(a[0]);
    Typed t = call("ORA_" + e.name[0].text, a, ColumnType::Text);
    t.type.size = a[0].type.size;
    return t;
}

// LTRIM and RTRIM (blanks unless a set is given).
Typed trimSide(Emitter& em, const BuiltinFunction&, const Expr& e, Scope& scope) {
    arity(e, 1, 2);
    std::vector<Typed> a = em.arguments(e, scope);
    return Typed{"ORA_TRIM(" + em.textOf(a[0]) + ", " + (a.size() > 1 ? a[1].sql : "' '") + ", " +
                     (e.name[0].text == "LTRIM" ? "'L'" : "'T'") + ")",
                 typeOf(ColumnType::Text)};
}

Typed replace(Emitter& em, const BuiltinFunction&, const Expr& e, Scope& scope) {
    arity(e, 2, 3);
    std::vector<Typed> a = em.arguments(e, scope);
    return Typed{"ORA_REPLACE(" + em.textOf(a[0]) + ", " + a[1].sql + ", " + (a.size() > 2 ? a[2].sql : "NULL") +
                     ")",
                 typeOf(ColumnType::Text)};
}

// GREATEST and LEAST compare in the first argument's type: each other one
// is converted to it (here when its type is known, else where the values
// are compared).
Typed greatestOrLeast(Emitter& em, const BuiltinFunction&, const Expr& e, Scope& scope) {
    const std::string& f = e.name[0].text;
    if (e.args.empty()) raiseOracleAt(938, "not enough arguments for function " + f, e.pos);
    std::vector<Typed> a = em.arguments(e, scope);
    if (a.size() == 1) return Typed{a[0].sql, valueType(a[0].type)};
    std::vector<const Typed*> values;
    for (size_t i = 0; i < a.size(); ++i) {
        if (i > 0) {
            em.expectType(a[i], a[0].type);
            a[i] = em.converted(em.withExpectedType(a[i]), a[0].type.type);
        }
        values.push_back(&a[i]);
    }
    const ColumnInfo type = choiceType(values);
    a.insert(a.begin(), Typed{f == "GREATEST" ? "1" : "0", {}});
    Typed t = call("ORA_GREATEST_LEAST", a, type.type);
    t.type = type;
    return t;
}

BuiltinFunction plain(const char* sqlName, size_t minArgs, size_t maxArgs, ColumnType result,
                      bool firstAsText = false) {
    return {BuiltinFunction::Kind::Scalar, plainCall, sqlName, minArgs, maxArgs, result, firstAsText};
}

BuiltinFunction own(Translator translate) { return {BuiltinFunction::Kind::Scalar, translate}; }

BuiltinFunction aggregate(ColumnType result, size_t minArgs = 0, size_t maxArgs = kAny,
                          const char* sqlName = nullptr) {
    return {BuiltinFunction::Kind::Aggregate, aggregateCall, sqlName, minArgs, maxArgs, result};
}

// SQRT, EXP, ...: computed in floating point (on the nearest doubles of
// wide numbers), kept as NUMBER keeps them.
Typed floatingCall(Emitter& em, const BuiltinFunction& f, const Expr& e, Scope& scope) {
    arity(e, f.minArgs, f.maxArgs);
    std::vector<Typed> a = em.arguments(e, scope);
    for (Typed& arg : a) arg.sql = approximated(arg);
    Typed t = call(f.sqlName, a, f.result);
    t.sql = "ORA_NUMBER(" + t.sql + ")";
    return t;
}

BuiltinFunction floating(const char* sqlName, size_t args) {
    return {BuiltinFunction::Kind::Scalar, floatingCall, sqlName, args, args, ColumnType::Number};
}

BuiltinFunction analytic(ColumnType result) {
    return {BuiltinFunction::Kind::Analytic, aggregateCall, nullptr, 0, kAny, result};
}

using C = ColumnType;

const std::unordered_map<std::string_view, BuiltinFunction>& builtins() {
    static const std::unordered_map<std::string_view, BuiltinFunction> table = {
        // Grouping aggregates (result Unknown: the argument's type).
        {"COUNT", aggregate(C::Integer)},
        {"SUM", aggregate(C::Unknown, 1, 1, "ORA_SUM")},
        {"AVG", aggregate(C::Number, 1, 1, "ORA_AVG")},
        {"MIN", aggregate(C::Unknown, 1, 1)},
        {"MAX", aggregate(C::Unknown, 1, 1)},
        {"LISTAGG", {BuiltinFunction::Kind::Aggregate, listagg}},
        // Analytic functions: OVER (...) is required.
        {"ROW_NUMBER", analytic(C::Integer)},
        {"RANK", analytic(C::Integer)},
        {"DENSE_RANK", analytic(C::Integer)},
        {"NTILE", analytic(C::Integer)},
        {"LAG", analytic(C::Unknown)},
        {"LEAD", analytic(C::Unknown)},
        {"FIRST_VALUE", analytic(C::Unknown)},
        {"LAST_VALUE", analytic(C::Unknown)},
        {"PERCENT_RANK", analytic(C::Number)},
        {"CUME_DIST", analytic(C::Number)},
        // NULL handling and choices.
        {"NVL", own(nvl)},
        {"NVL2", own(nvl2)},
        {"DECODE", own(decode)},
        {"COALESCE", own(coalesce)},
        {"NULLIF", own(nullif)},
        // Numbers.
        {"TRUNC", own(truncOrRound)},
        {"ROUND", own(truncOrRound)},
        {"CEIL", own(wholePart)},
        {"FLOOR", own(wholePart)},
        {"MOD", own(mod)},
        {"ABS", own(absoluteValue)},
        {"SIGN", own(signOf)},
        {"POWER", own(power)},
        {"SQRT", floating("sqrt", 1)},
        {"EXP", floating("exp", 1)},
        {"LN", floating("ln", 1)},
        {"LOG", floating("log", 2)},
        // Conversions.
        {"TO_CHAR", own(toChar)},
        {"TO_NUMBER", own(toNumber)},
        {"TO_DATE", own(toDate)},
        // Texts.
        {"CONCAT", own(concat)},
        {"INSTR", plain("ORA_INSTR", 2, 4, C::Integer, true)},
        {"SUBSTR", plain("ORA_SUBSTR", 2, 3, C::Text, true)},
        {"LENGTH", plain("ORA_LENGTH", 1, 1, C::Integer, true)},
        {"LPAD", own(pad)},
        {"RPAD", own(pad)},
        {"UPPER", own(changeCase)},
        {"LOWER", own(changeCase)},
        {"INITCAP", own(changeCase)},
        {"LTRIM", own(trimSide)},
        {"RTRIM", own(trimSide)},
        {"REPLACE", own(replace)},
        {"TRANSLATE", plain("ORA_TRANSLATE", 3, 3, C::Text, true)},
        {"CHR", plain("ORA_CHR", 1, 1, C::Text)},
        {"ASCII", plain("ORA_ASCII", 1, 1, C::Integer, true)},
        {"GREATEST", own(greatestOrLeast)},
        {"LEAST", own(greatestOrLeast)},
        // Dates.
        {"ADD_MONTHS", plain("ORA_ADD_MONTHS", 2, 2, C::Date)},
        {"LAST_DAY", plain("ORA_LAST_DAY", 1, 1, C::Date)},
        {"MONTHS_BETWEEN", plain("ORA_MONTHS_BETWEEN", 2, 2, C::Number)},
    };
    return table;
}

const BuiltinFunction* findBuiltin(const std::string& name) {
    const auto& table = builtins();
    auto it = table.find(name);
    return it == table.end() ? nullptr : &it->second;
}

}  // namespace

bool isAggregateFunction(const std::string& name) {
    const BuiltinFunction* f = findBuiltin(name);
    return f && f->kind == BuiltinFunction::Kind::Aggregate;
}

std::vector<Typed> Emitter::arguments(const Expr& e, Scope& scope) {
    std::vector<Typed> out;
    for (const ExprPtr& a : e.args) out.push_back(expr(*a, scope));
    return out;
}

std::optional<Typed> Emitter::builtin(const Expr& e, Scope& scope) {
    const std::string& name = e.name[0].text;
    const BuiltinFunction* f = findBuiltin(name);
    // Only aggregates and analytic functions take WITHIN GROUP or OVER (each
    // checks its own); any other name may not.
    if (!f || f->kind == BuiltinFunction::Kind::Scalar) {
        if (!e.withinGroup.empty()) raiseOracleAt(ora::GenericError, "WITHIN GROUP is not allowed for " + name, e.pos);
        if (e.over) raiseOracleAt(ora::GenericError, "OVER is not allowed for " + name, e.pos);
    }
    if (!f) return std::nullopt;
    return f->translate(*this, *f, e, scope);
}

}  // namespace quelm::sql::emit
