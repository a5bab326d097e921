/*
 * Holds the shipped game data to its content check, and the check to its exact words. Most tests
 * copy the shipped data, apply one edit to the copy, run ContentFaults and compare the first fault
 * with a full expected text, or expect no fault where the edited data still plays. One test sends
 * its edits through StaticData instead, as JSON laid over the shipped file, and expects the load
 * to throw. The last four tie limits in GameConst to the battle scene and the window templates
 * they stand for.
 */
#include "game/data/content_check.hpp"

#include <functional>
#include <span>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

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

// A relative path, so the tests have to run from the folder that holds assets. It is also the
// prefix that the load test expects on each message, so it has to be spelled just as the loader
// names its file.
constexpr char ShippedFile[] = "assets/GameData/GameData.json";

// The rooms of the first level.
std::vector<RoomDTO>& Rooms(GameDTO& data) {
    // The result refers into the data passed in, so edits through it change that copy. It stays
    // valid until LocationsList or Levels of the first location is resized. A missing location or
    // level throws from at() instead of reading past the end.
    return data.LocationsList.at(0).Levels.at(0).RoomsList;
}

// The index of the first record whose field holds the value.
template <class Record, class Field>
size_t IndexOf(const std::vector<Record>& records, Field Record::*field, const Field& value) {
    // The member pointer serves as the projection, so records are compared by that one field.
    // Where several records hold the value the first wins, and callers count on it: the id
    // FireBall is on two rows, and the mage's row comes before the enemies'.
    const auto found = std::ranges::find(records, value, field);
    // Throwing keeps a renamed or removed record from turning into an index one past the end,
    // which would otherwise end up inside an expected path and read like a fault of the check.
    if (found == records.end()) throw std::out_of_range("The shipped data has no such record");
    // The iterator difference is signed; past the check above it is at least 0, so the cast to an
    // unsigned index loses nothing.
    return size_t(found - records.begin());
}

// Takes one figure out of the spell's list.
void DropFigure(SpellDTO& spell, ActionType action, StatType type) {
    // Both the action and the type have to match, as a spell may state the same type for several
    // actions. If nothing matches, nothing is removed and no error is raised; the case then fails
    // later, because the fault it expects does not come.
    std::erase_if(spell.Stats, [&](const ActionStat& stat) { return stat.Action == action && stat.Type == type; });
}

// The first fault that the check finds in the shipped data after each edit, or none.
struct EditCase {
    // A std::function and not a plain function pointer, as some edits capture indexes or helper
    // lambdas by reference. Those captures are locals of the test, which outlive the run over its
    // cases.
    std::function<void(GameDTO&)> Edit;
    // Empty when the data is sound.
    std::string Error;
};

// Runs the cases one after another, each on its own copy of the shipped data. It compares the
// first fault alone where one is expected, so a case may cause further faults behind it, and the
// order in which ContentFaults reports is part of what is pinned here.
void ExpectFirstFaults(std::span<const EditCase> cases) {
    // Parsed once per call and then only copied, which spares a read and a parse of the whole file
    // for each case.
    const GameDTO shipped = engine::FromJson<GameDTO>(engine::ReadFile(ShippedFile), ShippedFile);
    for (const EditCase& edited : cases) {
        // The cases share one loop, so the line of a failure does not tell which one failed; the
        // trace adds the expected text to the failure's output. For a sound case that text is
        // blank, and the printed faults have to tell the story.
        SCOPED_TRACE(edited.Error);
        // A fresh copy for each case, so that a row erased by one edit is back for the next, and
        // indexes taken from the shipped data hold at the start of each edit.
        GameDTO data = shipped;
        edited.Edit(data);
        // The check hands back all its findings as a list and does not throw, which is what lets a
        // sound case print each unexpected fault. The load test further down covers the path that
        // throws.
        const std::vector<ContentFault> faults = ContentFaults(data);
        // An empty expectation is a claim of its own: the edited data must pass whole. It pins the
        // near side of a rule, so that the check does not grow stricter than play needs.
        if (edited.Error.empty()) {
            // All of them, where sound data is refused.
            EXPECT_THAT(faults, testing::IsEmpty());
        } else {
            // The emptiness test has to come first, as faults[0] of an empty vector is undefined.
            // Both branches become a std::string, so a missing fault is shown as "no fault" beside
            // the text that was due. Path() is compared here without the record names that the
            // load adds in brackets.
            EXPECT_EQ(faults.empty() ? "no fault" : faults[0].Path() + ": " + faults[0].Problem, edited.Error);
        }
    }
}

TEST(ContentCheck, RefusesDataThatWouldBreakPlayAndNamesTheField) {
    using enum EnemyId;
    // Read here as well as in ExpectFirstFaults, because the expected texts are built from the
    // unedited data: sizes, enum names and indexes are looked up before an edit moves or removes a
    // row.
    const GameDTO shipped = engine::FromJson<GameDTO>(engine::ReadFile(ShippedFile), ShippedFile);
    // A spell that no lesson casts.
    const size_t gust = IndexOf(shipped.SpellsList, &SpellDTO::Id, SpellId::DispelDebuff);
    // Building the array builds the expected texts but runs no edit; those run later, inside
    // ExpectFirstFaults. The first case edits nothing and so demands that the shipped data itself
    // is sound, without which the other cases would prove little.
    const EditCase cases[] = {
        {[](GameDTO&) {}, ""},
        {[](GameDTO& data) {
             // Room 10 of this level lists Thief too, so erasing the row leaves more than one
             // dangling reference. Naming Thief in room 0 as well makes that room the first to be
             // reported. It stands in the second place, hence EnemiesTypes[1]; the Default before
             // it asks for no row.
             std::erase_if(data.EnemyList, [](const EnemyDTO& enemy) { return enemy.Id == Thief; });
             Rooms(data).at(0).EnemiesTypes = {Default, Thief};
         },
         "LocationsList[0].Levels[0].RoomsList[0].EnemiesTypes[1]: there is no enemy Thief"},
        {[](GameDTO& data) {
             // The row goes together with its mentions in the first level's rooms, so the fault
             // cannot be blamed on one of those rooms. It is put on the list as a whole, since
             // there is no row left to point at.
             std::erase_if(data.EnemyList, [](const EnemyDTO& enemy) { return enemy.Id == BaseEnemy; });
             for (RoomDTO& room : Rooms(data)) std::erase(room.EnemiesTypes, BaseEnemy);
         },
         "EnemyList: there is no enemy BaseEnemy"},
        {[](GameDTO& data) {
             // The row is relabelled and not erased, so the list is not empty and still offers no
             // Easy. That separates a level without this one difficulty from a level without any
             // rows.
             data.LocationsList.at(1).Levels.at(0).DifficultyMultipliers.at(0).Difficulty = Difficulty::Normal;
         },
         "LocationsList[1].Levels[0].DifficultyMultipliers: the level offers no Easy difficulty"},
        {[](GameDTO& data) {
             // Places count from 0, so three places are the indexes 0 to 2 and the Mushroom1 at
             // index 3 is the first without one. The three Defaults before it do not make room for
             // it: what counts is the position, not the number of enemies.
             Rooms(data).at(2).EnemiesTypes = {Default, Default, Default, Mushroom1};
         },
         "LocationsList[0].Levels[0].RoomsList[2].EnemiesTypes[3]: a battle has only 3 places for enemies"},
        // Default places past the last, and the list of a room without a battle, which is never read, ask for
        // nothing.
        {[](GameDTO& data) {
             // The mirror of the case before: here the three real enemies fill the three places,
             // and the fourth entry is Default, which brings nobody in.
             Rooms(data).at(2).EnemiesTypes = {Mushroom1, Mushroom1, Mushroom1, Default};
             // This list would break two rules if it were read: Vraska stands past the last place,
             // and her row is erased on the next line. Room 1 is no battle, so neither may be
             // reported.
             Rooms(data).at(1).EnemiesTypes = {Mushroom1, Mushroom1, Mushroom1, Vraska};
             std::erase_if(data.EnemyList, [](const EnemyDTO& enemy) { return enemy.Id == Vraska; });
         },
         ""},
        {[](GameDTO& data) {
             // The fault names the list and not a row, because the row it misses is the one that
             // is gone. The check looks for the stat by its type, so it is the type that has to be
             // present, wherever the row stands.
             std::erase_if(data.PlayerDto.UpgradableStats,
                           [](const UpgradableStat& stat) { return stat.Type == StatType::ManaRegen; });
         },
         "PlayerDto.UpgradableStats: the mage's stat ManaRegen has no row"},
        {[](GameDTO& data) {
             auto& stats = data.PlayerDto.UpgradableStats;
             // Appending an element of the same vector is allowed by the standard, even when the
             // vector has to grow. The copy lands at index 3 behind the three shipped rows, and it
             // is this later row that the fault names, not the first one.
             stats.push_back(stats.at(1));
         },
         "PlayerDto.UpgradableStats[3].Type: a second row is for the stat " +
             engine::EnumName(shipped.PlayerDto.UpgradableStats.at(1).Type)},
        {[](GameDTO& data) {
             std::vector<ActionStat>& stats = data.SpellsList.at(1).Stats;
             // The new figure repeats the action and the type of the first and takes 1 as its
             // value. As it is appended, its index equals the shipped size of the list, which is
             // how the expected path is built.
             stats.push_back({stats.at(0).Action, stats.at(0).Type, 1});
         },
         "SpellsList[1].Stats[" + std::to_string(shipped.SpellsList.at(1).Stats.size()) +
             "].Type: the spell states the " + engine::EnumName(shipped.SpellsList.at(1).Stats.at(0).Type) + " of " +
             engine::EnumName(shipped.SpellsList.at(1).Stats.at(0).Action) + " twice"},
        // Each of these would have misled the game later, with nothing to say which field.
        {[](GameDTO& data) { data.LocationsList.at(1).Levels.clear(); },
         "LocationsList[1].Levels: the location has no level"},
        {[](GameDTO& data) { data.LocationsList.at(2).Levels.at(0).RoomsList.clear(); },
         "LocationsList[2].Levels[0].RoomsList: the level has no room"},
        {[&](GameDTO& data) {
             // The count and the index differ on purpose. None is skipped in counting, so Fire,
             // Fire, Water, Air make 4 runes, yet the path gives the place in the list as written:
             // Air, the first rune over the limit of 3, stands at index 4.
             data.SpellsList.at(gust).ElementsRecipe = {ElementType::Fire, ElementType::None, ElementType::Fire,
                                                        ElementType::Water, ElementType::Air};
         },
         "SpellsList[" + std::to_string(gust) +
             "].ElementsRecipe[4]: the recipe of DispelDebuff has 4 runes, and MaxSpellLength is 3"},
        // None is no rune.
        {[&](GameDTO& data) {
             // Five entries, but only Fire, Earth and Water are runes, which makes exactly the 3
             // that MaxSpellLength allows. A check that went by the length of the list would
             // refuse this recipe.
             data.SpellsList.at(gust).ElementsRecipe = {ElementType::None, ElementType::Fire, ElementType::Earth,
                                                        ElementType::None, ElementType::Water};
         },
         ""},
        {[](GameDTO& data) { data.ShopDto.CurrencyShopDTO.at(1).Count = -1; },
         "ShopDto.CurrencyShopDTO[1].Count: -1 is out of range: the field takes a whole number from 1 to 1000000, as a "
         "purchase gives so many recipes, and at 0 it gives nothing"},
        {[](GameDTO& data) { data.ShopDto.CurrencyShopDTO.at(0).Price = -60; },
         "ShopDto.CurrencyShopDTO[0].Price: -60 is out of range: the field takes a whole number from 0 to 1000000, as "
         "the wallet refuses coins below 0"},
        {[](GameDTO& data) { data.ShopDto.LootBoxesDTOs.at(1).RewardsCount = -5; },
         "ShopDto.LootBoxesDTOs[1].RewardsCount: -5 is out of range: the field takes 1 to 6, as a chest gives so many "
         "recipes, and at 0 it gives nothing"},
        {[](GameDTO& data) { data.ShopDto.LootBoxesDTOs.at(0).PriceValue = -1; },
         "ShopDto.LootBoxesDTOs[0].PriceValue: -1 is out of range: the field takes 0 to 1000000, as the wallet refuses "
         "coins below 0"},
        {[](GameDTO& data) { data.EnemyList.at(2).MaxRage = 0; },
         "EnemyList[2].MaxRage: 0 is out of range: the field takes more than 0, up to 1000000, as the rage bar divides "
         "by it, and at 0 every blow is a rage blow"},
        {[](GameDTO& data) {
             // Room 2 of the first level fights with Mushroom1 alone, so clearing the name from
             // the rooms leaves it a battle with nobody in it, which is a fault too. The missing
             // enemy has to be reported ahead of that one.
             std::erase_if(data.EnemyList, [](const EnemyDTO& enemy) { return enemy.Id == Mushroom1; });
             for (LocationDTO& location : data.LocationsList) {
                 // Clearing the room lists makes sure that the fault does not hang on a room's
                 // reference: the enemy is needed even when no first level of any location names
                 // it.
                 for (RoomDTO& room : location.Levels.at(0).RoomsList) std::erase(room.EnemiesTypes, Mushroom1);
             }
         },
         "EnemyList: there is no enemy Mushroom1"},
        {[](GameDTO& data) {
             // The price row is what is missing, but the fault is put on the spell that needs it.
             // Of all Legendary spells it is the first in the list, the same one that IndexOf
             // returns for the expected path.
             std::erase_if(data.PlayerDto.RarityCostList,
                           [](const RarityCostDTO& price) { return price.Type == Rarity::Legendary; });
         },
         "SpellsList[" + std::to_string(IndexOf(shipped.SpellsList, &SpellDTO::Rarity, Rarity::Legendary)) +
             "].Rarity: there is no price row for the rarity Legendary"},
        {[](GameDTO& data) {
             // As with the price rows, the fault lands on the user of the text and not on the list
             // of texts. Giant Gold Pile is the first offer to give SoftBonus; Gold Pile gives it
             // too but stands later in the list.
             std::erase_if(data.BoonRoomDto.Boons,
                           [](const BoonDTO& text) { return text.Type == BoonType::SoftBonus; });
         },
         "BoonRoomDto.CombineBoons[" +
             std::to_string(
                 IndexOf(shipped.BoonRoomDto.CombineBoons, &CombineBoonDTO::Name, std::string("Giant Gold Pile"))) +
             "].BoonValues[0].Type: there is no text for the boon SoftBonus"},
        {[](GameDTO& data) { Rooms(data).at(1).RoomType = RoomType::SpellBoon; },
         "LocationsList[0].Levels[0].RoomsList[1].SpellId: there is no spell Default for the mage"},
        // The enemies' own version of a spell is no offer for the mage.
        {[](GameDTO& data) {
             // The room type has to change together with the spell, as SpellId is looked at for a
             // spell room. MassHealing does exist as a row, so the message differs from that of an
             // unknown spell.
             Rooms(data).at(3).RoomType = RoomType::SpellBoon;
             Rooms(data).at(3).SpellId = SpellId::MassHealing;
         },
         "LocationsList[0].Levels[0].RoomsList[3].SpellId: the spell MassHealing is only the enemies'"},
        {[](GameDTO& data) {
             // A placeholder row also exists under its id, so finding the id is not enough for a
             // room's offer: the row has to be one that the mage can really learn.
             Rooms(data).at(1).RoomType = RoomType::SpellBoon;
             Rooms(data).at(1).SpellId = SpellId::FakeSpell_2;
         },
         "LocationsList[0].Levels[0].RoomsList[1].SpellId: the spell FakeSpell_2 is a placeholder"},
        // The lessons make spell rooms of data that has none.
        {[](GameDTO& data) {
             // With the text gone, a spell room in the data would be one reason to need it; the
             // loops below take that reason away, so what remains is the need of the lessons.
             std::erase_if(data.BoonRoomDto.Boons,
                           [](const BoonDTO& text) { return text.Type == BoonType::NewRecipe; });
             for (LocationDTO& location : data.LocationsList) {
                 for (LevelDTO& level : location.Levels) {
                     for (RoomDTO& room : level.RoomsList) {
                         // The spell rooms are turned into plain boon rooms and not erased, which
                         // keeps the number of rooms and the indexes of the others as they were.
                         if (room.RoomType == RoomType::SpellBoon) room.RoomType = RoomType::Boon;
                     }
                 }
             }
         },
         "BoonRoomDto.Boons: there is no text for the boon NewRecipe"},
        // What the lessons teach, cast, sell and show; the enemies' own FireBall is no spell of the mage's.
        {[](GameDTO& data) {
             // Two rows carry the id FireBall, one for the mage and one for the enemies, so the id
             // alone does not pick a row. Without the second condition both would go, and the
             // fault would be that of a missing spell instead of one that is only the enemies'.
             std::erase_if(data.SpellsList, [](const SpellDTO& spell) {
                 return spell.Id == SpellId::FireBall && spell.AvailableType != AvailableType::Enemy;
             });
         },
         // The row of the enemies' FireBall, which has moved up by the one taken out.
         "SpellsList[" +
             std::to_string(IndexOf(shipped.SpellsList, &SpellDTO::AvailableType, AvailableType::Enemy) - 1) +
             "].AvailableType: the spell FireBall is only the enemies', and TutorialCoreStep_1 teaches it"},
        {[](GameDTO& data) {
             // WaterBubbles has no second row to fall back on, so after this no row has the id,
             // and the fault is placed on the list. Compare FireBall above, where a row of the
             // wrong side is left and gets named by its index.
             std::erase_if(data.SpellsList, [](const SpellDTO& spell) { return spell.Id == SpellId::WaterBubbles; });
         },
         "SpellsList: there is no spell WaterBubbles for the mage, and TutorialCoreStep_1 teaches it"},
        {[](GameDTO& data) {
             // The row stays and only its kind changes, so the fault can point at the very field
             // that is wrong. The lookup runs on the edited copy, but no row was moved, so it
             // gives the same index as in the shipped data.
             data.SpellsList.at(IndexOf(data.SpellsList, &SpellDTO::Id, SpellId::TemporaryHealthSpell)).AvailableType =
                 AvailableType::Fake;
         },
         "SpellsList[" + std::to_string(IndexOf(shipped.SpellsList, &SpellDTO::Id, SpellId::TemporaryHealthSpell)) +
             "].AvailableType: the spell TemporaryHealthSpell is a placeholder, and TutorialCoreStep_3 teaches it"},
        {[](GameDTO& data) {
             // Two lessons need this spell, and both are named in a single fault. The order of the
             // two is part of the compared text.
             std::erase_if(data.SpellsList,
                           [](const SpellDTO& spell) { return spell.Id == SpellId::PeriodicHealingSpell; });
         },
         "SpellsList: there is no spell PeriodicHealingSpell for the mage, and TutorialMetaStep_4 opens its page, and "
         "TutorialCoreStep_5 has it cast"},
        {[](GameDTO& data) {
             // The offer is found by its CurrencyType, not by its place, so reordering the shop
             // does not break the case. With the offer gone there is no index to name, and the
             // fault points at the list.
             std::erase_if(data.ShopDto.CurrencyShopDTO, [](const CurrencyShopDTO& offer) {
                 return offer.CurrencyType == CurrencyType::SelfHealingRecipe;
             });
         },
         "ShopDto.CurrencyShopDTO: there is no shop offer of SelfHealingRecipe"},
        // The shop has a section for each rarity, and an offer of none is shown nowhere.
        {[](GameDTO& data) { data.ShopDto.CurrencyShopDTO.at(2).Rare = Rarity(0); },
         "ShopDto.CurrencyShopDTO[2].Rare: 0 is none of the members of Rarity: Common, Rare, Epic, Legendary"},
        // A text that its card does not fill: a placeholder past its values, or a stray brace.
        {[](GameDTO& data) { data.BoonRoomDto.Boons.at(0).Description = "Restore {1}% health"; },
         "BoonRoomDto.Boons[0].Description: a card of the boon " +
             engine::EnumName(shipped.BoonRoomDto.Boons.at(0).Type) +
             " cannot fill the text: it fills {0} with the amount, and nothing else; write {{ and }} for a brace"},
        {[](GameDTO& data) {
             // This boon fills {0} with the rune itself and has no second value, so {1} asks for
             // something the card does not have. The kind of boon decides which placeholders are
             // allowed; the rune cost boon below may use both.
             data.BoonRoomDto.Boons.at(IndexOf(data.BoonRoomDto.Boons, &BoonDTO::Type, BoonType::BlockRandomRune))
                 .Description = "The {0}rune is sealed for {1}";
         },
         "BoonRoomDto.Boons[" +
             std::to_string(IndexOf(shipped.BoonRoomDto.Boons, &BoonDTO::Type, BoonType::BlockRandomRune)) +
             "].Description: a card of the boon BlockRandomRune cannot fill the text: it fills {0} with the rune, and "
             "nothing else; write {{ and }} for a brace"},
        {[](GameDTO& data) { data.BoonRoomDto.Boons.at(1).Description = "Take {0} coins {"; },
         "BoonRoomDto.Boons[1].Description: a card of the boon " +
             engine::EnumName(shipped.BoonRoomDto.Boons.at(1).Type) +
             " cannot fill the text: it fills {0} with the amount, and nothing else; write {{ and }} for a brace"},
        // A rune boon fills both, and the card of a spell shows its text as written.
        {[](GameDTO& data) {
             // Both placeholders appear, in reverse order and one of them twice. A text may
             // therefore use its values in any order and repeat them; what it may not do is ask
             // for one that does not exist.
             data.BoonRoomDto.Boons
                 .at(IndexOf(data.BoonRoomDto.Boons, &BoonDTO::Type, BoonType::RandomRuneCostIncrease))
                 .Description = "{1} costs {0} more, {1}!";
             // Neither {a} nor the open brace would survive formatting, but the text of this card
             // is never formatted, so braces in it are plain characters.
             data.BoonRoomDto.Boons.at(IndexOf(data.BoonRoomDto.Boons, &BoonDTO::Type, BoonType::NewRecipe))
                 .Description = "Learn {a} recipe {";
             data.BoonRoomDto.Boons.at(IndexOf(data.BoonRoomDto.Boons, &BoonDTO::Type, BoonType::SpellUpgrade))
                 .Description = "Raise {1} spell";
         },
         ""},
        // A cast from runes needs the flat figure of each action's strength, or else its multiplier.
        {[](GameDTO& data) { DropFigure(data.SpellsList.at(0), ActionType::MakeDamage, StatType::DamageMultiplier); },
         "SpellsList[0].ActionTypes[0]: the spell states neither the Damage nor the DamageMultiplier of MakeDamage"},
        {[](GameDTO& data) {
             // The message lists PeriodicDamage and not Damage as the flat figure: which flat
             // figure counts depends on the action. PeriodicDamage2 is the third action of the
             // spell, so the fault names ActionTypes[2], although what is missing is an entry in
             // Stats.
             DropFigure(data.SpellsList.at(0), ActionType::PeriodicDamage2, StatType::DamageMultiplier);
         },
         "SpellsList[0].ActionTypes[2]: the spell states neither the PeriodicDamage nor the DamageMultiplier of "
         "PeriodicDamage2"},
        {[](GameDTO& data) {
             // A healing action is measured by other figures than a damaging one: Amount if flat,
             // HealMultiplier if it follows the runes. Either would do, and after this
             // TemporaryHealth has neither.
             DropFigure(data.SpellsList.at(1), ActionType::TemporaryHealth, StatType::HealMultiplier);
         },
         "SpellsList[1].ActionTypes[2]: the spell states neither the Amount nor the HealMultiplier of TemporaryHealth"},
        {[](GameDTO& data) {
             // A reference and not a copy, as the erase below has to reach the edited data. It
             // stays good because only the spell's own list shrinks, not SpellsList.
             SpellDTO& bomb = data.SpellsList.at(IndexOf(data.SpellsList, &SpellDTO::Id, SpellId::BombSpell));
             // This removes every figure of the action, whatever its type, where DropFigure would
             // take a single one. Bomb then lacks its strength, and that is the first fault.
             std::erase_if(bomb.Stats, [](const ActionStat& stat) { return stat.Action == ActionType::Bomb; });
         },
         "SpellsList[" + std::to_string(IndexOf(shipped.SpellsList, &SpellDTO::Id, SpellId::BombSpell)) +
             "].ActionTypes[0]: the spell states neither the Damage nor the DamageMultiplier of Bomb"},
        // Flat figures serve as well, and an action that needs only a duration has a default.
        {[](GameDTO& data) {
             // A reference in the loop, since each figure is changed in place. Relabelling keeps
             // the number of figures and their values, so the case tests only which kinds of
             // figure are accepted.
             for (ActionStat& stat : data.SpellsList.at(0).Stats) {
                 if (stat.Type == StatType::DamageMultiplier) {
                     // The flat figure has to fit the action: Damage for MakeDamage,
                     // PeriodicDamage for the damage over time. Two periodic actions may both end
                     // up with PeriodicDamage without counting as a repeat, since a repeat needs
                     // the same action and the same type.
                     stat.Type = stat.Action == ActionType::MakeDamage ? StatType::Damage : StatType::PeriodicDamage;
                 }
             }
             for (ActionStat& stat : data.SpellsList.at(1).Stats) {
                 // Amount is the flat counterpart of HealMultiplier, so each healing action of
                 // this spell keeps one figure for its strength.
                 if (stat.Type == StatType::HealMultiplier) stat.Type = StatType::Amount;
             }
             // After this Stun has no figure at all and is still accepted, unlike Bomb above: it
             // has no strength to state.
             std::erase_if(data.SpellsList.at(2).Stats,
                           [](const ActionStat& stat) { return stat.Action == ActionType::Stun; });
         },
         ""},
        // Gains below 0, which the wallet refuses while the battle's result counts them.
        {[](GameDTO& data) { data.EnemyList.at(3).Reward = -12; },
         "EnemyList[3].Reward: -12 is out of range: the field takes 0 to 1000000, as the wallet refuses coins below 0"},
        {[](GameDTO& data) { Rooms(data).at(4).GoldMultiplier = -2; },
         "LocationsList[0].Levels[0].RoomsList[4].GoldMultiplier: -2 is out of range: the field takes 0 to 1000000, as "
         "the wallet refuses coins below 0"},
        {[](GameDTO& data) { data.PlayerDto.NoRecipesInLootBoxCompensation = -50; },
         "PlayerDto.NoRecipesInLootBoxCompensation: -50 is out of range: the field takes 0 to 1000000, as the wallet "
         "refuses coins below 0"},
        {[](GameDTO& data) {
             // The offer is found by its whole name, so "Gold Pile" does not match "Giant Gold
             // Pile", which stands earlier in the list. Its first value is the SoftBonus, an
             // amount of coins, hence the demand for a whole number of at least 1.
             data.BoonRoomDto.CombineBoons
                 .at(IndexOf(data.BoonRoomDto.CombineBoons, &CombineBoonDTO::Name, std::string("Gold Pile")))
                 .BoonValues.at(0)
                 .Amount = -120;
         },
         "BoonRoomDto.CombineBoons[" +
             std::to_string(
                 IndexOf(shipped.BoonRoomDto.CombineBoons, &CombineBoonDTO::Name, std::string("Gold Pile"))) +
             "].BoonValues[0].Amount: -120 is out of range: the field takes a whole number from 1 to 1000000, as it "
             "gives so many coins, and below 1 none"},
        // References, counts, prices, lengths and weights that the game reads elsewhere.
        {[](GameDTO& data) { data.PlayerDto.MaxSpellLength = 0; },
         "PlayerDto.MaxSpellLength: 0 is out of range: the field takes 1 to 3, as every spell and wild magic take at "
         "least one rune"},
        {[](GameDTO& data) { data.PlayerDto.UpgradableStats.at(2).Cost = -40; },
         "PlayerDto.UpgradableStats[2].Cost: -40 is out of range: the field takes a whole number from 0 to 1000000, as "
         "the wallet refuses coins below 0"},
        {[](GameDTO& data) { data.PlayerDto.RarityCostList.push_back(data.PlayerDto.RarityCostList.at(0)); },
         "PlayerDto.RarityCostList[4].Type: a second row is for the rarity Common"},
        {[](GameDTO& data) { data.PlayerDto.RarityCostList.at(1).SoftUpgradeLvlCoeff = -140; },
         "PlayerDto.RarityCostList[1].SoftUpgradeLvlCoeff: -140 is out of range: the field takes a whole number from 0 "
         "to 1000000, as the wallet refuses coins below 0"},
        {[](GameDTO& data) { data.PlayerDto.RarityCostList.at(2).UnlockShardsAmount = -2; },
         "PlayerDto.RarityCostList[2].UnlockShardsAmount: -2 is out of range: the field takes a whole number from 0 to "
         "1000000, as so many recipes unlock a spell, and below 0 none are paid"},
        {[](GameDTO& data) { data.PlayerDto.RarityCostList.at(3).ShardsUpgradeLvlCoeff = -2; },
         "PlayerDto.RarityCostList[3].ShardsUpgradeLvlCoeff: -2 is out of range: the field takes a whole number from 0 "
         "to 1000000, as below 0 no recipes are paid"},
        {[](GameDTO& data) {
             // The fault tells that a rune is absent, so it can only name the list and the rune. A
             // later case does the opposite and adds a row for a rune that already has one.
             std::erase_if(data.PlayerDto.MagickElementsList,
                           [](const ElementDTO& rune) { return rune.Id == ElementType::Air; });
         },
         "PlayerDto.MagickElementsList: the rune Air has no row"},
        {[](GameDTO& data) {
             auto& runes = data.PlayerDto.MagickElementsList;
             // Four runes have rows, at the indexes 0 to 3, so the repeated Fire lands at 4. The
             // reference runs to the vector and not to a row, so it stays good when the vector
             // grows.
             runes.push_back(runes.at(0));
         },
         "PlayerDto.MagickElementsList[4].Id: a second row is for the rune Fire"},
        {[](GameDTO& data) { data.SpellsList.at(2).Descriptions.pop_back(); },
         "SpellsList[2].Descriptions: there is no description of level 3"},
        {[](GameDTO& data) { data.SpellsList.at(3).RecipeDropChance = -8; },
         "SpellsList[3].RecipeDropChance: -8 is out of range: the field takes 0 to 1000000, as it is a weight in a "
         "draw, and below 0 it skews the draw"},
        {[](GameDTO& data) { data.SpellsList.push_back(data.SpellsList.at(0)); },
         "SpellsList[" + std::to_string(shipped.SpellsList.size()) + "].Id: a second row is for the spell FireBall"},
        {[](GameDTO& data) { data.SpellsList.at(5).ElementsRecipe = {ElementType::None}; },
         "SpellsList[5].ElementsRecipe: the recipe has no rune"},
        {[](GameDTO& data) {
             // Without its None the recipe is Fire, Fire, the same as FireBall's. Recipes are
             // compared by their runes alone, so a gap in the middle does not make a recipe a
             // different one.
             data.SpellsList.at(6).ElementsRecipe = {ElementType::Fire, ElementType::None, ElementType::Fire};
         },
         "SpellsList[6].ElementsRecipe: the spell FireBall has the recipe Fire, Fire too"},
        {[](GameDTO& data) { data.SpellsList.at(4).PriceType = data.SpellsList.at(1).PriceType; },
         "SpellsList[4].PriceType: the spell PeriodicHealingSpell is paid in " +
             engine::EnumName(shipped.SpellsList.at(1).PriceType) + " too"},
        {[](GameDTO& data) { data.EnemyList.push_back(data.EnemyList.at(1)); },
         "EnemyList[" + std::to_string(shipped.EnemyList.size()) + "].Id: a second row is for the enemy " +
             engine::EnumName(shipped.EnemyList.at(1).Id)},
        {[](GameDTO& data) {
             // Taking the chest out is only half of the edit: a chest type without a row matters
             // once something refers to it, which the reward room set below does.
             std::erase_if(data.ShopDto.LootBoxesDTOs,
                           [](const LootBoxDTO& chest) { return chest.LootBoxType == LootBoxType::EPIC; });
             // The assignment replaces the level's whole list, so the new entry is at index 0
             // whatever was shipped. Room 4 exists and the difficulty is stated, which leaves the
             // chest as its one fault.
             data.LocationsList.at(0).Levels.at(0).RewardRooms = {
                 {.Id = 4, .Difficulty = Difficulty::Easy, .LootBoxType = LootBoxType::EPIC}};
         },
         "LocationsList[0].Levels[0].RewardRooms[0].LootBoxType: there is no chest EPIC"},
        {[](GameDTO& data) { data.LocationsList.at(3).LocationId = LocationId::Second; },
         "LocationsList[3].LocationId: a second row is for the location Second"},
        {[](GameDTO& data) { data.BoonRoomDto.Boons.push_back(data.BoonRoomDto.Boons.at(0)); },
         "BoonRoomDto.Boons[" + std::to_string(shipped.BoonRoomDto.Boons.size()) +
             "].Type: a second row is for the boon " + engine::EnumName(shipped.BoonRoomDto.Boons.at(0).Type)},
        {[](GameDTO& data) { data.BoonRoomDto.CombineBoons.at(3).DropChancePercent = -8; },
         "BoonRoomDto.CombineBoons[3].DropChancePercent: -8 is out of range: the field takes 0 to 1000000, as it is a "
         "weight in a draw, and below 0 it skews the draw"},
        {[](GameDTO& data) { data.BoonRoomDto.CombineBoons.at(4).TutorialDropChancePercent = -5; },
         "BoonRoomDto.CombineBoons[4].TutorialDropChancePercent: -5 is out of range: the field takes 0 to 1000000, as "
         "it is a weight in a draw, and below 0 it skews the draw"},
        {[](GameDTO& data) { data.ShopDto.LootBoxesDTOs.push_back(data.ShopDto.LootBoxesDTOs.at(0)); },
         "ShopDto.LootBoxesDTOs[2].LootBoxType: a second row is for the chest RARE"},
        {[](GameDTO& data) { data.PlayerDto.MagickElementsList.at(1).Manacost = -4; },
         "PlayerDto.MagickElementsList[1].Manacost: -4 is out of range: the field takes 0 to 1000000, as a rune is "
         "paid in mana as it is entered, and below 0 it would fill the mana"},
        {[](GameDTO& data) {
             auto& difficulties = data.LocationsList.at(4).Levels.at(0).DifficultyMultipliers;
             // The location ships with a single difficulty, so the repeat is at index 1. It equals
             // the first row in full, but a repeat is judged by the Difficulty field, which is the
             // one the path names.
             difficulties.push_back(difficulties.at(0));
         },
         "LocationsList[4].Levels[0].DifficultyMultipliers[1].Difficulty: a second row is for the difficulty Easy"},
        {[](GameDTO& data) {
             // A reward room's Id is a room number counted from 1. The entries 4 and 17 pass, 17
             // being the last room of a level with 17 rooms, and 18 is the first number past it.
             // The index 2 in the path shows that the check reached the third entry without
             // complaint.
             data.LocationsList.at(0).Levels.at(0).RewardRooms = {{.Id = 4, .LootBoxType = LootBoxType::RARE},
                                                                  {.Id = 17, .LootBoxType = LootBoxType::EPIC},
                                                                  {.Id = 18, .LootBoxType = LootBoxType::EPIC}};
         },
         "LocationsList[0].Levels[0].RewardRooms[2].Id: the level has only 17 rooms"},
        {[](GameDTO& data) {
             // A chest is told apart by its room and difficulty together. Room 4 at Easy and room
             // 4 at Normal are two different entries; the third repeats Easy, and its other chest
             // type does not make it distinct.
             data.LocationsList.at(0).Levels.at(0).RewardRooms = {
                 {.Id = 4, .Difficulty = Difficulty::Easy, .LootBoxType = LootBoxType::RARE},
                 {.Id = 4, .Difficulty = Difficulty::Normal, .LootBoxType = LootBoxType::RARE},
                 {.Id = 4, .Difficulty = Difficulty::Easy, .LootBoxType = LootBoxType::EPIC}};
         },
         "LocationsList[0].Levels[0].RewardRooms[2].Id: a second chest is for the room 4 at Easy"},
        {[](GameDTO& data) { data.LocationsList.erase(data.LocationsList.begin() + 2); },
         "LocationsList[2].LocationId: there is no location Third"},
        {[](GameDTO& data) { data.LocationsList.clear(); }, "LocationsList: there is no location First"},
        // What plays: an enemy's spell needs no runes a mage can enter, nor a text, a zero weight is never drawn, a
        // zero price is free, and the placeholders of the spells' tab have neither levels nor texts.
        {[](GameDTO& data) {
             // This picks the first enemy spell of the list, the enemies' FireBall. The three
             // lines below would each break a rule if the mage could cast it.
             SpellDTO& enemys =
                 data.SpellsList.at(IndexOf(data.SpellsList, &SpellDTO::AvailableType, AvailableType::Enemy));
             // Five runes are two more than MaxSpellLength allows a mage to enter, and the same
             // rune five times over is no obstacle either.
             enemys.ElementsRecipe.assign(5, ElementType::Water);
             enemys.Descriptions.clear();
             // A mage's spell without figures is refused for an action without strength, as in the
             // cases above. The rule is tied to a cast from runes, which this spell never is.
             enemys.Stats.clear();
             // The 0 is the lower end of the allowed range, included, where the negative weights
             // above are refused. The next two lines hold a price and another weight to the same
             // edge.
             data.SpellsList.at(0).RecipeDropChance = 0;
             data.ShopDto.CurrencyShopDTO.at(0).Price = 0;
             data.BoonRoomDto.CombineBoons.at(0).DropChancePercent = 0;
         },
         ""},
    };
    // The edits that capture by reference still point at locals of this test, so the cases have to
    // be run before it returns.
    ExpectFirstFaults(cases);
}

// The load names the record of a list by its place and by what tells it from the others, for one who reads the file:
// its id, its key, its type or its name.
TEST(ContentCheck, TheLoadNamesARecordOfAListByItsPlaceAndItsId) {
    using enum EnemyId;
    // Serves as the source of the copies in the loop below. The expected texts here are written
    // out in full, indexes included, so a reordering of the shipped rows does call for an update
    // of this test.
    const GameDTO shipped = engine::FromJson<GameDTO>(engine::ReadFile(ShippedFile), ShippedFile);
    // A local type of the same shape as EditCase, for cases that run through the load. The texts
    // differ from those above in that a list index may be followed by a name in brackets.
    const struct {
        std::function<void(GameDTO&)> Edit;
        // Empty when the data is sound.
        std::string Error;
    } cases[] = {
        {[](GameDTO&) {}, ""},
        {[](GameDTO& data) { data.EnemyList.at(5).MaxRage = 0; },
         "EnemyList[5] (Mushroom2).MaxRage: 0 is out of range: the field takes more than 0, up to 1000000, as the "
         "rage bar divides by it, and at 0 every blow is a rage blow"},
        {[](GameDTO& data) { std::erase_if(data.EnemyList, [](const EnemyDTO& enemy) { return enemy.Id == Thief; }); },
         "LocationsList[0] (First).Levels[0].RoomsList[10] (Battle).EnemiesTypes[1]: there is no enemy Thief"},
        {[](GameDTO& data) { data.EnemyList.at(1).RuneResists.at(0).Type = ElementType::None; },
         "EnemyList[1] (Mushroom1_AirRes).RuneResists[0] (None).Type: the ElementType must be stated, as a resistance "
         "or a weakness to None is to no rune"},
        {[](GameDTO& data) {
             // The spell ships with six figures, so the repeat has index 6. A figure has no id of
             // its own; the brackets hold its type and its action, the pair that must not occur
             // twice.
             std::vector<ActionStat>& stats = data.SpellsList.at(1).Stats;
             stats.push_back(stats.at(0));
         },
         "SpellsList[1] (PeriodicHealingSpell).Stats[6] (HealMultiplier of PeriodicHealing).Type: the spell states "
         "the HealMultiplier of PeriodicHealing twice"},
        {[](GameDTO& data) { data.SpellsList.at(2).Descriptions.pop_back(); },
         "SpellsList[2] (WaterBubbles).Descriptions: there is no description of level 3"},
        // An offer by its name, and one that has none by its place alone.
        {[](GameDTO& data) { data.BoonRoomDto.CombineBoons.at(8).BoonValues.at(0).Amount = -120; },
         "BoonRoomDto.CombineBoons[8] (Gold Pile).BoonValues[0] (SoftBonus).Amount: -120 is out of range: the field "
         "takes a whole number from 1 to 1000000, as it gives so many coins, and below 1 none"},
        {[](GameDTO& data) {
             CombineBoonDTO& offer = data.BoonRoomDto.CombineBoons.at(8);
             // With its name cleared, the offer has nothing to show in brackets, and the path must
             // then read CombineBoons[8] with no empty pair behind it.
             offer.Name.clear();
             // The missing name is no fault in itself, so the case needs a second edit to have a
             // path to look at. A weight below 0 provides it.
             offer.DropChancePercent = -8;
         },
         "BoonRoomDto.CombineBoons[8].DropChancePercent: -8 is out of range: the field takes 0 to 1000000, as it is "
         "a weight in a draw, and below 0 it skews the draw"},
        {[](GameDTO& data) { data.PlayerDto.UpgradableStats.at(2).Cost = -40; },
         "PlayerDto.UpgradableStats[2] (ManaRegen).Cost: -40 is out of range: the field takes a whole number from 0 "
         "to 1000000, as the wallet refuses coins below 0"},
        {[](GameDTO& data) {
             // A reward room is named by its number and difficulty, the pair that tells it from
             // its neighbours. The bracket is built from the wrong number 18 itself, so it has to
             // work for a room that the level does not have.
             data.LocationsList.at(0).Levels.at(0).RewardRooms = {
                 {.Id = 18, .Difficulty = Difficulty::Easy, .LootBoxType = LootBoxType::EPIC}};
         },
         "LocationsList[0] (First).Levels[0].RewardRooms[0] (room 18 at Easy).Id: the level has only 17 rooms"},
        {[](GameDTO& data) { data.ShopDto.CurrencyShopDTO.at(0).Price = -60; },
         "ShopDto.CurrencyShopDTO[0] (SelfHealingRecipe).Price: -60 is out of range: the field takes a whole number "
         "from 0 to 1000000, as the wallet refuses coins below 0"},
        {[](GameDTO& data) { data.ShopDto.LootBoxesDTOs.push_back(data.ShopDto.LootBoxesDTOs.at(0)); },
         "ShopDto.LootBoxesDTOs[2] (RARE).LootBoxType: a second row is for the chest RARE"},
        {[](GameDTO& data) {
             // Here the bracket follows at two depths: the location by its id, Fifth, and the row
             // by its difficulty, Easy. The level between them has no name and is given by its
             // index alone.
             auto& difficulties = data.LocationsList.at(4).Levels.at(0).DifficultyMultipliers;
             difficulties.push_back(difficulties.at(0));
         },
         "LocationsList[4] (Fifth).Levels[0].DifficultyMultipliers[1] (Easy).Difficulty: a second row is for the "
         "difficulty Easy"},
        {[](GameDTO& data) { data.PlayerDto.MagickElementsList.at(1).Manacost = -4; },
         "PlayerDto.MagickElementsList[1] (Water).Manacost: -4 is out of range: the field takes 0 to 1000000, as a "
         "rune is paid in mana as it is entered, and below 0 it would fill the mana"},
        {[](GameDTO& data) { data.BoonRoomDto.Boons.at(1).Description = "Take {0} coins {"; },
         "BoonRoomDto.Boons[1] (SoftBonus).Description: a card of the boon SoftBonus cannot fill the text: it fills "
         "{0} with the amount, and nothing else; write {{ and }} for a brace"},
        {[](GameDTO& data) { data.LocationsList.clear(); }, "LocationsList: there is no location First"},
    };
    // Unlike ExpectFirstFaults, this loop follows the road the game takes: the edited data is
    // written as JSON, read back through the resources, parsed and then checked.
    for (const auto& edited : cases) {
        SCOPED_TRACE(edited.Error);
        GameDTO data = shipped;
        edited.Edit(data);
        // A new context, resources and static data for each case, so that no override and no
        // half-finished load reaches the next one. The context is declared first and is therefore
        // destroyed last, after the resources that were made with it.
        engine::Context context;
        engine::Resources resources(context, "assets", "");
        // This has to come before Initialize, which reads the data from the resources. The enums
        // are written by name, so the parse also has to turn names back into members.
        resources.Override(GameConst::GameDataFilePath, engine::ToJson(data, engine::EnumForm::Names));
        StaticData loaded;
        // The load reports by throwing and not by a list, so sound data shows itself by the lack
        // of an exception.
        if (edited.Error.empty()) {
            EXPECT_NO_THROW(loaded.Initialize(resources));
        } else {
            // The matcher calls the lambda itself and checks both the exception's type and its
            // text. A plain string stands for equality, not for a part, so the message must be the
            // file, a colon and one fault, with nothing after it.
            EXPECT_THAT([&] { loaded.Initialize(resources); },
                        ThrowsMessage<engine::DataError>(std::string(ShippedFile) + ": " + edited.Error));
        }
    }
}

// Each figure within what play needs of it, and the figures that play weighs against each other.
TEST(ContentCheck, RefusesFiguresOutsideWhatPlayNeeds) {
    // The indexes and sizes below are taken from this unedited copy. The edits use them on other
    // copies of the same data, so the indexes agree as long as the edit does not reorder the list
    // first.
    const GameDTO shipped = engine::FromJson<GameDTO>(engine::ReadFile(ShippedFile), ShippedFile);
    // The offer that the shop lesson buys, found by what it sells. If it were missing, IndexOf
    // would throw here and the test would stop before any case ran.
    const size_t spring =
        IndexOf(shipped.ShopDto.CurrencyShopDTO, &CurrencyShopDTO::CurrencyType, CurrencyType::SelfHealingRecipe);
    // The first spell marked as the enemies'. A case at the end appends a copy of it, to show that
    // an id has to be unique among the enemies' spells as well as among the mage's.
    const size_t enemysFireBall = IndexOf(shipped.SpellsList, &SpellDTO::AvailableType, AvailableType::Enemy);
    // The price row of the Common spells. Several cases set a figure in it, so the index appears
    // both in their edits and in their expected paths.
    const size_t common = IndexOf(shipped.PlayerDto.RarityCostList, &RarityCostDTO::Type, Rarity::Common);
    // Looks an offer up by its exact name and throws if there is none. It is called while the
    // expected texts are built and again when the edits run, both times on the shipped data and
    // not on the edited copy, so an edit cannot change its answer.
    const auto boon = [&shipped](const char* name) {
        return IndexOf(shipped.BoonRoomDto.CombineBoons, &CombineBoonDTO::Name, std::string(name));
    };
    // Many cases stand in pairs around a limit: one value just inside it, one just outside. The
    // texts also state the range and its reason, so changing a limit means changing them here too.
    const EditCase cases[] = {
        {[&](GameDTO& data) { data.ShopDto.CurrencyShopDTO.at(spring).Count = 0; },
         "ShopDto.CurrencyShopDTO[" + std::to_string(spring) +
             "].Count: 0 is out of range: the field takes a whole number from 1 to 1000000, as a purchase gives so "
             "many recipes, and at 0 it gives nothing"},
        {[](GameDTO& data) { data.ShopDto.LootBoxesDTOs.at(0).RewardsCount = 0; },
         "ShopDto.LootBoxesDTOs[0].RewardsCount: 0 is out of range: the field takes 1 to 6, as a chest gives so many "
         "recipes, and at 0 it gives nothing"},
        {[](GameDTO& data) { data.EnemyList.at(4).Health = 0; },
         "EnemyList[4].Health: 0 is out of range: the field takes 1 to 1000000, as an enemy with less than 1 health is "
         "dead"},
        {[](GameDTO& data) { data.EnemyList.at(4).Health = 0.5f; },
         "EnemyList[4].Health: 0.5 is out of range: the field takes 1 to 1000000, as an enemy with less than 1 health "
         "is dead"},
        {[&](GameDTO& data) {
             // The first value of this offer multiplies how fast mana comes back. A negative
             // factor is far outside its range, which is open below: more than 1, up to and
             // including 100.
             data.BoonRoomDto.CombineBoons.at(boon("Mana Drain Practice")).BoonValues.at(0).Amount = -1.4f;
         },
         "BoonRoomDto.CombineBoons[" + std::to_string(boon("Mana Drain Practice")) +
             "].BoonValues[0].Amount: -1.4 is out of range: the field takes more than 1, up to 100, as mana comes back "
             "this many times as fast, so 1 is no faster and less is slower"},
        {[&](GameDTO& data) { data.BoonRoomDto.CombineBoons.at(boon("Max Health Bonus")).BoonValues.at(0).Amount = 0; },
         "BoonRoomDto.CombineBoons[" + std::to_string(boon("Max Health Bonus")) +
             "].BoonValues[0].Amount: 0 is out of range: the field takes more than 0, up to 1000000, as a boon of 0 "
             "does nothing, and below 0 it works backwards"},
        {[](GameDTO& data) { data.SpellsList.at(2).TargetsNumber = 0; },
         "SpellsList[2].TargetsNumber: 0 is out of range: the field takes 1 to 3, as a cast hits at least one enemy"},
        {[](GameDTO& data) { data.PlayerDto.MaxSpellLength = GameConst::RuneSlots + 1; },
         "PlayerDto.MaxSpellLength: 4 is out of range: the field takes 1 to 3, as the pad has a slot for each rune of "
         "a spell, and the spell book's planks show three"},
        {[](GameDTO& data) { data.PlayerDto.MaxMana = 0; },
         "PlayerDto.MaxMana: 0 is out of range: the field takes more than 0, up to 1000000, as the mana bar and the "
         "stats' tab divide by it"},
        // No limit, and a placeholder that is never cast.
        {[&](GameDTO& data) {
             // The value -1 is a marker for no limit and the lowest one allowed; -2 in the next
             // case falls outside. A check that refused all negative counts would refuse this
             // sound offer.
             data.BoonRoomDto.CombineBoons.at(boon("Heal")).MaxDropCount = -1;
             // The first placeholder spell gets the count of targets that is refused for
             // SpellsList[2] above. The rule is about casts, so it does not apply to a spell that
             // is never cast.
             data.SpellsList.at(IndexOf(data.SpellsList, &SpellDTO::AvailableType, AvailableType::Fake)).TargetsNumber =
                 0;
         },
         ""},
        {[&](GameDTO& data) { data.BoonRoomDto.CombineBoons.at(boon("Heal")).MaxDropCount = -2; },
         "BoonRoomDto.CombineBoons[" + std::to_string(boon("Heal")) +
             "].MaxDropCount: -2 is out of range: the field takes -1 to 1000, as an offer is taken at most so often in "
             "a battle, -1 for no limit"},
        // Each end of a range gives its own reason, and a fraction where play pays in whole numbers gives why.
        {[](GameDTO& data) { data.EnemyList.at(4).Health = 1e9f; },
         "EnemyList[4].Health: 1000000000 is out of range: the field takes 1 to 1000000, as play counts with nothing "
         "past a million, which an int holds with room to spare"},
        {[&](GameDTO& data) { data.BoonRoomDto.CombineBoons.at(boon("Gold Pile")).BoonValues.at(0).Amount = 2.5f; },
         "BoonRoomDto.CombineBoons[" + std::to_string(boon("Gold Pile")) +
             "].BoonValues[0].Amount: 2.5 is out of range: the field takes a whole number from 1 to 1000000, as coins "
             "are paid and given in whole numbers"},
        {[&](GameDTO& data) { data.PlayerDto.RarityCostList.at(common).SoftUpgradeLvlCoeff = 80.5f; },
         "PlayerDto.RarityCostList[" + std::to_string(common) +
             "].SoftUpgradeLvlCoeff: 80.5 is out of range: the field takes a whole number from 0 to 1000000, as a "
             "level costs this many coins times the spell's level, in whole coins, so a fraction is rounded away"},
        {[&](GameDTO& data) { data.PlayerDto.RarityCostList.at(common).ShardsUpgradeLvlCoeff = 1.5f; },
         "PlayerDto.RarityCostList[" + std::to_string(common) +
             "].ShardsUpgradeLvlCoeff: 1.5 is out of range: the field takes a whole number from 0 to 1000000, as a "
             "level costs this many recipes times the spell's level, in whole recipes, so a fraction is rounded away"},
        {[&](GameDTO& data) { data.BoonRoomDto.CombineBoons.at(boon("Heal")).BoonValues.at(0).Amount = 1.5f; },
         "BoonRoomDto.CombineBoons[" + std::to_string(boon("Heal")) +
             "].BoonValues[0].Amount: 1.5 is out of range: the field takes more than 0, up to 1, as it heals this "
             "share of the most health, and 1 heals all of it"},
        {[&](GameDTO& data) {
             // The second value of this offer is a share taken off a spell's strength. At 1
             // nothing would be left; the limit is drawn earlier, at 0.9, as the message says.
             data.BoonRoomDto.CombineBoons.at(boon("Mana Drain Practice")).BoonValues.at(1).Amount = 1;
         },
         "BoonRoomDto.CombineBoons[" + std::to_string(boon("Mana Drain Practice")) +
             "].BoonValues[1].Amount: 1 is out of range: the field takes more than 0, up to 0.9, as it takes this "
             "share off every spell's strength, and above 0.9 spells are left too weak to end a battle"},
        // Mana that comes back this many times as fast comes no faster at 1.
        {[&](GameDTO& data) {
             // A positive factor that still does harm: at 0.5 mana would come back at half the
             // pace. It shows that the lower end is 1 and not 0, as it is for other boons.
             data.BoonRoomDto.CombineBoons.at(boon("Mana Drain Practice")).BoonValues.at(0).Amount = 0.5f;
         },
         "BoonRoomDto.CombineBoons[" + std::to_string(boon("Mana Drain Practice")) +
             "].BoonValues[0].Amount: 0.5 is out of range: the field takes more than 1, up to 100, as mana comes back "
             "this many times as fast, so 1 is no faster and less is slower"},
        {[&](GameDTO& data) {
             // Exactly 1 is refused too, so the lower end is not part of the range.
             data.BoonRoomDto.CombineBoons.at(boon("Mana Drain Practice")).BoonValues.at(0).Amount = 1;
         },
         "BoonRoomDto.CombineBoons[" + std::to_string(boon("Mana Drain Practice")) +
             "].BoonValues[0].Amount: 1 is out of range: the field takes more than 1, up to 100, as mana comes back "
             "this many times as fast, so 1 is no faster and less is slower"},
        // A battle room brings its enemies in at its multiplier; another room's is never read.
        {[](GameDTO& data) { Rooms(data).at(0).HealthMultiplier = 0; },
         "LocationsList[0].Levels[0].RoomsList[0].HealthMultiplier: 0 is out of range: the field takes more than 0, "
         "up to 1000000, as an enemy's health is its own times this, and at 0 it dies at the first hit"},
        {[](GameDTO& data) { Rooms(data).at(1).HealthMultiplier = 0; }, ""},
        // A timer that play counts down once a frame, and acts on each time that it ends, ends at most once a frame.
        {[](GameDTO& data) {
             // A new figure behind the shipped ones, so its index is the old size of the list. The
             // value is stated in the message as 1e-05, the short form in which so small a number
             // is printed.
             data.SpellsList.at(0).Stats.push_back({ActionType::PeriodicDamage, StatType::TickTime, 0.00001f});
         },
         "SpellsList[0].Stats[" + std::to_string(shipped.SpellsList.at(0).Stats.size()) +
             "].Value: 1e-05 is out of range: the field takes 0.1 to 3600, as a frame may last that long, and a "
             "shorter timer still ends only once a frame"},
        {[](GameDTO& data) { data.PlayerDto.DefaultTickTime = 0.001f; },
         "PlayerDto.DefaultTickTime: 0.001 is out of range: the field takes 0.1 to 3600, as a frame may last that "
         "long, and a shorter timer still ends only once a frame"},
        {[](GameDTO& data) { data.PlayerDto.AutoAttackReloadTime = 0; },
         "PlayerDto.AutoAttackReloadTime: 0 is out of range: the field takes 0.1 to 3600, as a frame may last that "
         "long, and a shorter timer still ends only once a frame"},
        {[](GameDTO& data) { data.EnemyList.at(2).AttackCooldown = 0.05f; },
         "EnemyList[2].AttackCooldown: 0.05 is out of range: the field takes 0.1 to 3600, as a frame may last that "
         "long, and a shorter timer still ends only once a frame"},
        // A timer of a frame, and a duration, which ends once, of less.
        {[](GameDTO& data) {
             // Exactly 0.1 is allowed, as the lower end belongs to the range, while 0.05 for the
             // same cooldown is refused just above.
             data.PlayerDto.DefaultTickTime = 0.1f;
             data.EnemyList.at(2).AttackCooldown = 0.1f;
             // A duration is held to another rule than a tick or a cooldown, so a hundredth of a
             // second passes here, where DefaultTickTime would be refused for it.
             data.PlayerDto.DefaultDuration = 0.01f;
         },
         ""},
        // Wild magic of one rune.
        {[](GameDTO& data) { data.PlayerDto.SpellLengthMultipliers.clear(); },
         "PlayerDto.SpellLengthMultipliers: wild magic of 1 rune has no multiplier, as MaxSpellLength is 3"},
        // A member that the data left out.
        {[](GameDTO& data) { data.LocationsList.at(1).Levels.at(0).RoomsList.at(0).RoomType = RoomType(0); },
         "LocationsList[1].Levels[0].RoomsList[0].RoomType: 0 is none of the members of RoomType: Transition, Battle, "
         "Boon, SpellBoon"},
        {[](GameDTO& data) { data.ShopDto.LootBoxesDTOs.at(1).LootBoxType = LootBoxType(3); },
         "ShopDto.LootBoxesDTOs[1].LootBoxType: 3 is none of the members of LootBoxType: RARE, EPIC"},
        // Mana never rises above its most.
        {[](GameDTO& data) { data.PlayerDto.MagickElementsList.at(0).Manacost = 25; },
         "PlayerDto.MagickElementsList[0].Manacost: a " +
             engine::EnumName(shipped.PlayerDto.MagickElementsList.at(0).Id) +
             " rune that costs 25 can never be paid, as MaxMana is 20"},
        {[](GameDTO& data) {
             // The loop finds Earth by its id, so the case does not depend on the order of the
             // rune rows.
             for (ElementDTO& rune : data.PlayerDto.MagickElementsList) {
                 // Earth at 13 can be paid on its own out of 20 mana, so its row raises no fault.
                 // The lesson's recipe is Air, Air, Earth, and with Air at 4 each it comes to 4 +
                 // 4 + 13 = 21, one more than the most the mage can have.
                 if (rune.Id == ElementType::Earth) rune.Manacost = 13;
             }
         },
         "PlayerDto.MaxMana: TutorialCoreStep_3 has the mage cast Air, Air, Earth, which costs 21 mana, more than "
         "MaxMana 20"},
        // A new game begins in the first level of First.
        {[](GameDTO& data) { data.LocationsList.at(0).AvailableFromStart = false; },
         "LocationsList[0].AvailableFromStart: a new game begins in First, so it must be open from the start"},
        {[](GameDTO& data) { data.LocationsList.at(0).Levels.at(0).AvailableFromStart = false; },
         "LocationsList[0].Levels[0].AvailableFromStart: a new game begins in the first level of First, so it must be "
         "open from the start"},
        {[&](GameDTO& data) {
             // The second value of this offer raises the cost of a rune. 4 + 17 = 21 is over the
             // 20 of MaxMana, so after a single pick that rune could not be paid for again; a
             // raise of 16 would just reach 20.
             data.BoonRoomDto.CombineBoons.at(boon("More Pain More Gain")).BoonValues.at(1).Amount = 17;
         },
         "BoonRoomDto.CombineBoons[" + std::to_string(boon("More Pain More Gain")) +
             "].BoonValues[1].Amount: taken once, it may raise a rune of 4 mana to 21, above MaxMana 20"},
        // Wild magic of a full pad.
        {[](GameDTO& data) { data.PlayerDto.SpellLengthMultipliers.pop_back(); },
         "PlayerDto.SpellLengthMultipliers: wild magic of 3 runes has no multiplier, as MaxSpellLength is 3"},
        // A lesson's spell is unlocked by the recipe that its card gives, and the shop lesson's by one purchase.
        {[&](GameDTO& data) { data.PlayerDto.RarityCostList.at(common).UnlockShardsAmount = 2; },
         "PlayerDto.RarityCostList[" + std::to_string(common) +
             "].UnlockShardsAmount: a Common spell takes 2 recipes to unlock, and TutorialCoreStep_1 gives FireBall "
             "only 1"},
        {[&](GameDTO& data) {
             // The spell itself stays castable, only its rarity moves. A Rare spell needs 2
             // recipes and the lesson's purchase gives 1, so the fault is put on the price row of
             // Rare and not on the spell that was edited.
             data.SpellsList.at(IndexOf(data.SpellsList, &SpellDTO::Id, SpellId::PeriodicHealingSpell)).Rarity =
                 Rarity::Rare;
         },
         "PlayerDto.RarityCostList[" +
             std::to_string(IndexOf(shipped.PlayerDto.RarityCostList, &RarityCostDTO::Type, Rarity::Rare)) +
             "].UnlockShardsAmount: a Rare spell takes 2 recipes to unlock, and TutorialMetaStep_4 gives "
             "PeriodicHealingSpell only 1"},
        // The card of a recipe names its spell, which only a spell room has.
        {[&](GameDTO& data) {
             // NewRecipe is a real member with a text of its own, so neither the test of the
             // member nor that of the text stops it. It is wrong only in this place, as an
             // ordinary offer has no spell for the card to name.
             data.BoonRoomDto.CombineBoons.at(boon("Heal")).BoonValues.at(0).Type = BoonType::NewRecipe;
         },
         "BoonRoomDto.CombineBoons[" + std::to_string(boon("Heal")) +
             "].BoonValues[0].Type: an offer cannot give NewRecipe, which only a spell room's card names"},
        // Picks of one offer add up.
        {[&](GameDTO& data) {
             // One pick of 0.5 is within the limit of 0.9 for a single value. The offer can be
             // taken twice, and 2 x 0.5 = 1 takes away all strength.
             data.BoonRoomDto.CombineBoons.at(boon("Mana Drain Practice")).BoonValues.at(1).Amount = 0.5f;
         },
         "BoonRoomDto.CombineBoons[" + std::to_string(boon("Mana Drain Practice")) +
             "].BoonValues[1].Amount: taken 2 times, it cuts 1 of a spell's strength, and above 0.9 spells are left "
             "too "
             "weak to end a battle"},
        // Cuts that leave a spell some strength may still leave it too weak.
        {[&](GameDTO& data) {
             // Two picks make 2 x 0.46 = 0.92, a little over 0.9, although some strength remains.
             // The limit on the sum is the same as that on a single cut.
             data.BoonRoomDto.CombineBoons.at(boon("Mana Drain Practice")).BoonValues.at(1).Amount = 0.46f;
         },
         "BoonRoomDto.CombineBoons[" + std::to_string(boon("Mana Drain Practice")) +
             "].BoonValues[1].Amount: taken 2 times, it cuts 0.92 of a spell's strength, and above 0.9 spells are left "
             "too weak to end a battle"},
        {[&](GameDTO& data) {
             // Two picks make 2 x 0.45 = 0.9, exactly the limit, which is allowed.
             data.BoonRoomDto.CombineBoons.at(boon("Mana Drain Practice")).BoonValues.at(1).Amount = 0.45f;
         },
         ""},
        // Without a limit, an offer is taken at most in each of a level's six boon rooms.
        {[&](GameDTO& data) { data.BoonRoomDto.CombineBoons.at(boon("Mana Drain Practice")).MaxDropCount = -1; }, ""},
        {[&](GameDTO& data) {
             // A reference, as the two lines below change the offer in place. The case before
             // lifts the limit alone and passes: six picks of the shipped 0.1 cut 0.6.
             CombineBoonDTO& practice = data.BoonRoomDto.CombineBoons.at(boon("Mana Drain Practice"));
             practice.MaxDropCount = -1;
             // With no limit of its own, the offer counts for six picks, one for each boon room. 6
             // x 0.2 = 1.2 is over 0.9, though the same cut taken twice would make only 0.4.
             practice.BoonValues.at(1).Amount = 0.2f;
         },
         "BoonRoomDto.CombineBoons[" + std::to_string(boon("Mana Drain Practice")) +
             "].BoonValues[1].Amount: taken 6 times, it cuts 1.2 of a spell's strength, and above 0.9 spells are left "
             "too "
             "weak to end a battle"},
        {[&](GameDTO& data) { data.BoonRoomDto.CombineBoons.at(boon("Gold Pile")).BoonValues.at(0).Amount = 0.4f; },
         "BoonRoomDto.CombineBoons[" + std::to_string(boon("Gold Pile")) +
             "].BoonValues[0].Amount: 0.4 is out of range: the field takes a whole number from 1 to 1000000, as it "
             "gives so many coins, and below 1 none"},
        // An enemy's health is its own times its room's and its difficulty's.
        {[](GameDTO& data) {
             // The room is cut down to one enemy, so that the fault can name just one and does not
             // depend on which of several is looked at first.
             RoomDTO& room = Rooms(data).at(0);
             room.EnemiesTypes = {EnemyId::Mushroom1};
             // The multiplier is above 0 and so within its own range; only the product gives it
             // away. Mushroom1 has 70 health, and 70 x 0.0125 = 0.875 is under the 1 below which
             // an enemy counts as dead.
             room.HealthMultiplier = 0.0125f;
         },
         "LocationsList[0].Levels[0].RoomsList[0].HealthMultiplier: the enemy Mushroom1 would come in with 0.875 "
         "health, and die at the first hit"},
        // A resistance takes away at most all; a weakness may add more than all.
        {[](GameDTO& data) {
             for (EnemyDTO& enemy : data.EnemyList) {
                 // A weakness of 1.5 with no resistance makes a hit 1 + 1.5 = 2.5 times as strong,
                 // which is harmless. The same 1.5 as a resistance, in the next case, would turn
                 // the factor into 1 - 1.5 = -0.5.
                 for (RuneCoeff& weakness : enemy.RuneWeakness) weakness.Value = 1.5f;
             }
         },
         ""},
        {[](GameDTO& data) { data.EnemyList.at(1).RuneResists.at(0).Value = 1.5f; },
         "EnemyList[1].RuneResists[0].Value: 1.5 is out of range: the field takes 0 to 1, as a hit is multiplied by 1 "
         "+ weakness - resistance, and a resistance of 1 takes all of it"},
        // A member that play needs, which its column left out would leave at None.
        {[](GameDTO& data) { data.SpellsList.at(4).TargetType = TargetType::None; },
         "SpellsList[4].TargetType: the TargetType must be stated, as a spell aimed at None hits nothing"},
        {[](GameDTO& data) { data.EnemyList.at(1).RuneResists.at(0).Type = ElementType::None; },
         "EnemyList[1].RuneResists[0].Type: the ElementType must be stated, as a resistance or a weakness to None is "
         "to no rune"},
        // A lesson points at the runes of its spell one by one.
        {[](GameDTO& data) {
             // The new recipe is valid as such: two runes, and no other spell is reported for it.
             // What it breaks is the lesson, which leads the mage through Fire, Fire and would no
             // longer cast this spell.
             data.SpellsList.at(0).ElementsRecipe = {ElementType::Fire, ElementType::Earth};
         },
         "SpellsList[0].ElementsRecipe: TutorialCoreStep_1 has the mage cast FireBall as Fire, Fire"},
        // The enemies' casts find their spell by its id.
        {[&](GameDTO& data) { data.SpellsList.push_back(data.SpellsList.at(enemysFireBall)); },
         "SpellsList[" + std::to_string(shipped.SpellsList.size()) +
             "].Id: a second row is for the enemies' spell FireBall"},
    };
    // The lambda that looks up offers is captured by reference in the edits, so it has to be alive
    // while they run, which it is as long as this call is made from the test itself.
    ExpectFirstFaults(cases);
}

// A battle room is over when its last enemy falls, so one that brings in none is won as it is walked into.
TEST(ContentCheck, RefusesABattleRoomThatBringsInNoEnemy) {
    using enum EnemyId;
    // The rule counts enemies and not entries, so the cases come as a full list of empty places,
    // an empty list, and lists that pass.
    const EditCase cases[] = {
        {[](GameDTO& data) {
             // Default marks a place left free. The list has three entries but brings in nobody,
             // so a mere test for an empty list would let this room through.
             Rooms(data).at(0).EnemiesTypes = {Default, Default, Default};
         },
         "LocationsList[0].Levels[0].RoomsList[0].EnemiesTypes: the battle room brings in no enemy, and would be won "
         "unfought"},
        {[](GameDTO& data) { data.LocationsList.at(1).Levels.at(0).RoomsList.at(4).EnemiesTypes.clear(); },
         "LocationsList[1].Levels[0].RoomsList[4].EnemiesTypes: the battle room brings in no enemy, and would be won "
         "unfought"},
        // One enemy is enough, in any place; a boon room brings in none.
        {[](GameDTO& data) {
             // The one enemy stands in the last place behind two free ones, so the count has to go
             // through the whole list and not stop at the first entry.
             Rooms(data).at(0).EnemiesTypes = {Default, Default, Mushroom2};
             // Room 1 is not a battle, so the empty list that is refused for a battle room in the
             // case above is of no concern here.
             Rooms(data).at(1).EnemiesTypes.clear();
         },
         ""},
    };
    // The case that passes is the last one, and there all faults have to be absent, not just the
    // one about empty battles.
    ExpectFirstFaults(cases);
}

// The cuts and raises of all the offers that one battle can take add up: one boon in each boon room of a level, of
// which there are at most six, and each offer up to its MaxDropCount.
TEST(ContentCheck, AddsUpTheCutsAndRaisesOfAllTheOffersThatOneBattleTakes) {
    // Siphon The Power, More Pain More Gain (1 mana more for a rune) and Mana Drain Practice (a cut of 0.1, twice).
    const auto offer = [](GameDTO& data, size_t index) -> CombineBoonDTO& {
        // The return type is written out because plain auto would drop the reference and give back
        // a copy; the edits made through the helper would then be lost and the data would stay as
        // shipped.
        return data.BoonRoomDto.CombineBoons.at(index);
    };
    // The value is appended, so the shipped ones keep their indexes. The offers 0 and 1 both ship
    // with two values, which is why the added one is BoonValues[2] in the expected paths. The
    // helper is captured by copy, which costs nothing as it holds no state.
    const auto add = [offer](GameDTO& data, size_t index, BoonType type, float amount) {
        offer(data, index).BoonValues.push_back({type, amount});
    };
    // Sets the cut of Mana Drain Practice itself instead of adding a second one, so its two picks
    // count for twice this amount.
    const auto practiceCut = [offer](GameDTO& data, float amount) { offer(data, 3).BoonValues.at(1).Amount = amount; };
    const EditCase cases[] = {
        {[&](GameDTO& data) {
             // Each offer passes by itself: 2 x 0.45 = 0.9 for one and 0.5 for the other. Together
             // they cut 1.4. The fault is put on the offer with the larger cut per pick, 0.5
             // against 0.45, although the other takes more in all.
             practiceCut(data, 0.45f);
             add(data, 1, BoonType::DecreaseSpellDamage, 0.5f);
         },
         "BoonRoomDto.CombineBoons[1].BoonValues[2].Amount: More Pain More Gain taken once and Mana Drain Practice "
         "taken 2 times cut 1.4 of a spell's strength, and above 0.9 spells are left too weak to end a battle"},
        // As much as one cut may take, and a little more.
        {[&](GameDTO& data) {
             // 2 x 0.4 + 0.1 = 0.9, exactly the limit. Three picks fit easily into six boon rooms,
             // so the sum alone decides.
             practiceCut(data, 0.4f);
             add(data, 1, BoonType::DecreaseSpellDamage, 0.1f);
         },
         ""},
        {[&](GameDTO& data) {
             // 2 x 0.4 + 0.15 = 0.95. Here Mana Drain Practice has the larger cut per pick, so it
             // comes first in the text and its own value is the one named in the path.
             practiceCut(data, 0.4f);
             add(data, 1, BoonType::DecreaseSpellDamage, 0.15f);
         },
         "BoonRoomDto.CombineBoons[3].BoonValues[1].Amount: Mana Drain Practice taken 2 times and More Pain More Gain "
         "taken once cut 0.95 of a spell's strength, and above 0.9 spells are left too weak to end a battle"},
        // Six picks of the larger cut leave no room for the other.
        {[&](GameDTO& data) {
             // Without a limit this offer may fill all six boon rooms, and 6 x 0.15 = 0.9 just
             // passes. If the 0.1 of the other offer were added on top, the sum would be 1.0 and
             // the case would wrongly fail; a seventh pick does not exist.
             offer(data, 3).MaxDropCount = -1;
             practiceCut(data, 0.15f);
             add(data, 1, BoonType::DecreaseSpellDamage, 0.1f);
         },
         ""},
        {[&](GameDTO& data) {
             // Both offers are without a limit here and compete for the same six rooms. The worst
             // a battle can do is six picks of 0.2, which makes 1.2, so the fault names that offer
             // alone and says nothing of Mana Drain Practice.
             offer(data, 3).MaxDropCount = -1;
             practiceCut(data, 0.15f);
             offer(data, 1).MaxDropCount = -1;
             add(data, 1, BoonType::DecreaseSpellDamage, 0.2f);
         },
         "BoonRoomDto.CombineBoons[1].BoonValues[2].Amount: taken 6 times, it cuts 1.2 of a spell's strength, and "
         "above "
         "0.9 spells are left too weak to end a battle"},
        {[&](GameDTO& data) {
             // Three picks of 0.25 and two of 0.15 are five in all, within six rooms, and cut 0.75
             // + 0.3 = 1.05. Neither offer reaches 0.9 by itself, so only the sum over both can
             // show the fault.
             offer(data, 1).MaxDropCount = 3;
             add(data, 1, BoonType::DecreaseSpellDamage, 0.25f);
             practiceCut(data, 0.15f);
         },
         "BoonRoomDto.CombineBoons[1].BoonValues[2].Amount: More Pain More Gain taken 3 times and Mana Drain Practice "
         "taken 2 times cut 1.05 of a spell's strength, and above 0.9 spells are left too weak to end a battle"},
        // The raises may all fall on one rune of 4 mana, which may then cost all of the 20 that mana holds.
        {[&](GameDTO& data) { add(data, 0, BoonType::RandomRuneCostIncrease, 15); }, ""},
        {[&](GameDTO& data) { add(data, 0, BoonType::RandomRuneCostIncrease, 15.5f); },
         "BoonRoomDto.CombineBoons[0].BoonValues[2].Amount: Siphon The Power taken once and More Pain More Gain taken "
         "once may raise a rune of 4 mana to 20.5, above MaxMana 20"},
    };
    // The last two cases add up raises of a rune's cost. 4 + 15 + 1 = 20 can still be paid from a
    // full bar, and 4 + 15.5 + 1 = 20.5 can not. The raises count together because chance may put
    // them all on the same rune.
    ExpectFirstFaults(cases);
}

// The label on an enemy's bar has room for six digits, and a boss of 50000 health fits in the largest room of the
// hardest location.
TEST(ContentCheck, RefusesAnEnemyWhoseHealthItsBarCannotShow) {
    using enum EnemyId;
    // Sets both factors of the product that the edits play with, the enemy's health and the room's
    // multiplier. The third, the difficulty's 1.9, stays as shipped.
    const auto boss = [](GameDTO& data, float health, float multiplier) {
        // The last room of Second: its boss, at the location's Easy of 1.9.
        RoomDTO& room = data.LocationsList.at(1).Levels.at(0).RoomsList.at(16);
        // The enemy is looked up by its id in the edited copy. Its own health has to stay within
        // the range of the field, so the large figures on the bar come from the multipliers.
        data.EnemyList.at(IndexOf(data.EnemyList, &EnemyDTO::Id, Vraska_WaterRes)).Health = health;
        // The fault is reported on this field, the room's multiplier, and the message spells out
        // all three factors so that a reader can see which one to lower.
        room.HealthMultiplier = multiplier;
    };
    // The first two cases lie on either side of the limit: 50000 x 10.5 x 1.9 = 997500 still has
    // six digits, and 50000 x 10.6 x 1.9 = 1007000 has seven.
    const EditCase cases[] = {
        {[&](GameDTO& data) { boss(data, 50000, 10.5f); }, ""},
        {[&](GameDTO& data) { boss(data, 50000, 10.6f); },
         "LocationsList[1].Levels[0].RoomsList[16].HealthMultiplier: the enemy Vraska_WaterRes would come in with "
         "1007000 health, and its bar shows at most 999999: it has 50000, times 10.6 in the room and 1.9 at Easy"},
        {[](GameDTO& data) {
             // The last room of the last location that these tests touch. With 50000 health and
             // 1.8 for the room the boss has 90000 before the difficulty's multiplier, which
             // leaves ample room under 999999.
             RoomDTO& room = data.LocationsList.at(4).Levels.at(0).RoomsList.at(16);
             room.HealthMultiplier = 1.8f;
             data.EnemyList.at(IndexOf(data.EnemyList, &EnemyDTO::Id, BossEnemy)).Health = 50000;
         },
         ""},
        // The spell preview brings its target in at its own health.
        {[](GameDTO& data) { data.EnemyList.at(IndexOf(data.EnemyList, &EnemyDTO::Id, BaseEnemy)).Health = 999999; },
         ""},
        {[](GameDTO& data) { data.EnemyList.at(IndexOf(data.EnemyList, &EnemyDTO::Id, BaseEnemy)).Health = 1000000; },
         "EnemyList[29].Health: the enemy BaseEnemy would come in with 1000000 health, and its bar shows at most "
         "999999"},
    };
    // The last two cases set BaseEnemy to 999999 and 1000000. Both are within the range of the
    // Health field, which goes up to 1000000, so it is the bar and not the field's range that
    // refuses the second. No multiplier applies, and the fault is put on the enemy's own row.
    ExpectFirstFaults(cases);
}

// What a new save must get through: the first lesson's fights, the lessons' casts landing while the lesson waits, and
// the shop lesson's purchase.
TEST(ContentCheck, RefusesALessonThatANewSaveCannotPass) {
    // Returns a reference into the edited copy, so that an edit can set a field through it. For
    // FireBall the first match is the mage's row, at index 0, which is the one a lesson casts; the
    // enemies' row of the same id stays untouched.
    const auto spell = [](GameDTO& data, SpellId id) -> SpellDTO& {
        return data.SpellsList.at(IndexOf(data.SpellsList, &SpellDTO::Id, id));
    };
    // The same for an enemy. A change made here affects each room that lists the enemy, so one
    // edit may make several rooms too hard, and the expected text names the one that is reported
    // first.
    const auto enemy = [](GameDTO& data, EnemyId id) -> EnemyDTO& {
        return data.EnemyList.at(IndexOf(data.EnemyList, &EnemyDTO::Id, id));
    };
    // The same for a stat of the mage, whose StartValue is what a new save begins with. The lesson
    // is judged by these starting values.
    const auto stat = [](GameDTO& data, StatType type) -> UpgradableStat& {
        return data.PlayerDto.UpgradableStats.at(IndexOf(data.PlayerDto.UpgradableStats, &UpgradableStat::Type, type));
    };
    // The flight in the first messages is FlyTime times five: 6.5 gives 32.5 s and 3600 gives
    // 18000 s. FlyTime is thus a time for each unit of the way, and five units are the longest way
    // allowed for. Wind-up and flight together have to fit into the 1.5 s that the lesson waits.
    const EditCase cases[] = {
        // A mistyped pace, the longest, and a slow wind-up.
        {[&](GameDTO& data) { spell(data, SpellId::FireBall).FlyTime = 6.5f; },
         "SpellsList[0].FlyTime: TutorialCoreStep_1 waits 1.5 s after a cast of FireBall for it to land, and its "
         "wind-up takes 0.5 s and its flight up to 32.5 s"},
        {[&](GameDTO& data) { spell(data, SpellId::FireBall).FlyTime = 3600; },
         "SpellsList[0].FlyTime: TutorialCoreStep_1 waits 1.5 s after a cast of FireBall for it to land, and its "
         "wind-up takes 0.5 s and its flight up to 18000 s"},
        {[&](GameDTO& data) { spell(data, SpellId::FireBall).CastTime = 20; },
         "SpellsList[0].CastTime: TutorialCoreStep_1 waits 1.5 s after a cast of FireBall for it to land, and its "
         "wind-up takes 20 s and its flight up to 0.325 s"},
        {[&](GameDTO& data) { spell(data, SpellId::TemporaryHealthSpell).CastTime = 1.6f; },
         "SpellsList[3].CastTime: TutorialCoreStep_3 waits 1.5 s after a cast of TemporaryHealthSpell for it to land, "
         "and its wind-up takes 1.6 s"},
        // The default pace lands in time, as does the slowest pace that does; a spell at the mage flies nowhere, and
        // a spell that no spell room teaches may be slow.
        {[&](GameDTO& data) {
             spell(data, SpellId::FireBall).FlyTime = 0;
             // At 0.2 for a unit the longest flight takes 1 s, which leaves 0.5 s of the lesson's
             // 1.5 s for the wind-up.
             spell(data, SpellId::WaterBubbles).FlyTime = 0.2f;
             // The largest pace of all is harmless here, as this spell is cast on the mage. Its
             // wind-up does count, which is why a CastTime of 1.6 is refused in the case above
             // with no flight in the message.
             spell(data, SpellId::TemporaryHealthSpell).FlyTime = 3600;
             // Together with the next line this would be far too slow for a lesson's wait: a
             // wind-up of 20 s and a flight of up to 32.5 s. It passes because the rule covers the
             // spells that a lesson waits for.
             spell(data, SpellId::EarthQuake).FlyTime = 6.5f;
             spell(data, SpellId::EarthQuake).CastTime = 20;
             // A lesson has this spell cast as well, but the wait that bounds the others is not
             // applied to it, so even 20 s of wind-up are accepted.
             spell(data, SpellId::PeriodicHealingSpell).CastTime = 20;
         },
         ""},
        // The first lesson's own enemy, and those of its later rooms.
        {[&](GameDTO& data) { enemy(data, EnemyId::Mushroom1).Damage = 100; },
         "LocationsList[0].Levels[0].RoomsList[2].EnemiesTypes: in the first lesson, wild magic takes a new mage "
         "10.8 s to bring down Mushroom1, Mushroom1 of 140 health, whose blows bring its 200 health down in 6.3 s"},
        {[&](GameDTO& data) { enemy(data, EnemyId::Mushroom1).Health = 1000; },
         "LocationsList[0].Levels[0].RoomsList[0].EnemiesTypes: in the first lesson, wild magic takes a new mage "
         "246.2 s to bring down Mushroom1 of 1800 health, whose blows bring its 200 health down in 212.9 s"},
        {[&](GameDTO& data) { stat(data, StatType::HealthPoints).StartValue = 10; },
         "LocationsList[0].Levels[0].RoomsList[2].EnemiesTypes: in the first lesson, wild magic takes a new mage "
         "10.8 s to bring down Mushroom1, Mushroom1 of 140 health, whose blows bring its 10 health down in 5.3 s"},
        {[&](GameDTO& data) { stat(data, StatType::ManaRegen).StartValue = 0.01f; },
         "LocationsList[0].Levels[0].RoomsList[0].EnemiesTypes: in the first lesson, wild magic takes a new mage "
         "2800.0 s to bring down Mushroom1 of 126 health, whose blows bring its 200 health down in 212.9 s"},
        {[](GameDTO& data) {
             // Three zeros and not an empty list, as a missing multiplier is a fault of its own.
             // Wild magic then does no damage, the fight has no end, and the message says "ever"
             // where the other cases give seconds.
             data.PlayerDto.SpellLengthMultipliers = {0, 0, 0};
         },
         "LocationsList[0].Levels[0].RoomsList[0].EnemiesTypes: in the first lesson, wild magic takes a new mage "
         "ever to bring down Mushroom1 of 126 health, whose blows bring its 200 health down in 212.9 s"},
        {[](GameDTO& data) { Rooms(data).at(4).DamageMultiplier = 3; },
         "LocationsList[0].Levels[0].RoomsList[4].EnemiesTypes: in the first lesson, wild magic takes a new mage "
         "16.2 s to bring down Mushroom2, Mushroom1, Mushroom1 of 195 health, whose blows bring its 200 health down "
         "in 11.1 s"},
        // What a designer may write past the lessons: a boss of 50000 health, a slow enemy, a dear offer; and a
        // room of the first lesson that is twice as hard.
        {[&](GameDTO& data) {
             // The boss stands beyond the first lesson's fights, so its health is not weighed
             // against what a new mage can do. It also stays under what the enemy's bar can show.
             enemy(data, EnemyId::BossEnemy).Health = 50000;
             enemy(data, EnemyId::Mushroom3).AttackCooldown = 20;
             // The price is the one refused for offer 0 in the next case. Offer 1 is not what the
             // lesson has the new save buy, so it may cost more than the first level pays.
             data.ShopDto.CurrencyShopDTO.at(1).Price = 5000;
             // The same room as in the case above, where a multiplier of 3 brings the mage down in
             // 11.1 s while the fight needs 16.2 s. At 1.2 the mage outlasts the fight.
             Rooms(data).at(4).DamageMultiplier = 1.2f;
         },
         ""},
        // The shop lesson's purchase, with the coins of the first battles.
        {[](GameDTO& data) { data.ShopDto.CurrencyShopDTO.at(0).Price = 5000; },
         "ShopDto.CurrencyShopDTO[0].Price: TutorialMetaStep_4 has a new save buy SelfHealingRecipe for 5000 coins, "
         "and all the enemies of the first level of First pay 385"},
        {[](GameDTO& data) {
             // A reward of 0 is within the range of its field, so no enemy's row is at fault. The
             // first level then pays nothing at all, which is less than the 60 coins of the offer,
             // and the fault lands on the price.
             for (EnemyDTO& enemy : data.EnemyList) enemy.Reward = 0;
         },
         "ShopDto.CurrencyShopDTO[0].Price: TutorialMetaStep_4 has a new save buy SelfHealingRecipe for 60 coins, "
         "and all the enemies of the first level of First pay 0"},
        // A cut of strength that leaves spells too weak to end a battle, taken once.
        {[](GameDTO& data) {
             CombineBoonDTO& practice = data.BoonRoomDto.CombineBoons.at(
                 IndexOf(data.BoonRoomDto.CombineBoons, &CombineBoonDTO::Name, std::string("Mana Drain Practice")));
             // With a single pick there is nothing to add up, so the fault has to come from the
             // range of the value itself and not from the sum over a battle.
             practice.MaxDropCount = 1;
             // Just under 1, so a check that merely asked for some strength to be left would
             // accept it. The limit of 0.9 does not.
             practice.BoonValues.at(1).Amount = 0.999999f;
         },
         "BoonRoomDto.CombineBoons[3].BoonValues[1].Amount: 0.999999 is out of range: the field takes more than 0, "
         "up to 0.9, as it takes this share off every spell's strength, and above 0.9 spells are left too weak to end "
         "a battle"},
    };
    // The helpers above are captured by reference in most of these edits and are locals of this
    // test, so the run has to happen here, before they go out of scope.
    ExpectFirstFaults(cases);
}

// A spell lesson's cast flies at most so far, to its practice target at the last enemy place and up to where it is
// hit, which is no more than a unit above the place.
TEST(ContentCheck, ALessonsCastFliesNoFartherThanTheCheckAllows) {
    // The game object is made first and stays until the end of the test, since the scene and all
    // that is read from it belong to it.
    test::GameEngine game;
    auto& scenes = game.Use<engine::Scenes>();
    // The scene has to be open before its component is looked up in the next line. The places are
    // thus measured as the game lays them out and not copied into the test.
    scenes.Open(GameConst::BattleScene);
    // Dereferenced at once, so the scene must hold a Level. The reference is used only while the
    // scene is open.
    const Level& level = *scenes.FindComponent<Level>();
    // The way from the mage's place to the last enemy place, where the practice target stands. The
    // check itself runs on data alone, without a scene, so it needs a constant that is known to
    // cover this distance.
    const float way = glm::distance(level.PlayerPosition->Position(), level.EnemyPositions.back()->Position());
    // A target hit at most one unit away from its place adds at most 1 to the way, whatever the
    // angle, so way + 1 is an upper bound. It has to be no more than the constant; a longer
    // constant only makes the check stricter.
    EXPECT_LE(way + 1, GameConst::PracticeFlight);
}

// The check allows a room as many enemies as the battle scene has places.
TEST(ContentCheck, TheBattleHasAPlaceForEachEnemyThatARoomMayList) {
    test::GameEngine game;
    auto& scenes = game.Use<engine::Scenes>();
    scenes.Open(GameConst::BattleScene);
    // Equality and not a bound: with fewer places than the constant a listed enemy would have
    // nowhere to stand, and with more the check would refuse rooms that the scene could hold. The
    // cast puts both sides in the same unsigned type.
    EXPECT_EQ(scenes.FindComponent<Level>()->EnemyPositions.size(), size_t(GameConst::EnemyPlaces));
}

// The check allows a chest as many recipes as the chest-opening window has places in its grid.
TEST(ContentCheck, TheChestWindowHasAPlaceForEachRewardThatAChestMayGive) {
    // The brackets give a reference into the parsed document, which is a temporary. Declaring
    // places as a value copies that part out before the document is destroyed; a reference here
    // would be left dangling.
    const nlohmann::json places =
        nlohmann::json::parse(engine::ReadFile("assets/GameData/GUI/LootBoxMediator.json"))["children"]["Places"];
    // A reference is fine here, as places lives to the end of the test. Since places is const, the
    // brackets cannot add a missing key, so each key named has to be in the template.
    const nlohmann::json& grid = places["components"]["GridLayout"];
    // Counts how many cells fit along one axis, 0 for the width and 1 for the height, which is the
    // order of the pairs in the template.
    const auto fit = [&](int axis) {
        const float room = places["size"][axis], cell = grid["cellSize"][axis], gap = grid["spacing"][axis];
        // Cells have a gap between them but none after the last, so n cells take n x cell + (n -
        // 1) x gap. Adding one gap to the room makes this a plain division: a room of 320 with
        // cells of 100 and gaps of 10 gives 330 / 110 = 3. The cast drops a part of a cell.
        return int((room + gap) / (cell + gap));
    };
    // Columns times rows is the number of rewards shown at once. It has to equal the constant
    // behind the upper end of RewardsCount, so a change to the window's size, cells or spacing
    // shows up here.
    EXPECT_EQ(fit(0) * fit(1), GameConst::ChestPlaces);
}

// The check allows an offer of each rarity that the shop's template has a section for.
TEST(ContentCheck, TheShopHasASectionForEachRarityThatAnOfferMayHave) {
    std::vector<std::string> sections;
    // A std::function because the lambda calls itself: a lambda held by auto cannot be named
    // inside its own body while its type is still being worked out. It captures by reference, so
    // collect and sections both have to outlive the walk, which they do.
    const std::function<void(const nlohmann::json&)> collect = [&](const nlohmann::json& node) {
        // Ends the recursion: numbers, strings and arrays have nothing to look into here, so the
        // walk goes down through nested objects only.
        if (!node.is_object()) return;
        // A node is still searched after it has given its own rarity, as the loop below runs in
        // any case, so sections nested in one another would each be counted.
        if (node.contains("includeRarity")) sections.push_back(node["includeRarity"]);
        for (const auto& [key, child] : node.items()) collect(child);
    };
    // The walk starts at the root, so the sections may be moved to another depth of the template
    // without touching this test, as long as they are reached through objects.
    collect(nlohmann::json::parse(engine::ReadFile("assets/GameData/GUI/ShopMediator.json")));
    std::vector<std::string> rarities;
    // The template states rarities by name and the constant holds enum members, so the members are
    // turned into names to make the two comparable.
    for (const Rarity rarity : GameConst::ShopRarities) rarities.push_back(engine::EnumName(rarity));
    // Order does not matter, but the number does: each rarity has to have exactly one section. A
    // missing section, a doubled one and one for a rarity outside the list all fail.
    EXPECT_THAT(sections, testing::UnorderedElementsAreArray(rarities));
}

}  // namespace
}  // namespace game
