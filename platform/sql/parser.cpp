#include "platform/sql/parser.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <set>
#include <unordered_set>

#include "platform/core/datetime.h"
#include "platform/sql/lexer.h"

namespace quelm::sql {
namespace {

using namespace ast;

// Oracle's reserved words: never a name or an alias when unquoted.
const std::unordered_set<std::string>& reservedWords() {
    static const std::unordered_set<std::string> words = {
        "ACCESS", "ADD", "ALL", "ALTER", "AND", "ANY", "AS", "ASC", "AUDIT", "BETWEEN", "BY",
        "CHAR", "CHECK", "CLUSTER", "COLUMN", "COMPRESS", "CONNECT", "CREATE", "CURRENT",
        "DECIMAL", "DEFAULT", "DELETE", "DESC", "DISTINCT", "DROP", "ELSE", "EXCLUSIVE",
        "EXISTS", "FILE", "FLOAT", "FOR", "FROM", "GRANT", "GROUP", "HAVING", "IDENTIFIED",
        "IMMEDIATE", "IN", "INCREMENT", "INDEX", "INITIAL", "INSERT", "INTEGER", "INTERSECT",
        "INTO", "IS", "LIKE", "LOCK", "LONG", "MAXEXTENTS", "MINUS", "MODE", "MODIFY", "NOAUDIT",
        "NOCOMPRESS", "NOT", "NOWAIT", "NULL", "NUMBER", "OF", "OFFLINE", "ON", "ONLINE",
        "OPTION", "OR", "ORDER", "PCTFREE", "PRIOR", "PRIVILEGES", "PUBLIC", "RAW", "RENAME",
        "RESOURCE", "REVOKE", "ROW", "ROWS", "SELECT", "SESSION", "SET", "SHARE", "SIZE",
        "SMALLINT", "START", "SUCCESSFUL", "SYNONYM", "TABLE", "THEN", "TO", "TRIGGER",
        "UNION", "UNIQUE", "UPDATE", "VALIDATE", "VALUES", "VARCHAR", "VARCHAR2", "VIEW",
        "WHENEVER", "WHERE", "WITH",
        // Not reserved by Oracle, but never an alias where this parser looks for one.
        "JOIN", "LEFT", "RIGHT", "INNER", "OUTER", "FULL", "CROSS", "NATURAL", "USING",
        "EXCEPT", "FETCH", "OFFSET", "RETURNING", "WHEN", "END", "LOOP", "ELSIF", "EXCEPTION",
        "BEGIN", "DECLARE", "THEN", "PARTITION",
    };
    return words;
}

// Reserved words that still read as expressions (pseudo-columns).
bool isPseudoColumn(const std::string& w) {
    return w == "SYSDATE" || w == "USER" || w == "ROWNUM" || w == "ROWID" || w == "LEVEL" ||
           w == "UID" || w == "SYSTIMESTAMP" || w == "CURRENT_DATE";
}

class Parser {
public:
    explicit Parser(std::string_view text) : source_(text), tokens_(tokenize(text)) {}

    ParsedText run() {
        ParsedText out;
        out.statement = parseTopLevel();
        out.parameters = std::move(parameters_);
        return out;
    }

private:
    std::string_view source_;
    std::vector<Token> tokens_;
    size_t at_ = 0;
    std::vector<std::string> parameters_;
    int plDepth_ = 0;  // > 0 while inside a PL/SQL block
    int depth_ = 0;    // nesting of expressions and queries

    // Limits that keep a hostile or broken text from exhausting the stack.
    static constexpr int kMaxNesting = 100;
    static constexpr int kMaxChain = 500;

    struct DepthGuard {
        Parser& p;
        explicit DepthGuard(Parser& parser) : p(parser) {
            if (++p.depth_ > kMaxNesting)
                raiseOracleAt(ora::UnimplementedFeature, "unimplemented feature: nesting deeper than " +
                                  std::to_string(kMaxNesting) + " levels", p.cur().pos);
        }
        ~DepthGuard() { --p.depth_; }
    };

    void countChain(int& n) const {
        if (++n > kMaxChain)
            raiseOracleAt(ora::UnimplementedFeature, "unimplemented feature: expression with more than " +
                              std::to_string(kMaxChain) + " operators in a row", cur().pos);
    }

    // ---- token helpers ---------------------------------------------------
    const Token& cur() const { return tokens_[at_]; }
    const Token& ahead(size_t n) const {
        return tokens_[std::min(at_ + n, tokens_.size() - 1)];
    }
    bool atEnd() const { return cur().kind == TokenKind::End; }
    bool isWord(std::string_view w) const { return cur().isWord(w); }
    bool isSymbol(std::string_view s) const { return cur().isSymbol(s); }
    const Token& take() {
        const Token& t = tokens_[at_];
        if (t.kind != TokenKind::End) ++at_;
        return t;
    }
    bool acceptWord(std::string_view w) {
        if (!isWord(w)) return false;
        ++at_;
        return true;
    }
    bool acceptSymbol(std::string_view s) {
        if (!isSymbol(s)) return false;
        ++at_;
        return true;
    }

    [[noreturn]] void fail(int code, const std::string& what) const {
        const Token& t = cur();
        std::string near = t.kind == TokenKind::End ? "end of text" : "\"" + t.text + "\"";
        raiseOracleAt(code, what + " near " + near, t.pos);
    }
    [[noreturn]] void unsupported(const std::string& construct, const SourcePosition& pos) const {
        raiseOracleAt(ora::UnimplementedFeature, "unimplemented feature: " + construct, pos);
    }

    void expectWord(std::string_view w) {
        if (!acceptWord(w)) {
            int code = w == "FROM" ? ora::FromNotFound : ora::NotProperlyEnded;
            if (w == "FROM") fail(code, "FROM keyword not found where expected");
            fail(ora::NotProperlyEnded, "missing keyword " + std::string(w));
        }
    }
    void expectSymbol(std::string_view s) {
        if (acceptSymbol(s)) return;
        if (s == ")") fail(ora::MissingRightParenthesis, "missing right parenthesis");
        if (s == "(") fail(ora::MissingExpression, "missing left parenthesis");
        fail(ora::NotProperlyEnded, "missing \"" + std::string(s) + "\"");
    }

    bool isNameToken(const Token& t) const {
        if (t.kind == TokenKind::QuotedIdentifier) return true;
        return t.kind == TokenKind::Word && !reservedWords().count(t.text);
    }
    Identifier takeIdentifier(const char* what = "identifier") {
        const Token& t = cur();
        if (!isNameToken(t)) fail(ora::InvalidIdentifier, std::string("invalid ") + what);
        ++at_;
        return Identifier{t.text, t.kind == TokenKind::QuotedIdentifier, t.pos};
    }
    // A dotted name: A, A.B, A.B.C
    Name takeName(const char* what = "identifier") {
        Name name;
        name.push_back(takeIdentifier(what));
        while (isSymbol(".") && isNameToken(ahead(1))) {
            ++at_;
            name.push_back(takeIdentifier(what));
        }
        return name;
    }

    int slotFor(const std::string& name) {
        auto it = std::find(parameters_.begin(), parameters_.end(), name);
        if (it != parameters_.end()) return static_cast<int>(it - parameters_.begin());
        parameters_.push_back(name);
        return static_cast<int>(parameters_.size() - 1);
    }

    ExprPtr make(ExprKind kind, const SourcePosition& pos) {
        auto e = std::make_unique<Expr>();
        e->kind = kind;
        e->pos = pos;
        return e;
    }

    // ---- statements ------------------------------------------------------
    std::unique_ptr<Statement> parseTopLevel() {
        if (atEnd()) fail(ora::InvalidSqlStatement, "empty statement");
        auto st = std::make_unique<Statement>();
        st->pos = cur().pos;
        if (isWord("BEGIN") || isWord("DECLARE")) {
            st->kind = Statement::Block;
            st->block = parseBlock();
            acceptSymbol(";");
            acceptSymbol("/");
            if (!atEnd()) fail(ora::PlsqlCompilation, "text after the end of the block");
            return st;
        }
        parseSqlStatement(*st);
        acceptSymbol(";");
        if (!atEnd()) fail(ora::NotProperlyEnded, "SQL command not properly ended");
        return st;
    }

    void parseSqlStatement(Statement& st) {
        st.pos = cur().pos;
        if (isWord("SELECT") || isWord("WITH") || isSymbol("(")) {
            st.kind = Statement::Query;
            st.query = parseSelect();
        } else if (acceptWord("INSERT")) {
            st.kind = Statement::Insert;
            st.insert = parseInsert();
        } else if (acceptWord("UPDATE")) {
            st.kind = Statement::Update;
            st.update = parseUpdate();
        } else if (acceptWord("DELETE")) {
            st.kind = Statement::Delete;
            st.del = parseDelete();
        } else if (acceptWord("CREATE")) {
            parseCreate(st);
        } else if (acceptWord("ALTER")) {
            parseAlter(st);
        } else if (acceptWord("DROP")) {
            parseDrop(st);
        } else if (isWord("SET") && ahead(1).isWord("ROLE")) {
            at_ += 2;
            st.kind = Statement::SetRole;
            st.setRole = parseSetRole();
        } else if (acceptWord("COMMIT")) {
            acceptWord("WORK");
            st.kind = Statement::Commit;
        } else if (acceptWord("ROLLBACK")) {
            acceptWord("WORK");
            st.kind = Statement::Rollback;
        } else if (isWord("MERGE") || isWord("TRUNCATE") || isWord("GRANT") || isWord("LOCK") ||
                   isWord("SAVEPOINT") || isWord("EXECUTE") || isWord("CALL") || isWord("ALTER")) {
            unsupported(cur().text + " statement", cur().pos);
        } else {
            fail(ora::InvalidSqlStatement, "invalid SQL statement");
        }
    }

    std::unique_ptr<SetRole> parseSetRole() {
        auto r = std::make_unique<SetRole>();
        r->role = takeIdentifier("role name");
        if (acceptWord("IDENTIFIED")) {
            expectWord("BY");
            const Token& t = cur();
            if (t.kind == TokenKind::End || t.kind == TokenKind::Symbol)
                fail(ora::RolePasswordInvalid, "missing or invalid password");
            // The password as typed (case kept), up to the end of the statement.
            if (t.kind == TokenKind::QuotedIdentifier) {
                r->password = t.text;
                ++at_;
            } else {
                size_t begin = static_cast<size_t>(t.pos.offset);
                while (!atEnd() && !isSymbol(";")) ++at_;
                size_t end = atEnd() ? source_.size() : static_cast<size_t>(cur().pos.offset);
                std::string_view raw = source_.substr(begin, end - begin);
                while (!raw.empty() && std::isspace(static_cast<unsigned char>(raw.back())))
                    raw.remove_suffix(1);
                r->password = std::string(raw);
            }
            r->hasPassword = true;
        }
        return r;
    }

    // ---- queries -----------------------------------------------------------
    SelectPtr parseSelect() {
        DepthGuard guard(*this);
        auto sel = std::make_unique<Select>();
        sel->pos = cur().pos;
        if (acceptWord("WITH")) {
            do {
                CommonTable ct;
                ct.name = takeIdentifier("query name");
                if (acceptSymbol("(")) {
                    do ct.columns.push_back(takeIdentifier("column name"));
                    while (acceptSymbol(","));
                    expectSymbol(")");
                }
                expectWord("AS");
                expectSymbol("(");
                ct.select = parseSelect();
                expectSymbol(")");
                sel->with.push_back(std::move(ct));
            } while (acceptSymbol(","));
        }
        parseQueryTerm(*sel);
        for (;;) {
            std::string op;
            if (acceptWord("UNION")) {
                op = acceptWord("ALL") ? "UNION ALL" : "UNION";
            } else if (acceptWord("INTERSECT")) {
                op = "INTERSECT";
            } else if (acceptWord("MINUS") || acceptWord("EXCEPT")) {
                op = "MINUS";
            } else {
                break;
            }
            sel->setOps.push_back(op);
            parseQueryTerm(*sel);
        }
        if (isWord("ORDER") && ahead(1).isWord("BY")) {
            at_ += 2;
            sel->orderBy = parseOrderList();
        }
        if (isWord("FOR") && ahead(1).isWord("UPDATE")) {
            at_ += 2;
            sel->forUpdate = true;
            if (acceptWord("OF")) {
                do takeName("column name");
                while (acceptSymbol(","));
            }
            if (acceptWord("NOWAIT")) {
            } else if (acceptWord("WAIT")) {
                if (cur().kind != TokenKind::Number) fail(ora::MissingExpression, "missing wait time");
                ++at_;
            } else if (isWord("SKIP") && ahead(1).isWord("LOCKED")) {
                at_ += 2;
            }
        }
        return sel;
    }

    void parseQueryTerm(Select& sel) {
        if (isSymbol("(")) {
            ++at_;
            SelectPtr inner = parseSelect();
            expectSymbol(")");
            sel.blocks.push_back(nullptr);
            sel.nested.push_back(std::move(inner));
            return;
        }
        sel.blocks.push_back(parseQueryBlock());
        sel.nested.push_back(nullptr);
    }

    std::unique_ptr<QueryBlock> parseQueryBlock() {
        auto q = std::make_unique<QueryBlock>();
        q->pos = cur().pos;
        if (!acceptWord("SELECT")) fail(ora::MissingExpression, "SELECT expected");
        if (acceptWord("DISTINCT") || acceptWord("UNIQUE")) q->distinct = true;
        else acceptWord("ALL");
        do q->items.push_back(parseSelectItem());
        while (acceptSymbol(","));
        if (acceptWord("INTO")) {
            if (plDepth_ == 0) fail(ora::NotProperlyEnded, "INTO is only valid in PL/SQL");
            do q->into.push_back(parseIntoTarget());
            while (acceptSymbol(","));
        }
        expectWord("FROM");
        do q->from.push_back(parseFromItem());
        while (acceptSymbol(","));
        if (acceptWord("WHERE")) q->where = parseExpr();
        for (;;) {
            if (isWord("GROUP") && ahead(1).isWord("BY")) {
                at_ += 2;
                do q->groupBy.push_back(parseExpr());
                while (acceptSymbol(","));
            } else if (acceptWord("HAVING")) {
                q->having = parseExpr();
            } else if (isWord("CONNECT") || isWord("START")) {
                unsupported("hierarchical query (CONNECT BY)", cur().pos);
            } else {
                break;
            }
        }
        return q;
    }

    ExprPtr parseIntoTarget() {
        if (cur().kind == TokenKind::Parameter) return parsePrimary();
        SourcePosition pos = cur().pos;
        auto e = make(ExprKind::Name, pos);
        e->name = takeName("variable name");
        return e;
    }

    SelectItem parseSelectItem() {
        SelectItem item;
        const Token& t = cur();
        if (t.isSymbol("*")) {
            item.expr = make(ExprKind::Star, t.pos);
            item.expr->sourceText = "*";
            ++at_;
            return item;
        }
        size_t start = at_;
        item.expr = parseExpr();
        item.expr->sourceText = compactText(start, at_);
        if (acceptWord("AS")) {
            item.alias = takeIdentifier("column alias");
        } else if (isNameToken(cur())) {
            item.alias = takeIdentifier("column alias");
        }
        return item;
    }

    // The source of tokens [from, to) without blanks, as Oracle names an
    // unaliased expression column.
    std::string compactText(size_t from, size_t to) const {
        std::string out;
        for (size_t i = from; i < to && i < tokens_.size(); ++i) {
            const Token& t = tokens_[i];
            switch (t.kind) {
                case TokenKind::String: {
                    out += '\'';
                    for (char c : t.text) {
                        out += c;
                        if (c == '\'') out += '\'';
                    }
                    out += '\'';
                    break;
                }
                case TokenKind::QuotedIdentifier: out += t.text; break;
                case TokenKind::Parameter: out += ":" + t.text; break;
                default: out += t.text; break;
            }
        }
        return out;
    }

    FromItem parseFromItem() {
        FromItem item;
        item.first = parseTableRef();
        for (;;) {
            Join j;
            if (acceptWord("JOIN")) {
                j.type = Join::Inner;
            } else if (isWord("INNER") && ahead(1).isWord("JOIN")) {
                at_ += 2;
                j.type = Join::Inner;
            } else if (isWord("LEFT") || isWord("RIGHT") || isWord("FULL")) {
                j.type = isWord("LEFT") ? Join::Left : isWord("RIGHT") ? Join::Right : Join::Full;
                ++at_;
                acceptWord("OUTER");
                expectWord("JOIN");
            } else if (isWord("CROSS") && ahead(1).isWord("JOIN")) {
                at_ += 2;
                j.type = Join::Cross;
            } else if (isWord("NATURAL")) {
                unsupported("NATURAL JOIN", cur().pos);
            } else {
                break;
            }
            j.table = parseTableRef();
            if (j.type != Join::Cross) {
                if (acceptWord("USING")) {
                    expectSymbol("(");
                    do j.usingColumns.push_back(takeIdentifier("column name"));
                    while (acceptSymbol(","));
                    expectSymbol(")");
                } else {
                    expectWord("ON");
                    j.on = parseExpr();
                }
            }
            item.joins.push_back(std::move(j));
        }
        return item;
    }

    TableRef parseTableRef() {
        TableRef ref;
        ref.pos = cur().pos;
        if (acceptSymbol("(")) {
            ref.kind = TableRef::SubSelect;
            ref.sub = parseSelect();
            expectSymbol(")");
        } else {
            if (isWord("TABLE") || isWord("LATERAL")) unsupported("table collection expression", cur().pos);
            ref.kind = TableRef::Table;
            ref.name = takeName("table name");
            if (isSymbol("@")) unsupported("database link", cur().pos);
        }
        if (acceptWord("AS")) ref.alias = takeIdentifier("table alias");
        else if (isNameToken(cur())) ref.alias = takeIdentifier("table alias");
        return ref;
    }

    std::vector<OrderItem> parseOrderList() {
        std::vector<OrderItem> items;
        do {
            OrderItem o;
            o.expr = parseExpr();
            if (acceptWord("DESC")) o.descending = true;
            else acceptWord("ASC");
            if (acceptWord("NULLS")) {
                if (acceptWord("FIRST")) o.nullsFirst = true;
                else if (acceptWord("LAST")) o.nullsFirst = false;
                else fail(ora::MissingExpression, "FIRST or LAST expected");
            }
            items.push_back(std::move(o));
        } while (acceptSymbol(","));
        return items;
    }

    // ---- DML ---------------------------------------------------------------
    TableRef parseDmlTarget() {
        TableRef ref;
        ref.pos = cur().pos;
        if (isSymbol("(")) unsupported("DML on a sub-query", cur().pos);
        ref.name = takeName("table name");
        if (isNameToken(cur()) && !isWord("SET") && !isWord("WHERE")) ref.alias = takeIdentifier();
        return ref;
    }

    std::unique_ptr<Insert> parseInsert() {
        expectWord("INTO");
        auto ins = std::make_unique<Insert>();
        ins->table = parseDmlTarget();
        if (isSymbol("(") && !ahead(1).isWord("SELECT") && !ahead(1).isWord("WITH")) {
            ++at_;
            do {
                Name col = takeName("column name");
                ins->columns.push_back(col.back());
            } while (acceptSymbol(","));
            expectSymbol(")");
        }
        if (acceptWord("VALUES")) {
            expectSymbol("(");
            do ins->values.push_back(parseExpr());
            while (acceptSymbol(","));
            expectSymbol(")");
        } else if (isWord("SELECT") || isWord("WITH") || isSymbol("(")) {
            ins->select = parseSelect();
        } else {
            fail(ora::MissingExpression, "missing VALUES keyword");
        }
        if (isWord("RETURNING")) unsupported("RETURNING clause", cur().pos);
        return ins;
    }

    std::unique_ptr<Update> parseUpdate() {
        auto up = std::make_unique<Update>();
        up->table = parseDmlTarget();
        expectWord("SET");
        do {
            SetClause sc;
            if (acceptSymbol("(")) {
                do sc.columns.push_back(takeName("column name").back());
                while (acceptSymbol(","));
                expectSymbol(")");
                if (!acceptSymbol("=")) fail(ora::MissingExpression, "missing equal sign");
                expectSymbol("(");
                auto sub = make(ExprKind::SubSelect, cur().pos);
                sub->select = parseSelect();
                expectSymbol(")");
                sc.value = std::move(sub);
            } else {
                sc.columns.push_back(takeName("column name").back());
                if (!acceptSymbol("=")) fail(ora::MissingExpression, "missing equal sign");
                sc.value = parseExpr();
            }
            up->sets.push_back(std::move(sc));
        } while (acceptSymbol(","));
        if (acceptWord("WHERE")) up->where = parseExpr();
        if (isWord("RETURNING")) unsupported("RETURNING clause", cur().pos);
        return up;
    }

    std::unique_ptr<Delete> parseDelete() {
        auto del = std::make_unique<Delete>();
        acceptWord("FROM");
        del->table = parseDmlTarget();
        if (acceptWord("WHERE")) del->where = parseExpr();
        if (isWord("RETURNING")) unsupported("RETURNING clause", cur().pos);
        return del;
    }

    // ---- DDL ---------------------------------------------------------------
    void parseCreate(Statement& st) {
        bool orReplace = false;
        if (acceptWord("OR")) {
            expectWord("REPLACE");
            orReplace = true;
        }
        bool temporary = false;
        if (acceptWord("GLOBAL")) {
            expectWord("TEMPORARY");
            temporary = true;
        }
        if (acceptWord("TABLE")) {
            st.kind = Statement::CreateTable;
            st.createTable = parseCreateTable();
            st.createTable->temporary = temporary;
        } else if (acceptWord("SEQUENCE")) {
            st.kind = Statement::CreateSequence;
            st.createSequence = parseCreateSequence();
        } else if (acceptWord("FORCE") || isWord("VIEW") || isWord("NOFORCE")) {
            acceptWord("NOFORCE");
            expectWord("VIEW");
            st.kind = Statement::CreateView;
            st.createView = std::make_unique<CreateView>();
            st.createView->orReplace = orReplace;
            st.createView->name = takeName("view name");
            if (acceptSymbol("(")) {
                do st.createView->columns.push_back(takeIdentifier("column name"));
                while (acceptSymbol(","));
                expectSymbol(")");
            }
            expectWord("AS");
            st.createView->select = parseSelect();
            if (isWord("WITH")) {  // WITH READ ONLY / WITH CHECK OPTION
                ++at_;
                while (!atEnd() && !isSymbol(";")) ++at_;
            }
        } else if (isWord("UNIQUE") || isWord("INDEX")) {
            st.kind = Statement::CreateIndex;
            st.createIndex = std::make_unique<CreateIndex>();
            st.createIndex->unique = acceptWord("UNIQUE");
            expectWord("INDEX");
            st.createIndex->name = takeName("index name");
            expectWord("ON");
            st.createIndex->table = takeName("table name");
            expectSymbol("(");
            st.createIndex->columns = parseOrderList();
            expectSymbol(")");
            skipPhysicalAttributes();
        } else {
            unsupported("CREATE " + cur().text, cur().pos);
        }
    }

    // Storage, tablespace and logging clauses carry no meaning here.
    // Skips storage clauses; an ON COMMIT clause sets *preserveRows.
    void skipPhysicalAttributes(bool* preserveRows = nullptr) {
        while (!atEnd() && !isSymbol(";") && !isWord("AS")) {
            if (isWord("ON") && ahead(1).isWord("COMMIT")) {
                at_ += 2;
                const bool preserve = acceptWord("PRESERVE");
                if (!preserve) acceptWord("DELETE");
                acceptWord("ROWS");
                if (preserveRows) *preserveRows = preserve;
                continue;
            }
            static const std::set<std::string> known = {
                "TABLESPACE", "PCTFREE", "PCTUSED", "INITRANS", "MAXTRANS", "STORAGE", "LOGGING",
                "NOLOGGING", "COMPRESS", "NOCOMPRESS", "CACHE", "NOCACHE", "PARALLEL",
                "NOPARALLEL", "MONITORING", "NOMONITORING", "COMPUTE", "STATISTICS", "ONLINE",
                "REVERSE", "SEGMENT", "CREATION", "IMMEDIATE", "DEFERRED"};
            if (cur().kind != TokenKind::Word || !known.count(cur().text))
                fail(ora::NotProperlyEnded, "SQL command not properly ended");
            ++at_;
            // The clause's value: a name, a number or a parenthesised list.
            if (cur().kind == TokenKind::Number || (cur().kind == TokenKind::Word && !known.count(cur().text) &&
                                                    !isWord("AS") && !isWord("ON")))
                ++at_;
            if (isSymbol("(")) skipBalanced();
        }
    }

    void skipBalanced() {
        int depth = 0;
        do {
            if (isSymbol("(")) ++depth;
            else if (isSymbol(")")) --depth;
            if (atEnd()) fail(ora::MissingRightParenthesis, "missing right parenthesis");
            ++at_;
        } while (depth > 0);
    }

    std::unique_ptr<CreateTable> parseCreateTable() {
        auto ct = std::make_unique<CreateTable>();
        ct->name = takeName("table name");
        if (acceptWord("AS")) {
            ct->asSelect = parseSelect();
            return ct;
        }
        expectSymbol("(");
        do {
            if (isWord("CONSTRAINT") || isWord("PRIMARY") || isWord("UNIQUE") ||
                isWord("FOREIGN") || isWord("CHECK")) {
                ct->constraints.push_back(parseTableConstraint());
            } else {
                ct->columns.push_back(parseColumnDef());
            }
        } while (acceptSymbol(","));
        expectSymbol(")");
        skipPhysicalAttributes(&ct->preserveRows);
        if (acceptWord("AS")) ct->asSelect = parseSelect();
        return ct;
    }

    ColumnDef parseColumnDef() {
        ColumnDef c;
        c.name = takeIdentifier("column name");
        c.type = parseType(false);
        if (acceptWord("DEFAULT")) c.defaultValue = parseExpr();
        for (;;) {
            if (acceptWord("CONSTRAINT")) takeIdentifier("constraint name");
            if (isWord("NOT") && ahead(1).isWord("NULL")) {
                at_ += 2;
                c.notNull = true;
            } else if (acceptWord("NULL")) {
            } else if (isWord("PRIMARY") && ahead(1).isWord("KEY")) {
                at_ += 2;
                c.primaryKey = true;
            } else if (acceptWord("UNIQUE")) {
                c.unique = true;
            } else if (acceptWord("REFERENCES")) {
                c.references = takeName("table name");
                if (acceptSymbol("(")) {
                    do c.referencedColumns.push_back(takeIdentifier("column name"));
                    while (acceptSymbol(","));
                    expectSymbol(")");
                }
                c.onDeleteCascade = parseOnDelete();
            } else if (acceptWord("CHECK")) {
                expectSymbol("(");
                c.check = parseExpr();
                expectSymbol(")");
            } else if (acceptWord("DEFAULT")) {
                c.defaultValue = parseExpr();
            } else {
                break;
            }
        }
        return c;
    }

    bool parseOnDelete() {
        if (isWord("ON") && ahead(1).isWord("DELETE")) {
            at_ += 2;
            if (acceptWord("CASCADE")) return true;
            if (isWord("SET") && ahead(1).isWord("NULL")) unsupported("ON DELETE SET NULL", cur().pos);
            fail(ora::MissingExpression, "CASCADE expected");
        }
        return false;
    }

    TableConstraint parseTableConstraint() {
        TableConstraint tc;
        if (acceptWord("CONSTRAINT")) tc.name = takeIdentifier("constraint name");
        auto columnList = [&](std::vector<Identifier>& out) {
            expectSymbol("(");
            do out.push_back(takeIdentifier("column name"));
            while (acceptSymbol(","));
            expectSymbol(")");
        };
        if (isWord("PRIMARY") && ahead(1).isWord("KEY")) {
            at_ += 2;
            tc.kind = TableConstraint::PrimaryKey;
            columnList(tc.columns);
        } else if (acceptWord("UNIQUE")) {
            tc.kind = TableConstraint::Unique;
            columnList(tc.columns);
        } else if (isWord("FOREIGN") && ahead(1).isWord("KEY")) {
            at_ += 2;
            tc.kind = TableConstraint::ForeignKey;
            columnList(tc.columns);
            expectWord("REFERENCES");
            tc.references = takeName("table name");
            if (isSymbol("(")) columnList(tc.referencedColumns);
            tc.onDeleteCascade = parseOnDelete();
        } else if (acceptWord("CHECK")) {
            tc.kind = TableConstraint::Check;
            expectSymbol("(");
            tc.check = parseExpr();
            expectSymbol(")");
        } else {
            fail(ora::MissingExpression, "constraint expected");
        }
        // USING INDEX ..., ENABLE, DISABLE: no meaning here.
        if (isWord("USING") && ahead(1).isWord("INDEX")) {
            at_ += 2;
            skipPhysicalAttributesInList();
        }
        acceptWord("ENABLE");
        return tc;
    }

    void skipPhysicalAttributesInList() {
        while (!atEnd() && !isSymbol(",") && !isSymbol(")")) {
            if (isSymbol("(")) skipBalanced();
            else ++at_;
        }
    }

    std::unique_ptr<CreateSequence> parseCreateSequence() {
        auto sq = std::make_unique<CreateSequence>();
        sq->name = takeName("sequence name");
        auto number = [&]() -> int64_t {
            bool negative = acceptSymbol("-");
            if (cur().kind != TokenKind::Number) fail(ora::MissingExpression, "number expected");
            int64_t v = 0;
            const std::string& s = take().text;
            auto r = std::from_chars(s.data(), s.data() + s.size(), v);
            if (r.ec != std::errc() || r.ptr != s.data() + s.size())
                fail(ora::InvalidNumber, "invalid sequence number");
            return negative ? -v : v;
        };
        for (;;) {
            if (isWord("START") && ahead(1).isWord("WITH")) {
                at_ += 2;
                sq->start = number();
            } else if (isWord("INCREMENT") && ahead(1).isWord("BY")) {
                at_ += 2;
                sq->increment = number();
                if (sq->increment == 0) fail(ora::InvalidNumber, "INCREMENT must be a nonzero integer");
            } else if (acceptWord("MINVALUE")) {
                sq->minValue = number();
            } else if (acceptWord("MAXVALUE")) {
                sq->maxValue = number();
            } else if (acceptWord("CACHE")) {
                number();
            } else if (acceptWord("CYCLE")) {
                sq->cycle = true;
            } else if (acceptWord("NOMINVALUE") || acceptWord("NOMAXVALUE") ||
                       acceptWord("NOCACHE") || acceptWord("NOCYCLE") || acceptWord("ORDER") ||
                       acceptWord("NOORDER")) {
            } else {
                break;
            }
        }
        return sq;
    }

    void parseAlter(Statement& st) {
        expectWord("TABLE");
        auto al = std::make_unique<AlterTableAdd>();
        al->table = takeName("table name");
        if (!acceptWord("ADD")) unsupported("ALTER TABLE " + cur().text, cur().pos);
        // Either columns or constraints, one or a list in parentheses; of
        // the constraints only references can be added.
        auto addOne = [&] {
            if (isWord("CONSTRAINT") || isWord("PRIMARY") || isWord("FOREIGN") || isWord("UNIQUE") ||
                isWord("CHECK")) {
                const SourcePosition pos = cur().pos;
                TableConstraint tc = parseTableConstraint();
                if (tc.kind != TableConstraint::ForeignKey) unsupported("ALTER TABLE ADD CONSTRAINT", pos);
                if (!al->columns.empty()) unsupported("ALTER TABLE ADD of columns and constraints together", pos);
                al->references.push_back(std::move(tc));
            } else {
                if (!al->references.empty())
                    unsupported("ALTER TABLE ADD of columns and constraints together", cur().pos);
                al->columns.push_back(parseColumnDef());
            }
        };
        if (acceptSymbol("(")) {
            do addOne();
            while (acceptSymbol(","));
            expectSymbol(")");
        } else {
            addOne();
        }
        st.kind = Statement::AlterTableAdd;
        st.alterTableAdd = std::move(al);
    }

    void parseDrop(Statement& st) {
        auto d = std::make_unique<Drop>();
        if (acceptWord("TABLE")) d->kind = Drop::Table;
        else if (acceptWord("VIEW")) d->kind = Drop::View;
        else if (acceptWord("SEQUENCE")) d->kind = Drop::Sequence;
        else if (acceptWord("INDEX")) d->kind = Drop::Index;
        else unsupported("DROP " + cur().text, cur().pos);
        d->name = takeName("object name");
        if (d->kind == Drop::Table) {
            if (acceptWord("CASCADE")) expectWord("CONSTRAINTS");
            acceptWord("PURGE");
        }
        st.kind = Statement::Drop;
        st.drop = std::move(d);
    }

    // A size or scale of a data type: an integer up to 32767.
    int smallInteger(const Token& t) const {
        int v = 0;
        auto r = std::from_chars(t.text.data(), t.text.data() + t.text.size(), v);
        if (r.ec != std::errc() || r.ptr != t.text.data() + t.text.size() || v > 32767)
            raiseOracleAt(910, "specified length too long for its datatype", t.pos);
        return v;
    }

    // Data types of DDL, CAST and PL/SQL declarations.
    TypeSpec parseType(bool plsql) {
        TypeSpec t;
        SourcePosition pos = cur().pos;
        if (cur().kind != TokenKind::Word) fail(ora::InvalidSqlStatement, "data type expected");
        if (plsql && isNameToken(cur()) && (ahead(1).isSymbol(".") || ahead(1).isSymbol("%"))) {
            // T.COL%TYPE or VAR%TYPE
            Name anchored = takeName("type anchor");
            expectSymbol("%");
            if (!acceptWord("TYPE")) unsupported("%ROWTYPE declaration", pos);
            t.anchoredTo = std::move(anchored);
            return t;
        }
        std::string name = take().text;
        if (name == "LONG" && acceptWord("RAW")) name = "LONG RAW";
        if (name == "DOUBLE" && acceptWord("PRECISION")) name = "DOUBLE PRECISION";
        if (name == "CHARACTER" && acceptWord("VARYING")) name = "VARCHAR";
        static const std::set<std::string> known = {
            "NUMBER", "NUMERIC", "DECIMAL", "DEC", "INTEGER", "INT", "SMALLINT", "FLOAT", "REAL",
            "DOUBLE PRECISION", "BINARY_DOUBLE", "BINARY_FLOAT", "VARCHAR2", "VARCHAR",
            "NVARCHAR2", "CHAR", "NCHAR", "CHARACTER", "DATE", "TIMESTAMP", "CLOB", "NCLOB", "BLOB",
            "LONG", "LONG RAW", "RAW", "PLS_INTEGER", "BINARY_INTEGER", "BOOLEAN", "NATURAL",
            "POSITIVE", "SIMPLE_INTEGER"};
        if (!known.count(name)) unsupported("data type " + name, pos);
        t.name = name;
        if (acceptSymbol("(")) {
            if (acceptSymbol("*")) {
                t.precision = 38;
            } else {
                if (cur().kind != TokenKind::Number) fail(ora::MissingExpression, "size expected");
                t.precision = smallInteger(take());
            }
            if (acceptSymbol(",")) {
                bool negative = acceptSymbol("-");
                if (cur().kind != TokenKind::Number) fail(ora::MissingExpression, "scale expected");
                t.scale = smallInteger(take()) * (negative ? -1 : 1);
            }
            acceptWord("BYTE");
            acceptWord("CHAR");
            expectSymbol(")");
        }
        if (name == "TIMESTAMP" && isWord("WITH")) unsupported("TIMESTAMP WITH TIME ZONE", pos);
        // The declared type keeps Oracle's name; a few names would get the wrong
        // column affinity in the file, so they carry a text or blob marker.
        std::string decl = name;
        if (name == "LONG") decl = "LONG VARCHAR";
        if (name == "LONG RAW" || name == "RAW") decl = "BLOB " + name;
        if (t.precision >= 0 && name != "LONG RAW") {
            decl += "(" + std::to_string(t.precision);
            if (t.scale) decl += "," + std::to_string(*t.scale);
            decl += ")";
        }
        t.declared = decl;
        return t;
    }

    // ---- expressions -----------------------------------------------------
    ExprPtr parseExpr() { return parseOr(); }

    ExprPtr binary(std::string op, ExprPtr l, ExprPtr r, const SourcePosition& pos) {
        auto e = make(ExprKind::Binary, pos);
        e->text = std::move(op);
        e->args.push_back(std::move(l));
        e->args.push_back(std::move(r));
        return e;
    }

    ExprPtr parseOr() {
        DepthGuard guard(*this);
        ExprPtr left = parseAnd();
        int chain = 0;
        while (isWord("OR")) {
            countChain(chain);
            SourcePosition pos = take().pos;
            left = binary("OR", std::move(left), parseAnd(), pos);
        }
        return left;
    }

    ExprPtr parseAnd() {
        ExprPtr left = parseNot();
        int chain = 0;
        while (isWord("AND")) {
            countChain(chain);
            SourcePosition pos = take().pos;
            left = binary("AND", std::move(left), parseNot(), pos);
        }
        return left;
    }

    ExprPtr parseNot() {
        if (isWord("NOT")) {
            DepthGuard guard(*this);
            SourcePosition pos = take().pos;
            auto e = make(ExprKind::Unary, pos);
            e->text = "NOT";
            e->args.push_back(parseNot());
            return e;
        }
        return parseComparison();
    }

    ExprPtr parseComparison() {
        ExprPtr left = parseAdditive();
        for (;;) {
            const Token& t = cur();
            SourcePosition pos = t.pos;
            if (t.kind == TokenKind::Symbol &&
                (t.text == "=" || t.text == "<>" || t.text == "<" || t.text == ">" ||
                 t.text == "<=" || t.text == ">=")) {
                std::string op = take().text;
                if (isWord("ANY") || isWord("SOME") || isWord("ALL"))
                    unsupported("quantified comparison (" + cur().text + ")", cur().pos);
                left = binary(op, std::move(left), parseAdditive(), pos);
                continue;
            }
            bool negated = false;
            if (isWord("NOT") && (ahead(1).isWord("BETWEEN") || ahead(1).isWord("IN") ||
                                  ahead(1).isWord("LIKE"))) {
                negated = true;
                ++at_;
            }
            if (acceptWord("BETWEEN")) {
                auto e = make(ExprKind::Between, pos);
                e->negated = negated;
                e->args.push_back(std::move(left));
                e->args.push_back(parseAdditive());
                expectWord("AND");
                e->args.push_back(parseAdditive());
                left = std::move(e);
            } else if (acceptWord("IN")) {
                expectSymbol("(");
                if (isWord("SELECT") || isWord("WITH")) {
                    auto e = make(ExprKind::InSelect, pos);
                    e->negated = negated;
                    e->args.push_back(std::move(left));
                    e->select = parseSelect();
                    left = std::move(e);
                } else {
                    auto e = make(ExprKind::InList, pos);
                    e->negated = negated;
                    e->args.push_back(std::move(left));
                    do {
                        if (e->args.size() > 1000)
                            raiseOracleAt(1795, "maximum number of expressions in a list is 1000", cur().pos);
                        e->args.push_back(parseExpr());
                    } while (acceptSymbol(","));
                    left = std::move(e);
                }
                expectSymbol(")");
            } else if (acceptWord("LIKE")) {
                auto e = make(ExprKind::Like, pos);
                e->negated = negated;
                e->args.push_back(std::move(left));
                e->args.push_back(parseAdditive());
                if (acceptWord("ESCAPE")) e->args.push_back(parseAdditive());
                left = std::move(e);
            } else if (isWord("IS")) {
                ++at_;
                auto e = make(ExprKind::IsNull, pos);
                e->negated = acceptWord("NOT");
                expectWord("NULL");
                e->args.push_back(std::move(left));
                left = std::move(e);
            } else {
                if (negated) --at_;
                return left;
            }
        }
    }

    ExprPtr parseAdditive() {
        ExprPtr left = parseMultiplicative();
        int chain = 0;
        while (isSymbol("+") || isSymbol("-") || isSymbol("||")) {
            countChain(chain);
            const Token& t = take();
            left = binary(t.text, std::move(left), parseMultiplicative(), t.pos);
        }
        return left;
    }

    ExprPtr parseMultiplicative() {
        ExprPtr left = parseUnary();
        int chain = 0;
        while (isSymbol("*") || isSymbol("/")) {
            countChain(chain);
            const Token& t = take();
            left = binary(t.text, std::move(left), parseUnary(), t.pos);
        }
        return left;
    }

    ExprPtr parseUnary() {
        if (isSymbol("-") || isSymbol("+")) {
            DepthGuard guard(*this);
            const Token& t = take();
            auto e = make(ExprKind::Unary, t.pos);
            e->text = t.text;
            e->args.push_back(parseUnary());
            return e;
        }
        if (isWord("PRIOR")) unsupported("PRIOR", cur().pos);
        return parsePrimary();
    }

    ExprPtr parsePrimary() {
        const Token& t = cur();
        SourcePosition pos = t.pos;
        switch (t.kind) {
            case TokenKind::Number: {
                auto e = make(ExprKind::Number, pos);
                e->text = take().text;
                return e;
            }
            case TokenKind::String: {
                // Oracle: the empty text is NULL.
                auto e = make(t.text.empty() ? ExprKind::Null : ExprKind::String, pos);
                e->text = take().text;
                return e;
            }
            case TokenKind::Parameter: {
                auto e = make(ExprKind::Parameter, pos);
                e->text = take().text;
                e->slot = slotFor(e->text);
                return e;
            }
            case TokenKind::Symbol:
                if (t.text == "(") return parseParenthesized();
                fail(ora::MissingExpression, "missing expression");
            case TokenKind::End:
                fail(ora::MissingExpression, "missing expression");
            default:
                break;
        }
        if (t.kind == TokenKind::Word) {
            if (t.text == "NULL") {
                ++at_;
                return make(ExprKind::Null, pos);
            }
            if ((t.text == "DATE" || t.text == "TIMESTAMP") && ahead(1).kind == TokenKind::String) {
                ++at_;
                return parseDateLiteral(t.text, take());
            }
            if (t.text == "CASE") return parseCase();
            if (t.text == "EXISTS") {
                ++at_;
                auto e = make(ExprKind::Exists, pos);
                expectSymbol("(");
                e->select = parseSelect();
                expectSymbol(")");
                return e;
            }
            if (t.text == "CAST" && ahead(1).isSymbol("(")) return parseCast();
            if (t.text == "TRIM" && ahead(1).isSymbol("(")) return parseTrim();
            if (t.text == "EXTRACT" && ahead(1).isSymbol("(")) return parseExtract();
            if (reservedWords().count(t.text) && !isPseudoColumn(t.text))
                fail(ora::MissingExpression, "missing expression");
        }
        return parseNameOrCall();
    }

    ExprPtr parseParenthesized() {
        SourcePosition pos = take().pos;  // (
        if (isWord("SELECT") || isWord("WITH")) {
            auto e = make(ExprKind::SubSelect, pos);
            e->select = parseSelect();
            expectSymbol(")");
            return e;
        }
        ExprPtr first = parseExpr();
        if (acceptSymbol(")")) return first;
        auto row = make(ExprKind::RowValue, pos);
        row->args.push_back(std::move(first));
        while (acceptSymbol(",")) row->args.push_back(parseExpr());
        expectSymbol(")");
        return row;
    }

    ExprPtr parseDateLiteral(const std::string& kind, const Token& lit) {
        int y = 0, m = 0, d = 0, hh = 0, mi = 0, ss = 0;
        int n = std::sscanf(lit.text.c_str(), "%d-%d-%d %d:%d:%d", &y, &m, &d, &hh, &mi, &ss);
        if (n < 3 || !IsValidDate(y, m, d) || hh < 0 || hh > 23 || mi < 0 || mi > 59 || ss < 0 ||
            ss > 59)
            raiseOracleAt(ora::LiteralDoesNotMatchFormat, "literal does not match format string",
                          lit.pos);
        auto e = make(ExprKind::DateLiteral, lit.pos);
        e->number = EncodeDate(y, m, d) + (hh * 3600 + mi * 60 + ss) / 86400.0;
        e->text = kind;
        return e;
    }

    ExprPtr parseCase() {
        auto e = make(ExprKind::Case, take().pos);
        if (!isWord("WHEN")) e->caseOperand = parseExpr();
        if (!isWord("WHEN")) fail(ora::MissingExpression, "missing WHEN");
        while (acceptWord("WHEN")) {
            ExprPtr cond = parseExpr();
            expectWord("THEN");
            ExprPtr value = parseExpr();
            e->whens.emplace_back(std::move(cond), std::move(value));
        }
        if (acceptWord("ELSE")) e->elseExpr = parseExpr();
        expectWord("END");
        return e;
    }

    ExprPtr parseCast() {
        auto e = make(ExprKind::Cast, take().pos);
        expectSymbol("(");
        e->args.push_back(parseExpr());
        expectWord("AS");
        TypeSpec type = parseType(false);
        e->typeName = type.name;
        e->precision = type.precision;
        e->scale = type.scale;
        expectSymbol(")");
        return e;
    }

    ExprPtr parseTrim() {
        auto e = make(ExprKind::Trim, take().pos);
        expectSymbol("(");
        e->text = "BOTH";
        bool haveMode = false;
        if (isWord("LEADING") || isWord("TRAILING") || isWord("BOTH")) {
            e->text = take().text;
            haveMode = true;
        }
        ExprPtr set;
        if (acceptWord("FROM")) {
            e->args.push_back(parseExpr());
        } else {
            ExprPtr first = parseExpr();
            if (acceptWord("FROM")) {
                e->args.push_back(parseExpr());
                e->args.push_back(std::move(first));
            } else {
                if (haveMode) fail(ora::MissingExpression, "FROM expected");
                e->args.push_back(std::move(first));
            }
        }
        expectSymbol(")");
        return e;
    }

    ExprPtr parseExtract() {
        auto e = make(ExprKind::Extract, take().pos);
        expectSymbol("(");
        if (!(isWord("YEAR") || isWord("MONTH") || isWord("DAY") || isWord("HOUR") ||
              isWord("MINUTE") || isWord("SECOND")))
            fail(ora::MissingExpression, "invalid EXTRACT field");
        e->text = take().text;
        expectWord("FROM");
        e->args.push_back(parseExpr());
        expectSymbol(")");
        return e;
    }

    ExprPtr parseNameOrCall() {
        SourcePosition pos = cur().pos;
        Name name;
        const Token& first = cur();
        if (first.kind == TokenKind::QuotedIdentifier ||
            (first.kind == TokenKind::Word && (isNameToken(first) || isPseudoColumn(first.text)))) {
            name.push_back(Identifier{first.text, first.kind == TokenKind::QuotedIdentifier, first.pos});
            ++at_;
        } else {
            fail(ora::MissingExpression, "missing expression");
        }
        while (isSymbol(".")) {
            if (ahead(1).isSymbol("*")) {
                at_ += 2;
                auto star = make(ExprKind::Star, pos);
                star->name = std::move(name);
                return star;
            }
            const Token& next = ahead(1);
            bool nameLike = next.kind == TokenKind::QuotedIdentifier ||
                            (next.kind == TokenKind::Word &&
                             (isNameToken(next) || next.text == "NEXTVAL" || next.text == "CURRVAL" ||
                              isPseudoColumn(next.text) || next.text == "DELETE"));
            if (!nameLike) break;
            ++at_;
            const Token& part = take();
            name.push_back(Identifier{part.text, part.kind == TokenKind::QuotedIdentifier, part.pos});
        }
        if (isSymbol("(")) return parseCall(std::move(name), pos);
        auto e = make(ExprKind::Name, pos);
        e->name = std::move(name);
        if (acceptSymbol("(+)")) e->outerJoin = true;
        return e;
    }

    ExprPtr parseCall(Name name, const SourcePosition& pos) {
        auto e = make(ExprKind::Function, pos);
        e->name = std::move(name);
        expectSymbol("(");
        if (!isSymbol(")")) {
            if (isSymbol("*")) {
                ++at_;
                e->countStar = true;
            } else {
                if (acceptWord("DISTINCT") || acceptWord("UNIQUE")) e->distinct = true;
                else acceptWord("ALL");
                do {
                    if (isNameToken(cur()) && ahead(1).isSymbol("=>"))
                        unsupported("named parameter notation", cur().pos);
                    e->args.push_back(parseExpr());
                } while (acceptSymbol(","));
            }
        }
        expectSymbol(")");
        if (isWord("WITHIN") && ahead(1).isWord("GROUP")) {
            at_ += 2;
            expectSymbol("(");
            if (!(isWord("ORDER") && ahead(1).isWord("BY"))) fail(ora::MissingExpression, "ORDER BY expected");
            at_ += 2;
            e->withinGroup = parseOrderList();
            expectSymbol(")");
        }
        if (isWord("KEEP")) unsupported("KEEP clause of an aggregate", cur().pos);
        if (isWord("OVER")) {
            ++at_;
            e->over = parseWindow();
        }
        return e;
    }

    std::unique_ptr<WindowSpec> parseWindow() {
        auto w = std::make_unique<WindowSpec>();
        expectSymbol("(");
        if (isWord("PARTITION") && ahead(1).isWord("BY")) {
            at_ += 2;
            do w->partitionBy.push_back(parseExpr());
            while (acceptSymbol(","));
        }
        if (isWord("ORDER") && ahead(1).isWord("BY")) {
            at_ += 2;
            w->orderBy = parseOrderList();
        }
        if (isWord("ROWS") || isWord("RANGE")) {
            w->frameUnit = take().text;
            if (acceptWord("BETWEEN")) {
                w->frameStart = parseFrameBound();
                expectWord("AND");
                w->frameEnd = parseFrameBound();
            } else {
                w->frameStart = parseFrameBound();
            }
        }
        expectSymbol(")");
        return w;
    }

    FrameBound parseFrameBound() {
        FrameBound b;
        if (acceptWord("UNBOUNDED")) {
            if (acceptWord("PRECEDING")) b.kind = FrameBound::UnboundedPreceding;
            else if (acceptWord("FOLLOWING")) b.kind = FrameBound::UnboundedFollowing;
            else fail(ora::MissingExpression, "PRECEDING or FOLLOWING expected");
        } else if (acceptWord("CURRENT")) {
            expectWord("ROW");
            b.kind = FrameBound::CurrentRow;
        } else {
            b.offset = parseAdditive();
            if (acceptWord("PRECEDING")) b.kind = FrameBound::Preceding;
            else if (acceptWord("FOLLOWING")) b.kind = FrameBound::Following;
            else fail(ora::MissingExpression, "PRECEDING or FOLLOWING expected");
        }
        return b;
    }

    // ---- PL/SQL ------------------------------------------------------------
    std::unique_ptr<PlBlock> parseBlock() {
        DepthGuard guard(*this);
        ++plDepth_;
        auto b = std::make_unique<PlBlock>();
        if (acceptWord("DECLARE")) {
            while (!isWord("BEGIN") && !atEnd()) b->declarations.push_back(parseDeclaration());
        }
        if (!acceptWord("BEGIN")) plFail("BEGIN expected");
        b->body = parsePlBody({"END", "EXCEPTION"});
        if (acceptWord("EXCEPTION")) {
            while (acceptWord("WHEN")) {
                PlHandler h;
                do {
                    if (cur().kind != TokenKind::Word) plFail("exception name expected");
                    h.exceptions.push_back(take().text);
                } while (acceptWord("OR"));
                if (!acceptWord("THEN")) plFail("THEN expected");
                h.body = parsePlBody({"WHEN", "END"});
                b->handlers.push_back(std::move(h));
            }
        }
        if (!acceptWord("END")) plFail("END expected");
        if (cur().kind == TokenKind::Word && !isWord("END")) ++at_;  // label
        --plDepth_;
        return b;
    }

    [[noreturn]] void plFail(const std::string& what) const {
        const Token& t = cur();
        std::string near = t.kind == TokenKind::End ? "end of text" : "\"" + t.text + "\"";
        raiseOracle(ora::PlsqlCompilation,
                    "line " + std::to_string(t.pos.line) + ", column " + std::to_string(t.pos.column) +
                        ":\nPLS-00103: " + what + " near " + near);
    }

    PlVariable parseDeclaration() {
        PlVariable v;
        if (isWord("CURSOR") || isWord("TYPE") || isWord("PROCEDURE") || isWord("FUNCTION") ||
            isWord("PRAGMA"))
            unsupported("PL/SQL declaration " + cur().text, cur().pos);
        v.name = takeIdentifier("variable name");
        if (isWord("EXCEPTION")) unsupported("user-defined exception", cur().pos);
        v.constant = acceptWord("CONSTANT");
        v.type = parseType(true);
        if (isWord("NOT") && ahead(1).isWord("NULL")) at_ += 2;
        if (acceptSymbol(":=") || acceptWord("DEFAULT")) v.initial = parseExpr();
        if (!acceptSymbol(";")) plFail("\";\" expected");
        return v;
    }

    PlBody parsePlBody(std::initializer_list<const char*> terminators) {
        PlBody body;
        for (;;) {
            if (atEnd()) plFail("END expected");
            bool stop = false;
            for (const char* t : terminators)
                if (isWord(t)) stop = true;
            if (stop) break;
            body.push_back(parsePlStatement());
        }
        return body;
    }

    std::unique_ptr<PlStatement> parsePlStatement() {
        auto s = std::make_unique<PlStatement>();
        s->pos = cur().pos;
        if (acceptWord("NULL")) {
            s->kind = PlStatement::Null;
        } else if (acceptWord("COMMIT")) {
            acceptWord("WORK");
            s->kind = PlStatement::Commit;
        } else if (acceptWord("ROLLBACK")) {
            acceptWord("WORK");
            s->kind = PlStatement::Rollback;
        } else if (isWord("BEGIN") || isWord("DECLARE")) {
            s->kind = PlStatement::Block;
            s->block = parseBlock();
        } else if (acceptWord("IF")) {
            DepthGuard guard(*this);
            s->kind = PlStatement::If;
            do {
                ExprPtr cond = parseExpr();
                if (!acceptWord("THEN")) plFail("THEN expected");
                PlBody body = parsePlBody({"ELSIF", "ELSE", "END"});
                s->branches.emplace_back(std::move(cond), std::move(body));
            } while (acceptWord("ELSIF"));
            if (acceptWord("ELSE")) s->elseBody = parsePlBody({"END"});
            if (!acceptWord("END") || !acceptWord("IF")) plFail("END IF expected");
        } else if (acceptWord("FOR")) {
            DepthGuard guard(*this);
            s->kind = PlStatement::ForLoop;
            s->loopVariable = takeIdentifier("loop variable");
            if (!acceptWord("IN")) plFail("IN expected");
            if (!acceptSymbol("(")) unsupported("FOR loop over a range or a cursor name", cur().pos);
            s->loopSelect = parseSelect();
            expectSymbol(")");
            if (!acceptWord("LOOP")) plFail("LOOP expected");
            s->loopBody = parsePlBody({"END"});
            if (!acceptWord("END") || !acceptWord("LOOP")) plFail("END LOOP expected");
        } else if (acceptWord("EXIT")) {
            s->kind = PlStatement::Exit;
            if (acceptWord("WHEN")) s->value = parseExpr();
        } else if (acceptWord("RAISE")) {
            s->kind = PlStatement::Raise;
            if (cur().kind == TokenKind::Word) unsupported("RAISE of a named exception", cur().pos);
        } else if (isWord("SELECT") || isWord("INSERT") || isWord("UPDATE") || isWord("DELETE") ||
                   isWord("WITH")) {
            s->kind = PlStatement::Sql;
            s->sql = std::make_unique<Statement>();
            parseSqlStatement(*s->sql);
        } else if (isWord("LOOP") || isWord("WHILE") || isWord("CASE") || isWord("GOTO") ||
                   isWord("OPEN") || isWord("FETCH") || isWord("CLOSE") || isWord("EXECUTE") ||
                   isWord("RETURN")) {
            unsupported("PL/SQL statement " + cur().text, cur().pos);
        } else if (cur().kind == TokenKind::Parameter) {
            s->kind = PlStatement::Assign;
            s->target = parsePrimary();
            if (!acceptSymbol(":=")) plFail("\":=\" expected");
            s->value = parseExpr();
        } else {
            ExprPtr target = parseNameOrCall();
            if (target->kind == ExprKind::Name && acceptSymbol(":=")) {
                s->kind = PlStatement::Assign;
                s->target = std::move(target);
                s->value = parseExpr();
            } else if (target->kind == ExprKind::Name || target->kind == ExprKind::Function) {
                s->kind = PlStatement::Call;
                s->value = std::move(target);
            } else {
                plFail("statement expected");
            }
        }
        if (!acceptSymbol(";")) plFail("\";\" expected");
        return s;
    }
};

}  // namespace

namespace ast {
std::string nameText(const Name& name) {
    std::string out;
    for (const Identifier& id : name) {
        if (!out.empty()) out += '.';
        out += id.quoted ? "\"" + id.text + "\"" : id.text;
    }
    return out;
}
}  // namespace ast

ast::ParsedText parseStatement(std::string_view text) { return Parser(text).run(); }

}  // namespace quelm::sql
