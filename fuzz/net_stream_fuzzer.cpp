// A connection's bytes as a peer sends them, read into messages and file transfers: the same units come
// however the bytes are pieced, every message is one frame or a long message within the limit, every file
// brings exactly the bytes its header announced, and a transfer too long for a save fails the stream. The
// first byte chooses the side (a client takes files, the host does not) and the pieces.
#include <cstdint>
#include <span>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "game/net/stream_framing.h"

namespace {

using fuzz::Check;

constexpr uint64_t kMaxFile = 1u << 20;

struct Unit {
    bool File = false;
    std::vector<uint8_t> Bytes;
    uint32_t Announced = 0;
    bool Ended = false;
    bool operator==(const Unit&) const = default;
};

class Collect : public net::StreamSink {
  public:
    void Message(std::vector<uint8_t>& bytes) override {
        Check(bytes.size() == net::kFrameBytes || bytes.size() <= net::kMaxMessageBytes, "a message's size");
        units.push_back({false, bytes, 0, true});
    }
    bool FileBegin(uint32_t n) override {
        Check(n <= kMaxFile, "a file within the limit");
        units.push_back({true, {}, n, false});
        return true;
    }
    void FileBytes(std::span<const uint8_t> bytes) override {
        units.back().Bytes.insert(units.back().Bytes.end(), bytes.begin(), bytes.end());
        Check(units.back().Bytes.size() <= units.back().Announced, "no more file bytes than announced");
    }
    void FileEnd() override {
        Check(units.back().Bytes.size() == units.back().Announced, "a file ends with what it announced");
        units.back().Ended = true;
    }
    std::vector<Unit> units;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const bool client = (data[0] & 1) != 0;
    const size_t piece = 1 + (data[0] >> 1) * 97;
    const std::span<const uint8_t> bytes(data + 1, size - 1);

    net::InboundStream whole(client, kMaxFile);
    Collect all;
    whole.Feed(bytes, all);
    net::InboundStream pieced(client, kMaxFile);
    Collect parts;
    for (size_t at = 0; at < bytes.size() && !pieced.Failed(); at += piece)
        pieced.Feed(bytes.subspan(at, std::min(piece, bytes.size() - at)), parts);
    Check(parts.units == all.units, "the same units however the bytes are pieced");
    Check(pieced.Failed() == whole.Failed(), "the same failure however the bytes are pieced");
    if (!client) {
        for (const Unit& u : all.units) Check(!u.File, "a host takes no file");
    }
    return 0;
}
