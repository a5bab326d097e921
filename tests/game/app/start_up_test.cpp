#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>

#include "engine/core/clock.hpp"
#include "engine/core/files.hpp"
#include "engine/platform/analytics.hpp"
#include "engine/platform/exit_status.hpp"
#include "engine/platform/folders.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/platform/screen.hpp"
#include "engine/ui/text.hpp"
#include "game/app/bootstrap.hpp"
#include "game/app/template_check.hpp"
#include "game/data/game_const.hpp"
#include "game/data/persistent_data.hpp"
#include "game/services/screen/loading_curtain.hpp"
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

// Where the failure's panel, its heading and the lines of its reason are, in screen units.
struct FailureOnScreen {
    engine::Rect Screen, Panel, Heading, Reason;
};

FailureOnScreen FindFailure(const test::TestGame& game, std::string_view heading) {
    const auto lines = [](engine::Object& object) {
        return object.WorldBounds(object.GetComponent<engine::Text>().Lines().Bounds());
    };
    for (const engine::UiItem& text : game.Texts()) {
        if (text.Label != heading) continue;
        engine::Object& title = *text.Source;
        engine::Object& panel = *title.Parent();
        return {{engine::Vec2(0), game.Use<engine::Screen>().Size()},
                panel.WorldRect(),
                lines(title),
                lines(*panel.Find("Reason"))};
    }
    ADD_FAILURE() << "Nothing says " << heading;
    return {};
}

bool Within(const engine::Rect& inner, const engine::Rect& outer) {
    constexpr float Tolerance = 0.5f;
    return !inner.IsEmpty() && glm::all(glm::greaterThanEqual(inner.Min, outer.Min - Tolerance)) &&
           glm::all(glm::lessThanEqual(inner.Max, outer.Max + Tolerance));
}

// The save as the game keeps it, holding `json` as the text of the save.
std::string Preferences(std::string_view json) {
    std::string escaped;
    for (const char c : json) escaped += c == '"' ? std::string("\\\"") : std::string(1, c);
    return R"({"PersistentDataSaveKey": ")" + escaped + R"("})";
}

TEST(StartUp, AnyReasonFitsItsPanelBelowTheHeadingOnEveryScreenShowingWhereTheFaultIsAndTheLogHasItWhole) {
    constexpr char Heading[] = "The game could not start";
    std::string firstSave;
    {
        test::TestGame game;
        StartUp(game);
        game.Stop();
        firstSave = engine::ReadFile(game.DataFolder() + "/prefs.json");
    }
    const std::string longKey(3000, 'K'), longCoin(100000, 'C');
    std::string accented;
    for (int i = 0; i < 2000; ++i) accented += "\u00e9";
    const struct {
        const char* Name;
        std::string Preferences;
        // All of it is in the log; the curtain shows the words that say what is wrong.
        std::string Logged;
        const char* Shown;
    } cases[] = {
        {"short", "not json {", "prefs.json: not valid JSON", "not valid JSON"},
        {"a save cut off mid-way", firstSave.substr(0, firstSave.size() * 3 / 4), "missing closing quote",
         "missing closing quote"},
        {"a string never closed", Preferences(R"({"CurrencyMap": {")" + accented),
         "missing closing quote; last read: '\"" + accented + "'; expected string literal",
         "\u00e9'; expected string literal"},
        {"a long key", Preferences(R"({"LevelStartAnalyticEvents": {")" + longKey + R"(": 1e20}})"),
         "LevelStartAnalyticEvents." + longKey + ": 1e+20 is out of range", "is out of range: the field takes"},
        {"a long coin name", Preferences(R"({"CurrencyMap": {")" + longCoin + R"(": 1}})"),
         "CurrencyMap." + longCoin + ": \"" + longCoin + "\" is no CurrencyType", "is no CurrencyType"},
        // A spell is named as the favourites name it.
        {"an unknown spell", Preferences(R"({"PurchasedSpellsLevels": {"FireBal": 2}})"),
         "prefs.json: PurchasedSpellsLevels.FireBal: \"FireBal\" is no SpellId",
         "PurchasedSpellsLevels.FireBal: \"FireBal\" is no SpellId"},
        {"a long spell name", Preferences(R"({"FavoriteSpellList": [")" + longCoin + R"("]})"),
         "FavoriteSpellList[0]: \"" + longCoin + "\" is no SpellId", "is no SpellId"},
    };
    for (const auto& broken : cases) {
        SCOPED_TRACE(broken.Name);
        const test::TempFolder folder;
        engine::ReplaceFile(folder / "prefs.json", broken.Preferences);
        test::TestGame game({.DataFolder = folder.Path()});
        game.ExpectError(broken.Logged);
        ASSERT_TRUE(game.RunUntil([&] { return game.Shows(Heading); }));
        for (const engine::PixelSize size : {engine::PixelSize{360, 640}, {768, 1024}, {1170, 2532}, {1600, 900}}) {
            SCOPED_TRACE(testing::Message() << size.Width << "x" << size.Height);
            game.Resize(size);
            const FailureOnScreen failure = FindFailure(game, Heading);
            EXPECT_TRUE(Within(failure.Panel, failure.Screen));
            EXPECT_TRUE(Within(failure.Heading, failure.Panel));
            EXPECT_TRUE(Within(failure.Reason, failure.Panel));
            EXPECT_LT(failure.Reason.Max.y, failure.Heading.Min.y);
            EXPECT_TRUE(game.Shows("prefs.json: "));
            EXPECT_TRUE(game.Shows(broken.Shown));
        }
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

// The start on the copy stops for good behind the failure curtain, which names `file` and `field`, and `what`.
void ExpectRefused(const AssetsCopy& assets, const std::string& file, const std::string& field,
                   const std::string& what = "") {
    test::TestGame game({.AssetsFolder = assets.Path()});
    game.ExpectError(file);

    EXPECT_TRUE(game.RunUntil([&] { return game.Shows("The game could not start"); }));
    EXPECT_FALSE(game.State()) << "no state is entered";
    // Nothing lifts it again, not even what lifts it after a start.
    game.Service<LoadingCurtain>().Hide();
    game.Run(5);
    EXPECT_TRUE(game.Shows("The game could not start"));
    EXPECT_TRUE(game.Shows(file + ": " + field + ": "));
    EXPECT_TRUE(game.Shows(what));
    EXPECT_EQ(game.Use<engine::ExitStatus>().Code(), 1);
}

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
        ExpectRefused(assets, mistake.Named, mistake.Field);
    }
}

// A record of the game data that play looks up in a list of the table, and for which the list has no entry of
// its own, would be shown as another entry's, or not at all: the start names it instead.
TEST(StartUp, ARecordThatTheTableWouldShowByAnotherEntryStopsTheStartAndIsNamed) {
    const struct {
        const char* File;
        const char* Text;
        const char* Replacement;
        // The field of PrefabHub.json that the curtain names, and the record that it is wanted for.
        const char* Field;
        const char* Record;
    } cases[] = {
        // An enemy of a battle room, which would come in with the first entry's body.
        {"PrefabHub.json", R"({"Id": "Mushroom2", "View": "GameData/Characters/Enemies/Mushroom2"},)", "",
         "enemyPrefabs", "EnemyId Mushroom2"},
        {"PrefabHub.json", R"({"Id": "Skaven2", "View": "GameData/Characters/Enemies/Skaven2"})",
         R"({"Id": "Skaven2"})", "enemyPrefabs[12]", "EnemyId Skaven2"},
        // A spell that the mage casts at an enemy, and the plain attack of the first lesson's enemy.
        {"PrefabHub.json", R"({"Id": "FireBall", "View": "GameData/Projectiles/FireBall"},)", "", "projectiles",
         "SpellId FireBall"},
        {"PrefabHub.json", R"({"Id": "SkullBolt", "View": "GameData/Projectiles/SkullBolt"},)", "", "projectiles",
         "SpellId SkullBolt"},
        // A chest of the shop, as it is offered and as it opens.
        {"PrefabHub.json", R"("Id": "EPIC", "View": "GameData/GUI/Shop/EpicChestOffer")",
         R"("Id": "RARE", "View": "GameData/GUI/Shop/EpicChestOffer")", "lootBoxPrefabs", "LootBoxType EPIC"},
        {"PrefabHub.json", R"("Id": "EPIC", "View": "GameData/GUI/Chest/EpicChest")",
         R"("Id": "RARE", "View": "GameData/GUI/Chest/EpicChest")", "LootBoxes", "LootBoxType EPIC"},
        // The mark of a rune that an enemy of a room resists, which would be left off.
        {"PrefabHub.json", R"("Id": "Water", "Sprite": "ui/runes/water_resist")",
         R"("Id": "None", "Sprite": "ui/runes/water_resist")", "resistImages", "ElementType Water"},
        {"PrefabHub.json", R"("Id": "Damage", "Sprite": "ui/icons/stat_damage")",
         R"("Id": "Amount", "Sprite": "ui/icons/stat_damage")", "statSpites", "StatType Damage"},
        // A spell's row in the book, and its recipe; a first entry without a picture takes the lookup.
        {"PrefabHub.json", R"("spellSprites": [)", R"("spellSprites": [{"SpellId": "WaterBubbles"},)",
         "spellSprites[0]", "SpellId WaterBubbles"},
        {"PrefabHub.json", R"("spellSprites": [)", R"("spellSprites": [{"Id": "FireBallRecipe", "Sprite": ""},)",
         "spellSprites[0].Sprite", "CurrencyType FireBallRecipe"},
        // The coins of a chest that finds no recipe, where only the pictures of spells without a currency are left,
        // which stand for no currency at all.
        {"PrefabHub.json", R"({"Id": "Soft", "Sprite": "ui/icons/coin"},)", "", "spellSprites", "CurrencyType Soft"},
        {"PrefabHub.json", R"({"Id": "Soft", "Sprite": "ui/icons/coin"})", R"({"Sprite": "ui/icons/coin"})",
         "spellSprites", "CurrencyType Soft"},
        // A recipe that a lesson hands out, on the result of its level.
        {"PrefabHub.json", R"("spellFinishSprites": [)",
         R"("spellFinishSprites": [{"Id": "WaterBubblesRecipe", "Sprite": ""},)", "spellFinishSprites[0].Sprite",
         "CurrencyType WaterBubblesRecipe"},
        {"PrefabHub.json", R"("Id": "Fifth", "Sprite": "pictures/locations/fifth")",
         R"("Id": "Sixth", "Sprite": "pictures/locations/fifth")", "locationSprites", "LocationId Fifth"},
        {"PrefabHub.json", R"({"Type": "Air", "Sprite": "ui/runes/air"})",
         R"({"Type": "None", "Sprite": "ui/runes/air"})", "MagicElementSO.elementSprites", "ElementType Air"},
        // The data changes, not the table: a healing spell that now flies at an enemy has no projectile.
        {"GameData.json", "\"TargetType\": \"Self\",\n      \"ActionTypes\": [\n        \"PeriodicHealing\"",
         "\"TargetType\": \"Enemy\",\n      \"ActionTypes\": [\n        \"PeriodicHealing\"", "projectiles",
         "SpellId PeriodicHealingSpell"},
    };
    for (const auto& mistake : cases) {
        SCOPED_TRACE(std::string(mistake.Field) + " " + mistake.Record);
        const AssetsCopy assets;
        assets.Edit("GameData/" + std::string(mistake.File), mistake.Text, mistake.Replacement);
        ExpectRefused(assets, "PrefabHub.json", mistake.Field, mistake.Record);
    }
}

// What play never looks up, or where the list's fallback is meant, may be left out: an enemy that no room holds,
// the projectile of a spell that the mage casts on himself, and the colours of a spell's numbers, which turn grey.
TEST(StartUp, TheTableMayLeaveOutWhatPlayNeverLooksUp) {
    const AssetsCopy assets;
    assets.Edit("GameData/PrefabHub.json", R"({"Id": "Vraska", "View": "GameData/Characters/Enemies/Vraska"},)", "");
    assets.Edit("GameData/PrefabHub.json", R"({"Id": "MirrorSpell", "View": "GameData/Projectiles/MirrorSpell"},)", "");
    assets.Edit("GameData/PrefabHub.json", R"({"SpellId": "StoneStun", "base": "GameData/DamageColors/Earth"},)", "");
    test::TestGame game({.AssetsFolder = assets.Path()});
    StartUp(game);
    EXPECT_EQ(game.Use<engine::ExitStatus>().Code(), 0);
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

// The reading leaves megabytes free in the heaps of its threads, which the process would go on holding, for nothing,
// for as long as the game plays. It is the first check of a process that takes them from the system, so the check
// runs in a process of its own.
TEST(TemplateCheck, GivesWhatItReadWithBackToTheSystem) {
    if (!test::IsHeapGlibcs()) GTEST_SKIP() << "the check trims only the GNU C library's own heap";
    const std::string style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto check = [] {
        const size_t before = test::ResidentHeapBytes();
        TemplateCheck(engine::Folders::BesideExecutable(""), TemplateCheck::HubPath).Finish();
        const size_t after = test::ResidentHeapBytes();
        // Its threads' stacks and what the check's own component types and sprites leave behind are a few hundred
        // kilobytes.
        if (after > before + (2 << 20)) {
            std::fprintf(stderr, "%zu kB more are resident\n", (after - before) >> 10);
            std::exit(1);
        }
        std::exit(0);
    };
    EXPECT_EXIT(check(), testing::ExitedWithCode(0), "");
    GTEST_FLAG_SET(death_test_style, style);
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
