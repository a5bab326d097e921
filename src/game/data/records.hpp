#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "game/data/enums.hpp"

// The balance data: one tree of plain records under GameDTO. A field's name is its key in GameData.json
// and its column in the sheets. The tree stays put for the whole game, so hold pointers into it, not copies.

namespace game {

// The mage.

// A stat that the player raises with coins.
struct UpgradableStat {
    StatType Type{};
    std::string Name;
    float StartValue = 0;
    float LevelBonus = 0;
    float Cost = 0;
    int MaxLevel = 0;

    // Levels start at 1.
    float Value(int level) const { return StartValue + LevelBonus * float(level - 1); }
};
BOOST_DESCRIBE_STRUCT(UpgradableStat, (), (Type, Name, StartValue, LevelBonus, Cost, MaxLevel))

// One figure of one action of a spell.
struct ActionStat {
    ActionType Action{};
    StatType Type{};
    float Value = 0;
};
BOOST_DESCRIBE_STRUCT(ActionStat, (), (Action, Type, Value))

struct SimpleStat {
    StatType Type{};
    float Value = 0;
};
BOOST_DESCRIBE_STRUCT(SimpleStat, (), (Type, Value))

// A rune.
struct ElementDTO {
    ElementType Id{};
    std::string Description;
    float StartDamage = 0;
    float LelUpDamage = 0;
    float StartValue = 0;
    float LevelUpValue = 0;
    std::vector<ActionStat> AdditionalStats;
    float Manacost = 0;
    game::CurrencyType CurrencyType{};
    float StartPrice = 0;
    float LevelUpPrice = 0;
    int MaxLevel = 0;
    bool IsAvailableOnStart = false;

    float GetDamage(int level) const { return StartDamage + LelUpDamage * float(level); }
    float GetValue(int level) const { return StartValue + LevelUpValue * float(level); }
    float GetPrice(int level) const { return StartPrice + LevelUpPrice * float(level); }
};
BOOST_DESCRIBE_STRUCT(ElementDTO, (),
                      (Id, Description, StartDamage, LelUpDamage, StartValue, LevelUpValue, AdditionalStats, Manacost,
                       CurrencyType, StartPrice, LevelUpPrice, MaxLevel, IsAvailableOnStart))

// What the spells of one rarity cost. "Shards" are recipes; the coefficients are multiplied by the spell's level.
struct RarityCostDTO {
    Rarity Type{};
    float UnlockShardsAmount = 0;
    float SoftUpgradeLvlCoeff = 0;
    float ShardsUpgradeLvlCoeff = 0;
};
BOOST_DESCRIBE_STRUCT(RarityCostDTO, (), (Type, UnlockShardsAmount, SoftUpgradeLvlCoeff, ShardsUpgradeLvlCoeff))

// The mage, and the tuning values that belong to nothing else.
struct PlayerDTO {
    int MaxSpellLength = 0;
    float AutoAttackAnimationTime = 0;
    float AutoAttackReloadTime = 0;
    float AutoAttackFlyTime = 0;
    float StartMana = 0;
    float MaxMana = 0;
    int ShardsDamageThreshold = 0;
    float EnemyRegenPerSec = 0;
    float RageDamageMultiplier = 0;
    float RageCooldownReduction = 0;
    int MoneyStealAmount = 0;
    int MoneyStealHitMax = 0;
    // For an effect whose spell states none.
    float DefaultDuration = 0;
    float DefaultTickTime = 0;
    int NoRecipesInLootBoxCompensation = 0;
    std::vector<UpgradableStat> UpgradableStats;
    std::vector<RarityCostDTO> RarityCostList;
    // Wild magic's damage multiplier for one rune, for two, and so on.
    std::vector<float> SpellLengthMultipliers;
    std::vector<ElementDTO> MagickElementsList;
};
BOOST_DESCRIBE_STRUCT(PlayerDTO, (),
                      (MaxSpellLength, AutoAttackAnimationTime, AutoAttackReloadTime, AutoAttackFlyTime, StartMana,
                       MaxMana, ShardsDamageThreshold, EnemyRegenPerSec, RageDamageMultiplier, RageCooldownReduction,
                       MoneyStealAmount, MoneyStealHitMax, DefaultDuration, DefaultTickTime,
                       NoRecipesInLootBoxCompensation, UpgradableStats, RarityCostList, SpellLengthMultipliers,
                       MagickElementsList))

// Spells.

struct SpellDescriptionDTO {
    std::string FullDescription;
    std::string ShortDescription;
};
BOOST_DESCRIBE_STRUCT(SpellDescriptionDTO, (), (FullDescription, ShortDescription))

// A spell of the player's or of an enemy's.
struct SpellDTO {
    SpellId Id{};
    game::AvailableType AvailableType{};
    game::Rarity Rarity{};
    std::string Name;
    // One for each level.
    std::vector<SpellDescriptionDTO> Descriptions;
    int TargetsNumber = 0;
    float FlyTime = 0;
    float CastTime = 0;
    bool ChannelSpell = false;
    game::TargetType TargetType{};
    std::vector<ActionType> ActionTypes;
    std::vector<ActionStat> Stats;
    std::vector<ElementType> ElementsRecipe;
    // The spell's own recipe currency.
    CurrencyType PriceType{};
    float RecipeDropChance = 0;

    // Its weight in a chest's draw.
    float Weight() const { return RecipeDropChance; }
    // ActionTypes without the None entries. At level n the first n take effect.
    std::vector<ActionType> Actions() const;
    int MaxLevel() const;
    // ElementsRecipe without the None entries: the runes to enter.
    std::vector<ElementType> Recipe() const;
};
BOOST_DESCRIBE_STRUCT(SpellDTO, (),
                      (Id, AvailableType, Rarity, Name, Descriptions, TargetsNumber, FlyTime, CastTime, ChannelSpell,
                       TargetType, ActionTypes, Stats, ElementsRecipe, PriceType, RecipeDropChance))

// Enemies.

// How much an enemy resists a rune, or how weak it is to it.
struct RuneCoeff {
    ElementType Type{};
    float Value = 0;
};
BOOST_DESCRIBE_STRUCT(RuneCoeff, (), (Type, Value))

struct EnemyDTO {
    EnemyId Id{};
    std::string Name;
    std::string Description;
    float Reward = 0;
    float Health = 0;
    float Damage = 0;
    float RageDamage = 0;
    float AttackCooldown = 0;
    float AttackDuration = 0;
    float MaxRage = 0;
    float RagePerHit = 0;
    float AttackFlyTime = 0;
    float DropManaAmount = 0;
    std::vector<RuneCoeff> RuneResists;
    std::vector<RuneCoeff> RuneWeakness;
};
BOOST_DESCRIBE_STRUCT(EnemyDTO, (),
                      (Id, Name, Description, Reward, Health, Damage, RageDamage, AttackCooldown, AttackDuration,
                       MaxRage, RagePerHit, AttackFlyTime, DropManaAmount, RuneResists, RuneWeakness))

// A spell that an enemy in battle may cast.
struct EnemySpell {
    game::SpellId SpellId{};
    std::vector<ActionStat> SpellStats;
    bool UseByTrigger = false;
};

// Levels.

struct RoomDTO {
    int Id = 0;
    float HealthMultiplier = 0;
    float DamageMultiplier = 0;
    float GoldMultiplier = 0;
    game::RoomType RoomType{};
    // What a spell-boon room offers.
    game::SpellId SpellId{};
    std::vector<EnemyId> EnemiesTypes;
};
BOOST_DESCRIBE_STRUCT(RoomDTO, (),
                      (Id, HealthMultiplier, DamageMultiplier, GoldMultiplier, RoomType, SpellId, EnemiesTypes))

// A chest earned by reaching the room numbered Id.
struct RewardRoomDTO {
    int Id = 0;
    game::Difficulty Difficulty{};
    game::LootBoxType LootBoxType{};

    // Its key in LevelSave::RewardStates.
    int StateKey() const { return int(int64_t(Difficulty) + int64_t(Id) * 100); }
};
BOOST_DESCRIBE_STRUCT(RewardRoomDTO, (), (Id, Difficulty, LootBoxType))

// One difficulty that a level offers.
struct DifficultyMultiplier {
    game::Difficulty Difficulty{};
    float HealthMultiplier = 0;
    float DamageMultiplier = 0;
    float RewardMultiplier = 0;
    int CompleteCurrencyCount = 0;
    CurrencyType CompleteCurrencyType{};
};
BOOST_DESCRIBE_STRUCT(DifficultyMultiplier, (),
                      (Difficulty, HealthMultiplier, DamageMultiplier, RewardMultiplier, CompleteCurrencyCount,
                       CompleteCurrencyType))

struct LevelDTO {
    bool AvailableFromStart = false;
    std::vector<DifficultyMultiplier> DifficultyMultipliers;
    std::vector<RewardRoomDTO> RewardRooms;
    std::vector<RoomDTO> RoomsList;
};
BOOST_DESCRIBE_STRUCT(LevelDTO, (), (AvailableFromStart, DifficultyMultipliers, RewardRooms, RoomsList))

struct LocationDTO {
    game::LocationId LocationId{};
    std::string Name;
    std::string Description;
    bool AvailableFromStart = false;
    std::vector<LevelDTO> Levels;
};
BOOST_DESCRIBE_STRUCT(LocationDTO, (), (LocationId, Name, Description, AvailableFromStart, Levels))

// Boons.

// How a card words one kind of boon.
struct BoonDTO {
    BoonType Type{};
    std::string Description;
    DescriptionValueType DescriptionType{};
};
BOOST_DESCRIBE_STRUCT(BoonDTO, (), (Type, Description, DescriptionType))

// One effect of an offer.
struct BoonValue {
    BoonType Type{};
    float Amount = 0;
};
BOOST_DESCRIBE_STRUCT(BoonValue, (), (Type, Amount))

// An offer of a boon room.
struct CombineBoonDTO {
    std::vector<BoonValue> BoonValues;
    float DropChancePercent = 0;
    float TutorialDropChancePercent = 0;
    std::string Name;
    int MaxDropCount = 0;

    float Weight() const { return DropChancePercent; }
};
BOOST_DESCRIBE_STRUCT(CombineBoonDTO, (),
                      (BoonValues, DropChancePercent, TutorialDropChancePercent, Name, MaxDropCount))

// An offer in a draw, which weighs its tutorial chance while the tutorial lasts.
class ExtendedBoonDTO : public CombineBoonDTO {
public:
    ExtendedBoonDTO(const CombineBoonDTO& offer, bool isTutorial) : CombineBoonDTO(offer), _isTutorial(isTutorial) {}

    float Weight() const { return _isTutorial ? TutorialDropChancePercent : DropChancePercent; }

private:
    bool _isTutorial;
};

struct BoonRoomDTO {
    std::vector<BoonDTO> Boons;
    std::vector<CombineBoonDTO> CombineBoons;
};
BOOST_DESCRIBE_STRUCT(BoonRoomDTO, (), (Boons, CombineBoons))

// The runes that a boon acts on; None where it does not.
struct RunesToChange {
    ElementType BlockRune{};
    ElementType IncreaseCost{};
    ElementType AddDamageBonus{};
};

// A card shown in a boon room. It holds its offer, since a room makes up those that teach a spell.
struct BoonWithPayload {
    CombineBoonDTO Boon;
    // Null unless the card is about a spell.
    const SpellDTO* Spell = nullptr;
    RunesToChange Runes;
};

// The shop.

// An offer of Count of a currency for Price of PriceType.
struct CurrencyShopDTO {
    game::CurrencyType CurrencyType{};
    Rarity Rare{};
    game::AvailableType AvailableType{};
    float Count = 0;
    float Price = 0;
    std::string UnlockFromLevelText;
    game::CurrencyType PriceType{};
};
BOOST_DESCRIBE_STRUCT(CurrencyShopDTO, (),
                      (CurrencyType, Rare, AvailableType, Count, Price, UnlockFromLevelText, PriceType))

// A chest of RewardsCount recipes.
struct LootBoxDTO {
    game::LootBoxType LootBoxType{};
    int RewardsCount = 0;
    CurrencyType PriceType{};
    int PriceValue = 0;
};
BOOST_DESCRIBE_STRUCT(LootBoxDTO, (), (LootBoxType, RewardsCount, PriceType, PriceValue))

struct ShopDTO {
    std::vector<game::CurrencyShopDTO> CurrencyShopDTO;
    std::vector<LootBoxDTO> LootBoxesDTOs;
};
BOOST_DESCRIBE_STRUCT(ShopDTO, (), (CurrencyShopDTO, LootBoxesDTOs))

// Something won from a chest or a battle.
struct RewardDTO {
    game::CurrencyType CurrencyType{};
    int Count = 0;

    bool operator==(const RewardDTO&) const = default;
};

// The root.
struct GameDTO {
    PlayerDTO PlayerDto;
    ShopDTO ShopDto;
    BoonRoomDTO BoonRoomDto;
    std::vector<SpellDTO> SpellsList;
    std::vector<EnemyDTO> EnemyList;
    std::vector<LocationDTO> LocationsList;

    // The first record with this id; there must be one.
    const SpellDTO& Spell(SpellId id) const;
    const EnemyDTO& Enemy(EnemyId id) const;
};
BOOST_DESCRIBE_STRUCT(GameDTO, (), (PlayerDto, ShopDto, BoonRoomDto, SpellsList, EnemyList, LocationsList))

// The way to an item of a list, as errors about the data name it: ItemPath("LocationsList", 0) is LocationsList[0].
std::string ItemPath(std::string_view list, size_t index);

// Calls visit(level, room, path) for each room of every level, in the data's order, with the way to the room:
// LocationsList[0].Levels[0].RoomsList[2].
void ForEachRoom(const GameDTO& data,
                 const std::function<void(const LevelDTO&, const RoomDTO&, const std::string&)>& visit);

}  // namespace game
