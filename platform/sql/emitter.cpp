// The translator's entry points and the statement dispatch; each kind of
// statement is emitted by its own part (see emitter_internal.h).
#include "platform/sql/emitter.h"

#include "platform/sql/emitter_internal.h"

namespace quelm::sql {

namespace emit {

using namespace ast;

Emitter::Emitter(EmitContext& ctx, const std::vector<std::string>& parameters) : ctx_(ctx) {
    for (const std::string& p : parameters) {
        ParameterSlot s;
        s.name = p;
        slots_.push_back(std::move(s));
    }
    bindCount_ = parameters.size();
}

Translation Emitter::statement(const ast::Statement& st) {
    Translation t;
    switch (st.kind) {
        case ast::Statement::Query: return query(*st.query);
        case ast::Statement::Insert: t.kind = Translation::Kind::Dml; t.sql = insert(*st.insert); break;
        case ast::Statement::Update: t.kind = Translation::Kind::Dml; t.sql = update(*st.update); break;
        case ast::Statement::Delete: t.kind = Translation::Kind::Dml; t.sql = del(*st.del); break;
        case ast::Statement::CreateTable: t.kind = Translation::Kind::Ddl; createTable(*st.createTable, t); break;
        case ast::Statement::CreateView: t.kind = Translation::Kind::Ddl; createView(*st.createView, t); break;
        case ast::Statement::CreateIndex: t.kind = Translation::Kind::Ddl; createIndex(*st.createIndex, t); break;
        case ast::Statement::AlterTableAdd: t.kind = Translation::Kind::Ddl; alterTableAdd(*st.alterTableAdd, t); break;
        case ast::Statement::CreateSequence:
            t.kind = Translation::Kind::Ddl;
            createSequence(*st.createSequence, t);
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
    t.createsOnly = st.kind == ast::Statement::CreateTable || st.kind == ast::Statement::CreateView ||
                    st.kind == ast::Statement::CreateIndex || st.kind == ast::Statement::CreateSequence;
    return t;
}

Translation Emitter::query(const Select& sel) {
    Translation t;
    t.kind = Translation::Kind::Query;
    QueryResult q = select(sel, nullptr);
    t.sql = std::move(q.sql);
    t.columns = std::move(q.columns);
    return t;
}

Translation Emitter::expressionQuery(const Expr& e) {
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

}  // namespace emit

namespace {

// Runs one part of the emitter and fills in the parameters it used.
template <typename Emit>
Translation translate(const std::vector<std::string>& parameters, EmitContext& context, Emit emitPart) {
    emit::Emitter emitter(context, parameters);
    Translation t = emitPart(emitter);
    t.slots = emitter.takeSlots();
    t.parameterNames = parameters;
    return t;
}

}  // namespace

Translation translateStatement(const ast::Statement& statement, const std::vector<std::string>& parameters,
                               EmitContext& context) {
    return translate(parameters, context, [&](emit::Emitter& e) { return e.statement(statement); });
}

Translation translateQuery(const ast::Select& query, const std::vector<std::string>& parameters,
                           EmitContext& context) {
    return translate(parameters, context, [&](emit::Emitter& e) { return e.query(query); });
}

Translation translateExpression(const ast::Expr& expression, const std::vector<std::string>& parameters,
                                EmitContext& context) {
    return translate(parameters, context, [&](emit::Emitter& e) { return e.expressionQuery(expression); });
}

}  // namespace quelm::sql
