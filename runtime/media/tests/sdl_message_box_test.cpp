#include "runtime/media/sdl_message_box.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using rt::BoxButtons;
using rt::BoxResult;
using Buttons = std::vector<std::pair<BoxResult, std::string>>;

Buttons Of(BoxButtons kind) {
    Buttons out;
    for (const rt::SdlBoxChoice& c : rt::SdlBoxChoices(kind)) out.emplace_back(c.result, c.label);
    return out;
}

// The game's boxes speak German like the rest of it; OK reads the same in both.
TEST(SdlMessageBox, ButtonsAreCaptionedInGerman) {
    EXPECT_EQ(Of(BoxButtons::Ok), (Buttons{{BoxResult::Ok, "OK"}}));
    EXPECT_EQ(Of(BoxButtons::OkCancel), (Buttons{{BoxResult::Ok, "OK"}, {BoxResult::Cancel, "Abbrechen"}}));
    EXPECT_EQ(Of(BoxButtons::YesNo), (Buttons{{BoxResult::Yes, "Ja"}, {BoxResult::No, "Nein"}}));
    EXPECT_EQ(Of(BoxButtons::YesNoCancel),
              (Buttons{{BoxResult::Yes, "Ja"}, {BoxResult::No, "Nein"}, {BoxResult::Cancel, "Abbrechen"}}));
}

}  // namespace
