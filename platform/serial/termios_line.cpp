/*
 * Fills a termios structure from line settings without touching a device; the caller reads and
 * writes the structure. Raw mode comes first because cfmakeraw resets character size and parity,
 * which are then set from the settings.
 */
#include "platform/serial/termios_line.h"

#include <optional>

namespace quelm::serial {

namespace {

std::optional<speed_t> standardSpeed(int baud) {
    switch (baud) {
    case 110: return B110;
    case 300: return B300;
    case 600: return B600;
    case 1200: return B1200;
    case 2400: return B2400;
    case 4800: return B4800;
    case 9600: return B9600;
    case 19200: return B19200;
    case 38400: return B38400;
    case 57600: return B57600;
    case 115200: return B115200;
    default: return std::nullopt;
    }
}

// Any count other than 5, 6 or 7 gives 8 bits.
tcflag_t characterSize(int dataBits) {
    switch (dataBits) {
    case 5: return CS5;
    case 6: return CS6;
    case 7: return CS7;
    default: return CS8;
    }
}

}  // namespace

bool setLine(termios& tio, const LineSettings& settings) {
    ::cfmakeraw(&tio);
    tio.c_cflag |= CLOCAL | CREAD;
    // The old bits must be cleared before new ones are or-ed in: cfmakeraw has just set CS8, and
    // CS5 to CS7 could not undo it.
    tio.c_cflag &= ~(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS);
    tio.c_cflag |= characterSize(settings.dataBits);
    switch (settings.parity) {
    case Parity::None: break;
    case Parity::Even: tio.c_cflag |= PARENB; break;
    case Parity::Odd: tio.c_cflag |= PARENB | PARODD; break;
    // With CMSPAR the parity bit is constant, and PARODD picks mark (1) over space (0).
    case Parity::Mark: tio.c_cflag |= PARENB | CMSPAR | PARODD; break;
    case Parity::Space: tio.c_cflag |= PARENB | CMSPAR; break;
    }
    if (settings.stopBits != StopBits::One) tio.c_cflag |= CSTOPB;
    const FlowSettings& flow = settings.flow;
    // CRTSCTS switches both directions together, so asking for either one turns on both.
    if (flow.outCtsFlow || flow.rts == RtsControl::Handshake) tio.c_cflag |= CRTSCTS;
    tio.c_iflag &= ~(IXON | IXOFF | IXANY);
    if (flow.xonXoffOut) tio.c_iflag |= IXON;
    if (flow.xonXoffIn) tio.c_iflag |= IXOFF;
    tio.c_cc[VMIN] = 1;  // with O_NONBLOCK: no input reads as EAGAIN, a hang-up as 0
    tio.c_cc[VTIME] = 0;
    const std::optional<speed_t> speed = standardSpeed(settings.baudRate);
    // For a speed such as 14400 the speed already in tio stays.
    if (speed) ::cfsetspeed(&tio, *speed);
    return speed.has_value();
}

}  // namespace quelm::serial
