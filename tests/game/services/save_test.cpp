/*
 * Checks what the save holds and how it survives restarts, old or broken contents and missing
 * entries. Most tests put a text into the store, start the services on it and compare the live
 * answers with the text stored afterwards. The notification and analytics tests also rely on the
 * store, since flags and event counts must carry over a restart. Reported events are read back
 * from the analytics file.
 */
#include <sstream>

#include "engine/core/files.hpp"
#include "game/data/messages.hpp"
#include "game/services/saved_services.hpp"

namespace game {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::ThrowsMessage;

class Save : public SavedServices {
protected:
    std::vector<std::string> ReportedEvents() const {
        // The file holds one JSON event per line, in the order of reporting, and keeps its lines
        // over a restart.
        std::istringstream file(engine::ReadFile(_engine.Use<engine::Analytics>().File()));
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);) lines.push_back(line);
        return lines;
    }
};

TEST_F(Save, AFirstStartWritesTheTwelveContainersAndASecondReadsThemBack) {
    const std::string first = StoredText();
    const engine::JsonDocument document = engine::JsonDocument::Parse(first, "the save");
    const engine::JsonReader root(document);
    std::string keys;
    // Joins the keys in file order, so a container that is renamed, moved or added shows up in the
    // comparison.
    for (size_t i = 0; i < root.EntryCount(); ++i) keys += root.KeyAt(i) + " ";
    EXPECT_EQ(keys,
              "CurrencyMap SettingSave LocationsMap ElementsLevels FavoriteSpellList PurchasedSpellsLevels "
              "ShowNotificationSpells UpgradedPlayerStats TutorialStepsComplete TutorialAnalyticEvents "
              "LevelStartAnalyticEvents LevelFinishAnalyticEvents ");
    EXPECT_THAT(first, HasSubstr(R"(
  "LocationsMap": {
    "First": {
      "CompletionState": 2,
      "LevelSaves": [
        {
          "CompletionState": 2,
          "CompleteDifficulty": 0,
          "DifficultyProgress": {
            "Easy": 0,
            "Normal": 0,
            "Hard": 0
          },
          "RewardStates": {
            "301": 0,
)"));

    Restart();
    // Start-up leaves a complete save alone, so an explicit save is needed to show that reading
    // and writing lose nothing and keep the order.
    Get<PersistentData>().Save();
    EXPECT_EQ(StoredText(), first);
}

TEST_F(Save, OnlyASaveThatLacksAStatIsWrittenAtStartUp) {
    const std::string complete = R"({"UpgradedPlayerStats": {"HealthPoints": 2, "ManaRegen": 1}})";
    Restart(complete);
    // The text is compact while a written save is indented, so any write would show. The absent
    // spell levels alone do not cause one.
    EXPECT_EQ(StoredText(), complete);

    // HealthPoints is missing here, which makes the start write the save. The new stat begins at
    // level 1, the saved 4 is kept, and the fireball's level is written along with them.
    Restart(R"({"UpgradedPlayerStats": {"Amount": 5, "ManaRegen": 4}})");
    EXPECT_EQ(Stored().UpgradedPlayerStats[StatType::HealthPoints], 1);
    EXPECT_EQ(Stored().UpgradedPlayerStats[StatType::ManaRegen], 4);
    EXPECT_EQ(Stored().PurchasedSpellsLevels[SpellId::FireBall], 1);
}

TEST_F(Save, AnUnreadableSaveNamesItsFileAndStaysAsItWas) {
    // In turn: broken JSON, a list instead of an object, text instead of a number, and a currency
    // that does not exist.
    for (const char* text :
         {"{ not json", "[1]", R"({"CurrencyMap": {"Soft": "many"}})", R"({"CurrencyMap": {"Pearls": 1}})"}) {
        EXPECT_THAT([&] { Restart(text); }, ThrowsMessage<engine::DataError>(HasSubstr("prefs.json"))) << text;
        // The text can still be read after the failed start because it comes from the engine's
        // store and not from the services.
        EXPECT_EQ(StoredText(), text);
    }
}

TEST_F(Save, ADebtInTheSaveIsBroughtUpToNothingAtLoad) {
    Restart(R"({"CurrencyMap": {"Soft": -500, "Hard": 7, "WaterFallRecipe": -1}})");
    CurrencyService& wallet = Get<CurrencyService>();
    EXPECT_EQ(wallet.GetResourceCount(CurrencyType::Soft), 0);
    EXPECT_EQ(wallet.GetResourceCount(CurrencyType::Hard), 7);
    EXPECT_EQ(wallet.GetResourceCount(CurrencyType::WaterFallRecipe), 0);
    // A battle's coins are the player's to spend at once.
    wallet.AddResource(CurrencyType::Soft, 60);
    EXPECT_TRUE(wallet.TrySubtractResource(CurrencyType::Soft, 60));
    wallet.AddResource(CurrencyType::Soft, 60);
    EXPECT_EQ(Stored().CurrencyMap[CurrencyType::Soft], 60);
    // The debt is gone from the store too, not just from the wallet in memory.
    EXPECT_EQ(Stored().CurrencyMap[CurrencyType::WaterFallRecipe], 0);
}

TEST_F(Save, UnreadableGameDataNamesItsFile) {
    auto& resources = _engine.Use<engine::Resources>();
    resources.Override(GameConst::GameDataFilePath, R"({"SpellsList": [{"Id": "Wish"}]})");
    // Loads by the game's own path, unlike the fixture, so that the error can name the file as
    // well as the bad value.
    EXPECT_THAT([&] { StaticData().Initialize(resources); },
                ThrowsMessage<engine::DataError>(AllOf(HasSubstr("GameData.json"), HasSubstr("Wish"))));
}

TEST_F(Save, ASpellStaysNewUntilItsFlagIsCleared) {
    Get<NotificationService>().SetNewSpellNotification(SpellId::WaterFall, true);
    Restart();
    // Fetched after the restart, because the service used above was destroyed with its locator.
    auto& notifications = Get<NotificationService>();
    EXPECT_TRUE(notifications.GetSpellNotification(SpellId::WaterFall));
    EXPECT_FALSE(notifications.GetSpellNotification(SpellId::FireBall));
    EXPECT_TRUE(notifications.GetAnySpellNotification());
    notifications.SetNewSpellNotification(SpellId::WaterFall, false);
    EXPECT_FALSE(notifications.GetSpellNotification(SpellId::WaterFall));
    EXPECT_FALSE(notifications.GetAnySpellNotification());
}

TEST_F(Save, OnlyTheFlagsOfSpellsThatTheTabOpensAreKept) {
    // A placeholder, a spell of the enemies only, and one that the game data lacks.
    Restart(R"({"ShowNotificationSpells": {"FakeSpell_1": true, "MassHealing": true, "WaterFall": false,
                                           "Firestorm": true, "FireBall": true}})");
    auto& notifications = Get<NotificationService>();
    EXPECT_FALSE(notifications.GetSpellNotification(SpellId::FakeSpell_1));
    // Clears the last flag the player can reach. Had the true flags of MassHealing or Firestorm
    // been kept, the question below would stay true with no way to clear them.
    notifications.SetNewSpellNotification(SpellId::FireBall, false);
    EXPECT_FALSE(notifications.GetAnySpellNotification());
    EXPECT_THAT(Stored().ShowNotificationSpells,
                ElementsAre(Pair(SpellId::WaterFall, false), Pair(SpellId::FireBall, false)));
}

TEST_F(Save, AnalyticsCountsEachLocationAcrossRestarts) {
    Get<Messenger>().Pub(EventAnalyticStruct{EventAnalyticType::LevelStart, "Wood", 1});
    Restart();
    Get<Messenger>().Pub(EventAnalyticStruct{EventAnalyticType::LevelStart, "Wood", 1});
    // A finish has a count of its own, so it starts at 1 although Wood has been started twice. The
    // fields after the name are the level number 0, the room 7 and the result.
    Get<Messenger>().Pub(EventAnalyticStruct{EventAnalyticType::LevelFinish, "Wood", 0, 7, true});
    Get<Messenger>().Pub(EventAnalyticStruct{EventAnalyticType::LevelStart, "Marsh", 2});
    EXPECT_THAT(ReportedEvents(),
                ElementsAre(R"({"event":"level_start","params":{"level_number":1,"level_name":"Wood","count":1}})",
                            R"({"event":"level_start","params":{"level_number":1,"level_name":"Wood","count":2}})",
                            R"({"event":"level_finish","params":{"level_number":0,"level_name":"Wood",)"
                            R"("room_number":7,"level_result":true,"count":1}})",
                            R"({"event":"level_start","params":{"level_number":2,"level_name":"Marsh","count":1}})"));
}

TEST_F(Save, AnalyticsFallsSilentOnTheFirstBossOnceItIsBeaten) {
    // The fourth and fifth steps come after the defeat and must leave no event. The final "start"
    // shows that other tutorial steps are still reported.
    for (const char* step : {ShowFirstLocationBoss, ShowFirstLocationBoss, DefeatFirstLocationBoss,
                             ShowFirstLocationBoss, DefeatFirstLocationBoss, "start"}) {
        Get<Messenger>().Pub(EventAnalyticStruct{.EventType = EventAnalyticType::TutorialEvent, .TutorialName = step});
    }
    EXPECT_THAT(ReportedEvents(), ElementsAre(HasSubstr(R"("ShowFirstLocationBoss","count":1)"),
                                              HasSubstr(R"("ShowFirstLocationBoss","count":2)"),
                                              HasSubstr(R"("DefeatFirstLocationBoss","count":1)"),
                                              R"({"event":"tutorial","params":{"step_name":"start","count":1}})"));
}

}  // namespace
}  // namespace game
