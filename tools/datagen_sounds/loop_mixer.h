// Mixing into a stereo loop that plays for ever: whatever reaches past the end sounds at the start, and
// stateful effects run as if the loop had already gone round once, so the end joins the start exactly.
#pragma once

#include <cstdint>
#include <utility>

#include "tools/datagen_sounds/synth.h"

namespace sounds {

struct StereoLoop {
    Buffer Left, Right;
};

StereoLoop MakeLoop(int samples);
// pan -1 (left) .. 1 (right), equal power.
void MixWrapped(StereoLoop& loop, const Buffer& note, int start, float gain, float pan);
void MixWrapped(StereoLoop& into, const StereoLoop& from, float gain);
// Scales both sides alike so that the larger magnitude is peak.
void NormalizeLoop(StereoLoop& loop, float peak);
// The nearest frequency that fills the loop with whole cycles, for tones that never stop.
double LoopFrequency(double freq, int loopSamples);

// effect(left, right) returns the processed pair. The first pass only warms the effect's state with the
// whole loop; the second writes.
template <class Effect>
void ProcessCircular(StereoLoop& loop, Effect&& effect) {
    for (int pass = 0; pass < 2; ++pass)
        for (size_t i = 0; i < loop.Left.size(); ++i) {
            std::pair<float, float> out = effect(loop.Left[i], loop.Right[i]);
            if (pass == 1) {
                loop.Left[i] = out.first;
                loop.Right[i] = out.second;
            }
        }
}

}  // namespace sounds
