#pragma once
// The host's `sql` command of driver scripts (quelm-host run): between the
// user's steps a script runs a statement on the database and checks the
// rows of the last query, e.g. right after a refused save:
//
//   sql SELECT STATUS, VALOR FROM QUELM_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = 7
//   sql rows 1
//   sql row 1 A | 10.5
//
// Statements run on a session of their own (the host's session settings),
// each in a transaction it commits; so a query reads what the database
// holds, not what the module's session has not committed. A query's rows
// are kept for `sql rows N` and `sql row N TEXT`, fields formatted as
// `quelm-host sql` prints them (NULL empty, numbers with ".", dates
// dd/mm/yyyy hh:mm:ss) and joined by " | ". The command belongs to the
// host, not to the module's driver: the host adds it to the driver.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/host_session.h"
#include "platform/sql/database.h"
#include "platform/ui/script_driver.h"

namespace quelm::host {

class ScriptSqlStep {
public:
    // The session is opened on the first statement. The database must
    // outlive the object.
    ScriptSqlStep(sql::Database& database, HostSessionSettings settings);
    ~ScriptSqlStep();
    ScriptSqlStep(const ScriptSqlStep&) = delete;
    ScriptSqlStep& operator=(const ScriptSqlStep&) = delete;

    // Adds the command "sql" to the driver; the object must outlive the
    // driver's runs.
    void addTo(ui::ScriptDriver& driver);

    // Runs one `sql` line (the words after "sql"). Raises quelm::Exception
    // (or the database's error) when the statement fails or a check does
    // not hold.
    void run(ui::ScriptLine& args);

private:
    void execute(const std::string& statementText);
    const std::vector<std::string>& lastRows(const char* check) const;

    sql::Database& database_;
    HostSessionSettings settings_;
    std::unique_ptr<sql::Session> session_;
    // The last query's rows as text; nothing after a statement that is no query.
    std::optional<std::vector<std::string>> rows_;
};

}  // namespace quelm::host
