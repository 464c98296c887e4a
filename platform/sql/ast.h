#pragma once
// Syntax tree of the Oracle SQL and PL/SQL the parser accepts. Unquoted names
// are already folded to upper case; quoted names keep their text.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/sql/oracle_error.h"

namespace quelm::sql::ast {

struct Identifier {
    std::string text;
    bool quoted = false;
    SourcePosition pos;
};
using Name = std::vector<Identifier>;  // dotted name: SCHEMA.TABLE.COLUMN ...

// A name as written, for messages: QUELM_VEN.ORDEM_VENDA, "Data".
std::string nameText(const Name& name);

struct Expr;
struct Select;
using ExprPtr = std::unique_ptr<Expr>;
using SelectPtr = std::unique_ptr<Select>;

struct OrderItem {
    ExprPtr expr;
    bool descending = false;
    std::optional<bool> nullsFirst;
};

struct FrameBound {
    enum Kind { UnboundedPreceding, UnboundedFollowing, CurrentRow, Preceding, Following } kind =
        CurrentRow;
    ExprPtr offset;
};

struct WindowSpec {
    std::vector<ExprPtr> partitionBy;
    std::vector<OrderItem> orderBy;
    std::string frameUnit;  // "ROWS", "RANGE" or empty
    std::optional<FrameBound> frameStart;
    std::optional<FrameBound> frameEnd;
};

enum class ExprKind {
    Null,         // NULL and ''
    Number,       // text: the literal
    String,       // text: the value (never empty)
    DateLiteral,  // DATE 'YYYY-MM-DD' / TIMESTAMP '...'; number: the day count
    Parameter,    // text: the name; slot: index in the statement's parameter list
    Name,         // name: dotted parts; outerJoin: marked (+)
    Star,         // * or name.*
    Unary,        // text: "-", "+", "NOT", "PRIOR"
    Binary,       // text: + - * / || = <> < > <= >= AND OR
    Function,     // name, args, distinct, countStar, over
    Case,         // caseOperand?, whens (pairs), elseExpr
    Between,      // args: value, low, high; negated
    InList,       // args: value, items...; negated
    InSelect,     // args: value (or RowValue); select; negated
    Exists,       // select; negated
    Like,         // args: value, pattern, escape?; negated
    IsNull,       // args: value; negated
    SubSelect,    // scalar sub-query
    RowValue,     // (a, b, ...)
    Cast,         // args: value; typeName, precision, scale
    Trim,         // text: LEADING/TRAILING/BOTH; args: value, set?
    Extract,      // text: YEAR/MONTH/DAY...; args: value
};

struct Expr {
    ExprKind kind = ExprKind::Null;
    SourcePosition pos;
    std::string text;
    double number = 0;
    int slot = -1;
    Name name;
    std::vector<ExprPtr> args;
    SelectPtr select;
    bool negated = false;
    bool outerJoin = false;
    bool distinct = false;
    bool countStar = false;
    std::unique_ptr<WindowSpec> over;
    std::vector<OrderItem> withinGroup;  // LISTAGG(...) WITHIN GROUP (ORDER BY ...)
    ExprPtr caseOperand;
    std::vector<std::pair<ExprPtr, ExprPtr>> whens;
    ExprPtr elseExpr;
    std::string typeName;
    int precision = -1;
    std::optional<int> scale;
    // The expression as written, compacted (for unaliased select columns).
    std::string sourceText;
};

struct TableRef {
    enum Kind { Table, SubSelect } kind = Table;
    Name name;
    SelectPtr sub;
    std::optional<Identifier> alias;
    SourcePosition pos;
};

struct Join {
    enum Type { Inner, Left, Right, Full, Cross } type = Inner;
    TableRef table;
    ExprPtr on;
    std::vector<Identifier> usingColumns;
};

struct FromItem {
    TableRef first;
    std::vector<Join> joins;
};

struct SelectItem {
    ExprPtr expr;
    std::optional<Identifier> alias;
};

struct QueryBlock {
    bool distinct = false;
    std::vector<SelectItem> items;
    std::vector<ExprPtr> into;  // PL/SQL SELECT ... INTO targets
    std::vector<FromItem> from;
    ExprPtr where;
    std::vector<ExprPtr> groupBy;
    ExprPtr having;
    SourcePosition pos;
};

struct CommonTable {
    Identifier name;
    std::vector<Identifier> columns;
    SelectPtr select;
};

// A query: one block or blocks joined by UNION [ALL], INTERSECT, MINUS.
struct Select {
    std::vector<CommonTable> with;
    std::vector<std::unique_ptr<QueryBlock>> blocks;
    std::vector<SelectPtr> nested;     // parallel to blocks: a parenthesized query term, or null
    std::vector<std::string> setOps;  // between blocks: UNION, UNION ALL, INTERSECT, MINUS
    std::vector<OrderItem> orderBy;
    bool forUpdate = false;
    SourcePosition pos;
};

struct TypeSpec {
    std::string name;   // NUMBER, VARCHAR2, DATE, ...
    int precision = -1;
    std::optional<int> scale;  // negative for tens, hundreds, ... (NUMBER(7,-2))
    std::string declared;  // as it will be declared: "NUMBER(10,2)"
    Name anchoredTo;       // PL/SQL  T.COL%TYPE
};

struct ColumnDef {
    Identifier name;
    TypeSpec type;
    ExprPtr defaultValue;
    bool notNull = false;
    bool primaryKey = false;
    bool unique = false;
    Name references;
    std::vector<Identifier> referencedColumns;
    bool onDeleteCascade = false;
    ExprPtr check;
};

struct TableConstraint {
    enum Kind { PrimaryKey, Unique, ForeignKey, Check } kind = PrimaryKey;
    std::optional<Identifier> name;
    std::vector<Identifier> columns;
    Name references;
    std::vector<Identifier> referencedColumns;
    bool onDeleteCascade = false;
    ExprPtr check;
};

struct Insert {
    TableRef table;
    std::vector<Identifier> columns;
    std::vector<ExprPtr> values;
    SelectPtr select;
};

struct SetClause {
    std::vector<Identifier> columns;  // one, or several for SET (a, b) = (SELECT ...)
    ExprPtr value;
};

struct Update {
    TableRef table;
    std::vector<SetClause> sets;
    ExprPtr where;
};

struct Delete {
    TableRef table;
    ExprPtr where;
};

struct CreateTable {
    Name name;
    std::vector<ColumnDef> columns;
    std::vector<TableConstraint> constraints;
    SelectPtr asSelect;
    bool temporary = false;     // GLOBAL TEMPORARY: each session sees its own rows
    bool preserveRows = false;  // ON COMMIT PRESERVE ROWS (else DELETE ROWS)
};

struct CreateSequence {
    Name name;
    int64_t start = 1;
    int64_t increment = 1;
    std::optional<int64_t> minValue;
    std::optional<int64_t> maxValue;
    bool cycle = false;
};

struct CreateView {
    Name name;
    bool orReplace = false;
    std::vector<Identifier> columns;
    SelectPtr select;
};

struct CreateIndex {
    Name name;
    Name table;
    bool unique = false;
    std::vector<OrderItem> columns;
};

// ALTER TABLE ... ADD: new columns, or references (foreign keys) added to
// the table.
struct AlterTableAdd {
    Name table;
    std::vector<ColumnDef> columns;
    std::vector<TableConstraint> references;
};

struct Drop {
    enum Kind { Table, View, Sequence, Index } kind = Table;
    Name name;
};

struct SetRole {
    Identifier role;
    std::string password;
    bool hasPassword = false;
};

struct PlBlock;
struct Statement;

struct PlStatement;
using PlBody = std::vector<std::unique_ptr<PlStatement>>;

struct PlStatement {
    enum Kind { Null, Commit, Rollback, Assign, Call, Sql, ForLoop, If, Block, Raise, Exit } kind =
        Null;
    SourcePosition pos;
    ExprPtr target;  // Assign: a Name (variable, record field) or a Parameter
    ExprPtr value;   // Assign: the value; Call: a Name or Function; Exit: WHEN condition
    std::unique_ptr<Statement> sql;
    Identifier loopVariable;
    SelectPtr loopSelect;
    PlBody loopBody;
    std::vector<std::pair<ExprPtr, PlBody>> branches;  // IF / ELSIF
    PlBody elseBody;
    std::unique_ptr<PlBlock> block;
};

struct PlVariable {
    Identifier name;
    TypeSpec type;
    ExprPtr initial;
    bool constant = false;
};

struct PlHandler {
    std::vector<std::string> exceptions;  // OTHERS, NO_DATA_FOUND, TOO_MANY_ROWS...
    PlBody body;
};

struct PlBlock {
    std::vector<PlVariable> declarations;
    PlBody body;
    std::vector<PlHandler> handlers;
};

struct Statement {
    enum Kind {
        Query, Insert, Update, Delete, CreateTable, CreateSequence, CreateView, CreateIndex,
        AlterTableAdd, Drop, SetRole, Commit, Rollback, Block,
    } kind = Query;
    SourcePosition pos;
    SelectPtr query;
    std::unique_ptr<ast::Insert> insert;
    std::unique_ptr<ast::Update> update;
    std::unique_ptr<ast::Delete> del;
    std::unique_ptr<ast::CreateTable> createTable;
    std::unique_ptr<ast::CreateSequence> createSequence;
    std::unique_ptr<ast::CreateView> createView;
    std::unique_ptr<ast::CreateIndex> createIndex;
    std::unique_ptr<ast::AlterTableAdd> alterTableAdd;
    std::unique_ptr<ast::Drop> drop;
    std::unique_ptr<ast::SetRole> setRole;
    std::unique_ptr<ast::PlBlock> block;
};

// A parsed text: the statement and its bind parameters (distinct names, in
// order of first appearance; Parameter expressions index into it).
struct ParsedText {
    std::unique_ptr<Statement> statement;
    std::vector<std::string> parameters;
};

}  // namespace quelm::sql::ast
