#include "platform/sql/sequence_draws.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/sql/busy_wait.h"
#include "platform/sql/catalogue.h"
#include "platform/sql/oracle_error.h"
#include "platform/sql/session_impl.h"

namespace quelm::sql {

// ---- values handed out ---------------------------------------------------------

int64_t IssuedValues::issue(const std::string& sequence, int64_t next, int64_t increment,
                            std::optional<int64_t> minValue, std::optional<int64_t> maxValue, bool cycle) {
    std::lock_guard lock(mutex_);
    int64_t value = next;
    auto it = issued_.find(sequence);
    if (it != issued_.end()) {
        if (increment > 0 && it->second >= value) value = it->second + increment;
        if (increment < 0 && it->second <= value) value = it->second + increment;
    }
    if ((increment > 0 && maxValue && value > *maxValue) || (increment < 0 && minValue && value < *minValue)) {
        if (!cycle)
            raiseOracle(8004, "sequence " + sequence + ".NEXTVAL exceeds " + (increment > 0 ? "MAXVALUE" : "MINVALUE") +
                                  " and cannot be instantiated");
        value = increment > 0 ? minValue.value_or(1) : *maxValue;
    }
    issued_[sequence] = value;
    return value;
}

void IssuedValues::forget(const std::string& sequence) {
    std::lock_guard lock(mutex_);
    issued_.erase(sequence);
}

// ---- one draw -------------------------------------------------------------------

const std::string& readSequenceSql() {
    static const std::string sql = std::string("SELECT NEXT_VALUE, INCREMENT_BY, MIN_VALUE, MAX_VALUE, CYCLE FROM \"") +
                                   kSequencesTable + "\" WHERE NAME = ?1";
    return sql;
}

const std::string& storeSequenceSql() {
    static const std::string sql = std::string("UPDATE \"") + kSequencesTable + "\" SET NEXT_VALUE = ?2 WHERE NAME = ?1";
    return sql;
}

namespace {

std::optional<int64_t> boundOf(sqlite3_stmt* st, int column) {
    if (sqlite3_column_type(st, column) == SQLITE_NULL) return std::nullopt;
    return sqlite3_column_int64(st, column);
}

}  // namespace

int64_t drawSequenceValue(sqlite3* db, sqlite3_stmt* read, sqlite3_stmt* store, IssuedValues& issued,
                          const std::string& sequence) {
    sqlite3_bind_text(read, 1, sequence.c_str(), -1, SQLITE_TRANSIENT);
    int rc = sqlite3_step(read);
    if (rc != SQLITE_ROW) {
        sqlite3_reset(read);
        if (rc == SQLITE_DONE) raiseOracle(ora::SequenceNotFound, "sequence does not exist: " + sequence);
        raiseSqliteError(db, rc);
    }
    const int64_t next = sqlite3_column_int64(read, 0);
    const int64_t increment = sqlite3_column_int64(read, 1);
    const std::optional<int64_t> minValue = boundOf(read, 2), maxValue = boundOf(read, 3);
    const bool cycle = sqlite3_column_int(read, 4) != 0;
    sqlite3_reset(read);
    const int64_t value = issued.issue(sequence, next, increment, minValue, maxValue, cycle);
    sqlite3_bind_text(store, 1, sequence.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int64(store, 2, value + increment);
    rc = sqlite3_step(store);
    sqlite3_reset(store);
    if (rc != SQLITE_DONE) raiseSqliteError(db, rc);
    return value;
}

// ---- connections of their own ------------------------------------------------------

struct SequenceDrawers::Drawer {
    sqlite3* db = nullptr;
    sqlite3_stmt* read = nullptr;
    sqlite3_stmt* store = nullptr;
    BusyWait busyWait;

    Drawer() = default;
    Drawer(const Drawer&) = delete;
    Drawer& operator=(const Drawer&) = delete;
    ~Drawer() {
        sqlite3_finalize(read);
        sqlite3_finalize(store);
        sqlite3_close_v2(db);
    }
};

SequenceDrawers::SequenceDrawers(std::string path) : path_(std::move(path)) {}
SequenceDrawers::~SequenceDrawers() = default;

namespace {

void prepareOn(sqlite3* db, const std::string& sql, sqlite3_stmt** st) {
    const int rc = sqlite3_prepare_v3(db, sql.c_str(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, st,
                                      nullptr);
    if (rc != SQLITE_OK) raiseSqliteError(db, rc);
}

// True when the connection's file is written through a write-ahead log.
bool keptWithLog(sqlite3* db) {
    sqlite3_stmt* st = nullptr;
    bool log = false;
    if (sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) {
        const auto* mode = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        log = mode && std::strcmp(mode, "wal") == 0;
    }
    sqlite3_finalize(st);
    return log;
}

}  // namespace

std::unique_ptr<SequenceDrawers::Drawer> SequenceDrawers::take() {
    {
        std::lock_guard lock(mutex_);
        if (apartRefused_) return nullptr;
        if (!idle_.empty()) {
            std::unique_ptr<Drawer> drawer = std::move(idle_.back());
            idle_.pop_back();
            return drawer;
        }
    }
    auto drawer = std::make_unique<Drawer>();
    const int rc = sqlite3_open_v2(path_.c_str(), &drawer->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) raiseSqliteError(drawer->db, rc);
    sqlite3_extended_result_codes(drawer->db, 1);
    if (!keptWithLog(drawer->db)) {
        std::lock_guard lock(mutex_);
        apartRefused_ = true;
        return nullptr;
    }
    // As durable as the sessions' own commits (a value drawn is written to
    // the log at once; the log reaches the disk with the next checkpoint).
    sqlite3_exec(drawer->db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    prepareOn(drawer->db, readSequenceSql(), &drawer->read);
    prepareOn(drawer->db, storeSequenceSql(), &drawer->store);
    return drawer;
}

void SequenceDrawers::giveBack(std::unique_ptr<Drawer> drawer) {
    std::lock_guard lock(mutex_);
    // As many as sessions drew at once; a few are kept for the next draws.
    if (idle_.size() < 4) idle_.push_back(std::move(drawer));
}

std::optional<int64_t> SequenceDrawers::draw(const std::string& sequence, int busyTimeoutMs, IssuedValues& issued) {
    std::unique_ptr<Drawer> drawer = take();
    if (!drawer) return std::nullopt;
    sqlite3* db = drawer->db;
    // The connection holds no transaction: SQLite waits for the write lock
    // by itself, up to the timeout.
    drawer->busyWait.install(db, busyTimeoutMs);
    int64_t value = 0;
    try {
        int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) raiseSqliteError(db, rc);
        value = drawSequenceValue(db, drawer->read, drawer->store, issued, sequence);
        rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) raiseSqliteError(db, rc);
    } catch (...) {
        if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        giveBack(std::move(drawer));
        throw;
    }
    giveBack(std::move(drawer));
    return value;
}

}  // namespace quelm::sql
