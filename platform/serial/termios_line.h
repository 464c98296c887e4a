#pragma once
// How line settings go into a termios structure: raw mode (bytes pass
// unchanged, no echo), the receiver on, modem control lines ignored, then
// speed, character size, parity (mark and space through CMSPAR), stop bits
// (one and a half as two) and flow control (CTS/RTS or XON/XOFF).
#include <termios.h>

#include "platform/serial/line_settings.h"

namespace quelm::serial {

// Sets tio for settings. Returns false when the speed has no termios
// constant (e.g. 14400): then the speed is left to the caller.
bool setLine(termios& tio, const LineSettings& settings);

}  // namespace quelm::serial
