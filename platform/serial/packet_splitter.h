#pragma once
// Splits a byte stream into packets: an optional start string opens a
// packet, the stop string ends it. Each complete packet is handed without
// its start and stop strings; a partial packet is kept across reads. A
// packet that grows past the bound is dropped whole (the bytes up to the
// next stop string are discarded), so the buffer never grows past it.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quelm::serial {

class PacketSplitter {
public:
    // stop must not be empty; maxPacketSize is the bound of a packet's body.
    PacketSplitter(std::string start, std::string stop, size_t maxPacketSize = 1024);

    // Takes the bytes of one read; returns the packets they complete, in order.
    std::vector<std::string> feed(std::string_view bytes);
    // Forgets a partial packet.
    void reset();
    // Bytes held for an incomplete packet.
    size_t buffered() const { return buffer_.size(); }

private:
    void takeByte(char c, std::vector<std::string>& packets);

    std::string start_;
    std::string stop_;
    size_t max_;
    std::string buffer_;
    bool inPacket_ = false;   // with a start string: the start was seen
    bool discarding_ = false; // an over-long packet is being dropped
};

}  // namespace quelm::serial
