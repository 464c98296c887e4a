#pragma once
// Inside the emitter: the state of one translation (Emitter) and what its
// parts hand each other. Like a compiler's binder, its member functions are
// defined by concern:
//   emitter.cpp           the entry points and the statement dispatch
//   emit_names.cpp        name resolution: tables, sequences, columns, programs
//   emit_expressions.cpp  expressions, operators and Oracle's implicit conversions
//   emit_functions.cpp    built-in functions: one table from name to translation
//   emit_queries.cpp      SELECT: WITH, set operators, FROM, (+) outer joins, ROWNUM
//   emit_dml.cpp          INSERT, UPDATE, DELETE and values stored into columns
//   emit_ddl.cpp          CREATE, ALTER and DROP
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/sql/ast.h"
#include "platform/sql/catalogue.h"
#include "platform/sql/emitter.h"
#include "platform/sql/identifiers.h"
#include "platform/sql/translation.h"

namespace quelm::sql::emit {

// A piece of emitted SQLite text and what is known of its value.
struct Typed {
    std::string sql;
    ColumnInfo type;  // name unused; table/column set for plain column references
    bool isParameter = false;
    int slot = -1;
    bool isLiteral = false;
    bool narrow = false;  // a number literal of at most 15 digits (never wide)
    bool mayLeave64Bits = false;  // a whole result (of +, -, *, CEIL, SUM...) that may be wide beyond 64 bits
};

inline ColumnInfo typeOf(ColumnType t) {
    ColumnInfo c;
    c.type = t;
    return c;
}

inline bool isNumeric(ColumnType t) { return t == ColumnType::Integer || t == ColumnType::Number; }

// True when a value of the type may be a wide number (oracle_number.h),
// which SQLite's own ordering, negation and functions do not know: a NUMBER
// of no declared precision or of one above 15 (a column, a sum, a result of
// arithmetic, a bound value), a whole column of a precision above 18 (an
// INTEGER column is NUMBER(38)) and a whole result that may leave 64 bits.
// Whole columns of up to 18 digits, dates, texts, columns of a precision up
// to 15 and short literals never are.
inline bool mayBeWide(const ColumnInfo& type) {
    if (type.type == ColumnType::Integer) return type.precision > 18;
    return type.type == ColumnType::Number && (type.precision <= 0 || type.precision > 15);
}
// A value bound where a number is expected may be wide, where a whole one
// is expected too.
inline bool mayBeWide(const Typed& t) {
    return !t.narrow && (t.mayLeave64Bits || mayBeWide(t.type) || (t.isParameter && isNumeric(t.type.type)));
}

// A value the statement gives once (a literal or a bound value).
inline bool isConstant(const Typed& t) { return t.isLiteral || t.isParameter; }

// The value in a form SQLite's own ordering and arithmetic know: a wide
// number as its nearest double.
inline std::string approximated(const Typed& t) { return mayBeWide(t) ? "ORA_APPROX(" + t.sql + ")" : t.sql; }

// The value as a key that sorts as the number does.
inline std::string sortKey(const std::string& sql) { return "ORA_KEY(" + sql + ")"; }

// The kind argument of ORA_TO_CHAR, ORA_TRUNC and ORA_ROUND for a value type.
inline const char* kindLetter(ColumnType t) {
    switch (t) {
        case ColumnType::Date: return "'D'";
        case ColumnType::Integer:
        case ColumnType::Number: return "'N'";
        default: return "'?'";
    }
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

// The names a query block sees: its FROM entries, then the enclosing blocks'.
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

// The table a DML or DDL statement works on.
struct Target {
    std::string stored;
    std::shared_ptr<const CatalogueTable> table;
    Scope scope;
};

// The WHERE clause of a query block taken apart (emit_queries.cpp).
struct WhereParts;

// True when a stored name (have) is what an identifier of the text (want)
// names: exactly, or ignoring case when neither is quoted.
bool nameMatches(const std::string& have, bool haveQuoted, const ast::Identifier& want);

// The FROM entry qualified by q (an alias or a table name), in the scope or
// an enclosing one; null when none.
const ScopeEntry* findQualifier(const Scope& scope, const ast::Name& q);

// True for the grouping aggregates (COUNT, SUM, AVG, MIN, MAX, LISTAGG).
bool isAggregateFunction(const std::string& name);

class Emitter {
public:
    Emitter(EmitContext& ctx, const std::vector<std::string>& parameters);

    // ---- entry points (emitter.cpp) -----------------------------------------
    Translation statement(const ast::Statement& st);
    Translation query(const ast::Select& sel);
    Translation expressionQuery(const ast::Expr& e);
    std::vector<ParameterSlot> takeSlots() { return std::move(slots_); }

    // ---- name resolution (emit_names.cpp) -----------------------------------
    // The stored name of an object being created or dropped (at most SCHEMA.NAME).
    std::string qualifiedObjectName(const ast::Name& name);
    // Resolves a table reference to its stored name; ORA-00942 when absent.
    std::shared_ptr<const CatalogueTable> resolveTable(const ast::Name& name, std::string& stored);
    // The stored name of a sequence; ORA-02289 when absent.
    std::string resolveSequence(const ast::Name& name, const SourcePosition& pos);
    // The host program the name calls (fullName set to its registered name), or null.
    const HostProgramInfo* findProgram(const ast::Name& name, std::string& fullName);
    // The column of the scope (or an enclosing one) the identifier names;
    // ORA-00918 when two entries of one level have it.
    std::optional<ColumnHit> findColumn(const Scope& scope, const ast::Identifier& col,
                                        const SourcePosition& pos);
    // The index of the FROM entry a column reference belongs to, -1 if none
    // (or it belongs to an enclosing query).
    int entryOf(const ast::Expr& n, Scope& scope);
    // The scope entry of a FROM item (a table, a common table or a sub-query)
    // and its text in sql.
    ScopeEntry makeEntry(const ast::TableRef& ref, Scope& scope, Scope* outer, std::string& sql);
    Typed columnRef(const ScopeEntry& e, const ColumnInfo* c, const std::string& name);
    Typed variableRef(const std::string& key, ColumnType type);
    Typed hostCall(const std::string& fullName, const HostProgramInfo& info, const std::vector<Typed>& args,
                   const SourcePosition& pos);
    // A name in an expression: a column, SYSDATE/USER/ROWID, seq.NEXTVAL, a
    // PL/SQL variable or a host function without arguments.
    Typed nameExpr(const ast::Expr& e, Scope& scope);

    // ---- expressions (emit_expressions.cpp) ---------------------------------
    Typed expr(const ast::Expr& e, Scope& scope);
    // A parameter compared with or stored into a value takes that value's type.
    void expectType(const Typed& param, const ColumnInfo& other);
    // Oracle converts a text compared with or stored into a number or a date.
    Typed coerce(Typed v, ColumnType target);
    // v in the target type as Oracle converts it implicitly: a text to a
    // number or a date (coerce), a number or a date to text in the
    // session's formats (TO_CHAR without a model). A parameter is left to
    // its binding.
    Typed converted(Typed v, ColumnType target);
    // The two sides of a comparison in the one type Oracle compares them in:
    // a text (a literal, a column or an expression) against a number or a
    // date is converted to it (ORA-01722, ORA-018xx for a row whose text is
    // none); a parameter takes the other side's type and is converted when
    // it is bound.
    void comparable(Typed& a, Typed& b);
    // A value used as text: dates take the session's date format.
    std::string textOf(const Typed& v);
    // A parameter takes the type expected for it since it was emitted.
    Typed withExpectedType(Typed v) const;
    // a op b for a comparison operator (=, <>, <, >, <=, >=), exact on every
    // digit: SQLite's own where neither side may be wide; where the one that
    // may is given once, SQLite's against the doubles either side of it with
    // the sort keys deciding between them; else on the sort keys.
    std::string comparison(Typed a, const std::string& op, Typed b);
    Typed number(const ast::Expr& e);
    Typed binary(const ast::Expr& e, Scope& scope);
    Typed caseExpr(const ast::Expr& e, Scope& scope);
    Typed cast(const ast::Expr& e, Scope& scope);
    // A call: a built-in function or a host program.
    Typed function(const ast::Expr& e, Scope& scope);
    std::string windowClause(const ast::WindowSpec& w, Scope& scope);

    // ---- built-in functions (emit_functions.cpp) ----------------------------
    // The translation of a built-in function; nullopt when the name is none.
    std::optional<Typed> builtin(const ast::Expr& e, Scope& scope);
    // The call's arguments, translated in order.
    std::vector<Typed> arguments(const ast::Expr& e, Scope& scope);

    // ---- queries (emit_queries.cpp) -----------------------------------------
    QueryResult select(const ast::Select& sel, Scope* parent);
    QueryResult queryBlock(const ast::QueryBlock& q, Scope* parent, std::string& limit,
                           const std::vector<ast::OrderItem>* orderBy);
    std::string orderList(const std::vector<ast::OrderItem>& items, Scope& scope, bool allowAliases);
    // ROWNUM = 1, ROWNUM <= n, ROWNUM < n (either side): the LIMIT it gives.
    std::optional<std::string> rownumLimit(const ast::Expr& c, Scope& scope);
    // The FROM items of a block, each with its ANSI joins, entered in scope.
    std::vector<std::string> fromItems(const ast::QueryBlock& q, Scope& scope, Scope* parent, bool& ansiJoins);
    // Enters a FROM entry in scope, its SQL text in sql. A table named again
    // without an alias gets an emitted alias of its own (renamed in sql);
    // ORA-00918 for an alias given twice.
    void enterTable(Scope& scope, ScopeEntry e, std::string& sql, const SourcePosition& pos);
    // Takes the ROWNUM limits (into limit) and the (+) conditions out of WHERE.
    WhereParts splitWhere(const ast::QueryBlock& q, Scope& scope, bool ansiJoins, std::string& limit);
    // The FROM text: inner tables first, then each outer-joined table as a
    // LEFT JOIN once every table its conditions name is placed.
    std::string joinedFrom(const std::vector<std::string>& fromSql, Scope& scope, WhereParts& where,
                           const SourcePosition& pos);
    // The select list's text; its result columns into columns.
    std::string selectList(const ast::QueryBlock& q, Scope& scope, std::vector<ColumnInfo>& columns);

    // ---- DML (emit_dml.cpp) -------------------------------------------------
    void target(const ast::TableRef& ref, Target& t);
    const ColumnInfo* targetColumn(const Target& t, const ast::Identifier& col);
    Typed assignValue(Typed v, const ColumnInfo* column);
    std::string insert(const ast::Insert& ins);
    std::string update(const ast::Update& up);
    std::string del(const ast::Delete& d);

    // ---- DDL (emit_ddl.cpp) -------------------------------------------------
    void createTable(const ast::CreateTable& ct, Translation& t);
    void createView(const ast::CreateView& cv, Translation& t);
    void createIndex(const ast::CreateIndex& ci, Translation& t);
    void createSequence(const ast::CreateSequence& cs, Translation& t);
    void alterTableAdd(const ast::AlterTableAdd& al, Translation& t);
    void drop(const ast::Drop& d, Translation& t);
    std::string columnDef(const ast::ColumnDef& c, Scope& tableScope, const std::string& table);
    std::string referencedTable(const ast::Name& name);
    std::string checkExpr(const ast::Expr& e, Scope& tableScope, const std::string& table);

private:
    EmitContext& ctx_;
    std::vector<ParameterSlot> slots_;
    size_t bindCount_ = 0;
    int aliasCounter_ = 0;
    int64_t nextvalStatement_ = 0;  // the statement's number for NEXTVAL, 0 before the first
    int nextvalPlaces_ = 0;         // NEXTVAL places emitted so far
};

}  // namespace quelm::sql::emit
