/*
 * Renders single notes sample by sample from noise, oscillators and filters shaped by envelopes
 * over time. The plucked string feeds its own earlier output back in, while the other voices
 * compute each sample from the time and the running state of their filters and oscillators. That
 * state lives inside each call, so notes share nothing, and samples must be made in order from the
 * first.
 */
#include "tools/datagen_sounds/instruments.h"

#include <algorithm>
#include <cmath>

namespace sounds {
namespace {

// Linear interpolation inside what has been written so far.
double ReadBack(const Buffer& y, double pos) {
    // Positions before the start read as silence, so the first period of a plucked string is the
    // noise burst alone.
    if (pos < 0) return 0;
    auto i = static_cast<size_t>(pos);
    double frac = pos - static_cast<double>(i);
    double a = y[i];
    double b = i + 1 < y.size() ? y[i + 1] : 0;
    return a + (b - a) * frac;
}

}  // namespace

double MidiFrequency(int note) {
    // Each 12 notes double the frequency from note 69 at 440 Hz, so note 57 gives 220 Hz.
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

Buffer Pluck(double freq, double held, float velocity, uint32_t seed) {
    constexpr double kRing = 1.4;   // seconds to fall by 60 dB
    constexpr double kDamp = 0.12;  // the hand stops the string
    Buffer y(static_cast<size_t>(SamplesFor(held + kDamp)));
    Noise noise(seed);
    OnePole pick;
    pick.SetCutoff(2800);
    // The averaging loop filter adds half a sample, so the line is half a sample shorter than the period.
    double delay = kRate / freq - 0.5;
    auto burst = static_cast<size_t>(delay);
    // The gain for one trip round the loop. A string makes freq * kRing trips in kRing seconds,
    // and that many factors multiply to 0.001, which is -60 dB. At 440 Hz that is 616 trips of
    // about 0.989 each.
    double loss = std::pow(0.001, 1.0 / (freq * kRing));
    int heldSamples = SamplesFor(held);
    for (size_t i = 0; i < y.size(); ++i) {
        double excite = i < burst ? pick.Lowpass(noise.White()) : 0;
        double pos = static_cast<double>(i) - delay;
        // Averaging two neighbouring samples dulls the high partials a little on every trip, so
        // the tone darkens as it rings.
        double fed = 0.5 * (ReadBack(y, pos) + ReadBack(y, pos - 1));
        // The extra 3% is lost on every trip, so high strings, which make more trips per second,
        // die faster once damped.
        double g = static_cast<int>(i) < heldSamples ? loss : loss * 0.97;
        y[i] = static_cast<float>(excite + g * fed);
    }
    OnePole tone;
    tone.SetCutoff(3500);
    for (float& v : y) v = tone.Lowpass(v) * velocity;
    FadeOut(y, kDamp);
    return y;
}

Buffer PadNote(double freq, double held, double release) {
    constexpr double kAttack = 0.9;
    Buffer out(static_cast<size_t>(SamplesFor(held + release)));
    Oscillator a(0.0), b(0.37), c(0.71);
    Biquad warmth;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = TimeOf(static_cast<int>(i));
        // The swell follows t alone, so a note held for less than kAttack starts to fade before it
        // reaches full level.
        double swell = t < kAttack ? std::pow(std::sin(kPi / 2 * t / kAttack), 2) : 1.0;
        // Falls to exp(-5), about 0.7%, at the end of the release; the short FadeOut below deals
        // with that remainder.
        double fade = t < held ? 1.0 : std::exp(-(t - held) * 5 / release);
        // The filter opens with the swell from 1.5 to 3 times the note's frequency, capped at 1800
        // Hz: 220 Hz goes from 330 to 660, while 880 Hz starts at 1320 and stops at the cap.
        warmth.SetLowpass(std::min(freq * (1.5 + 1.5 * swell), 1800.0), 0.7);
        float saws = a.Saw(freq * 0.996) + b.Saw(freq * 1.004) + 0.5f * c.Saw(freq * 0.5);
        out[i] = warmth.Process(saws) * static_cast<float>(swell * fade) * 0.4f;
    }
    FadeOut(out, std::min(0.05, release));
    return out;
}

Buffer FluteNote(double freq, double held, uint32_t seed) {
    constexpr double kAttack = 0.12, kRelease = 0.3;
    Buffer out(static_cast<size_t>(SamplesFor(held + kRelease)));
    Noise noise(seed);
    Biquad breath;
    breath.SetBandpass(freq * 2, 2);
    Oscillator vibrato, h1, h2, h3;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = TimeOf(static_cast<int>(i));
        // No vibrato for the first 0.2 s, then it grows to its full 0.6% at 0.5 s.
        double depth = 0.006 * std::clamp((t - 0.2) / 0.3, 0.0, 1.0);
        double f = freq * (1 + depth * vibrato.Sine(5.2));
        // The partials are multiples of the already bent f, so they stay in tune through the
        // vibrato.
        float tone = h1.Sine(f) + 0.25f * h2.Sine(2 * f) + 0.08f * h3.Sine(3 * f);
        float air = breath.Process(noise.White()) * (0.12f + 0.4f * AttackDecay(t, 0.01, 0.06));
        // Reaches zero just as the buffer ends, so no FadeOut is needed. The pieces join without a
        // step only if held is at least kAttack.
        double env = t < kAttack ? t / kAttack : t < held ? 1.0 : std::max(0.0, 1 - (t - held) / kRelease);
        out[i] = (tone + air) * static_cast<float>(env);
    }
    return out;
}

Buffer Doum(float velocity, uint32_t seed) {
    Buffer out(static_cast<size_t>(SamplesFor(0.5)));
    Noise noise(seed);
    OnePole skin;
    skin.SetCutoff(400);
    Oscillator head;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = TimeOf(static_cast<int>(i));
        float body = head.Sine(Glide(t, 120, 62, 0.12)) * AttackDecay(t, 0.002, 0.16);
        float slap = 2.0f * skin.Lowpass(noise.White()) * AttackDecay(t, 0.001, 0.02);
        out[i] = (body + slap) * velocity;
    }
    FadeOut(out, 0.05);
    return out;
}

Buffer Tek(float velocity, uint32_t seed) {
    Buffer out(static_cast<size_t>(SamplesFor(0.15)));
    Noise noise(seed);
    Biquad rim;
    rim.SetBandpass(3200, 1.2);
    Oscillator ring1, ring2;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = TimeOf(static_cast<int>(i));
        float snap = 2.0f * rim.Process(noise.White()) * AttackDecay(t, 0.0005, 0.018);
        // The two rings are not in a simple ratio (about 1.65), so they colour the stroke without
        // giving it a clear note.
        float ring = (0.35f * ring1.Sine(1050) + 0.2f * ring2.Sine(1730)) * AttackDecay(t, 0.0005, 0.03);
        out[i] = (snap + ring) * velocity;
    }
    FadeOut(out, 0.02);
    return out;
}

Buffer Ka(float velocity, uint32_t seed) {
    Buffer out(static_cast<size_t>(SamplesFor(0.1)));
    Noise noise(seed);
    Biquad rim;
    rim.SetBandpass(2300, 1.5);
    for (size_t i = 0; i < out.size(); ++i) {
        double t = TimeOf(static_cast<int>(i));
        // Noise alone, with no ring, in a lower band and with a quicker decay than Tek.
        out[i] = 2.0f * rim.Process(noise.White()) * AttackDecay(t, 0.0005, 0.012) * velocity;
    }
    FadeOut(out, 0.02);
    return out;
}

Buffer Shaker(float velocity, uint32_t seed) {
    Buffer out(static_cast<size_t>(SamplesFor(0.08)));
    Noise noise(seed);
    Biquad seeds;
    seeds.SetHighpass(6000, 0.7);
    for (size_t i = 0; i < out.size(); ++i) {
        double t = TimeOf(static_cast<int>(i));
        // The attack is slower than in the drum strokes, which softens the onset.
        out[i] = seeds.Process(noise.White()) * AttackDecay(t, 0.006, 0.02) * velocity;
    }
    FadeOut(out, 0.02);
    return out;
}

}  // namespace sounds
