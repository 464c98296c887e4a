#pragma once
// The embedded database: one SQLite file that holds every schema of the host
// (QUELM, QUELM_VEN, ...), reached through Sessions that speak Oracle SQL.
//
// Contract shared by the dataset layer (platform/db) and the host stand-in:
//  - Database::open(path) opens (creating when missing) the file; several
//    Sessions may be opened on one Database; each Session is one connection
//    with its own transaction and its own session state (current company,
//    user, enabled roles) that host programs read and write.
//  - Session::prepare(oracleText) translates the statement once (cached by
//    text in the Database) and returns a Statement bound to that session.
//  - Table SCHEMA.NAME is stored as the one table "SCHEMA.NAME" of the file;
//    an unqualified name is looked up as itself, then in the session user's
//    schema. DATE values are REAL day counts since 30/12/1899 (TDateTime).
//  - Every error is an EDatabaseError whose message starts "ORA-nnnnn: " and
//    whose code() is that number; a construct the layer does not support is
//    ORA-03001 naming it and its position, never a silent mistranslation.
//  - A Session and its Statements belong to one thread at a time; a Statement
//    must not outlive its Session.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/datetime.h"
#include "platform/core/repeated_texts.h"
#include "platform/core/variant.h"

namespace quelm::sql {

class Session;
class Statement;

// Result-column and catalogue types, as the dataset layer maps them to fields.
enum class ColumnType { Unknown, Integer, Number, Text, Date, Blob };

struct ColumnInfo {
    std::string name;          // result name, upper case unless quoted
    ColumnType type = ColumnType::Unknown;
    int precision = 0;         // NUMBER(p,s) precision, 0 when not given
    int scale = -1;            // NUMBER(p,s) scale, negative for tens, hundreds... (NUMBER(7,-2));
                               // -1 when no precision is given
    int size = 0;              // VARCHAR2(n) length, 0 when not given
    std::string table;         // base table ("QUELM_VEN.ORDEM_VENDA") when a plain column
    std::string column;        // base column name when a plain column
};

// The session's language settings for implicit and default conversions
// (Oracle's NLS parameters). Defaults are Brazilian: decimal ",", group ".",
// dates "DD/MM/YYYY", Portuguese month and day names.
struct NlsSettings {
    char decimalCharacter = ',';
    char groupCharacter = '.';
    std::string dateFormat = "DD/MM/YYYY";
    std::string dateLanguage = "BRAZILIAN PORTUGUESE";  // or "AMERICAN"
};

// How long a write waits for another writer unless a session is told
// otherwise (SessionOptions::busyTimeoutMs).
inline constexpr int kDefaultBusyTimeoutMs = 30000;

// Settings of one session, given when it is opened.
struct SessionOptions {
    std::string userName = "QUELM";
    NlsSettings nls;
    // Role checked by "SET ROLE <role> IDENTIFIED BY <password>".
    std::string roleName;
    std::string rolePassword;
    // How long a statement waits for a write lock another session or process
    // holds before it fails with ORA-00054: a colleague's save, even on a
    // workstation under load, is waited for; only a lock held far longer
    // (a transaction left open) is refused.
    int busyTimeoutMs = kDefaultBusyTimeoutMs;
    // The database server's clock, read by SYSDATE (also CURRENT_DATE and
    // SYSTIMESTAMP), which keeps its whole seconds; empty: the system clock
    // (Now()). Tests set it to pin the server's time.
    std::function<TDateTime()> clock;
};

class Database : public std::enable_shared_from_this<Database> {
public:
    // Opens the file, or creates it when there is none (as create does).
    // A file that exists must be a database of this layer: an empty file or
    // another program's file is refused (EDatabaseError, ORA-12154 naming
    // the reason) and left exactly as it was. A file marked read-only (or
    // one this process may not write) opens read-only: sessions read,
    // nothing is written, and a write fails with ORA-16000. Such an open
    // makes nothing beside the file (a write-ahead log or shared-memory
    // file made by a user who may not write the file would keep its
    // writers from writing, also once the file is made writable): when no
    // log beside it holds changes and none is in use (a log in use has its
    // shared-memory file beside it), the file is read as it stands (what a
    // writer changes in it later is not looked for); otherwise it is read
    // through the log and its shared-memory file. A log with changes whose
    // shared-memory file is missing, or cannot be opened, cannot be read:
    // the refusal says the database is read-only here and why. A writable
    // file whose log or shared-memory file is this user's but not writable
    // by them (as a read-only open of an earlier build left them) has them
    // made writable first. EDatabaseError when the file cannot be opened, with the
    // system's reason when the file itself was refused ("Permission
    // denied" for a file this user may not read).
    static std::shared_ptr<Database> open(const std::string& path);
    // Makes a new database in a missing or empty file (WAL journal, this
    // layer's own tables and DUAL); a file that holds data is refused.
    static std::shared_ptr<Database> create(const std::string& path);
    // Makes a new database held in memory, as create makes one in a file:
    // its sessions share it, nothing of it is written to any file, and it
    // goes with the object (so a process that ends, or is killed, leaves
    // nothing of it). For a scratch database; path() names it.
    static std::shared_ptr<Database> createInMemory();
    virtual ~Database();

    const std::string& path() const;
    // True when the file opened read-only.
    bool readOnly() const;

    // Opens a new session (its own connection, waiting up to the options'
    // busy timeout for a lock held by another session) on this database; the
    // Session keeps the Database alive.
    std::unique_ptr<Session> openSession(const SessionOptions& options = {});

    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    struct Impl;
    Impl& impl() { return *impl_; }

private:
    Database();
    std::unique_ptr<Impl> impl_;
};

// One connection. One transaction at a time, no nesting; outside a
// transaction every statement commits by itself. A write that meets another
// session's or process's write waits for it up to the busy timeout, also
// inside a transaction that has read before (its first write starts from
// the latest committed data, as a statement of Oracle does); after the
// timeout the write fails with ORA-00054. Reads never wait for a writer.
// A sequence's NEXTVAL moves outside the session's transaction, as in
// Oracle: it is committed at once (waiting for another writer as a write
// does) and stays drawn when the transaction rolls back; only a transaction
// that already writes draws in itself (a value it rolls back is still
// never handed out again by this process).
class Session {
public:
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    Database& database();
    const SessionOptions& options() const;
    // The session's language settings; a host program may change them
    // (QUELM.SET_NLS_PARAMETERS). Takes effect for the next statement run.
    NlsSettings& nls();

    // Translates (or takes from the cache) and prepares; EDatabaseError with
    // an Oracle-style message when the text cannot be parsed or refers to an
    // unknown table, column or sequence.
    std::unique_ptr<Statement> prepare(std::string_view oracleSql);

    // Runs a statement or anonymous PL/SQL block with named values
    // (":name" -> value); returns rows affected (0 for queries, blocks and
    // DDL). A query is only executed, its rows are not read. DDL commits the
    // open transaction first, as in Oracle (inside a schema change,
    // schema_change.h, it is a step of the change's transaction instead).
    int64_t execute(const std::string& oracleSql,
                    const std::map<std::string, Variant>& params = {});

    void startTransaction();   // EDatabaseError when one is already open
    void commit();             // commits whatever is open; no-op when none
    void rollback();           // rolls back whatever is open; no-op when none
    // True while a transaction is open (a COMMIT or ROLLBACK inside a PL/SQL
    // block ends it, as in Oracle).
    bool inTransaction() const;
    // Makes the open transaction hold the write lock on the latest committed
    // data, as its first write would (waiting for another writer up to the
    // busy timeout, ORA-00054 after it), so that what it reads from then on
    // stays as it is until it ends. A transaction that has only read starts
    // again (it has written nothing). Nothing happens outside a transaction
    // or in one that already writes. While one of its queries is still being
    // read the transaction cannot start again: the lock is taken on the data
    // it reads, waited for as above, and ORA-00054 when another connection
    // has committed since that data was read.
    void holdWriteLock();
    // True while the open transaction holds the file's write lock (it has
    // written, or holdWriteLock took it): another connection's write waits
    // until it ends.
    bool holdsWriteLock() const;

    // True when column of the row rowid of table (stored names, as a result
    // column's base table and column give them) holds the value this
    // session itself last stored there: one of its own statements (a host
    // program's too) inserted the row or changed that column to that value.
    // Only the latest writes are remembered, so false also stands for "not
    // known".
    bool holdsOwnWrite(const std::string& table, int64_t rowid, const std::string& column);

    // Session state that host programs keep per connection
    // (e.g. "EMPRESA" set by QUELM.PKG_QUELM.SET_EMPRESA). Case-sensitive keys.
    std::map<std::string, Variant>& state();

    struct Impl;
    Impl& impl() { return *impl_; }

private:
    friend class Database;
    explicit Session(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

// A prepared statement. Parameters are the distinct names in order of first
// appearance (":EMPRESA" and ":empresa" are one name; ":1" is the name "1").
class Statement {
public:
    virtual ~Statement() = default;

    virtual const std::vector<std::string>& parameterNames() const = 0;
    // Binds by name (case-insensitive, with or without the colon); the value
    // is kept until bound again or cleared, over executions. An empty text
    // binds as NULL (Oracle's rule). A text bound where the statement
    // compares or stores it as a number or a date is converted with the
    // session's NLS settings at execute (ORA-01722 / ORA-018xx when it is not
    // one). A Decimal binds exactly, a double beyond the NUMBER range raises
    // ORA-01426 at execute. An ansiString binds as a blob where a BLOB is
    // expected (or when it is not valid UTF-8). Unknown names raise
    // EDatabaseError (ORA-01036).
    virtual void bind(const std::string& name, const Variant& value) = 0;
    // Every parameter back to unbound (NULL).
    virtual void clearBindings() = 0;

    // Runs the statement. For a query the cursor stands before the first row
    // (errors of the query itself may surface at the first next()).
    virtual void execute() = 0;
    // Steps to the next row of a query; false when there is none (and for
    // statements that are not queries).
    virtual bool next() = 0;
    virtual bool isQuery() const = 0;

    // The result columns, known from prepare on (names upper case unless
    // quoted, Oracle's name for an unaliased expression, types from the
    // catalogue and the expression).
    virtual int columnCount() const = 0;
    virtual const ColumnInfo& column(int index) const = 0;
    // The current row's value (Null, Int64, Double, UString, Date, a Decimal
    // for a number of more digits than a double holds, or an ansiString
    // holding the bytes of a blob).
    virtual Variant value(int index) const = 0;
    // Every value of the current row into row (resized to columnCount()), as
    // value() reads them. Reading row after row into one vector, a text a
    // column repeats is made once: a place already holding the column's text
    // (same kind, same bytes) keeps it, and texts keeps those read before.
    virtual void readValues(std::vector<Variant>& row, RepeatedTexts& texts) const = 0;

    // Rows changed by the last DML execution.
    virtual int64_t rowsAffected() const = 0;

    // The current value of a parameter: what was bound, or what a PL/SQL
    // block or a procedure's OUT parameter wrote into it. EDatabaseError for
    // an unknown name.
    virtual Variant parameterValue(const std::string& name) const = 0;
};

// Host database programs: C++ functions called by the module's SQL as
// "SCHEMA.PKG.NAME(args)", "SCHEMA.NAME(args)" or without parentheses.
// args are in/out: a procedure writes its OUT parameters into them.
using HostProgram = std::function<Variant(Session& session, std::vector<Variant>& args)>;

struct HostProgramInfo {
    HostProgram call;
    // Result type for the translator's column typing (functions only).
    ColumnType resultType = ColumnType::Unknown;
    bool isProcedure = false;
    // Parameter indexes (0-based) that are OUT or IN OUT.
    std::vector<int> outParameters;
};

// Process-wide registry, keyed by the upper-cased full name
// ("QUELM.PKG_QUELM.SET_EMPRESA"). Registering a name again replaces it.
// A name without schema is also found from the session user's schema. A
// program's exception reaches the statement's caller unchanged (throw
// EDatabaseError with an "ORA-20nnn: " message for a user-facing error).
void registerHostProgram(const std::string& fullName, HostProgramInfo info);
void unregisterHostProgram(const std::string& fullName);
// The program registered under the name (any case), or null. The pointer is
// valid until the name is registered again or unregistered.
const HostProgramInfo* findHostProgram(const std::string& fullName);

}  // namespace quelm::sql
