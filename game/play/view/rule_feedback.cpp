#include "game/play/view/rule_feedback.h"

#include "game/play/view/positional_sound.h"
#include "game/play/view/radar_images.h"
#include "game/play/view/speech.h"

namespace play {

RuleContext RuleContextOf(const game::Session& session) {
    const game::Display& display = session.Display;
    return {.Settings = session.Settings,
            .Tables = session.Tables,
            .View = {.CameraX = session.Camera.CameraX,
                     .CameraY = session.Camera.CameraY,
                     .ZoomScale = display.ZoomScale,
                     .ScreenScale = display.ScreenScale,
                     .ScreenHeight = display.ScreenHeight},
            .FogPhase = session.Loop.FogPhase};
}

void SessionFeedback::Speak(int32_t n) {
    PlaySpeech(session_, n);
}

void SessionFeedback::Sound(int32_t n) {
    if (session_.Sound != nullptr) session_.Sound->Play(n);
}

void SessionFeedback::MapSound(int32_t n, int32_t x, int32_t y) {
    PlayMapSound(session_, n, x, y);
}

void SessionFeedback::RadarGround(int32_t x, int32_t y, int32_t terrainColour) {
    if (session_.Screen != nullptr) PaintMinimapPixel(*session_.Screen, x, y, MinimapGrey(terrainColour));
}

void SessionFeedback::RadarUncover(int32_t x, int32_t y) {
    if (session_.Screen != nullptr) UncoverFogPixel(*session_.Screen, x, y);
}

}  // namespace play
