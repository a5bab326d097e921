#include "game/data/field_ranges.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "game/data/game_const.hpp"

namespace game {
namespace {

// Bounds above which no play goes, which keep a figure where the game can count, pay and wait with it: coins and
// recipes are counted in an int, and a timer of more than an hour is never seen to end.
constexpr double Lots = 1'000'000;
constexpr double Hour = 3600;
constexpr double Any = 3.4028234663852886e38;

constexpr char NotRead[] = "nothing in play reads it";
constexpr char Backwards[] = "below 0 it works backwards";
constexpr char Seconds[] = "a timer waits for so many seconds";
constexpr char Coins[] = "coins are paid and given in whole numbers of an int, and below 0 a payment is refused";

// A row that starts just above its lowest.
constexpr FieldRange Above(std::string_view record, std::string_view field, std::string_view kind, double lowest,
                           double highest, std::string_view why) {
    return {record, field, kind, lowest, highest, why, true};
}

// A row that starts just above its lowest and ends just below its highest.
constexpr FieldRange Between(std::string_view record, std::string_view field, std::string_view kind, double lowest,
                             double highest, std::string_view why) {
    return {record, field, kind, lowest, highest, why, true, false, true};
}

// A row of whole numbers.
constexpr FieldRange Whole(std::string_view record, std::string_view field, std::string_view kind, double lowest,
                           double highest, std::string_view why) {
    return {record, field, kind, lowest, highest, why, false, true};
}

constexpr FieldRange Rows[] = {
    // The mage's stats, by their Type.
    {"UpgradableStat", "StartValue", "", 0, Lots, Backwards},
    {"UpgradableStat", "StartValue", "HealthPoints", 1, Lots, "a mage with less than 1 health is dead"},
    Above("UpgradableStat", "StartValue", "Damage", 0, Lots,
          "every spell of runes deals their damage, and at 0 none hurts"),
    Above("UpgradableStat", "StartValue", "ManaRegen", 0, Lots,
          "mana comes back at so much a second, and at 0 only kills refill it"),
    {"UpgradableStat", "LevelBonus", "", 0, Lots,
     "each level bought adds it, and below 0 a level makes the stat worse"},
    Whole("UpgradableStat", "Cost", "", 0, Lots, Coins),
    {"UpgradableStat", "MaxLevel", "", 1, 1000, "a stat starts at level 1"},
    // A figure of a spell's action, by its Type.
    {"ActionStat", "Value", "", 0, Lots, "below 0 a hit heals, a heal hurts and a barrier makes a blow stronger"},
    {"ActionStat", "Value", "Duration", 0, Hour, Seconds},
    Above("ActionStat", "Value", "TickTime", 0, Hour,
          "an effect ticks once in so many seconds, and at 0 in every frame"),

    // The runes.
    {"ElementDTO", "StartDamage", "", -Any, Any, NotRead},
    {"ElementDTO", "LelUpDamage", "", -Any, Any, NotRead},
    {"ElementDTO", "StartValue", "", -Any, Any, NotRead},
    {"ElementDTO", "LevelUpValue", "", -Any, Any, NotRead},
    {"ElementDTO", "Manacost", "", 0, Lots,
     "a rune is paid in mana as it is entered, and below 0 it would fill the mana"},
    {"ElementDTO", "StartPrice", "", -Any, Any, NotRead},
    {"ElementDTO", "LevelUpPrice", "", -Any, Any, NotRead},
    {"ElementDTO", "MaxLevel", "", -Any, Any, NotRead},

    // The prices of the spells by rarity.
    Whole("RarityCostDTO", "UnlockShardsAmount", "", 0, Lots,
          "so many recipes unlock a spell, and below 0 a payment is refused"),
    {"RarityCostDTO", "SoftUpgradeLvlCoeff", "", 0, Lots, Coins},
    {"RarityCostDTO", "ShardsUpgradeLvlCoeff", "", 0, Lots,
     "recipes are paid in whole numbers, and below 0 a payment is refused"},

    // The mage and the tuning values.
    {"PlayerDTO", "MaxSpellLength", "", 1, GameConst::RuneSlots,
     "the pad has a slot for each rune of a spell, and the spell book's planks show three"},
    {"PlayerDTO", "AutoAttackAnimationTime", "", 0, Hour, Seconds},
    Above("PlayerDTO", "AutoAttackReloadTime", "", 0, Hour,
          "the mage waits so many seconds between blows, and at 0 strikes without a pause"),
    {"PlayerDTO", "AutoAttackFlyTime", "", -Any, Any, NotRead},
    {"PlayerDTO", "StartMana", "", 0, Lots, "below 0 no rune can be paid; at most MaxMana"},
    Above("PlayerDTO", "MaxMana", "", 0, Lots, "the mana bar and the stats' tab divide by it"),
    {"PlayerDTO", "ShardsDamageThreshold", "", -Any, Any, NotRead},
    {"PlayerDTO", "EnemyRegenPerSec", "", -Any, Any, NotRead},
    {"PlayerDTO", "RageDamageMultiplier", "", -Any, Any, NotRead},
    {"PlayerDTO", "RageCooldownReduction", "", -Any, Any, NotRead},
    {"PlayerDTO", "MoneyStealAmount", "", 0, Lots, "a thief's hit takes so many coins, and below 0 it would give them"},
    {"PlayerDTO", "MoneyStealHitMax", "", -Any, Any, NotRead},
    {"PlayerDTO", "DefaultDuration", "", 0, Hour, Seconds},
    Above("PlayerDTO", "DefaultTickTime", "", 0, Hour,
          "an effect ticks once in so many seconds, and at 0 in every frame"),
    {"PlayerDTO", "NoRecipesInLootBoxCompensation", "", 0, Lots, Coins},
    {"PlayerDTO", "SpellLengthMultipliers", "", 0, 1000,
     "wild magic's damage is multiplied by it, and below 0 it would heal"},

    // Spells, by their AvailableType.
    {"SpellDTO", "TargetsNumber", "", 1, GameConst::EnemyPlaces,
     "a cast hits at least one and at most the enemies of a battle, and its page shows the number"},
    {"SpellDTO", "TargetsNumber", "Fake", 0, GameConst::EnemyPlaces, "a placeholder is never cast"},
    {"SpellDTO", "FlyTime", "", 0, Hour,
     "a flight takes so many seconds for each unit of its way, and 0 takes the default"},
    {"SpellDTO", "CastTime", "", 0, Hour, Seconds},
    {"SpellDTO", "RecipeDropChance", "", 0, Lots,
     "it is the spell's weight in a chest's draw, and below 0 it skews the draw"},

    // Enemies.
    {"RuneCoeff", "Value", "", 0, 1,
     "a hit is multiplied by 1 + weakness - resistance, and below 0 a resistance acts as a weakness"},
    {"RuneCoeff", "Value", "RuneWeakness", 0, 1000,
     "a hit is multiplied by 1 + weakness - resistance, and below 0 a weakness acts as a resistance"},
    {"EnemyDTO", "Reward", "", 0, Lots, Coins},
    {"EnemyDTO", "Health", "", 1, Lots, "an enemy with less than 1 health is dead"},
    {"EnemyDTO", "Damage", "", 0, Lots, "below 0 a blow would heal, and grow the mage's barrier"},
    {"EnemyDTO", "RageDamage", "", 0, 1000, "a rage blow is the blow times this, and below 0 it would heal"},
    Above("EnemyDTO", "AttackCooldown", "", 0, Hour,
          "an enemy waits so many seconds between blows, and at 0 strikes without a pause"),
    {"EnemyDTO", "AttackDuration", "", 0, Hour, Seconds},
    Above("EnemyDTO", "MaxRage", "", 0, Lots, "the rage bar divides by it, and at 0 every blow is a rage blow"),
    {"EnemyDTO", "RagePerHit", "", 0, Lots, "0 is an enemy that never rages, and below 0 its bar is hidden"},
    {"EnemyDTO", "AttackFlyTime", "", 0, Hour,
     "a flight takes so many seconds for each unit of its way, and 0 takes the default"},
    {"EnemyDTO", "DropManaAmount", "", 0, Lots, "a kill gives so much mana, and below 0 it takes mana with no floor"},

    // Levels, and rooms by their RoomType.
    {"RoomDTO", "Id", "", -Any, Any, NotRead},
    {"RoomDTO", "HealthMultiplier", "", 0, Lots, "an enemy's health is its own times this"},
    Above("RoomDTO", "HealthMultiplier", "Battle", 0, Lots,
          "an enemy's health is its own times this, and at 0 it dies at the first hit"),
    {"RoomDTO", "DamageMultiplier", "", 0, Lots, "an enemy's blow is its own times this, and below 0 it would heal"},
    {"RoomDTO", "GoldMultiplier", "", 0, Lots, Coins},
    {"RewardRoomDTO", "Id", "", 0, Lots, "the chest becomes available as the room before this one is left"},
    Above("DifficultyMultiplier", "HealthMultiplier", "", 0, Lots,
          "an enemy's health is its own times this, and at 0 it dies at the first hit"),
    {"DifficultyMultiplier", "DamageMultiplier", "", 0, Lots,
     "an enemy's blow is its own times this, and below 0 it would heal"},
    {"DifficultyMultiplier", "RewardMultiplier", "", -Any, Any, NotRead},
    {"DifficultyMultiplier", "CompleteCurrencyCount", "", -Any, Any, NotRead},

    // Boons, an effect by its Type.
    Above("BoonValue", "Amount", "", 0, Lots, "a boon of 0 does nothing, and below 0 it works backwards"),
    Above("BoonValue", "Amount", "HealthRegen", 0, 1, "it heals this share of the most health, shown as a percent"),
    Whole("BoonValue", "Amount", "SoftBonus", 1, Lots, "it gives so many coins, which are whole"),
    Between("BoonValue", "Amount", "DecreaseSpellDamage", 0, 1,
            "it takes this share off every spell's strength, and at 1 a spell would do nothing"),
    Above("BoonValue", "Amount", "IncreaseManaRegen", 0, 100,
          "mana comes back this many times as fast, and below 0 it drains"),
    {"BoonValue", "Amount", "BlockRandomRune", -Any, Any, NotRead},
    {"BoonValue", "Amount", "SpellUpgrade", -Any, Any, NotRead},
    {"BoonValue", "Amount", "NewRecipe", -Any, Any, NotRead},
    {"CombineBoonDTO", "DropChancePercent", "", 0, Lots,
     "it is the offer's weight in a boon room's draw, and below 0 it skews the draw"},
    {"CombineBoonDTO", "TutorialDropChancePercent", "", 0, Lots,
     "it is the offer's weight in a boon room's draw, and below 0 it skews the draw"},
    {"CombineBoonDTO", "MaxDropCount", "", -1, 1000, "an offer is taken at most so often in a battle, -1 for no limit"},

    // The shop.
    Whole("CurrencyShopDTO", "Count", "", 1, Lots, "a purchase gives so many recipes, and at 0 it gives nothing"),
    Whole("CurrencyShopDTO", "Price", "", 0, Lots, Coins),
    {"LootBoxDTO", "RewardsCount", "", 1, GameConst::ChestPlaces,
     "a chest gives so many recipes, and its window has six places"},
    {"LootBoxDTO", "PriceValue", "", 0, Lots, Coins},
};

constexpr StatedField Stated[] = {
    {"ActionStat", "Action", "", "a figure of no action is read by none"},
    {"ActionStat", "Type", "", "a figure of no type is read by none"},
    {"SpellDTO", "Id", "", "a cast, a recipe and a lesson find their spell by it, and Default is wild magic"},
    {"SpellDTO", "TargetType", "Fake", "a spell aimed at None hits nothing"},
    {"RuneCoeff", "Type", "", "a resistance or a weakness to None is to no rune"},
    {"EnemyDTO", "Id", "", "a room finds its enemies by it, and Default is an empty place"},
    {"DifficultyMultiplier", "Difficulty", "", "a level is never played at None"},
};

}  // namespace

std::string FigureText(double value) {
    if (std::trunc(value) == value && std::abs(value) < 1e15) return fmt::format("{}", int64_t(value));
    return fmt::format("{}", float(value));
}

bool FieldRange::Holds(double value) const {
    const bool aboveLowest = AboveLowest ? value > Lowest : value >= Lowest;
    const bool belowHighest = BelowHighest ? value < Highest : value <= Highest;
    return aboveLowest && belowHighest && (!IsWhole || std::trunc(value) == value);
}

std::string FieldRange::Text() const {
    if (Lowest == -Any && Highest == Any) return "any number";
    if (BelowHighest) {
        return fmt::format("{} {}, below {}", AboveLowest ? "more than" : "from", FigureText(Lowest),
                           FigureText(Highest));
    }
    if (AboveLowest) return fmt::format("more than {}, up to {}", FigureText(Lowest), FigureText(Highest));
    return fmt::format("{}{} to {}", IsWhole ? "a whole number from " : "", FigureText(Lowest), FigureText(Highest));
}

std::span<const FieldRange> FieldRanges() {
    return Rows;
}

const FieldRange* FindRange(std::string_view record, std::string_view field, std::string_view kind) {
    const FieldRange* general = nullptr;
    for (const FieldRange& row : Rows) {
        if (row.Record != record || row.Field != field) continue;
        if (row.Kind == kind) return &row;
        if (row.Kind.empty()) general = &row;
    }
    return general;
}

std::string FieldRangesTable() {
    std::string table = "| Field | Of | Range | Why |\n|---|---|---|---|\n";
    for (const FieldRange& row : Rows) {
        table += fmt::format("| `{}.{}` | {} | {} | {} |\n", row.Record, row.Field,
                             row.Kind.empty() ? "" : fmt::format("`{}`", row.Kind), row.Text(), row.Why);
    }
    return table;
}

std::span<const StatedField> StatedFields() {
    return Stated;
}

const StatedField* FindStated(std::string_view record, std::string_view field, std::string_view kind) {
    for (const StatedField& row : Stated) {
        if (row.Record != record || row.Field != field) continue;
        return !row.Except.empty() && row.Except == kind ? nullptr : &row;
    }
    return nullptr;
}

std::string StatedFieldsList() {
    std::string list;
    for (const StatedField& row : Stated) {
        const std::string except = row.Except.empty() ? "" : fmt::format(" (not of `{}`)", row.Except);
        list += fmt::format("  - `{}.{}`{}: {};\n", row.Record, row.Field, except, row.Why);
    }
    return list;
}

}  // namespace game
