#pragma once
// The line settings of a serial port: speed, character framing and flow
// control. The defaults are a barcode reader's: 9600 bit/s, 8 data bits, no
// parity, one stop bit, output flow by CTS (not DSR), DTR off, RTS
// handshake, no XON/XOFF.
#include <string>

namespace quelm::serial {

enum class Parity { None, Even, Odd, Mark, Space };
// One and a half stop bits go to the line as two (what termios offers).
enum class StopBits { One, OneAndHalf, Two };
enum class FlowControl { None, Hardware, Software };
enum class DtrControl { Disabled, Enabled };
enum class RtsControl { Disabled, Enabled, Handshake };

// The flow-control lines one by one; FlowControl is a shorthand over them.
struct FlowSettings {
    bool outCtsFlow = true;
    bool outDsrFlow = false;
    DtrControl dtr = DtrControl::Disabled;
    RtsControl rts = RtsControl::Handshake;
    bool xonXoffOut = false;
    bool xonXoffIn = false;

    // Hardware: CTS flow with RTS handshake; Software: XON/XOFF both ways;
    // None: neither. Anything else reads as None.
    FlowControl shorthand() const;
    // Sets the lines for a shorthand.
    void apply(FlowControl flow);
    bool operator==(const FlowSettings&) const = default;
};

struct LineSettings {
    int baudRate = 9600;
    int dataBits = 8;  // 5 to 8
    StopBits stopBits = StopBits::One;
    Parity parity = Parity::None;
    FlowSettings flow;
    bool operator==(const LineSettings&) const = default;
};

// Display names ("None", "Even", ..., "1", "1.5", "2", "Hardware", ...).
std::string parityName(Parity parity);
std::string stopBitsName(StopBits stopBits);
std::string flowControlName(FlowControl flow);

}  // namespace quelm::serial
