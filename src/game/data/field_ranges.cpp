/*
 * Holds two compile-time tables: the range of each numeric field with a reason at either end, and
 * the enumeration fields that the data has to state. Lookups scan a table by record, field and
 * kind; in the ranges a row with an empty kind serves every kind that has none of its own. A found
 * range judges a value by returning the reason against it, where empty text means that the value
 * holds. The same rows are printed as Markdown, so the check and the guide cannot drift apart.
 * Nothing is changed at run time, so calls need no order, and the pointers, spans and reasons
 * handed out stay valid for the whole run.
 */
#include "game/data/field_ranges.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine/core/clock.hpp"
#include "game/data/game_const.hpp"

namespace game {
namespace {

// Bounds above which no play goes, which keep a figure where the game can count, pay and wait with it.
constexpr double Lots = 1'000'000;
// In seconds, like the timers that it bounds.
constexpr double Hour = 3600;
// The largest finite float. A range from -Any to Any takes every finite float but still refuses
// infinity and a value that is no number.
constexpr double Any = 3.4028234663852886e38;
// A timer that play counts down once a frame and acts on at each end: a tick, a reload, a cooldown.
constexpr double Frame = engine::Clock::LongestFrame;

// The reasons that many rows share.
constexpr char NotRead[] = "nothing in play reads it";
constexpr char Backwards[] = "below 0 it works backwards";
// An int of 32 bits ends at 2,147,483,647, over two thousand times a million.
constexpr char Million[] = "play counts with nothing past a million, which an int holds with room to spare";
// 1000 times 1,000,000 is 1,000,000,000, a little under half of what a 32-bit int holds.
constexpr char Thousand[] = "a factor of a thousand times a figure of a million still fits in an int";
constexpr char NoTime[] = "a timer waits for so many seconds, and none are below 0";
constexpr char LongWait[] = "no battle lasts an hour, so a longer timer is never seen to end";
constexpr char ShortWait[] = "a frame may last that long, and a shorter timer still ends only once a frame";
constexpr char NoCoins[] = "the wallet refuses coins below 0";
constexpr char IntCoins[] = "coins are counted in an int, and play stops at a million, well within it";
constexpr char WholeCoins[] = "coins are paid and given in whole numbers";
constexpr char WholeRecipes[] = "recipes are paid and given in whole numbers";
// The figure is a pace, not a whole flight's time: at 0.1 a way of 4 units takes 0.4 seconds. For
// a spell, 0 gives DefaultFlightPace, 0.15, and so 0.6 seconds for the same way.
constexpr char FlightTime[] =
    "a flight takes so many seconds for each unit of its way, 0 takes the default, and none are below 0";
// Weights count only against each other, so they need not add up to 100.
constexpr char DrawWeight[] = "it is a weight in a draw, and below 0 it skews the draw";

// The ends of a range: from or more than its lowest, up to or below its highest.
constexpr FieldBound From(double value, std::string_view why) {
    // IsOpen keeps its default of false, so the bound itself is allowed.
    return {value, why};
}
constexpr FieldBound Above(double value, std::string_view why) {
    // The third value sets IsOpen, which shuts out the bound itself: above 0 refuses 0 but takes
    // 0.001. It suits figures that something divides by.
    return {value, why, true};
}
constexpr FieldBound UpTo(double value, std::string_view why) {
    return {value, why};
}
constexpr FieldBound Below(double value, std::string_view why) {
    // The open counterpart at the high end: below 1 would take 0.999 and refuse 1.
    return {value, why, true};
}

// A row of a number that nothing in play reads.
constexpr FieldRange Unread(std::string_view record, std::string_view field, std::string_view kind = {}) {
    // A row of its own keeps a number that is known to be unread apart from one with no row, for
    // which FindRange gives null. Both ends must be exactly -Any and Any, as Text knows such a row
    // by them. Once play reads the field, it needs a real range in place of this.
    return {record, field, kind, From(-Any, NotRead), UpTo(Any, NotRead)};
}

// A row with a kind replaces the general row of its field entirely, reasons and whole-number rule
// included, so it must repeat whatever still applies. A StartValue of 0.5 holds for Damage, which
// must be above 0, but not for HealthPoints, which starts at 1. For RuneCoeff the general row
// serves resistances and RuneWeakness has its own: a resistance of 1 with no weakness makes the
// factor 1 + 0 - 1 = 0. The order of rows matters to the printed table, not to the lookup, as long
// as no record, field and kind appear twice.
constexpr FieldRange Rows[] = {
    // The mage's stats, by their Type.
    {"UpgradableStat", "StartValue", "", From(0, Backwards), UpTo(Lots, Million)},
    {"UpgradableStat", "StartValue", "HealthPoints", From(1, "a mage with less than 1 health is dead"),
     UpTo(Lots, Million)},
    {"UpgradableStat", "StartValue", "Damage", Above(0, "every spell of runes deals their damage, and at 0 none hurts"),
     UpTo(Lots, Million)},
    {"UpgradableStat", "StartValue", "ManaRegen",
     Above(0, "mana comes back at so much a second, and at 0 only kills refill it"), UpTo(Lots, Million)},
    {"UpgradableStat", "LevelBonus", "", From(0, "each level bought adds it, and below 0 a level makes the stat worse"),
     UpTo(Lots, Million)},
    {"UpgradableStat", "Cost", "", From(0, NoCoins), UpTo(Lots, IntCoins), WholeCoins},
    {"UpgradableStat", "MaxLevel", "", From(1, "a stat starts at level 1"),
     UpTo(1000, "a level costs Cost times the level, which for a thousand levels of a million still fits in an int")},
    // A figure of a spell's action, by its Type.
    {"ActionStat", "Value", "", From(0, "below 0 a hit heals, a heal hurts and a barrier makes a blow stronger"),
     UpTo(Lots, Million)},
    {"ActionStat", "Value", "Duration", From(0, NoTime), UpTo(Hour, LongWait)},
    {"ActionStat", "Value", "TickTime", From(Frame, ShortWait), UpTo(Hour, LongWait)},

    // The runes.
    Unread("ElementDTO", "StartDamage"),
    Unread("ElementDTO", "LelUpDamage"),
    Unread("ElementDTO", "StartValue"),
    Unread("ElementDTO", "LevelUpValue"),
    {"ElementDTO", "Manacost", "",
     From(0, "a rune is paid in mana as it is entered, and below 0 it would fill the mana"), UpTo(Lots, Million)},
    Unread("ElementDTO", "StartPrice"),
    Unread("ElementDTO", "LevelUpPrice"),
    Unread("ElementDTO", "MaxLevel"),

    // The prices of the spells by rarity.
    {"RarityCostDTO", "UnlockShardsAmount", "", From(0, "so many recipes unlock a spell, and below 0 none are paid"),
     UpTo(Lots, Million), WholeRecipes},
    {"RarityCostDTO", "SoftUpgradeLvlCoeff", "", From(0, NoCoins), UpTo(Lots, IntCoins),
     "a level costs this many coins times the spell's level, in whole coins, so a fraction is rounded away"},
    {"RarityCostDTO", "ShardsUpgradeLvlCoeff", "", From(0, "below 0 no recipes are paid"), UpTo(Lots, Million),
     "a level costs this many recipes times the spell's level, in whole recipes, so a fraction is rounded away"},

    // The mage and the tuning values.
    {"PlayerDTO", "MaxSpellLength", "", From(1, "every spell and wild magic take at least one rune"),
     UpTo(GameConst::RuneSlots, "the pad has a slot for each rune of a spell, and the spell book's planks show three")},
    {"PlayerDTO", "AutoAttackAnimationTime", "", From(0, NoTime), UpTo(Hour, LongWait)},
    {"PlayerDTO", "AutoAttackReloadTime", "", From(Frame, ShortWait), UpTo(Hour, LongWait)},
    Unread("PlayerDTO", "AutoAttackFlyTime"),
    {"PlayerDTO", "StartMana", "", From(0, "below 0 no rune can be paid"), UpTo(Lots, Million)},
    {"PlayerDTO", "MaxMana", "", Above(0, "the mana bar and the stats' tab divide by it"), UpTo(Lots, Million)},
    Unread("PlayerDTO", "ShardsDamageThreshold"),
    Unread("PlayerDTO", "EnemyRegenPerSec"),
    Unread("PlayerDTO", "RageDamageMultiplier"),
    Unread("PlayerDTO", "RageCooldownReduction"),
    {"PlayerDTO", "MoneyStealAmount", "", From(0, "a thief's hit takes so many coins, and below 0 it would give them"),
     UpTo(Lots, IntCoins)},
    Unread("PlayerDTO", "MoneyStealHitMax"),
    {"PlayerDTO", "DefaultDuration", "", From(0, NoTime), UpTo(Hour, LongWait)},
    {"PlayerDTO", "DefaultTickTime", "", From(Frame, ShortWait), UpTo(Hour, LongWait)},
    {"PlayerDTO", "NoRecipesInLootBoxCompensation", "", From(0, NoCoins), UpTo(Lots, IntCoins)},
    {"PlayerDTO", "SpellLengthMultipliers", "",
     From(0, "wild magic's damage is multiplied by it, and below 0 it would heal"), UpTo(1000, Thousand)},

    // Spells, by their AvailableType.
    {"SpellDTO", "TargetsNumber", "", From(1, "a cast hits at least one enemy"),
     UpTo(GameConst::EnemyPlaces, "a battle has no more places for enemies")},
    {"SpellDTO", "TargetsNumber", "Fake", From(0, "a placeholder is never cast, and no number of targets is below 0"),
     UpTo(GameConst::EnemyPlaces, "a battle has no more places for enemies")},
    {"SpellDTO", "FlyTime", "", From(0, FlightTime), UpTo(Hour, LongWait)},
    {"SpellDTO", "CastTime", "", From(0, NoTime), UpTo(Hour, LongWait)},
    {"SpellDTO", "RecipeDropChance", "", From(0, DrawWeight), UpTo(Lots, Million)},

    // Enemies.
    {"RuneCoeff", "Value", "", From(0, "below 0 a resistance acts as a weakness"),
     UpTo(1, "a hit is multiplied by 1 + weakness - resistance, and a resistance of 1 takes all of it")},
    {"RuneCoeff", "Value", "RuneWeakness", From(0, "below 0 a weakness acts as a resistance"), UpTo(1000, Thousand)},
    {"EnemyDTO", "Reward", "", From(0, NoCoins), UpTo(Lots, IntCoins)},
    {"EnemyDTO", "Health", "", From(1, "an enemy with less than 1 health is dead"), UpTo(Lots, Million)},
    {"EnemyDTO", "Damage", "", From(0, "below 0 a blow would heal, and grow the mage's barrier"), UpTo(Lots, Million)},
    {"EnemyDTO", "RageDamage", "", From(0, "a rage blow is the blow times this, and below 0 it would heal"),
     UpTo(1000, Thousand)},
    {"EnemyDTO", "AttackCooldown", "", From(Frame, ShortWait), UpTo(Hour, LongWait)},
    {"EnemyDTO", "AttackDuration", "", From(0, NoTime), UpTo(Hour, LongWait)},
    {"EnemyDTO", "MaxRage", "", Above(0, "the rage bar divides by it, and at 0 every blow is a rage blow"),
     UpTo(Lots, Million)},
    {"EnemyDTO", "RagePerHit", "", From(0, "0 is an enemy that never rages, and below 0 its bar is hidden"),
     UpTo(Lots, Million)},
    {"EnemyDTO", "AttackFlyTime", "", From(0, FlightTime), UpTo(Hour, LongWait)},
    {"EnemyDTO", "DropManaAmount", "", From(0, "a kill gives so much mana, and below 0 it takes mana with no floor"),
     UpTo(Lots, Million)},

    // Levels, and rooms by their RoomType.
    Unread("RoomDTO", "Id"),
    {"RoomDTO", "HealthMultiplier", "", From(0, "an enemy's health is its own times this, and none is below 0"),
     UpTo(Lots, Million)},
    {"RoomDTO", "HealthMultiplier", "Battle",
     Above(0, "an enemy's health is its own times this, and at 0 it dies at the first hit"), UpTo(Lots, Million)},
    {"RoomDTO", "DamageMultiplier", "", From(0, "an enemy's blow is its own times this, and below 0 it would heal"),
     UpTo(Lots, Million)},
    {"RoomDTO", "GoldMultiplier", "", From(0, NoCoins), UpTo(Lots, IntCoins)},
    {"RewardRoomDTO", "Id", "", From(0, "the chest becomes available as the room before this one is left"),
     UpTo(Lots, Million)},
    {"DifficultyMultiplier", "HealthMultiplier", "",
     Above(0, "an enemy's health is its own times this, and at 0 it dies at the first hit"), UpTo(Lots, Million)},
    {"DifficultyMultiplier", "DamageMultiplier", "",
     From(0, "an enemy's blow is its own times this, and below 0 it would heal"), UpTo(Lots, Million)},
    Unread("DifficultyMultiplier", "RewardMultiplier"),
    Unread("DifficultyMultiplier", "CompleteCurrencyCount"),

    // Boons, an effect by its Type.
    {"BoonValue", "Amount", "", Above(0, "a boon of 0 does nothing, and below 0 it works backwards"),
     UpTo(Lots, Million)},
    {"BoonValue", "Amount", "HealthRegen", Above(0, "it heals this share of the most health, and 0 heals none"),
     UpTo(1, "it heals this share of the most health, and 1 heals all of it")},
    {"BoonValue", "Amount", "SoftBonus", From(1, "it gives so many coins, and below 1 none"), UpTo(Lots, IntCoins),
     WholeCoins},
    {"BoonValue", "Amount", "DecreaseSpellDamage",
     Above(0, "it takes this share off every spell's strength, and 0 takes none"),
     UpTo(0.9,
          "it takes this share off every spell's strength, and above 0.9 spells are left too weak to end a battle")},
    {"BoonValue", "Amount", "IncreaseManaRegen",
     Above(1, "mana comes back this many times as fast, so 1 is no faster and less is slower"),
     UpTo(100, "each pick multiplies the last, so a few picks of a hundred refill the bar at once")},
    Unread("BoonValue", "Amount", "BlockRandomRune"),
    Unread("BoonValue", "Amount", "SpellUpgrade"),
    Unread("BoonValue", "Amount", "NewRecipe"),
    {"CombineBoonDTO", "DropChancePercent", "", From(0, DrawWeight), UpTo(Lots, Million)},
    {"CombineBoonDTO", "TutorialDropChancePercent", "", From(0, DrawWeight), UpTo(Lots, Million)},
    {"CombineBoonDTO", "MaxDropCount", "", From(-1, "an offer is taken at most so often in a battle, -1 for no limit"),
     UpTo(1000, "no level has a thousand boon rooms to take it in")},

    // The shop.
    {"CurrencyShopDTO", "Count", "", From(1, "a purchase gives so many recipes, and at 0 it gives nothing"),
     UpTo(Lots, Million), WholeRecipes},
    {"CurrencyShopDTO", "Price", "", From(0, NoCoins), UpTo(Lots, IntCoins), WholeCoins},
    {"LootBoxDTO", "RewardsCount", "", From(1, "a chest gives so many recipes, and at 0 it gives nothing"),
     UpTo(GameConst::ChestPlaces, "the chest's window has no more places")},
    {"LootBoxDTO", "PriceValue", "", From(0, NoCoins), UpTo(Lots, IntCoins)},
};

// Each record and field may stand here once only, because FindStated decides by the first row that
// matches. The third column names the one kind that may leave the field out, and is empty when
// none may.
constexpr StatedField Stated[] = {
    {"ActionStat", "Action", "", "a figure of no action is read by none"},
    {"ActionStat", "Type", "", "a figure of no type is read by none"},
    {"SpellDTO", "Id", "", "a cast, a recipe and a lesson find their spell by it, and Default is wild magic"},
    {"SpellDTO", "TargetType", "Fake", "a spell aimed at None hits nothing"},
    {"RuneCoeff", "Type", "", "a resistance or a weakness to None is to no rune"},
    {"EnemyDTO", "Id", "", "a room finds its enemies by it, and Default is an empty place"},
    {"DifficultyMultiplier", "Difficulty", "", "a level is never played at None"},
};

// Every kind of a row, and every kind that may leave a member out, is one that the content check can give for its
// record: a misspelt one would fall back to the row for every kind.
constexpr bool KindsAreKnown() {
    // Rows with an empty kind are passed over first, as IsKind would answer false for them. For
    // RuneCoeff the known kinds are the names of the lists in EnemyDTO that hold it; for the other
    // records that have kinds they are the members of an enumeration.
    return std::ranges::all_of(
               Rows, [](const FieldRange& row) { return row.Kind.empty() || IsKind(row.Record, row.Kind); }) &&
           std::ranges::all_of(
               Stated, [](const StatedField& row) { return row.Except.empty() || IsKind(row.Record, row.Except); });
}
// Runs while compiling, which is why both tables are constexpr and stand above it. Renaming an
// enumeration's member or an enemy's list without its row here stops the build.
static_assert(KindsAreKnown(), "a row of the ranges or of the members to state names a kind that its record has not");

}  // namespace

// Used for the ends of a range, where 1000000 must not come out in exponent form and 0.3 must not
// trail digits.
std::string FigureText(double value) {
    // The limit of 1e15 keeps the cast well inside int64_t, which ends near 9.2e18. Infinity
    // equals its own truncation, so it is this limit that keeps it from the cast.
    if (std::trunc(value) == value && std::abs(value) < 1e15) return fmt::format("{}", int64_t(value));
    // Narrowing to float gives the shortest text that names that float. A 0.3 that came from a
    // float field is about 0.3000000119 as a double, and prints as 0.3 again.
    return fmt::format("{}", float(value));
}

// Tests the low end, the high end and then wholeness, and gives the first reason that applies: for
// a price in whole coins, -2.5 is refused for being below 0 and 2.5 for its fraction. Holds reads
// empty text as a pass, so every bound needs a reason that is not empty, or crossing it would go
// unnoticed.
std::string_view FieldRange::WhyNot(double value) const {
    // Written so that a value that is no number crosses the low end.
    if (!(Low.IsOpen ? value > Low.Value : value >= Low.Value)) return Low.Why;
    // A closed end takes the bound itself. A limit of 0.9 also takes a 0.9 held in a float, which
    // widens to about 0.89999998.
    if (!(High.IsOpen ? value < High.Value : value <= High.Value)) return High.Why;
    // Truncation drops the fraction towards zero, so a value with none equals its own truncation.
    if (!WhyWhole.empty() && std::trunc(value) != value) return WhyWhole;
    return {};
}

std::string FieldRange::Text() const {
    // Comparing doubles for equality is sound here, since Unread copies these very constants and
    // nothing is computed from them.
    if (Low.Value == -Any && High.Value == Any) return "any number";
    // The trailing space parts it from the word that follows, and the empty form leaves no gap.
    const std::string whole = WhyWhole.empty() ? "" : "a whole number ";
    // The short form is for two closed ends, since "to" could not tell that a bound is left out.
    // Without the whole-number rule it reads "0 to 1000000", and with it "a whole number from 0 to
    // 1000000".
    if (!Low.IsOpen && !High.IsOpen) {
        return fmt::format("{}{}{} to {}", whole, whole.empty() ? "" : "from ", FigureText(Low.Value),
                           FigureText(High.Value));
    }
    // With an open end each side is worded by itself: above 0 and up to 0.9 gives "more than 0, up
    // to 0.9".
    return fmt::format("{}{} {}, {} {}", whole, Low.IsOpen ? "more than" : "from", FigureText(Low.Value),
                       High.IsOpen ? "below" : "up to", FigureText(High.Value));
}

std::span<const FieldRange> FieldRanges() {
    return Rows;
}

// Looks for the row of that very kind and falls back to the general one. BoonValue's Amount for
// SoftBonus finds its own row, while MaxHealthBonus has none and gets the row above 0. An unknown
// kind gets the general row too, without a sign that it was unknown.
const FieldRange* FindRange(std::string_view record, std::string_view field, std::string_view kind) {
    const FieldRange* general = nullptr;
    for (const FieldRange& row : Rows) {
        if (row.Record != record || row.Field != field) continue;
        // An exact match ends the search at once. An empty kind matches the general row here.
        if (row.Kind == kind) return &row;
        // Only remembered, not returned, because a row for the kind may still follow.
        if (row.Kind.empty()) general = &row;
    }
    return general;
}

// Reasons go into the cells as they stand, so none may hold a vertical bar or a line break, which
// would split its row.
std::string FieldRangesTable() {
    std::string table =
        "| Field | Of | Range | Not lower, as | Not higher, as | Whole, as |\n|---|---|---|---|---|---|\n";
    for (const FieldRange& row : Rows) {
        // The six cells follow the columns of the header above, and a column added to one must be
        // added to the other. Only a kind that is there gets its code quotes, which keeps the cell
        // of a general row blank.
        table += fmt::format("| `{}.{}` | {} | {} | {} | {} | {} |\n", row.Record, row.Field,
                             row.Kind.empty() ? "" : fmt::format("`{}`", row.Kind), row.Text(), row.Low.Why,
                             row.High.Why, row.WhyWhole);
    }
    return table;
}

std::span<const StatedField> StatedFields() {
    return Stated;
}

// The answer depends on the kind only through the exception: a spell's TargetType gives its row
// for FromShop and null for Fake. Null also means that the field is not in the table at all.
const StatedField* FindStated(std::string_view record, std::string_view field, std::string_view kind) {
    for (const StatedField& row : Stated) {
        if (row.Record != record || row.Field != field) continue;
        // The test for an empty exception matters when the record has no kind: both texts would
        // then be empty and equal, and a field that must be stated would pass as one that may be
        // left out.
        return !row.Except.empty() && row.Except == kind ? nullptr : &row;
    }
    return nullptr;
}

// The two leading spaces nest these items under an item of the guide's own list.
std::string StatedFieldsList() {
    std::string list;
    for (const StatedField& row : Stated) {
        const std::string except = row.Except.empty() ? "" : fmt::format(" (not of `{}`)", row.Except);
        // Each reason is a clause closed by a semicolon, so it should carry no full stop of its
        // own.
        list += fmt::format("  - `{}.{}`{}: {};\n", row.Record, row.Field, except, row.Why);
    }
    return list;
}

}  // namespace game
