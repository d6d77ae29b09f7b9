// The items of the menu screen on show: captions, buttons, check items, list lines, labels and text fields,
// rebuilt by the screen's handler in every frame and drawn letter by letter.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

enum class MenuItemKind : int32_t {
    Title = 0,
    Button = 1,  // a click restarts the typewriter reveal
    CheckItem = 2,
    ListLine = 3,
    Label = 4,
    TextField = 5,  // shows the blinking cursor while text entry runs
    SmallButton = 6,
};

inline constexpr int32_t kNoTarget = -1;
inline constexpr int32_t kNoParam = -1;
inline constexpr int32_t kCheckOn = 1;
inline constexpr int32_t kCheckOff = -1;

struct MenuItemRecord {
    MenuItemKind Kind = MenuItemKind::Title;
    std::string Text;
    int32_t X = 0;  // top-left, design units
    int32_t Y = 0;
    int32_t Target = kNoTarget;  // the menu state a click selects
    int32_t Param = kNoParam;    // a check item is on when 1
};

// Screens are rebuilt every frame, so the list keeps its records (and their texts' storage) when cleared:
// a rebuilt screen allocates nothing.
class MenuItemList {
  public:
    void Clear() { count_ = 0; }
    // A cleared list grows in call order: nothing else moves its current element, so every add appends.
    MenuItemRecord& Add(MenuItemKind kind, std::string_view text, int32_t x, int32_t y, int32_t target,
                        int32_t param);
    std::span<const MenuItemRecord> Items() const { return {records_.data(), count_}; }
    size_t Count() const { return count_; }

  private:
    std::vector<MenuItemRecord> records_;
    size_t count_ = 0;
};

inline void AddMenuItem(MenuItemList& items, MenuItemKind kind, std::string_view text, int32_t x, int32_t y,
                        int32_t target, int32_t param) {
    items.Add(kind, text, x, y, target, param);
}

}  // namespace shell
