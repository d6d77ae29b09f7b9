// What the rules make heard or seen outside the world: speech, sounds, and the radar's cells. The game
// hands its view's implementation to every rule; tests hand a recording one.
#pragma once

#include <cstdint>

namespace play {

class Feedback {
  public:
    virtual ~Feedback() = default;
    // Spoken message n, heard when the speech setting is on; numbers 0 and below stay silent.
    virtual void Speak(int32_t n) = 0;
    // Sound n centred, whatever the speech setting says.
    virtual void Sound(int32_t n) = 0;
    // Sound n of a thing at world pixel (x, y): with the distance setting on, quieter far from the cursor.
    virtual void MapSound(int32_t n, int32_t x, int32_t y) = 0;
    // The radar shows cell (x, y) in the grey of the ground kind terrainColour.
    virtual void RadarGround(int32_t x, int32_t y, int32_t terrainColour) = 0;
    // The radar's fog no longer hides cell (x, y).
    virtual void RadarUncover(int32_t x, int32_t y) = 0;
};

}  // namespace play
