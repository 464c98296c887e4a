#pragma once
// ServerWaits: the bounds of every wait one try of a sending makes on the
// SMTP server, set on the libcurl handle of the try and watched through its
// progress callback, which libcurl also calls about once a second while it
// blocks on a reply (the one to the message's end and the one to QUIT). The
// server's reply lines reach it through the header callback only to tell
// that the server is still answering; nothing of them is kept.
#include <curl/curl.h>

#include <chrono>
#include <optional>

namespace quelm::mail {

using SendingClock = std::chrono::steady_clock;

// Connecting: the connection, TLS, the greeting and the login together.
inline constexpr std::chrono::seconds kConnectLimit{15};
// Each reply of the server, the one to the message's end included, and any
// pause while the message goes out.
inline constexpr std::chrono::seconds kReplyLimit{15};
// The reply to QUIT once the server has accepted the message.
inline constexpr std::chrono::seconds kQuitReplyLimit{3};
// All tries of one sending together. Closing the connection after a try
// was stopped takes at most about two seconds more, so a sending ends
// within a minute.
inline constexpr std::chrono::seconds kAllTriesLimit{55};

class ServerWaits {
public:
    // Sets the limits on `curl` for a try that must end by `deadline` (which
    // must lie ahead) and makes the connection close, QUIT included, inside
    // the transfer. The object must outlive the transfer on `curl`.
    ServerWaits(CURL* curl, SendingClock::time_point deadline);
    ServerWaits(const ServerWaits&) = delete;
    ServerWaits& operator=(const ServerWaits&) = delete;

    // True once the server has answered DATA: from then on it may keep the
    // message even when the try fails.
    bool messageHandedOver() const { return handedOver_; }
    // True when the try was stopped because the server had stopped
    // answering for kReplyLimit.
    bool serverFellSilent() const { return stop_ == Stop::Silence; }

private:
    enum class Stop { None, Silence, Deadline, QuitLimit };

    static int onProgress(void* self, curl_off_t downloadTotal, curl_off_t downloaded, curl_off_t uploadTotal,
                          curl_off_t uploaded);
    static size_t onReplyLine(char* line, size_t size, size_t count, void* self);
    // Takes the state libcurl shows now; what stops the try, if anything.
    Stop look(long replyCode, curl_off_t uploaded);

    CURL* curl_;
    SendingClock::time_point deadline_;
    Stop stop_ = Stop::None;
    bool handedOver_ = false;
    std::optional<SendingClock::time_point> acceptedAt_;
    SendingClock::time_point lastNews_;  // the latest reply line or the latest part of the message sent
    curl_off_t lastUploaded_ = 0;
};

}  // namespace quelm::mail
