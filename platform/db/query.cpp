#include "platform/db/query.h"

#include <vector>

#include "platform/core/exceptions.h"
#include "platform/core/repeated_texts.h"
#include "platform/core/text.h"
#include "platform/db/custom_connection.h"
#include "platform/db/database.h"
#include "platform/db/generated_update.h"
#include "platform/db/statement_values.h"
#include "platform/db/update_object.h"

namespace quelm::db {

Query::Query(Component* owner, std::string name) : Dataset(owner, std::move(name)) {
    sql_.onChange = [this] { sqlChanged(); };
}

Query::~Query() {
    closeQuietly();
    statement_.reset();
    if (statementOn_) statementOn_->removeClient(this);
    if (connection_) connection_->removeClient(this);
}

// ---- Connection ------------------------------------------------------------------

void Query::setDatabaseName(const std::string& alias) {
    if (databaseName_ == alias) return;
    close();
    unprepare();
    databaseName_ = alias;
}

void Query::setConnection(CustomConnection* connection) {
    if (connection_ == connection) return;
    close();
    unprepare();
    CustomConnection* previous = connection_;
    connection_ = connection;
    unlink(previous);
    link(connection_);
}

CustomConnection* Query::connection() const {
    if (connection_) return connection_;
    if (!databaseName_.empty()) return findDatabase(databaseName_);
    return nullptr;
}

CustomConnection& Query::connect() {
    CustomConnection* c = connection();
    if (!c) {
        if (databaseName_.empty()) error("No database connection");
        error("Database '" + databaseName_ + "' not found");
    }
    if (!c->connected()) c->open();
    return *c;
}

void Query::link(CustomConnection* connection) {
    if (connection) connection->addClient(this);
}

void Query::unlink(CustomConnection* connection) {
    if (connection && connection != connection_ && connection != statementOn_) connection->removeClient(this);
}

void Query::sessionClosing(CustomConnection* connection) {
    if (openOn_ == connection) close();
    if (statementOn_ == connection) unprepare();
}

void Query::connectionDestroyed(CustomConnection* connection) {
    sessionClosing(connection);
    if (connection_ == connection) connection_ = nullptr;
}

// ---- Statement ------------------------------------------------------------------

void Query::sqlChanged() {
    close();
    unprepare();
    params_.parseSql(sql_.text());
}

void Query::prepare() { prepareOn(connect()); }

void Query::prepareOn(CustomConnection& connection) {
    if (statement_ && statementOn_ == &connection) return;
    unprepare();
    statement_ = connection.session().prepare(sql_.text());
    statementOn_ = &connection;
    link(statementOn_);
}

void Query::unprepare() {
    statement_.reset();
    CustomConnection* previous = statementOn_;
    statementOn_ = nullptr;
    unlink(previous);
}

void Query::bindParams(sql::Statement& statement) {
    statement.clearBindings();
    Dataset* master = dataSource() ? dataSource()->dataset() : nullptr;
    for (const std::string& name : statement.parameterNames()) {
        Param* param = params_.findParam(name);
        Variant value;
        if (param && param->bound()) {
            value = param->boundValue();
        } else if (master && (!master->active() || master->findField(name))) {
            value = master->active() ? master->fieldByName(name).value() : Variant::null();
        } else {
            error("No value for parameter '" + name + "'");
        }
        statement.bind(name, toStatementValue(value));
    }
}

void Query::execSql() {
    checkInactive();
    CustomConnection& connection = connect();
    prepareOn(connection);
    bindParams(*statement_);
    statement_->execute();
    rowsAffected_ = statement_->rowsAffected();
}

// ---- Opening --------------------------------------------------------------------

void Query::openData() {
    CustomConnection& connection = connect();
    prepareOn(connection);
    sql::Statement& statement = *statement_;
    if (!statement.isQuery()) error("The statement returns no rows");
    bindParams(statement);
    statement.execute();
    const int columns = statement.columnCount();
    std::vector<FieldSpec> specs;
    specs.reserve(columns);
    for (int i = 0; i < columns; ++i) {
        const sql::ColumnInfo& info = statement.column(i);
        specs.push_back(FieldSpec{info.name, connection.fieldTypeFor(info), info.size, info.table, info.column});
    }
    defineFields(specs);
    // Each row is read over the values of the row before, and a text a
    // column repeats is kept once for every row that holds it: a list
    // repeats the names of its lookups (company, customer, country,
    // currency...) row after row.
    std::vector<Variant> current(static_cast<size_t>(columns));
    RepeatedTexts repeated;
    while (statement.next()) {
        statement.readValues(current, repeated);
        addFetchedRow([&](int i) -> const Variant& { return current[static_cast<size_t>(i)]; });
    }
    openOn_ = &connection;
    connection.addDataSet(this);
}

void Query::closeData() {
    if (openOn_) openOn_->removeDataSet(this);
    openOn_ = nullptr;
}

// ---- Writing changes --------------------------------------------------------------

std::string Query::tableForUpdates() const {
    if (!updateTableName.empty()) return updateTableName;
    for (int i = 0; i < fieldCount(); ++i)
        if (!field(i).originTable().empty()) return field(i).originTable();
    error("No table to write the changes to");
}

void Query::writeOne(const RowChange& change, sql::Session& session) {
    if (updateObject_) {
        updateObject_->apply(change, session);
        return;
    }
    auto generated = generateUpdate(change, tableForUpdates());
    if (!generated) return;
    if (generated->modifiedRow) {
        const auto& params = generated->params;
        checkRowUnchanged(
            change, *generated->modifiedRow,
            [&params](const std::string& name) {
                for (const auto& [param, value] : params)
                    if (SameText(param, name)) return value;
                return Variant::null();
            },
            session);
    }
    auto statement = session.prepare(generated->sql);
    for (const auto& [name, value] : generated->params) statement->bind(name, toStatementValue(value));
    statement->execute();
    if (generated->expectsOneRow && statement->rowsAffected() != 1)
        error("Update failed: " + std::to_string(statement->rowsAffected()) +
              " rows changed instead of 1 in " + tableForUpdates());
}

void Query::writeChange(const RowChange& change) { writeChanges({change}); }

void Query::writeChanges(const std::vector<RowChange>& changes) {
    CustomConnection& connection = connect();
    sql::Session& session = connection.session();
    bool ownTransaction = !session.inTransaction();
    if (ownTransaction) session.startTransaction();
    try {
        for (const RowChange& change : changes) writeOne(change, session);
        if (ownTransaction) session.commit();
    } catch (...) {
        if (ownTransaction) {
            try {
                session.rollback();
            } catch (...) {
            }
        }
        throw;
    }
}

// ---- Master-detail ------------------------------------------------------------------

void Query::setDataSource(DataSource* source) {
    for (DataSource* s = source; s; ) {
        Dataset* d = s->dataset();
        if (d == this) error("Circular datalinks are not allowed");
        auto* q = dynamic_cast<Query*>(d);
        s = q ? q->dataSource() : nullptr;
    }
    master_.setDataSource(source);
}

void Query::MasterLink::activeChanged() {
    Dataset* master = dataset();
    if (master && master->active()) query_.refreshFromMaster();
}

void Query::refreshFromMaster() {
    if (!active() || refreshing_) return;
    Dataset* master = dataSource() ? dataSource()->dataset() : nullptr;
    if (!master || !master->active()) return;
    refreshing_ = true;
    disableControls();
    try {
        close();
        open();
    } catch (...) {
        enableControls();
        refreshing_ = false;
        throw;
    }
    enableControls();
    refreshing_ = false;
}

}  // namespace quelm::db
