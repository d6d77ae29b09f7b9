/*
 * Simulates playback with one State per sound number, added when a hook first needs it. The hooks
 * switch the playing flag, Finish stands in for a sound's natural end, and Note builds the call
 * log separately.
 */
#include "runtime/media/recording_sound.h"

namespace rt {

RecordingSound::State& RecordingSound::At(int32_t n) {
    // The base class hands over numbers within 0..kMaxSoundNumber only.
    if (static_cast<size_t>(n) >= states_.size()) states_.resize(static_cast<size_t>(n) + 1);
    return states_[static_cast<size_t>(n)];
}

void RecordingSound::Note(std::string_view op, int32_t n, int32_t value) {
    std::string call = std::string(op) + " " + std::to_string(n);
    if (op != "Load" && op != "Play" && op != "Stop") call += " " + std::to_string(value);
    calls_.push_back(std::move(call));
}

bool RecordingSound::DoLoad(int32_t n, std::span<const uint8_t> file) {
    // A load ends playback under this number even when it then fails; the start count carries on.
    At(n).playing = false;
    return !file.empty();
}

void RecordingSound::DoPlay(int32_t n, bool) {
    State& s = At(n);
    s.playing = true;
    ++s.starts;
}

void RecordingSound::DoStop(int32_t n) {
    At(n).playing = false;
}

bool RecordingSound::DoIsPlaying(int32_t n) {
    return At(n).playing;
}

void RecordingSound::Finish(int32_t n) {
    // Tests call this directly, so the range is checked here instead of growing the table through
    // At.
    if (n >= 0 && static_cast<size_t>(n) < states_.size()) states_[static_cast<size_t>(n)].playing = false;
}

int32_t RecordingSound::Starts(int32_t n) const {
    return n >= 0 && static_cast<size_t>(n) < states_.size() ? states_[static_cast<size_t>(n)].starts : 0;
}

}  // namespace rt
