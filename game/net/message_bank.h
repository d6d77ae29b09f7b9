// The message banks and the cursor that writes and reads them: 32-bit little-endian numbers and strings
// ended by one zero byte. A bank holds kFrameBytes and may grow up to its limit for a long message; nothing
// is ever written or read outside it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/net/wire_format.h"

namespace net {

class NetMessage {
  public:
    // Zero-filled, kFrameBytes long; a writer may grow it up to limit bytes.
    explicit NetMessage(size_t limit = kFrameBytes);

    // The bank's bytes; a reader sees the first Length() of them.
    std::span<uint8_t> Bytes() { return bytes_; }
    std::span<const uint8_t> Bytes() const { return bytes_; }
    size_t Length() const { return length_; }
    size_t Limit() const { return limit_; }

    // Room for size bytes (zero-filled where new, never shrinking); false beyond the limit.
    bool Reserve(size_t size);
    // A received message: its bytes from the start, the rest of the bank as it was. Longer than the limit
    // is cut there.
    void Fill(std::span<const uint8_t> message);
    void SetLength(size_t length);

  private:
    std::vector<uint8_t> bytes_;
    size_t length_;
    size_t limit_;
};

// SelectMessageBuffer on a bank for writing: the cursor at its first byte. A put that would pass the bank's
// limit writes nothing and marks the writer overflowed, and so does every put after it.
class MessageWriter {
  public:
    explicit MessageWriter(NetMessage& bank) : bank_(bank) {}
    void PutLong(int32_t v);
    void PutString(std::string_view s);
    // Where the next put would write: the end of the message.
    size_t End() const { return pos_; }
    bool Overflowed() const { return overflowed_; }

  private:
    bool Room(size_t n);
    NetMessage& bank_;
    size_t pos_ = 0;
    bool overflowed_ = false;
};

// SelectMessageBuffer on bytes for reading. A get past the end takes what is left: a number lacking bytes
// reads as 0, a string without its zero byte ends at the end. Either marks the reader short.
class MessageReader {
  public:
    explicit MessageReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}
    explicit MessageReader(const NetMessage& bank) : bytes_(bank.Bytes().first(bank.Length())) {}
    int32_t GetLong();
    std::string_view GetString();
    // Passes over a string without looking at it.
    void SkipString() { GetString(); }
    bool Short() const { return short_; }
    size_t Position() const { return pos_; }

  private:
    std::span<const uint8_t> bytes_;
    size_t pos_ = 0;
    bool short_ = false;
};

// The first string of a message: its kind.
std::string_view MessageKind(std::span<const uint8_t> bytes);
inline std::string_view MessageKind(const NetMessage& bank) {
    return MessageKind(bank.Bytes().first(bank.Length()));
}
// "LEER" over the start of a bank, so that its message is not handled again.
void MarkConsumed(NetMessage& bank);

// u32 little-endian at bytes[0..4).
uint32_t ReadU32(std::span<const uint8_t> bytes);
void WriteU32(std::span<uint8_t> bytes, uint32_t v);

}  // namespace net
