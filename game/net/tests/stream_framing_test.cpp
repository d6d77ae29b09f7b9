// Messages and file transfers as bytes on a connection, and the reader that puts them together again from
// pieces of any size: whole messages only, long messages in frames, too long ones dropped whole, and the
// file transfers that a client takes and a host refuses.
#include "game/net/stream_framing.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "game/net/message_bank.h"

namespace {

using net::kFrameBytes;

struct Unit {
    std::string Kind;  // "message" or "file"
    std::vector<uint8_t> Bytes;
    bool operator==(const Unit&) const = default;
};

class Collect : public net::StreamSink {
  public:
    void Message(std::vector<uint8_t>& bytes) override { units.push_back({"message", bytes}); }
    bool FileBegin(uint32_t n) override {
        announced = n;
        if (!takeFiles) return false;
        units.push_back({"file", {}});
        return true;
    }
    void FileBytes(std::span<const uint8_t> bytes) override {
        units.back().Bytes.insert(units.back().Bytes.end(), bytes.begin(), bytes.end());
    }
    void FileEnd() override { ++filesEnded; }
    std::vector<Unit> units;
    bool takeFiles = true;
    uint32_t announced = 0;
    int filesEnded = 0;
};

std::vector<uint8_t> Pattern(size_t n, uint8_t seed) {
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; ++i) v[i] = static_cast<uint8_t>(seed + i * 7 + i / 251);
    return v;
}

// A bank holding the message's bytes, the rest zero.
std::vector<uint8_t> BankWith(const std::vector<uint8_t>& message) {
    std::vector<uint8_t> bank = message;
    if (bank.size() < kFrameBytes) bank.resize(kFrameBytes, 0);
    return bank;
}

// Feeds the stream in pieces of the given size.
void FeedInPieces(net::InboundStream& in, const std::vector<uint8_t>& wire, size_t piece, Collect& sink) {
    for (size_t at = 0; at < wire.size(); at += piece)
        in.Feed(std::span(wire).subspan(at, std::min(piece, wire.size() - at)), sink);
}

TEST(StreamFraming, AMessageThatFitsIsOneFrameOfTheWholeBank) {
    std::vector<uint8_t> bank = BankWith({'S', 'T', 'A', 'R', 'T', 0, 2, 0, 0, 0});
    bank[kFrameBytes - 1] = 9;  // what the bank held before goes along
    std::vector<uint8_t> wire;
    net::AppendFrames(wire, bank, 10);
    ASSERT_EQ(wire.size(), kFrameBytes);
    EXPECT_TRUE(std::equal(wire.begin(), wire.end(), bank.begin()));
    std::vector<uint8_t> exact;
    net::AppendFrames(exact, bank, kFrameBytes);
    EXPECT_EQ(exact, wire) << "a message of exactly one frame";
}

TEST(StreamFraming, EveryMessageComesWholeHoweverTheBytesArePieced) {
    const std::vector<size_t> lengths = {
        10, kFrameBytes, kFrameBytes + 1, 2 * kFrameBytes - 10, 2 * kFrameBytes, 250000};
    std::vector<uint8_t> wire;
    std::vector<Unit> expected;
    for (size_t k = 0; k < lengths.size(); ++k) {
        const std::vector<uint8_t> message = Pattern(lengths[k], static_cast<uint8_t>(k + 1));
        const std::vector<uint8_t> bank = BankWith(message);
        net::AppendFrames(wire, bank, lengths[k]);
        // A message that fits arrives as its whole frame, a long one as exactly its bytes.
        expected.push_back({"message", lengths[k] <= kFrameBytes
                                           ? std::vector<uint8_t>(bank.begin(), bank.begin() + kFrameBytes)
                                           : message});
    }
    EXPECT_EQ(wire.size() % kFrameBytes, 0u) << "every frame is whole";
    for (size_t piece : {size_t{1}, size_t{7}, size_t{4096}, kFrameBytes, wire.size()}) {
        net::InboundStream in(false, 0);
        Collect sink;
        FeedInPieces(in, wire, piece, sink);
        EXPECT_EQ(sink.units, expected) << piece;
        EXPECT_FALSE(in.MidUnit());
        EXPECT_FALSE(in.Failed());
    }
}

TEST(StreamFraming, ALongMessageBeyondTheLimitIsDroppedWholeAndTheNextComes) {
    const size_t length = net::kMaxMessageBytes + 1;
    const std::vector<uint8_t> bank = BankWith(Pattern(length, 3));
    std::vector<uint8_t> wire;
    net::AppendFrames(wire, bank, length);
    const std::vector<uint8_t> next = BankWith({'W', 'E', 'I', 'T', 'E', 'R', 0});
    net::AppendFrames(wire, next, 7);
    net::InboundStream in(false, 0);
    Collect sink;
    FeedInPieces(in, wire, 65536, sink);
    ASSERT_EQ(sink.units.size(), 1u);
    EXPECT_EQ(net::MessageKind(sink.units[0].Bytes), "WEITER");
    EXPECT_FALSE(in.MidUnit());
}

TEST(StreamFraming, PartOfAMessageIsHeldUntilTheRestComes) {
    std::vector<uint8_t> wire;
    net::AppendFrames(wire, BankWith({'P', 'A', 'U', 'S', 'E', 0}), 6);
    net::InboundStream in(false, 0);
    Collect sink;
    for (size_t cut : {size_t{3}, size_t{8}, kFrameBytes - 1}) {
        net::InboundStream part(false, 0);
        part.Feed(std::span(wire).first(cut), sink);
        EXPECT_TRUE(sink.units.empty()) << cut;
        EXPECT_TRUE(part.MidUnit()) << cut;
    }
    EXPECT_FALSE(in.MidUnit()) << "nothing came yet";
}

TEST(StreamFraming, AClientTakesFileTransfersBetweenMessages) {
    const std::vector<uint8_t> file = Pattern(50000, 5);
    std::vector<uint8_t> wire;
    net::AppendFrames(wire, BankWith({'S', 'T', 'A', 'R', 'T', 0}), 6);
    net::AppendFileTransfer(wire, file);
    net::AppendFileTransfer(wire, {});
    net::AppendFrames(wire, BankWith({'D', 'A', 'T', 'E', 'N', 0}), 6);
    EXPECT_EQ(std::string(wire.begin() + kFrameBytes, wire.begin() + kFrameBytes + 8), "XQVTSFLE");
    EXPECT_EQ(net::ReadU32(std::span(wire).subspan(kFrameBytes + 8, 4)), 50000u);
    for (size_t piece : {size_t{1}, size_t{18000}, wire.size()}) {
        net::InboundStream in(true, 1u << 20);
        Collect sink;
        FeedInPieces(in, wire, piece, sink);
        ASSERT_EQ(sink.units.size(), 4u) << piece;
        EXPECT_EQ(net::MessageKind(sink.units[0].Bytes), "START");
        EXPECT_EQ(sink.units[1], (Unit{"file", file}));
        EXPECT_EQ(sink.units[2], (Unit{"file", {}})) << "a 0-byte file is the header alone";
        EXPECT_EQ(net::MessageKind(sink.units[3].Bytes), "DATEN");
        EXPECT_EQ(sink.filesEnded, 2);
    }
}

TEST(StreamFraming, AFileThatCannotBeKeptIsPassedOver) {
    std::vector<uint8_t> wire;
    net::AppendFileTransfer(wire, Pattern(1000, 1));
    net::AppendFrames(wire, BankWith({'S', 'A', 'V', 'E', 0}), 5);
    net::InboundStream in(true, 1u << 20);
    Collect sink;
    sink.takeFiles = false;
    FeedInPieces(in, wire, 333, sink);
    EXPECT_EQ(sink.announced, 1000u);
    ASSERT_EQ(sink.units.size(), 1u);
    EXPECT_EQ(net::MessageKind(sink.units[0].Bytes), "SAVE");
    EXPECT_EQ(sink.filesEnded, 0);
}

// A transfer longer than a save can be, or any transfer to the host, ends the connection.
TEST(StreamFraming, ATransferTooLongOrToTheHostFailsTheStream) {
    std::vector<uint8_t> wire;
    net::AppendFileTransfer(wire, Pattern(1001, 1));
    struct Case {
        bool takesFiles;
        uint64_t max;
        bool fails;
    } cases[] = {{true, 1001, false}, {true, 1000, true}, {false, 1u << 20, true}};
    for (const Case& c : cases) {
        net::InboundStream in(c.takesFiles, c.max);
        Collect sink;
        in.Feed(wire, sink);
        EXPECT_EQ(in.Failed(), c.fails) << c.max;
        EXPECT_EQ(sink.units.empty(), c.fails);
    }
}

}  // namespace
