/*
 * Links a packet splitter to a port: the port passes its bytes to receive, and the packets they
 * complete go to the handler.
 */
#include "platform/serial/com_data_packet.h"

#include "platform/serial/com_port.h"

namespace quelm::serial {

ComDataPacket::ComDataPacket(Component* owner, std::string name) : Component(owner, std::move(name)) { rebuild(); }

// Detaches, so the port keeps no pointer to a destroyed packet.
ComDataPacket::~ComDataPacket() { setComPort(nullptr); }

void ComDataPacket::setComPort(ComPort* port) {
    // Without this, setting the same port again would move the packet to the end of the port's
    // delivery order.
    if (port_ == port) return;
    if (port_) port_->detach(this);
    port_ = port;
    if (port_) port_->attach(this);
}

void ComDataPacket::setStartString(std::string start) {
    start_ = std::move(start);
    rebuild();
}

void ComDataPacket::setStopString(std::string stop) {
    if (stop.empty()) throw std::invalid_argument("a packet needs a stop string");
    stop_ = std::move(stop);
    rebuild();
}

void ComDataPacket::setMaxBufferSize(size_t size) {
    max_ = size;
    rebuild();
}

// The new splitter starts empty, so changing a setting discards a half-received packet.
void ComDataPacket::rebuild() { splitter_ = std::make_unique<PacketSplitter>(start_, stop_, max_); }

void ComDataPacket::receive(const std::string& bytes) {
    for (const std::string& packet : splitter_->feed(bytes)) {
        // A copy: the handler may replace itself while it runs.
        if (PacketEvent handler = onPacket) handler(this, packet);
    }
}

}  // namespace quelm::serial
