#include <algorithm>
#include <cmath>

#include "tools/datagen_sounds/effects.h"

namespace sounds {
namespace {

struct BlastShape {
    double Seconds;
    uint32_t Seed;
    double ThumpFrom, ThumpTo, ThumpTau;  // the pressure wave, a falling sine
    double RumbleTau;                     // how long the fireball roars
    double CutoffFrom, CutoffTo;          // the roar darkens as it dies
    double Crackle;                       // chance per sample of a burning fragment
};

// One blast: a bright crack, a darkening roar, a deep rumble, the thump and crackling debris.
Buffer Blast(const BlastShape& s) {
    Buffer out(static_cast<size_t>(SamplesFor(s.Seconds)));
    Noise noise(s.Seed);
    Biquad roar, debris;
    debris.SetHighpass(1500, 0.7);
    OnePole deep, air;
    deep.SetCutoff(90);
    Oscillator thump;
    float spark = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = TimeOf(static_cast<int>(i));
        float w = noise.White();
        float crack = w * AttackDecay(t, 0.001, 0.012);
        roar.SetLowpass(Glide(t, s.CutoffFrom, s.CutoffTo, s.Seconds * 0.6), 0.8);
        float fire = roar.Process(w) * AttackDecay(t, 0.004, s.RumbleTau);
        float rumble = 6.0f * deep.Lowpass(w) * AttackDecay(t, 0.01, s.RumbleTau * 1.5);
        float wave = thump.Sine(Glide(t, s.ThumpFrom, s.ThumpTo, 0.3)) * AttackDecay(t, 0.002, s.ThumpTau);
        if (noise.Uniform() < s.Crackle * std::exp(-t / (s.Seconds * 0.4)))
            spark = 0.4f + 0.6f * noise.Uniform();
        spark *= 0.93f;
        float fragment = debris.Process(noise.White()) * spark;
        float blast = SoftClip(0.5f * crack + fire + 0.9f * rumble + 0.8f * wave + 0.35f * fragment, 1.4f);
        air.SetCutoff(Glide(t, 9000, 1200, s.Seconds));  // the dying fire sounds ever more distant
        out[i] = air.Lowpass(blast);
    }
    FadeOut(out, std::min(0.15, s.Seconds / 4));
    return out;
}

}  // namespace

Buffer VehicleExplosion(int variant) {
    Buffer out = variant == 0 ? Blast({1.0, 11, 95, 40, 0.2, 0.22, 2600, 180, 0.004})
                              : Blast({1.05, 12, 115, 45, 0.16, 0.25, 3400, 220, 0.007});
    Normalize(out, 0.9f);
    return out;
}

Buffer BuildingExplosion() {
    Buffer out = Blast({1.6, 13, 80, 32, 0.3, 0.38, 2800, 140, 0.006});
    Normalize(out, 0.9f);
    return out;
}

Buffer BigBuildingExplosion() {
    // A first blast, then the structure's charge goes up, then the long collapse.
    Buffer out = Blast({2.6, 14, 75, 28, 0.35, 0.55, 2400, 110, 0.005});
    Mix(out, Blast({2.2, 15, 65, 25, 0.4, 0.6, 3000, 100, 0.008}), SamplesFor(0.35), 0.9f);
    FadeOut(out, 0.3);
    Normalize(out, 0.92f);
    return out;
}

Buffer SpicePop() {
    Buffer out(static_cast<size_t>(SamplesFor(0.3)));
    Noise noise(16);
    OnePole puff;
    puff.SetCutoff(1100);
    Biquad sand;
    sand.SetBandpass(4000, 1.0);
    Oscillator pop;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = TimeOf(static_cast<int>(i));
        float w = noise.White();
        float body = pop.Sine(Glide(t, 300, 90, 0.07)) * AttackDecay(t, 0.002, 0.04);
        float air = 0.6f * puff.Lowpass(w) * AttackDecay(t, 0.004, 0.06);
        float fizz = 0.25f * sand.Process(noise.White()) * AttackDecay(t, 0.01, 0.1);
        out[i] = body + air + fizz;
    }
    FadeOut(out, 0.05);
    Normalize(out, 0.55f);
    return out;
}

}  // namespace sounds
