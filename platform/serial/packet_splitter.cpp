/*
 * Cuts packets out of a byte stream one byte at a time, so a start or stop string split between
 * two reads is still recognised. buffer_ holds either a possible beginning of the start string or
 * the body so far, and inPacket_ tells which.
 */
#include "platform/serial/packet_splitter.h"

#include <stdexcept>

namespace quelm::serial {

namespace {
bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}
}  // namespace

PacketSplitter::PacketSplitter(std::string start, std::string stop, size_t maxPacketSize)
    : start_(std::move(start)), stop_(std::move(stop)), max_(maxPacketSize) {
    if (stop_.empty()) throw std::invalid_argument("a packet needs a stop string");
    inPacket_ = start_.empty();
}

std::vector<std::string> PacketSplitter::feed(std::string_view bytes) {
    std::vector<std::string> packets;
    for (char c : bytes) takeByte(c, packets);
    return packets;
}

void PacketSplitter::reset() {
    buffer_.clear();
    inPacket_ = start_.empty();
    discarding_ = false;
}

void PacketSplitter::takeByte(char c, std::vector<std::string>& packets) {
    buffer_.push_back(c);
    if (!inPacket_) {
        // Waiting for the start string: keep only what may still begin it.
        if (endsWith(buffer_, start_)) {
            buffer_.clear();
            inPacket_ = true;
        } else if (buffer_.size() >= start_.size()) {
            // With start "<<", the bytes "xy" shrink to "y": one byte less than the start string
            // is enough to match on the next byte.
            buffer_.erase(0, buffer_.size() - (start_.size() - 1));
        }
        return;
    }
    if (endsWith(buffer_, stop_)) {
        buffer_.resize(buffer_.size() - stop_.size());
        if (!discarding_) packets.push_back(std::move(buffer_));
        buffer_.clear();
        discarding_ = false;
        inPacket_ = start_.empty();
        return;
    }
    // The extra stop_.size() - 1 leaves room for an unfinished stop string after a full body. With
    // max_ 3 and stop "\r\n", "abc\r" is kept, but "abcd\r" is cut to "\r" and the "\n" after it
    // ends the discarding.
    if (buffer_.size() > max_ + stop_.size() - 1) {
        // Too long: drop it, keeping only what may begin the stop string.
        discarding_ = true;
        buffer_.erase(0, buffer_.size() - (stop_.size() - 1));
    }
}

}  // namespace quelm::serial
