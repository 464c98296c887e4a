/*
 * Maps the single flow-control lines to and from the None/Hardware/Software shorthand, and gives
 * the display names of the enumerators. shorthand() must read back what apply() sets, so the two
 * change together. The setup dialog looks these names up in its boxes, so a new spelling has to be
 * made there too.
 */
#include "platform/serial/line_settings.h"

namespace quelm::serial {

// The default lines read as Hardware; CTS flow with RTS merely Enabled reads as None.
FlowControl FlowSettings::shorthand() const {
    if (outCtsFlow && rts == RtsControl::Handshake && !xonXoffOut && !xonXoffIn) return FlowControl::Hardware;
    if (!outCtsFlow && !outDsrFlow && rts != RtsControl::Handshake && xonXoffOut && xonXoffIn)
        return FlowControl::Software;
    return FlowControl::None;
}

// Overwrites all six lines, DSR and DTR included, so a hand-set mix is lost.
void FlowSettings::apply(FlowControl flow) {
    outDsrFlow = false;
    dtr = DtrControl::Disabled;
    switch (flow) {
    case FlowControl::None:
        outCtsFlow = false;
        rts = RtsControl::Disabled;
        xonXoffOut = xonXoffIn = false;
        break;
    case FlowControl::Hardware:
        outCtsFlow = true;
        rts = RtsControl::Handshake;
        xonXoffOut = xonXoffIn = false;
        break;
    case FlowControl::Software:
        outCtsFlow = false;
        rts = RtsControl::Disabled;
        xonXoffOut = xonXoffIn = true;
        break;
    }
}

std::string parityName(Parity parity) {
    switch (parity) {
    case Parity::None: return "None";
    case Parity::Even: return "Even";
    case Parity::Odd: return "Odd";
    case Parity::Mark: return "Mark";
    case Parity::Space: return "Space";
    }
    return "None";
}

std::string stopBitsName(StopBits stopBits) {
    switch (stopBits) {
    case StopBits::One: return "1";
    case StopBits::OneAndHalf: return "1.5";
    case StopBits::Two: return "2";
    }
    return "1";
}

std::string flowControlName(FlowControl flow) {
    switch (flow) {
    case FlowControl::None: return "None";
    case FlowControl::Hardware: return "Hardware";
    case FlowControl::Software: return "Software";
    }
    return "None";
}

}  // namespace quelm::serial
