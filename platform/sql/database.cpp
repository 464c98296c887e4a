#include "platform/sql/database.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cctype>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <thread>

#include "platform/core/exceptions.h"
#include "platform/core/text.h"
#include "platform/sql/emitter.h"
#include "platform/sql/oracle_error.h"
#include "platform/sql/oracle_format.h"
#include "platform/sql/parser.h"
#include "platform/sql/plsql_interpreter.h"
#include "platform/sql/reference_violation.h"
#include "platform/sql/session_impl.h"
#include "platform/sql/statements.h"

namespace quelm::sql {

namespace {


// The table named in a SQLite constraint message ("UNIQUE constraint failed:
// QUELM_VEN.X.COL") is already the stored, dotted name.
std::string afterColon(const std::string& msg) {
    auto p = msg.find(": ");
    return p == std::string::npos ? msg : msg.substr(p + 2);
}

}  // namespace

namespace {

// True when the SQLite text is a DELETE.
bool deletes(const char* sqliteSql) {
    if (!sqliteSql) return false;
    const std::string text = UpperCase(sqliteSql);
    const size_t start = text.find_first_not_of(" \t\r\n");
    return start != std::string::npos && text.compare(start, 6, "DELETE") == 0;
}

// A broken reference that cannot be named: a delete can only fail by the
// rows that point at the deleted one.
[[noreturn]] void raiseUnnamedReferenceError(const char* sqliteSql) {
    if (deletes(sqliteSql)) raiseOracle(ora::ChildRecordFound, "integrity constraint violated - child record found");
    raiseOracle(ora::ParentKeyNotFound, "integrity constraint violated - parent key not found");
}

}  // namespace

void raiseSqliteError(sqlite3* db, int rc, const char* sqliteSql) {
    std::string msg = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    int extended = db ? sqlite3_extended_errcode(db) : rc;
    switch (extended) {
        case SQLITE_CONSTRAINT_UNIQUE:
        case SQLITE_CONSTRAINT_PRIMARYKEY:
            raiseOracle(ora::UniqueViolated, "unique constraint (" + afterColon(msg) + ") violated");
        case SQLITE_CONSTRAINT_NOTNULL: {
            std::string col = afterColon(msg);
            auto dot = col.rfind('.');
            std::string table = dot == std::string::npos ? "" : col.substr(0, dot);
            std::string column = dot == std::string::npos ? col : col.substr(dot + 1);
            raiseOracle(ora::NotNullViolated, "cannot insert NULL into (" + quoteDottedName(table + "." + column) + ")");
        }
        case SQLITE_CONSTRAINT_FOREIGNKEY: raiseUnnamedReferenceError(sqliteSql);
        case SQLITE_CONSTRAINT_CHECK:
            raiseOracle(ora::CheckViolated, "check constraint (" + afterColon(msg) + ") violated");
        default: break;
    }
    int primary = rc & 0xff;
    if (primary == SQLITE_READONLY)
        raiseOracle(ora::ReadOnlyDatabase, "database open for read-only access: nothing can be written to it");
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
        raiseOracle(ora::ResourceBusy, "resource busy and acquire with NOWAIT specified or timeout expired");
    if (msg.rfind("no such table", 0) == 0 || msg.rfind("no such view", 0) == 0)
        raiseOracle(ora::TableNotFound, "table or view does not exist (" + afterColon(msg) + ")");
    if (msg.rfind("no such column", 0) == 0)
        raiseOracle(ora::InvalidIdentifier, "\"" + afterColon(msg) + "\": invalid identifier");
    if (msg.find("already exists") != std::string::npos)
        raiseOracle(ora::ObjectExists, "name is already used by an existing object (" + msg + ")");
    if (msg.find("ambiguous column") != std::string::npos)
        raiseOracle(ora::ColumnAmbiguous, "column ambiguously defined (" + afterColon(msg) + ")");
    if (msg.find("misuse of aggregate") != std::string::npos || msg.find("GROUP BY") != std::string::npos)
        raiseOracle(ora::NotGroupBy, "not a GROUP BY expression (" + msg + ")");
    raiseOracle(ora::GenericError, "error in the embedded database: " + msg);
}

// ---- Database ------------------------------------------------------------------

void Database::Impl::schemaChanged() {
    ++generation;
    catalogue.invalidate();
    std::lock_guard lock(cacheMutex);
    translations.clear();
}

Database::Database() : impl_(std::make_unique<Impl>()) {}
Database::~Database() = default;

namespace {

// The connection's authorizer: while Session::Impl::acquire prepares a text,
// notes a write of a table that is not in the connection's temporary schema
// (set once, as setting an authorizer expires every prepared statement).
int noteFileWrite(void* session, int action, const char*, const char*, const char* database, const char*) {
    bool* noted = static_cast<Session::Impl*>(session)->writesNoted;
    if (noted && (action == SQLITE_INSERT || action == SQLITE_UPDATE || action == SQLITE_DELETE) &&
        (!database || std::strcmp(database, "temp") != 0))
        *noted = true;
    return SQLITE_OK;
}

[[noreturn]] void refuseFile(const std::string& path, const std::string& reason) {
    raiseOracle(ora::CannotOpenDatabase, "could not open the database " + path + ": " + reason);
}

// The file as SQLite opens it: its path, or, for a file read as it stands,
// a URI that tells SQLite the file does not change (no lock, no
// shared-memory file beside it).
std::string fileName(const std::string& path, bool asItStands) {
    if (!asItStands) return path;
    std::string uri = "file:";
    static const char* kHex = "0123456789ABCDEF";
    for (const unsigned char c : std::filesystem::absolute(path).string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 15];
        }
    }
    return uri + "?immutable=1";
}

// Why SQLite could not open or read the file: the system's own reason when
// the file itself was refused ("Permission denied" rather than "unable to
// open database file"), else SQLite's message.
std::string reasonOf(sqlite3* conn, int rc) {
    if (!conn) return sqlite3_errstr(rc);
    const int error = sqlite3_system_errno(conn);
    if ((rc & 0xff) == SQLITE_CANTOPEN && error != 0) return systemErrorText(error);
    return sqlite3_errmsg(conn);
}

sqlite3* openConnection(const std::string& path, int flags, bool asItStands = false) {
    sqlite3* conn = nullptr;
    const int rc = sqlite3_open_v2(fileName(path, asItStands).c_str(), &conn,
                                   asItStands ? flags | SQLITE_OPEN_URI : flags, nullptr);
    if (rc != SQLITE_OK) {
        std::string msg = reasonOf(conn, rc);
        sqlite3_close(conn);
        refuseFile(path, msg);
    }
    sqlite3_busy_timeout(conn, SessionOptions{}.busyTimeoutMs);
    return conn;
}

// What the first read of a file found.
struct FirstRead {
    int rc = SQLITE_OK;     // SQLITE_ROW or SQLITE_DONE when the file could be read
    std::string message;    // SQLite's, when it could not
    bool systemTables = false;
    bool readable() const { return rc == SQLITE_ROW || rc == SQLITE_DONE; }
    // Refused because the file may not be written (SQLite could not make or
    // open what it needs beside it), not for what the file holds.
    bool refusedAsReadOnly() const {
        const int primary = rc & 0xff;
        return primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN;
    }
};

// Whether the file holds this layer's own tables. Only reads.
FirstRead readFirst(sqlite3* conn) {
    FirstRead read;
    sqlite3_stmt* st = nullptr;
    read.rc = sqlite3_prepare_v2(conn, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1", -1, &st,
                                 nullptr);
    if (read.rc == SQLITE_OK) {
        sqlite3_bind_text(st, 1, kSequencesTable, -1, SQLITE_STATIC);
        read.rc = sqlite3_step(st);
    }
    read.systemTables = read.rc == SQLITE_ROW;
    read.message = reasonOf(conn, read.rc);
    sqlite3_finalize(st);
    return read;
}

// What lies beside a database file: its write-ahead log and the log's
// shared-memory file.
struct Companions {
    bool log = false;              // FILE-wal is there
    bool logHoldsChanges = false;  // and holds changes the file itself does not have yet
    bool sharedMemory = false;     // FILE-shm is there
    // A connection that uses the log keeps both beside the file (its last
    // one to close removes them); one of them alone was left behind.
    bool inUse() const { return log && sharedMemory; }
};

Companions companionsOf(const std::string& path) {
    Companions beside;
    struct stat info {};
    beside.log = ::lstat((path + "-wal").c_str(), &info) == 0;
    beside.logHoldsChanges = beside.log && info.st_size > 0;
    beside.sharedMemory = ::lstat((path + "-shm").c_str(), &info) == 0;
    return beside;
}

// The folder that holds the file.
std::string folderOf(const std::string& path) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    return folder.empty() ? "." : folder.string();
}

// A log or shared-memory file beside a file this process writes, made by
// this user without write permission for them (a read-only open of an
// earlier build left them so): SQLite would open it read-only, and every
// write would then fail as if the file were read-only. Given the
// permission back; a file of another user is left to SQLite.
void makeCompanionsWritable(const std::string& path) {
    for (const char* suffix : {"-wal", "-shm"}) {
        const std::string companion = path + suffix;
        struct stat info {};
        if (::lstat(companion.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
            (info.st_mode & S_IWUSR) == 0)
            ::chmod(companion.c_str(), (info.st_mode & 07777) | S_IWUSR);
    }
}

[[noreturn]] void refuseUnreadableLog(const std::string& path, const std::string& why) {
    refuseFile(path, "the database is read-only here and cannot be read: its write-ahead log (" + path +
                         "-wal) holds changes that can only be read through a shared-memory file beside it (" + path +
                         "-shm), " + why);
}

}  // namespace

std::shared_ptr<Database> Database::create(const std::string& path) {
    std::shared_ptr<Database> db(new Database());
    db->impl_->path = path;
    // Create the file and this layer's tables once, with a first connection.
    sqlite3* conn = openConnection(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    try {
        struct stat info {};
        if (::stat(path.c_str(), &info) == 0 && info.st_size > 0)
            refuseFile(path, "the file already holds data; a new database needs a missing or empty file");
        char* err = nullptr;
        if (sqlite3_exec(conn, "PRAGMA journal_mode=WAL", nullptr, nullptr, &err) != SQLITE_OK) {
            std::string msg = err ? err : "";
            sqlite3_free(err);
            refuseFile(path, msg);
        }
        createSystemTables(conn);
    } catch (...) {
        sqlite3_close(conn);
        throw;
    }
    sqlite3_close(conn);
    db->impl_->drawers = std::make_unique<SequenceDrawers>(path);
    return db;
}

std::shared_ptr<Database> Database::createInMemory() {
    static std::atomic<unsigned> made{0};
    std::shared_ptr<Database> db(new Database());
    // A memory of SQLite's that the connections of this process share by
    // its name, for as long as one of them is open.
    db->impl_->path = "file:/quelm-memory-" + std::to_string(++made) + "?vfs=memdb";
    db->impl_->memoryKeeper =
        openConnection(db->impl_->path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI);
    createSystemTables(db->impl_->memoryKeeper);
    return db;
}

std::shared_ptr<Database> Database::open(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        if (errno != ENOENT) refuseFile(path, systemErrorText(errno));
        return create(path);
    }
    if (info.st_size == 0) refuseFile(path, "the file is empty, not a database of this system");
    std::shared_ptr<Database> db(new Database());
    Impl& impl = *db->impl_;
    impl.path = path;
    // Read-only: a file marked so (no write permission for anyone, which
    // also holds for the superuser) or one this process may not write.
    impl.readOnly = (info.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0;
    const int access = impl.readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    if (impl.readOnly) {
        // What SQLite makes beside a file it reads takes the file's mode and
        // this user: it would keep the file's writers from writing. Without
        // a log in use or one holding changes, the file itself holds every
        // committed change and is read as it stands, making nothing.
        const Companions beside = companionsOf(path);
        if (beside.logHoldsChanges && !beside.sharedMemory) {
            if (::access(folderOf(path).c_str(), W_OK) != 0)
                refuseUnreadableLog(path, "which this user may not make or open in that folder (" +
                                              systemErrorText(errno) + ")");
            refuseUnreadableLog(path, "which is missing; a user who may not write the database does not make it, "
                                      "as it would keep the database's writers from writing (opened once by a user "
                                      "who may write it, the database takes the log's changes in)");
        }
        impl.readAsItStands = !beside.logHoldsChanges && !beside.inUse();
    } else {
        makeCompanionsWritable(path);
    }
    sqlite3* conn = openConnection(path, access, impl.readAsItStands);
    FirstRead read = readFirst(conn);
    if (impl.readOnly && !impl.readAsItStands && read.refusedAsReadOnly()) {
        // The log's shared-memory file is there but this user may not open
        // it (nor make it in a folder they may not write). Without changes
        // in the log the file itself holds every committed change and is
        // read as it stands (as from a read-only medium); with them, SQLite
        // cannot read it here.
        sqlite3_close(conn);
        if (companionsOf(path).logHoldsChanges)
            refuseUnreadableLog(path, "which this user may not make or open in that folder (" + read.message + ")");
        impl.readAsItStands = true;
        conn = openConnection(path, access, true);
        read = readFirst(conn);
    }
    sqlite3_close(conn);
    if (!read.readable()) {
        if (read.refusedAsReadOnly())
            refuseFile(path, "the database is read-only here and cannot be read (" + read.message + ")");
        refuseFile(path, "it is not a database of this system (" + read.message + ")");
    }
    if (!read.systemTables) refuseFile(path, "it is not a database of this system");
    if (!impl.readOnly) impl.drawers = std::make_unique<SequenceDrawers>(path);
    return db;
}

bool Database::readOnly() const { return impl_->readOnly; }

const std::string& Database::path() const { return impl_->path; }

std::unique_ptr<Session> Database::openSession(const SessionOptions& options) {
    auto impl = std::make_unique<Session::Impl>();
    impl->database = shared_from_this();
    impl->options = options;
    int access = impl_->readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    if (impl_->memoryKeeper) access |= SQLITE_OPEN_URI;
    impl->db = openConnection(impl_->path, access | SQLITE_OPEN_NOMUTEX, impl_->readAsItStands);
    sqlite3* db = impl->db;
    impl->busyWait.install(db, options.busyTimeoutMs);
    sqlite3_extended_result_codes(db, 1);
    // Double-quoted names are names, never text: an unknown one is an error.
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 1, nullptr);
    impl->exec("PRAGMA foreign_keys=ON");
    impl->exec("PRAGMA synchronous=NORMAL");
    registerOracleFunctions(db, impl.get());
    sqlite3_set_authorizer(db, &noteFileWrite, impl.get());
    impl->ownWrites.watch(db);
    impl->createSessionTables();
    impl->sessionTablesMade = true;
    std::unique_ptr<Session> session(new Session(std::move(impl)));
    session->impl_->owner = session.get();
    return session;
}

// ---- Session ------------------------------------------------------------------

namespace {

// A write that changes nothing: it opens the file's write transaction.
const std::string kClaimWriteLock = std::string("UPDATE \"") + kSequencesTable + "\" SET NAME = NAME WHERE 0 = 1";

}  // namespace

Session::Impl::~Impl() {
    for (auto& [text, pool] : pools)
        for (sqlite3_stmt* st : pool.idle) sqlite3_finalize(st);
    pools.clear();
    if (db) {
        if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close_v2(db);
    }
}

void Session::Impl::exec(const std::string& sql) {
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) raiseStepError(rc);
}

void Session::Impl::createSessionTables() {
    // Global temporary tables this session has no copy of yet: their copy
    // is made from the definition in the file, under the same name, in the
    // connection's own temporary schema, where names are looked up first.
    const std::string sql = std::string(
                                "SELECT M.SQL FROM main.sqlite_schema M JOIN main.\"") + kTemporaryTablesTable +
                            "\" T ON T.NAME = M.NAME WHERE M.TYPE = 'table' AND NOT EXISTS "
                            "(SELECT 1 FROM temp.sqlite_schema X WHERE X.NAME = M.NAME)";
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
        sqlite3_finalize(st);  // no global temporary table was ever made in this file
        return;
    }
    std::vector<std::string> definitions;
    while (sqlite3_step(st) == SQLITE_ROW)
        definitions.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    static const std::string kCreateTable = "CREATE TABLE ";
    for (const std::string& definition : definitions) {
        if (definition.compare(0, kCreateTable.size(), kCreateTable) != 0) continue;
        exec("CREATE TEMP TABLE " + definition.substr(kCreateTable.size()));
    }
}

void Session::Impl::prepareWrite() {
    // Without a read of the file the statement takes the write lock as it
    // starts and waits for it by itself (outside a transaction too); a
    // transaction that already writes holds it. One that has read, or a
    // statement of the session still reading (a query whose function
    // writes), takes it here, waiting for another writer.
    if (sqlite3_txn_state(db, "main") != SQLITE_TXN_READ) return;
    holdWriteLock();
}

bool Session::Impl::statementReading() const {
    for (sqlite3_stmt* st = sqlite3_next_stmt(db, nullptr); st; st = sqlite3_next_stmt(db, st))
        if (sqlite3_stmt_busy(st)) return true;
    return false;
}

void Session::Impl::holdWriteLock() {
    const int state = sqlite3_txn_state(db, "main");
    if (state == SQLITE_TXN_WRITE || (sqlite3_get_autocommit(db) && state == SQLITE_TXN_NONE)) return;
    // A statement still reading keeps the data it reads: the lock is taken
    // where the data stands. When another connection committed since it was
    // read, the write cannot be made on it (nor can the transaction start
    // again under the reading statement): ORA-00054, as after the timeout.
    if (sqlite3_get_autocommit(db) || statementReading()) {
        if (!takeWriteLockInPlace()) raiseSqliteError(db, SQLITE_BUSY_SNAPSHOT);
        return;
    }
    // Rows written into the global temporary tables are the transaction's
    // own: ending it to start again would commit them.
    if (sqlite3_txn_state(db, "temp") == SQLITE_TXN_WRITE && takeWriteLockInPlace()) return;
    // A transaction that has only read keeps the snapshot of its first read,
    // and SQLite refuses at once to turn a snapshot into a write while
    // another connection writes or has written since. Nothing has been
    // written to the file yet, so the transaction starts again on the latest
    // committed data, holding the write lock (waited for up to the busy
    // timeout).
    exec("COMMIT");
    const int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    // A running PL/SQL block keeps its savepoint (nothing was written since).
    if (blockDepth > 0) exec("SAVEPOINT plsql_block");
    // Still inside the caller's transaction, then the clear error.
    if (rc != SQLITE_OK) raiseSqliteError(db, rc);
}

bool Session::Impl::takeWriteLockInPlace() {
    // A write that changes nothing opens the file's write transaction. While
    // the transaction reads, SQLite does not wait for another writer by
    // itself: it is asked again until the busy timeout.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(0, options.busyTimeoutMs));
    int attempt = 0;
    for (;;) {
        const int rc = sqlite3_exec(db, kClaimWriteLock.c_str(), nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK) return true;
        const int extended = sqlite3_extended_errcode(db);
        if (extended == SQLITE_BUSY_SNAPSHOT) return false;
        if ((rc & 0xff) != SQLITE_BUSY || std::chrono::steady_clock::now() >= deadline) raiseSqliteError(db, rc);
        std::this_thread::sleep_for(BusyWait::pauseAfter(attempt++));
    }
}

void Session::Impl::raiseStepError(int rc, const char* sqliteSql) {
    if (pendingError) {
        std::exception_ptr e = pendingError;
        pendingError = nullptr;
        std::rethrow_exception(e);
    }
    raiseSqliteError(db, rc, sqliteSql);
}

void Session::Impl::raiseStepError(int rc, sqlite3_stmt* failed) {
    if (pendingError) raiseStepError(rc);
    const char* sqliteSql = failed ? sqlite3_sql(failed) : nullptr;
    if (failed && sqlite3_extended_errcode(db) == SQLITE_CONSTRAINT_FOREIGNKEY) {
        if (const std::optional<BrokenReference> broken = findBrokenReference(*this, failed))
            raiseBrokenReference(*broken);
        raiseUnnamedReferenceError(sqliteSql);
    }
    raiseSqliteError(db, rc, sqliteSql);
}

sqlite3_stmt* Session::Impl::acquire(const std::string& sqliteSql, StatementPool*& pool) {
    if (!pool) {
        if (pools.size() >= kMaxPools) trimCaches();
        pool = &pools[sqliteSql];
    }
    sqlite3_stmt* st = nullptr;
    if (!pool->idle.empty()) {
        st = pool->idle.back();
        pool->idle.pop_back();
    } else {
        bool writesFile = false;
        writesNoted = &writesFile;
        int rc = sqlite3_prepare_v3(db, sqliteSql.c_str(), static_cast<int>(sqliteSql.size()),
                                    SQLITE_PREPARE_PERSISTENT, &st, nullptr);
        writesNoted = nullptr;
        if (rc != SQLITE_OK) {
            sqlite3_finalize(st);
            raiseStepError(rc);
        }
        // A sequence value is drawn apart from the statement's transaction
        // (Session::Impl::nextValue): drawing one alone is no write of it.
        pool->writesFile = writesFile;
    }
    ++pool->inUse;
    return st;
}

void Session::Impl::release(sqlite3_stmt* stmt, StatementPool* pool) {
    if (!stmt) return;
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    giveBack(stmt, pool);
}

void Session::Impl::giveBack(sqlite3_stmt* stmt, StatementPool* pool) {
    if (pool) --pool->inUse;
    if (pool && pool->idle.size() < 4) pool->idle.push_back(stmt);
    else sqlite3_finalize(stmt);
}

void Session::Impl::trimCaches() {
    // Texts point at pools: forget them all, they come back from the
    // database's cache on their next use.
    texts.clear();
    lastLookup = nullptr;
    for (auto it = pools.begin(); it != pools.end();) {
        for (sqlite3_stmt* st : it->second.idle) sqlite3_finalize(st);
        it->second.idle.clear();
        if (it->second.inUse == 0) it = pools.erase(it);
        else ++it;
    }
}

namespace {

// Completes the result-column descriptions with what the prepared statement
// knows (declared types of plain columns reached through sub-queries).
void describeColumns(sqlite3_stmt* st, Translation& t) {
    int n = sqlite3_column_count(st);
    bool aligned = static_cast<int>(t.columns.size()) == n;
    for (const ColumnInfo& c : t.columns)
        if (c.name == "*") aligned = false;
    std::vector<ColumnInfo> out(n);
    for (int i = 0; i < n; ++i) {
        ColumnInfo c;
        if (aligned) c = t.columns[i];
        c.name = sqlite3_column_name(st, i);
        if (c.type == ColumnType::Unknown) {
            if (const char* decl = sqlite3_column_decltype(st, i)) {
                ColumnInfo d;
                describeDeclaredType(decl, d);
                c.type = d.type;
                c.precision = d.precision;
                c.scale = d.scale;
                c.size = d.size;
            }
        }
        if (c.table.empty()) {
            const char* table = sqlite3_column_table_name(st, i);
            const char* origin = sqlite3_column_origin_name(st, i);
            if (table && origin && std::strncmp(table, "SQL$", 4) != 0) {
                c.table = table;
                c.column = origin;
            }
        }
        out[i] = std::move(c);
    }
    t.columns = std::move(out);
}

}  // namespace

const Session::Impl::CachedText& Session::Impl::lookup(std::string_view oracleSql) {
    Database::Impl& dbi = database->impl();
    uint64_t gen = dbi.generation.load(std::memory_order_acquire);
    if (gen != poolGeneration) {
        // The schema changed: statements prepared before describe the old
        // one, and the columns written may lie elsewhere.
        trimCaches();
        ownWrites.clear();
        poolGeneration = gen;
        sessionTablesMade = false;
    }
    // Made outside a transaction only: a rollback would take the copies away.
    if (!sessionTablesMade && sqlite3_get_autocommit(db)) {
        createSessionTables();
        sessionTablesMade = true;
    }
    if (lastLookup && lastLookup->second.generation == gen && lastLookup->first == oracleSql)
        return lastLookup->second;
    auto it = texts.find(oracleSql);
    if (it != texts.end() && it->second.generation == gen) {
        lastLookup = &*it;
        return it->second;
    }

    // Unqualified names resolve in the user's schema: the shared cache keeps
    // one translation per user.
    std::string sharedKey = UpperCase(options.userName) + '\n';
    sharedKey += oracleSql;
    std::shared_ptr<const Translation> translation;
    {
        std::lock_guard lock(dbi.cacheMutex);
        auto found = dbi.translations.find(sharedKey);
        if (found != dbi.translations.end()) translation = found->second;
    }
    if (!translation) {
        ast::ParsedText parsed = parseStatement(oracleSql);
        EmitContext ctx;
        ctx.db = db;
        ctx.catalogue = &dbi.catalogue;
        ctx.userName = UpperCase(options.userName);
        auto t = std::make_shared<Translation>();
        if (parsed.statement->kind == ast::Statement::Block) {
            *t = compileBlock(std::move(parsed), ctx);
        } else {
            *t = translateStatement(*parsed.statement, parsed.parameters, ctx);
            if (t->kind == Translation::Kind::Query || t->kind == Translation::Kind::Dml) {
                StatementPool* pool = nullptr;
                sqlite3_stmt* st = acquire(t->sql, pool);
                if (t->kind == Translation::Kind::Query) describeColumns(st, *t);
                release(st, pool);
            }
        }
        translation = t;
        if (dbi.generation.load(std::memory_order_acquire) == gen) {
            std::lock_guard lock(dbi.cacheMutex);
            if (dbi.translations.size() >= Database::Impl::kMaxTranslations) dbi.translations.clear();
            dbi.translations.emplace(sharedKey, translation);
        }
    }
    if (texts.size() >= kMaxTexts || (!translation->sql.empty() && pools.size() >= kMaxPools)) trimCaches();
    const auto place = texts.try_emplace(std::string(oracleSql)).first;
    CachedText& entry = place->second;
    entry.translation = translation;
    entry.generation = gen;
    entry.pool = translation->sql.empty() ? nullptr : &pools[translation->sql];
    lastLookup = &*place;
    return entry;
}

std::optional<int64_t> Session::Impl::drawInPlace(const std::string& sequence, bool giveWayWhenBusy) {
    if (giveWayWhenBusy) {
        // The lock first, so that no value is handed out that cannot be stored.
        const int rc = sqlite3_exec(db, kClaimWriteLock.c_str(), nullptr, nullptr, nullptr);
        if ((rc & 0xff) == SQLITE_BUSY) return std::nullopt;
        if (rc != SQLITE_OK) raiseSqliteError(db, rc);
    }
    StatementPool* readPool = nullptr;
    StatementPool* storePool = nullptr;
    sqlite3_stmt* read = acquire(readSequenceSql(), readPool);
    sqlite3_stmt* store = nullptr;
    std::optional<int64_t> drawn;
    try {
        store = acquire(storeSequenceSql(), storePool);
        drawn = drawSequenceValue(db, read, store, database->impl().issued, sequence);
    } catch (const EDatabaseError& error) {
        release(read, readPool);
        release(store, storePool);
        if (!giveWayWhenBusy || error.code() != ora::ResourceBusy) throw;
        return std::nullopt;
    } catch (...) {
        release(read, readPool);
        release(store, storePool);
        throw;
    }
    release(read, readPool);
    release(store, storePool);
    return drawn;
}

int64_t Session::Impl::nextValue(const std::string& sequence) {
    Database::Impl& dbi = database->impl();
    std::optional<int64_t> drawn;
    if (sqlite3_txn_state(db, "main") != SQLITE_TXN_WRITE && dbi.drawers) {
        // Outside a transaction the statement's own transaction commits the
        // value as it ends: it is drawn there when the file's write lock is
        // free (SQLite does not wait for it under the statement's read).
        if (sqlite3_get_autocommit(db)) drawn = drawInPlace(sequence, true);
        if (!drawn) drawn = dbi.drawers->draw(sequence, options.busyTimeoutMs, dbi.issued);
    }
    // The transaction writes (it holds the file's write lock, for which
    // another connection would wait), or the file keeps no log.
    if (!drawn) drawn = drawInPlace(sequence, false);
    currentValues[sequence] = *drawn;
    return *drawn;
}

int64_t Session::Impl::nextValueInRow(const std::string& sequence, int64_t statement, int place) {
    if (rowDraws.size() > 256) rowDraws.clear();  // statements long gone
    RowDraw& draw = rowDraws[{statement, sequence}];
    if (draw.places.empty() || draw.places.count(place)) {
        draw.value = nextValue(sequence);
        draw.places = {place};
    } else {
        draw.places.insert(place);
    }
    return draw.value;
}

int64_t Session::Impl::currentValue(const std::string& sequence) {
    auto it = currentValues.find(sequence);
    if (it == currentValues.end())
        raiseOracle(ora::CurrvalNotDefined, "sequence " + sequence + ".CURRVAL is not yet defined in this session");
    return it->second;
}

void Session::Impl::createSequence(const Translation& t) {
    const ast::CreateSequence& s = t.sequence;
    sqlite3_stmt* st = nullptr;
    StatementPool* pool = nullptr;
    st = acquire(std::string("INSERT INTO \"") + kSequencesTable +
                     "\" (NAME, NEXT_VALUE, INCREMENT_BY, MIN_VALUE, MAX_VALUE, CYCLE) VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
                 pool);
    sqlite3_bind_text(st, 1, t.sequenceName.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int64(st, 2, s.start);
    sqlite3_bind_int64(st, 3, s.increment);
    if (s.minValue) sqlite3_bind_int64(st, 4, *s.minValue);
    if (s.maxValue) sqlite3_bind_int64(st, 5, *s.maxValue);
    sqlite3_bind_int(st, 6, s.cycle ? 1 : 0);
    int rc = sqlite3_step(st);
    release(st, pool);
    if (rc != SQLITE_DONE) {
        if ((rc & 0xff) == SQLITE_CONSTRAINT)
            raiseOracle(ora::ObjectExists, "name is already used by an existing object: " + t.sequenceName);
        raiseStepError(rc);
    }
    database->impl().issued.forget(t.sequenceName);
}

void Session::Impl::dropSequence(const Translation& t) {
    sqlite3_stmt* st = nullptr;
    StatementPool* pool = nullptr;
    st = acquire(std::string("DELETE FROM \"") + kSequencesTable + "\" WHERE NAME = ?1", pool);
    sqlite3_bind_text(st, 1, t.sequenceName.c_str(), -1, SQLITE_TRANSIENT);
    int rc = sqlite3_step(st);
    release(st, pool);
    if (rc != SQLITE_DONE) raiseStepError(rc);
    currentValues.erase(t.sequenceName);
}

Session::Session(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Session::~Session() = default;

Database& Session::database() { return *impl_->database; }
const SessionOptions& Session::options() const { return impl_->options; }
NlsSettings& Session::nls() { return impl_->options.nls; }
std::map<std::string, Variant>& Session::state() { return impl_->state; }

std::unique_ptr<Statement> Session::prepare(std::string_view oracleSql) {
    const Impl::CachedText& entry = impl_->lookup(oracleSql);
    return makeStatement(*impl_, entry.translation, entry.pool);
}

int64_t Session::execute(const std::string& oracleSql, const std::map<std::string, Variant>& params) {
    std::unique_ptr<Statement> st = prepare(oracleSql);
    for (const auto& [name, value] : params) st->bind(name, value);
    st->execute();
    if (st->isQuery()) return 0;
    return st->rowsAffected();
}

void Session::startTransaction() {
    if (impl_->explicitTransaction || !sqlite3_get_autocommit(impl_->db))
        raiseOracle(ora::GenericError, "a transaction is already open on this session");
    impl_->exec("BEGIN");
    impl_->explicitTransaction = true;
}

void Session::commit() {
    impl_->explicitTransaction = false;
    if (!sqlite3_get_autocommit(impl_->db)) impl_->exec("COMMIT");
}

void Session::rollback() {
    impl_->explicitTransaction = false;
    if (!sqlite3_get_autocommit(impl_->db)) impl_->exec("ROLLBACK");
}

bool Session::inTransaction() const {
    return impl_->explicitTransaction || !sqlite3_get_autocommit(impl_->db);
}

void Session::holdWriteLock() { impl_->holdWriteLock(); }

bool Session::holdsWriteLock() const { return sqlite3_txn_state(impl_->db, "main") == SQLITE_TXN_WRITE; }

bool Session::holdsOwnWrite(const std::string& table, int64_t rowid, const std::string& column) {
    std::shared_ptr<const CatalogueTable> described = impl_->database->impl().catalogue.table(impl_->db, table);
    if (!described || described->isView) return false;
    const ColumnInfo* found = described->find(column, false);
    if (!found) return false;
    const int position = static_cast<int>(found - described->columns.data());
    return impl_->ownWrites.holdsOwnValue(impl_->db, table, rowid, position);
}

// ---- host programs --------------------------------------------------------------

namespace {
struct Registry {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<HostProgramInfo>> programs;
};
Registry& registry() {
    static Registry r;
    return r;
}
}  // namespace

void registerHostProgram(const std::string& fullName, HostProgramInfo info) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.programs[AnsiUpperCase(fullName)] = std::make_shared<HostProgramInfo>(std::move(info));
}

void unregisterHostProgram(const std::string& fullName) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.programs.erase(AnsiUpperCase(fullName));
}

std::shared_ptr<const HostProgramInfo> hostProgram(const std::string& fullName) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    auto it = r.programs.find(fullName);
    if (it == r.programs.end()) it = r.programs.find(AnsiUpperCase(fullName));
    return it == r.programs.end() ? nullptr : it->second;
}

const HostProgramInfo* findHostProgram(const std::string& fullName) { return hostProgram(fullName).get(); }

}  // namespace quelm::sql
