// Pictures drawn once and read by several jobs (a building and its fourteen shadows), safe on any thread.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace pictures {

template <class T>
class DrawnOnce {
  public:
    explicit DrawnOnce(std::function<T(std::string_view)> draw) : draw_(std::move(draw)) {}

    const T& Get(std::string_view name) {
        Entry* entry;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            auto& slot = entries_[std::string(name)];
            if (!slot) slot = std::make_unique<Entry>();
            entry = slot.get();
        }
        std::call_once(entry->once, [&] { entry->value = std::make_unique<T>(draw_(name)); });
        return *entry->value;
    }

  private:
    struct Entry {
        std::once_flag once;
        std::unique_ptr<T> value;
    };
    std::function<T(std::string_view)> draw_;
    std::mutex mutex_;
    std::map<std::string, std::unique_ptr<Entry>> entries_;
};

}  // namespace pictures
