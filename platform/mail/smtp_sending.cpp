// Enviar of the mail library: one message over SMTP with libcurl.
#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>

#include "platform/core/text.h"
#include "platform/mail/mail_library.h"
#include "platform/mail/mail_message.h"
#include "platform/mail/server_waits.h"

namespace quelm::mail {

namespace {

constexpr int kImplicitTlsPort = 465;

struct SmtpServer {
    std::string host;
    int port = 25;
    bool authenticate = false;
    std::string user;
    std::string password;
    bool tls = false;
};

struct CurlDeleter {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
    void operator()(curl_mime* mime) const { curl_mime_free(mime); }
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
template <typename T>
using CurlPtr = std::unique_ptr<T, CurlDeleter>;

void initialiseCurl() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string shortText(const std::string& text) { return Copy(text, 1, kShortTextLength); }

curl_slist* append(curl_slist* list, const std::string& line) {
    curl_slist* grown = curl_slist_append(list, line.c_str());
    if (!grown) throw std::bad_alloc();
    return grown;
}

bool readable(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return false;
    std::ifstream file(path, std::ios::binary);
    return static_cast<bool>(file);
}

bool validAddress(const std::string& address) {
    const auto addresses = splitRecipients(address);
    return addresses && addresses->size() == 1 && addresses->front() == address;
}

struct TryResult {
    CURLcode code = CURLE_OK;  // CURLE_OK: the server accepted the message
    bool messageHandedOver = false;
    bool serverFellSilent = false;
};

// Sets the sending up on `c` and runs it.
CURLcode transfer(CURL* c, const SmtpServer& server, const MailMessage& message) {
    const bool implicitTls = server.tls && server.port == kImplicitTlsPort;
    const std::string url =
        std::string(implicitTls ? "smtps://" : "smtp://") + server.host + ":" + std::to_string(server.port);
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(c, CURLOPT_USE_SSL, server.tls ? static_cast<long>(CURLUSESSL_ALL) : static_cast<long>(CURLUSESSL_NONE));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    if (server.authenticate) {
        curl_easy_setopt(c, CURLOPT_USERNAME, server.user.c_str());
        curl_easy_setopt(c, CURLOPT_PASSWORD, server.password.c_str());
    }
    const std::string mailFrom = "<" + message.fromAddress + ">";
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, mailFrom.c_str());

    CurlPtr<curl_slist> recipients;
    for (const std::string& address : message.recipients) {
        curl_slist* grown = append(recipients.get(), "<" + address + ">");
        recipients.release();
        recipients.reset(grown);
    }
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, recipients.get());

    CurlPtr<curl_slist> headers;
    for (const std::string& line : headerLines(message)) {
        curl_slist* grown = append(headers.get(), line);
        headers.release();
        headers.reset(grown);
    }
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());

    CurlPtr<curl_mime> mime(curl_mime_init(c));
    curl_mimepart* text = curl_mime_addpart(mime.get());
    curl_mime_data(text, message.body.data(), message.body.size());
    const std::string textType = message.contentType + "; charset=UTF-8";
    curl_mime_type(text, textType.c_str());
    curl_mime_encoder(text, "quoted-printable");
    if (!message.attachmentPath.empty()) {
        curl_mimepart* file = curl_mime_addpart(mime.get());
        if (curl_mime_filedata(file, message.attachmentPath.c_str()) != CURLE_OK) return CURLE_READ_ERROR;
        // The part's disposition is written here, not by libcurl, which
        // would carry a line break of the name into the headers.
        const std::string baseName = std::filesystem::path(message.attachmentPath).filename().string();
        curl_slist* disposition = append(nullptr, "Content-Disposition: " + attachmentDisposition(baseName));
        if (curl_mime_headers(file, disposition, 1) != CURLE_OK) {
            curl_slist_free_all(disposition);
            return CURLE_OUT_OF_MEMORY;
        }
        curl_mime_type(file, "application/octet-stream");
        curl_mime_encoder(file, "base64");
    }
    curl_easy_setopt(c, CURLOPT_MIMEPOST, mime.get());
    return curl_easy_perform(c);
}

// One try, ending by `deadline`.
TryResult sendOnce(const SmtpServer& server, const MailMessage& message, SendingClock::time_point deadline) {
    CurlPtr<CURL> curl(curl_easy_init());
    if (!curl) return {CURLE_FAILED_INIT};
    const ServerWaits waits(curl.get(), deadline);
    const TryResult result{transfer(curl.get(), server, message), waits.messageHandedOver(),
                           waits.serverFellSilent()};
    curl.reset();  // before the callback's object goes
    return result;
}

// A server that may already keep the message is never sent it twice.
bool worthAnotherTry(const TryResult& result) {
    if (result.messageHandedOver) return false;
    return result.code == CURLE_COULDNT_CONNECT || result.code == CURLE_COULDNT_RESOLVE_HOST ||
           result.code == CURLE_OPERATION_TIMEDOUT || result.serverFellSilent;
}

}  // namespace

int Enviar(const std::string& /*pop3Host*/, int /*pop3Port*/, const std::string& /*pop3User*/,
           const std::string& /*pop3Password*/, const std::string& smtpHost, int smtpPort,
           const std::string& smtpUser, const std::string& smtpPassword, const std::string& fromAddress,
           const std::string& fromName, const std::string& recipients, const std::string& subject,
           const std::string& attachmentPath, const std::string& body, int useAuthentication, int useSsl,
           const std::string& contentType, int receiptRequest, int attempts) {
    try {
        const auto deadline = SendingClock::now() + kAllTriesLimit;
        initialiseCurl();
        SmtpServer server;
        server.host = shortText(smtpHost);
        server.port = smtpPort;
        server.authenticate = useAuthentication == 1;
        server.user = shortText(smtpUser);
        server.password = shortText(smtpPassword);
        server.tls = useSsl == 1;
        if (server.host.empty() || server.port <= 0 || server.port > 65535) return 0;

        MailMessage message;
        message.fromAddress = shortText(fromAddress);
        message.fromName = shortText(fromName);
        auto addresses = splitRecipients(shortText(recipients));
        if (!addresses || !validAddress(message.fromAddress)) return 0;
        message.recipients = std::move(*addresses);
        message.subject = shortText(subject);
        message.body = withCrLf(body);
        const std::string type = Trim(shortText(contentType));
        message.contentType = type.empty() ? "text/plain" : type;
        message.attachmentPath = shortText(attachmentPath);
        if (!message.attachmentPath.empty() && !readable(message.attachmentPath)) return 0;
        message.receiptRequest = receiptRequest == 1;

        const int tries = std::clamp(attempts, 1, 3);
        for (int attempt = 1; attempt <= tries && SendingClock::now() < deadline; ++attempt) {
            const TryResult result = sendOnce(server, message, deadline);
            if (result.code == CURLE_OK) return 1;
            if (!worthAnotherTry(result)) return 0;
        }
        return 0;
    } catch (...) {
        return 0;
    }
}

}  // namespace quelm::mail
