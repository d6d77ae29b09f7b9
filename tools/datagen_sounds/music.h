// The background music "HGM2.wav": a desert piece in D hijaz that loops without a seam.
#pragma once

#include "tools/datagen_sounds/wav_file.h"

namespace sounds {

constexpr int kSixteenthSamples = 3150;  // 105 beats a minute at 22050 Hz
constexpr int kBarSamples = 16 * kSixteenthSamples;
constexpr int kMusicBars = 20;
constexpr int kMusicSamples = kMusicBars * kBarSamples;  // 45.7 seconds

PcmSound MakeMusicLoop();

}  // namespace sounds
