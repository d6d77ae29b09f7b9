// A line of interface text put together in place, so that the texts of a frame need no allocation.
#pragma once

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace play {

class TextLine {
  public:
    static constexpr size_t kCapacity = 120;  // longer lines are cut

    TextLine& Add(std::string_view text) {
        const size_t n = text.size() < kCapacity - size_ ? text.size() : kCapacity - size_;
        text.copy(chars_.data() + size_, n);
        size_ += n;
        return *this;
    }
    TextLine& Add(int64_t number) { return AddPadded(number, 0, ' '); }
    // The number after as many fill characters as make it width characters wide.
    TextLine& AddPadded(int64_t number, size_t width, char fill) {
        std::array<char, 24> digits;
        const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
        const auto n = static_cast<size_t>(end - digits.data());
        for (size_t i = n; i < width && size_ < kCapacity; ++i) chars_[size_++] = fill;
        return Add(std::string_view(digits.data(), n));
    }
    std::string_view View() const { return {chars_.data(), size_}; }

  private:
    std::array<char, kCapacity> chars_{};
    size_t size_ = 0;
};

}  // namespace play
