/*
 * Plays sounds and music through the audio services on a headless host, then checks the host's log
 * of what was heard. One audio object carries both services, and the tests find log entries by
 * order of play to read their pitch, volume and stopped flag. Time passes when a test steps or
 * runs the engine, so fades and clip ends depend on those calls.
 */
#include "engine/audio/audio.hpp"

#include <gmock/gmock.h>

#include "game/services/audio/music_service.hpp"
#include "game/services/audio/sound_service.hpp"
#include "support/game_engine.hpp"

namespace game {
namespace {

class AudioTest : public testing::Test {
protected:
    void Play(const SoundData& sound, int times = 1) {
        for (int i = 0; i < times; ++i) _sounds.CreateSoundBuilder().Play(sound);
    }

    test::GameEngine _game;
    SoundService& _sounds = _game.Make<SoundService>("App/Audio");
    MusicService& _music = _sounds.GetObject().GetComponent<MusicService>();
    const SoundsHub& _hub = _game.Assets.GetSounds();
    const std::vector<engine::HeadlessHost::Sound>& _heard = _game.Host().Sounds();
};

TEST_F(AudioTest, TheThirteenthFrequentSoundStopsTheOldest) {
    Play(_hub.DeathSound(), 13);
    Play(_hub.HitEnemySound(), 13);
    ASSERT_EQ(_heard.size(), 26u);
    // Entries 0 to 12 are death sounds and 13 to 25 are hits. The thirteenth hit stops the oldest
    // hit, entry 13, while thirteen death sounds stop nothing and do not count towards the limit
    // of 12.
    for (size_t i = 0; i < _heard.size(); ++i) EXPECT_EQ(_heard[i].IsStopped, i == 13) << i;
}

TEST_F(AudioTest, EmittersAreReusedOnceTheirSoundHasEnded) {
    for (int round = 0; round < 3; ++round) {
        Play(_hub.HitEnemySound(), 4);
        // The extra 0.1 s carries the run past the end of the clip, when the emitters are given
        // back. That is why 12 sounds need just 4 child objects.
        _game.Run(_hub.HitEnemySound().Clip.Length + 0.1f);
        EXPECT_TRUE(_sounds.FrequentSoundEmitters.empty());
    }
    EXPECT_EQ(_heard.size(), 12u);
    EXPECT_EQ(_sounds.GetObject().Children().size(), 4u);
}

TEST_F(AudioTest, ARandomPitchVariesALittleAndDoesNotStickToTheEmitter) {
    for (int i = 0; i < 30; ++i) _sounds.CreateSoundBuilder().WithRandomPitch().Play(_hub.HitEnemySound());
    Play(_hub.HitEnemySound());
    for (const auto& sound : _heard) EXPECT_NEAR(sound.Settings.Pitch, 1, 0.051f);
    EXPECT_NE(_heard[0].Settings.Pitch, _heard[1].Settings.Pitch);
    EXPECT_EQ(_heard.back().Settings.Pitch, 1);
}

TEST_F(AudioTest, NothingPlaysWithoutAClipOrBetweenStopAllAndPlayAll) {
    _game.ExpectError("SoundData is null");
    Play({});
    Play(_hub.HitEnemySound(), 2);
    _sounds.StopAll();
    Play(_hub.DeathSound());
    // Two more frames would reveal a sound that was merely delayed.
    _game.Step(2);
    ASSERT_EQ(_heard.size(), 2u);
    EXPECT_TRUE(_heard[0].IsStopped && _heard[1].IsStopped);

    _sounds.PlayAll();
    Play(_hub.DeathSound());
    EXPECT_EQ(_heard.back().Name, "death");
}

TEST_F(AudioTest, MusicThatWasEnabledEarlyFadesInAndCrossFadesToTheNextTrack) {
    _music.EnableMusic(true);
    _game.Step(6);
    ASSERT_EQ(_heard.size(), 1u);
    EXPECT_TRUE(_heard[0].Settings.Loop);
    EXPECT_NEAR(_heard[0].Settings.Volume, 0.71f, 0.01f);

    // Lets the fade-in finish, so the cross-fade starts from full volume and mirrors it: 0.71 up,
    // 0.29 down.
    _game.Run(1);
    _music.Play(_hub.DeathSound().Clip);
    _game.Step(6);
    ASSERT_EQ(_heard.size(), 2u);
    EXPECT_NEAR(_heard[0].Settings.Volume, 0.29f, 0.01f);
    _game.Run(0.2f);
    EXPECT_TRUE(_heard[0].IsStopped);
    EXPECT_EQ(_heard[1].Settings.Volume, 1);
}

TEST_F(AudioTest, TheQueueWaitsWhileTheMusicIsOff) {
    _game.Step();
    _music.AddToPlaylist(_hub.DeathSound().Clip);
    _game.Run(1);
    EXPECT_TRUE(_heard.empty());
    _music.EnableMusic(true);
    _music.EnableMusic(true);
    // Enabling twice starts one track, and the queued death clip waits behind the music.
    ASSERT_EQ(_heard.size(), 1u);
    EXPECT_EQ(_heard[0].Name, "music");
}

}  // namespace
}  // namespace game
