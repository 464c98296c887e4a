/*
 * Prepares a database session by running the role, language and company statements through one
 * query object. The role comes first, and an exception from any step skips the later ones.
 * SetEmpresaOn repeats just the company step, for a connection that is already prepared.
 */
#include "foundation/session_statements.h"

#include "foundation/module_passwords.h"
#include "platform/core/exceptions.h"
#include "platform/core/format.h"
#include "platform/core/text.h"
#include "platform/db/query.h"

namespace quelm::foundation {

namespace {

void runStatement(db::Query& query, const std::string& text) {
    query.sql().setText(text);
    query.execSql();
}

// The role statement, with any echo of the statement or its password taken
// out of the error that reaches the caller.
void enableRole(db::Query& query) {
    const settings::Secret statement = roleStatement();
    try {
        runStatement(query, statement.reveal());
        // Clears the statement on success as well as on failure, so the password does not stay in
        // the query's text while the query is reused.
        query.sql().clear();
    } catch (const EDatabaseError& error) {
        query.sql().clear();
        // Takes everything after the last space of the role statement as the password, so this
        // masking depends on the password being the final word and holding no space. The new error
        // keeps the original code for callers that test it.
        const std::string password = statement.reveal().substr(statement.reveal().rfind(' ') + 1);
        throw EDatabaseError(StringReplaceAll(error.what(), password, "********"), error.code());
    }
}

void setCompany(db::Query& query, double codigoEmpresa) {
    query.sql().setText(kSetEmpresaStatement);
    query.paramByName("empresa").setAsFloat(codigoEmpresa);
    query.execSql();
}

}  // namespace

double DefaultCompanyOf(const db::Lines& params, double fallback) {
    // The connection's own parameter wins over the caller's value; the fallback applies when the
    // text does not parse as a number.
    return TryStrToFloat(params.value("DEFAULT COMPANY")).value_or(fallback);
}

void RunSessionStatements(db::CustomConnection& connection, double defaultCompany) {
    db::Query query;
    query.setConnection(&connection);
    enableRole(query);
    runStatement(query, kSetNlsParametersStatement);
    setCompany(query, DefaultCompanyOf(connection.params(), defaultCompany));
}

void SetEmpresaOn(db::CustomConnection& connection, double codigoEmpresa) {
    db::Query query;
    query.setConnection(&connection);
    setCompany(query, codigoEmpresa);
}

}  // namespace quelm::foundation
