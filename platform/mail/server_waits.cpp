// ServerWaits: the limits of one try and the progress callback that keeps
// libcurl's blocking waits within them.
#include "platform/mail/server_waits.h"

#include <algorithm>

namespace quelm::mail {

namespace {

constexpr long kStartMailInput = 354;  // the reply to DATA
constexpr long kActionDone = 250;      // after DATA: the reply to the message's end

long milliseconds(SendingClock::duration duration) {
    return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(duration).count());
}

}  // namespace

ServerWaits::ServerWaits(CURL* curl, SendingClock::time_point deadline)
    : curl_(curl), deadline_(deadline), lastNews_(SendingClock::now()) {
    // 0 would mean no limit at all.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, std::max(milliseconds(deadline - lastNews_), 1L));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, milliseconds(kConnectLimit));
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, static_cast<long>(kReplyLimit.count()));
    // Without this the connection would stay in libcurl's cache and be
    // closed, QUIT and the wait for its reply included, at the handle's
    // cleanup by an internal handle that knows none of these limits.
    curl_easy_setopt(curl, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &ServerWaits::onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &ServerWaits::onReplyLine);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, this);
}

size_t ServerWaits::onReplyLine(char* /*line*/, size_t size, size_t count, void* self) {
    static_cast<ServerWaits*>(self)->lastNews_ = SendingClock::now();
    return size * count;
}

int ServerWaits::onProgress(void* self, curl_off_t /*downloadTotal*/, curl_off_t /*downloaded*/,
                            curl_off_t /*uploadTotal*/, curl_off_t uploaded) {
    ServerWaits& waits = *static_cast<ServerWaits*>(self);
    if (waits.stop_ == Stop::None) {
        // The latest reply code; libcurl leaves out the reply to QUIT.
        long replyCode = 0;
        curl_easy_getinfo(waits.curl_, CURLINFO_RESPONSE_CODE, &replyCode);
        waits.stop_ = waits.look(replyCode, uploaded);
    }
    // Once stopped, whatever libcurl waits for next (QUIT's reply after a
    // failure) is cut short too. libcurl ignores a failed QUIT: a message
    // the server accepted stays sent.
    return waits.stop_ == Stop::None ? 0 : 1;
}

ServerWaits::Stop ServerWaits::look(long replyCode, curl_off_t uploaded) {
    const auto now = SendingClock::now();
    if (uploaded != lastUploaded_) {
        lastUploaded_ = uploaded;
        lastNews_ = now;
    }
    if (replyCode == kStartMailInput)
        handedOver_ = true;
    else if (handedOver_ && replyCode == kActionDone && !acceptedAt_)
        acceptedAt_ = now;
    if (now >= deadline_) return Stop::Deadline;
    if (acceptedAt_ && now - *acceptedAt_ >= kQuitReplyLimit) return Stop::QuitLimit;
    if (now - lastNews_ >= kReplyLimit) return Stop::Silence;
    return Stop::None;
}

}  // namespace quelm::mail
