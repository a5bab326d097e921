/*
 * Tests that the settings switch sound, music and vibration and outlast a restart, and that
 * haptics are thinned out to one a frame. Start wires the services to a simulated game, and State
 * reads what that game's host really played instead of asking the settings. A second game on the
 * first one's data folder stands for the next start.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio.hpp"
#include "engine/platform/preferences.hpp"
#include "game/services/audio/music_service.hpp"
#include "game/services/setting_service.hpp"
#include "game/services/vibration_handler.hpp"
#include "game/toolkit/messenger.hpp"
#include "support/game_engine.hpp"

namespace game {
namespace {

using engine::HapticPreset;
using testing::ElementsAre;

// The settings and all that they switch, as a start of the game makes them.
struct Start {
    // The store has to be initialised before the settings are built on it. An optional lets them
    // wait for that, since plain members would be built before this body runs.
    explicit Start(test::GameEngine& game) : Game(game) {
        Store.Initialize();
        Settings.emplace(Store, game.Make<MusicService>("App/Audio"), Bus, Vibration, game);
        game.Step();
    }

    // Whether there is sound, music and vibration.
    std::array<bool, 3> State() {
        const auto& host = Game.Host();
        // State is no mere reader: it requests a haptic and ends the frame, then sees whether the
        // count has grown. The count must therefore be taken first.
        const size_t played = host.PlayedHaptics().size();
        Vibration.AddVibration(MyHapticTypes::SoftImpact);
        Vibration.LateUpdate();
        return {Game.Use<engine::Audio>().ListenerVolume() == 1,
                !host.Sounds().empty() && !host.Sounds().back().IsStopped, host.PlayedHaptics().size() > played};
    }

    test::GameEngine& Game;
    PersistentData Store{Game.Use<engine::Preferences>()};
    Messenger Bus;
    VibrationHandler Vibration{Game.Use<engine::Haptics>()};
    std::optional<SettingService> Settings;
};

TEST(Settings, StartOnAndHoldFromOneStartToTheNext) {
    test::GameEngine game;
    Start first(game);
    EXPECT_EQ(first.Settings->GetSettingSave().size(), 5u);
    EXPECT_THAT(first.State(), ElementsAre(true, true, true));
    first.Settings->SetSetting(SettingType::Music, false);
    EXPECT_THAT(first.State(), ElementsAre(true, false, true));
    first.Settings->SetSetting(SettingType::Vibration, false);
    first.Settings->SetSetting(SettingType::Volume, false);
    game.Stop();

    test::GameEngine again({.DataFolder = game.DataFolder()});
    Start second(again);
    EXPECT_THAT(second.State(), ElementsAre(false, false, false));
    second.Settings->SetSetting(SettingType::Music, true);
    EXPECT_THAT(second.State(), ElementsAre(false, true, false));
}

TEST(Vibration, PlaysOneHapticAFrameByPriority) {
    using enum MyHapticTypes;
    test::TestEngine engine;
    VibrationHandler vibration(engine.Use<engine::Haptics>());
    // Five frames give four haptics: a double request plays once, an empty frame plays nothing,
    // Heavy beats Light, and Selection beats Heavy. The last frame also shows that losers are
    // dropped, as a Heavy left over from the fourth would beat its Light.
    const std::vector<MyHapticTypes> frames[] = {
        {SoftImpact, SoftImpact}, {}, {HeavyImpact, LightImpact}, {HeavyImpact, Selection}, {LightImpact}};
    for (const auto& requests : frames) {
        for (const MyHapticTypes kind : requests) vibration.AddVibration(kind);
        vibration.LateUpdate();
    }
    EXPECT_THAT(engine.Host().PlayedHaptics(), ElementsAre(HapticPreset::SoftImpact, HapticPreset::HeavyImpact,
                                                           HapticPreset::Selection, HapticPreset::LightImpact));
}

}  // namespace
}  // namespace game
