/*
 * Holds a database session, either opened here and owned or lent through attachSession, and keeps
 * lists of the datasets and queries that depend on it. Opening resolves the server and fires the
 * events around the connect; every way of letting the session go runs through releaseSession,
 * which closes the datasets and tells the queries first.
 */
#include "platform/db/custom_connection.h"

#include <algorithm>

#include "platform/core/exceptions.h"
#include "platform/db/dataset.h"
#include "platform/db/query.h"
#include "platform/db/server_registry.h"

namespace quelm::db {

CustomConnection::CustomConnection(Component* owner, std::string name)
    : Component(owner, std::move(name)) {}

CustomConnection::~CustomConnection() {
    try {
        releaseSession();
    } catch (...) {
        // A dataset's close handler failed; the connection goes anyway.
    }
    // The list is copied and emptied first, so a query that calls removeClient while being told
    // cannot disturb the loop.
    std::vector<Query*> clients = clients_;
    clients_.clear();
    for (Query* q : clients) q->connectionDestroyed(this);
}

sql::Session& CustomConnection::session() const {
    if (!session_) throw EDatabaseError((name().empty() ? std::string() : name() + ": ") + "Not connected");
    return *session_;
}

void CustomConnection::open() {
    if (connected()) return;
    fire(beforeConnect, *this);
    // The beforeConnect handler may have connected already, for instance with attachSession; a
    // second session is not opened then.
    if (connected()) return;
    Server server = resolveServer(serverName());
    sql::SessionOptions options = server.options;
    std::string user = userName();
    // An empty user name leaves the one in the server's options in force.
    if (!user.empty()) options.userName = user;
    ownSession_ = server.database->openSession(options);
    database_ = server.database;
    session_ = ownSession_.get();
    try {
        fire(afterConnect, *this);
    } catch (...) {
        // When afterConnect raises, the session is given up again; a second failure while doing so
        // is dropped, so that the caller gets the handler's own exception.
        try {
            releaseSession();
        } catch (...) {
        }
        throw;
    }
}

void CustomConnection::close() {
    if (connected()) releaseSession();
}

void CustomConnection::attachSession(sql::Session& session) {
    if (connected()) releaseSession();
    // The session is only borrowed: ownSession_ stays empty, so the caller must keep it alive
    // while it is attached.
    session_ = &session;
}

void CustomConnection::releaseSession() {
    // Datasets and queries let go while session_ is still set. The owned session is then destroyed
    // before this connection's hold on the database that opened it is released.
    closeDataSets();
    dropClients();
    session_ = nullptr;
    ownSession_.reset();
    database_.reset();
}

void CustomConnection::startTransaction() { session().startTransaction(); }
void CustomConnection::commit() { session().commit(); }
void CustomConnection::rollback() { session().rollback(); }

void CustomConnection::closeDataSets() {
    // Closing one dataset may remove others from the list, so the loop walks a copy and closes
    // only those still registered.
    std::vector<Dataset*> open = dataSets_;
    for (Dataset* d : open)
        if (std::find(dataSets_.begin(), dataSets_.end(), d) != dataSets_.end()) d->close();
}

void CustomConnection::addDataSet(Dataset* dataset) {
    if (std::find(dataSets_.begin(), dataSets_.end(), dataset) == dataSets_.end())
        dataSets_.push_back(dataset);
}

void CustomConnection::removeDataSet(Dataset* dataset) {
    dataSets_.erase(std::remove(dataSets_.begin(), dataSets_.end(), dataset), dataSets_.end());
}

void CustomConnection::addClient(Query* query) {
    if (std::find(clients_.begin(), clients_.end(), query) == clients_.end()) clients_.push_back(query);
}

void CustomConnection::removeClient(Query* query) {
    clients_.erase(std::remove(clients_.begin(), clients_.end(), query), clients_.end());
}

void CustomConnection::dropClients() {
    std::vector<Query*> clients = clients_;
    for (Query* q : clients) q->sessionClosing(this);
}

}  // namespace quelm::db
