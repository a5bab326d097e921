/*
 * Parses the shipped GameData.json anew for each test and compares its figures with one another
 * and with GameConst, so that a change of balance that breaks a lesson, a level or a spell shows
 * up here. The fixture keeps the parsed data constant, and its indexes and helpers hand out
 * references and pointers into it, which is why some tests compare addresses. RoomsOf takes a
 * location's number for its position in the list, which the first test confirms.
 */
#include <algorithm>
#include <cmath>
#include <set>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/core/files.hpp"
#include "engine/core/json.hpp"
#include "game/data/game_const.hpp"
#include "game/data/index_by.hpp"
#include "game/data/records.hpp"
#include "game/data/spell_stats.hpp"

// What the rules and the tutorial's scripts take for granted in the shipped data. Tuning must keep all of it.

namespace game {
namespace {

using engine::EnumName;
using std::ranges::any_of;
using std::ranges::count;
using std::ranges::count_if;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using enum ElementType;

// The least that passes between a room's last kill and the next room: the death, then the shortest walk.
constexpr float SecondsBetweenRooms = GameConst::DeathTimer + 1.1f;

class ShippedData : public testing::Test {
protected:
    // Looks at the first level alone, and the checked access throws if a location or its level is
    // missing.
    const std::vector<RoomDTO>& RoomsOf(LocationId location) const {
        return _data.LocationsList.at(size_t(location)).Levels.at(0).RoomsList;
    }

    // Default marks an empty slot and is skipped, so the result can be shorter than the room's
    // EnemiesTypes. The pointers lead into _data and last as long as the fixture.
    std::vector<const EnemyDTO*> EnemiesOf(const RoomDTO& room) const {
        std::vector<const EnemyDTO*> enemies;
        for (const EnemyId id : room.EnemiesTypes) {
            if (id != EnemyId::Default) enemies.push_back(&_data.Enemy(id));
        }
        return enemies;
    }

    // What the kills of rooms 0 to 6 pay.
    float LessonCoins(const std::vector<RoomDTO>& rooms) const {
        float coins = 0;
        for (const int index : {0, 2, 4, 6}) {
            const RoomDTO& room = rooms.at(index);
            // Each kill is rounded up by itself: two enemies of reward 3 at a multiplier of 1.5
            // pay 5 + 5 = 10 coins, not 9.
            for (const EnemyDTO* enemy : EnemiesOf(room)) coins += std::ceil(enemy->Reward * room.GoldMultiplier);
        }
        return coins;
    }

    std::vector<const SpellDTO*> PlayerSpells() const {
        std::vector<const SpellDTO*> spells;
        for (const SpellDTO& spell : _data.SpellsList) {
            // This leans on the order of the enumeration: a kind declared at or after Enemy is no
            // player's spell.
            if (spell.AvailableType < AvailableType::Enemy) spells.push_back(&spell);
        }
        return spells;
    }

    // Searches the first level of every location for a spell boon room that offers this spell.
    bool SomeRoomTeaches(SpellId spell) const {
        return any_of(_data.LocationsList, [&](const LocationDTO& location) {
            return any_of(RoomsOf(location.LocationId), [&](const RoomDTO& room) {
                return room.RoomType == RoomType::SpellBoon && room.SpellId == spell;
            });
        });
    }

    float UnlockPrice(const SpellDTO& spell) const { return engine::At(_rarities, spell.Rarity)->UnlockShardsAmount; }
    const UpgradableStat& Stat(StatType type) const { return *engine::At(_stats, type); }
    const CurrencyShopDTO& OfferOf(const SpellDTO& spell) const { return *engine::At(_offers, spell.PriceType); }

    // The members below refer into _data and are initialized in the order of declaration, so it
    // must stay above them.
    const GameDTO _data = engine::FromJson<GameDTO>(engine::ReadFile("assets/GameData/GameData.json"), "GameData");
    const PlayerDTO& _player = _data.PlayerDto;
    // The indexes hold pointers to the records, keyed by one field. IndexBy throws on a repeated
    // key, so a second record of the same rarity, stat or currency fails every test of the
    // fixture.
    const engine::OrderedMap<Rarity, const RarityCostDTO*> _rarities =
        IndexBy(_player.RarityCostList, &RarityCostDTO::Type);
    const engine::OrderedMap<StatType, const UpgradableStat*> _stats =
        IndexBy(_player.UpgradableStats, &UpgradableStat::Type);
    const engine::OrderedMap<CurrencyType, const CurrencyShopDTO*> _offers =
        IndexBy(_data.ShopDto.CurrencyShopDTO, &CurrencyShopDTO::CurrencyType);
};

TEST_F(ShippedData, FiveLocationsOfOneLevelOpenInTurn) {
    ASSERT_EQ(_data.LocationsList.size(), 5u);
    for (int i = 0; const LocationDTO& location : _data.LocationsList) {
        // Position and id must agree, since RoomsOf finds a location by using its id as an index.
        EXPECT_EQ(location.LocationId, LocationId(i));
        // Asserted rather than expected, because the next line would otherwise read past the end
        // of an empty list.
        ASSERT_EQ(location.Levels.size(), 1u);
        const LevelDTO& level = location.Levels[0];
        EXPECT_EQ(location.AvailableFromStart, i == 0);
        EXPECT_EQ(level.AvailableFromStart, i == 0);
        EXPECT_EQ(count(level.DifficultyMultipliers, Difficulty::Easy, &DifficultyMultiplier::Difficulty), 1);
        ++i;
    }
    EXPECT_EQ(EnemiesOf(RoomsOf(LocationId::First).back()).at(0)->Id, EnemyId::Ent);
    EXPECT_TRUE(
        any_of(EnemiesOf(RoomsOf(LocationId::Second).at(4)), [](auto* enemy) { return !enemy->RuneResists.empty(); }));
}

TEST_F(ShippedData, EveryLevelCanHostTheSecondLessonAndEndsWithALoneBoss) {
    const auto isBoss = [](const EnemyDTO* enemy) {
        // Bosses are BossEnemy and the whole run of members from Ent to Vraska_EarthRes, so a
        // member added inside that run counts as a boss too.
        return enemy->Id == EnemyId::BossEnemy || (enemy->Id >= EnemyId::Ent && enemy->Id <= EnemyId::Vraska_EarthRes);
    };
    for (const LocationDTO& location : _data.LocationsList) {
        SCOPED_TRACE(location.Name);
        const std::vector<RoomDTO>& rooms = RoomsOf(location.LocationId);
        // The lower bound also keeps the loop over the first eight rooms, and the search that
        // starts from the ninth, inside the list.
        ASSERT_THAT(rooms.size(), testing::AllOf(testing::Ge(15u), testing::Le(20u)));
        for (int i = 0; i < 8; ++i) EXPECT_EQ(rooms[i].RoomType, i % 2 ? RoomType::Boon : RoomType::Battle) << i;

        const auto isBattle = [](const RoomDTO& room) { return room.RoomType == RoomType::Battle; };
        std::vector<RoomDTO> lateBattles;
        // Battles that come straight from room 8 on, before any other kind of room, are left out.
        // If room 8 is a battle, 9 is not, and 10, 12 and 14 are battles, then lateBattles starts
        // at room 10 and its entry 2 is room 14.
        std::copy_if(std::find_if_not(rooms.begin() + 8, rooms.end(), isBattle), rooms.end(),
                     back_inserter(lateBattles), isBattle);
        EXPECT_THAT(lateBattles.at(2).EnemiesTypes, Contains(EnemyId::RageEnemy));

        for (const RoomDTO& room : rooms) {
            if (!isBattle(room)) continue;
            SCOPED_TRACE(room.Id);
            EXPECT_FALSE(EnemiesOf(room).empty());
            // Counts the slots, empty ones included, unlike the check above.
            EXPECT_LE(room.EnemiesTypes.size(), 3u);
            EXPECT_GT(std::min({room.HealthMultiplier, room.DamageMultiplier, room.GoldMultiplier}), 0);
            // The address tells whether this is the last room, which works because rooms and room
            // are references to the same list and not copies.
            EXPECT_EQ(count_if(EnemiesOf(room), isBoss), &room == &rooms.back() ? 1 : 0);
        }
        EXPECT_EQ(EnemiesOf(rooms.back()).size(), 1u);
    }
}

TEST_F(ShippedData, TheLessonsSpellsAreAsTheScriptsTeachThem) {
    EXPECT_EQ(_player.MaxSpellLength, 3);
    const std::tuple<SpellId, CurrencyType, std::vector<ElementType>> taught[] = {
        {SpellId::FireBall, CurrencyType::FireBallRecipe, {Fire, Fire}},
        {SpellId::WaterBubbles, CurrencyType::WaterBubblesRecipe, {Air, Air, Water}},
        {SpellId::TemporaryHealthSpell, CurrencyType::TemporaryHealthSpellRecipe, {Air, Air, Earth}},
    };
    for (const auto& [id, currency, recipe] : taught) {
        // The recipe is compared in order, so the same runes in another sequence would fail.
        EXPECT_EQ(_data.Spell(id).Recipe(), recipe);
        EXPECT_EQ(_data.Spell(id).PriceType, currency);
        EXPECT_EQ(UnlockPrice(_data.Spell(id)), 1);
    }
    EXPECT_EQ(_data.Spell(SpellId::WaterBubbles).TargetsNumber, 2);

    const SpellDTO& heal = _data.Spell(SpellId::PeriodicHealingSpell);
    EXPECT_THAT(heal.Recipe(), ElementsAre(Water, Water));
    EXPECT_EQ(heal.PriceType, CurrencyType::SelfHealingRecipe);
    EXPECT_EQ(heal.AvailableType, AvailableType::FromShop);
    // The shop kind alone would not rule out a boon room that hands the spell out as well.
    EXPECT_FALSE(SomeRoomTeaches(heal.Id));
    // The lesson locks the shop's scrolling.
    EXPECT_EQ(&OfferOf(heal), &_data.ShopDto.CurrencyShopDTO.front());
}

TEST_F(ShippedData, TheLessonsPurchasesAndRunesCanBePaidFor) {
    // A copy, since its first room is changed: the coins are reckoned as if that room held a lone
    // Mushroom1, whatever the data lists there.
    std::vector<RoomDTO> firstLesson = RoomsOf(LocationId::First);
    firstLesson[0].EnemiesTypes = {EnemyId::Mushroom1};
    EXPECT_GE(LessonCoins(firstLesson),
              Stat(StatType::Damage).Cost + Stat(StatType::HealthPoints).Cost + Stat(StatType::ManaRegen).Cost);

    ASSERT_EQ(_player.MagickElementsList.size(), 4u);
    // The dearest of the four runes is the worst case, so any three runes are affordable if three
    // of these are.
    const float runeCost = std::ranges::max(_player.MagickElementsList, {}, &ElementDTO::Manacost).Manacost;
    const float regained = Stat(StatType::ManaRegen).Value(1) * SecondsBetweenRooms;
    EXPECT_GE(_player.StartMana, 3 * runeCost);
    for (const LocationDTO& location : _data.LocationsList) {
        const std::vector<RoomDTO>& rooms = RoomsOf(location.LocationId);
        EXPECT_GE(LessonCoins(rooms), OfferOf(_data.Spell(SpellId::PeriodicHealingSpell)).Price) << location.Name;
        // These are the battles just before the boon rooms 1 and 5.
        for (const int beforeLesson : {0, 4}) {
            for (const EnemyDTO* enemy : EnemiesOf(rooms.at(beforeLesson))) {
                // Each enemy must suffice by itself, without counting what the others in the room
                // drop. With a dearest rune of 10 and 4 mana regained, every one of them has to
                // drop at least 26.
                EXPECT_GE(enemy->DropManaAmount + regained, 3 * runeCost) << enemy->Name;
            }
        }
    }
}

TEST_F(ShippedData, TheFirstEnemyOutlastsTheOpeningHintsAtAnyTappingSpeed) {
    // The hints end five seconds after the first cast, and a cast takes time to land.
    const float secondsToCast = 5.1f - SecondsBetweenRooms - GameConst::PlayerCastTime;
    // Assumes a full pool at the start and regeneration through the whole time, so the estimate of
    // the player's mana errs on the high side.
    const float mana = _player.MaxMana + Stat(StatType::ManaRegen).Value(1) * secondsToCast;
    const float runeCost = std::ranges::min(_player.MagickElementsList, {}, &ElementDTO::Manacost).Manacost;
    // One spell of full length, plus every whole rune that the mana buys at the cheapest price.
    // With a length of 3, 65 mana and a rune of 10, that is 3 + 6 = 9 runes.
    const float runes = float(_player.MaxSpellLength) + std::floor(mana / runeCost);
    // Every rune is given the best length multiplier, even where the runes could not all be part
    // of such a spell, so the sum is an upper bound.
    const float damage = runes * Stat(StatType::Damage).Value(1) * std::ranges::max(_player.SpellLengthMultipliers);

    const LevelDTO& level = _data.LocationsList[0].Levels[0];
    const EnemyDTO& enemy = _data.Enemy(EnemyId::Mushroom1);
    // The damage above includes no bonus for a weakness, so the enemy must not have one.
    EXPECT_TRUE(enemy.RuneWeakness.empty());
    EXPECT_GT(enemy.Health * level.RoomsList[0].HealthMultiplier * level.DifficultyMultipliers[0].HealthMultiplier,
              damage);
}

TEST_F(ShippedData, EverySpellCanBeObtainedAndCast) {
    std::set<std::vector<ElementType>> recipes;
    // Seeding the set with both makes a spell whose PriceType is Soft or Hard fail below just as a
    // repeated currency does.
    std::set<CurrencyType> currencies{CurrencyType::Soft, CurrencyType::Hard};
    std::set<SpellId> ids;
    for (const SpellDTO* spell : PlayerSpells()) {
        SCOPED_TRACE(spell->Name);
        // Player and enemy versions can share an id, and the lookup by id has to return the
        // player's record, hence the comparison of addresses.
        EXPECT_EQ(&_data.Spell(spell->Id), spell) << "An enemy's version comes first";
        ids.insert(spell->Id);
        // The insertion reports false for a recipe that is already there, so no two player spells
        // may share one.
        EXPECT_TRUE(recipes.insert(spell->Recipe()).second);
        EXPECT_TRUE(currencies.insert(spell->PriceType).second);
        EXPECT_FALSE(spell->Recipe().empty());
        EXPECT_LE(std::ssize(spell->Recipe()), _player.MaxSpellLength);
        // Chests are the way to upgrades for all, and to the unlock for some.
        EXPECT_GT(spell->RecipeDropChance, 0);

        const bool isTaught = spell->Id == SpellId::FireBall || spell->Id == SpellId::WaterBubbles ||
                              spell->Id == SpellId::TemporaryHealthSpell;
        if (spell->AvailableType == AvailableType::FromCore) {
            EXPECT_TRUE(isTaught || SomeRoomTeaches(spell->Id));
        } else if (spell->AvailableType == AvailableType::FromShop) {
            EXPECT_EQ(OfferOf(*spell).AvailableType, AvailableType::FromShop);
            EXPECT_EQ(OfferOf(*spell).Rare, spell->Rarity);
            // A single purchase must bring enough shards for the unlock: at a price of 10, an
            // offer of 9 fails.
            EXPECT_GE(OfferOf(*spell).Count, UnlockPrice(*spell));
        }
    }
    EXPECT_GE(ids.size(), 12u);
    EXPECT_THAT(ids, IsSupersetOf({SpellId::ChannelMeteorite, SpellId::ChannelFireStorm}));

    // What the developer hotkeys cast.
    EXPECT_THAT(ids,
                IsSupersetOf({SpellId::DispelDebuff, SpellId::WaterFall, SpellId::Firestorm, SpellId::MirrorSpell}));
    std::set<SpellId> enemySpells;
    // Gathered from the full list, because PlayerSpells leaves these records out.
    for (const SpellDTO& spell : _data.SpellsList) {
        if (spell.AvailableType == AvailableType::Enemy) enemySpells.insert(spell.Id);
    }
    EXPECT_THAT(enemySpells,
                IsSupersetOf({SpellId::FireBall, SpellId::PoisonSpell, SpellId::MassHealing, SpellId::StoneStun}));
    EXPECT_GE(count(_data.SpellsList, AvailableType::Fake, &SpellDTO::AvailableType), 2);
}

TEST_F(ShippedData, EveryLevelOfASpellDoesSomethingAndSaysSo) {
    // The actions that casting gives a payload: whom they must aim at to be of use, and the figures they need.
    struct Payload {
        TargetType Target;
        std::vector<StatType> Figures;
    };
    const Payload overTime{TargetType::Enemy, {StatType::DamageMultiplier, StatType::Duration}};
    const Payload healing{TargetType::Self, {StatType::HealMultiplier, StatType::Duration}};
    const Payload ward{TargetType::Self, {StatType::Duration}};
    // A player spell with an action that has no row here fails the test, so a new action needs its
    // target and figures added.
    const std::map<ActionType, Payload> payloads{
        {ActionType::MakeDamage, {TargetType::Enemy, {StatType::DamageMultiplier}}},
        {ActionType::Stun, {TargetType::Enemy, {StatType::Duration}}},
        {ActionType::PeriodicDamage, overTime},
        {ActionType::PeriodicDamage2, overTime},
        {ActionType::Bomb, overTime},
        {ActionType::PeriodicHealing, healing},
        {ActionType::PeriodicHealing2, healing},
        {ActionType::TemporaryHealth, healing},
        {ActionType::Mirror, ward},
        {ActionType::DamageReturn, ward},
    };

    std::set<ActionType> used;
    for (const SpellDTO* spell : PlayerSpells()) {
        SCOPED_TRACE(spell->Name);
        EXPECT_GE(spell->MaxLevel(), 1);
        // One pair of texts, full and brief, is needed for each level.
        EXPECT_EQ(std::ssize(spell->Descriptions), spell->MaxLevel());
        for (const auto& [full, brief] : spell->Descriptions) EXPECT_FALSE(full.empty() || brief.empty());

        // Building the map also throws if the spell states the same figure of the same action
        // twice.
        SpellStatsMap stats = MakeStatsMap(spell->Stats);
        for (const ActionType action : spell->Actions()) {
            SCOPED_TRACE(EnumName(action));
            const Payload& payload = engine::At(payloads, action);
            EXPECT_EQ(count(spell->ActionTypes, action), 1);
            EXPECT_EQ(spell->TargetType, payload.Target);
            // The key joins action and stat, so a Duration given for Stun does not count as one
            // for Bomb.
            for (const StatType figure : payload.Figures) EXPECT_GT(stats[CombineEnums(action, figure)], 0);
            used.insert(action);
        }
    }
    // Each action in use was found in the table, so equal sizes mean that no row is without a
    // player spell that uses it.
    EXPECT_EQ(used.size(), payloads.size());
    // A storm passes on only these.
    EXPECT_THAT(_data.Spell(SpellId::ChannelFireStorm).Actions(),
                testing::IsSubsetOf({ActionType::MakeDamage, ActionType::Stun}));
}

TEST_F(ShippedData, EveryEnemyHasARecord) {
    // The first member is Default, the empty slot, which needs no record.
    for (const engine::EnumMember& id : engine::EnumMembers<EnemyId>().subspan(1)) {
        const EnemyDTO& enemy = _data.Enemy(EnemyId(id.Value));
        EXPECT_FALSE(enemy.Name.empty()) << id.Name;
        // With no maximum an enemy would rage without a pause.
        EXPECT_GT(std::min({enemy.Health, enemy.AttackDuration, enemy.MaxRage}), 0) << id.Name;
    }
}

TEST_F(ShippedData, BoonOffersHaveTextsAndSpareTheLessons) {
    const std::vector<CombineBoonDTO>& offers = _data.BoonRoomDto.CombineBoons;
    // A boon type with two texts throws here, before any offer is looked at.
    const auto texts = IndexBy(_data.BoonRoomDto.Boons, &BoonDTO::Type);
    EXPECT_TRUE(texts.contains(BoonType::NewRecipe));

    std::vector<std::string> names;
    int alwaysOnOffer = 0;
    for (const CombineBoonDTO& offer : offers) {
        SCOPED_TRACE(offer.Name);
        names.push_back(offer.Name);
        // The offer's first value is read just below, so an empty list has to end the test.
        ASSERT_FALSE(offer.BoonValues.empty());
        // Adds one for an offer with a negative MaxDropCount whose first value is not a spell
        // upgrade. A count of -1 with a healing boon adds one, while a count of 3, or -1 with
        // SpellUpgrade, adds none.
        alwaysOnOffer += offer.MaxDropCount < 0 && offer.BoonValues[0].Type != BoonType::SpellUpgrade;
        for (const auto& [type, amount] : offer.BoonValues) {
            // Formats the text as it would be shown, with the amount first and an element's name
            // second. A type without a text, or a placeholder that does not fit these two
            // arguments, fails here too.
            EXPECT_NE(fmt::format(fmt::runtime(engine::At(texts, type)->Description), amount, "Fire"), "");
            // Just these two types have to satisfy the checks that follow: no chance in the
            // tutorial and not the last place in the list.
            if (type != BoonType::BlockRandomRune && type != BoonType::RandomRuneCostIncrease) continue;
            EXPECT_EQ(offer.TutorialDropChancePercent, 0);
            EXPECT_NE(&offer, &offers.back());
        }
    }
    EXPECT_GE(alwaysOnOffer, 2);
    const std::vector<std::string> pictured{"Heal",
                                            "Max Health Bonus",
                                            "Gold Pile",
                                            "Giant Gold Pile",
                                            "Spell Damage",
                                            "Element Damage Bonus",
                                            "Aggro Enemies",
                                            "Mana Drain Practice",
                                            GameConst::TutorialBoon1,
                                            GameConst::TutorialBoon2};
    // The names are compared letter by letter, so renaming one of these offers in the data fails
    // the test.
    EXPECT_THAT(names, IsSupersetOf(pictured));
}

TEST_F(ShippedData, EverythingOnSaleIsPricedInCoins) {
    for (const CurrencyShopDTO& offer : _data.ShopDto.CurrencyShopDTO) {
        EXPECT_EQ(offer.PriceType, CurrencyType::Soft);
        // Exactly one spell must go by the currency on offer: none would leave the purchase
        // without a spell, and two would make it ambiguous.
        EXPECT_EQ(count(_data.SpellsList, offer.CurrencyType, &SpellDTO::PriceType), 1) << EnumName(offer.CurrencyType);
    }
    EXPECT_FALSE(_data.ShopDto.LootBoxesDTOs.empty());
    for (const LootBoxDTO& chest : _data.ShopDto.LootBoxesDTOs) EXPECT_EQ(chest.PriceType, CurrencyType::Soft);
}

}  // namespace
}  // namespace game
