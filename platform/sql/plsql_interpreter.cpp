#include "platform/sql/plsql_interpreter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/core/text.h"
#include "platform/sql/oracle_error.h"
#include "platform/sql/oracle_format.h"
#include "platform/sql/statements.h"

namespace quelm::sql {

using namespace ast;

namespace {

// Where a value is read from or written to: a variable, a bind or a constant.
struct Place {
    enum Kind { None, Variable, Bind, Constant } kind = None;
    int index = -1;
    Variant constant;
};

struct CompiledStatement;
using CompiledBody = std::vector<CompiledStatement>;

struct CompiledVariable {
    int id = -1;
    ColumnType type = ColumnType::Unknown;
    std::shared_ptr<const Translation> initial;  // SELECT <init>, or null
};

struct CompiledHandler {
    std::vector<std::string> exceptions;
    std::shared_ptr<CompiledBody> body;
};

struct CompiledScope {
    std::vector<CompiledVariable> declarations;
    std::shared_ptr<CompiledBody> body;
    std::vector<CompiledHandler> handlers;
};

struct CompiledStatement {
    PlStatement::Kind kind = PlStatement::Null;
    SourcePosition pos;
    // Assign: target and value (a direct place or a SELECT of the expression).
    Place target;
    ColumnType targetType = ColumnType::Unknown;
    Place direct;
    std::shared_ptr<const Translation> value;
    // Call
    std::string program;
    std::vector<Place> argDirect;
    std::vector<std::shared_ptr<const Translation>> argValues;
    std::vector<Place> argTargets;  // where OUT parameters are written
    // Sql (DML or SELECT INTO)
    std::shared_ptr<const Translation> sql;
    std::vector<Place> into;
    std::vector<ColumnType> intoTypes;
    // ForLoop: the query and the variables of the record's fields
    std::vector<int> fieldVariables;
    std::shared_ptr<CompiledBody> body;
    // If: conditions and bodies; Exit: the condition
    std::vector<std::shared_ptr<const Translation>> conditions;
    std::vector<std::shared_ptr<CompiledBody>> bodies;
    std::shared_ptr<CompiledBody> elseBody;
    // Block
    std::shared_ptr<CompiledScope> scope;
};

}  // namespace

struct CompiledBlock {
    CompiledScope main;
    int variableCount = 0;
    std::vector<ColumnType> variableTypes;
};

namespace {

[[noreturn]] void pls(const SourcePosition& pos, const std::string& message) {
    raiseOracle(ora::PlsqlCompilation, "line " + std::to_string(pos.line) + ", column " +
                                           std::to_string(pos.column) + ":\n" + message);
}

// ---- compilation -----------------------------------------------------------------

class Compiler : public VariableScope {
public:
    Compiler(EmitContext& ctx, const std::vector<std::string>& binds, CompiledBlock& out)
        : ctx_(ctx), binds_(binds), out_(out) {
        ctx_.variables = this;
    }

    void compileMain(const PlBlock& block) { compileScope(block, out_.main); }

    std::optional<std::pair<std::string, ColumnType>> lookup(const Name& name) override {
        if (name.size() == 1) {
            if (int id = findVariable(name[0]); id >= 0) return key(id);
        } else if (name.size() == 2) {
            for (auto it = records_.rbegin(); it != records_.rend(); ++it) {
                if (!sameIdentifier(it->name, name[0])) continue;
                for (size_t i = 0; i < it->fields.size(); ++i)
                    if (sameIdentifier(it->fields[i], name[1])) return key(it->ids[i]);
                pls(name[1].pos, "PLS-00302: component '" + name[1].text + "' must be declared");
            }
        }
        return std::nullopt;
    }

private:
    struct Declared {
        std::string name;
        int id;
    };
    struct Record {
        std::string name;
        std::vector<std::string> fields;
        std::vector<int> ids;
    };

    EmitContext& ctx_;
    const std::vector<std::string>& binds_;
    CompiledBlock& out_;
    std::vector<Declared> variables_;
    std::vector<Record> records_;
    int loopDepth_ = 0;

    static bool sameIdentifier(const std::string& have, const Identifier& want) {
        return have == want.text;
    }

    std::pair<std::string, ColumnType> key(int id) {
        return {"#" + std::to_string(id), out_.variableTypes[id]};
    }

    int findVariable(const Identifier& id) {
        for (auto it = variables_.rbegin(); it != variables_.rend(); ++it)
            if (it->name == id.text) return it->id;
        return -1;
    }

    int newVariable(ColumnType type) {
        out_.variableTypes.push_back(type);
        return out_.variableCount++;
    }

    std::shared_ptr<const Translation> translate(const ast::Statement& st) {
        return std::make_shared<Translation>(translateStatement(st, binds_, ctx_));
    }
    std::shared_ptr<const Translation> translate(const Expr& e) {
        return std::make_shared<Translation>(translateExpression(e, binds_, ctx_));
    }

    // A bind, a variable or a literal is read without SQL.
    Place directPlace(const Expr& e) {
        Place p;
        switch (e.kind) {
            case ExprKind::Parameter: p.kind = Place::Bind; p.index = e.slot; return p;
            case ExprKind::Null: p.kind = Place::Constant; p.constant = Variant::null(); return p;
            case ExprKind::String: p.kind = Place::Constant; p.constant = Variant(e.text); return p;
            case ExprKind::Number:
                if (e.text.find_first_of(".eE") == std::string::npos && e.text.size() < 18) {
                    p.kind = Place::Constant;
                    p.constant = Variant(static_cast<long long>(std::strtoll(e.text.c_str(), nullptr, 10)));
                }
                return p;
            case ExprKind::Name:
                if (auto v = lookup(e.name)) {
                    p.kind = Place::Variable;
                    p.index = std::atoi(v->first.c_str() + 1);
                }
                return p;
            default: return p;
        }
    }

    Place targetPlace(const Expr& e, ColumnType& type) {
        Place p = directPlace(e);
        if (p.kind == Place::Variable) {
            type = out_.variableTypes[p.index];
            return p;
        }
        if (p.kind == Place::Bind) return p;
        if (e.kind == ExprKind::Name)
            pls(e.pos, "PLS-00201: identifier '" + nameText(e.name) + "' must be declared");
        pls(e.pos, "PLS-00363: expression cannot be used as an assignment target");
    }

    ColumnType declaredType(const TypeSpec& t, const SourcePosition& pos) {
        if (!t.anchoredTo.empty()) {
            if (t.anchoredTo.size() == 1) {
                int id = findVariable(t.anchoredTo[0]);
                if (id < 0) pls(pos, "PLS-00201: identifier '" + nameText(t.anchoredTo) + "' must be declared");
                return out_.variableTypes[id];
            }
            Name table(t.anchoredTo.begin(), t.anchoredTo.end() - 1);
            std::string stored = storedName(table);
            auto info = ctx_.catalogue->table(ctx_.db, stored);
            if (!info && table.size() == 1) info = ctx_.catalogue->table(ctx_.db, ctx_.userName + "." + stored);
            const ColumnInfo* c = info ? info->find(t.anchoredTo.back().text, t.anchoredTo.back().quoted) : nullptr;
            if (!c) pls(pos, "PLS-00201: identifier '" + nameText(t.anchoredTo) + "' must be declared");
            return c->type;
        }
        if (t.name == "BOOLEAN") return ColumnType::Integer;
        if (t.name == "PLS_INTEGER" || t.name == "BINARY_INTEGER" || t.name == "NATURAL" ||
            t.name == "POSITIVE" || t.name == "SIMPLE_INTEGER")
            return ColumnType::Integer;
        ColumnInfo info;
        describeDeclaredType(t.declared, info);
        return info.type;
    }

    void compileScope(const PlBlock& block, CompiledScope& scope) {
        size_t mark = variables_.size();
        for (const PlVariable& v : block.declarations) {
            CompiledVariable cv;
            cv.type = declaredType(v.type, v.name.pos);
            if (v.initial) cv.initial = translate(*v.initial);
            cv.id = newVariable(cv.type);
            variables_.push_back({v.name.text, cv.id});
            scope.declarations.push_back(std::move(cv));
        }
        scope.body = compileBody(block.body);
        for (const PlHandler& h : block.handlers) {
            static const std::vector<std::string> known = {"OTHERS", "NO_DATA_FOUND", "TOO_MANY_ROWS",
                                                           "ZERO_DIVIDE", "DUP_VAL_ON_INDEX", "VALUE_ERROR",
                                                           "INVALID_NUMBER"};
            for (const std::string& name : h.exceptions)
                if (std::find(known.begin(), known.end(), name) == known.end())
                    raiseOracle(ora::PlsqlCompilation, "PLS-00201: identifier '" + name + "' must be declared");
            scope.handlers.push_back({h.exceptions, compileBody(h.body)});
        }
        variables_.resize(mark);
    }

    std::shared_ptr<CompiledBody> compileBody(const PlBody& body) {
        auto out = std::make_shared<CompiledBody>();
        for (const auto& s : body) out->push_back(compileStatement(*s));
        return out;
    }

    CompiledStatement compileStatement(const PlStatement& s) {
        CompiledStatement c;
        c.kind = s.kind;
        c.pos = s.pos;
        switch (s.kind) {
            case PlStatement::Null:
            case PlStatement::Commit:
            case PlStatement::Rollback:
            case PlStatement::Raise: break;
            case PlStatement::Exit:
                if (loopDepth_ == 0) pls(s.pos, "PLS-00376: illegal EXIT statement; it must appear inside a loop");
                if (s.value) c.conditions.push_back(translate(*s.value));
                break;
            case PlStatement::Assign:
                c.target = targetPlace(*s.target, c.targetType);
                c.direct = directPlace(*s.value);
                if (c.direct.kind == Place::None) c.value = translate(*s.value);
                break;
            case PlStatement::Call: compileCall(*s.value, c); break;
            case PlStatement::Sql: compileSql(*s.sql, c); break;
            case PlStatement::If:
                for (const auto& [cond, body] : s.branches) {
                    c.conditions.push_back(translate(*cond));
                    c.bodies.push_back(compileBody(body));
                }
                if (!s.elseBody.empty()) c.elseBody = compileBody(s.elseBody);
                break;
            case PlStatement::ForLoop: {
                auto t = std::make_shared<Translation>(translateQuery(*s.loopSelect, binds_, ctx_));
                c.sql = t;
                Record r;
                r.name = s.loopVariable.text;
                for (const ColumnInfo& col : t->columns) {
                    int id = newVariable(col.type);
                    r.fields.push_back(col.name);
                    r.ids.push_back(id);
                    c.fieldVariables.push_back(id);
                }
                records_.push_back(std::move(r));
                ++loopDepth_;
                c.body = compileBody(s.loopBody);
                --loopDepth_;
                records_.pop_back();
                break;
            }
            case PlStatement::Block:
                c.scope = std::make_shared<CompiledScope>();
                compileScope(*s.block, *c.scope);
                break;
        }
        return c;
    }

    void compileCall(const Expr& call, CompiledStatement& c) {
        const Name& name = call.name;
        std::string full = storedName(name);
        if (name.size() == 1 && full == "RAISE_APPLICATION_ERROR") {
            c.program = full;
        } else {
            const HostProgramInfo* info = findHostProgram(full);
            if (!info && name.size() == 1) {
                std::string own = ctx_.userName + "." + full;
                if ((info = findHostProgram(own))) full = own;
            }
            if (!info) pls(call.pos, "PLS-00201: identifier '" + nameText(name) + "' must be declared");
            c.program = full;
            for (int out : info->outParameters) {
                if (out < 0 || out >= static_cast<int>(call.args.size())) continue;
                ColumnType ignored;
                (void)targetPlace(*call.args[out], ignored);
            }
            c.argTargets.resize(call.args.size());
            for (int out : info->outParameters)
                if (out >= 0 && out < static_cast<int>(call.args.size())) {
                    ColumnType ignored;
                    c.argTargets[out] = targetPlace(*call.args[out], ignored);
                }
        }
        c.argTargets.resize(call.args.size());
        for (const ExprPtr& a : call.args) {
            Place p = directPlace(*a);
            c.argDirect.push_back(p);
            c.argValues.push_back(p.kind == Place::None ? translate(*a) : nullptr);
        }
    }

    void compileSql(const ast::Statement& st, CompiledStatement& c) {
        c.sql = translate(st);
        if (st.kind == ast::Statement::Query) {
            const Select& sel = *st.query;
            if (sel.blocks.empty() || !sel.blocks[0] || sel.blocks[0]->into.empty())
                pls(st.pos, "PLS-00428: an INTO clause is expected in this SELECT statement");
            for (const ExprPtr& target : sel.blocks[0]->into) {
                ColumnType type = ColumnType::Unknown;
                c.into.push_back(targetPlace(*target, type));
                c.intoTypes.push_back(type);
            }
            if (c.into.size() != c.sql->columns.size())
                pls(st.pos, c.into.size() < c.sql->columns.size() ? "PLS-00394: wrong number of values in the INTO list"
                                                                 : "PLS-00394: wrong number of values in the INTO list");
        }
    }
};

// ---- execution ---------------------------------------------------------------------

struct ExitLoop {};

class Runner {
public:
    Runner(Session::Impl& session, const CompiledBlock& block, std::span<Variant> binds)
        : s_(session), block_(block), binds_(binds), vars_(block.variableCount) {}

    void run() { runScope(block_.main); }

    void commit() {
        s_.exec("COMMIT");
        s_.explicitTransaction = false;
        s_.exec("SAVEPOINT plsql_block");
    }
    void rollback() {
        s_.exec("ROLLBACK");
        s_.explicitTransaction = false;
        s_.exec("SAVEPOINT plsql_block");
    }

private:
    Session::Impl& s_;
    const CompiledBlock& block_;
    std::span<Variant> binds_;
    std::vector<Variant> vars_;
    std::exception_ptr handling_;

    Variant read(const Place& p) {
        switch (p.kind) {
            case Place::Variable: return vars_[p.index];
            case Place::Bind: return p.index < static_cast<int>(binds_.size()) ? binds_[p.index] : Variant();
            case Place::Constant: return p.constant;
            default: return Variant();
        }
    }

    Variant convert(const Variant& v, ColumnType type) {
        if (v.isNullOrEmpty()) return Variant::null();
        const NlsSettings& nls = s_.options.nls;
        switch (type) {
            case ColumnType::Date:
                if (v.isText()) return Variant::date(platformDate(parseDate(v.toString(), nls.dateFormat, nls, Now())));
                if (v.isNumeric() || v.type() == VarType::Date) return Variant::date(v.toDouble());
                return v;
            case ColumnType::Integer:
            case ColumnType::Number:
                if (v.isText()) {
                    return numberVariant(parseNumber(v.toString(), nullptr, nls));
                }
                if (v.type() == VarType::Date) return Variant(v.toDouble());
                return v;
            case ColumnType::Text:
                if (v.type() == VarType::Date) return Variant(formatDate(v.toDouble(), nls.dateFormat, nls));
                if (auto exact = numberOfDecimal(v)) return Variant(numberText(*exact, nls));
                if (v.isFloatKind()) return Variant(numberText(v.toDouble(), nls));
                if (v.isIntegerKind() && v.type() != VarType::Boolean) return Variant(std::to_string(v.toInt64()));
                if (v.isText() && v.toString().empty()) return Variant::null();
                return v;
            default: return v;
        }
    }

    void write(const Place& p, const Variant& v, ColumnType type) {
        if (p.kind == Place::Variable) vars_[p.index] = convert(v, block_.variableTypes[p.index]);
        else if (p.kind == Place::Bind && p.index < static_cast<int>(binds_.size())) binds_[p.index] = convert(v, type);
    }

    // Binds a translation's parameters from the block's binds and variables.
    void bindAll(sqlite3_stmt* st, const Translation& t) {
        const NlsSettings& nls = s_.options.nls;
        for (size_t i = 0; i < t.slots.size(); ++i) {
            const ParameterSlot& slot = t.slots[i];
            if (!slot.used) continue;
            Variant v = slot.variable ? vars_[std::atoi(slot.name.c_str() + 1)]
                                      : (i < binds_.size() ? binds_[i] : Variant());
            bindValue(st, static_cast<int>(i + 1), v, slot.expected, nls);
        }
    }

    struct Cursor {
        Session::Impl& s;
        StatementPool* pool = nullptr;
        sqlite3_stmt* st = nullptr;
        Cursor(Session::Impl& session, const std::string& sql) : s(session) { st = s.acquire(sql, pool); }
        ~Cursor() { Session::Impl::release(st, pool); }
        bool step() {
            int rc = sqlite3_step(st);
            if (rc == SQLITE_ROW) return true;
            if (rc == SQLITE_DONE) return false;
            sqlite3_reset(st);
            s.raiseStepError(rc, st);
        }
    };

    std::vector<std::vector<Variant>> query(const Translation& t, size_t limit) {
        Cursor c(s_, t.sql);
        bindAll(c.st, t);
        s_.pendingError = nullptr;
        std::vector<std::vector<Variant>> rows;
        while (rows.size() < limit && c.step()) {
            std::vector<Variant> row;
            for (size_t i = 0; i < t.columns.size(); ++i)
                row.push_back(columnValue(c.st, static_cast<int>(i), t.columns[i].type));
            rows.push_back(std::move(row));
        }
        return rows;
    }

    Variant evaluate(const Translation& t) {
        auto rows = query(t, 1);
        return rows.empty() || rows[0].empty() ? Variant::null() : rows[0][0];
    }

    bool condition(const Translation& t) {
        Variant v = evaluate(t);
        return !v.isNullOrEmpty() && v.toDouble() != 0;
    }

    void dml(const Translation& t) {
        Cursor c(s_, t.sql);
        if (c.pool->writesFile) s_.prepareWrite();
        bindAll(c.st, t);
        s_.pendingError = nullptr;
        while (c.step()) {
        }
    }

    void runScope(const CompiledScope& scope) {
        for (const CompiledVariable& v : scope.declarations)
            vars_[v.id] = v.initial ? convert(evaluate(*v.initial), v.type) : Variant::null();
        if (scope.handlers.empty()) {
            runBody(*scope.body);
            return;
        }
        try {
            runBody(*scope.body);
        } catch (const ExitLoop&) {
            throw;
        } catch (const Exception& e) {
            const CompiledHandler* handler = nullptr;
            int code = 0;
            if (auto* db = dynamic_cast<const EDatabaseError*>(&e)) code = db->code();
            for (const CompiledHandler& h : scope.handlers) {
                for (const std::string& name : h.exceptions) {
                    bool match = name == "OTHERS" || (name == "NO_DATA_FOUND" && code == ora::NoDataFound) ||
                                 (name == "TOO_MANY_ROWS" && code == ora::TooManyRows) ||
                                 (name == "ZERO_DIVIDE" && code == ora::DivisorIsZero) ||
                                 (name == "DUP_VAL_ON_INDEX" && code == ora::UniqueViolated) ||
                                 (name == "VALUE_ERROR" && code == ora::PlsqlNumericOrValue) ||
                                 (name == "INVALID_NUMBER" && code == ora::InvalidNumber);
                    if (match && !handler) handler = &h;
                }
            }
            if (!handler) throw;
            std::exception_ptr saved = handling_;
            handling_ = std::current_exception();
            runBody(*handler->body);
            handling_ = saved;
        }
    }

    void runBody(const CompiledBody& body) {
        for (const CompiledStatement& st : body) runStatement(st);
    }

    void runStatement(const CompiledStatement& st) {
        switch (st.kind) {
            case PlStatement::Null: return;
            case PlStatement::Commit: commit(); return;
            case PlStatement::Rollback: rollback(); return;
            case PlStatement::Raise:
                if (handling_) std::rethrow_exception(handling_);
                pls(st.pos, "PLS-00367: a RAISE statement with no exception name must be inside an exception handler");
            case PlStatement::Exit:
                if (st.conditions.empty() || condition(*st.conditions[0])) throw ExitLoop{};
                return;
            case PlStatement::Assign: {
                Variant v = st.direct.kind != Place::None ? read(st.direct) : evaluate(*st.value);
                write(st.target, v, st.targetType);
                return;
            }
            case PlStatement::Call: call(st); return;
            case PlStatement::Sql:
                if (st.sql->kind == Translation::Kind::Query) {
                    auto rows = query(*st.sql, 2);
                    if (rows.empty()) raiseOracle(ora::NoDataFound, "no data found");
                    if (rows.size() > 1) raiseOracle(ora::TooManyRows, "exact fetch returns more than requested number of rows");
                    for (size_t i = 0; i < st.into.size(); ++i) write(st.into[i], rows[0][i], st.intoTypes[i]);
                } else {
                    dml(*st.sql);
                }
                return;
            case PlStatement::If:
                for (size_t i = 0; i < st.conditions.size(); ++i) {
                    if (condition(*st.conditions[i])) {
                        runBody(*st.bodies[i]);
                        return;
                    }
                }
                if (st.elseBody) runBody(*st.elseBody);
                return;
            case PlStatement::ForLoop: {
                // The cursor reads its rows first: the loop sees the data as
                // it stood when the loop opened, as Oracle's read consistency gives.
                auto rows = query(*st.sql, SIZE_MAX);
                try {
                    for (const auto& row : rows) {
                        for (size_t i = 0; i < st.fieldVariables.size(); ++i) vars_[st.fieldVariables[i]] = row[i];
                        runBody(*st.body);
                    }
                } catch (const ExitLoop&) {
                }
                return;
            }
            case PlStatement::Block: runScope(*st.scope); return;
        }
    }

    void call(const CompiledStatement& st) {
        std::vector<Variant> args;
        for (size_t i = 0; i < st.argDirect.size(); ++i)
            args.push_back(st.argDirect[i].kind != Place::None ? read(st.argDirect[i]) : evaluate(*st.argValues[i]));
        if (st.program == "RAISE_APPLICATION_ERROR") {
            if (args.size() < 2) pls(st.pos, "PLS-00306: wrong number or types of arguments in call to 'RAISE_APPLICATION_ERROR'");
            int64_t code = args[0].toInt64();
            if (code > -20000 || code < -20999)
                raiseOracle(21000, "error number argument to raise_application_error of " + std::to_string(code) +
                                       " is out of range");
            std::string msg = args[1].toString();
            char prefix[16];
            std::snprintf(prefix, sizeof prefix, "ORA-%05d: ", static_cast<int>(-code));
            throw EDatabaseError(prefix + msg, static_cast<int>(-code));
        }
        auto info = hostProgram(st.program);
        if (!info) pls(st.pos, "PLS-00201: identifier '" + st.program + "' must be declared");
        s_.pendingError = nullptr;
        info->call(*s_.owner, args);
        for (size_t i = 0; i < st.argTargets.size() && i < args.size(); ++i)
            if (st.argTargets[i].kind != Place::None) write(st.argTargets[i], args[i], ColumnType::Unknown);
    }
};

}  // namespace

Translation compileBlock(ParsedText parsed, EmitContext& context) {
    Translation t;
    t.kind = Translation::Kind::Block;
    t.parameterNames = parsed.parameters;
    auto block = std::make_shared<CompiledBlock>();
    Compiler compiler(context, parsed.parameters, *block);
    compiler.compileMain(*parsed.statement->block);
    context.variables = nullptr;
    t.block = std::move(block);
    return t;
}

void runBlock(Session::Impl& session, const CompiledBlock& block, std::span<Variant> binds) {
    // The block is atomic: an unhandled error undoes what it did since its
    // start (or its last COMMIT); outside a transaction it commits at the end.
    session.exec("SAVEPOINT plsql_block");
    struct Depth {
        int& depth;
        explicit Depth(int& d) : depth(++d) {}
        ~Depth() { --depth; }
    } depth(session.blockDepth);
    Runner runner(session, block, binds);
    // A write may have moved the block onto a transaction of its own (see
    // prepareWrite): outside the caller's transaction it ends with the block.
    auto ownTransaction = [&] { return !session.explicitTransaction && !sqlite3_get_autocommit(session.db); };
    try {
        runner.run();
    } catch (...) {
        if (!sqlite3_get_autocommit(session.db)) {
            sqlite3_exec(session.db, "ROLLBACK TO plsql_block", nullptr, nullptr, nullptr);
            sqlite3_exec(session.db, "RELEASE plsql_block", nullptr, nullptr, nullptr);
            if (ownTransaction()) sqlite3_exec(session.db, "ROLLBACK", nullptr, nullptr, nullptr);
        }
        throw;
    }
    session.exec("RELEASE plsql_block");
    if (ownTransaction()) session.exec("COMMIT");
}

}  // namespace quelm::sql
