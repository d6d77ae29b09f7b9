/*
 * Renders three short interface sounds as mono buffers. Each function sizes its buffer from a
 * duration, runs freshly made oscillators and filters once per sample, shapes the result with
 * envelopes, then fades and normalizes. The fade comes first so that the peak is measured on what
 * is left after it.
 */
#include <cmath>

#include "tools/datagen_sounds/effects.h"

namespace sounds {

Buffer MenuBlip() {
    Buffer out(static_cast<size_t>(SamplesFor(0.022)));
    Oscillator square, octave;
    OnePole soft;
    soft.SetCutoff(4200);
    for (size_t i = 0; i < out.size(); ++i) {
        double t = TimeOf(static_cast<int>(i));
        float tone = 0.6f * square.Square(1568) + 0.4f * octave.Sine(3136);
        out[i] = soft.Lowpass(tone) * AttackDecay(t, 0.0015, 0.006);
    }
    FadeOut(out, 0.004);
    Normalize(out, 0.45f);
    return out;
}

Buffer MenuSwish() {
    constexpr double kSeconds = 0.15;
    Buffer out(static_cast<size_t>(SamplesFor(kSeconds)));
    Noise noise(2);
    Biquad band;
    Oscillator whistle;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = TimeOf(static_cast<int>(i));
        double u = t / kSeconds;
        // Rises over the first 30 % and falls over the rest; both branches give 1 at u = 0.3. The
        // last sample lies before kSeconds, so 1 - u stays positive for pow.
        double env = u < 0.3 ? u / 0.3 : std::pow((1 - u) / 0.7, 1.5);
        band.SetBandpass(Glide(t, 700, 5200, kSeconds), 2.5);
        float air = band.Process(noise.White());
        float tone = 0.25f * whistle.Sine(Glide(t, 500, 1500, kSeconds));
        out[i] = (air + tone) * static_cast<float>(env);
    }
    FadeOut(out, 0.01);
    Normalize(out, 0.5f);
    return out;
}

Buffer MenuClick() {
    Buffer out(static_cast<size_t>(SamplesFor(0.04)));
    Noise noise(3);
    Biquad edge;
    edge.SetHighpass(2500, 0.7);
    Oscillator tick, body;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = TimeOf(static_cast<int>(i));
        // The layers fall with time constants of 2.5, 6 and 10 ms, so the low knock outlasts the
        // noise.
        float click = edge.Process(noise.White()) * AttackDecay(t, 0.0003, 0.0025);
        float ping = 0.6f * tick.Sine(2300) * AttackDecay(t, 0.0005, 0.006);
        float knock = 0.5f * body.Sine(420) * AttackDecay(t, 0.001, 0.01);
        out[i] = click + ping + knock;
    }
    FadeOut(out, 0.005);
    Normalize(out, 0.6f);
    return out;
}

}  // namespace sounds
