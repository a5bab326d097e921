/*
 * Gives the static data, the save and the battle one shared vocabulary of scoped enumerations.
 * Right after each enumeration its members are listed again for Boost.Describe, which lets
 * templates walk the members and their names at compile time. The list is written by hand: a name
 * that the enumeration lacks fails to compile, while a member left out of it compiles and is
 * merely unseen by such templates. Where a type has a None or Default at 0, that is what a
 * zero-initialised field holds. Some member names are also quoted as text by the table of field
 * ranges.
 */
#pragma once

#include <boost/describe/enum.hpp>

// The enumerations that the static data, the save and the battle share. Saves hold their numbers and
// their names, so a member is never renumbered or renamed.

namespace game {

// Spells.

// The four runes.
enum class ElementType { None = 0, Fire = 1, Water = 2, Air = 3, Earth = 4 };
BOOST_DESCRIBE_ENUM(ElementType, None, Fire, Water, Air, Earth)

enum class TargetType { None = 0, Self = 1, Enemy = 2, Ally = 3 };
// A spell must state its target, because None is what a field left out holds and a spell aimed at
// None hits nothing. Only a spell of the Fake kind may leave it out.
BOOST_DESCRIBE_ENUM(TargetType, None, Self, Enemy, Ally)

// How the player comes by a spell. FromCore is won in battle; Fake is a placeholder in the spells tab.
enum class AvailableType { FromStart = 1, FromShop = 10, FromCore = 100, FromLootBox = 200, Enemy = 500, Fake = 700 };
// No member is 0, so a zero-initialised value has no name here. The member name is the kind by
// which a spell's ranges are looked up, as Fake is for TargetsNumber.
BOOST_DESCRIBE_ENUM(AvailableType, FromStart, FromShop, FromCore, FromLootBox, Enemy, Fake)

enum class Rarity { Common = 1, Rare = 2, Epic = 3, Legendary = 4 };
BOOST_DESCRIBE_ENUM(Rarity, Common, Rare, Epic, Legendary)

// One thing a spell does. Each level of a spell adds one.
enum class ActionType {
    // What an action left out of the data holds. A figure with this action is read by none, so the
    // data must state one.
    None = 0,
    Shield = 10,
    Stun = 20,
    Heal = 30,
    // Steps of ten leave room for a relative beside a member, as 41 sits next to 40 here and 101
    // next to 100 below, without moving any other number.
    PeriodicDamage = 40,
    PeriodicDamage2 = 41,
    Dispel = 50,
    Immunity = 60,
    Mirror = 70,
    ArmorPearce = 80,
    MakeDamage = 90,
    PeriodicHealing = 100,
    PeriodicHealing2 = 101,
    AttackSlowDown = 110,
    ArmorBuff = 120,
    DamageReturn = 130,
    TemporaryHealth = 140,
    Bomb = 150,
    Invisibility = 160,
    DurationCurse = 170,
};
BOOST_DESCRIBE_ENUM(ActionType, None, Shield, Stun, Heal, PeriodicDamage, PeriodicDamage2, Dispel, Immunity, Mirror,
                    ArmorPearce, MakeDamage, PeriodicHealing, PeriodicHealing2, AttackSlowDown, ArmorBuff, DamageReturn,
                    TemporaryHealth, Bomb, Invisibility, DurationCurse)

// A figure of a spell's action, or of the mage.
enum class StatType {
    // A figure left at None is read by none. The type also picks the range of the figure's value,
    // for a spell's action and for a mage's stat alike.
    None = 0,
    Duration = 10,
    // As a figure of an action its least value is the longest frame, not 0, since a timer ends at
    // most once a frame.
    TickTime = 11,
    Damage = 20,
    PeriodicDamage = 21,
    DamageMultiplier = 30,
    HealMultiplier = 31,
    DefenceBuff = 60,
    DefensePearce = 61,
    DurationMultiplier = 62,
    HealthPoints = 70,
    ManaRegen = 80,
    Amount = 100,
};
// HealthPoints, Damage, ManaRegen, Duration and TickTime are quoted as text in the table of field
// ranges, and a compile-time check there fails if one of these names goes from this list.
BOOST_DESCRIBE_ENUM(StatType, None, Duration, TickTime, Damage, PeriodicDamage, DamageMultiplier, HealMultiplier,
                    DefenceBuff, DefensePearce, DurationMultiplier, HealthPoints, ManaRegen, Amount)

// Default is a plain attack, or wild magic.
enum class SpellId {
    // Also what an Id left out of the data would hold, so each spell record has to state its own.
    Default = 0,
    EarthQuake = 100,
    WaterFall = 200,
    FireBall = 300,
    WaterBubbles = 400,
    Firestorm = 500,
    SelfHealing = 600,
    PoisonSpell = 700,
    DispelDebuff = 800,
    MirrorSpell = 900,
    MassHealing = 1000,
    PeriodicHealingSpell = 1100,
    StoneStun = 1200,
    ReturnDamageSpell = 1300,
    TemporaryHealthSpell = 1500,
    BombSpell = 1600,
    InvisibilitySpell = 1700,
    DurationCurseSpell = 1800,
    ArmorBuffSpell = 1900,
    ArmorPearceSpell = 2000,
    ImmuneSpell = 2100,
    ChannelFireStorm = 2200,
    ChannelMeteorite = 2201,
    SkullBolt = 2300,
    // The placeholders' numbers, 2401 to 2410, are the same as those of their recipes in
    // CurrencyType. The other spells and recipes do not match in this way: FireBall is 300 and
    // FireBallRecipe is 101.
    FakeSpell_1 = 2401,
    FakeSpell_2 = 2402,
    FakeSpell_3 = 2403,
    FakeSpell_4 = 2404,
    FakeSpell_5 = 2405,
    FakeSpell_6 = 2406,
    FakeSpell_7 = 2407,
    FakeSpell_8 = 2408,
    FakeSpell_9 = 2409,
    FakeSpell_10 = 2410,
};
BOOST_DESCRIBE_ENUM(SpellId, Default, EarthQuake, WaterFall, FireBall, WaterBubbles, Firestorm, SelfHealing,
                    PoisonSpell, DispelDebuff, MirrorSpell, MassHealing, PeriodicHealingSpell, StoneStun,
                    ReturnDamageSpell, TemporaryHealthSpell, BombSpell, InvisibilitySpell, DurationCurseSpell,
                    ArmorBuffSpell, ArmorPearceSpell, ImmuneSpell, ChannelFireStorm, ChannelMeteorite, SkullBolt,
                    FakeSpell_1, FakeSpell_2, FakeSpell_3, FakeSpell_4, FakeSpell_5, FakeSpell_6, FakeSpell_7,
                    FakeSpell_8, FakeSpell_9, FakeSpell_10)

// Unavailable is not owned; the others tell whether the next level can be bought.
enum class SpellPurchaseState { Unavailable = 0, CanBePurchased = 1, DoNoEnoughMoney = 10, ReachedMaxLevel = 20 };
BOOST_DESCRIBE_ENUM(SpellPurchaseState, Unavailable, CanBePurchased, DoNoEnoughMoney, ReachedMaxLevel)

// Enemies.

enum class EnemyId {
    // Stands for an empty place in a room, so an enemy's record must state another Id to be found.
    Default = 0,
    BaseEnemy = 100,
    MediumEnemy = 200,
    BossEnemy = 300,
    Mushroom1 = 400,
    // The variants add 1 to 4 to the plain enemy in the order air, fire, water, earth, which is
    // not the order of ElementType. Fire is 1 there, yet 400 + 1 is the air variant, so a variant
    // cannot be reckoned from a rune's number. Skaven1, Ent and Vraska follow the same pattern.
    Mushroom1_AirRes = 401,
    Mushroom1_FireRes = 402,
    Mushroom1_WaterRes = 403,
    Mushroom1_EarthRes = 404,
    Mushroom2 = 500,
    Mushroom3 = 600,
    Skaven1 = 700,
    Skaven1_AirRes = 701,
    Skaven1_FireRes = 702,
    Skaven1_WaterRes = 703,
    Skaven1_EarthRes = 704,
    Skaven2 = 800,
    Skaven3 = 900,
    Ent = 1000,
    Ent_AirRes = 1001,
    Ent_FireRes = 1002,
    Ent_WaterRes = 1003,
    Ent_EarthRes = 1004,
    Vraska = 1100,
    Vraska_AirRes = 1101,
    Vraska_FireRes = 1102,
    Vraska_WaterRes = 1103,
    Vraska_EarthRes = 1104,
    RageEnemy = 1200,
    Thief = 1300,
    WallEnemy = 1400,
};
BOOST_DESCRIBE_ENUM(EnemyId, Default, BaseEnemy, MediumEnemy, BossEnemy, Mushroom1, Mushroom1_AirRes, Mushroom1_FireRes,
                    Mushroom1_WaterRes, Mushroom1_EarthRes, Mushroom2, Mushroom3, Skaven1, Skaven1_AirRes,
                    Skaven1_FireRes, Skaven1_WaterRes, Skaven1_EarthRes, Skaven2, Skaven3, Ent, Ent_AirRes, Ent_FireRes,
                    Ent_WaterRes, Ent_EarthRes, Vraska, Vraska_AirRes, Vraska_FireRes, Vraska_WaterRes, Vraska_EarthRes,
                    RageEnemy, Thief, WallEnemy)

// What a hit met, which colours its number.
enum class DamageColorType { Default = 0, Weak = 1, Resistance = 2 };
BOOST_DESCRIBE_ENUM(DamageColorType, Default, Weak, Resistance)

// Levels.

enum class LocationId {
    // Numbers count from 0, one less than the name says: Tenth is 9. There is no None, so a
    // zero-initialised value is the first location.
    First = 0,
    Second = 1,
    Third = 2,
    Fourth = 3,
    Fifth = 4,
    Sixth = 5,
    Seventh = 6,
    Eighth = 7,
    Ninth = 8,
    Tenth = 9,
};
BOOST_DESCRIBE_ENUM(LocationId, First, Second, Third, Fourth, Fifth, Sixth, Seventh, Eighth, Ninth, Tenth)

enum class Difficulty { None = 0, Easy = 1, Normal = 2, Hard = 3 };
// None marks a difficulty that was left out. A level is never played at it, so each record of
// multipliers must name one of the others.
BOOST_DESCRIBE_ENUM(Difficulty, None, Easy, Normal, Hard)

enum class RoomType { Transition = 1, Battle = 10, Boon = 20, SpellBoon = 21 };
// The kind of a room's figures: a Battle room needs a HealthMultiplier above 0, while the other
// types may have 0.
BOOST_DESCRIBE_ENUM(RoomType, Transition, Battle, Boon, SpellBoon)

// A room as the progress strip shows it.
enum class RoomProgressType { None = -1, Current = 1, Battle = 2, Boon = 3, Boss = 10 };
// The numbers are not those of RoomType: Battle is 2 here and 10 there, Boon 3 and 20. A room has
// to be mapped by its meaning, never cast. None is -1, so 0 is no member.
BOOST_DESCRIBE_ENUM(RoomProgressType, None, Current, Battle, Boon, Boss)

enum class CompletionState { Locked = 1, InProgress = 2, Complete = 3 };
// Locked is 1 here but 0 in RewardState, so the two states cannot be compared or cast by number.
BOOST_DESCRIBE_ENUM(CompletionState, Locked, InProgress, Complete)

enum class RewardState { Locked = 0, Available = 1, Collected = 2 };
BOOST_DESCRIBE_ENUM(RewardState, Locked, Available, Collected)

enum class BoonType {
    Default = 0,
    // The boon's type decides what its amount means. Here it is a share of the most health, above
    // 0 and up to 1; for SoftBonus it is whole coins from 1.
    HealthRegen = 10,
    SoftBonus = 20,
    MaxHealthBonus = 30,
    IncreaseSpellDamage = 50,
    RandomRuneCostIncrease = 60,
    RandomRuneDamageIncrease = 70,
    BlockRandomRune = 80,
    // The amount is a factor above 1, and each pick multiplies the last: two picks of 1.5 make
    // 2.25.
    IncreaseManaRegen = 90,
    DecreaseSpellDamage = 100,
    IncreaseEnemyRagePerHit = 110,
    IncreaseEnemyManaDrop = 120,
    SpellUpgrade = 500,
    NewRecipe = 550,
};
BOOST_DESCRIBE_ENUM(BoonType, Default, HealthRegen, SoftBonus, MaxHealthBonus, IncreaseSpellDamage,
                    RandomRuneCostIncrease, RandomRuneDamageIncrease, BlockRandomRune, IncreaseManaRegen,
                    DecreaseSpellDamage, IncreaseEnemyRagePerHit, IncreaseEnemyManaDrop, SpellUpgrade, NewRecipe)

// How a boon card prints its amount.
enum class DescriptionValueType { Value = 5, Percent = 10 };
BOOST_DESCRIBE_ENUM(DescriptionValueType, Value, Percent)

// The shop and the menu.

// Soft is coins. Each spell is unlocked and upgraded with recipes, a currency of its own.
enum class CurrencyType {
    // A currency left at zero is coins, as there is no None to tell it from one that was never
    // set.
    Soft = 0,
    Hard = 1,
    WaterFallRecipe = 100,
    FireBallRecipe = 101,
    WaterBubblesRecipe = 102,
    FirestormRecipe = 103,
    // The shop lesson pairs this recipe with PeriodicHealingSpell, not with SelfHealing, so a
    // spell's recipe cannot be worked out from the likeness of names.
    SelfHealingRecipe = 104,
    PoisonSpellRecipe = 105,
    DispelDebuffRecipe = 106,
    MirrorSpellRecipe = 107,
    MassHealingRecipe = 108,
    StoneStunRecipe = 109,
    ArmorBuffSpellRecipe = 110,
    DamageReturnSpellRecipe = 111,
    TemporaryHealthSpellRecipe = 112,
    BombSpellRecipe = 113,
    InvisibilitySpellRecipe = 114,
    DurationCurseSpellRecipe = 115,
    ArmorPearceSpellRecipe = 116,
    ChannelFireStormRecipe = 117,
    ChannelMeteoriteRecipe = 118,
    EarthQuakeRecipe = 119,
    FakeSpell_1_Recipe = 2401,
    FakeSpell_2_Recipe = 2402,
    FakeSpell_3_Recipe = 2403,
    FakeSpell_4_Recipe = 2404,
    FakeSpell_5_Recipe = 2405,
    FakeSpell_6_Recipe = 2406,
    FakeSpell_7_Recipe = 2407,
    FakeSpell_8_Recipe = 2408,
    FakeSpell_9_Recipe = 2409,
    FakeSpell_10_Recipe = 2410,
};
BOOST_DESCRIBE_ENUM(CurrencyType, Soft, Hard, WaterFallRecipe, FireBallRecipe, WaterBubblesRecipe, FirestormRecipe,
                    SelfHealingRecipe, PoisonSpellRecipe, DispelDebuffRecipe, MirrorSpellRecipe, MassHealingRecipe,
                    StoneStunRecipe, ArmorBuffSpellRecipe, DamageReturnSpellRecipe, TemporaryHealthSpellRecipe,
                    BombSpellRecipe, InvisibilitySpellRecipe, DurationCurseSpellRecipe, ArmorPearceSpellRecipe,
                    ChannelFireStormRecipe, ChannelMeteoriteRecipe, EarthQuakeRecipe, FakeSpell_1_Recipe,
                    FakeSpell_2_Recipe, FakeSpell_3_Recipe, FakeSpell_4_Recipe, FakeSpell_5_Recipe, FakeSpell_6_Recipe,
                    FakeSpell_7_Recipe, FakeSpell_8_Recipe, FakeSpell_9_Recipe, FakeSpell_10_Recipe)

enum class LootBoxType { RARE = 1, EPIC = 10 };
BOOST_DESCRIBE_ENUM(LootBoxType, RARE, EPIC)

enum class SettingType { Nothing = 0, Volume = 1, Music = 2, Vibration = 3, Shadow = 4 };
BOOST_DESCRIBE_ENUM(SettingType, Nothing, Volume, Music, Vibration, Shadow)

// The tabs of the main menu.
enum class WindowType { None = 0, Shop = 1, SpellUpgrade = 2, SelectLevel = 3, PlayerUpgrade = 4, PvpGame = 5 };
BOOST_DESCRIBE_ENUM(WindowType, None, Shop, SpellUpgrade, SelectLevel, PlayerUpgrade, PvpGame)

}  // namespace game
