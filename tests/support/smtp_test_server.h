#pragma once
// SmtpTestServer: the mail tests' real SMTP server (smtp_test_server.py
// under Debian's python3 with aiosmtpd) as a child process on 127.0.0.1 at a
// free port, recording every accepted message into a folder of its own.
// It is stopped by its process id when the object ends; every wait is bounded.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "support/file_content.h"

namespace quelm::testing_support {

// One message the server accepted, as its files give it.
struct ReceivedMail {
    std::string mailFrom;
    std::vector<std::string> recipients;
    std::string login;  // empty when the client did not log in
    std::string from, to, subject, body, contentType, receipt;
    std::map<std::string, std::string> attachments;  // base name -> bytes
    std::string raw;
};

// The header lines of the attachment part (application/octet-stream) of a
// raw message, as they went on the wire; "" without one.
inline std::string attachmentPartHeaders(const std::string& raw) {
    const size_t type = raw.find("Content-Type: application/octet-stream");
    if (type == std::string::npos) return "";
    const size_t start = raw.rfind("\r\n--", type);
    const size_t end = raw.find("\r\n\r\n", type);
    if (start == std::string::npos || end == std::string::npos) return "";
    const size_t first = raw.find("\r\n", start + 2) + 2;
    return raw.substr(first, end - first);
}

class SmtpTestServer {
public:
    // Where the server stops answering: it keeps silent for 90 s, then
    // hangs up. At the end of data nothing of the message is kept.
    enum class Stall { None, EndOfData, Quit };
    struct Options {
        std::optional<std::string> requiredLogin{};  // "user:password"
        std::vector<std::string> refusedRecipients{};
        Stall stall = Stall::None;
        bool hangUpAtQuit = false;  // closes the connection instead of answering QUIT
    };

    SmtpTestServer() : SmtpTestServer(Options{}) {}
    // With heldRecipient, that recipient is answered only after release():
    // a sending to it waits there.
    explicit SmtpTestServer(Options options, std::optional<std::string> heldRecipient = std::nullopt) {
        std::string pattern = (std::filesystem::temp_directory_path() / "quelm-smtp-XXXXXX").string();
        folder_ = mkdtemp(pattern.data());
        std::vector<std::string> args = {"/usr/bin/python3", std::string(QUELM_SOURCE_DIR) +
                                                                 "/tests/support/smtp_test_server.py",
                                         "--folder", (folder_ / "mail").string()};
        std::filesystem::create_directories(folder_ / "mail");
        if (options.requiredLogin) args.insert(args.end(), {"--require-login", *options.requiredLogin});
        for (const auto& address : options.refusedRecipients) args.insert(args.end(), {"--refuse", address});
        if (heldRecipient) args.insert(args.end(), {"--hold", *heldRecipient});
        if (options.stall != Stall::None)
            args.insert(args.end(), {"--stall", options.stall == Stall::EndOfData ? "end-of-data" : "quit"});
        if (options.hangUpAtQuit) args.push_back("--hang-up-at-quit");
        start(args);
    }

    ~SmtpTestServer() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            int status = 0;
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            while (waitpid(pid_, &status, WNOHANG) == 0) {
                if (std::chrono::steady_clock::now() > deadline) {
                    kill(pid_, SIGKILL);
                    waitpid(pid_, &status, 0);
                    break;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        }
        if (output_ >= 0) close(output_);
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    SmtpTestServer(const SmtpTestServer&) = delete;
    SmtpTestServer& operator=(const SmtpTestServer&) = delete;

    int port() const { return port_; }

    // True once a sending to the held recipient is waiting (within timeout).
    bool waitUntilHeld(std::chrono::seconds timeout) const {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (!std::filesystem::exists(folder_ / "held")) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return true;
    }
    // Lets the held sending go on.
    void release() const { std::ofstream(folder_ / "release").flush(); }
    const std::filesystem::path& folder() const { return folder_; }

    // The messages accepted so far, in arrival order.
    std::vector<ReceivedMail> messages() const {
        std::vector<std::filesystem::path> folders;
        for (const auto& entry : std::filesystem::directory_iterator(folder_ / "mail")) folders.push_back(entry.path());
        std::sort(folders.begin(), folders.end());
        std::vector<ReceivedMail> mails;
        for (const auto& folder : folders) mails.push_back(read(folder));
        return mails;
    }

private:
    static ReceivedMail read(const std::filesystem::path& folder) {
        ReceivedMail mail;
        mail.mailFrom = readFile(folder / "mail_from");
        std::istringstream recipients(readFile(folder / "rcpt_tos"));
        for (std::string line; std::getline(recipients, line);) mail.recipients.push_back(line);
        mail.login = readFile(folder / "login");
        mail.from = readFile(folder / "from");
        mail.to = readFile(folder / "to");
        mail.subject = readFile(folder / "subject");
        mail.body = readFile(folder / "body");
        mail.contentType = readFile(folder / "content_type");
        mail.receipt = readFile(folder / "receipt");
        mail.raw = readFile(folder / "raw.eml");
        for (const auto& entry : std::filesystem::directory_iterator(folder / "attachments"))
            mail.attachments[entry.path().filename().string()] = readFile(entry.path());
        return mail;
    }

    void start(const std::vector<std::string>& args) {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) throw std::runtime_error("pipe failed");
        pid_ = fork();
        if (pid_ < 0) throw std::runtime_error("fork failed");
        if (pid_ == 0) {
            dup2(pipeEnds[1], STDOUT_FILENO);
            close(pipeEnds[0]);
            close(pipeEnds[1]);
            std::vector<char*> argv;
            for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(pipeEnds[1]);
        output_ = pipeEnds[0];
        std::string line;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (line.find('\n') == std::string::npos) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                                    std::chrono::steady_clock::now());
            pollfd pfd{output_, POLLIN, 0};
            if (left.count() <= 0 || poll(&pfd, 1, static_cast<int>(left.count())) <= 0)
                throw std::runtime_error("the test SMTP server did not start in time");
            char buffer[128];
            const ssize_t n = ::read(output_, buffer, sizeof buffer);
            if (n <= 0) throw std::runtime_error("the test SMTP server ended before listening");
            line.append(buffer, static_cast<size_t>(n));
        }
        if (line.rfind("PORT ", 0) != 0) throw std::runtime_error("unexpected output of the test SMTP server: " + line);
        port_ = std::stoi(line.substr(5));
    }

    std::filesystem::path folder_;
    pid_t pid_ = -1;
    int output_ = -1;
    int port_ = 0;
};

}  // namespace quelm::testing_support
