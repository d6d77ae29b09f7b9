/*
 * Plays numbered sounds through SDL_mixer, with a channel for each sound number that it keeps for
 * good. CreateMixerSound starts SDL audio and opens the device before the object exists, and the
 * destructor takes both down again. DoLoad assigns the channel through ChannelOf; the other
 * operations index channelOf_ directly and so need a DoLoad of that number first. chunks_ and
 * balances_ grow together and are indexed by channel, not by sound number.
 */
#include "runtime/media/mixer_sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <vector>

#include "runtime/core/numbers.h"
#include "runtime/media/sdl_setup.h"

namespace rt {
namespace {

constexpr int kRate = 44100;
constexpr int kChannelStep = 16;

class MixerSound final : public SoundSystem {
  public:
    ~MixerSound() override {
        // Playback stops before the chunks are freed, and the chunks go before the device is
        // closed.
        Mix_HaltChannel(-1);
        for (Mix_Chunk* chunk : chunks_)
            if (chunk) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        Mix_Quit();
        StopSdl(SDL_INIT_AUDIO);
    }

  private:
    // The mixer channel of n, given at its first load.
    int ChannelOf(int32_t n) {
        // Numbers may come in any order: loading sound 5 first makes six entries, five of them
        // still -1, and gives it channel 0.
        if (static_cast<size_t>(n) >= channelOf_.size()) channelOf_.resize(static_cast<size_t>(n) + 1, -1);
        int& channel = channelOf_[static_cast<size_t>(n)];
        if (channel < 0) {
            channel = static_cast<int>(chunks_.size());
            chunks_.push_back(nullptr);
            balances_.push_back(0);
            // An argument of -1 only asks for the count. With 16 channels open, the 17th sound
            // raises them to 17 + 16 = 33.
            if (Mix_AllocateChannels(-1) < static_cast<int>(chunks_.size()))
                Mix_AllocateChannels(static_cast<int>(chunks_.size()) + kChannelStep);
        }
        return channel;
    }

    bool DoLoad(int32_t n, std::span<const uint8_t> file) override {
        const int channel = ChannelOf(n);
        Mix_HaltChannel(channel);
        // Taken after ChannelOf, whose push_back may move the vector's contents. The channel is
        // already halted, so the old chunk is not playing when it is freed.
        Mix_Chunk*& chunk = chunks_[static_cast<size_t>(channel)];
        if (chunk) Mix_FreeChunk(chunk);
        chunk = nullptr;
        if (file.empty()) return false;
        // The 1 makes Mix_LoadWAV_RW close rw, also when loading fails. The chunk holds decoded
        // samples, so file is needed only during this call.
        if (SDL_RWops* rw = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())))
            chunk = Mix_LoadWAV_RW(rw, 1);
        return chunk != nullptr;
    }

    void DoPlay(int32_t n, bool looping) override {
        const int channel = channelOf_[static_cast<size_t>(n)];
        // A halted channel loses its panning, so the new start sets it again before it sounds.
        Mix_HaltChannel(channel);
        ApplyBalance(channel);
        Mix_PlayChannel(channel, chunks_[static_cast<size_t>(channel)], looping ? -1 : 0);
    }

    void DoStop(int32_t n) override { Mix_HaltChannel(channelOf_[static_cast<size_t>(n)]); }

    bool DoIsPlaying(int32_t n) override { return Mix_Playing(channelOf_[static_cast<size_t>(n)]) != 0; }

    void DoSetVolume(int32_t n, int32_t volume) override {
        // Scales 0..100 to the mixer's 0..128: 50 gives 64.
        Mix_Volume(channelOf_[static_cast<size_t>(n)], Round(volume * MIX_MAX_VOLUME / 100.0));
    }

    void DoSetBalance(int32_t n, int32_t balance) override {
        const int channel = channelOf_[static_cast<size_t>(n)];
        balances_[static_cast<size_t>(channel)] = balance;
        ApplyBalance(channel);
    }

    // Only the side away from the balance gets quieter: 0 gives 255 on both, kMaxBalance gives
    // left 0 and right 255. The balance has to lie within kMaxBalance either way, or the values
    // would not fit a Uint8.
    void ApplyBalance(int channel) {
        const int32_t b = balances_[static_cast<size_t>(channel)];
        const auto left = static_cast<Uint8>(Round(255.0 * (kMaxBalance - std::max(b, 0)) / kMaxBalance));
        const auto right = static_cast<Uint8>(Round(255.0 * (kMaxBalance + std::min(b, 0)) / kMaxBalance));
        Mix_SetPanning(channel, left, right);
    }

    std::vector<int> channelOf_;      // by sound number; -1 none
    std::vector<Mix_Chunk*> chunks_;  // by channel
    std::vector<int32_t> balances_;   // by channel
};

}  // namespace

std::unique_ptr<SoundSystem> CreateMixerSound() {
    if (!StartSdl(SDL_INIT_AUDIO)) return nullptr;
    Mix_Init(MIX_INIT_MP3);
    // No MixerSound exists yet whose destructor would clean up, so the earlier steps are undone
    // here.
    if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, 1024) != 0) {
        Mix_Quit();
        StopSdl(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannelStep);
    return std::unique_ptr<SoundSystem>(new MixerSound);
}

}  // namespace rt
