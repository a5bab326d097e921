/*
 * Works out from the game data, without playing a battle, how much each spell the player can get
 * is worth at each of its levels. The fixture loads the data, lists the casts and picks the
 * strongest one against a given group of enemies, while Cast does the arithmetic for one spell at
 * one level. The tests then compare those figures with rooms, descriptions and mana costs. Casts
 * and enemy lists only refer to records inside the fixture's data, so they must not outlive it.
 */
#include <algorithm>
#include <cmath>
#include <set>

#include <gmock/gmock.h>

#include "engine/core/files.hpp"
#include "engine/core/json.hpp"
#include "game/battle/spell_messages.hpp"

// The aims of the balance that can be read from the shipped data alone. `runewalk-playtest campaign` measures the rest.

namespace game {
namespace {

using Enemies = std::vector<const EnemyDTO*>;

constexpr size_t FullRoom = 3;
// Each enemy is within a storm's reach for about two thirds of its five strikes a second.
constexpr float StormHitsPerSecond = 3.4f;

// A spell at one of its levels.
struct Cast {
    const SpellDTO& Spell;
    // Counts from 1, and must not exceed the number of the spell's actions, or the range in Does
    // would run past their end.
    int Level;

    bool Does(ActionType action) const {
        const std::vector<ActionType> actions = Spell.Actions();
        // Each level adds the next action in the list, so level 2 of a spell with damage, stun and
        // bomb has the damage and the stun but no bomb.
        return std::count(actions.begin(), actions.begin() + Level, action) > 0;
    }
    // Zero for an action that the level lacks.
    float Figure(ActionType action, StatType stat) const {
        return Does(action) ? MakeStatsMap(Spell.Stats)[CombineEnums(action, stat)] : 0;
    }
    float OverTime(ActionType action, StatType multiplier) const {
        // Only whole seconds count: a multiplier of 0.5 over 3.9 seconds gives 0.5 * 3 = 1.5.
        return Figure(action, multiplier) * std::floor(Figure(action, StatType::Duration));
    }
    ElementType Element() const { return GetMainElement(Spell.Recipe()); }
    bool IsStorm() const { return Spell.Id == SpellId::ChannelFireStorm; }
    size_t Reach() const { return IsStorm() || Does(ActionType::Bomb) ? FullRoom : size_t(Spell.TargetsNumber); }

    // In rune powers for each rune entered, and so for the same mana. The nearest enemy comes first.
    float DamageTo(const Enemies& enemies) const {
        using enum ActionType;
        float hit = Figure(MakeDamage, StatType::DamageMultiplier);
        // A multiplier of 0.5 held for 2 seconds comes to 0.5 * 2 * 3.4 = 3.4.
        if (IsStorm()) hit *= Figure(MakeDamage, StatType::Duration) * StormHitsPerSecond;
        // The stronger burn replaces the first one instead of adding to it.
        const float burn =
            OverTime(Does(PeriodicDamage2) ? PeriodicDamage2 : PeriodicDamage, StatType::DamageMultiplier);

        float damage = 0;
        for (size_t i = 0; i < enemies.size(); ++i) {
            const bool isStruck = IsStorm() || i < size_t(Spell.TargetsNumber);
            // The burn is divided among the runes of the recipe and the hit is not, so a burn of 6
            // from three runes adds 2.
            if (isStruck) damage += (hit + burn / float(Spell.Recipe().size())) * FactorOf(*enemies[i]);
            // Counted once for every enemy in the room, struck or not, with the factor of the
            // nearest one. A multiplier of 2 against three enemies with a factor of 1 adds 6.
            damage += Figure(Bomb, StatType::DamageMultiplier) * FactorOf(*enemies.front());
        }
        return damage;
    }

    float FactorOf(const EnemyDTO& enemy) const {
        const auto share = [this](const std::vector<RuneCoeff>& list) {
            const auto found = std::ranges::find(list, Element(), &RuneCoeff::Type);
            return found == list.end() ? 0 : found->Value;
        };
        // An element in neither list gives 1. A weakness of 0.5 gives 1.5, and a resistance of
        // 0.25 gives 0.75.
        return 1 + share(enemy.RuneWeakness) - share(enemy.RuneResists);
    }
};

class Balance : public testing::Test {
protected:
    std::vector<Cast> EveryCast() const {
        std::vector<Cast> casts;
        for (const SpellDTO& spell : _data.SpellsList) {
            // Relies on the order of the enumerators: Enemy and whatever follows it are left out.
            if (spell.AvailableType >= AvailableType::Enemy) continue;
            for (int level = 1; level <= spell.MaxLevel(); ++level) casts.push_back({spell, level});
        }
        return casts;
    }

    // Nearest first.
    Enemies EnemiesOf(const RoomDTO& room) const {
        Enemies enemies;
        // A room listing A, B and C gives C, A, B, and one listing only A and B gives A, B.
        // DamageTo depends on this order, because it strikes from the front of the list.
        for (const size_t place : {2, 0, 1}) {
            if (place >= room.EnemiesTypes.size() || room.EnemiesTypes[place] == EnemyId::Default) continue;
            enemies.push_back(&_data.Enemy(room.EnemiesTypes[place]));
        }
        return enemies;
    }

    SpellId BestAgainst(const Enemies& enemies) const {
        // Kept in a variable because max_element returns an iterator into it. When two casts are
        // equal, the earlier one wins.
        const std::vector<Cast> casts = EveryCast();
        return std::ranges::max_element(casts, {}, [&](const Cast& cast) { return cast.DamageTo(enemies); })->Spell.Id;
    }

    const GameDTO _data = engine::FromJson<GameDTO>(engine::ReadFile("assets/GameData/GameData.json"), "GameData");
    const EnemyDTO _plainEnemy;
};

TEST_F(Balance, ResistancesChangeWhichSpellIsBestAndNoSpellIsBestEverywhere) {
    std::map<SpellId, int> roomsWon;
    std::set<SpellId> bestAgainstBosses;
    int rooms = 0;
    for (const LocationDTO& location : _data.LocationsList) {
        const std::vector<RoomDTO>& level = location.Levels.at(0).RoomsList;
        int changed = 0;
        for (const RoomDTO& room : level) {
            if (room.RoomType != RoomType::Battle) continue;
            const Enemies enemies = EnemiesOf(room);
            const SpellId best = BestAgainst(enemies);
            // The comparison uses the same number of plain enemies, so a different winner comes
            // from who the enemies are and not from how many there are.
            changed += best != BestAgainst(Enemies(enemies.size(), &_plainEnemy));
            ++roomsWon[best];
            ++rooms;
        }
        bestAgainstBosses.insert(BestAgainst(EnemiesOf(level.back())));
        // The first location is free of this demand, though its rooms still count towards the
        // totals below.
        if (location.LocationId != LocationId::First) {
            EXPECT_GE(changed, 2) << location.Name;
        }
    }
    EXPECT_GE(bestAgainstBosses.size(), 3u);
    // The division drops the remainder: with 15 rooms a spell may win at most 6.
    for (const auto& [spell, won] : roomsWon) EXPECT_LT(won, rooms / 2) << engine::EnumName(spell);
}

TEST_F(Balance, EveryAttackBeatsWildMagicAndNoLevelWeakensASpell) {
    const float wildMagic = std::ranges::max(_data.PlayerDto.SpellLengthMultipliers);
    const Enemies room(FullRoom, &_plainEnemy);
    for (const Cast& cast : EveryCast()) {
        SCOPED_TRACE(cast.Spell.Name + " " + std::to_string(cast.Level));
        // Spells that deal no damage at this level, such as pure healing, are not measured against
        // wild magic.
        if (const float damage = cast.DamageTo(room); damage > 0) {
            EXPECT_GT(damage, wildMagic);
        }
        if (cast.Does(ActionType::PeriodicDamage2)) {
            // The level has both actions, so the new one must beat the old one in total and not
            // merely in strength or length.
            EXPECT_GT(cast.OverTime(ActionType::PeriodicDamage2, StatType::DamageMultiplier),
                      cast.OverTime(ActionType::PeriodicDamage, StatType::DamageMultiplier));
        }
        if (cast.Does(ActionType::PeriodicHealing2)) {
            EXPECT_GT(cast.OverTime(ActionType::PeriodicHealing2, StatType::HealMultiplier),
                      cast.OverTime(ActionType::PeriodicHealing, StatType::HealMultiplier));
        }
    }
}

TEST_F(Balance, ADescriptionSaysWhatItsLevelDoesAndNothingElse) {
    using enum ActionType;
    for (const Cast& cast : EveryCast()) {
        const std::string& text = cast.Spell.Descriptions.at(cast.Level - 1).FullDescription;
        SCOPED_TRACE(text);
        EXPECT_LE(cast.Spell.Name.size(), 14u);
        EXPECT_LE(text.size(), 90u);

        const auto says = [&text](const std::string& words) { return Value(text, testing::ContainsRegex(words)); };
        const bool isAttack = cast.Spell.TargetType == TargetType::Enemy;
        const std::pair<const char*, bool> claims[] = {
            {"two nearest", cast.Reach() == 2},
            {"every enemy|them all", cast.Reach() == FullRoom},
            {"No one resists", isAttack && cast.Element() == ElementType::None},
            {"[Ss]tun|daze|stagger|freeze", cast.Does(Stun)},
            {"burn|alight|scald|[Pp]oison", cast.Does(PeriodicDamage)},
            {"[Hh]eal", cast.Does(PeriodicHealing)},
            {"shield", cast.Does(TemporaryHealth)},
            {"back|as much", cast.Does(Mirror) || cast.Does(DamageReturn)},
        };
        // Checked in both directions: a text fails for promising what the level lacks as well as
        // for keeping silent about what it does.
        for (const auto& [words, isTrue] : claims) EXPECT_EQ(says(words), isTrue) << words;

        const int duration = int(cast.Figure(cast.Spell.Actions().front(), StatType::Duration));
        // A text that mentions seconds must give the duration of the spell's first action, cut to
        // a whole number: 3.5 has to read as 3 seconds.
        EXPECT_EQ(says(" seconds"), says(" " + std::to_string(duration) + " seconds"));
    }
}

TEST_F(Balance, TheSlowestManaPaysForTheDearestRuneInTwoSeconds) {
    const PlayerDTO& player = _data.PlayerDto;
    float cost = std::ranges::max(player.MagickElementsList, {}, &ElementDTO::Manacost).Manacost;
    for (const CombineBoonDTO& offer : _data.BoonRoomDto.CombineBoons) {
        for (const auto& [type, amount] : offer.BoonValues) {
            if (type != BoonType::RandomRuneCostIncrease) continue;
            // A negative count would make the rune cheaper in the sum below and let the check pass
            // too easily.
            ASSERT_GE(offer.MaxDropCount, 0) << offer.Name;
            cost += amount * float(offer.MaxDropCount);
        }
    }
    // The dearest rune is taken with every cost increase at its limit. A cost of 8 raised three
    // times by 2 is 14, which needs a regeneration of at least 7 a second.
    EXPECT_LE(cost / std::ranges::find(player.UpgradableStats, StatType::ManaRegen, &UpgradableStat::Type)->Value(1),
              2);
}

}  // namespace
}  // namespace game
