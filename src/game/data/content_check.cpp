#include "game/data/content_check.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include <fmt/core.h>
#include <fmt/ranges.h>

#include "engine/core/describe.hpp"
#include "engine/core/math.hpp"
#include "engine/core/type_name.hpp"
#include "game/data/boon_text.hpp"
#include "game/data/field_ranges.hpp"
#include "game/data/game_const.hpp"

namespace game {
namespace {

// The spells that the lessons look up, and the lessons that need each: the first teaches FireBall and WaterBubbles in
// rooms that it turns into spell rooms, the third TemporaryHealthSpell, the shop lesson opens the plank of its spell on
// the spells' tab, and the spell book's lesson has the mage cast that spell.
struct LessonSpell {
    SpellId Spell;
    std::string_view Lesson;
    // The lesson that unlocks the spell with the recipes that it gives: one with its card, or, in the shop lesson, one
    // purchase of the offer, whose Count is then the number (Recipes is 0).
    std::string_view Unlocker;
    int Recipes;
    // The lesson that has the mage cast it, and the runes that it points at one by one.
    std::string_view Caster;
    std::span<const ElementType> Runes;
};
constexpr std::array LessonSpells{
    LessonSpell{GameConst::RoomLessonSpells[0], "TutorialCoreStep_1 teaches it", "TutorialCoreStep_1",
                GameConst::LessonRecipes, "TutorialCoreStep_1", GameConst::FireballLessonRunes},
    LessonSpell{GameConst::RoomLessonSpells[1], "TutorialCoreStep_1 teaches it", "TutorialCoreStep_1",
                GameConst::LessonRecipes, "TutorialCoreStep_1", GameConst::WaterBubblesLessonRunes},
    LessonSpell{GameConst::RoomLessonSpells[2], "TutorialCoreStep_3 teaches it", "TutorialCoreStep_3",
                GameConst::LessonRecipes, "TutorialCoreStep_3", GameConst::ShieldLessonRunes},
    LessonSpell{GameConst::ShopLessonSpell, "TutorialMetaStep_4 opens its page, and TutorialCoreStep_5 has it cast",
                "TutorialMetaStep_4", 0, "TutorialCoreStep_5", GameConst::HealLessonRunes},
};
constexpr CurrencyType LessonRecipe = GameConst::ShopLessonRecipe;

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
        faults.push_back({ItemPath(list, i), std::string(field),
                          fmt::format("a second row is for the {} {}", what, engine::EnumName(rows[i].*key))});
    }
}

template <class T>
concept Number = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

template <class T>
concept ListOf = requires(const T& list) {
    list.begin();
    typename T::value_type;
}
&&!std::is_same_v<T, std::string>;

// A member is written by its name, so a value that names none is a field that the data left out: at 0, a room
// has no type and a chest no kind. Where play needs the field, its member at 0 leaves it out too.
template <engine::DescribedEnum Enum>
void CheckMember(Enum value, const StatedField* stated, const std::string& record, const std::string& field,
                 std::vector<ContentFault>& faults) {
    const auto members = engine::EnumMembers<Enum>();
    if (std::ranges::find(members, int(value), &engine::EnumMember::Value) == members.end()) {
        std::vector<std::string_view> names;
        for (const engine::EnumMember& member : members) names.push_back(member.Name);
        faults.push_back({record, field,
                          fmt::format("{} is none of the members of {}: {}", int(value), engine::TypeName<Enum>(),
                                      fmt::join(names, ", "))});
    } else if (stated && int(value) == 0) {
        faults.push_back(
            {record, field, fmt::format("the {} must be stated, as {}", engine::TypeName<Enum>(), stated->Why)});
    }
}

template <class Record>
void CheckNumber(double value, std::string_view kind, std::string_view name, const std::string& record,
                 const std::string& field, std::vector<ContentFault>& faults) {
    const FieldRange* range = FindRange(engine::TypeName<Record>(), name, kind);
    // The table's test names a field without a row.
    if (!range) throw std::logic_error(fmt::format("{}.{} has no range", engine::TypeName<Record>(), name));
    const std::string_view why = range->WhyNot(value);
    if (why.empty()) return;
    faults.push_back(
        {record, field,
         fmt::format("{} is out of range: the field takes {}, as {}", FigureText(value), range->Text(), why)});
}

// Each number within the range that play needs of it, and each member named, through the whole tree. `list` is the
// field of the list that holds the record.
template <class Record>
void CheckFields(const Record& record, const std::string& path, std::string_view list,
                 std::vector<ContentFault>& faults) {
    const std::string kind = KindOf(record, list);
    engine::ForEachField(record, [&]<class Field>(std::string_view name, const Field& field) {
        const std::string key(name);
        if constexpr (Number<Field>) {
            CheckNumber<Record>(double(field), kind, name, path, key, faults);
        } else if constexpr (engine::DescribedEnum<Field>) {
            CheckMember(field, FindStated(engine::TypeName<Record>(), name, kind), path, key, faults);
        } else if constexpr (engine::DescribedRecord<Field>) {
            CheckFields(field, path.empty() ? key : path + "." + key, name, faults);
        } else if constexpr (ListOf<Field>) {
            using Entry = typename Field::value_type;
            for (size_t i = 0; i < field.size(); ++i) {
                if constexpr (Number<Entry>) {
                    CheckNumber<Record>(double(field[i]), kind, name, path, ItemPath(key, i), faults);
                } else if constexpr (engine::DescribedEnum<Entry>) {
                    CheckMember(field[i], nullptr, path, ItemPath(key, i), faults);
                } else if constexpr (engine::DescribedRecord<Entry>) {
                    CheckFields(field[i], ItemPath((path.empty() ? key : path + "." + key), i), name, faults);
                }
            }
        }
    });
}

// "1 rune", "3 runes".
std::string Runes(size_t count) {
    return fmt::format("{} rune{}", count, count == 1 ? "" : "s");
}

std::string RuneNames(std::span<const ElementType> runes) {
    std::vector<std::string> names;
    for (const ElementType rune : runes) names.push_back(engine::EnumName(rune));
    return fmt::format("{}", fmt::join(names, ", "));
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
    const bool isEnemys = std::ranges::find(data.SpellsList, id, &SpellDTO::Id) != data.SpellsList.end();
    if (found == data.SpellsList.end() && isEnemys && id != SpellId::Default) {
        return "the spell " + engine::EnumName(id) + " is only the enemies'";
    }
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
            {record, ItemPath("ActionTypes", i),
             fmt::format("the spell states neither the {} nor the {} of {}", engine::EnumName(figures->first),
                         engine::EnumName(figures->second), engine::EnumName(action))});
    }
}

// The card fills the text of its boon as it is shown, and one with a placeholder that the card does not fill, or a
// stray brace, fails there and leaves the room stuck.
void CheckBoonText(const BoonDTO& text, const std::string& record, std::vector<ContentFault>& faults) {
    try {
        FillBoonText(text, "1", "Fire");
    } catch (const fmt::format_error&) {
        faults.push_back({record, "Description",
                          fmt::format("a card of the boon {} cannot fill the text: it fills {}; write {{{{ and }}}} "
                                      "for a brace",
                                      engine::EnumName(text.Type), BoonTextPlaces(text.Type))});
    }
}

void CheckStats(const PlayerDTO& player, std::vector<ContentFault>& faults) {
    const std::vector<UpgradableStat>& rows = player.UpgradableStats;
    for (const StatType stat : GameConst::MageStats) {
        if (std::ranges::find(rows, stat, &UpgradableStat::Type) != rows.end()) continue;
        faults.push_back({"PlayerDto", "UpgradableStats", "the mage's stat " + engine::EnumName(stat) + " has no row"});
    }
    CheckOnce(rows, &UpgradableStat::Type, "PlayerDto.UpgradableStats", "Type", "stat", faults);
}

void CheckPlayer(const PlayerDTO& player, std::vector<ContentFault>& faults) {
    CheckStats(player, faults);

    const std::vector<RarityCostDTO>& prices = player.RarityCostList;
    CheckOnce(prices, &RarityCostDTO::Type, "PlayerDto.RarityCostList", "Type", "rarity", faults);

    // The pad shows every rune, and the boons that act on a random rune draw among all of them.
    const std::vector<ElementDTO>& runes = player.MagickElementsList;
    for (const ElementType rune : {ElementType::Fire, ElementType::Water, ElementType::Air, ElementType::Earth}) {
        if (std::ranges::find(runes, rune, &ElementDTO::Id) != runes.end()) continue;
        faults.push_back({"PlayerDto", "MagickElementsList", "the rune " + engine::EnumName(rune) + " has no row"});
    }
    CheckOnce(runes, &ElementDTO::Id, "PlayerDto.MagickElementsList", "Id", "rune", faults);
    // Wild magic takes its multiplier by the number of runes entered, up to a full pad.
    if (std::ssize(player.SpellLengthMultipliers) < player.MaxSpellLength) {
        faults.push_back({"PlayerDto", "SpellLengthMultipliers",
                          fmt::format("wild magic of {} has no multiplier, as MaxSpellLength is {}",
                                      Runes(player.SpellLengthMultipliers.size() + 1), player.MaxSpellLength)});
    }
    // A battle starts with the mana bar over full, until the first rune brings it down.
    if (player.StartMana > player.MaxMana) {
        faults.push_back(
            {"PlayerDto", "StartMana", fmt::format("{} is more than MaxMana {}", player.StartMana, player.MaxMana)});
    }
    // Mana never rises above its most, so a rune or a lesson's cast that costs more is never paid, and a lesson that
    // points at it waits for good.
    for (size_t i = 0; i < runes.size(); ++i) {
        if (runes[i].Manacost <= player.MaxMana) continue;
        faults.push_back({ItemPath("PlayerDto.MagickElementsList", i), "Manacost",
                          fmt::format("a {} rune that costs {} can never be paid, as MaxMana is {}",
                                      engine::EnumName(runes[i].Id), runes[i].Manacost, player.MaxMana)});
    }
    for (const LessonSpell& lesson : LessonSpells) {
        float cost = 0;
        for (const ElementType rune : lesson.Runes) {
            const auto found = std::ranges::find(runes, rune, &ElementDTO::Id);
            if (found != runes.end()) cost += found->Manacost;
        }
        if (cost <= player.MaxMana) continue;
        faults.push_back({"PlayerDto", "MaxMana",
                          fmt::format("{} has the mage cast {}, which costs {} mana, more than MaxMana {}",
                                      lesson.Caster, RuneNames(lesson.Runes), cost, player.MaxMana)});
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
        faults.push_back({ItemPath(record + ".Stats", i), "Type",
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
        faults.push_back({record, ItemPath("ElementsRecipe", i),
                          fmt::format("the recipe of {} has {} runes, and MaxSpellLength is {}",
                                      engine::EnumName(spell.Id), spell.Recipe().size(), slots)});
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
}

// A lesson that gives too few recipes to unlock its spell, or points at runes that are not its recipe, goes on to teach
// a spell that the mage does not have or cannot cast so.
void CheckLessons(const GameDTO& data, std::vector<ContentFault>& faults) {
    const std::vector<RarityCostDTO>& prices = data.PlayerDto.RarityCostList;
    const std::vector<CurrencyShopDTO>& offers = data.ShopDto.CurrencyShopDTO;
    for (const LessonSpell& lesson : LessonSpells) {
        const auto spell = std::ranges::find_if(
            data.SpellsList, [&lesson](const SpellDTO& spell) { return spell.Id == lesson.Spell && IsPlayers(spell); });
        if (spell == data.SpellsList.end()) continue;
        if (!std::ranges::equal(spell->Recipe(), lesson.Runes)) {
            faults.push_back({ItemPath("SpellsList", size_t(spell - data.SpellsList.begin())), "ElementsRecipe",
                              fmt::format("{} has the mage cast {} as {}", lesson.Caster,
                                          engine::EnumName(lesson.Spell), RuneNames(lesson.Runes))});
        }
        const auto price = std::ranges::find(prices, spell->Rarity, &RarityCostDTO::Type);
        const auto offer = std::ranges::find(offers, LessonRecipe, &CurrencyShopDTO::CurrencyType);
        if (price == prices.end() || (lesson.Recipes == 0 && offer == offers.end())) continue;
        const int given = lesson.Recipes > 0 ? lesson.Recipes : engine::ToInt(offer->Count);
        const int needed = engine::RoundToInt(price->UnlockShardsAmount);
        if (needed <= given) continue;
        faults.push_back({ItemPath("PlayerDto.RarityCostList", size_t(price - prices.begin())), "UnlockShardsAmount",
                          fmt::format("a {} spell takes {} recipes to unlock, and {} gives {} only {}",
                                      engine::EnumName(spell->Rarity), needed, lesson.Unlocker,
                                      engine::EnumName(lesson.Spell), given)});
    }
}

void CheckSpells(const GameDTO& data, std::vector<ContentFault>& faults) {
    // Without one of these, its lesson fails as it offers the spell, or waits for good on a plank that is not there.
    const std::vector<SpellDTO>& spells = data.SpellsList;
    for (const LessonSpell& lesson : LessonSpells) {
        const std::string problem = OwnableSpellProblem(data, lesson.Spell);
        if (problem.empty()) continue;
        // At the spell's row where it has one, and else where its row would go.
        const auto row = std::ranges::find(spells, lesson.Spell, &SpellDTO::Id);
        const std::string record = row == spells.end() ? "" : ItemPath("SpellsList", size_t(row - spells.begin()));
        faults.push_back({record, row == spells.end() ? "SpellsList" : "AvailableType",
                          fmt::format("{}, and {}", problem, lesson.Lesson)});
    }
    CheckLessons(data, faults);
    for (size_t i = 0; i < spells.size(); ++i) {
        const std::string record = ItemPath("SpellsList", i);
        CheckSpell(data, spells[i], record, faults);
        // An enemy may have its own version of a player's spell, but the mage has one of each, and so have the
        // enemies, whose casts find their spell by its id.
        const auto sameOwner = [](const SpellDTO& a, const SpellDTO& b) {
            return a.Id == b.Id && IsPlayers(a) == IsPlayers(b);
        };
        if (Earlier(spells, i, sameOwner)) {
            faults.push_back({record, "Id",
                              fmt::format("a second row is for the {}spell {}", IsPlayers(spells[i]) ? "" : "enemies' ",
                                          engine::EnumName(spells[i].Id))});
        }
        // A cast is the first owned spell whose recipe the runes spell.
        const auto sameRecipe = [](const SpellDTO& a, const SpellDTO& b) {
            return IsPlayers(a) && IsPlayers(b) && !a.Recipe().empty() && a.Recipe() == b.Recipe();
        };
        if (const SpellDTO* first = Earlier(spells, i, sameRecipe)) {
            faults.push_back({record, "ElementsRecipe",
                              fmt::format("the spell {} has the recipe {} too", engine::EnumName(first->Id),
                                          RuneNames(first->Recipe()))});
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

// Why the label of the enemy's bar cannot show its whole health; empty when it can.
std::string ShownHealthProblem(EnemyId id, float health) {
    // The label shows the whole health that is left, below the most it has room for.
    if (health < float(GameConst::MostShownHealth) + 1) return "";
    return fmt::format("the enemy {} would come in with {} health, and its bar shows at most {}", engine::EnumName(id),
                       FigureText(health), GameConst::MostShownHealth);
}

void CheckEnemies(const GameDTO& data, std::vector<ContentFault>& faults) {
    // The target of the spell preview and of the first lesson's practice, and the first lesson's harmless enemy.
    for (const EnemyId id : {GameConst::PracticeEnemy, GameConst::LessonEnemy}) {
        if (!HasEnemy(data, id)) faults.push_back({"", "EnemyList", "there is no enemy " + engine::EnumName(id)});
    }
    const std::vector<EnemyDTO>& enemies = data.EnemyList;
    CheckOnce(enemies, &EnemyDTO::Id, "EnemyList", "Id", "enemy", faults);
    // The spell preview brings its target in with its own health.
    const auto target = std::ranges::find(enemies, GameConst::PracticeEnemy, &EnemyDTO::Id);
    if (target == enemies.end()) return;
    if (const std::string problem = ShownHealthProblem(target->Id, target->Health); !problem.empty()) {
        faults.push_back({ItemPath("EnemyList", size_t(target - enemies.begin())), "Health", problem});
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
        const std::string reward = ItemPath(record + ".RewardRooms", i);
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

// `easy` is the level's difficulty at which it is played, or null.
void CheckRoom(const GameDTO& data, const RoomDTO& room, const DifficultyMultiplier* easy, const std::string& record,
               std::vector<ContentFault>& faults) {
    // The room offers the recipes of a spell that the mage can own.
    if (room.RoomType == RoomType::SpellBoon) {
        if (const std::string problem = OwnableSpellProblem(data, room.SpellId); !problem.empty()) {
            faults.push_back({record, "SpellId", problem});
        }
    }
    // Only a battle room spawns its enemies and pays for them. An enemy's coins are its own times the multiplier, and
    // a negative sum is refused by the wallet while the battle's result counts it.
    if (room.RoomType != RoomType::Battle) return;
    // A battle room is over when its last enemy has fallen, so one without an enemy is won as it is entered.
    if (std::ranges::count(room.EnemiesTypes, EnemyId::Default) == std::ssize(room.EnemiesTypes)) {
        faults.push_back({record, "EnemiesTypes", "the battle room brings in no enemy, and would be won unfought"});
    }
    for (size_t i = 0; i < room.EnemiesTypes.size(); ++i) {
        const EnemyId id = room.EnemiesTypes[i];
        // Default leaves a place empty.
        if (id == EnemyId::Default) continue;
        // An enemy's health is its own times the room's and the difficulty's multipliers, and below 1 it is dead.
        const auto enemy = std::ranges::find(data.EnemyList, id, &EnemyDTO::Id);
        const float health =
            enemy != data.EnemyList.end() && easy ? enemy->Health * room.HealthMultiplier * easy->HealthMultiplier : 1;
        if (health < 1) {
            faults.push_back({record, "HealthMultiplier",
                              fmt::format("the enemy {} would come in with {} health, and die at the first hit",
                                          engine::EnumName(id), health)});
        }
        if (const std::string problem = ShownHealthProblem(id, health); !problem.empty()) {
            faults.push_back(
                {record, "HealthMultiplier",
                 fmt::format("{}: it has {}, times {} in the room and {} at Easy", problem, FigureText(enemy->Health),
                             FigureText(room.HealthMultiplier), FigureText(easy->HealthMultiplier))});
        }
        if (!HasEnemy(data, id)) {
            faults.push_back({record, ItemPath("EnemiesTypes", i), "there is no enemy " + engine::EnumName(id)});
        } else if (i >= size_t(GameConst::EnemyPlaces)) {
            faults.push_back({record, ItemPath("EnemiesTypes", i),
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
        faults.push_back({ItemPath("LocationsList", i), "LocationId",
                          "there is no location " + engine::EnumName(LocationId(missing))});
    }
    // A new save opens only what is open from the start, and its first battle is the first level of First.
    const auto first = std::ranges::find(locations, LocationId::First, &LocationDTO::LocationId);
    if (first != locations.end()) {
        const std::string location = ItemPath("LocationsList", size_t(first - locations.begin()));
        if (!first->AvailableFromStart) {
            faults.push_back(
                {location, "AvailableFromStart", "a new game begins in First, so it must be open from the start"});
        }
        if (!first->Levels.empty() && !first->Levels[0].AvailableFromStart) {
            faults.push_back({location + ".Levels[0]", "AvailableFromStart",
                              "a new game begins in the first level of First, so it must be open from the start"});
        }
    }
    for (size_t i = 0; i < locations.size(); ++i) {
        const std::string location = ItemPath("LocationsList", i);
        // Winning the location before it would enter its first level.
        if (locations[i].Levels.empty()) faults.push_back({location, "Levels", "the location has no level"});
        const std::vector<LevelDTO>& levels = locations[i].Levels;
        for (size_t j = 0; j < levels.size(); ++j)
            CheckLevel(data, levels[j], ItemPath(location + ".Levels", j), faults);
    }
    ForEachRoom(data, [&](const LevelDTO& level, const RoomDTO& room, const std::string& path) {
        const std::vector<DifficultyMultiplier>& offered = level.DifficultyMultipliers;
        const auto easy = std::ranges::find(offered, Difficulty::Easy, &DifficultyMultiplier::Difficulty);
        CheckRoom(data, room, easy == offered.end() ? nullptr : &*easy, path, faults);
    });
}

// The most rooms of ordinary offers that one level has, and so the most boons that a battle takes.
int MostBoonRooms(const std::vector<LocationDTO>& locations) {
    int most = 0;
    for (const LocationDTO& location : locations) {
        for (const LevelDTO& level : location.Levels) {
            const auto isBoonRoom = [](const RoomDTO& room) {
                return room.RoomType != RoomType::Battle && room.RoomType != RoomType::SpellBoon;
            };
            most = std::max(most, int(std::ranges::count_if(level.RoomsList, isBoonRoom)));
        }
    }
    return most;
}

// How often an offer is taken in the battle in which one of its effects adds up the most.
struct OfferPicks {
    size_t Offer = 0;
    int Picks = 0;
};

// Those offers, the largest share first, and what their picks add up to.
struct MostTaken {
    std::vector<OfferPicks> Offers;
    float Total = 0;
};

// The picks of one battle that add up the most of the effect. A battle takes at most one boon in each of its boon
// rooms, where the two offers are different, and an offer at most MaxDropCount times, -1 for no limit; so the largest
// shares are taken first, each as often as it may be. Each pick of an offer adds all of its effects of the kind.
MostTaken MostPicks(const std::vector<CombineBoonDTO>& offers, BoonType type, int boonRooms) {
    const auto share = [&offers, type](size_t offer) {
        float sum = 0;
        for (const BoonValue& value : offers[offer].BoonValues) {
            if (value.Type == type) sum += value.Amount;
        }
        return sum;
    };
    std::vector<size_t> order;
    for (size_t i = 0; i < offers.size(); ++i) {
        if (share(i) > 0 && offers[i].MaxDropCount != 0) order.push_back(i);
    }
    std::ranges::stable_sort(order, std::greater{}, share);
    MostTaken taken;
    int rooms = boonRooms;
    for (const size_t offer : order) {
        if (rooms == 0) break;
        const int limit = offers[offer].MaxDropCount;
        const int picks = limit < 0 ? rooms : std::min(limit, rooms);
        rooms -= picks;
        taken.Total += share(offer) * float(picks);
        taken.Offers.push_back({offer, picks});
    }
    return taken;
}

// Where the picks that add up the most are refused, at the effect of the largest share, and how they are taken: "taken
// 2 times" for one offer, and for several "More Pain More Gain taken once and Mana Drain Practice taken 2 times".
std::pair<std::string, std::string> PicksText(const std::vector<CombineBoonDTO>& offers,
                                              const std::vector<OfferPicks>& taken, BoonType type) {
    const CombineBoonDTO& first = offers[taken[0].Offer];
    const size_t effect =
        size_t(std::ranges::find(first.BoonValues, type, &BoonValue::Type) - first.BoonValues.begin());
    const std::string record = ItemPath(ItemPath("BoonRoomDto.CombineBoons", taken[0].Offer) + ".BoonValues", effect);
    const auto times = [](int picks) { return picks == 1 ? std::string("once") : fmt::format("{} times", picks); };
    if (taken.size() == 1) return {record, "taken " + times(taken[0].Picks)};
    std::string text;
    for (size_t i = 0; i < taken.size(); ++i) {
        const CombineBoonDTO& offer = offers[taken[i].Offer];
        const std::string name = offer.Name.empty() ? ItemPath("the offer CombineBoons", taken[i].Offer) : offer.Name;
        const std::string_view joint = i == 0 ? "" : i + 1 == taken.size() ? " and " : ", ";
        text += fmt::format("{}{} taken {}", joint, name, times(taken[i].Picks));
    }
    return {record, text};
}

// The cuts of spell strength and the raises of a rune's cost that one battle hands out add up. The raises may all
// fall on the dearest rune, which would then cost more than mana can hold, and cuts that add up to all of a spell's
// strength leave every spell doing nothing.
void CheckBoonSums(const GameDTO& data, int boonRooms, std::vector<ContentFault>& faults) {
    const std::vector<CombineBoonDTO>& offers = data.BoonRoomDto.CombineBoons;
    const std::vector<ElementDTO>& runes = data.PlayerDto.MagickElementsList;
    const float mostCost = runes.empty() ? 0 : std::ranges::max(runes, {}, &ElementDTO::Manacost).Manacost;
    const float maxMana = data.PlayerDto.MaxMana;

    const MostTaken raised = MostPicks(offers, BoonType::RandomRuneCostIncrease, boonRooms);
    if (!raised.Offers.empty() && mostCost + raised.Total > maxMana) {
        const auto [record, taken] = PicksText(offers, raised.Offers, BoonType::RandomRuneCostIncrease);
        faults.push_back(
            {record, "Amount",
             fmt::format("{}{} may raise a rune of {} mana to {}, above MaxMana {}", taken,
                         raised.Offers.size() == 1 ? ", it" : "", mostCost, mostCost + raised.Total, maxMana)});
    }
    // The cuts together may take no more than one cut may, as the table has it; a little more than a float's
    // rounding of the sum is past it.
    const MostTaken cut = MostPicks(offers, BoonType::DecreaseSpellDamage, boonRooms);
    const double mostCut =
        FindRange("BoonValue", "Amount", engine::EnumName(BoonType::DecreaseSpellDamage))->High.Value;
    if (!cut.Offers.empty() && double(cut.Total) > mostCut + 1e-6) {
        const auto [record, taken] = PicksText(offers, cut.Offers, BoonType::DecreaseSpellDamage);
        faults.push_back({record, "Amount",
                          fmt::format("{}{} cut{} {} of a spell's strength, and above {} spells are left too weak to "
                                      "end a battle",
                                      taken, cut.Offers.size() == 1 ? ", it" : "", cut.Offers.size() == 1 ? "s" : "",
                                      FigureText(std::round(double(cut.Total) * 1e4) / 1e4), FigureText(mostCut))});
    }
}

void CheckBoons(const GameDTO& data, std::vector<ContentFault>& faults) {
    const BoonRoomDTO& boons = data.BoonRoomDto;
    // The card of a spell room is worded as a new recipe, and the lessons make spell rooms of any data as they play.
    if (!HasBoonText(boons, BoonType::NewRecipe)) {
        faults.push_back({"BoonRoomDto", "Boons", "there is no text for the boon NewRecipe"});
    }
    CheckOnce(boons.Boons, &BoonDTO::Type, "BoonRoomDto.Boons", "Type", "boon", faults);
    for (size_t i = 0; i < boons.Boons.size(); ++i)
        CheckBoonText(boons.Boons[i], ItemPath("BoonRoomDto.Boons", i), faults);
    for (size_t i = 0; i < boons.CombineBoons.size(); ++i) {
        const CombineBoonDTO& offer = boons.CombineBoons[i];
        const std::string record = ItemPath("BoonRoomDto.CombineBoons", i);
        // The card words each effect with the text of its kind.
        for (size_t j = 0; j < offer.BoonValues.size(); ++j) {
            const BoonType type = offer.BoonValues[j].Type;
            const std::string effect = ItemPath(record + ".BoonValues", j);
            if (!HasBoonText(boons, type)) {
                faults.push_back({effect, "Type", "there is no text for the boon " + engine::EnumName(type)});
            }
            // Only a spell room's card names the spell whose recipes it gives.
            if (type == BoonType::NewRecipe) {
                faults.push_back(
                    {effect, "Type", "an offer cannot give NewRecipe, which only a spell room's card names"});
            }
        }
    }
    CheckBoonSums(data, MostBoonRooms(data.LocationsList), faults);
}

void CheckShop(const ShopDTO& shop, std::vector<ContentFault>& faults) {
    // The shop lesson points at the plank of this offer.
    if (std::ranges::find(shop.CurrencyShopDTO, LessonRecipe, &CurrencyShopDTO::CurrencyType) ==
        shop.CurrencyShopDTO.end()) {
        faults.push_back({"ShopDto", "CurrencyShopDTO", "there is no shop offer of " + engine::EnumName(LessonRecipe)});
    }
    for (size_t i = 0; i < shop.CurrencyShopDTO.size(); ++i) {
        const std::string record = ItemPath("ShopDto.CurrencyShopDTO", i);
        // Each section of the shop shows the offers of one rarity, and no section those of another.
        const Rarity rarity = shop.CurrencyShopDTO[i].Rare;
        if (std::ranges::find(GameConst::ShopRarities, rarity) == GameConst::ShopRarities.end()) {
            faults.push_back({record, "Rare", "the shop has no section for the rarity " + engine::EnumName(rarity)});
        }
    }
    // The shop shows every chest, and its purchase opens the first of its type.
    CheckOnce(shop.LootBoxesDTOs, &LootBoxDTO::LootBoxType, "ShopDto.LootBoxesDTOs", "LootBoxType", "chest", faults);
}

// How long a lesson's cast of the spell flies: for a spell aimed at the enemies, to the practice target, at the default
// pace where it gives none. A channelled spell's flight is the channel itself.
float LessonFlight(const SpellDTO& spell) {
    if (spell.ChannelSpell) return spell.FlyTime;
    if (spell.TargetType != TargetType::Enemy) return 0;
    return (spell.FlyTime > 0 ? spell.FlyTime : GameConst::DefaultFlightPace) * GameConst::PracticeFlight;
}

// A spell room's lesson takes its practice targets away so long after the cast: a cast that has not landed by then
// misses, and the spell that the lesson commends for battle lands as late there.
void CheckLessonCasts(const GameDTO& data, std::vector<ContentFault>& faults) {
    for (const LessonSpell& lesson : LessonSpells) {
        if (std::ranges::find(GameConst::RoomLessonSpells, lesson.Spell) == GameConst::RoomLessonSpells.end()) continue;
        const auto spell = std::ranges::find_if(
            data.SpellsList, [&lesson](const SpellDTO& spell) { return spell.Id == lesson.Spell && IsPlayers(spell); });
        if (spell == data.SpellsList.end()) continue;
        const float flight = LessonFlight(*spell);
        if (spell->CastTime + flight <= GameConst::SpellLessonWait) continue;
        faults.push_back(
            {ItemPath("SpellsList", size_t(spell - data.SpellsList.begin())),
             spell->CastTime > GameConst::SpellLessonWait ? "CastTime" : "FlyTime",
             fmt::format("{} waits {} s after a cast of {} for it to land, and its wind-up takes {} s{}", lesson.Caster,
                         FigureText(GameConst::SpellLessonWait), engine::EnumName(lesson.Spell),
                         FigureText(spell->CastTime),
                         flight > 0 ? fmt::format(" and its flight up to {} s", FigureText(flight)) : "")});
    }
}

// The first figure of the list for the rune, or 0.
float CoefficientOf(const std::vector<RuneCoeff>& list, ElementType rune) {
    const auto found = std::ranges::find(list, rune, &RuneCoeff::Type);
    return found == list.end() ? 0 : found->Value;
}

// The seconds that a new mage, casting wild magic of one kind of rune as fast as its wind-ups and its mana allow, takes
// to bring the enemies down, each with the health that it comes in with, one cast hitting one of them, the mana of each
// kill but the last helping, and the flights of a fraction of a second aside; infinite when it never can.
double WildMagicKillTime(const GameDTO& data, const std::vector<const EnemyDTO*>& enemies,
                         const std::vector<double>& healths) {
    const PlayerDTO& player = data.PlayerDto;
    const auto stat = [&player](StatType type) {
        const auto found = std::ranges::find(player.UpgradableStats, type, &UpgradableStat::Type);
        return found == player.UpgradableStats.end() ? 0.0 : double(found->Value(1));
    };
    double drops = 0;
    for (size_t i = 0; i + 1 < enemies.size(); ++i) drops += enemies[i]->DropManaAmount;
    const int longest = std::min(player.MaxSpellLength, int(player.SpellLengthMultipliers.size()));
    double fastest = std::numeric_limits<double>::infinity();
    for (const ElementDTO& rune : player.MagickElementsList) {
        for (int runes = 1; runes <= longest; ++runes) {
            // As a hit counts it, by each enemy's resistance and weakness to the rune.
            double casts = 0;
            for (size_t i = 0; i < enemies.size(); ++i) {
                const double coefficient = std::max(0.0, 1.0 + CoefficientOf(enemies[i]->RuneWeakness, rune.Id) -
                                                             CoefficientOf(enemies[i]->RuneResists, rune.Id));
                const double hit = std::ceil(runes * stat(StatType::Damage) * coefficient) *
                                   player.SpellLengthMultipliers[size_t(runes - 1)];
                casts += hit > 0 ? std::ceil(healths[i] / hit) : std::numeric_limits<double>::infinity();
            }
            if (!std::isfinite(casts)) continue;
            const double owed = casts * runes * rune.Manacost - player.StartMana - drops;
            const double regen = stat(StatType::ManaRegen);
            const double manaTime = owed <= 0 ? 0 : regen > 0 ? owed / regen : std::numeric_limits<double>::infinity();
            fastest = std::min(fastest, std::max(casts * GameConst::PlayerCastTime, manaTime));
        }
    }
    return fastest;
}

std::string SecondsText(double seconds) {
    return std::isfinite(seconds) ? fmt::format("{:.1f} s", seconds) : "ever";
}

// The first level of First, where a new game and its lessons begin, and its way from the root; a null level where the
// data has none.
std::pair<const LevelDTO*, std::string> FirstLevel(const GameDTO& data) {
    const auto first = std::ranges::find(data.LocationsList, LocationId::First, &LocationDTO::LocationId);
    if (first == data.LocationsList.end() || first->Levels.empty()) return {nullptr, ""};
    return {&first->Levels[0],
            ItemPath(ItemPath("LocationsList", size_t(first - data.LocationsList.begin())) + ".Levels", 0)};
}

// The first lesson sets a new mage against its rooms with wild magic alone, the first of them against one enemy of its
// own that wakes after the first cast: each room's enemies, at its and Easy's multipliers, must fall before their
// blows, all striking at once, bring the mage down, or the lesson is lost every time.
void CheckFirstLessonFights(const GameDTO& data, std::vector<ContentFault>& faults) {
    const auto [firstLevel, levelPath] = FirstLevel(data);
    if (!firstLevel) return;
    const LevelDTO& level = *firstLevel;
    const auto easy =
        std::ranges::find(level.DifficultyMultipliers, Difficulty::Easy, &DifficultyMultiplier::Difficulty);
    const auto health =
        std::ranges::find(data.PlayerDto.UpgradableStats, StatType::HealthPoints, &UpgradableStat::Type);
    if (easy == level.DifficultyMultipliers.end() || health == data.PlayerDto.UpgradableStats.end()) return;
    const double mageHealth = health->Value(1);
    const std::string path = levelPath + ".RoomsList";

    // The lesson ends as the fourth room of boons opens; the first and the third of them are its spell rooms.
    int boonRooms = 0;
    bool isFirstFight = true;
    for (size_t i = 0; i < level.RoomsList.size() && boonRooms < 4; ++i) {
        const RoomDTO& room = level.RoomsList[i];
        if (room.RoomType == RoomType::Boon || room.RoomType == RoomType::SpellBoon) ++boonRooms;
        if (room.RoomType != RoomType::Battle) continue;
        std::vector<const EnemyDTO*> enemies;
        // The lesson's own enemy takes the first room's places, and sleeps until the first cast.
        const bool isLessonEnemy = std::exchange(isFirstFight, false);
        const std::vector<EnemyId> ids = isLessonEnemy ? std::vector{GameConst::LessonEnemy} : room.EnemiesTypes;
        for (const EnemyId id : ids) {
            const auto enemy = std::ranges::find(data.EnemyList, id, &EnemyDTO::Id);
            if (enemy != data.EnemyList.end()) enemies.push_back(&*enemy);
        }
        if (enemies.empty()) continue;
        double roomHealth = 0, blows = 0;
        std::vector<double> healths;
        std::vector<std::string> names;
        for (const EnemyDTO* enemy : enemies) {
            healths.push_back(double(enemy->Health) * room.HealthMultiplier * easy->HealthMultiplier);
            roomHealth += healths.back();
            blows += double(enemy->Damage) * room.DamageMultiplier * easy->DamageMultiplier /
                     (double(enemy->AttackCooldown) + enemy->AttackDuration);
            names.push_back(engine::EnumName(enemy->Id));
        }
        const double killTime = WildMagicKillTime(data, enemies, healths);
        const double wake = isLessonEnemy ? GameConst::FirstLessonWake + GameConst::FirstLessonReload : 0;
        const double deathTime = blows > 0 ? wake + mageHealth / blows : std::numeric_limits<double>::infinity();
        if (killTime < deathTime) continue;
        faults.push_back(
            {ItemPath(path, i), "EnemiesTypes",
             fmt::format("in the first lesson, wild magic takes a new mage {} to bring down {} of {} health, whose "
                         "blows bring its {} health down in {}",
                         SecondsText(killTime), fmt::join(names, ", "), FigureText(roomHealth), FigureText(mageHealth),
                         SecondsText(deathTime))});
    }
}

// The shop lesson has a new save buy its recipe with the coins of its first battles: at most what the enemies of the
// first level of First pay, all of them once.
void CheckShopLessonPrice(const GameDTO& data, std::vector<ContentFault>& faults) {
    const std::vector<CurrencyShopDTO>& offers = data.ShopDto.CurrencyShopDTO;
    const auto offer = std::ranges::find(offers, LessonRecipe, &CurrencyShopDTO::CurrencyType);
    const LevelDTO* level = FirstLevel(data).first;
    if (offer == offers.end() || offer->PriceType != CurrencyType::Soft || !level) return;
    double coins = 0;
    for (const RoomDTO& room : level->RoomsList) {
        if (room.RoomType != RoomType::Battle) continue;
        for (const EnemyId id : room.EnemiesTypes) {
            const auto enemy = std::ranges::find(data.EnemyList, id, &EnemyDTO::Id);
            if (enemy != data.EnemyList.end()) coins += std::ceil(double(enemy->Reward) * room.GoldMultiplier);
        }
    }
    if (offer->Price <= coins) return;
    faults.push_back({ItemPath("ShopDto.CurrencyShopDTO", size_t(offer - offers.begin())), "Price",
                      fmt::format("TutorialMetaStep_4 has a new save buy {} for {} coins, and all the enemies of the "
                                  "first level of First pay {}",
                                  engine::EnumName(LessonRecipe), offer->Price, FigureText(coins))});
}

}  // namespace

std::vector<ContentFault> ContentFaults(const GameDTO& data) {
    std::vector<ContentFault> faults;
    CheckFields(data, "", "", faults);
    CheckPlayer(data.PlayerDto, faults);
    CheckShop(data.ShopDto, faults);
    CheckSpells(data, faults);
    CheckEnemies(data, faults);
    CheckLocations(data, faults);
    CheckBoons(data, faults);
    CheckLessonCasts(data, faults);
    CheckFirstLessonFights(data, faults);
    CheckShopLessonPrice(data, faults);
    return faults;
}

}  // namespace game
