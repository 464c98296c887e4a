// The CR LF packet framing of the barcode reader, read by read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/serial/packet_splitter.h"

namespace quelm::serial {
namespace {

// The reads are fed one by one, and the packets are those expected from all of them together.
struct SplitCase {
    const char* name;
    std::vector<std::string> reads;
    std::vector<std::string> packets;
};

TEST(PacketSplitterTest, SplitsAtCrLfAcrossReads) {
    const std::vector<SplitCase> cases = {
        {"one packet", {"00012345678901234567\r\n"}, {"00012345678901234567"}},
        {"split over two reads", {"0001234", "5678\r\n"}, {"00012345678"}},
        {"CR and LF in different reads", {"ABC\r", "\nDEF\r", "\n"}, {"ABC", "DEF"}},
        {"two packets in one read", {"P12345678901234\r\nBOX1\r\n"}, {"P12345678901234", "BOX1"}},
        {"an empty packet", {"\r\n"}, {""}},
        {"a lone CR or LF is data", {"A\rB\nC\r\n"}, {"A\rB\nC"}},
        {"a partial packet waits", {"ABC"}, {}},
    };
    for (const SplitCase& c : cases) {
        // Each case gets a new splitter, so a partial packet left by one cannot leak into the
        // next. The bound of 64 is longer than every sample.
        PacketSplitter splitter("", "\r\n", 64);
        std::vector<std::string> got;
        for (const std::string& read : c.reads)
            for (std::string& packet : splitter.feed(read)) got.push_back(std::move(packet));
        EXPECT_EQ(got, c.packets) << c.name;
    }
}

TEST(PacketSplitterTest, ALongReadWithoutStopIsHeldWithinItsBoundAndDropped) {
    PacketSplitter splitter("", "\r\n", 64);
    EXPECT_TRUE(splitter.feed(std::string(10000, '7')).empty());
    // Of the 10000 bytes at most 65 may still be held.
    EXPECT_LE(splitter.buffered(), 64u + 1u);
    // The rest of the over-long packet is dropped with it; the next one arrives whole.
    EXPECT_TRUE(splitter.feed("tail\r").empty());
    // The stop string itself is split here: CR ended the last read and LF starts this one. It
    // closes the dropped packet, and only NEXT comes out.
    EXPECT_EQ(splitter.feed("\nNEXT\r\n"), std::vector<std::string>{"NEXT"});
}

TEST(PacketSplitterTest, AStartStringOpensEachPacket) {
    PacketSplitter splitter("\x02", "\r\n", 64);
    // Text before a start string is skipped, both at the beginning and between packets. The
    // literals are split because A1 and B2 would otherwise be read as part of the hex escape.
    EXPECT_EQ(splitter.feed("noise\x02" "A1\r\nmore\x02" "B2\r\n"), (std::vector<std::string>{"A1", "B2"}));
}

}  // namespace
}  // namespace quelm::serial
