/*
 * Supplies the signal chain for the sound generators: sources produce one sample per call, filters
 * and envelopes shape it, buffer helpers mix, fade and scale, and ToPcm converts to 16-bit
 * samples. Noise, oscillators and filters carry state from call to call, so the number and order
 * of calls determine the output.
 */
#include "tools/datagen_sounds/synth.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/numbers.h"

namespace sounds {
namespace {

// Residual that turns a naive step into a band-limited one (polyBLEP).
double Blep(double phase, double step) {
    // Only the samples within one step of the wrap are corrected. At phase 0 this returns -1, so
    // Saw gives 2 * 0 - 1 + 1 = 0, the middle of its jump from 1 to -1.
    if (phase < step) {
        double t = phase / step;
        return t + t - t * t - 1;
    }
    if (phase > 1 - step) {
        double t = (phase - 1) / step;
        return t * t + t + t + 1;
    }
    return 0;
}

int16_t ToSample(float v) {
    return static_cast<int16_t>(std::clamp(rt::Round(static_cast<double>(v) * 32767.0), -32767, 32767));
}

}  // namespace

int SamplesFor(double seconds) {
    return rt::Round(seconds * kRate);
}
double TimeOf(int sample) {
    return static_cast<double>(sample) / kRate;
}

Noise::Noise(uint32_t seed) : state_(seed * 2654435761u + 0x9E3779B9u) {
    if (state_ == 0) state_ = 1;  // xorshift never leaves zero
}

float Noise::White() {
    return Uniform() * 2 - 1;
}

float Noise::Uniform() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The upper 24 bits fit a float exactly, and dividing by 2^24 gives 0 up to just below 1, so
    // White can reach -1 but not 1.
    return static_cast<float>(state_ >> 8) / 16777216.0f;
}

double Oscillator::Advance(double freq) {
    // Returns the phase before the step, so the first sample sounds at the starting phase.
    double p = phase_;
    phase_ += freq / kRate;
    phase_ -= std::floor(phase_);
    return p;
}

float Oscillator::Sine(double freq) {
    return static_cast<float>(std::sin(2 * kPi * Advance(freq)));
}

float Oscillator::Saw(double freq) {
    double step = std::min(freq / kRate, 0.5);
    double p = Advance(freq);
    return static_cast<float>(2 * p - 1 - Blep(p, step));
}

float Oscillator::Square(double freq) {
    double step = std::min(freq / kRate, 0.5);
    double p = Advance(freq);
    // The phase shifted by half a cycle wraps where the square falls, so the same residual serves
    // that edge, subtracted because the jump goes down.
    double half = p + 0.5 - std::floor(p + 0.5);
    return static_cast<float>((p < 0.5 ? 1 : -1) + Blep(p, step) - Blep(half, step));
}

float Oscillator::Triangle(double freq) {
    double p = Advance(freq);
    return static_cast<float>(p < 0.5 ? 4 * p - 1 : 3 - 4 * p);
}

void Biquad::Set(double b0, double b1, double b2, double a0, double a1, double a2) {
    // Only the coefficients change here; z1_ and z2_ live on, which lets a sweep retune the filter
    // without restarting it.
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = a1 / a0;
    a2_ = a2 / a0;
}

void Biquad::SetLowpass(double freq, double q) {
    // The upper limit of 9922.5 Hz keeps the centre below half the sample rate, where the formulas
    // would break down.
    double w = 2 * kPi * std::clamp(freq, 10.0, kRate * 0.45) / kRate;
    double alpha = std::sin(w) / (2 * q), c = std::cos(w);
    Set((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::SetHighpass(double freq, double q) {
    double w = 2 * kPi * std::clamp(freq, 10.0, kRate * 0.45) / kRate;
    double alpha = std::sin(w) / (2 * q), c = std::cos(w);
    Set((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::SetBandpass(double freq, double q) {
    double w = 2 * kPi * std::clamp(freq, 10.0, kRate * 0.45) / kRate;
    double alpha = std::sin(w) / (2 * q), c = std::cos(w);
    Set(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

float Biquad::Process(float x) {
    double y = b0_ * x + z1_;
    // z1_ needs the previous z2_, so z2_ must be updated last.
    z1_ = b1_ * x - a1_ * y + z2_;
    z2_ = b2_ * x - a2_ * y;
    return static_cast<float>(y);
}

void OnePole::SetCutoff(double freq) {
    a_ = 1 - std::exp(-2 * kPi * freq / kRate);
}

float OnePole::Lowpass(float x) {
    // Highpass also goes through here and advances y_, so one object should filter a single
    // signal, with one call per sample.
    y_ += a_ * (x - y_);
    return static_cast<float>(y_);
}

float AttackDecay(double t, double attack, double tau) {
    if (t < 0) return 0;
    if (t < attack) return static_cast<float>(t / attack);
    return static_cast<float>(std::exp(-(t - attack) / tau));
}

double Glide(double t, double a, double b, double seconds) {
    double k = std::clamp(t / seconds, 0.0, 1.0);
    // Equal times give equal ratios: from 100 to 400, halfway is 200. Both ends must be nonzero
    // and of the same sign.
    return a * std::pow(b / a, k);
}

void Mix(Buffer& into, const Buffer& from, int offset, float gain) {
    for (size_t i = 0; i < from.size(); ++i) {
        size_t at = static_cast<size_t>(offset) + i;
        // Whatever reaches past the end of the target is dropped; the target never grows.
        if (at >= into.size()) break;
        into[at] += from[i] * gain;
    }
}

void FadeIn(Buffer& b, double seconds) {
    int n = std::min(SamplesFor(seconds), static_cast<int>(b.size()));
    for (int i = 0; i < n; ++i) b[static_cast<size_t>(i)] *= static_cast<float>(i) / static_cast<float>(n);
}

void FadeOut(Buffer& b, double seconds) {
    int n = std::min(SamplesFor(seconds), static_cast<int>(b.size()));
    // The last sample is multiplied by 0. An empty buffer gives n = 0, so the division is never
    // reached.
    for (int i = 0; i < n; ++i)
        b[b.size() - 1 - static_cast<size_t>(i)] *= static_cast<float>(i) / static_cast<float>(n);
}

void Normalize(Buffer& b, float peak) {
    float top = 0;
    for (float v : b) top = std::max(top, std::fabs(v));
    // Silence has no peak to scale by and stays as it is.
    if (top <= 0) return;
    for (float& v : b) v *= peak / top;
}

float SoftClip(float x, float drive) {
    // Dividing by tanh(drive) maps an input of 1 to 1; larger inputs level off slightly above, at
    // about 1.04 for a drive of 2.
    return std::tanh(x * drive) / std::tanh(drive);
}

PcmSound ToPcm(const Buffer& mono) {
    PcmSound out{1, kRate, {}};
    out.Samples.reserve(mono.size());
    for (float v : mono) out.Samples.push_back(ToSample(v));
    return out;
}

PcmSound ToPcm(const Buffer& left, const Buffer& right) {
    PcmSound out{2, kRate, {}};
    out.Samples.reserve(left.size() * 2);
    // Samples are interleaved left first, and the shorter side sets the length.
    for (size_t i = 0; i < left.size() && i < right.size(); ++i) {
        out.Samples.push_back(ToSample(left[i]));
        out.Samples.push_back(ToSample(right[i]));
    }
    return out;
}

}  // namespace sounds
