#pragma once
// ComPort: a serial port on a termios device. It keeps a port name (what
// the user sees and stores, e.g. "COM1") apart from the device file it
// opens, and applies its line settings when it opens and whenever they
// change while it is open. While open, its descriptor is watched by the
// forms layer's event loop: what arrives is read there, on this thread,
// and handed to the packet components attached to it (ComDataPacket).
// A device that ends (end of file, hang-up, a read error: the reader was
// unplugged) is no longer watched, and the part of a packet it sent is
// dropped.
// (A pseudo-terminal keeps speed and stop bits but its driver forces 8 data
// bits without parity.)
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/exceptions.h"
#include "platform/serial/line_settings.h"

namespace quelm::ui {
class DescriptorWatch;
}

namespace quelm::serial {

class ComDataPacket;

// A port that cannot be opened or set up; the text names the device and the cause.
class SerialError : public Exception {
public:
    using Exception::Exception;
};

class ComPort : public Component {
public:
    explicit ComPort(Component* owner = nullptr, std::string name = {});
    ~ComPort() override;

    // The port's name as configured ("COM1" at design).
    const std::string& port() const { return port_; }
    void setPort(std::string port) { port_ = std::move(port); }
    // The device file open() opens (e.g. "/dev/ttyS0"); empty at design.
    const std::string& device() const { return device_; }
    void setDevice(std::string device) { device_ = std::move(device); }

    const LineSettings& settings() const { return settings_; }
    // Each setter applies to the line at once when the port is open;
    // SerialError when the device refuses it.
    void setSettings(const LineSettings& settings);
    int baudRate() const { return settings_.baudRate; }
    void setBaudRate(int baud);
    int dataBits() const { return settings_.dataBits; }
    void setDataBits(int bits);
    StopBits stopBits() const { return settings_.stopBits; }
    void setStopBits(StopBits stopBits);
    Parity parity() const { return settings_.parity; }
    void setParity(Parity parity);
    FlowControl flowControl() const { return settings_.flow.shorthand(); }
    void setFlowControl(FlowControl flow);

    // Opens the device in raw mode with the line settings (nothing happens
    // when open). SerialError when there is no device or it cannot be opened
    // or set up (the port stays closed).
    void open();
    // Closes the device; nothing happens when closed. A packet received in
    // part is dropped.
    void close();
    bool connected() const { return fd_ >= 0; }
    // Discards what the device holds unread (input) and unsent (output);
    // clearing the input also drops a packet received in part.
    void clearBuffers(bool input, bool output);
    // Writes bytes to the line; SerialError when closed or the write fails.
    void write(const std::string& bytes);

private:
    friend class ComDataPacket;
    void attach(ComDataPacket* packet);
    void detach(ComDataPacket* packet);
    void applySettings();
    void readAvailable();
    void dropPartialPackets();

    std::string port_ = "COM1";
    std::string device_;
    LineSettings settings_;
    int fd_ = -1;
    std::unique_ptr<ui::DescriptorWatch> watch_;
    std::vector<ComDataPacket*> packets_;
};

}  // namespace quelm::serial
