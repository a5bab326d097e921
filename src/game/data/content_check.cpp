#include "game/data/content_check.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include <fmt/core.h>
#include <fmt/ranges.h>

#include "engine/core/describe.hpp"
#include "game/data/boon_text.hpp"
#include "game/data/game_const.hpp"

namespace game {
namespace {

// The spells that the lessons look up: the first lesson teaches FireBall and WaterBubbles in rooms that it turns into
// spell rooms, the third TemporaryHealthSpell (the tables of the core steps), and the shop lesson opens the plank of
// its spell on the spells' tab.
constexpr std::array LessonSpells{SpellId::FireBall, SpellId::WaterBubbles, SpellId::TemporaryHealthSpell,
                                  GameConst::ShopLessonSpell};
constexpr CurrencyType LessonRecipe = GameConst::ShopLessonRecipe;

std::string Item(std::string_view list, size_t index) {
    return fmt::format("{}[{}]", list, index);
}

// The first item before the one at `index` that is the same by `same`, or null.
template <class Record, class Same>
const Record* Earlier(const std::vector<Record>& items, size_t index, Same same) {
    for (size_t i = 0; i < index; ++i) {
        if (same(items[i], items[index])) return &items[i];
    }
    return nullptr;
}

// Faults at the rows whose key comes a second time: a lookup by that key finds only the first, or refuses both.
template <class Record, class Key>
void CheckOnce(const std::vector<Record>& rows, Key Record::*key, const std::string& list, std::string_view field,
               std::string_view what, std::vector<ContentFault>& faults) {
    const auto same = [key](const Record& a, const Record& b) { return a.*key == b.*key; };
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!Earlier(rows, i, same)) continue;
        faults.push_back({Item(list, i), std::string(field),
                          fmt::format("a second row is for the {} {}", what, engine::EnumName(rows[i].*key))});
    }
}

// A price, a count or a weight below 0: a payment of it is refused, a gain of it is dropped, and a draw skews.
void CheckNotNegative(float value, const std::string& record, std::string_view field, std::string_view what,
                      std::vector<ContentFault>& faults) {
    if (value >= 0) return;
    faults.push_back({record, std::string(field), fmt::format("the {} {} is below 0", what, value)});
}

// A spell that the mage may own, as the shop and the spell book count them.
bool IsPlayers(const SpellDTO& spell) {
    return spell.AvailableType != AvailableType::Enemy;
}

bool HasEnemy(const GameDTO& data, EnemyId id) {
    return std::ranges::find(data.EnemyList, id, &EnemyDTO::Id) != data.EnemyList.end();
}

// Why the mage cannot own the spell, which a room or a lesson offers; empty when it can.
std::string OwnableSpellProblem(const GameDTO& data, SpellId id) {
    const auto found = std::ranges::find_if(data.SpellsList,
                                            [id](const SpellDTO& spell) { return spell.Id == id && IsPlayers(spell); });
    if (found == data.SpellsList.end() || id == SpellId::Default) {
        return "there is no spell " + engine::EnumName(id) + " for the mage";
    }
    // A placeholder has no recipe to cast, and its plank on the spells' tab takes no tap.
    if (found->AvailableType == AvailableType::Fake) return "the spell " + engine::EnumName(id) + " is a placeholder";
    return "";
}

bool HasBoonText(const BoonRoomDTO& boons, BoonType type) {
    return std::ranges::find(boons.Boons, type, &BoonDTO::Type) != boons.Boons.end();
}

// The two figures of which a cast from runes needs one for the strength of the action, the flat one first; none for
// an action whose only figure is its duration, which has a default.
std::optional<std::pair<StatType, StatType>> StrengthFigures(ActionType action) {
    switch (action) {
        case ActionType::MakeDamage:
        case ActionType::Bomb: return std::pair(StatType::Damage, StatType::DamageMultiplier);
        case ActionType::PeriodicDamage:
        case ActionType::PeriodicDamage2: return std::pair(StatType::PeriodicDamage, StatType::DamageMultiplier);
        case ActionType::PeriodicHealing:
        case ActionType::PeriodicHealing2:
        case ActionType::TemporaryHealth: return std::pair(StatType::Amount, StatType::HealMultiplier);
        default: return std::nullopt;
    }
}

// A cast of the mage's works out the strength of each action from its flat figure, or else from the runes times its
// multiplier, and fails at every cast of a level whose action states neither.
void CheckActionFigures(const SpellDTO& spell, const std::string& record, std::vector<ContentFault>& faults) {
    const auto states = [&spell](ActionType action, StatType type) {
        return std::ranges::any_of(spell.Stats,
                                   [&](const ActionStat& stat) { return stat.Action == action && stat.Type == type; });
    };
    for (size_t i = 0; i < spell.ActionTypes.size(); ++i) {
        const ActionType action = spell.ActionTypes[i];
        const auto figures = StrengthFigures(action);
        if (!figures || states(action, figures->first) || states(action, figures->second)) continue;
        faults.push_back(
            {record, Item("ActionTypes", i),
             fmt::format("the spell states neither the {} nor the {} of {}", engine::EnumName(figures->first),
                         engine::EnumName(figures->second), engine::EnumName(action))});
    }
}

// The card fills the text of its boon as it is shown, and one with a placeholder that the card does not fill, or a
// stray brace, fails there and leaves the room stuck.
void CheckBoonText(const BoonDTO& text, const std::string& record, std::vector<ContentFault>& faults) {
    try {
        FillBoonText(text, "1", "Fire");
    } catch (const fmt::format_error& error) {
        faults.push_back(
            {record, "Description",
             fmt::format("a card of the boon {} cannot fill the text: {}", engine::EnumName(text.Type), error.what())});
    }
}

void CheckStats(const PlayerDTO& player, std::vector<ContentFault>& faults) {
    const std::vector<UpgradableStat>& rows = player.UpgradableStats;
    for (const StatType stat : GameConst::MageStats) {
        if (std::ranges::find(rows, stat, &UpgradableStat::Type) != rows.end()) continue;
        faults.push_back({"PlayerDto", "UpgradableStats", "the mage's stat " + engine::EnumName(stat) + " has no row"});
    }
    CheckOnce(rows, &UpgradableStat::Type, "PlayerDto.UpgradableStats", "Type", "stat", faults);
    // A stat upgrades even when its cost cannot be paid.
    for (size_t i = 0; i < rows.size(); ++i) {
        CheckNotNegative(rows[i].Cost, Item("PlayerDto.UpgradableStats", i), "Cost", "price", faults);
    }
}

void CheckPlayer(const PlayerDTO& player, std::vector<ContentFault>& faults) {
    // The rune slots of the pad; with none, nothing can be cast.
    if (player.MaxSpellLength < 1) {
        faults.push_back({"PlayerDto", "MaxSpellLength", "a spell has no place for a rune"});
    }
    CheckStats(player, faults);
    // The coins for each draw of a chest that finds no recipe left; below 0 they are not given.
    CheckNotNegative(float(player.NoRecipesInLootBoxCompensation), "PlayerDto", "NoRecipesInLootBoxCompensation",
                     "reward", faults);

    const std::vector<RarityCostDTO>& prices = player.RarityCostList;
    CheckOnce(prices, &RarityCostDTO::Type, "PlayerDto.RarityCostList", "Type", "rarity", faults);
    for (size_t i = 0; i < prices.size(); ++i) {
        const std::string record = Item("PlayerDto.RarityCostList", i);
        CheckNotNegative(prices[i].UnlockShardsAmount, record, "UnlockShardsAmount", "price", faults);
        CheckNotNegative(prices[i].SoftUpgradeLvlCoeff, record, "SoftUpgradeLvlCoeff", "price", faults);
        CheckNotNegative(prices[i].ShardsUpgradeLvlCoeff, record, "ShardsUpgradeLvlCoeff", "price", faults);
    }

    // The pad shows every rune, and the boons that act on a random rune draw among all of them.
    const std::vector<ElementDTO>& runes = player.MagickElementsList;
    for (const ElementType rune : {ElementType::Fire, ElementType::Water, ElementType::Air, ElementType::Earth}) {
        if (std::ranges::find(runes, rune, &ElementDTO::Id) != runes.end()) continue;
        faults.push_back({"PlayerDto", "MagickElementsList", "the rune " + engine::EnumName(rune) + " has no row"});
    }
    CheckOnce(runes, &ElementDTO::Id, "PlayerDto.MagickElementsList", "Id", "rune", faults);
    // A rune that costs less than nothing fills the mana as it is entered.
    for (size_t i = 0; i < runes.size(); ++i) {
        CheckNotNegative(runes[i].Manacost, Item("PlayerDto.MagickElementsList", i), "Manacost", "cost", faults);
    }
}

void CheckSpell(const GameDTO& data, const SpellDTO& spell, const std::string& record,
                std::vector<ContentFault>& faults) {
    const auto sameFigure = [](const ActionStat& a, const ActionStat& b) {
        return a.Action == b.Action && a.Type == b.Type;
    };
    for (size_t i = 0; i < spell.Stats.size(); ++i) {
        if (!Earlier(spell.Stats, i, sameFigure)) continue;
        const ActionStat& stat = spell.Stats[i];
        faults.push_back({Item(record + ".Stats", i), "Type",
                          fmt::format("the spell states the {} of {} twice", engine::EnumName(stat.Type),
                                      engine::EnumName(stat.Action))});
    }
    // An enemy's spell is cast without runes, bought by nobody and drawn from no chest.
    if (!IsPlayers(spell)) return;

    const std::vector<RarityCostDTO>& prices = data.PlayerDto.RarityCostList;
    if (std::ranges::find(prices, spell.Rarity, &RarityCostDTO::Type) == prices.end()) {
        faults.push_back({record, "Rarity", "there is no price row for the rarity " + engine::EnumName(spell.Rarity)});
    }
    // A recipe is entered rune by rune into the slots, so one that is empty or longer is never cast. None is no
    // rune. A placeholder spell is never owned.
    if (spell.AvailableType != AvailableType::Fake && spell.Recipe().empty()) {
        faults.push_back({record, "ElementsRecipe", "the recipe has no rune"});
    }
    const int slots = data.PlayerDto.MaxSpellLength;
    int runes = 0;
    for (size_t i = 0; i < spell.ElementsRecipe.size() && slots >= 1; ++i) {
        if (spell.ElementsRecipe[i] == ElementType::None || ++runes <= slots) continue;
        faults.push_back(
            {record, Item("ElementsRecipe", i), fmt::format("a spell has only {} places for runes", slots)});
        break;
    }
    // The spell's page shows the description of its level, a card of a spell upgrade that of its last level.
    // A placeholder spell is never opened, nor cast.
    const size_t levels = size_t(std::max(spell.MaxLevel(), 1));
    if (spell.AvailableType != AvailableType::Fake && spell.Descriptions.size() < levels) {
        faults.push_back({record, "Descriptions",
                          fmt::format("there is no description of level {}", spell.Descriptions.size() + 1)});
    }
    if (spell.AvailableType != AvailableType::Fake) CheckActionFigures(spell, record, faults);
    CheckNotNegative(spell.RecipeDropChance, record, "RecipeDropChance", "chance", faults);
}

void CheckSpells(const GameDTO& data, std::vector<ContentFault>& faults) {
    // Without one of these, its lesson fails as it offers the spell, or waits for good on a plank that is not there.
    for (const SpellId id : LessonSpells) {
        if (const std::string problem = OwnableSpellProblem(data, id); !problem.empty()) {
            faults.push_back({"", "SpellsList", problem});
        }
    }
    const std::vector<SpellDTO>& spells = data.SpellsList;
    for (size_t i = 0; i < spells.size(); ++i) {
        const std::string record = Item("SpellsList", i);
        CheckSpell(data, spells[i], record, faults);
        // An enemy may have its own version of a player's spell, but the mage has one of each.
        const auto samePlayers = [](const SpellDTO& a, const SpellDTO& b) {
            return a.Id == b.Id && IsPlayers(a) && IsPlayers(b);
        };
        if (Earlier(spells, i, samePlayers)) {
            faults.push_back({record, "Id", "a second row is for the spell " + engine::EnumName(spells[i].Id)});
        }
        // A cast is the first owned spell whose recipe the runes spell.
        const auto sameRecipe = [](const SpellDTO& a, const SpellDTO& b) {
            return IsPlayers(a) && IsPlayers(b) && !a.Recipe().empty() && a.Recipe() == b.Recipe();
        };
        if (const SpellDTO* first = Earlier(spells, i, sameRecipe)) {
            std::vector<std::string> runes;
            for (const ElementType rune : first->Recipe()) runes.push_back(engine::EnumName(rune));
            faults.push_back({record, "ElementsRecipe",
                              fmt::format("the spell {} has the recipe {} too", engine::EnumName(first->Id),
                                          fmt::join(runes, ", "))});
        }
        // Recipes unlock the first spell that is paid in them, so a second one would never be unlocked.
        const auto samePrice = [](const SpellDTO& a, const SpellDTO& b) {
            return a.PriceType == b.PriceType && IsPlayers(a) && IsPlayers(b);
        };
        if (const SpellDTO* first = Earlier(spells, i, samePrice)) {
            faults.push_back({record, "PriceType",
                              fmt::format("the spell {} is paid in {} too", engine::EnumName(first->Id),
                                          engine::EnumName(first->PriceType))});
        }
    }
}

void CheckEnemies(const GameDTO& data, std::vector<ContentFault>& faults) {
    // The target of the spell preview and of the first lesson's practice, and the first lesson's harmless enemy.
    for (const EnemyId id : {EnemyId::BaseEnemy, EnemyId::Mushroom1}) {
        if (!HasEnemy(data, id)) faults.push_back({"", "EnemyList", "there is no enemy " + engine::EnumName(id)});
    }
    const std::vector<EnemyDTO>& enemies = data.EnemyList;
    CheckOnce(enemies, &EnemyDTO::Id, "EnemyList", "Id", "enemy", faults);
    for (size_t i = 0; i < enemies.size(); ++i) {
        // The wallet refuses the coins of a kill below 0, while the battle's result counts them.
        CheckNotNegative(enemies[i].Reward, Item("EnemyList", i), "Reward", "reward", faults);
        // An enemy whose rage is full from the start strikes every blow in rage.
        if (enemies[i].MaxRage > 0) continue;
        faults.push_back({Item("EnemyList", i), "MaxRage",
                          fmt::format("a rage bar of {} is full at every blow", enemies[i].MaxRage)});
    }
}

void CheckLevel(const GameDTO& data, const LevelDTO& level, const std::string& record,
                std::vector<ContentFault>& faults) {
    // Every level is played at Easy, as nothing chooses another difficulty.
    if (std::ranges::find(level.DifficultyMultipliers, Difficulty::Easy, &DifficultyMultiplier::Difficulty) ==
        level.DifficultyMultipliers.end()) {
        faults.push_back({record, "DifficultyMultipliers", "the level offers no Easy difficulty"});
    }
    // A battle finds the first row of its difficulty.
    CheckOnce(level.DifficultyMultipliers, &DifficultyMultiplier::Difficulty, record + ".DifficultyMultipliers",
              "Difficulty", "difficulty", faults);
    if (level.RoomsList.empty()) faults.push_back({record, "RoomsList", "the level has no room"});

    const std::vector<RewardRoomDTO>& rewards = level.RewardRooms;
    const std::vector<LootBoxDTO>& chests = data.ShopDto.LootBoxesDTOs;
    const auto sameRoom = [](const RewardRoomDTO& a, const RewardRoomDTO& b) { return a.StateKey() == b.StateKey(); };
    for (size_t i = 0; i < rewards.size(); ++i) {
        const std::string reward = Item(record + ".RewardRooms", i);
        const LootBoxType chest = rewards[i].LootBoxType;
        if (std::ranges::find(chests, chest, &LootBoxDTO::LootBoxType) == chests.end()) {
            faults.push_back({reward, "LootBoxType", "there is no chest " + engine::EnumName(chest)});
        }
        // The chest of room n is earned on leaving room n - 1, and the level ends with its last room.
        if (rewards[i].Id > std::ssize(level.RoomsList)) {
            faults.push_back({reward, "Id", fmt::format("the level has only {} rooms", level.RoomsList.size())});
        }
        // Two chests of one room and difficulty share one state in the save, so the second is never given.
        if (Earlier(rewards, i, sameRoom)) {
            faults.push_back({reward, "Id",
                              fmt::format("a second chest is for the room {} at {}", rewards[i].Id,
                                          engine::EnumName(rewards[i].Difficulty))});
        }
    }
}

void CheckRoom(const GameDTO& data, const RoomDTO& room, const std::string& record, std::vector<ContentFault>& faults) {
    // The room offers the recipes of a spell that the mage can own.
    if (room.RoomType == RoomType::SpellBoon) {
        if (const std::string problem = OwnableSpellProblem(data, room.SpellId); !problem.empty()) {
            faults.push_back({record, "SpellId", problem});
        }
    }
    // Only a battle room spawns its enemies and pays for them. An enemy's coins are its own times the multiplier, and
    // a negative sum is refused by the wallet while the battle's result counts it.
    if (room.RoomType != RoomType::Battle) return;
    CheckNotNegative(room.GoldMultiplier, record, "GoldMultiplier", "multiplier", faults);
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

void CheckLocations(const GameDTO& data, std::vector<ContentFault>& faults) {
    const std::vector<LocationDTO>& locations = data.LocationsList;
    CheckOnce(locations, &LocationDTO::LocationId, "LocationsList", "LocationId", "location", faults);
    // The game starts in First, and the map and the campaign step from one location to the next by number.
    const auto isListed = [&locations](int id) {
        return std::ranges::find(locations, LocationId(id), &LocationDTO::LocationId) != locations.end();
    };
    int missing = 0;
    while (isListed(missing)) ++missing;
    if (locations.empty()) faults.push_back({"", "LocationsList", "there is no location First"});
    for (size_t i = 0; i < locations.size(); ++i) {
        if (int(locations[i].LocationId) < missing) continue;
        faults.push_back(
            {Item("LocationsList", i), "LocationId", "there is no location " + engine::EnumName(LocationId(missing))});
    }
    for (size_t i = 0; i < locations.size(); ++i) {
        const std::string location = Item("LocationsList", i);
        // Winning the location before it would enter its first level.
        if (locations[i].Levels.empty()) faults.push_back({location, "Levels", "the location has no level"});
        const std::vector<LevelDTO>& levels = locations[i].Levels;
        for (size_t j = 0; j < levels.size(); ++j) {
            const std::string level = Item(location + ".Levels", j);
            CheckLevel(data, levels[j], level, faults);
            const std::vector<RoomDTO>& rooms = levels[j].RoomsList;
            for (size_t k = 0; k < rooms.size(); ++k) CheckRoom(data, rooms[k], Item(level + ".RoomsList", k), faults);
        }
    }
}

void CheckBoons(const BoonRoomDTO& boons, std::vector<ContentFault>& faults) {
    // The card of a spell room is worded as a new recipe, and the lessons make spell rooms of any data as they play.
    if (!HasBoonText(boons, BoonType::NewRecipe)) {
        faults.push_back({"BoonRoomDto", "Boons", "there is no text for the boon NewRecipe"});
    }
    CheckOnce(boons.Boons, &BoonDTO::Type, "BoonRoomDto.Boons", "Type", "boon", faults);
    for (size_t i = 0; i < boons.Boons.size(); ++i) CheckBoonText(boons.Boons[i], Item("BoonRoomDto.Boons", i), faults);
    for (size_t i = 0; i < boons.CombineBoons.size(); ++i) {
        const CombineBoonDTO& offer = boons.CombineBoons[i];
        const std::string record = Item("BoonRoomDto.CombineBoons", i);
        // The card words each effect with the text of its kind.
        for (size_t j = 0; j < offer.BoonValues.size(); ++j) {
            const BoonType type = offer.BoonValues[j].Type;
            const std::string effect = Item(record + ".BoonValues", j);
            if (!HasBoonText(boons, type)) {
                faults.push_back({effect, "Type", "there is no text for the boon " + engine::EnumName(type)});
            }
            // The wallet refuses coins below 0.
            if (type == BoonType::SoftBonus) {
                CheckNotNegative(offer.BoonValues[j].Amount, effect, "Amount", "reward", faults);
            }
        }
        CheckNotNegative(offer.DropChancePercent, record, "DropChancePercent", "chance", faults);
        CheckNotNegative(offer.TutorialDropChancePercent, record, "TutorialDropChancePercent", "chance", faults);
    }
}

void CheckShop(const ShopDTO& shop, std::vector<ContentFault>& faults) {
    // The shop lesson points at the plank of this offer.
    if (std::ranges::find(shop.CurrencyShopDTO, LessonRecipe, &CurrencyShopDTO::CurrencyType) ==
        shop.CurrencyShopDTO.end()) {
        faults.push_back({"ShopDto", "CurrencyShopDTO", "there is no shop offer of " + engine::EnumName(LessonRecipe)});
    }
    for (size_t i = 0; i < shop.CurrencyShopDTO.size(); ++i) {
        const std::string record = Item("ShopDto.CurrencyShopDTO", i);
        // Each section of the shop shows the offers of one rarity, and no section those of another.
        const Rarity rarity = shop.CurrencyShopDTO[i].Rare;
        if (std::ranges::find(GameConst::ShopRarities, rarity) == GameConst::ShopRarities.end()) {
            faults.push_back({record, "Rare", "the shop has no section for the rarity " + engine::EnumName(rarity)});
        }
        CheckNotNegative(shop.CurrencyShopDTO[i].Count, record, "Count", "count", faults);
        CheckNotNegative(shop.CurrencyShopDTO[i].Price, record, "Price", "price", faults);
    }
    // The shop shows every chest, and its purchase opens the first of its type.
    CheckOnce(shop.LootBoxesDTOs, &LootBoxDTO::LootBoxType, "ShopDto.LootBoxesDTOs", "LootBoxType", "chest", faults);
    for (size_t i = 0; i < shop.LootBoxesDTOs.size(); ++i) {
        const std::string record = Item("ShopDto.LootBoxesDTOs", i);
        CheckNotNegative(float(shop.LootBoxesDTOs[i].RewardsCount), record, "RewardsCount", "count", faults);
        CheckNotNegative(float(shop.LootBoxesDTOs[i].PriceValue), record, "PriceValue", "price", faults);
    }
}

}  // namespace

std::vector<ContentFault> ContentFaults(const GameDTO& data) {
    std::vector<ContentFault> faults;
    CheckPlayer(data.PlayerDto, faults);
    CheckShop(data.ShopDto, faults);
    CheckSpells(data, faults);
    CheckEnemies(data, faults);
    CheckLocations(data, faults);
    CheckBoons(data.BoonRoomDto, faults);
    return faults;
}

}  // namespace game
