/*
 * Creates a pseudo-terminal pair and plays the device on its master end. The constructor opens the
 * master, unlocks and opens the slave, makes the line raw and then sets the master non-blocking,
 * which is what lets readAvailable() return when nothing is waiting.
 */
#include "platform/serial/pseudo_terminal.h"

#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/serial/com_port.h"

namespace quelm::serial {

PseudoTerminal::PseudoTerminal() {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master_ < 0) throw SerialError(std::string("cannot open a pseudo-terminal: ") + std::strerror(errno));
    char name[128] = {};
    // The slave end cannot be opened before grantpt and unlockpt have run on the master.
    if (::grantpt(master_) != 0 || ::unlockpt(master_) != 0 || ::ptsname_r(master_, name, sizeof name) != 0) {
        // The cause is copied before close, which may change errno. The master is closed by hand
        // because a constructor that throws gets no destructor call.
        const std::string cause = std::strerror(errno);
        ::close(master_);
        throw SerialError("cannot set up a pseudo-terminal: " + cause);
    }
    slavePath_ = name;
    slave_ = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (slave_ < 0) {
        const std::string cause = std::strerror(errno);
        ::close(master_);
        throw SerialError("cannot open " + slavePath_ + ": " + cause);
    }
    // Raw until a port sets its own line up: bytes pass as written.
    termios tio{};
    if (::tcgetattr(slave_, &tio) == 0) {
        ::cfmakeraw(&tio);
        ::tcsetattr(slave_, TCSANOW, &tio);
    }
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
}

PseudoTerminal::~PseudoTerminal() {
    ::close(slave_);
    ::close(master_);
}

// One call may take only part of the bytes, so done marks where the next one goes on.
void PseudoTerminal::write(const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(master_, bytes.data() + done, bytes.size() - done);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n < 0) throw SerialError("cannot write to the pseudo-terminal: " + std::string(std::strerror(errno)));
        done += static_cast<size_t>(n);
    }
}

// An empty string means that nothing was waiting; a read error other than EINTR also just ends the
// loop.
std::string PseudoTerminal::readAvailable() {
    std::string bytes;
    char chunk[512];
    for (;;) {
        const ssize_t n = ::read(master_, chunk, sizeof chunk);
        if (n > 0) bytes.append(chunk, static_cast<size_t>(n));
        else if (n < 0 && errno == EINTR) continue;
        else break;
    }
    return bytes;
}

}  // namespace quelm::serial
