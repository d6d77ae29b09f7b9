#include "game/net/stream_framing.h"

#include <algorithm>
#include <string_view>

#include "game/net/message_bank.h"

namespace net {
namespace {

constexpr size_t kHeadBytes = kFileMark.size();  // what tells a file transfer from a message

uint64_t FramesFor(uint64_t longLength) {
    return (kLongHeaderBytes + longLength + kFrameBytes - 1) / kFrameBytes;
}

void AppendU32(std::vector<uint8_t>& out, uint32_t v) {
    const size_t at = out.size();
    out.resize(at + 4);
    WriteU32(std::span(out).subspan(at, 4), v);
}

}  // namespace

void AppendFrames(std::vector<uint8_t>& out, std::span<const uint8_t> bank, size_t length) {
    if (length <= kFrameBytes) {
        out.insert(out.end(), bank.begin(), bank.begin() + kFrameBytes);
        return;
    }
    const size_t start = out.size();
    out.insert(out.end(), kLongKind.begin(), kLongKind.end());
    out.push_back(0);
    AppendU32(out, static_cast<uint32_t>(length));
    out.insert(out.end(), bank.begin(), bank.begin() + static_cast<ptrdiff_t>(length));
    out.resize(start + FramesFor(length) * kFrameBytes, 0);
}

void AppendFileTransfer(std::vector<uint8_t>& out, std::span<const uint8_t> file) {
    out.insert(out.end(), kFileMark.begin(), kFileMark.end());
    AppendU32(out, static_cast<uint32_t>(file.size()));
    out.insert(out.end(), file.begin(), file.end());
}

bool RepeatsState(std::span<const uint8_t> message) {
    MessageReader in(message);
    const std::string_view kind = in.GetString();
    return kind == kPlayerKind || (kind == kStateKind && in.GetString() == kNoChat);
}

bool InboundStream::MidUnit() const {
    return state_ != State::Head || !frame_.empty();
}

size_t InboundStream::TakeInto(std::vector<uint8_t>& into, size_t want, std::span<const uint8_t>& bytes) {
    const size_t n = std::min(want - into.size(), bytes.size());
    into.insert(into.end(), bytes.begin(), bytes.begin() + static_cast<ptrdiff_t>(n));
    bytes = bytes.subspan(n);
    return into.size();
}

void InboundStream::Feed(std::span<const uint8_t> bytes, StreamSink& sink) {
    while (!bytes.empty() && state_ != State::Failed) {
        switch (state_) {
            case State::Head:
                if (TakeInto(frame_, kHeadBytes, bytes) < kHeadBytes) break;
                state_ = std::equal(kFileMark.begin(), kFileMark.end(), frame_.begin()) ? State::FileHeader
                                                                                        : State::Frame;
                break;
            case State::Frame:
                if (TakeInto(frame_, kFrameBytes, bytes) == kFrameBytes) EndFrame(sink);
                break;
            case State::FileHeader:
                if (TakeInto(frame_, kFileHeaderBytes, bytes) == kFileHeaderBytes) BeginFile(sink);
                break;
            case State::FileBody: {
                const size_t n = static_cast<size_t>(std::min<uint64_t>(left_, bytes.size()));
                if (fileTaken_) sink.FileBytes(bytes.first(n));
                bytes = bytes.subspan(n);
                left_ -= n;
                if (left_ == 0) {
                    if (fileTaken_) sink.FileEnd();
                    state_ = State::Head;
                }
                break;
            }
            case State::LongBody:
            case State::Skip: {
                const size_t n = static_cast<size_t>(std::min<uint64_t>(left_, bytes.size()));
                if (state_ == State::LongBody && message_.size() < messageLength_) {
                    const size_t used =
                        static_cast<size_t>(std::min<uint64_t>(n, messageLength_ - message_.size()));
                    message_.insert(message_.end(), bytes.begin(),
                                    bytes.begin() + static_cast<ptrdiff_t>(used));
                }
                bytes = bytes.subspan(n);
                left_ -= n;
                if (left_ > 0) break;
                if (state_ == State::LongBody) sink.Message(message_);
                message_.clear();
                state_ = State::Head;
                break;
            }
            case State::Failed:
                break;
        }
    }
}

void InboundStream::EndFrame(StreamSink& sink) {
    const std::span<const uint8_t> frame(frame_);
    const bool isLong =
        frame.size() >= kLongHeaderBytes && MessageKind(frame) == kLongKind && frame[kLongKind.size()] == 0;
    if (!isLong) {
        sink.Message(frame_);
        frame_.clear();
        state_ = State::Head;
        return;
    }
    messageLength_ = ReadU32(frame.subspan(kLongKind.size() + 1, 4));
    left_ = (FramesFor(messageLength_) - 1) * kFrameBytes;
    message_.clear();
    if (messageLength_ <= kMaxMessageBytes) {
        const size_t first =
            static_cast<size_t>(std::min<uint64_t>(messageLength_, kFrameBytes - kLongHeaderBytes));
        message_.assign(frame.begin() + kLongHeaderBytes,
                        frame.begin() + static_cast<ptrdiff_t>(kLongHeaderBytes + first));
        state_ = State::LongBody;
    } else {
        state_ = State::Skip;
    }
    frame_.clear();
    if (left_ == 0) {
        if (state_ == State::LongBody) sink.Message(message_);
        message_.clear();
        state_ = State::Head;
    }
}

void InboundStream::BeginFile(StreamSink& sink) {
    left_ = ReadU32(std::span<const uint8_t>(frame_).subspan(kFileMark.size(), 4));
    frame_.clear();
    if (!takesFiles_ || left_ > maxFileBytes_) {
        state_ = State::Failed;
        return;
    }
    fileTaken_ = sink.FileBegin(static_cast<uint32_t>(left_));
    state_ = State::FileBody;
    if (left_ == 0) {
        if (fileTaken_) sink.FileEnd();
        state_ = State::Head;
    }
}

}  // namespace net
