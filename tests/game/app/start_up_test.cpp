#include <gmock/gmock.h>

#include "engine/core/clock.hpp"
#include "engine/core/files.hpp"
#include "engine/platform/analytics.hpp"
#include "engine/platform/exit_status.hpp"
#include "engine/platform/preferences.hpp"
#include "game/app/bootstrap.hpp"
#include "game/data/game_const.hpp"
#include "game/data/persistent_data.hpp"
#include "playtest/battle_game.hpp"
#include "support/game_engine.hpp"
#include "support/temp_folder.hpp"

namespace game {
namespace {

void StartUp(test::TestGame& game) {
    ASSERT_TRUE(game.RunUntil([&] { return game.State(); }));
}

std::string StoredSave(const test::TestGame& game) {
    return game.Use<engine::Preferences>().GetString(GameConst::PersistentKey);
}

TEST(StartUp, AFirstStartWritesTheSaveAndASecondReadsItBackUnchanged) {
    test::TestGame game;
    StartUp(game);
    const auto document = engine::JsonDocument::Parse(StoredSave(game), "save");
    const engine::JsonReader save(document);
    std::vector<std::string> keys;
    for (size_t i = 0; i < save.EntryCount(); ++i) keys.push_back(save.KeyAt(i));
    EXPECT_THAT(keys, testing::ElementsAre("CurrencyMap", "SettingSave", "LocationsMap", "ElementsLevels",
                                           "FavoriteSpellList", "PurchasedSpellsLevels", "ShowNotificationSpells",
                                           "UpgradedPlayerStats", "TutorialStepsComplete", "TutorialAnalyticEvents",
                                           "LevelStartAnalyticEvents", "LevelFinishAnalyticEvents"));
    EXPECT_EQ(save.Field("LocationsMap").Field("First").Field("CompletionState").Int(), 2);
    EXPECT_EQ(save.Field("UpgradedPlayerStats").Field("Damage").Int(), 1);

    game.Service<PersistentData>().Save();
    const std::string first = StoredSave(game);
    game.Restart();
    StartUp(game);
    EXPECT_EQ(StoredSave(game), first);
    game.Service<PersistentData>().Save();
    EXPECT_EQ(StoredSave(game), first);
    EXPECT_EQ(game.Use<engine::ExitStatus>().Code(), 0);
}

TEST(StartUp, WhatCannotBeReadIsNamedOnTheCurtainAndLeftAsItIs) {
    const struct {
        const char* Preferences;
        const char* GameData;
        const char* File;
    } cases[] = {
        {"not json {", nullptr, "prefs.json"},
        {R"({"PersistentDataSaveKey": "{\"CurrencyMap\": "})", nullptr, "prefs.json"},
        {R"({"PersistentDataSaveKey": "{\"CurrencyMap\": {\"Soft\": \"many\"}}"})", nullptr, "prefs.json"},
        {R"({"PersistentDataSaveKey": 7})", nullptr, "prefs.json"},
        {"{ }", "{\"SpellsList\": [", "GameData.json"},
    };
    for (const auto& broken : cases) {
        SCOPED_TRACE(broken.Preferences);
        const test::TempFolder folder;
        engine::ReplaceFile(folder / "prefs.json", broken.Preferences);
        test::TestGame game({.DataFolder = folder.Path()});
        if (broken.GameData) game.Use<engine::Resources>().Override(GameConst::GameDataFilePath, broken.GameData);
        game.ExpectError(broken.File);

        game.Run(2);
        EXPECT_FALSE(game.State());
        EXPECT_TRUE(game.Shows(broken.File));
        EXPECT_TRUE(game.Shows("The game could not start"));
        EXPECT_NE(game.Use<engine::ExitStatus>().Code(), 0);
        game.Stop();
        EXPECT_EQ(engine::ReadFile(folder / "prefs.json"), broken.Preferences);
    }
}

TEST(StartUp, WaitsBehindTheCurtainForAttribution) {
    test::TestGame game;
    game.Use<engine::Attribution>().SetInitialized(false);
    game.Run(2);
    EXPECT_FALSE(game.State());
    EXPECT_TRUE(game.Shows("Runewalk"));

    game.Use<engine::Attribution>().SetInitialized(true);
    StartUp(game);
    EXPECT_EQ(game.Use<engine::Clock>().TargetFrameRate(), 144);
}

// Whether the first enemy comes to harm after these taps.
bool HurtsAnEnemy(const Options& options, std::initializer_list<const char*> taps) {
    test::BattleGame game(options);
    game.StartFight();
    for (const char* control : taps) game.Click(control);
    const GameAspect& battle = *game.Battle();
    const Health& health = battle.Health.Get(battle.AliveEnemiesIt.First());
    return game.RunUntil([&] { return health.Value < health.MaxValue; }, 5);
}

bool SwingsUnbidden(const Options& options) {
    test::BattleGame game(options);
    game.StartFight();
    const GameAspect& battle = *game.Battle();
    return game.RunUntil([&] { return battle.StateOf(battle.PlayerEntity()) == StateType::MakeAttack; }, 5);
}

bool StartsInTheMenu(const Options& options) {
    test::TestGame game(options);
    StartUp(game);
    return game.State<MenuState>();
}

TEST(StartUp, EachFlagOfTheCommandLineChangesTheGame) {
    const std::pair<const char*, bool (*)(const Options&)> flags[] = {
        {"--auto-attack", SwingsUnbidden},
        {"--no-wild-magic",
         [](const Options& options) {
             return !HurtsAnEnemy(options, {"Earth", "Cast"});
         }},
        {"--auto-construct-spell",
         [](const Options& options) {
             return HurtsAnEnemy(options, {"Earth", "Earth", "Earth", "Earth"});
         }},
        {"--show-cheats",
         [](const Options& options) { return test::MenuGame(options).FindControl("OpenCheats").has_value(); }},
        {"--skip-tutorial", StartsInTheMenu},
    };
    for (const auto& [flag, hasEffect] : flags) {
        SCOPED_TRACE(flag);
        Options options;
        EXPECT_FALSE(hasEffect(options));
        const char* arguments[] = {"runewalk", flag};
        ASSERT_FALSE(ParseCommandLine(2, arguments, options));
        EXPECT_TRUE(hasEffect(options));
    }
}

TEST(EntryPoint, LoadsTheBootSceneFromAnyOtherAndNeverMakesASecondStartUpObject) {
    for (const char* firstScene : {"Elsewhere", "Preloader"}) {
        test::GameEngine game;
        game.Use<engine::Attribution>().SetInitialized(false);
        auto& resources = game.Use<engine::Resources>();
        resources.Override("scenes/Elsewhere", R"({"components": {"EntryPoint": {}}})");
        resources.Override("scenes/Preloader", R"({
            "components": {"EntryPoint": {"bootstrapPrefab": "GameData/App/Bootstrap"}},
            "children": {"Own": {"base": "GameData/App/Bootstrap"}}})");

        auto& scenes = game.Use<engine::Scenes>();
        scenes.Open(firstScene);
        game.Step(3);
        EXPECT_EQ(scenes.ActiveScene().Name(), "Preloader");
        EXPECT_EQ(scenes.ActiveScene().Children().size(), 1u);
    }
}

}  // namespace
}  // namespace game
