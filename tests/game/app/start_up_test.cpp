#include <filesystem>

#include <gmock/gmock.h>

#include "engine/core/clock.hpp"
#include "engine/core/files.hpp"
#include "engine/platform/analytics.hpp"
#include "engine/platform/exit_status.hpp"
#include "engine/platform/folders.hpp"
#include "engine/platform/preferences.hpp"
#include "game/app/bootstrap.hpp"
#include "game/app/template_check.hpp"
#include "game/data/game_const.hpp"
#include "game/data/persistent_data.hpp"
#include "playtest/battle_game.hpp"
#include "support/game_engine.hpp"
#include "support/heap.hpp"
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

// A copy of the game's assets, as a designer would edit them.
class AssetsCopy : public test::TempFolder {
public:
    AssetsCopy() {
        const std::string assets = engine::Folders::BesideExecutable("").Assets;
        for (const char* folder : {"GameData", "scenes"}) {
            std::filesystem::copy(assets + "/" + folder, *this / folder, std::filesystem::copy_options::recursive);
        }
    }

    // Replaces every `text` in the file with `replacement`.
    void Edit(const std::string& file, std::string_view text, std::string_view replacement) const {
        std::string contents = engine::ReadFile(*this / file);
        ASSERT_NE(contents.find(text), std::string::npos) << file;
        for (size_t at = 0; (at = contents.find(text, at)) != std::string::npos; at += replacement.size()) {
            contents.replace(at, text.size(), replacement);
        }
        engine::ReplaceFile(*this / file, contents);
    }
};

// What the battle or a window would meet only when it builds the template is found at the start.
TEST(StartUp, AMistakeInATemplateThatTheTableListsStopsTheStartAndIsNamed) {
    const struct {
        const char* File;
        const char* Text;
        const char* Replacement;
        // What the curtain says: the file where the mistake is written, and the field.
        const char* Named;
        const char* Field;
    } cases[] = {
        {"Characters/Enemies/Skaven2.json", "Skeletons/Characters/Skaven2", "Skeletons/Characters/Skavne2",
         "Skaven2.json", "children.Body.components.Skeleton.data"},
        {"Projectiles/FireBall.json", R"("show": "show")", R"("show": "shwo")", "FireBall.json",
         "components.ProjectileSkeletalView.show"},
        {"Projectiles/Default.json", R"("Hit")", R"("Hot")", "Default.json", "components.ProjectileView.animator"},
        {"Projectiles/Default.json", R"("Head": {"scale")", R"("Haed": {"scale")", "Default.json",
         "components.Animator.controller"},
        // A mistake in a base is named by the base.
        {"Characters/Shared/Boss.json", R"("spawn": "spawn")", R"("spawn": "spwan")", "Boss.json",
         "components.EnemySkeletalAnimator.spawn"},
        {"Characters/Shared/Creature.json", R"("animation": "idle")", R"("animation": "idel")", "Creature.json",
         "children.Body.components.Skeleton.animation"},
        {"Characters/Mage.json", R"("fs2": "fire_storm_loop")", R"("fs2": "fire_storm")", "Mage.json",
         "components.SkeletalPlayerAnimator.fs2"},
        // The table itself.
        {"PrefabHub.json", R"("Id": "Thief")", R"("Id": "Theif")", "PrefabHub.json", "enemyPrefabs[16].Id"},
        {"PrefabHub.json", R"("View": "GameData/Characters/Enemies/Thief")",
         R"("View": "GameData/Projectiles/FireBall")", "PrefabHub.json", "enemyPrefabs[16].View"},
    };
    for (const auto& mistake : cases) {
        SCOPED_TRACE(mistake.Replacement);
        const AssetsCopy assets;
        assets.Edit("GameData/" + std::string(mistake.File), mistake.Text, mistake.Replacement);
        test::TestGame game({.AssetsFolder = assets.Path()});
        game.ExpectError(mistake.Named);

        EXPECT_TRUE(game.RunUntil([&] { return game.Shows("The game could not start"); }));
        EXPECT_FALSE(game.State()) << "no state is entered";
        // Nothing lifts it again.
        game.Run(5);
        EXPECT_TRUE(game.Shows("The game could not start"));
        EXPECT_TRUE(game.Shows(std::string(mistake.Named) + ": " + mistake.Field + ": "));
        EXPECT_EQ(game.Use<engine::ExitStatus>().Code(), 1);
    }
}

// Whatever the check still holds once it has finished, the game carries for as long as it plays: it keeps only
// its mistake, which it reports as often as it is asked.
TEST(TemplateCheck, KeepsNothingButItsMistakeOnceFinished) {
    const AssetsCopy broken;
    broken.Edit("GameData/Projectiles/FireBall.json", R"("show": "show")", R"("show": "shwo")");
    const auto named = testing::HasSubstr("FireBall.json: components.ProjectileSkeletalView.show: ");
    for (const bool isBroken : {false, true}) {
        SCOPED_TRACE(isBroken ? "broken" : "sound");
        engine::Folders folders = engine::Folders::BesideExecutable("");
        if (isBroken) folders.Assets = broken.Path();
        const size_t before = test::HeapBytes();
        TemplateCheck check(folders, TemplateCheck::HubPath);
        for (int time = 0; time < 2; ++time) {
            if (isBroken) {
                EXPECT_THAT([&] { check.Finish(); }, testing::ThrowsMessage<engine::DataError>(named));
            } else {
                EXPECT_NO_THROW(check.Finish());
            }
        }
        // The reading takes megabytes, and the check's own component types and sprites a tenth of one.
        EXPECT_LT(test::HeapBytes(), before + (64 << 10));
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
