#pragma once
// A pseudo-terminal pair standing in for a serial device: a program opens
// the slave end as its port, and what is written on the master end arrives
// there as a device would send it.
#include <string>

namespace quelm::serial {

class PseudoTerminal {
public:
    // Opens a new pair; SerialError when the system has none to give.
    PseudoTerminal();
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    // The device path of the slave end (e.g. "/dev/pts/3").
    const std::string& slavePath() const { return slavePath_; }
    // Writes bytes on the master end; SerialError when the write fails.
    void write(const std::string& bytes);
    // What the slave end sent, read from the master end without waiting.
    std::string readAvailable();

private:
    int master_ = -1;
    int slave_ = -1;  // kept open so the pair lives while the port is closed
    std::string slavePath_;
};

}  // namespace quelm::serial
