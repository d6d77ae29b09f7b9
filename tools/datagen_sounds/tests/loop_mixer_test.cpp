#include "tools/datagen_sounds/loop_mixer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tools/datagen_sounds/reverb.h"

namespace {

using namespace sounds;

TEST(LoopMixer, NoteTailsCrossingTheEndSoundAtTheStart) {
    StereoLoop loop = MakeLoop(10);
    MixWrapped(loop, {1, 2, 3, 4}, 8, 1.0f, -1.0f);  // hard left
    MixWrapped(loop, {5}, -1, 1.0f, 1.0f);           // a negative start counts back from the end
    EXPECT_FLOAT_EQ(loop.Left[8], 1);
    EXPECT_FLOAT_EQ(loop.Left[9], 2);
    EXPECT_FLOAT_EQ(loop.Left[0], 3);
    EXPECT_FLOAT_EQ(loop.Left[1], 4);
    EXPECT_NEAR(loop.Right[8], 0, 1e-6);
    EXPECT_NEAR(loop.Right[9], 5, 1e-6);
}

TEST(LoopMixer, CircularProcessingGivesTheSteadyStateOfAnEndlessLoop) {
    // The loop's last beat rings on through the reverb into its start, as it does when played over and over:
    // the circular result must equal the middle copy of three copies processed straight through.
    constexpr int kLength = 4000;
    StereoLoop loop = MakeLoop(kLength);
    for (int i = kLength - 300; i < kLength; ++i) loop.Left[static_cast<size_t>(i)] = std::sin(i * 0.3f);
    StereoLoop straight = MakeLoop(3 * kLength);
    for (int copy = 0; copy < 3; ++copy)
        for (int i = 0; i < kLength; ++i)
            straight.Left[static_cast<size_t>(copy * kLength + i)] = loop.Left[static_cast<size_t>(i)];

    Reverb circular, linear;
    ProcessCircular(loop, [&](float l, float r) { return circular.Process(l, r); });
    for (size_t i = 0; i < straight.Left.size(); ++i) {
        auto out = linear.Process(straight.Left[i], straight.Right[i]);
        straight.Left[i] = out.first;
        straight.Right[i] = out.second;
    }
    float ringAtStart = 0;
    for (int i = 0; i < kLength; ++i) {
        auto at = static_cast<size_t>(i);
        ASSERT_NEAR(loop.Left[at], straight.Left[kLength + at], 1e-4) << i;
        ASSERT_NEAR(loop.Right[at], straight.Right[kLength + at], 1e-4) << i;
        if (i < 500) ringAtStart = std::max(ringAtStart, std::fabs(loop.Left[at]));
    }
    EXPECT_GT(ringAtStart, 0.01f);  // the tail really did wrap
}

TEST(LoopMixer, EndlessTonesFillTheLoopWithWholeCycles) {
    for (double freq : {73.42, 110.0, 146.83}) {
        double tuned = LoopFrequency(freq, 1008000);
        double cycles = tuned * 1008000 / kRate;
        EXPECT_NEAR(cycles, std::nearbyint(cycles), 1e-6) << freq;
        EXPECT_NEAR(tuned, freq, 0.5 * kRate / 1008000.0) << freq;
    }
}

}  // namespace
