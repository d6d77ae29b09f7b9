// What the running game's interface keeps from one step of a frame to the next: the mouse phase's click,
// drag box, hover and reply, the building chosen for placement and whether it can be placed at the cursor,
// and which of the sidebar's backdrops this frame has drawn.
#pragma once

#include <cstdint>

namespace game {

inline constexpr int32_t kNoItem = 900;

struct InterfaceState {
    int32_t ClickState = 0;  // this frame's MouseClickState
    // World pixels of the left drag: where it began and its moving corner; -1 when there is none.
    int32_t DragStartX = -1;
    int32_t DragStartY = -1;
    int32_t DragEndX = -1;
    int32_t DragEndY = -1;
    int32_t HoverOwner = 0;  // owner and type of the object under the cursor this frame, 0 when none
    int32_t HoverType = 0;
    int32_t ReplyPlayed = 0;       // 1 once the current mouse action has had its spoken reply
    int32_t BuildItem = kNoItem;   // the building chosen for placement
    int32_t PlacementBlocked = 0;  // 1 when BuildItem cannot be placed at the cursor cell
    // One bit per production menu and command panel of the sidebar that has drawn its backdrop this frame.
    uint32_t BackdropsDrawn = 0;
};

}  // namespace game
