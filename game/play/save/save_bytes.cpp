#include "game/play/save/save_bytes.h"

#include <algorithm>

#include "game/play/world/records.h"
#include "runtime/core/files.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

constexpr float kPixelsPerCell = 32.0f;

bool HasLineEnd(std::string_view text, bool zeroEndsLine) {
    return text.find_first_of(zeroEndsLine ? std::string_view("\r\n\0", 3) : std::string_view("\r\n")) !=
           std::string_view::npos;
}

}  // namespace

void SaveWriter::I32(int32_t v) {
    if (!ok_) return;
    const auto u = static_cast<uint32_t>(v);
    const char b[4] = {static_cast<char>(u & 0xFF), static_cast<char>((u >> 8) & 0xFF),
                       static_cast<char>((u >> 16) & 0xFF), static_cast<char>(u >> 24)};
    bytes_.append(b, sizeof b);
}

void SaveWriter::I32Clamped(int32_t v, int32_t lo, int32_t hi) {
    I32(std::clamp(v, lo, hi));
}

void SaveWriter::F32(float v) {
    I32(rt::Round(v));
}

void SaveWriter::CellPosition(float cells) {
    I32(rt::Round(static_cast<double>(cells) * kPixelsPerCell));
}

void SaveWriter::Line(std::string_view text) {
    if (!Check(!HasLineEnd(text, true))) return;
    bytes_.append(text);
    bytes_.append("\r\n");
}

void SaveWriter::LineWithZeros(std::string_view text) {
    if (!Check(!HasLineEnd(text, false))) return;
    bytes_.append(text);
    bytes_.append("\r\n");
}

void SaveWriter::Append(const SaveWriter& other) {
    if (Check(other.ok_)) bytes_.append(other.bytes_);
}

bool SaveWriter::Check(bool holds) {
    ok_ = ok_ && holds;
    return ok_;
}

void SaveReader::I32(int32_t& v) {
    v = 0;
    if (!Check(bytes_.size() - pos_ >= 4)) return;
    uint32_t u = 0;
    for (int i = 3; i >= 0; --i) u = (u << 8) | static_cast<unsigned char>(bytes_[pos_ + i]);
    v = static_cast<int32_t>(u);
    pos_ += 4;
}

void SaveReader::I32Clamped(int32_t& v, int32_t lo, int32_t hi) {
    I32(v);
    v = std::clamp(v, lo, hi);
}

void SaveReader::Group(int32_t& v) {
    I32(v);
    v = GroupOrNone(v);
}

void SaveReader::F32(float& v) {
    int32_t stored;
    I32(stored);
    v = static_cast<float>(stored);
}

void SaveReader::CellPosition(float& cells) {
    int32_t pixels;
    I32(pixels);
    cells = static_cast<float>(pixels) / kPixelsPerCell;
}

void SaveReader::Line(std::string& text) {
    text.clear();
    if (!Check(!AtEnd())) return;
    rt::LineReader lines(bytes_.substr(pos_));
    text = lines.Next();
    pos_ += lines.Position();
}

void SaveReader::LineWithZeros(std::string& text) {
    text.clear();
    if (!Check(!AtEnd())) return;
    const size_t end = std::min(bytes_.find_first_of("\r\n", pos_), bytes_.size());
    text = bytes_.substr(pos_, end - pos_);
    pos_ = end;
    if (pos_ < bytes_.size()) pos_ = std::min(bytes_.size(), pos_ + (bytes_[pos_] == '\r' ? 2 : 1));
}

bool SaveReader::Check(bool holds) {
    ok_ = ok_ && holds;
    return ok_;
}

}  // namespace play
