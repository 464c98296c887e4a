#include "platform/sql/statements.h"

#include <cctype>
#include <cmath>
#include <limits>

#include "platform/core/text.h"
#include "platform/sql/bound_values.h"
#include "platform/sql/identifiers.h"
#include "platform/sql/number_storage.h"
#include "platform/sql/oracle_error.h"
#include "platform/sql/oracle_format.h"
#include "platform/sql/plsql_interpreter.h"
#include "platform/sql/reference_rebuild.h"

namespace quelm::sql {

namespace {

bool validUtf8(const std::string& s) {
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c == 0) return false;
        int n = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (n < 0 || i + n >= s.size() + (n == 0 ? 1 : 0) || (n > 0 && i + n > s.size() - 1)) return false;
        for (int k = 1; k <= n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) return false;
        i += n + 1;
    }
    return true;
}

// A double bound as a number: ORA-01426 when it is not finite or beyond the
// NUMBER range.
double boundNumber(double v) {
    if (!(std::fabs(v) < 1e126)) raiseOracle(1426, "numeric overflow");
    return v;
}

}  // namespace

int parameterIndex(const std::vector<std::string>& names, const std::string& name) {
    std::string_view n = name;
    if (!n.empty() && n[0] == ':') n.remove_prefix(1);
    for (size_t i = 0; i < names.size(); ++i)
        if (equalsNoCase(names[i], n)) return static_cast<int>(i);
    // Names with accents fold with the Unicode upper case.
    std::string folded = AnsiUpperCase(std::string(n));
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == folded) return static_cast<int>(i);
    return -1;
}

void bindValue(sqlite3_stmt* stmt, int index, const Variant& value, ColumnType expected,
               const NlsSettings& nls) {
    switch (value.type()) {
        case VarType::Empty:
        case VarType::Null: sqlite3_bind_null(stmt, index); return;
        case VarType::Boolean: sqlite3_bind_int(stmt, index, value.toBool() ? 1 : 0); return;
        case VarType::UInt64: {
            uint64_t v = static_cast<uint64_t>(value.toDouble());
            if (v > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
                sqlite3_bind_double(stmt, index, value.toDouble());
            else
                sqlite3_bind_int64(stmt, index, value.toInt64());
            return;
        }
        case VarType::Single:
        case VarType::Double:
        case VarType::Currency:
            // A number keeps its value, where a NUMBER is expected as the REAL of
            // the decimal it stands for (oracle_number.h); only a date takes the
            // stored form of a day.
            if (expected == ColumnType::Date) sqlite3_bind_double(stmt, index, storedDate(value.toDouble()));
            else if (expected == ColumnType::Number) sqlite3_bind_double(stmt, index, canonicalReal(boundNumber(value.toDouble())));
            else sqlite3_bind_double(stmt, index, boundNumber(value.toDouble()));
            return;
        case VarType::Decimal: {
            if (expected == ColumnType::Date)
                return (void)sqlite3_bind_double(stmt, index, storedDate(value.toDouble()));
            std::optional<OracleNumber> n = numberOfDecimal(value);
            if (!n) raiseOracle(ora::InvalidNumber, "invalid number");
            if (expected == ColumnType::Text) {
                const std::string text = numberText(*n, nls);
                sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
                return;
            }
            bindNumber(stmt, index, *n);
            return;
        }
        case VarType::Date: sqlite3_bind_double(stmt, index, storedDate(value.toDouble())); return;
        case VarType::String: {
            std::string bytes = value.toString();
            if (bytes.empty()) return (void)sqlite3_bind_null(stmt, index);
            if (expected == ColumnType::Blob || !validUtf8(bytes)) {
                sqlite3_bind_blob(stmt, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
                return;
            }
            [[fallthrough]];
        }
        case VarType::UString: {
            std::string text = value.toString();
            if (text.empty()) return (void)sqlite3_bind_null(stmt, index);  // Oracle: '' is NULL
            if (expected == ColumnType::Integer || expected == ColumnType::Number) {
                bindNumber(stmt, index, parseNumber(text, nullptr, nls));
                return;
            }
            if (expected == ColumnType::Date) {
                sqlite3_bind_double(stmt, index, parseDate(text, nls.dateFormat, nls, Now()));
                return;
            }
            sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
            return;
        }
        case VarType::Array:
        case VarType::Object:
            raiseOracle(ora::GenericError, std::string("a value of kind ") + VarTypeName(value.type()) +
                                               " cannot be bound to a parameter");
        default:
            if (value.isIntegerKind()) {
                sqlite3_bind_int64(stmt, index, value.toInt64());
                return;
            }
            const std::string text = value.toString();
            sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
}

namespace {

void assignText(VarType kind, std::string_view text, int index, Variant& into, RepeatedTexts* texts) {
    if (texts) texts->assign(static_cast<size_t>(index), kind, text, into);
    else into.assignText(kind, text);
}

}  // namespace

void readColumn(sqlite3_stmt* stmt, int index, ColumnType type, Variant& into, RepeatedTexts* texts) {
    // The column is looked up once and read through its value: a session's
    // connection is used by one thread at a time (it is opened without a
    // mutex), so the value needs no protection of its own.
    sqlite3_value* column = sqlite3_column_value(stmt, index);
    switch (sqlite3_value_type(column)) {
        case SQLITE_NULL: into = Variant::null(); return;
        case SQLITE_INTEGER: {
            const int64_t v = sqlite3_value_int64(column);
            if (type == ColumnType::Date) into = Variant::date(platformDate(checkedStoredDate(static_cast<double>(v))));
            else into = Variant(static_cast<long long>(v));
            return;
        }
        case SQLITE_FLOAT: {
            const double v = sqlite3_value_double(column);
            if (type == ColumnType::Date) into = Variant::date(platformDate(checkedStoredDate(v)));
            else into = Variant(v);
            return;
        }
        case SQLITE_BLOB: {
            const char* p = static_cast<const char*>(sqlite3_value_blob(column));
            if (type != ColumnType::Blob) {
                if (auto n = wideNumber(p, sqlite3_value_bytes(column))) {
                    if (type == ColumnType::Date) into = Variant::date(platformDate(checkedStoredDate(n->real)));
                    else into = numberVariant(*n);
                    return;
                }
            }
            assignText(VarType::String, std::string_view(p ? p : "", static_cast<size_t>(sqlite3_value_bytes(column))),
                       index, into, texts);
            return;
        }
        default: {
            const char* p = reinterpret_cast<const char*>(sqlite3_value_text(column));
            const std::string_view text(p ? p : "", static_cast<size_t>(sqlite3_value_bytes(column)));
            if (type == ColumnType::Blob) assignText(VarType::String, text, index, into, texts);
            else if (text.empty()) into = Variant::null();
            else assignText(VarType::UString, text, index, into, texts);
        }
    }
}

Variant columnValue(sqlite3_stmt* stmt, int index, ColumnType type) {
    Variant value;
    readColumn(stmt, index, type, value);
    return value;
}

namespace {

// Whether bindValue binds the value as a number or NULL whatever it is
// expected to be, not as a text or a blob (of which SQLite keeps a copy).
bool bindsNumberOrNull(const Variant& value) {
    switch (value.type()) {
        case VarType::Empty:
        case VarType::Null:
        case VarType::Boolean:
        case VarType::Single:
        case VarType::Double:
        case VarType::Currency:
        case VarType::Date: return true;
        default: return value.isIntegerKind();
    }
}

// Shared parameter handling of every statement kind.
class StatementBase : public Statement {
public:
    StatementBase(Session::Impl& session, std::shared_ptr<const Translation> t)
        : session_(session), t_(std::move(t)), values_(t_->parameterNames.size()) {}

    const std::vector<std::string>& parameterNames() const override { return t_->parameterNames; }

    void bind(const std::string& name, const Variant& value) override {
        int i = parameterIndex(t_->parameterNames, name);
        if (i < 0) raiseOracle(1036, "illegal variable name/number: " + name);
        values_[i] = value;
    }

    void clearBindings() override {
        for (Variant& v : values_.all()) v = Variant();
    }

    Variant parameterValue(const std::string& name) const override {
        int i = parameterIndex(t_->parameterNames, name);
        if (i < 0) raiseOracle(1036, "illegal variable name/number: " + name);
        const Variant& v = values_[i];
        if (v.isText() && v.toString().empty()) return Variant::null();
        return v;
    }

    bool next() override { return false; }
    bool isQuery() const override { return false; }
    int columnCount() const override { return 0; }
    const ColumnInfo& column(int) const override { raiseOracle(1007, "variable not in select list"); }
    Variant value(int) const override { raiseOracle(1007, "variable not in select list"); }
    void readValues(std::vector<Variant>&, RepeatedTexts&) const override {
        raiseOracle(1002, "fetch out of sequence");
    }
    int64_t rowsAffected() const override { return 0; }

protected:
    Session::Impl& session_;
    std::shared_ptr<const Translation> t_;
    BoundValues values_;
};

// A query or a DML statement: one SQLite statement.
class SqlStatement final : public StatementBase {
public:
    SqlStatement(Session::Impl& session, std::shared_ptr<const Translation> t, StatementPool* pool)
        : StatementBase(session, std::move(t)), pool_(pool) {
        stmt_ = session_.acquire(t_->sql, pool_);
    }
    ~SqlStatement() override {
        // Back to its pool reset (its read of the file ended), without the
        // texts and blobs it was given; a number bound stays until the next
        // execution binds every place again.
        if (stepping_) sqlite3_reset(stmt_);
        if (boundBytes_) sqlite3_clear_bindings(stmt_);
        Session::Impl::giveBack(stmt_, pool_);
    }

    void execute() override {
        if (stepping_) {
            sqlite3_reset(stmt_);
            stepping_ = false;
        }
        onRow_ = false;
        executed_ = false;
        const NlsSettings& nls = session_.options.nls;
        for (size_t i = 0; i < t_->slots.size(); ++i) {
            const ParameterSlot& slot = t_->slots[i];
            if (!slot.used) continue;
            static const Variant unbound;
            const Variant& value = i < values_.size() ? values_[i] : unbound;
            if (!bindsNumberOrNull(value)) boundBytes_ = true;
            bindValue(stmt_, static_cast<int>(i + 1), value, slot.expected, nls);
        }
        if (pool_->writesFile) session_.prepareWrite();
        session_.pendingError = nullptr;
        executed_ = true;
        if (t_->kind == Translation::Kind::Query) return;
        int rc;
        stepping_ = true;
        while ((rc = sqlite3_step(stmt_)) == SQLITE_ROW) {
        }
        stepping_ = false;
        if (rc != SQLITE_DONE) {
            sqlite3_reset(stmt_);
            session_.raiseStepError(rc, stmt_);
        }
        changes_ = sqlite3_changes64(session_.db);
        sqlite3_reset(stmt_);
    }

    bool next() override {
        if (!executed_ || t_->kind != Translation::Kind::Query) {
            if (t_->kind != Translation::Kind::Query) return false;
            raiseOracle(1002, "fetch out of sequence");
        }
        int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) {
            stepping_ = true;
            onRow_ = true;
            return true;
        }
        stepping_ = false;
        onRow_ = false;
        executed_ = false;
        if (rc == SQLITE_DONE) {
            sqlite3_reset(stmt_);
            return false;
        }
        sqlite3_reset(stmt_);
        session_.raiseStepError(rc);
    }

    bool isQuery() const override { return t_->kind == Translation::Kind::Query; }
    int columnCount() const override { return static_cast<int>(t_->columns.size()); }
    const ColumnInfo& column(int index) const override {
        if (index < 0 || index >= columnCount()) raiseOracle(1007, "variable not in select list");
        return t_->columns[index];
    }
    Variant value(int index) const override {
        if (index < 0 || index >= columnCount()) raiseOracle(1007, "variable not in select list");
        if (!onRow_) raiseOracle(1002, "fetch out of sequence");
        return columnValue(stmt_, index, t_->columns[index].type);
    }
    void readValues(std::vector<Variant>& row, RepeatedTexts& texts) const override {
        if (!onRow_) raiseOracle(1002, "fetch out of sequence");
        const int columns = columnCount();
        row.resize(static_cast<size_t>(columns));
        for (int i = 0; i < columns; ++i)
            readColumn(stmt_, i, t_->columns[i].type, row[static_cast<size_t>(i)], &texts);
    }
    int64_t rowsAffected() const override { return changes_; }

private:
    StatementPool* pool_;
    sqlite3_stmt* stmt_ = nullptr;
    bool executed_ = false;
    bool onRow_ = false;
    bool stepping_ = false;    // stepped to a row and not reset since
    bool boundBytes_ = false;  // a text or a Decimal was bound (SQLite keeps a copy)
    int64_t changes_ = 0;
};

// DDL: Oracle commits the open transaction before and after it. Inside a
// schema change it is a step of the change's one transaction instead, and
// the references it adds wait to be given with the others.
class DdlStatement final : public StatementBase {
public:
    using StatementBase::StatementBase;

    void execute() override {
        Session::Impl& s = session_;
        if (s.inSchemaChange) {
            executeInSchemaChange(s);
            return;
        }
        if (!sqlite3_get_autocommit(s.db)) s.exec("COMMIT");
        s.explicitTransaction = false;
        if (!t_->references.empty()) {
            addReferences(s);
            return;
        }
        s.exec("BEGIN");
        try {
            run(s);
            s.exec("COMMIT");
        } catch (...) {
            sqlite3_exec(s.db, "ROLLBACK", nullptr, nullptr, nullptr);
            s.database->impl().schemaChanged();
            throw;
        }
        s.database->impl().schemaChanged();
    }

private:
    void run(Session::Impl& s) {
        switch (t_->sequenceAction) {
            case Translation::SequenceAction::Create: s.createSequence(*t_); break;
            case Translation::SequenceAction::Drop: s.dropSequence(*t_); break;
            case Translation::SequenceAction::None:
                if (!t_->addsColumnsTo.empty() && addColumnsInOneRewrite(s, t_->addsColumnsTo, t_->script)) break;
                for (const std::string& sql : t_->script) s.exec(sql);
                break;
        }
    }

    // A statement that changes or drops a table first has the waiting
    // references given (its table may be one of theirs); one that only
    // makes a new object leaves them waiting. The change rolls back whole
    // on a failure (schema_change.h), so no step of its own is kept apart.
    void executeInSchemaChange(Session::Impl& s) {
        if (!t_->references.empty()) {
            for (TableReference& r : checkedReferences(s, t_->references, s.pendingReferences))
                s.pendingReferences.push_back(std::move(r));
            return;
        }
        if (!t_->createsOnly) s.givePendingReferences();
        run(s);
        s.database->impl().schemaChanged();
        // The session's own copy, made at once as after DDL run by itself:
        // what later statements do to the table (an index made on it) is
        // done to that copy.
        if (t_->createsTemporaryTable) s.createSessionTables();
    }

    // ALTER TABLE ... ADD CONSTRAINT: the table rebuilt with the references,
    // refused (ORA-02298) when a row it holds already breaks one.
    void addReferences(Session::Impl& s) {
        withReferencesSuspended(s, [&] { refuseBrokenReferences(s, addReferencesToTables(s, t_->references)); });
    }
};

// SET ROLE, COMMIT and ROLLBACK.
class ControlStatement final : public StatementBase {
public:
    using StatementBase::StatementBase;

    void execute() override {
        Session::Impl& s = session_;
        switch (t_->kind) {
            case Translation::Kind::Commit: s.owner->commit(); break;
            case Translation::Kind::Rollback: s.owner->rollback(); break;
            case Translation::Kind::SetRole: {
                const SessionOptions& o = s.options;
                if (o.roleName.empty() || AnsiUpperCase(o.roleName) != t_->role)
                    raiseOracle(ora::RoleDoesNotExist, "role '" + t_->role + "' does not exist");
                if (!t_->hasPassword || t_->password != o.rolePassword)
                    raiseOracle(ora::RolePasswordInvalid, "missing or invalid password for role '" + t_->role + "'");
                s.roleEnabled = true;
                break;
            }
            default: break;
        }
    }
};

class BlockStatement final : public StatementBase {
public:
    using StatementBase::StatementBase;
    void execute() override { runBlock(session_, *t_->block, values_.all()); }
};

}  // namespace

std::unique_ptr<Statement> makeStatement(Session::Impl& session, std::shared_ptr<const Translation> translation,
                                         StatementPool* pool) {
    switch (translation->kind) {
        case Translation::Kind::Query:
        case Translation::Kind::Dml: return std::make_unique<SqlStatement>(session, std::move(translation), pool);
        case Translation::Kind::Ddl: return std::make_unique<DdlStatement>(session, std::move(translation));
        case Translation::Kind::Block: return std::make_unique<BlockStatement>(session, std::move(translation));
        default: return std::make_unique<ControlStatement>(session, std::move(translation));
    }
}

}  // namespace quelm::sql
