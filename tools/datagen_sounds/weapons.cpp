/*
 * Synthesizes short weapon and work sounds by adding layers of filtered noise and oscillator
 * tones, sample by sample. Envelopes shape the layers, and gliding pitches or filter frequencies
 * give them movement. Filters, oscillators and noise generators live outside the loops because
 * they carry state from one sample to the next, so the order of their calls is part of the sound.
 * Noise seeds are constants, and the level is set as the last step, once the buffer is complete.
 */
#include <cmath>

#include "tools/datagen_sounds/effects.h"

namespace sounds {
namespace {

// One report of a small-calibre gun; every shot gets its own noise.
Buffer GunShot(uint32_t seed) {
    Buffer out(static_cast<size_t>(SamplesFor(0.07)));
    Noise noise(seed);
    Biquad crack;
    crack.SetHighpass(1200, 0.7);
    OnePole body;
    body.SetCutoff(1000);
    Oscillator thump;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = TimeOf(static_cast<int>(i));
        // One noise value feeds both filters, so the bright snap and the duller blast stem from
        // the same burst. A second draw would make them independent and change the whole sequence.
        float w = noise.White();
        float snap = crack.Process(w) * AttackDecay(t, 0.0004, 0.006);
        float blast = 2.0f * body.Lowpass(w) * AttackDecay(t, 0.001, 0.018);
        float punch = thump.Sine(Glide(t, 160, 60, 0.04)) * AttackDecay(t, 0.001, 0.014);
        out[i] = snap + blast + 0.8f * punch;
    }
    FadeOut(out, 0.01);
    return out;
}

}  // namespace

Buffer MachineGun() {
    // The length fits the last shot exactly: it starts at 0.10 s and lasts 0.07 s.
    Buffer out(static_cast<size_t>(SamplesFor(0.17)));
    const float gains[] = {1.0f, 0.85f, 0.92f};
    // Shots start every 0.05 s but last 0.07 s, so the tail of one runs 0.02 s into the next.
    // Seeds 31, 32 and 33 keep them from sounding like copies.
    for (int shot = 0; shot < 3; ++shot)
        Mix(out, GunShot(31 + static_cast<uint32_t>(shot)), SamplesFor(0.05 * shot), gains[shot]);
    FadeOut(out, 0.01);
    Normalize(out, 0.85f);
    return out;
}

Buffer Cannon() {
    Buffer out(static_cast<size_t>(SamplesFor(0.32)));
    Noise noise(32);
    Biquad crack, boom;
    crack.SetBandpass(2500, 0.7);
    Oscillator thump, ring1, ring2;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = TimeOf(static_cast<int>(i));
        float w = noise.White();
        float snap = crack.Process(w) * AttackDecay(t, 0.0005, 0.01);
        // The cutoff moves from 1500 towards 250 Hz over 0.2 s, so it is set anew before each
        // sample is filtered. The roar gets duller as it dies away.
        boom.SetLowpass(Glide(t, 1500, 250, 0.2), 0.8);
        float roar = boom.Process(w) * AttackDecay(t, 0.002, 0.07);
        float punch = 1.2f * thump.Sine(Glide(t, 140, 45, 0.15)) * AttackDecay(t, 0.001, 0.08);
        // Each ring tone has its own oscillator; sharing one between two frequencies would mix up
        // their phases.
        float barrel = 0.12f * (ring1.Sine(610) + ring2.Sine(1130)) * AttackDecay(t, 0.001, 0.05);
        // The sum of four layers can overshoot, so it is limited softly here, before the fade and
        // the final level.
        out[i] = SoftClip(snap + roar + punch + barrel, 1.4f);
    }
    FadeOut(out, 0.06);
    Normalize(out, 0.9f);
    return out;
}

Buffer LaserZap() {
    Buffer out(static_cast<size_t>(SamplesFor(0.3)));
    Noise noise(33);
    Biquad tame, spark;
    tame.SetLowpass(6000, 0.7);
    spark.SetHighpass(3000, 0.7);
    Oscillator beam, fifth;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = TimeOf(static_cast<int>(i));
        double pitch = Glide(t, 2600, 240, 0.22);
        // The second tone lies close to a musical fifth, at 1.502 instead of 1.5 times the pitch,
        // and follows the same glide. The weights 0.55 and 0.45 add up to 1.
        float tone = tame.Process(0.55f * beam.Square(pitch) + 0.45f * fifth.Sine(pitch * 1.502));
        float flash = 0.3f * spark.Process(noise.White()) * AttackDecay(t, 0.0005, 0.004);
        // The flash brings its own 4 ms envelope and is added outside the one for the tone, which
        // would otherwise soften its start.
        out[i] = tone * AttackDecay(t, 0.003, 0.08) + flash;
    }
    FadeOut(out, 0.04);
    Normalize(out, 0.6f);
    return out;
}

Buffer RocketLaunch() {
    // The 0.6 s match the two parts of the exhaust sweep, 0.18 s up and 0.42 s down. They meet at
    // 1900 Hz, so changing one number means adjusting the others.
    Buffer out(static_cast<size_t>(SamplesFor(0.6)));
    Noise noise(34);
    OnePole pop, roar;
    pop.SetCutoff(2000);
    roar.SetCutoff(300);
    Biquad jet;
    Oscillator thump;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = TimeOf(static_cast<int>(i));
        float w = noise.White();
        float ignition = 1.6f * pop.Lowpass(w) * AttackDecay(t, 0.001, 0.02) +
                         0.7f * thump.Sine(Glide(t, 110, 50, 0.05)) * AttackDecay(t, 0.001, 0.03);
        // The exhaust rises as the rocket leaves the tube and falls as it flies away.
        jet.SetBandpass(t < 0.18 ? Glide(t, 350, 1900, 0.18) : Glide(t - 0.18, 1900, 650, 0.42), 1.2);
        // Draws a fresh noise value rather than using w, so the whoosh is independent of the
        // ignition and the rumble. Each sample therefore takes two values from the generator.
        float whoosh = 1.4f * jet.Process(noise.White()) * AttackDecay(t, 0.05, 0.25);
        float rumble = 3.0f * roar.Lowpass(w) * AttackDecay(t, 0.03, 0.2);
        out[i] = ignition + whoosh + rumble;
    }
    FadeOut(out, 0.1);
    Normalize(out, 0.8f);
    return out;
}

Buffer PlasmaShot() {
    Buffer out(static_cast<size_t>(SamplesFor(0.4)));
    Biquad resonance;
    Oscillator lfo, core, sub;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = TimeOf(static_cast<int>(i));
        float wobble = lfo.Sine(13);
        // The wobble swings the falling pitch by a quarter either way: around 240 Hz that is 180
        // to 300 Hz.
        double pitch = Glide(t, 240, 80, 0.35) * (1 + 0.25 * wobble);
        // The same wobble opens and closes the filter. At the start the cutoff runs between 700
        // and 2900 Hz; the swing then shrinks, and the added 200 keeps the cutoff from falling to
        // zero.
        resonance.SetLowpass((500 + 2200 * (0.5 + 0.5 * wobble)) * std::exp(-t / 0.25) + 200, 5);
        // Half the pitch puts the sub tone one octave below the core, and it bypasses the filter
        // so that the low end stays steady.
        float tone = resonance.Process(core.Saw(pitch)) + 0.4f * sub.Sine(pitch / 2);
        out[i] = SoftClip(tone * AttackDecay(t, 0.01, 0.14), 1.3f);
    }
    FadeOut(out, 0.05);
    Normalize(out, 0.7f);
    return out;
}

Buffer IonCrackle() {
    Buffer out(static_cast<size_t>(SamplesFor(0.42)));
    Noise noise(35);
    Biquad hum, sparkle;
    hum.SetBandpass(1600, 2);
    sparkle.SetHighpass(2000, 0.7);
    Oscillator low, high, whine;
    float flicker = 1, spark = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = TimeOf(static_cast<int>(i));
        float env = AttackDecay(t, 0.004, 0.16);
        // The value is held for 176 samples and lies between 0.3 and 1, so the buzz never drops
        // out fully. Sample 0 draws the first one.
        if (i % 176 == 0) flicker = 0.3f + 0.7f * noise.Uniform();  // the arc flickers every 8 ms
        float buzz = hum.Process(low.Square(110) + 0.5f * high.Square(221.5)) * flicker;
        // The chance of a new spark follows the envelope, so sparks get rarer as the sound fades.
        // This draw happens for every sample, whether or not a spark starts.
        if (noise.Uniform() < 0.08f * env) spark = 1;
        // Shrinks each spark to less than a tenth within 15 samples, which makes a click instead
        // of a hiss.
        spark *= 0.85f;
        float crackle = sparkle.Process(noise.White()) * spark;
        float rise = 0.15f * whine.Sine(Glide(t, 900, 3200, 0.35));
        out[i] = (buzz + 1.2f * crackle + rise) * env;
    }
    FadeOut(out, 0.05);
    Normalize(out, 0.7f);
    return out;
}

Buffer SpiceSuction() {
    constexpr double kSeconds = 0.42;
    Buffer out(static_cast<size_t>(SamplesFor(kSeconds)));
    Noise noise(36);
    Biquad intake, warm;
    warm.SetLowpass(600, 0.7);
    Oscillator motor, octave, gurgle;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = TimeOf(static_cast<int>(i));
        // Half a sine wave over the whole length: silent at both ends and loudest at 0.21 s. That
        // is why this sound needs no separate fade-out.
        float window = static_cast<float>(std::sin(kPi * t / kSeconds));
        // The 9 Hz tone moves the loudness of the hum between 0.65 and 1.35 times its value.
        float hum = (warm.Process(motor.Saw(98)) + 0.4f * octave.Sine(196)) * (1 + 0.35f * gurgle.Sine(9));
        // Falling air pitch: the spice is drawn in.
        intake.SetBandpass(Glide(t, 3200, 450, kSeconds), 1.4);
        float air = intake.Process(noise.White());
        out[i] = (0.6f * hum + 0.9f * air) * window;
    }
    Normalize(out, 0.6f);
    return out;
}

Buffer HammerClank() {
    Buffer out(static_cast<size_t>(SamplesFor(0.22)));
    Noise noise(37);
    Biquad strike;
    strike.SetHighpass(1500, 0.7);
    // Partials of a struck metal plate: inharmonic, the high ones die first.
    constexpr double kRatio[] = {1.0, 2.76, 5.40, 8.93};
    constexpr float kGain[] = {1.0f, 0.6f, 0.35f, 0.2f};
    constexpr double kTau[] = {0.11, 0.07, 0.04, 0.025};
    // One oscillator per partial, used with the same index as the three tables above. The second
    // partial, for example, sounds at 440 * 2.76 = 1214.4 Hz with gain 0.6.
    Oscillator partial[4], thud;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = TimeOf(static_cast<int>(i));
        float metal = 0;
        for (int p = 0; p < 4; ++p)
            metal += kGain[p] * partial[p].Sine(440 * kRatio[p]) * AttackDecay(t, 0.0008, kTau[p]);
        float impact = 0.8f * strike.Process(noise.White()) * AttackDecay(t, 0.0002, 0.003);
        float body = 0.5f * thud.Sine(170) * AttackDecay(t, 0.001, 0.02);
        out[i] = metal + impact + body;
    }
    FadeOut(out, 0.03);
    Normalize(out, 0.75f);
    return out;
}

}  // namespace sounds
