#pragma once
// Speeds that termios has no constant for (14400 bit/s), set through the
// kernel's arbitrary-rate interface.
namespace quelm::serial {

// Sets both speeds of the open terminal fd to baud; false when refused.
bool setCustomBaudRate(int fd, int baud);

}  // namespace quelm::serial
