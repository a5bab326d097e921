/*
 * Mixes a real sound file and compares the result with samples decoded directly from it. The mixer
 * runs at the file's own rate, so at normal pitch an output sample matches a decoded one. The
 * tests then cover looping, voice settings, limiting and the fade on stopping.
 */
#include "engine/platform/mixer.hpp"

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/platform/folders.hpp"

namespace engine {
namespace {

class MixerTest : public testing::Test {
protected:
    MixerTest() {
        // Reads the stream to its end; after this the decoded samples are what the tests work
        // from.
        for (Vec2 sample; _stream.Read(sample);) _samples.push_back(sample);
    }

    std::vector<Vec2> Mix(size_t count) {
        std::vector<Vec2> block(count);
        _mixer.Mix(block);
        return block;
    }

    // The mixer bends only the loudest peaks, and those but a little.
    static bool IsNear(Vec2 a, Vec2 b) { return glm::distance(a, b) < (glm::length(b) < 0.8f ? 1e-4f : 0.05f); }

    const std::string _file = Folders::BesideExecutable("").Baked + "/sound/coin_collect.ogg";
    OggStream _stream{_file};
    std::vector<Vec2> _samples;
    Mixer _mixer{_stream.SampleRate()};
};

TEST_F(MixerTest, ALoopRepeatsSampleForSample) {
    _mixer.Start(_file, {.Loop = true});
    // A block is exactly one loop long, so a gap or a repeated sample at the seam would shift all
    // that follows.
    for (int round = 0; round < 3; ++round) EXPECT_TRUE(std::ranges::equal(Mix(_samples.size()), _samples, IsNear));
}

TEST_F(MixerTest, PitchVolumeAndPanShapeAVoiceThatThenEnds) {
    _mixer.Start(_file, {.Volume = 0.5f, .Pan = -1, .Pitch = 2});
    const std::vector<Vec2> mixed = Mix(_samples.size());
    for (size_t i = 0; i < mixed.size(); ++i) {
        // Pitch 2 takes every second sample, and pan -1 silences the right side. With 1000
        // samples, output 499 is sample 998 and output 500 is already silence.
        const Vec2 expected = 2 * i + 1 < _samples.size() ? _samples[2 * i] * Vec2(0.5f, 0) : Vec2(0);
        ASSERT_TRUE(IsNear(mixed[i], expected)) << i;
    }
}

TEST_F(MixerTest, ManyVoicesStayInRangeAndStopWithoutAClick) {
    std::vector<VoiceId> voices;
    // Twelve copies in step add up to far more than full volume, yet the peak must stay within 1.
    for (int i = 0; i < 12; ++i) voices.push_back(_mixer.Start(_file, {.Loop = true}));
    float peak = 0;
    for (const Vec2 sample : Mix(2000)) peak = std::max(peak, std::abs(sample.x));
    EXPECT_GT(peak, 0.9f);
    EXPECT_LE(peak, 1);

    for (const VoiceId voice : voices) _mixer.Stop(voice);
    // A stopped voice still sounds at the start of this block and has faded out by its end; the
    // block after that is exactly 0.
    const std::vector<Vec2> fading = Mix(512);
    EXPECT_NE(fading.front(), Vec2(0));
    EXPECT_TRUE(IsNear(fading.back(), Vec2(0)));
    EXPECT_EQ(Mix(512), std::vector<Vec2>(512, Vec2(0)));
}

}  // namespace
}  // namespace engine
