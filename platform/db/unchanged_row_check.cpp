#include "platform/db/unchanged_row_check.h"

#include "platform/core/exceptions.h"
#include "platform/core/text.h"
#include "platform/db/record_changed.h"
#include "platform/db/statement_values.h"
#include "platform/sql/identifiers.h"
#include "platform/sql/lexer.h"
#include "platform/sql/parser.h"
#include "platform/sql/stored_form.h"

namespace quelm::db {

namespace {

// Where the table after UPDATE and, at the statement's own level (outside
// parentheses), its SET and WHERE keywords begin; npos for one not there.
struct Keywords {
    size_t set = std::string::npos;
    size_t where = std::string::npos;
    size_t tableStart = std::string::npos;
};

Keywords keywordsOf(const std::string& text) {
    Keywords found;
    int depth = 0;
    const std::vector<sql::Token> tokens = sql::tokenize(text);
    for (size_t i = 0; i < tokens.size(); ++i) {
        const sql::Token& token = tokens[i];
        if (token.isSymbol("(")) ++depth;
        if (token.isSymbol(")")) --depth;
        if (depth != 0) continue;
        const auto at = static_cast<size_t>(token.pos.offset);
        if (i == 1) found.tableStart = at;
        if (token.isWord("SET") && found.set == std::string::npos) found.set = at;
        if (token.isWord("WHERE") && found.where == std::string::npos && found.set != std::string::npos)
            found.where = at;
    }
    return found;
}

// True when the field read column of table: a plain column of it, not an
// expression. An unqualified table is one of the user's schemas.
bool readsColumn(const Field& field, const std::string& table, const std::string& column) {
    if (field.originColumn().empty() || !SameText(field.originColumn(), column)) return false;
    const std::string& origin = field.originTable();
    if (SameText(origin, table)) return true;
    if (table.find('.') != std::string::npos || origin.size() <= table.size()) return false;
    const size_t dot = origin.size() - table.size() - 1;
    return origin[dot] == '.' && SameText(origin.substr(dot + 1), table);
}

bool numberLike(const Variant& value) {
    return value.isNumeric() || value.type() == VarType::Date || value.type() == VarType::Boolean;
}

bool sameValue(const Variant& a, const Variant& b) {
    if (a.isNullOrEmpty() || b.isNullOrEmpty()) return a.isNullOrEmpty() && b.isNullOrEmpty();
    if (numberLike(a) && numberLike(b)) {
        if (a.isIntegerKind() && b.isIntegerKind()) return a.toInt64() == b.toInt64();
        return a.toDouble() == b.toDouble();
    }
    return a.toString() == b.toString();
}

// True when the column, as described, holds what storing value leaves there.
bool holdsStored(const sql::ColumnInfo& column, const Variant& held, const Variant& value,
                 const sql::NlsSettings& nls) {
    const std::optional<Variant> stored = sql::storedForm(column, value, nls);
    return stored && sameValue(held, *stored);
}

}  // namespace

std::optional<ModifiedRow> modifiedRowOf(const std::string& updateSql) {
    try {
        sql::ast::ParsedText parsed = sql::parseStatement(updateSql);
        if (!parsed.statement || parsed.statement->kind != sql::ast::Statement::Update) return std::nullopt;
        const sql::ast::Update& update = *parsed.statement->update;
        if (!update.where || update.table.kind != sql::ast::TableRef::Table) return std::nullopt;
        const Keywords keywords = keywordsOf(updateSql);
        if (keywords.tableStart == std::string::npos || keywords.set == std::string::npos ||
            keywords.where == std::string::npos)
            return std::nullopt;
        ModifiedRow row;
        row.table = sql::storedName(update.table.name);
        row.source = updateSql.substr(keywords.tableStart, keywords.set - keywords.tableStart);
        row.condition = updateSql.substr(keywords.where + 5);
        for (const sql::ast::SetClause& set : update.sets) {
            if (set.columns.size() != 1 || !set.value || set.value->kind != sql::ast::ExprKind::Parameter) continue;
            row.assignments.push_back({set.columns[0].text, set.columns[0].quoted, set.value->text});
        }
        if (row.assignments.empty()) return std::nullopt;
        return row;
    } catch (const EDatabaseError&) {
        return std::nullopt;
    }
}

std::string rowCheckSql(const ModifiedRow& row, const std::vector<const ModifiedRow::Assignment*>& columns) {
    std::string list;
    for (const ModifiedRow::Assignment* column : columns)
        list += ", " + (column->quoted ? "\"" + column->column + "\"" : column->column);
    return "SELECT ROWID" + list + " FROM " + row.source + " WHERE " + row.condition;
}

const Field* newValueField(const RowChange& change, const std::string& parameter) {
    if (parameter.size() > 4 && SameText(parameter.substr(0, 4), "OLD_") && change.findField(parameter.substr(4)))
        return nullptr;
    return change.findField(parameter);
}

void checkRowUnchanged(const RowChange& change, const ModifiedRow& row, const ParameterValue& parameter,
                       sql::Session& session) {
    std::vector<const ModifiedRow::Assignment*> columns;
    std::vector<const Field*> fields;
    for (const ModifiedRow::Assignment& assignment : row.assignments) {
        const Field* field = newValueField(change, assignment.parameter);
        if (!field || !readsColumn(*field, row.table, assignment.column)) continue;
        columns.push_back(&assignment);
        fields.push_back(field);
    }
    if (columns.empty()) return;
    // What is read now stays so until the write: no other session can
    // write in between.
    session.holdWriteLock();
    auto statement = session.prepare(rowCheckSql(row, columns));
    for (const std::string& name : statement->parameterNames())
        statement->bind(name, toStatementValue(parameter(name)));
    statement->execute();
    const sql::NlsSettings& nls = session.nls();
    bool found = false;
    while (statement->next()) {
        found = true;
        const int64_t rowid = statement->value(0).toInt64();
        for (size_t i = 0; i < columns.size(); ++i) {
            const int index = static_cast<int>(i) + 1;
            const sql::ColumnInfo& column = statement->column(index);
            const Variant held = statement->value(index);
            const Field& field = *fields[i];
            if (holdsStored(column, held, change.oldValue(field), nls) ||
                holdsStored(column, held, change.newValue(field), nls))
                continue;
            if (!column.table.empty() && session.holdsOwnWrite(column.table, rowid, column.column)) continue;
            throw ERecordChanged(column.table.empty() ? row.table : column.table, columns[i]->column);
        }
    }
    if (!found) throw ERecordRemoved(row.table);
}

}  // namespace quelm::db
