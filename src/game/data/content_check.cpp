#include "game/data/content_check.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/describe.hpp"
#include "game/data/game_const.hpp"

namespace game {
namespace {

std::string Item(std::string_view list, size_t index) {
    return fmt::format("{}[{}]", list, index);
}

// Whether an item before the one at `index` is the same by `same`.
template <class Record, class Same>
bool IsRepeated(const std::vector<Record>& items, size_t index, Same same) {
    const auto isSame = [&](const Record& other) { return same(other, items[index]); };
    return std::any_of(items.begin(), items.begin() + ptrdiff_t(index), isSame);
}

void CheckStats(const PlayerDTO& player, std::vector<ContentFault>& faults) {
    const std::vector<UpgradableStat>& rows = player.UpgradableStats;
    for (const StatType stat : GameConst::MageStats) {
        if (std::ranges::find(rows, stat, &UpgradableStat::Type) != rows.end()) continue;
        faults.push_back({"PlayerDto", "UpgradableStats", "the mage's stat " + engine::EnumName(stat) + " has no row"});
    }
    const auto sameType = [](const UpgradableStat& a, const UpgradableStat& b) { return a.Type == b.Type; };
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!IsRepeated(rows, i, sameType)) continue;
        faults.push_back({Item("PlayerDto.UpgradableStats", i), "Type",
                          "a second row is for the stat " + engine::EnumName(rows[i].Type)});
    }
}

void CheckSpell(const SpellDTO& spell, const std::string& record, std::vector<ContentFault>& faults) {
    const auto sameFigure = [](const ActionStat& a, const ActionStat& b) {
        return a.Action == b.Action && a.Type == b.Type;
    };
    for (size_t i = 0; i < spell.Stats.size(); ++i) {
        if (!IsRepeated(spell.Stats, i, sameFigure)) continue;
        const ActionStat& stat = spell.Stats[i];
        faults.push_back({Item(record + ".Stats", i), "Type",
                          fmt::format("the spell states the {} of {} twice", engine::EnumName(stat.Type),
                                      engine::EnumName(stat.Action))});
    }
}

bool HasEnemy(const GameDTO& data, EnemyId id) {
    return std::ranges::find(data.EnemyList, id, &EnemyDTO::Id) != data.EnemyList.end();
}

void CheckLevel(const LevelDTO& level, const std::string& record, std::vector<ContentFault>& faults) {
    // Every level is played at Easy, as nothing chooses another difficulty.
    if (std::ranges::find(level.DifficultyMultipliers, Difficulty::Easy, &DifficultyMultiplier::Difficulty) !=
        level.DifficultyMultipliers.end()) {
        return;
    }
    faults.push_back({record, "DifficultyMultipliers", "the level offers no Easy difficulty"});
}

void CheckRoom(const GameDTO& data, const RoomDTO& room, const std::string& record, std::vector<ContentFault>& faults) {
    // Only a battle room spawns its enemies.
    if (room.RoomType != RoomType::Battle) return;
    for (size_t i = 0; i < room.EnemiesTypes.size(); ++i) {
        const EnemyId id = room.EnemiesTypes[i];
        // Default leaves a place empty.
        if (id == EnemyId::Default) continue;
        if (!HasEnemy(data, id)) {
            faults.push_back({record, Item("EnemiesTypes", i), "there is no enemy " + engine::EnumName(id)});
        } else if (i >= size_t(GameConst::EnemyPlaces)) {
            faults.push_back({record, Item("EnemiesTypes", i),
                              fmt::format("a battle has only {} places for enemies", GameConst::EnemyPlaces)});
        }
    }
}

}  // namespace

std::vector<ContentFault> ContentFaults(const GameDTO& data) {
    std::vector<ContentFault> faults;
    CheckStats(data.PlayerDto, faults);
    // The target of the spell preview and of the first lesson's practice.
    if (!HasEnemy(data, EnemyId::BaseEnemy)) faults.push_back({"", "EnemyList", "there is no enemy BaseEnemy"});
    for (size_t i = 0; i < data.SpellsList.size(); ++i) CheckSpell(data.SpellsList[i], Item("SpellsList", i), faults);
    for (size_t i = 0; i < data.LocationsList.size(); ++i) {
        const std::vector<LevelDTO>& levels = data.LocationsList[i].Levels;
        for (size_t j = 0; j < levels.size(); ++j) {
            const std::string level = fmt::format("LocationsList[{}].Levels[{}]", i, j);
            CheckLevel(levels[j], level, faults);
            const std::vector<RoomDTO>& rooms = levels[j].RoomsList;
            for (size_t k = 0; k < rooms.size(); ++k) {
                CheckRoom(data, rooms[k], fmt::format("{}.RoomsList[{}]", level, k), faults);
            }
        }
    }
    return faults;
}

}  // namespace game
