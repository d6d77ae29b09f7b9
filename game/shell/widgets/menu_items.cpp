#include "game/shell/widgets/menu_items.h"

namespace shell {

MenuItemRecord& MenuItemList::Add(MenuItemKind kind, std::string_view text, int32_t x, int32_t y,
                                  int32_t target, int32_t param) {
    if (count_ == records_.size()) records_.emplace_back();
    MenuItemRecord& item = records_[count_++];
    item.Kind = kind;
    item.Text.assign(text);
    item.X = x;
    item.Y = y;
    item.Target = target;
    item.Param = param;
    return item;
}

}  // namespace shell
