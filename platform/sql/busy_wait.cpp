#include "platform/sql/busy_wait.h"

#include <algorithm>
#include <thread>

namespace quelm::sql {

std::chrono::microseconds BusyWait::pauseAfter(int attempts) {
    // 250 us, 500 us, 1 ms, then kLongestPause.
    const std::chrono::microseconds pause{250L << std::min(attempts, 3)};
    return std::min<std::chrono::microseconds>(pause, kLongestPause);
}

void BusyWait::install(sqlite3* db, int timeoutMs) {
    setTimeout(timeoutMs);
    sqlite3_busy_handler(db, &BusyWait::ask, this);
}

int BusyWait::ask(void* data, int attempts) {
    auto* wait = static_cast<BusyWait*>(data);
    const auto now = std::chrono::steady_clock::now();
    // SQLite counts the attempts of one statement's wait from 0.
    if (attempts == 0) wait->since_ = now;
    if (now - wait->since_ >= wait->timeout_) return 0;
    std::this_thread::sleep_for(pauseAfter(attempts));
    return 1;
}

}  // namespace quelm::sql
