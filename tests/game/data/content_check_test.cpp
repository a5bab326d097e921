#include "game/data/content_check.hpp"

#include <functional>

#include <gmock/gmock.h>

#include "engine/core/files.hpp"
#include "engine/core/json.hpp"
#include "engine/scene/resources.hpp"
#include "game/data/game_const.hpp"
#include "game/data/static_data.hpp"
#include "game/services/levels/level.hpp"
#include "support/game_engine.hpp"

namespace game {
namespace {

using testing::ThrowsMessage;

constexpr char ShippedFile[] = "assets/GameData/GameData.json";

// The rooms of the first level.
std::vector<RoomDTO>& Rooms(GameDTO& data) {
    return data.LocationsList.at(0).Levels.at(0).RoomsList;
}

TEST(ContentCheck, RefusesDataThatWouldBreakPlayAndNamesTheField) {
    using enum EnemyId;
    const GameDTO shipped = engine::FromJson<GameDTO>(engine::ReadFile(ShippedFile), ShippedFile);
    const struct {
        std::function<void(GameDTO&)> Edit;
        // Empty when the data is sound.
        std::string Error;
    } cases[] = {
        {[](GameDTO&) {}, ""},
        {[](GameDTO& data) {
             std::erase_if(data.EnemyList, [](const EnemyDTO& enemy) { return enemy.Id == Thief; });
             Rooms(data).at(0).EnemiesTypes = {Default, Thief};
         },
         "LocationsList[0].Levels[0].RoomsList[0].EnemiesTypes[1]: there is no enemy Thief"},
        {[](GameDTO& data) {
             std::erase_if(data.EnemyList, [](const EnemyDTO& enemy) { return enemy.Id == BaseEnemy; });
             for (RoomDTO& room : Rooms(data)) std::erase(room.EnemiesTypes, BaseEnemy);
         },
         "EnemyList: there is no enemy BaseEnemy"},
        {[](GameDTO& data) {
             data.LocationsList.at(1).Levels.at(0).DifficultyMultipliers.at(0).Difficulty = Difficulty::Normal;
         },
         "LocationsList[1].Levels[0].DifficultyMultipliers: the level offers no Easy difficulty"},
        {[](GameDTO& data) {
             Rooms(data).at(2).EnemiesTypes = {Default, Default, Default, Mushroom1};
         },
         "LocationsList[0].Levels[0].RoomsList[2].EnemiesTypes[3]: a battle has only 3 places for enemies"},
        // Default places past the last, and the list of a room without a battle, which is never read, ask for
        // nothing.
        {[](GameDTO& data) {
             Rooms(data).at(2).EnemiesTypes = {Mushroom1, Mushroom1, Mushroom1, Default};
             Rooms(data).at(1).EnemiesTypes = {Mushroom1, Mushroom1, Mushroom1, Vraska};
             std::erase_if(data.EnemyList, [](const EnemyDTO& enemy) { return enemy.Id == Vraska; });
         },
         ""},
        {[](GameDTO& data) {
             std::erase_if(data.PlayerDto.UpgradableStats,
                           [](const UpgradableStat& stat) { return stat.Type == StatType::ManaRegen; });
         },
         "PlayerDto.UpgradableStats: the mage's stat ManaRegen has no row"},
        {[](GameDTO& data) {
             auto& stats = data.PlayerDto.UpgradableStats;
             stats.push_back(stats.at(1));
         },
         "PlayerDto.UpgradableStats[3].Type: a second row is for the stat " +
             engine::EnumName(shipped.PlayerDto.UpgradableStats.at(1).Type)},
        {[](GameDTO& data) {
             std::vector<ActionStat>& stats = data.SpellsList.at(1).Stats;
             stats.push_back({stats.at(0).Action, stats.at(0).Type, 1});
         },
         "SpellsList[1].Stats[" + std::to_string(shipped.SpellsList.at(1).Stats.size()) +
             "].Type: the spell states the " + engine::EnumName(shipped.SpellsList.at(1).Stats.at(0).Type) + " of " +
             engine::EnumName(shipped.SpellsList.at(1).Stats.at(0).Action) + " twice"},
    };
    for (const auto& edited : cases) {
        SCOPED_TRACE(edited.Error);
        GameDTO data = shipped;
        edited.Edit(data);
        engine::Context context;
        engine::Resources resources(context, "assets", "");
        resources.Override(GameConst::GameDataFilePath, engine::ToJson(data, engine::EnumForm::Names));
        StaticData loaded;
        if (edited.Error.empty()) {
            EXPECT_NO_THROW(loaded.Initialize(resources));
        } else {
            EXPECT_THAT([&] { loaded.Initialize(resources); },
                        ThrowsMessage<engine::DataError>(std::string(ShippedFile) + ": " + edited.Error));
        }
    }
}

// The check allows a room as many enemies as the battle scene has places.
TEST(ContentCheck, TheBattleHasAPlaceForEachEnemyThatARoomMayList) {
    test::GameEngine game;
    auto& scenes = game.Use<engine::Scenes>();
    scenes.Open(GameConst::BattleScene);
    EXPECT_EQ(scenes.FindComponent<Level>()->EnemyPositions.size(), size_t(GameConst::EnemyPlaces));
}

}  // namespace
}  // namespace game
