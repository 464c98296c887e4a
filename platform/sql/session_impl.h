#pragma once
// Internal state of Database and Session (shared by this layer's .cpp files).
#include <sqlite3.h>

#include <atomic>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/sql/busy_wait.h"
#include "platform/sql/catalogue.h"
#include "platform/sql/database.h"
#include "platform/sql/oracle_number.h"
#include "platform/sql/own_writes.h"
#include "platform/sql/sequence_draws.h"
#include "platform/sql/translation.h"

namespace quelm::sql {

struct Database::Impl {
    std::string path;
    bool readOnly = false;  // the file may not be written: sessions only read
    // Read-only, with nothing beside the file that holds a change or that a
    // connection uses: the file is read as it stands, without locks and
    // without making anything beside it (Database::open).
    bool readAsItStands = false;
    // Held in memory (Database::createInMemory): path is the URI of the
    // memory, which lives as long as this connection keeps it open.
    sqlite3* memoryKeeper = nullptr;
    Catalogue catalogue;
    std::atomic<uint64_t> generation{0};

    std::mutex cacheMutex;
    std::unordered_map<std::string, std::shared_ptr<const Translation>> translations;
    static constexpr size_t kMaxTranslations = 4000;

    // Highest value handed out per sequence in this process: a rolled-back
    // increment is never handed out twice.
    IssuedValues issued;
    // Connections on which sessions that do not hold the write lock draw
    // sequence values (made with the first such draw; none for a database
    // held in memory or read-only).
    std::unique_ptr<SequenceDrawers> drawers;

    // Drops cached translations and catalogue after a change of schema.
    void schemaChanged();

    Impl() = default;
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;
    ~Impl() { sqlite3_close_v2(memoryKeeper); }
};

// Prepared SQLite statements for one SQLite text: the idle ones, and how
// many are out in use (a pool in use is never evicted).
struct StatementPool {
    std::vector<sqlite3_stmt*> idle;
    int inUse = 0;
    // The text writes a table of the file (or draws a sequence value, kept
    // in the file), not only the session's copies of the global temporary
    // tables: only such a write needs the file's write lock. Known once the
    // text was prepared.
    bool writesFile = false;
};

struct Session::Impl {
    Session* owner = nullptr;
    std::shared_ptr<Database> database;
    SessionOptions options;
    sqlite3* db = nullptr;
    BusyWait busyWait;  // how db waits for another writer (options.busyTimeoutMs)
    bool explicitTransaction = false;
    int blockDepth = 0;  // PL/SQL blocks running (each holds the savepoint "plsql_block")
    std::map<std::string, Variant> state;
    std::unordered_map<std::string, int64_t> currentValues;  // CURRVAL per sequence
    bool roleEnabled = false;
    // What this connection itself has written (Session::holdsOwnWrite).
    OwnWrites ownWrites;

    // While acquire prepares a text: set when the text writes the file.
    bool* writesNoted = nullptr;

    // An error raised inside a SQLite function, re-raised when the step fails.
    std::exception_ptr pendingError;

    // While a schema change (schema_change.h) runs on the session: its
    // transaction is open, and the references its statements added wait in
    // pendingReferences (checked, not given to their tables yet).
    bool inSchemaChange = false;
    std::vector<TableReference> pendingReferences;
    // Inside a schema change: gives the waiting references to their tables,
    // in one rewrite of the schema, and refuses them (ORA-02298) when a row
    // breaks one.
    void givePendingReferences();

    // The decimals of the doubles the row arithmetic (ORA_ADD ...) read last.
    RecentDecimals recentDecimals;

    struct CachedText {
        std::shared_ptr<const Translation> translation;
        uint64_t generation = 0;
        StatementPool* pool = nullptr;
    };
    // Hashes a text held or only viewed alike, so that texts is searched
    // without a copy of the text looked for.
    struct TextHash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    std::unordered_map<std::string, CachedText, TextHash, std::equal_to<>> texts;  // by Oracle text
    // The entry of texts looked up last (its text and what it holds): a
    // program that runs one statement again and again prepares the same text
    // each time, found again without hashing it. Null while there is none
    // (texts cleared).
    std::pair<const std::string, CachedText>* lastLookup = nullptr;
    std::unordered_map<std::string, StatementPool> pools;       // by SQLite text
    uint64_t poolGeneration = 0;  // schema generation the idle statements were prepared in
    bool sessionTablesMade = false;  // copies of the global temporary tables made for that generation

    // Past these sizes the caches are trimmed (texts built at run time would
    // otherwise grow them without end).
    static constexpr size_t kMaxTexts = 2000;
    static constexpr size_t kMaxPools = 1000;
    void trimCaches();

    ~Impl();

    // The translation of an Oracle text, from the caches or made now.
    const CachedText& lookup(std::string_view oracleSql);
    // A prepared statement for the SQLite text (from its pool or new); give
    // it back with release().
    sqlite3_stmt* acquire(const std::string& sqliteSql, StatementPool*& pool);
    static void release(sqlite3_stmt* stmt, StatementPool* pool);
    // Puts back a statement that is reset already and holds no text or blob
    // bound (release does both first).
    static void giveBack(sqlite3_stmt* stmt, StatementPool* pool);

    // Runs SQLite text with no result (transaction control, DDL scripts).
    void exec(const std::string& sql);
    // Makes the session's own copy of each global temporary table that has
    // none yet (at open, and after a change of schema).
    void createSessionTables();
    // Called before a statement that writes the file (StatementPool::
    // writesFile; a write of the global temporary tables alone takes no lock
    // of the file and waits for nobody): a transaction that has only read
    // the file so far is moved onto the latest data with the write lock,
    // waiting for another writer up to the busy timeout (ORA-00054 after it).
    void prepareWrite();
    // The open transaction holds the write lock on the latest committed
    // data: one that has not written yet starts again with the lock
    // (Session::holdWriteLock). One that wrote the global temporary tables
    // takes the lock where it stands, waiting for another writer as above;
    // only when the file changed since it read it (the lock cannot be taken
    // on that old data) does it start again, keeping what it wrote in those
    // tables as written.
    void holdWriteLock();
    // True while a statement of the session has rows still to read.
    bool statementReading() const;
    // The write lock taken inside the open transaction without ending it;
    // false when the transaction's data is older than the latest commit.
    bool takeWriteLockInPlace();
    // Raises the pending error of a function, or the SQLite error as an
    // Oracle-style error (sqliteSql: the statement that failed, when known).
    [[noreturn]] void raiseStepError(int rc, const char* sqliteSql = nullptr);
    // The same for a statement that failed as it ran (reset, its values
    // still bound): a broken reference is named (reference_violation.h).
    [[noreturn]] void raiseStepError(int rc, sqlite3_stmt* failed);

    // NEXTVAL of a stored sequence: drawn in the open transaction when it
    // holds the write lock, and outside a transaction in the statement's own
    // when the lock is free; else committed at once on a connection of its
    // own (sequence_draws.h), waiting for another writer up to the busy
    // timeout.
    int64_t nextValue(const std::string& sequence);
    // The value drawn on this connection; nothing when giveWayWhenBusy and
    // the file's write lock cannot be taken at once.
    std::optional<int64_t> drawInPlace(const std::string& sequence, bool giveWayWhenBusy);
    // NEXTVAL at one of a statement's places: a place evaluated again starts
    // a new row and draws a new value; the other places of that row give
    // the same value, as Oracle moves a sequence once per row.
    int64_t nextValueInRow(const std::string& sequence, int64_t statement, int place);
    struct RowDraw {
        std::set<int> places;  // places evaluated in the current row
        int64_t value = 0;
    };
    std::map<std::pair<int64_t, std::string>, RowDraw> rowDraws;
    // CURRVAL: the value this session drew last.
    int64_t currentValue(const std::string& sequence);

    void createSequence(const Translation& t);
    void dropSequence(const Translation& t);
};

// The registered program (kept alive while it runs, even if the name is
// registered again meanwhile); null when there is none.
std::shared_ptr<const HostProgramInfo> hostProgram(const std::string& fullName);

// Maps a SQLite error to its Oracle-style message and code; sqliteSql, the
// statement that failed when known, tells a foreign key's two errors apart.
[[noreturn]] void raiseSqliteError(sqlite3* db, int rc, const char* sqliteSql = nullptr);

// Registers the Oracle functions on a connection (user data: the session).
void registerOracleFunctions(sqlite3* db, Session::Impl* session);

// Binds a value as Oracle would receive it for a place of the expected type.
void bindValue(sqlite3_stmt* stmt, int index, const Variant& value, ColumnType expected,
               const NlsSettings& nls);

// Reads a result column as a Variant of the reported type.
Variant columnValue(sqlite3_stmt* stmt, int index, ColumnType type);
// The same into a Variant, its texts through texts when given: a text equal
// to the one it holds (same kind, same bytes) leaves it as it is.
void readColumn(sqlite3_stmt* stmt, int index, ColumnType type, Variant& into, RepeatedTexts* texts = nullptr);

// Converts a SQLite value to a Variant (for host programs).
Variant toVariant(sqlite3_value* value);

}  // namespace quelm::sql
