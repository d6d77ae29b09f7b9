// Numbered sounds (music, speech, effects), each on a channel of its own: playing a number restarts it, so
// one number never sounds twice at once. A number without a loaded sound stays silent.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace rt {

inline constexpr int32_t kMaxSoundNumber = 65535;
inline constexpr int32_t kMaxVolume = 100;
inline constexpr int32_t kMaxBalance = 100;  // -100 all left, 0 centre, 100 all right

class SoundSystem {
  public:
    virtual ~SoundSystem() = default;
    SoundSystem(const SoundSystem&) = delete;
    SoundSystem& operator=(const SoundSystem&) = delete;

    // A WAV or MP3 file (program path); false leaves the number silent.
    bool Load(int32_t n, std::string_view path);
    // Stops the number, rewinds it and plays it once (or looping), at its volume and balance. Every play is
    // traced as "sound N VOL BAL", silent numbers too.
    void Play(int32_t n);
    void Stop(int32_t n);
    bool IsPlaying(int32_t n);
    // Linear 0..100, kept within range; it applies at once, also to a sound that plays.
    void SetVolume(int32_t n, int32_t volume);
    // Panning -100..100, kept within range.
    void SetBalance(int32_t n, int32_t balance);
    void SetLooping(int32_t n, bool looping);
    int32_t Volume(int32_t n) const;
    int32_t Balance(int32_t n) const;

  protected:
    SoundSystem() = default;

    // Every public call that changes something reports itself here first, with its arguments as given.
    virtual void Note(std::string_view, int32_t, int32_t) {}

    virtual bool DoLoad(int32_t n, std::span<const uint8_t> file) = 0;
    virtual void DoPlay(int32_t n, bool looping) = 0;
    virtual void DoStop(int32_t n) = 0;
    virtual bool DoIsPlaying(int32_t n) = 0;
    virtual void DoSetVolume(int32_t n, int32_t volume) = 0;
    virtual void DoSetBalance(int32_t n, int32_t balance) = 0;

  private:
    struct Channel {
        bool loaded = false;
        int32_t volume = kMaxVolume;
        int32_t balance = 0;
        bool looping = false;
    };
    // The channel of n, made when asked to grow; nullptr out of range.
    Channel* Find(int32_t n, bool grow);
    const Channel* Find(int32_t n) const;

    std::vector<Channel> channels_;
};

}  // namespace rt
