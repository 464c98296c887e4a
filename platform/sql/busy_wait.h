#pragma once
// BusyWait: how a connection waits for the write lock another connection
// holds (SQLite's busy handler, asked again while the lock stays taken).
// Saves hold the lock for a few milliseconds: a waiter that slept longer
// and longer between its attempts (as SQLite's own timeout does, up to
// 100 ms) would keep missing the moments the lock is free while other
// writers come and go, and a colleague's short saves could keep it waiting
// for seconds. Here the pauses stay short (at most kLongestPause), up to
// the timeout; then the statement fails with SQLITE_BUSY (ORA-00054).
#include <sqlite3.h>

#include <chrono>

namespace quelm::sql {

class BusyWait {
public:
    static constexpr std::chrono::milliseconds kLongestPause{2};

    // The pause before the attempt that follows `attempts` failed ones.
    static std::chrono::microseconds pauseAfter(int attempts);

    // Makes db wait so for up to timeoutMs (0 or less: no wait). This
    // object must stay where it is while db is open.
    void install(sqlite3* db, int timeoutMs);
    // The same connection, another timeout.
    void setTimeout(int timeoutMs) { timeout_ = std::chrono::milliseconds(timeoutMs > 0 ? timeoutMs : 0); }

private:
    static int ask(void* wait, int attempts);

    std::chrono::milliseconds timeout_{0};
    std::chrono::steady_clock::time_point since_{};
};

}  // namespace quelm::sql
