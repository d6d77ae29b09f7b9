// The voices of the music: each call renders one note, its tail included, as a mono buffer.
#pragma once

#include <cstdint>

#include "tools/datagen_sounds/synth.h"

namespace sounds {

double MidiFrequency(int note);

// A plucked lute string (Karplus-Strong); held is how long the note sounds before the string is damped.
Buffer Pluck(double freq, double held, float velocity, uint32_t seed);
// A warm string pad of detuned saws; it swells in and fades over release after held.
Buffer PadNote(double freq, double held, double release);
// An end-blown reed flute with breath and a vibrato that grows in.
Buffer FluteNote(double freq, double held, uint32_t seed);

// Goblet-drum strokes: the deep centre, the sharp rim and the soft ghost stroke; and a shaker.
Buffer Doum(float velocity, uint32_t seed);
Buffer Tek(float velocity, uint32_t seed);
Buffer Ka(float velocity, uint32_t seed);
Buffer Shaker(float velocity, uint32_t seed);

}  // namespace sounds
