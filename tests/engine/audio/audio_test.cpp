/*
 * Checks how an AudioSource starts, holds and ends its sounds, as seen in the list that the
 * headless host keeps. Source builds an object from a few JSON settings, and Last gives the newest
 * sound in that list. The tests let time pass, or change the source or the shared Audio, and then
 * compare the source's own state with what the host was told.
 */
#include "engine/audio/audio.hpp"

#include <gmock/gmock.h>

#include "engine/audio/audio_source.hpp"
#include "engine/core/clock.hpp"
#include "support/test_engine.hpp"

namespace engine {
namespace {

class AudioTest : public testing::Test {
protected:
    AudioSource& Source(const std::string& settings) {
        return _engine.Build<AudioSource>(R"({"components": {"AudioSource": {"Settings": {)" + settings + "}}}}");
    }
    const HeadlessHost::Sound& Last() { return _engine.Host().Sounds().back(); }

    test::TestEngine _engine;
};

TEST_F(AudioTest, PlaysForTheClipsLengthOverItsPitchAlsoInAPause) {
    _engine.Use<Clock>().SetScale(0);
    AudioSource& source = Source(R"("Clip": "sound/death", "Pitch": 0.5)");
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    EXPECT_EQ(Last().Name, "death");
    ASSERT_TRUE(_engine.RunUntil([&] { return !source.IsPlaying(); }));
    // At half pitch the clip takes twice its length. The game clock stands still, so the time is
    // measured unscaled.
    EXPECT_NEAR(_engine.Use<Clock>().UnscaledTime(), 2 * source.Settings.Clip.Length, 0.02);

    source.Stop();
    EXPECT_FALSE(Last().IsStopped) << "a sound that has ended rings out";
}

TEST_F(AudioTest, ALoopLastsAsLongAsItsSourceIsActive) {
    AudioSource& source = Source(R"("Clip": "sound/hit_enemy", "Loop": true, "PlayOnAwake": true)");
    _engine.Run(5);
    EXPECT_TRUE(source.IsPlaying());
    source.GetObject().SetActive(false);
    // An inactive source starts nothing. The count of two sounds at the end proves it: one from
    // the start and one from the reactivation.
    source.Play();
    EXPECT_TRUE(Last().IsStopped);

    source.GetObject().SetActive(true);
    EXPECT_FALSE(Last().IsStopped);
    source.GetObject().Destroy();
    _engine.Step(2);
    EXPECT_TRUE(Last().IsStopped);
    EXPECT_EQ(_engine.Host().Sounds().size(), 2);
}

TEST_F(AudioTest, ListenerGroupAndPlaceReachAVoiceThatAlreadyPlays) {
    // The listener is 4 to the left of the sources, at volume 0.5. In full 3D that gives 0.5 * 1/4
    // = 0.125, heard from the right. A MaxDistance of 2 stops the falloff at 1/2, which gives
    // 0.25. The linear source is silent beyond 3, but is only half spatial, so half of its volume
    // and half of the pan remain.
    const struct {
        std::string Settings;
        VoiceSettings Heard;
    } cases[] = {
        {R"("Volume": 0.5, "PanStereo": -1)", {.Volume = 0.25f, .Pan = -1}},
        {R"("Mute": true)", {.Volume = 0}},
        {R"("MixerGroup": "Music")", {.Volume = 0.125f}},
        {R"("IgnoreListenerVolume": true)", {.Volume = 1}},
        {R"("SpatialBlend": 1)", {.Volume = 0.125f, .Pan = 1}},
        {R"("SpatialBlend": 1, "MaxDistance": 2, "Spread": 180)", {.Volume = 0.25f}},
        {R"("SpatialBlend": 0.5, "MaxDistance": 3, "RolloffMode": "Linear")", {.Volume = 0.25f, .Pan = 0.5f}},
    };
    // Built in the order of the cases, so sound i belongs to case i. The volumes and the place are
    // set only afterwards.
    for (const auto& each : cases) Source(R"("Clip": "sound/music", "PlayOnAwake": true, )" + each.Settings);

    Audio& audio = _engine.Use<Audio>();
    audio.SetListenerVolume(0.5f);
    audio.SetListenerPosition({-4, 0, 0});
    audio.SetGroupVolume("Music", 0.25f);
    _engine.Step();
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(_engine.Host().Sounds().at(i).Settings, cases[i].Heard) << cases[i].Settings;
    }
}

TEST_F(AudioTest, APausedListenerHoldsAllButThoseThatIgnoreIt) {
    _engine.Use<Audio>().SetListenerPaused(true);
    AudioSource& held = Source(R"("Clip": "sound/hit_enemy", "PlayOnAwake": true)");
    AudioSource& free = Source(R"("Clip": "sound/hit_enemy", "PlayOnAwake": true, "IgnoreListenerPause": true)");
    _engine.Run(3);
    // A held sound still counts as playing; it goes on to its end once the pause is lifted.
    EXPECT_TRUE(held.IsPlaying());
    EXPECT_FALSE(free.IsPlaying());
    _engine.Use<Audio>().SetListenerPaused(false);
    EXPECT_TRUE(_engine.RunUntil([&] { return !held.IsPlaying(); }));
}

TEST_F(AudioTest, AMissingClipNamesTheFieldAndTheFile) {
    EXPECT_THAT([&] { Source(R"("Clip": "sound/nothing")"); },
                testing::ThrowsMessage<DataError>(testing::ContainsRegex("Clip.*sound/nothing\\.ogg")));
}

}  // namespace
}  // namespace engine
