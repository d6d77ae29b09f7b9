/*
 * Keeps volume, balance, looping flag and loaded state for each sound number and passes calls on
 * to the Do methods of a derived class. Settings are stored even before a sound is loaded, and
 * Load hands volume and balance to the back end afterwards. Play, Stop and the setters reach the
 * back end only while a sound is loaded.
 */
#include "runtime/media/sound.h"

#include <algorithm>
#include <string>

#include "runtime/core/files.h"
#include "runtime/core/harness.h"

namespace rt {

SoundSystem::Channel* SoundSystem::Find(int32_t n, bool grow) {
    if (n < 0 || n > kMaxSoundNumber) return nullptr;
    const auto at = static_cast<size_t>(n);
    if (at >= channels_.size()) {
        if (!grow) return nullptr;
        // Growing may move the channels, so a pointer from Find is good only until the next
        // growing call. Numbers skipped on the way get default settings.
        channels_.resize(at + 1);
    }
    return &channels_[at];
}

const SoundSystem::Channel* SoundSystem::Find(int32_t n) const {
    return n >= 0 && static_cast<size_t>(n) < channels_.size() ? &channels_[static_cast<size_t>(n)] : nullptr;
}

bool SoundSystem::Load(int32_t n, std::string_view path) {
    Note("Load", n, 0);
    Channel* c = Find(n, true);
    if (!c) return false;
    // The old sound is stopped before its data is replaced; if reading or loading then fails, the
    // number ends up silent.
    if (c->loaded) DoStop(n);
    const std::optional<std::string> bytes = ReadWholeFile(path);
    c->loaded = bytes && DoLoad(n, std::span(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()));
    if (c->loaded) {
        DoSetVolume(n, c->volume);
        DoSetBalance(n, c->balance);
    }
    return c->loaded;
}

void SoundSystem::Play(int32_t n) {
    Note("Play", n, 0);
    const Channel* c = Find(n, true);
    if (!c) return;
    if (harness::Tracing())
        harness::Trace({"sound", std::to_string(n), std::to_string(c->volume), std::to_string(c->balance)});
    if (c->loaded) DoPlay(n, c->looping);
}

void SoundSystem::Stop(int32_t n) {
    Note("Stop", n, 0);
    const Channel* c = Find(n);
    if (c && c->loaded) DoStop(n);
}

bool SoundSystem::IsPlaying(int32_t n) {
    const Channel* c = Find(n);
    return c && c->loaded && DoIsPlaying(n);
}

void SoundSystem::SetVolume(int32_t n, int32_t volume) {
    Note("SetVolume", n, volume);
    Channel* c = Find(n, true);
    if (!c) return;
    // A volume of 130 is stored as 100, though Note has already seen 130.
    c->volume = std::clamp(volume, 0, kMaxVolume);
    if (c->loaded) DoSetVolume(n, c->volume);
}

void SoundSystem::SetBalance(int32_t n, int32_t balance) {
    Note("SetBalance", n, balance);
    Channel* c = Find(n, true);
    if (!c) return;
    c->balance = std::clamp(balance, -kMaxBalance, kMaxBalance);
    if (c->loaded) DoSetBalance(n, c->balance);
}

void SoundSystem::SetLooping(int32_t n, bool looping) {
    Note("SetLooping", n, looping ? 1 : 0);
    // Takes effect at the next Play, which passes the flag on.
    if (Channel* c = Find(n, true)) c->looping = looping;
}

int32_t SoundSystem::Volume(int32_t n) const {
    const Channel* c = Find(n);
    return c ? c->volume : kMaxVolume;
}

int32_t SoundSystem::Balance(int32_t n) const {
    const Channel* c = Find(n);
    return c ? c->balance : 0;
}

}  // namespace rt
