// A small stereo room (parallel damped combs into allpasses) and a feedback echo, for the music.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace sounds {

class Reverb {
  public:
    Reverb();
    std::pair<float, float> Process(float left, float right);

  private:
    struct Comb {
        std::vector<float> Line;
        size_t At = 0;
        float Damped = 0;
        float Run(float x, float feedback, float damping);
    };
    struct Allpass {
        std::vector<float> Line;
        size_t At = 0;
        float Run(float x);
    };
    Comb combs_[2][4];
    Allpass allpasses_[2][2];
};

class Echo {
  public:
    Echo(int delaySamples, float feedback);
    std::pair<float, float> Process(float left, float right);  // the echoes only, ping-ponging

  private:
    std::vector<float> left_, right_;
    size_t at_ = 0;
    float feedback_;
};

}  // namespace sounds
