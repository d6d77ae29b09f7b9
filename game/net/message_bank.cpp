#include "game/net/message_bank.h"

#include <algorithm>
#include <cstring>

namespace net {

NetMessage::NetMessage(size_t limit)
    : bytes_(kFrameBytes, 0), length_(kFrameBytes), limit_(std::max(limit, kFrameBytes)) {}

bool NetMessage::Reserve(size_t size) {
    if (size > limit_) return false;
    if (size > bytes_.size()) bytes_.resize(size, 0);
    return true;
}

void NetMessage::Fill(std::span<const uint8_t> message) {
    const size_t n = std::min(message.size(), limit_);
    Reserve(std::max(n, kFrameBytes));
    std::copy_n(message.begin(), n, bytes_.begin());
    length_ = std::max(n, kFrameBytes);
}

void NetMessage::SetLength(size_t length) {
    length_ = std::min(length, bytes_.size());
}

bool MessageWriter::Room(size_t n) {
    if (overflowed_ || n > bank_.Limit() - pos_ || !bank_.Reserve(pos_ + n)) {
        overflowed_ = true;
        return false;
    }
    return true;
}

void MessageWriter::PutLong(int32_t v) {
    if (!Room(4)) return;
    WriteU32(bank_.Bytes().subspan(pos_, 4), static_cast<uint32_t>(v));
    pos_ += 4;
}

void MessageWriter::PutString(std::string_view s) {
    if (!Room(s.size() + 1)) return;
    std::span<uint8_t> out = bank_.Bytes().subspan(pos_, s.size() + 1);
    std::memcpy(out.data(), s.data(), s.size());
    out.back() = 0;
    pos_ += s.size() + 1;
}

int32_t MessageReader::GetLong() {
    if (bytes_.size() - pos_ < 4) {
        pos_ = bytes_.size();
        short_ = true;
        return 0;
    }
    const uint32_t v = ReadU32(bytes_.subspan(pos_, 4));
    pos_ += 4;
    return static_cast<int32_t>(v);
}

std::string_view MessageReader::GetString() {
    const std::span<const uint8_t> rest = bytes_.subspan(pos_);
    const auto zero = std::find(rest.begin(), rest.end(), uint8_t{0});
    const size_t length = static_cast<size_t>(zero - rest.begin());
    const std::string_view s(reinterpret_cast<const char*>(rest.data()), length);
    if (zero == rest.end()) {
        short_ = true;
        pos_ = bytes_.size();
    } else {
        pos_ += length + 1;
    }
    return s;
}

std::string_view MessageKind(std::span<const uint8_t> bytes) {
    MessageReader reader(bytes);
    return reader.GetString();
}

void MarkConsumed(NetMessage& bank) {
    MessageWriter writer(bank);
    writer.PutString(kConsumed);
}

uint32_t ReadU32(std::span<const uint8_t> bytes) {
    return uint32_t{bytes[0]} | uint32_t{bytes[1]} << 8 | uint32_t{bytes[2]} << 16 | uint32_t{bytes[3]} << 24;
}

void WriteU32(std::span<uint8_t> bytes, uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes[static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
}

}  // namespace net
