// Numbered resources (pictures, 3D sprites, sounds, fonts, gadgets). The table grows when the program
// itself creates number n; a number from anywhere else (a file, a peer) is only looked up, so an
// out-of-range or unused number reads as empty and never makes the table grow.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace rt {

// The highest number a table takes unless it is made with another one.
constexpr int32_t kMaxResourceNumber = 65535;

template <class T>
class NumberedTable {
  public:
    // Numbers run from 0 to maxNumber (at most kMaxResourceNumber unless given).
    explicit NumberedTable(int32_t maxNumber = kMaxResourceNumber) : max_(maxNumber < 0 ? -1 : maxNumber) {}

    int32_t MaxNumber() const { return max_; }
    // One past the highest number created so far.
    int32_t Extent() const { return static_cast<int32_t>(slots_.size()); }
    size_t Count() const { return count_; }

    // Makes entry n from the arguments, replacing an entry already there (pointers to the old one go stale;
    // entries of other numbers keep their place). Null when n is outside 0..MaxNumber.
    template <class... Args>
    T* Create(int32_t n, Args&&... args) {
        if (n < 0 || n > max_) return nullptr;
        if (static_cast<size_t>(n) >= slots_.size()) slots_.resize(static_cast<size_t>(n) + 1);
        std::unique_ptr<T>& slot = slots_[static_cast<size_t>(n)];
        if (!slot) ++count_;
        slot = std::make_unique<T>(std::forward<Args>(args)...);
        return slot.get();
    }

    // Entry n, or null when there is none; any number may be asked.
    T* Find(int32_t n) { return n < 0 || n >= Extent() ? nullptr : slots_[static_cast<size_t>(n)].get(); }
    const T* Find(int32_t n) const {
        return n < 0 || n >= Extent() ? nullptr : slots_[static_cast<size_t>(n)].get();
    }

    // Calls f(n, entry) for every entry in number order.
    template <class F>
    void ForEach(F&& f) {
        for (size_t n = 0; n < slots_.size(); ++n)
            if (slots_[n]) f(static_cast<int32_t>(n), *slots_[n]);
    }

    // Releases every entry at once.
    void Clear() {
        slots_.clear();
        count_ = 0;
    }

  private:
    int32_t max_;
    std::vector<std::unique_ptr<T>> slots_;
    size_t count_ = 0;
};

}  // namespace rt
