#pragma once
// ComDataPacket: the packet component of a ComPort. It splits what the port
// reads at its stop string (after its start string, when one is set) and
// hands each complete packet, without them, to OnPacket.
#include <memory>
#include <string>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/serial/packet_splitter.h"

namespace quelm::serial {

class ComPort;

using PacketEvent = Event<Component*, const std::string&>;

class ComDataPacket : public Component {
public:
    explicit ComDataPacket(Component* owner = nullptr, std::string name = {});
    ~ComDataPacket() override;

    ComPort* comPort() const { return port_; }
    // Attaches to a port (nullptr: to none).
    void setComPort(ComPort* port);
    const std::string& startString() const { return start_; }
    void setStartString(std::string start);
    // CR LF unless set; an empty stop string is refused (std::invalid_argument).
    const std::string& stopString() const { return stop_; }
    void setStopString(std::string stop);
    // The longest packet kept; a longer one is dropped (1024 unless set).
    size_t maxBufferSize() const { return max_; }
    void setMaxBufferSize(size_t size);

    PacketEvent onPacket;

    // Takes bytes read by the port and raises OnPacket for each packet they complete.
    void receive(const std::string& bytes);

private:
    friend class ComPort;
    void rebuild();
    // Forgets the part of a packet received so far: the port calls it when
    // it closes, clears its input or loses its device, so that what
    // came before never joins what comes after.
    void dropPartial() { splitter_->reset(); }

    ComPort* port_ = nullptr;
    std::string start_;
    std::string stop_ = "\r\n";
    size_t max_ = 1024;
    std::unique_ptr<PacketSplitter> splitter_;
};

}  // namespace quelm::serial
