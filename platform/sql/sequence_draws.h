#pragma once
// Drawing the next value of a stored sequence (the rows of SQL$SEQUENCES).
//
// An Oracle sequence moves outside the transaction that asks for it: a
// value drawn is never given back, also when that transaction rolls back,
// and drawing one never waits for that transaction's own locks. Here a
// value is drawn on a connection of the file's own (SequenceDrawers), in a
// write transaction of its own that waits for another writer up to the
// asking session's busy timeout and commits at once. A session whose
// transaction already holds the file's write lock draws in that
// transaction instead (another connection would wait for that very lock),
// as does every session of a database that is held in memory or read-only
// or whose file is not kept with a write-ahead log (there a second
// connection's commit would wait for the asking session's own read).
#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace quelm::sql {

// The highest value handed out per sequence in this process, so that an
// increment a transaction rolled back is never handed out twice.
class IssuedValues {
public:
    // The value to hand out for a sequence whose stored next value is next
    // (the stored row's bounds and cycle applied, ORA-08004 past a bound of
    // a sequence that does not cycle), remembered as handed out.
    int64_t issue(const std::string& sequence, int64_t next, int64_t increment, std::optional<int64_t> minValue,
                  std::optional<int64_t> maxValue, bool cycle);
    // Forgets the sequence (made again).
    void forget(const std::string& sequence);

private:
    std::mutex mutex_;
    std::unordered_map<std::string, int64_t> issued_;
};

// The statements that read a sequence's row (?1 its name) and store its
// next value (?1 its name, ?2 the value).
const std::string& readSequenceSql();
const std::string& storeSequenceSql();

// Reads the sequence's row through read, hands out its next value (issued)
// and stores the one after through store, on the connection db that holds
// the file's write lock; both statements are reset after. ORA-02289 when
// there is no such sequence, ORA-08004 past its bound, the SQLite error
// (ORA-00054 for a busy file) otherwise.
int64_t drawSequenceValue(sqlite3* db, sqlite3_stmt* read, sqlite3_stmt* store, IssuedValues& issued,
                          const std::string& sequence);

// Connections of one database file kept to draw sequence values on, made
// as they are needed and kept for the next draw. Thread-safe.
class SequenceDrawers {
public:
    // path: the database file (written through a write-ahead log).
    explicit SequenceDrawers(std::string path);
    ~SequenceDrawers();
    SequenceDrawers(const SequenceDrawers&) = delete;
    SequenceDrawers& operator=(const SequenceDrawers&) = delete;

    // Draws the sequence's next value on a connection of its own and
    // commits it, waiting for another writer up to busyTimeoutMs (ORA-00054
    // after it); errors as drawSequenceValue. Nothing when the file cannot
    // be drawn from apart (it is not kept with a write-ahead log): the
    // caller draws in its own transaction.
    std::optional<int64_t> draw(const std::string& sequence, int busyTimeoutMs, IssuedValues& issued);

private:
    struct Drawer;
    std::unique_ptr<Drawer> take();
    void giveBack(std::unique_ptr<Drawer> drawer);

    std::string path_;
    std::mutex mutex_;
    std::vector<std::unique_ptr<Drawer>> idle_;
    bool apartRefused_ = false;  // the file is not written through a log
};

}  // namespace quelm::sql
