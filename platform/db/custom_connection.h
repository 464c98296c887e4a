#pragma once
// CustomConnection: what both generations of database connection share — a
// parameter list, one session of the embedded database, its transaction and
// the datasets open on it.
//
// One transaction per session, no nesting; commit and rollback act on
// whatever transaction is open on the session, also one a caller began;
// outside a transaction every statement commits by itself.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/db/field_type.h"
#include "platform/db/lines.h"
#include "platform/sql/database.h"

namespace quelm::db {

class Dataset;
class Query;

class CustomConnection : public Component {
public:
    explicit CustomConnection(Component* owner = nullptr, std::string name = {});
    // Closes the datasets open on it; queries pointing at it lose the pointer.
    ~CustomConnection() override;

    // "name=value" lines; replacing them while connected changes nothing
    // until the next connect.
    Lines& params() { return params_; }
    const Lines& params() const { return params_; }

    bool connected() const { return session_ != nullptr; }
    // Connects by itself (no-op when connected): before-connect, opens a
    // session on the server its parameters name (server_registry.h), then
    // after-connect. When after-connect raises, the session is closed again
    // and the error reaches the caller. Errors never show the password.
    void open();
    // Closes every dataset open on it and disconnects; a session it was only
    // attached to stays open for its owner.
    void close();
    void setConnected(bool value) { value ? open() : close(); }

    // The session; EDatabaseError "<name>: Not connected" when there is none.
    sql::Session& session() const;

    bool inTransaction() const { return session_ && session_->inTransaction(); }
    // EDatabaseError when not connected or a transaction is already open.
    void startTransaction();
    // Commit / roll back whatever is open on the session (no-op when none).
    void commit();
    void rollback();

    // Datasets open on this connection, in the order they opened.
    const std::vector<Dataset*>& dataSets() const { return dataSets_; }
    int dataSetCount() const { return static_cast<int>(dataSets_.size()); }
    void closeDataSets();

    // The field type a result column gets on this connection.
    virtual FieldType fieldTypeFor(const sql::ColumnInfo& column) const = 0;

    Event<CustomConnection&> beforeConnect;
    Event<CustomConnection&> afterConnect;

protected:
    // Parameter values that say where to connect and as whom.
    virtual std::string serverName() const = 0;
    virtual std::string userName() const = 0;
    // Uses a session owned elsewhere (no connect events).
    void attachSession(sql::Session& session);
    // Forgets the session (closing its datasets) without closing it.
    void releaseSession();
    bool ownsSession() const { return ownSession_ != nullptr; }

private:
    friend class Query;
    void addDataSet(Dataset* dataset);
    void removeDataSet(Dataset* dataset);
    void addClient(Query* query);
    void removeClient(Query* query);
    void dropClients();

    Lines params_;
    sql::Session* session_ = nullptr;
    std::unique_ptr<sql::Session> ownSession_;
    std::shared_ptr<sql::Database> database_;
    std::vector<Dataset*> dataSets_;
    std::vector<Query*> clients_;  // queries that point at it or hold a statement on its session
};

}  // namespace quelm::db
