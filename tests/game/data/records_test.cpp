/*
 * Checks how the game data's records are looked up and edited: a spell's figures are keyed by a
 * number made from action and stat, a bad id raises an exception whose text names it, and an edit
 * reaches references taken before it.
 */
#include <gmock/gmock.h>

#include "game/data/index_by.hpp"
#include "game/data/spell_stats.hpp"
#include "game/data/static_data.hpp"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::ThrowsMessage;

TEST(Records, ASpellsFiguresAreKeyedByActionAndStat) {
    const ActionStat damage{ActionType::MakeDamage, StatType::Damage, 7};
    const ActionStat stun{ActionType::Stun, StatType::Duration, 2};
    // The damage goes in first but the map runs by key, so the stun's 1000020 comes before the
    // damage's 2000090.
    EXPECT_THAT(MakeStatsMap({damage, stun}), ElementsAre(Pair(1000020, 2), Pair(2000090, 7)));
    EXPECT_THAT([&] { MakeStatsMap({stun, damage, stun}); }, ThrowsMessage<std::exception>(HasSubstr("Stun")));
}

TEST(Records, AMissingOrRepeatedIdIsNamed) {
    const GameDTO data{.EnemyList = {{.Id = EnemyId::Ent}, {.Id = EnemyId::Ent}}};
    EXPECT_THAT([&] { data.Enemy(EnemyId::Thief); }, ThrowsMessage<std::exception>(HasSubstr("Thief")));
    EXPECT_THAT([&] { IndexBy(data.EnemyList, &EnemyDTO::Id); }, ThrowsMessage<std::exception>(HasSubstr("Ent twice")));
}

TEST(Records, AnEditedRoomIsSeenByAllWhoHoldItsLevel) {
    GameDTO source;
    source.LocationsList.emplace_back().Levels.resize(2, {.RoomsList = std::vector<RoomDTO>(2)});
    StaticData data(source);
    const LevelDTO& level = data.GameDTO().LocationsList[0].Levels[1];
    data.EditRoom(level, 1).SpellId = SpellId::FireBall;
    EXPECT_EQ(level.RoomsList[1].SpellId, SpellId::FireBall);
    // A level of the source is not one that data holds, so it is refused.
    EXPECT_THROW(data.EditRoom(source.LocationsList[0].Levels[1], 1), std::invalid_argument);
}

}  // namespace
}  // namespace game
