/*
 * Synthesises a human-like cry from a table of pitches, formants and a seed. Scream picks the
 * voice, and Cry drives a saw and noise through three parallel bandpasses, clips the sum softly,
 * then fades and normalizes it.
 */
#include <cmath>

#include "tools/datagen_sounds/effects.h"

namespace sounds {
namespace {

struct Voice {
    double Seconds;
    double StartPitch, PeakPitch, EndPitch;  // Hz: the cry jumps up, then breaks down
    double Formant1, Formant2, Formant3;     // the vowel
    uint32_t Seed;
};

// A strained vowel: a bright glottal saw with vibrato and jitter, breath noise, three formant filters.
Buffer Cry(const Voice& v) {
    Buffer out(static_cast<size_t>(SamplesFor(v.Seconds)));
    Noise noise(v.Seed);
    Oscillator glottis, vibrato;
    OnePole jitter;
    jitter.SetCutoff(30);
    Biquad f1, f2, f3;
    // Q is centre frequency over bandwidth, so these divisors are the widths of the formants in
    // Hz: 800 / 90 gives a Q of about 8.9.
    f1.SetBandpass(v.Formant1, v.Formant1 / 90);
    f2.SetBandpass(v.Formant2, v.Formant2 / 110);
    f3.SetBandpass(v.Formant3, v.Formant3 / 170);
    for (size_t i = 0; i < out.size(); ++i) {
        double t = TimeOf(static_cast<int>(i));
        // Both glides give PeakPitch at 0.09 s, so the pitch turns there without a jump.
        double pitch = t < 0.09 ? Glide(t, v.StartPitch, v.PeakPitch, 0.09)
                                : Glide(t - 0.09, v.PeakPitch, v.EndPitch, v.Seconds - 0.09);
        float wobble = vibrato.Sine(6.5);
        float shake = jitter.Lowpass(noise.White());
        pitch *= 1 + 0.025 * wobble + 0.15 * shake;
        float source = glottis.Saw(pitch) + 0.25f * noise.White();
        float vowel = f1.Process(source) + 0.5f * f2.Process(source) + 0.25f * f3.Process(source);
        // With a time constant of 10 s the envelope hardly falls within the cry; the ending comes
        // from FadeOut.
        out[i] = SoftClip(vowel * 2.5f * AttackDecay(t, 0.035, 10.0), 2.0f);
    }
    FadeOut(out, 0.25);
    Normalize(out, 0.75f);
    return out;
}

}  // namespace

Buffer Scream(int variant) {
    return variant == 0 ? Cry({0.72, 380, 540, 300, 800, 1200, 2600, 21})
                        : Cry({0.62, 260, 400, 180, 650, 1050, 2450, 22});
}

}  // namespace sounds
