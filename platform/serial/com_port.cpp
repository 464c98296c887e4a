/*
 * Drives a serial device through termios and a non-blocking descriptor. open() sets up the line
 * and starts a watch that calls readAvailable, which drains the device and passes the bytes to the
 * attached packets. Settings are kept in settings_ and reach the device through applySettings, at
 * once when the port is open and otherwise at the next open(). Closing, clearing input or losing
 * the device also drops half-received packets.
 */
#include "platform/serial/com_port.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/serial/com_data_packet.h"
#include "platform/serial/custom_baud.h"
#include "platform/serial/termios_line.h"
#include "platform/ui/descriptor_watch.h"

namespace quelm::serial {

namespace {

// Takes the reason from errno, so it must be called before another system call can change it.
std::string systemError(const std::string& what, const std::string& device) {
    return what + " " + device + ": " + std::strerror(errno);
}

}  // namespace

ComPort::ComPort(Component* owner, std::string name) : Component(owner, std::move(name)) {}

ComPort::~ComPort() {
    close();
    // Clears the pointers directly, because setComPort would call detach and change packets_
    // during this loop.
    for (ComDataPacket* packet : packets_) packet->port_ = nullptr;
}

void ComPort::setSettings(const LineSettings& settings) {
    settings_ = settings;
    applySettings();
}

void ComPort::setBaudRate(int baud) {
    settings_.baudRate = baud;
    applySettings();
}

void ComPort::setDataBits(int bits) {
    settings_.dataBits = bits;
    applySettings();
}

void ComPort::setStopBits(StopBits stopBits) {
    settings_.stopBits = stopBits;
    applySettings();
}

void ComPort::setParity(Parity parity) {
    settings_.parity = parity;
    applySettings();
}

void ComPort::setFlowControl(FlowControl flow) {
    // Translates the one choice into the separate flow settings; the rest of the line settings
    // stay as they are.
    settings_.flow.apply(flow);
    applySettings();
}

void ComPort::open() {
    if (connected()) return;
    if (device_.empty()) throw SerialError("the port " + port_ + " has no device");
    // O_NOCTTY keeps the device from becoming the process's controlling terminal, O_CLOEXEC keeps
    // it out of started programs, and O_NONBLOCK lets readAvailable read until nothing is left.
    const int fd = ::open(device_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) throw SerialError(systemError("cannot open", device_));
    // Must be set before applySettings, which works on fd_. If that raises, the descriptor is
    // closed and fd_ goes back to -1, so a later open() can try again.
    fd_ = fd;
    try {
        applySettings();
    } catch (...) {
        ::close(fd_);
        fd_ = -1;
        throw;
    }
    watch_ = std::make_unique<ui::DescriptorWatch>(fd_, [this] { readAvailable(); });
}

void ComPort::close() {
    if (!connected()) return;
    // The watch goes first, so it never watches a closed descriptor or one whose number has been
    // given to another file.
    watch_.reset();
    ::close(fd_);
    fd_ = -1;
    dropPartialPackets();
}

void ComPort::clearBuffers(bool input, bool output) {
    if (!connected()) return;
    // Bytes discarded from the input would leave a gap in a packet already begun, so its first
    // part goes too.
    if (input) dropPartialPackets();
    if (input && output) ::tcflush(fd_, TCIOFLUSH);
    else if (input) ::tcflush(fd_, TCIFLUSH);
    else if (output) ::tcflush(fd_, TCOFLUSH);
}

// Returns once the system has accepted all bytes, which does not mean they have left the line. If
// it takes 4 of 10, the next call offers the remaining 6 from offset 4. A full output buffer
// (EAGAIN) or a signal (EINTR) means trying again.
void ComPort::write(const std::string& bytes) {
    if (!connected()) throw SerialError("the port " + port_ + " is not open");
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n < 0) throw SerialError(systemError("cannot write to", device_));
        done += static_cast<size_t>(n);
    }
}

void ComPort::applySettings() {
    if (!connected()) return;
    termios tio{};
    // Starts from the device's current settings, so whatever setLine does not touch is kept.
    if (::tcgetattr(fd_, &tio) != 0) throw SerialError(systemError("cannot read the settings of", device_));
    const bool standard = setLine(tio, settings_);
    if (::tcsetattr(fd_, TCSANOW, &tio) != 0) throw SerialError(systemError("cannot set up", device_));
    // A speed termios has no constant for is set separately, and after tcsetattr, which would
    // otherwise set its own speed over it.
    if (!standard && !setCustomBaudRate(fd_, settings_.baudRate))
        throw SerialError(systemError("cannot set " + std::to_string(settings_.baudRate) + " bit/s on", device_));
    const FlowSettings& flow = settings_.flow;
    // The modem lines: a device without them (a pseudo-terminal) ignores this.
    int dtr = TIOCM_DTR;
    ::ioctl(fd_, flow.dtr == DtrControl::Enabled ? TIOCMBIS : TIOCMBIC, &dtr);
    // In any other mode the line is left alone, so that flow control can drive it.
    if (flow.rts == RtsControl::Enabled || flow.rts == RtsControl::Disabled) {
        int rts = TIOCM_RTS;
        ::ioctl(fd_, flow.rts == RtsControl::Enabled ? TIOCMBIS : TIOCMBIC, &rts);
    }
}

// Gathers everything waiting before any handler runs, so 1200 bytes read in pieces of up to 512
// reach the packets as one string. Bytes read before a hang-up are still delivered.
void ComPort::readAvailable() {
    std::string bytes;
    char chunk[512];
    bool ended = false;
    for (;;) {
        const ssize_t n = ::read(fd_, chunk, sizeof chunk);
        if (n > 0) {
            bytes.append(chunk, static_cast<size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        // Nothing more for now, or the other end is gone (end of file, EIO).
        ended = n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
        break;
    }
    // A device that hung up delivers nothing more: stop watching it.
    if (ended) watch_.reset();
    if (!bytes.empty()) {
        // A handler may attach or detach packets while it runs. The copy keeps the loop valid, and
        // the search in the live list skips a packet that an earlier handler detached. One
        // attached meanwhile does not get these bytes.
        const std::vector<ComDataPacket*> receivers = packets_;
        for (ComDataPacket* packet : receivers)
            if (std::find(packets_.begin(), packets_.end(), packet) != packets_.end()) packet->receive(bytes);
    }
    // What the lost device sent of its last packet never completes; unless
    // a handler opened the port again meanwhile, it goes now.
    if (ended && !watch_) dropPartialPackets();
}

void ComPort::dropPartialPackets() {
    for (ComDataPacket* packet : packets_) packet->dropPartial();
}

// attach and detach only keep the list; ComDataPacket::setComPort calls them and sets the packet's
// own pointer, so the two sides stay in agreement.
void ComPort::attach(ComDataPacket* packet) { packets_.push_back(packet); }

void ComPort::detach(ComDataPacket* packet) { std::erase(packets_, packet); }

}  // namespace quelm::serial
