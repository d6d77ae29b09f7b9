#include "runtime/media/sdl_message_box.h"

#include <SDL.h>

#include <string>
#include <vector>

#include "runtime/core/text1252.h"

namespace rt {

std::vector<SdlBoxChoice> SdlBoxChoices(BoxButtons buttons) {
    switch (buttons) {
        case BoxButtons::Ok:
            return {{BoxResult::Ok, "OK"}};
        case BoxButtons::OkCancel:
            return {{BoxResult::Ok, "OK"}, {BoxResult::Cancel, "Abbrechen"}};
        case BoxButtons::YesNo:
            return {{BoxResult::Yes, "Ja"}, {BoxResult::No, "Nein"}};
        case BoxButtons::YesNoCancel:
            return {{BoxResult::Yes, "Ja"}, {BoxResult::No, "Nein"}, {BoxResult::Cancel, "Abbrechen"}};
    }
    return {{BoxResult::Ok, "OK"}};
}

BoxResult ShowSdlMessageBox(std::string_view title, std::string_view text, BoxButtons buttons) {
    const std::vector<SdlBoxChoice> choices = SdlBoxChoices(buttons);
    std::vector<SDL_MessageBoxButtonData> sdlButtons;
    for (size_t i = 0; i < choices.size(); ++i) {
        Uint32 flags = 0;
        if (i == 0) flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
        if (i + 1 == choices.size()) flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
        sdlButtons.push_back({flags, static_cast<int>(i), choices[i].label});
    }
    const std::string utf8Title = Cp1252ToUtf8(title);
    const std::string utf8Text = Cp1252ToUtf8(text);
    const SDL_MessageBoxData data{SDL_MESSAGEBOX_INFORMATION,
                                  nullptr,
                                  utf8Title.c_str(),
                                  utf8Text.c_str(),
                                  static_cast<int>(sdlButtons.size()),
                                  sdlButtons.data(),
                                  nullptr};
    int chosen = 0;
    // A box that cannot be shown takes its default button, as a headless run does; closing it is Escape.
    if (SDL_ShowMessageBox(&data, &chosen) != 0) return choices.front().result;
    if (chosen < 0 || static_cast<size_t>(chosen) >= choices.size()) return choices.back().result;
    return choices[static_cast<size_t>(chosen)].result;
}

}  // namespace rt
