/*
 * Adds notes and whole layers into a stereo buffer whose end runs on into its start, then scales
 * the result. Left and Right must have equal length, since Left's size bounds the access to both.
 * Mixing does not limit the sum, so NormalizeLoop belongs after the last layer.
 */
#include "tools/datagen_sounds/loop_mixer.h"

#include <algorithm>
#include <cmath>

namespace sounds {

StereoLoop MakeLoop(int samples) {
    return {Buffer(static_cast<size_t>(samples)), Buffer(static_cast<size_t>(samples))};
}

void MixWrapped(StereoLoop& loop, const Buffer& note, int start, float gain, float pan) {
    size_t n = loop.Left.size();
    if (n == 0) return;
    // Maps pan to 0..pi/2, where the squares of cosine and sine add up to 1; the centre gives each
    // side about 0.707.
    double angle = (static_cast<double>(pan) + 1) * kPi / 4;
    auto left = static_cast<float>(std::cos(angle)) * gain;
    auto right = static_cast<float>(std::sin(angle)) * gain;
    // The remainder of a negative start is negative, hence the second step: -130 in a loop of 100
    // gives -30, then 70.
    auto first =
        static_cast<size_t>(((start % static_cast<int>(n)) + static_cast<int>(n)) % static_cast<int>(n));
    for (size_t i = 0; i < note.size(); ++i) {
        size_t at = (first + i) % n;
        loop.Left[at] += note[i] * left;
        loop.Right[at] += note[i] * right;
    }
}

void MixWrapped(StereoLoop& into, const StereoLoop& from, float gain) {
    for (size_t i = 0; i < into.Left.size() && i < from.Left.size(); ++i) {
        into.Left[i] += from.Left[i] * gain;
        into.Right[i] += from.Right[i] * gain;
    }
}

void NormalizeLoop(StereoLoop& loop, float peak) {
    float top = 0;
    for (size_t i = 0; i < loop.Left.size(); ++i)
        top = std::max({top, std::fabs(loop.Left[i]), std::fabs(loop.Right[i])});
    // A silent loop stays as it is, which avoids dividing by zero.
    if (top <= 0) return;
    for (size_t i = 0; i < loop.Left.size(); ++i) {
        loop.Left[i] *= peak / top;
        loop.Right[i] *= peak / top;
    }
}

double LoopFrequency(double freq, int loopSamples) {
    // At least one cycle, so the result is never 0 Hz. In a two-second loop 110.3 Hz makes 220.6
    // cycles, rounded to 221, which gives 110.5 Hz.
    double cycles = std::max(1.0, std::nearbyint(freq * loopSamples / kRate));
    return cycles * kRate / loopSamples;
}

}  // namespace sounds
