// Messages and file transfers as bytes on a connection: the frames a message is sent as, the bytes of a
// file transfer, and the reader that takes a connection's bytes as they come and hands on only whole
// messages and files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "game/net/wire_format.h"

namespace net {

// Appends the frames of the message bank[0..length): the whole first kFrameBytes of the bank when the
// message fits them (the bytes behind the message go along as they are), else a long message in frames
// of kLongKind. length is at most kMaxMessageBytes.
void AppendFrames(std::vector<uint8_t>& out, std::span<const uint8_t> bank, size_t length);
// Appends a file transfer of the file's bytes (at most 2^32 - 1 of them).
void AppendFileTransfer(std::vector<uint8_t>& out, std::span<const uint8_t> file);

// Whether a message only repeats its sender's state (wire_format.h): "PLAYER", or "DATEN" without a chat
// line.
bool RepeatsState(std::span<const uint8_t> message);

// What the reader hands on.
class StreamSink {
  public:
    virtual ~StreamSink() = default;
    // A whole message; the sink may swap the bytes out for a spare buffer.
    virtual void Message(std::vector<uint8_t>& bytes) = 0;
    // A file transfer of n bytes begins; false: its bytes are passed over.
    virtual bool FileBegin(uint32_t n) = 0;
    virtual void FileBytes(std::span<const uint8_t> bytes) = 0;
    virtual void FileEnd() = 0;
};

// One connection's incoming bytes. Fed in pieces of any size, it gives the sink each message and file
// once it is whole; a long message beyond kMaxMessageBytes is read and dropped. A file transfer where
// files are not taken, or one longer than maxFileBytes, fails the stream: the connection must be closed.
class InboundStream {
  public:
    InboundStream(bool takesFiles, uint64_t maxFileBytes)
        : takesFiles_(takesFiles), maxFileBytes_(maxFileBytes) {}
    void Feed(std::span<const uint8_t> bytes, StreamSink& sink);
    bool Failed() const { return state_ == State::Failed; }
    // Part of a message or file has come and the rest has not.
    bool MidUnit() const;

  private:
    enum class State { Head, Frame, FileHeader, FileBody, LongBody, Skip, Failed };
    size_t TakeInto(std::vector<uint8_t>& into, size_t want, std::span<const uint8_t>& bytes);
    void EndFrame(StreamSink& sink);
    void BeginFile(StreamSink& sink);

    bool takesFiles_;
    uint64_t maxFileBytes_;
    State state_ = State::Head;
    std::vector<uint8_t> frame_;    // the head, a frame, or a file header as it comes
    std::vector<uint8_t> message_;  // a long message as it comes
    uint64_t left_ = 0;             // bytes still to come of the file, the long message's frames or a skip
    uint64_t messageLength_ = 0;
    bool fileTaken_ = false;
};

}  // namespace net
