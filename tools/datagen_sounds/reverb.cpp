/*
 * Adds room and echo to a stereo signal, one sample pair per call. Reverb sums four combs per side
 * and sends the sum through two allpasses in series; Echo returns only the delayed signal. Delay
 * lines keep their contents between calls, so samples must arrive in order and each signal needs
 * its own object.
 */
#include "tools/datagen_sounds/reverb.h"

namespace sounds {

float Reverb::Comb::Run(float x, float feedback, float damping) {
    // Reading the slot before overwriting it makes the delay exactly the line's length: with 557
    // elements, an input comes out 557 calls later.
    float out = Line[At];
    Damped = out * (1 - damping) + Damped * damping;
    Line[At] = x + Damped * feedback;
    At = (At + 1) % Line.size();
    return out;
}

float Reverb::Allpass::Run(float x) {
    float delayed = Line[At];
    float out = delayed - x;
    Line[At] = x + delayed * 0.5f;
    At = (At + 1) % Line.size();
    return out;
}

Reverb::Reverb() {
    // Delays in samples at 22050 Hz, mutually prime; the right side is a little longer for width.
    constexpr size_t kComb[4] = {557, 593, 641, 677};
    constexpr size_t kAllpass[2] = {277, 221};
    for (size_t side = 0; side < 2; ++side) {
        for (size_t c = 0; c < 4; ++c) combs_[side][c].Line.assign(kComb[c] + 11 * side, 0.0f);
        for (size_t a = 0; a < 2; ++a) allpasses_[side][a].Line.assign(kAllpass[a] + 7 * side, 0.0f);
    }
}

std::pair<float, float> Reverb::Process(float left, float right) {
    float in[2] = {left, right};
    float out[2] = {0, 0};
    for (size_t side = 0; side < 2; ++side) {
        for (Comb& c : combs_[side]) out[side] += c.Run(in[side] * 0.25f, 0.84f, 0.3f);
        for (Allpass& a : allpasses_[side]) out[side] = a.Run(out[side]);
    }
    return {out[0], out[1]};
}

Echo::Echo(int delaySamples, float feedback)
    : left_(static_cast<size_t>(delaySamples), 0.0f),
      right_(static_cast<size_t>(delaySamples), 0.0f),
      feedback_(feedback) {}

std::pair<float, float> Echo::Process(float left, float right) {
    // Both old values are read before either write, because each side is fed from the other. With
    // feedback 0.35 an impulse of 1 on both inputs returns as 1 on the left, 0.35 on the right,
    // then 0.1225 on the left.
    float l = left_[at_], r = right_[at_];
    left_[at_] = (left + right) * 0.5f + r * feedback_;  // each echo crosses to the other side
    right_[at_] = l * feedback_;
    at_ = (at_ + 1) % left_.size();
    return {l, r};
}

}  // namespace sounds
