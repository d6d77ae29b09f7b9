// Building blocks of the synthesised sounds: mono float buffers at the game's effect rate, a seeded noise
// source, oscillators, filters and envelopes. Everything is deterministic, so a build gives the same bytes.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/datagen_sounds/wav_file.h"

namespace sounds {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

using Buffer = std::vector<float>;

int SamplesFor(double seconds);
double TimeOf(int sample);

class Noise {
  public:
    explicit Noise(uint32_t seed);
    float White();    // -1 .. 1
    float Uniform();  // 0 .. 1

  private:
    uint32_t state_;
};

// Phase-accumulating oscillator; the band-limited shapes keep high notes free of aliasing.
class Oscillator {
  public:
    explicit Oscillator(double phase = 0) : phase_(phase) {}
    float Sine(double freq);
    float Saw(double freq);
    float Square(double freq);
    float Triangle(double freq);

  private:
    double Advance(double freq);
    double phase_;  // 0 .. 1
};

// Biquad of the audio-EQ cookbook; the Set calls may run every sample for sweeps.
class Biquad {
  public:
    void SetLowpass(double freq, double q);
    void SetHighpass(double freq, double q);
    void SetBandpass(double freq, double q);  // 0 dB at the centre
    float Process(float x);

  private:
    void Set(double b0, double b1, double b2, double a0, double a1, double a2);
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double z1_ = 0, z2_ = 0;
};

class OnePole {
  public:
    void SetCutoff(double freq);
    float Lowpass(float x);
    float Highpass(float x) { return x - Lowpass(x); }

  private:
    double a_ = 1, y_ = 0;
};

// A linear rise over attack seconds, then an exponential fall with the time constant tau.
float AttackDecay(double t, double attack, double tau);
// Exponential glide from a to b over seconds, held at b afterwards.
double Glide(double t, double a, double b, double seconds);

void Mix(Buffer& into, const Buffer& from, int offset, float gain);
void FadeIn(Buffer& b, double seconds);
void FadeOut(Buffer& b, double seconds);
// Scales the buffer so that its largest magnitude is peak.
void Normalize(Buffer& b, float peak);
float SoftClip(float x, float drive);

PcmSound ToPcm(const Buffer& mono);
PcmSound ToPcm(const Buffer& left, const Buffer& right);

}  // namespace sounds
