// The sound system over SDL2_mixer: every loaded number gets a mixer channel of its own; WAV and MP3 files
// are decoded once at loading.
#pragma once

#include <memory>

#include "runtime/media/sound.h"

namespace rt {

// nullptr when no audio device can be opened.
std::unique_ptr<SoundSystem> CreateMixerSound();

}  // namespace rt
