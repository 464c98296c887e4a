/*
 * Runs SQL statements given as script lines and checks their results. A line either executes a
 * statement, which replaces the stored rows, or compares those rows with an expectation and throws
 * on a mismatch, so a check depends on the statement run before it.
 */
#include "host/script_sql_step.h"

#include "host/query_output.h"
#include "platform/core/exceptions.h"
#include "platform/core/format.h"
#include "platform/core/text.h"

namespace quelm::host {

namespace {
// Zero passes, since "rows 0" is a valid check; run refuses it as a row number.
int rowNumber(const std::string& text) {
    const auto number = TryStrToInt(text);
    if (!number || *number < 0) throw Exception("'" + text + "' is not a number of rows");
    return static_cast<int>(*number);
}

std::string rowsText(size_t count) { return std::to_string(count) + (count == 1 ? " row" : " rows"); }
}  // namespace

ScriptSqlStep::ScriptSqlStep(sql::Database& database, HostSessionSettings settings)
    : database_(database), settings_(std::move(settings)) {}

ScriptSqlStep::~ScriptSqlStep() = default;

void ScriptSqlStep::addTo(ui::ScriptDriver& driver) {
    driver.addCommand("sql", [this](ui::ScriptLine& args, std::ostream&) { run(args); });
}

void ScriptSqlStep::run(ui::ScriptLine& args) {
    // The first word is read from a copy, so that args still holds the whole statement when it is
    // not a check.
    ui::ScriptLine probe = args;
    const std::string check = LowerCase(probe.word());
    if (check == "rows") {
        args.word();
        const int expected = rowNumber(args.required("number of rows"));
        args.done();
        const int actual = static_cast<int>(lastRows("rows").size());
        if (actual != expected)
            throw Exception("the query returned " + rowsText(actual) + ", expected " + rowsText(expected));
        return;
    }
    if (check == "row") {
        args.word();
        const int row = rowNumber(args.required("row number"));
        const std::string expected = args.rest();
        const std::vector<std::string>& rows = lastRows("row");
        // Row numbers count from 1: with 2 rows stored, 1 and 2 pass and read rows[0] and rows[1],
        // while 0 and 3 throw.
        if (row < 1 || row > static_cast<int>(rows.size()))
            throw Exception("the query returned no row " + std::to_string(row) + " (" + rowsText(rows.size()) + ")");
        if (rows[row - 1] != expected)
            throw Exception("row " + std::to_string(row) + " is \"" + rows[row - 1] + "\", expected \"" + expected +
                            "\"");
        return;
    }
    const std::string text = args.rest();
    if (text.empty()) throw Exception("sql needs a statement");
    execute(text);
}

void ScriptSqlStep::execute(const std::string& statementText) {
    if (!session_) session_ = openHostSession(database_, settings_);
    // Cleared before the work starts, so a statement that fails to prepare or execute cannot leave
    // older rows for a later check to match.
    rows_.reset();
    session_->startTransaction();
    try {
        std::unique_ptr<sql::Statement> statement = session_->prepare(statementText);
        if (!statement->parameterNames().empty())
            throw Exception("the statement has the parameter :" + statement->parameterNames().front() +
                            "; a script's statements have no parameters");
        statement->execute();
        if (statement->isQuery()) {
            std::vector<std::string> rows;
            while (statement->next()) {
                std::string line;
                // The separator precedes every field but the first, so A and 10.5 give "A | 10.5".
                for (int i = 0; i < statement->columnCount(); ++i)
                    line += (i ? " | " : "") + formatField(statement->value(i), statement->column(i).type);
                rows.push_back(line);
            }
            // Set even when the query found nothing: an empty list satisfies "rows 0", whereas no
            // list at all makes lastRows throw.
            rows_ = std::move(rows);
        }
        // The statement is released before the transaction ends; on an exception, unwinding
        // destroys it before the rollback.
        statement.reset();
        session_->commit();
    } catch (...) {
        session_->rollback();
        throw;
    }
}

// The returned reference holds only until the next execute, which resets the rows.
const std::vector<std::string>& ScriptSqlStep::lastRows(const char* check) const {
    if (!rows_) throw Exception(std::string("sql ") + check + " needs a query run before it");
    return *rows_;
}

}  // namespace quelm::host
