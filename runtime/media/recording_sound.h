// A sound system for tests: it records every call and keeps the volumes and balances, but plays nothing.
// A sound counts as loaded when its file can be read, and plays until it is stopped or Finish is called.
#pragma once

#include <string>
#include <vector>

#include "runtime/media/sound.h"

namespace rt {

class RecordingSound final : public SoundSystem {
  public:
    RecordingSound() = default;

    // "Play 3", "SetVolume 3 50", ... in call order, with the arguments as given.
    const std::vector<std::string>& Calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }
    // The sound ran to its end.
    void Finish(int32_t n);
    // How often the number really started (loaded numbers only).
    int32_t Starts(int32_t n) const;

  private:
    void Note(std::string_view op, int32_t n, int32_t value) override;
    bool DoLoad(int32_t n, std::span<const uint8_t> file) override;
    void DoPlay(int32_t n, bool looping) override;
    void DoStop(int32_t n) override;
    bool DoIsPlaying(int32_t n) override;
    void DoSetVolume(int32_t, int32_t) override {}
    void DoSetBalance(int32_t, int32_t) override {}

    struct State {
        bool playing = false;
        int32_t starts = 0;
    };
    State& At(int32_t n);

    std::vector<std::string> calls_;
    std::vector<State> states_;
};

}  // namespace rt
