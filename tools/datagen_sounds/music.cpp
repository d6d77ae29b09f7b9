#include "tools/datagen_sounds/music.h"

#include <cmath>
#include <vector>

#include "tools/datagen_sounds/instruments.h"
#include "tools/datagen_sounds/loop_mixer.h"
#include "tools/datagen_sounds/reverb.h"

namespace sounds {
namespace {

// Notes as MIDI numbers; the hijaz scale on D: D Eb F# G A Bb C.
enum : int {
    D2 = 38,
    G2 = 43,
    A2 = 45,
    C3 = 48,
    D3 = 50,
    Eb3 = 51,
    G3 = 55,
    A3 = 57,
    Bb3 = 58,
    C4 = 60,
    D4 = 62,
    Eb4 = 63,
    Fs4 = 66,
    G4 = 67,
    A4 = 69,
    Bb4 = 70,
    C5 = 72,
    D5 = 74,
    Eb5 = 75
};

struct Chord {
    int Notes[4];
};
constexpr Chord kD{{D3, A3, D4, Fs4}}, kEb{{Eb3, Bb3, Eb4, G4}}, kCm{{C3, G3, C4, Eb4}},
    kGm{{G2, G3, Bb3, D4}};
// One chord a bar. The last bar and the first are both D, so the harmony runs on through the seam.
const Chord* const kChords[kMusicBars] = {&kD, &kD, &kEb, &kD,  &kD,  &kCm, &kEb, &kD,  &kGm, &kEb,
                                          &kD, &kD, &kGm, &kCm, &kEb, &kD,  &kD,  &kEb, &kD,  &kD};

struct Note {
    int Bar;   // 0 .. kMusicBars - 1
    int Step;  // sixteenth within the bar
    int Pitch;
    int Length;  // sixteenths
};

// The lute melody of bars 5 to 16: a question, its answer up high, and a falling close.
const std::vector<Note> kLute = {
    {4, 0, D4, 4},   {4, 4, Eb4, 2},   {4, 6, Fs4, 2},  {4, 8, G4, 4},   {4, 12, Fs4, 2},  {4, 14, Eb4, 2},
    {5, 0, D4, 6},   {5, 6, C4, 2},    {5, 8, Eb4, 4},  {5, 12, D4, 2},  {5, 14, C4, 2},   {6, 0, Bb3, 4},
    {6, 4, Eb4, 4},  {6, 8, G4, 6},    {6, 14, Fs4, 2}, {7, 0, A4, 4},   {7, 4, G4, 2},    {7, 6, Fs4, 2},
    {7, 8, Eb4, 2},  {7, 10, D4, 6},   {8, 0, G4, 4},   {8, 4, A4, 2},   {8, 6, Bb4, 2},   {8, 8, D5, 6},
    {8, 14, C5, 2},  {9, 0, Bb4, 4},   {9, 4, G4, 4},   {9, 8, Eb5, 4},  {9, 12, D5, 2},   {9, 14, C5, 2},
    {10, 0, D5, 4},  {10, 4, C5, 2},   {10, 6, Bb4, 2}, {10, 8, A4, 4},  {10, 12, G4, 2},  {10, 14, Fs4, 2},
    {11, 0, A4, 8},  {11, 8, Fs4, 4},  {11, 12, D4, 4}, {12, 0, D5, 2},  {12, 2, D5, 2},   {12, 4, Bb4, 4},
    {12, 8, G4, 4},  {12, 12, Bb4, 4}, {13, 0, C5, 4},  {13, 4, Eb5, 4}, {13, 8, D5, 2},   {13, 10, C5, 2},
    {13, 12, G4, 4}, {14, 0, Bb4, 4},  {14, 4, G4, 4},  {14, 8, Eb4, 4}, {14, 12, Fs4, 4}, {15, 0, G4, 2},
    {15, 2, Fs4, 2}, {15, 4, Eb4, 4},  {15, 8, D4, 8},
};

// The flute opens the loop and closes it; its last breath wraps into the first bar.
const std::vector<Note> kFlute = {
    {1, 0, A4, 12},   {2, 0, Bb4, 6},  {2, 6, A4, 2},    {2, 8, G4, 8},   {3, 0, Fs4, 12},
    {16, 0, D5, 8},   {16, 8, C5, 4},  {16, 12, Bb4, 4}, {17, 0, Bb4, 8}, {17, 8, G4, 4},
    {17, 12, Eb4, 4}, {18, 0, Fs4, 8}, {18, 8, Eb4, 4},  {18, 12, D4, 4}, {19, 0, D4, 12},
};

int StartOf(int bar, int step) {
    return bar * kBarSamples + step * kSixteenthSamples;
}
double Seconds(int sixteenths) {
    return TimeOf(sixteenths * kSixteenthSamples);
}

void AddPads(StereoLoop& dry, StereoLoop& room) {
    constexpr float kPan[4] = {-0.5f, 0.5f, -0.2f, 0.2f};
    for (int bar = 0; bar < kMusicBars;) {
        int length = 1;  // a chord held over several bars is one long note
        while (bar + length < kMusicBars && kChords[bar + length] == kChords[bar]) ++length;
        for (int v = 0; v < 4; ++v) {
            Buffer note = PadNote(MidiFrequency(kChords[bar]->Notes[v]), Seconds(16 * length), 1.4);
            MixWrapped(dry, note, StartOf(bar, 0), 0.16f, kPan[v]);
            MixWrapped(room, note, StartOf(bar, 0), 0.06f, kPan[v]);
        }
        bar += length;
    }
}

// D and A under everything, breathing five times a loop; whole cycles keep it seamless.
void AddDrone(StereoLoop& dry) {
    constexpr int kTones[3] = {D2, A2, D3};
    constexpr float kGain[3] = {0.1f, 0.05f, 0.03f};
    for (int k = 0; k < 3; ++k) {
        double freq = LoopFrequency(MidiFrequency(kTones[k]), kMusicSamples);
        auto cycles = static_cast<int64_t>(std::nearbyint(freq * kMusicSamples / kRate));
        for (int64_t i = 0; i < kMusicSamples; ++i) {
            double phase = 2 * kPi * static_cast<double>((i * cycles) % kMusicSamples) / kMusicSamples;
            double breath =
                0.75 + 0.25 * std::sin(2 * kPi * static_cast<double>(i * 5 % kMusicSamples) / kMusicSamples);
            auto v = static_cast<float>(std::sin(phase) * breath) * kGain[k];
            dry.Left[static_cast<size_t>(i)] += v;
            dry.Right[static_cast<size_t>(i)] += v;
        }
    }
}

void AddMelodies(StereoLoop& dry, StereoLoop& room, StereoLoop& echo) {
    uint32_t seed = 100;
    for (const Note& n : kLute) {
        Buffer note = Pluck(MidiFrequency(n.Pitch), Seconds(n.Length), 0.9f, seed++);
        MixWrapped(dry, note, StartOf(n.Bar, n.Step), 0.7f, 0.25f);
        MixWrapped(room, note, StartOf(n.Bar, n.Step), 0.2f, 0.25f);
        MixWrapped(echo, note, StartOf(n.Bar, n.Step), 0.25f, 0.25f);
    }
    for (const Note& n : kFlute) {
        Buffer note = FluteNote(MidiFrequency(n.Pitch), Seconds(n.Length), seed++);
        MixWrapped(dry, note, StartOf(n.Bar, n.Step), 0.11f, -0.2f);
        MixWrapped(room, note, StartOf(n.Bar, n.Step), 0.08f, -0.2f);
    }
}

// Maqsum on the goblet drum: doum on 1 and 3, tek between, ghost strokes in the busy bars.
void AddPercussion(StereoLoop& dry, StereoLoop& room) {
    Noise feel(7);
    uint32_t seed = 1000;
    auto hit = [&](Buffer stroke, int bar, int step, float gain, float pan) {
        MixWrapped(dry, stroke, StartOf(bar, step), gain, pan);
        MixWrapped(room, stroke, StartOf(bar, step), gain * 0.3f, pan);
    };
    for (int bar = 2; bar < kMusicBars; ++bar) {
        bool groove = bar >= 4 && bar < 18;  // bars 5 to 18 carry the full rhythm
        bool busy = bar >= 8 && bar < 16;
        float doum = bar < 4 ? 0.5f : bar < 18 ? 0.8f : 0.7f - 0.2f * static_cast<float>(bar - 18);
        for (int step : {0, 8}) {
            float human = 0.9f + 0.2f * feel.Uniform();
            hit(Doum(doum * human, seed++), bar, step, 0.45f, 0.0f);
        }
        if (!groove) continue;
        for (int step : {2, 6, 12}) {
            float human = 0.9f + 0.2f * feel.Uniform();
            hit(Tek(0.8f * human, seed++), bar, step, 0.3f, 0.15f);
        }
        if (!busy) continue;
        for (int step : {4, 10, 14, 15}) {
            float human = 0.8f + 0.4f * feel.Uniform();
            hit(Ka(0.35f * human, seed++), bar, step, 0.3f, -0.15f);
        }
        for (int step = 2; step < 16; step += 4) hit(Shaker(0.5f, seed++), bar, step, 0.12f, 0.35f);
    }
}

}  // namespace

PcmSound MakeMusicLoop() {
    StereoLoop dry = MakeLoop(kMusicSamples), room = MakeLoop(kMusicSamples), echo = MakeLoop(kMusicSamples);
    AddPads(dry, room);
    AddDrone(dry);
    AddMelodies(dry, room, echo);
    AddPercussion(dry, room);

    Echo delay(3 * kSixteenthSamples, 0.35f);
    ProcessCircular(echo, [&](float l, float r) { return delay.Process(l, r); });
    MixWrapped(room, echo, 0.5f);
    MixWrapped(dry, echo, 1.0f);
    Reverb hall;
    ProcessCircular(room, [&](float l, float r) { return hall.Process(l, r); });
    MixWrapped(dry, room, 1.0f);

    OnePole dcLeft, dcRight;  // no offset may build up at the seam
    dcLeft.SetCutoff(20);
    dcRight.SetCutoff(20);
    ProcessCircular(dry, [&](float l, float r) {
        return std::pair{dcLeft.Highpass(l), dcRight.Highpass(r)};
    });

    NormalizeLoop(dry, 0.85f);
    return ToPcm(dry.Left, dry.Right);
}

}  // namespace sounds
