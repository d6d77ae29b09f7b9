// The two kinds of values of a ".sav" file: i32 (32-bit signed, little-endian) and lines (Windows-1252 text
// ended by CR LF). Floating values are stored rounded half to even, positions in cells as pixels (x 32).
//
// Both classes have the same value calls, so one field list serves writing and reading. A failed call marks
// the writer or reader failed for good; the calls after it do nothing, so a section needs no checks of its
// own between its values.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace play {

class SaveWriter {
  public:
    void I32(int32_t v);
    void I32Clamped(int32_t v, int32_t lo, int32_t hi);
    void F32(float v);
    void CellPosition(float cells);
    void Selection(int32_t v) { I32(v); }
    void Selection(float v) { F32(v); }
    // A line that holds CR, LF or a zero byte could not be read back as it was: it fails the writer.
    void Line(std::string_view text);
    // A line in which zero bytes stand for line breaks; CR and LF fail the writer.
    void LineWithZeros(std::string_view text);
    void Append(const SaveWriter& other);

    // False fails the writer; the result is whether the writer is still good.
    bool Check(bool holds);
    bool Ok() const { return ok_; }
    const std::string& Bytes() const { return bytes_; }

  private:
    std::string bytes_;
    bool ok_ = true;
};

class SaveReader {
  public:
    explicit SaveReader(std::string_view bytes) : bytes_(bytes) {}

    // Each fails the reader when its value is not there; a failed read gives 0 or an empty text.
    void I32(int32_t& v);
    void I32Clamped(int32_t& v, int32_t lo, int32_t hi);
    void F32(float& v);
    void CellPosition(float& cells);
    void Selection(int32_t& v) { I32(v); }
    void Selection(float& v) { F32(v); }
    // A line ends at CR, LF, a zero byte or the end of the file; after a CR the next byte goes too.
    void Line(std::string& text);
    // The same, but a zero byte stays in the line.
    void LineWithZeros(std::string& text);

    bool Check(bool holds);
    bool Ok() const { return ok_; }
    bool AtEnd() const { return pos_ >= bytes_.size(); }

  private:
    std::string_view bytes_;
    size_t pos_ = 0;
    bool ok_ = true;
};

}  // namespace play
