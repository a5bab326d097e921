/*
 * Checks how a level leads the mage from room to room, and what boon rooms offer and grant. Tests
 * shape the data, start a level of chosen rooms, record messages with Listen and push the battle
 * on with hits and published choices, waiting for conditions in between. Where a number of runs is
 * asserted, the timing of the steps is itself under test. The Boons fixture adds levels made of
 * boon rooms alone, in which NextCards reads one offer and a BoonMessage sends the mage on to the
 * next.
 */
#include <set>

#include "engine/render/drawable.hpp"
#include "game/battle/battle_fixture.hpp"
#include "game/battle/spell_service.hpp"
#include "game/data/static_data.hpp"
#include "game/services/economy/currency_service.hpp"
#include "game/services/economy/purchase_service.hpp"
#include "game/services/input/touch_input_service.hpp"
#include "game/services/levels/level.hpp"
#include "game/services/levels/level_service.hpp"

namespace game {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using Rooms = BattleTest;

const RoomDTO BoonRoom{.RoomType = RoomType::Boon};

TEST_F(Rooms, ThePadIsLockedExceptInBattleRoomsAndTheStripLooksTwoRoomsAhead) {
    // Rooms 2 and 3 leave no one to fight, as the Default enemy is not spawned, so the mage passes
    // through both without help.
    Start({BattleRoom({Foe}), BoonRoom, BattleRoom({}), BattleRoom({EnemyId::Default}), BattleRoom({Foe})});
    const auto& strips = Rig().Listen<NextRoomMessage>();
    const auto& battles = Rig().Listen<EnterBattleRoom>();
    const auto& boons = Rig().Listen<EnterBoonRoom>();
    const auto isLocked = [&] { return Get<TouchInputService>().IsLockedInput(); };

    Step();
    EXPECT_TRUE(isLocked());
    RunsUntil([&] { return !isLocked(); });
    EXPECT_EQ(battles.size(), 1u);
    Hit(EnemyAt(0), 1000);
    RunsUntil([&] { return !boons.empty(); });
    // Twenty seconds without a choice, to show that no timer closes the room.
    Run(20);
    EXPECT_TRUE(isLocked());
    EXPECT_EQ(RoomIndex(), 1) << "a boon room waits as long as it takes";

    Publish(BoonMessage{});
    // Rooms 0, 2, 3 and 4 are the four battle rooms; the boon room is announced by its own
    // message.
    RunsUntil([&] { return battles.size() == 4; });
    using enum RoomProgressType;
    // Each strip holds the current room and the two after it: in room 0 these are room 1, a boon,
    // and room 2, a battle. The last room shows as Boss, places past the end as None, and the
    // closing 4 is the index of the last room.
    EXPECT_THAT(strips, ElementsAre(FieldsAre(0, ElementsAre(Current, Boon, Battle), 4),
                                    FieldsAre(1, ElementsAre(Current, Battle, Battle), 4),
                                    FieldsAre(2, ElementsAre(Current, Battle, Boss), 4),
                                    FieldsAre(3, ElementsAre(Current, Boss, None), 4),
                                    FieldsAre(4, ElementsAre(Current, None, None), 4)));
}

TEST_F(Rooms, TheRoomAndTheDifficultyScaleAnEnemyWhichKeepsItsPlaceInTheList) {
    // The Hard entry comes first to show that the entry is picked by its difficulty and not by its
    // place.
    LevelData().DifficultyMultipliers = {{Difficulty::Hard, 9, 9, 9}, {Difficulty::Easy, 2, 3, 100}};
    Start({{0, 1.5f, 0.5f, 1.1f, RoomType::Battle, {}, {EnemyId::Default, Foe}}});
    RunsUntil([&] { return !World().AliveEnemiesIt.IsEmpty(); });
    EXPECT_EQ(World().EnemyStatesIt.Count(), 1u);
    // Level and room factors multiply: 1000 * 2 * 1.5 = 3000 health, and 12 * 3 * 0.5 = 18 damage
    // in the next check.
    EXPECT_EQ(HealthOf(EnemyAt(0)), 3000);
    EXPECT_EQ(World().Damages.Get(EnemyAt(0)).Value, 18);
    // 7 * 1.1 = 7.7 is rounded to 8. The level's factor of 100 has no part in the reward.
    EXPECT_EQ(World().Enemies.Get(EnemyAt(0)).Reward, 8);
    // Default is not spawned but still uses up place 0, so Foe, second in the list, stands at
    // position 1.
    EXPECT_EQ(World().ViewOf(EnemyAt(0)).Transform().Parent(),
              Get<LevelService>().GetLastSpawnedLevel()->EnemyPositions[1].Get());
}

// Whether tiles, listed from right to left, fill the widest view and overlap no more than their plain ends allow.
bool IsSeamless(const std::vector<Level::Point>& row) {
    const auto tile = [&](size_t index) { return row[index]->GetComponent<engine::SpriteRenderer>().Bounds(); };
    for (size_t i = 1; i < row.size(); ++i) {
        // Tile i lies to the left of tile i - 1, so this is its right edge less its neighbour's
        // left edge. A neighbour that begins at 2.0 and a tile that ends at 2.1 overlap by 0.1,
        // which passes; a gap gives a negative number and fails.
        const float overlap = tile(i).Max.x - tile(i - 1).Min.x;
        if (overlap < 0.01f || overlap > 0.35f) return false;
    }
    // The row needs at least one tile, as the first and last are read without a check.
    return tile(0).Max.x > 7.2f && tile(row.size() - 1).Min.x < -7.2f;
}

TEST_F(Rooms, EveryWalkTakesTwoToThreeSecondsAndKeepsEachLayerInOnePiece) {
    // Forty rooms without enemies make 39 walks with no fight between them.
    Start(std::vector(40, BattleRoom({})));
    const Level& level = *Get<LevelService>().GetLastSpawnedLevel();
    bool isSeamless = true;
    // RunsUntil calls this once before each run, so the layers are checked in every frame of the
    // walk and not just at its end. With &= a single bad frame is remembered.
    const auto hasArrived = [&] {
        std::vector<Level::Point> ground;
        // Listed anew on each call, so the pieces are judged in the order they have at that
        // moment.
        for (const auto& piece : level.LevelPieces) ground.push_back(piece->GetObject());
        isSeamless &= IsSeamless(ground) && IsSeamless(level.BgOne) && IsSeamless(level.BgTwo);
        return StateOf(Mage()) == StateType::Reload;
    };

    while (RoomIndex() < 39) {
        // The mage is still in Reload from the last arrival. Without this wait the count below
        // would end at once with 0.
        RunsUntil(Mage(), StateType::Move);
        // From 2 to 3 seconds, which is 128 to 192 runs at 64 a second.
        EXPECT_NEAR(float(RunsUntil(hasArrived)) * Frame, 2.5f, 0.5f) << "to room " << RoomIndex();
        ASSERT_TRUE(isSeamless) << "to room " << RoomIndex();
    }
}

TEST_F(Rooms, AStunnedMageDoesNotSetOut) {
    Fight();
    World().RequestStun(Mage(), 2);
    Hit(EnemyAt(0), 1000);
    // The stun lasts 2 * 64 = 128 runs, and the change of room comes 3 runs after that.
    EXPECT_EQ(RunsUntil([&] { return RoomIndex() == 1; }), 2 * FrameRate + 3);
}

TEST_F(Rooms, AWinReportsTheLocationThatWasPlayedNotTheOneItUnlocked) {
    // With one level left, winning it completes the location, and that moves the selection on to
    // the second.
    _data.LocationsList[0].Levels.resize(1);
    Start(
        {BattleRoom({}), {.RoomType = RoomType::SpellBoon, .SpellId = SpellId::WaterFall}, BattleRoom({EnemyId::Ent})});
    const auto& offers = Rig().Listen<OpenBoonWindow>();
    const auto& events = Rig().Listen<EventAnalyticStruct>();
    RunsUntil([&] { return !offers.empty(); });
    ASSERT_EQ(offers[0].Boons.size(), 1u);
    // The choice is made as a message that hands back the values and the spell of the one card on
    // offer.
    Publish(BoonMessage{offers[0].Boons[0].Boon.BoonValues, offers[0].Boons[0].Spell});
    RunsUntil([&] { return !World().AliveEnemiesIt.IsEmpty(); });
    Hit(EnemyAt(0), 1000);
    RunsUntil([&] { return Rig().Result().has_value(); });

    EXPECT_EQ(Get<LevelService>().CurrentLocation(), LocationId::Second);
    // The result holds pointers into the data of the StaticData service, so the expected address
    // must come from there; the same spell in _data would not match.
    const SpellDTO* found = &Get<StaticData>().GameDTO().Spell(SpellId::WaterFall);
    // The name is still the first location's although the second is already selected, and the 7 is
    // the reward of the one enemy killed.
    EXPECT_THAT(*Rig().Result(), FieldsAre(_data.LocationsList[0].Name, true, ElementsAre(found), 7, 3, 3));
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].TutorialName, "ShowFirstLocationBoss");
    EXPECT_EQ(events[1].TutorialName, "DefeatFirstLocationBoss");
}

TEST_F(Rooms, ASpellBoonRoomOfAnUnknownSpellFailsOnlyItsRoom) {
    // Data that the game's own check refuses; the room's failure must still be one error, not a broken heap, and
    // the mage walks on to fight in the next room.
    Start({BattleRoom({}), {.RoomType = RoomType::SpellBoon, .SpellId = SpellId::Default}, BattleRoom({Foe})});
    const auto& offers = Rig().Listen<OpenBoonWindow>();
    const auto& battles = Rig().Listen<EnterBattleRoom>();
    // Rooms 0 and 2 are the battles, so the second entry means that the broken room between them
    // was left behind.
    RunsUntil([&] { return battles.size() == 2; });
    EXPECT_EQ(RoomIndex(), 2);
    EXPECT_TRUE(offers.empty());
    EXPECT_THAT(_engine.TakeErrors(), ElementsAre(testing::HasSubstr("No entry for the SpellId Default")));

    // The fight is played to its end to show that the failed room left neither the pad locked nor
    // the level stuck.
    RunsUntil([&] { return !World().AliveEnemiesIt.IsEmpty(); });
    EXPECT_FALSE(Get<TouchInputService>().IsLockedInput());
    Hit(EnemyAt(0), 1000);
    RunsUntil([&] { return Rig().Result().has_value(); });
    EXPECT_TRUE(Rig().Result()->Win);
}

TEST_F(Rooms, GivingUpTwiceInOneRunReportsTwoLosses) {
    Fight();
    const auto& results = Rig().Listen<EndLevelMessage>();
    // Both are published before the world runs again, so one run has to deal with the pair.
    Publish(LooseGame{});
    Publish(LooseGame{});
    Step();
    const auto loss = FieldsAre(_data.LocationsList[0].Name, false, IsEmpty(), 0, 0, 1);
    EXPECT_THAT(results, ElementsAre(loss, loss));
    EXPECT_TRUE(World().PlayersIt.IsEmpty());
}

class Boons : public BattleTest {
protected:
    using enum BoonType;

    // The two ones are the weights by which a card is drawn. The limit is how often it may be
    // chosen: -1 sets none, and 0 keeps it out of the ordinary draw.
    static CombineBoonDTO Offer(std::string name, std::vector<BoonValue> values, int limit = -1) {
        return {std::move(values), 1, 1, std::move(name), limit};
    }

    // A level of nothing but boon rooms.
    void StartWith(std::vector<CombineBoonDTO> offers) {
        // Has to come before Start, which makes the services from _data.
        _data.BoonRoomDto.CombineBoons = std::move(offers);
        Start(std::vector(20, BoonRoom));
        _rooms = &Rig().Listen<OpenBoonWindow>();
    }

    // The cards of the next room, by name.
    std::map<std::string, BoonWithPayload> NextCards() {
        // Drops the windows seen so far and waits for a new one, so it must be called before the
        // room in question opens. The cards are copied into the map and outlive the next clearing.
        _rooms->clear();
        RunsUntil([&] { return !_rooms->empty(); });
        std::map<std::string, BoonWithPayload> cards;
        for (const BoonWithPayload& card : _rooms->back().Boons)
            EXPECT_TRUE(cards.emplace(card.Boon.Name, card).second);
        return cards;
    }
    static auto Names(auto... names) { return UnorderedElementsAre(testing::Key(names)...); }
    // Hands the card's spell and runes back with its values, so that the boons act on what the
    // card showed.
    void Choose(const BoonWithPayload& card) { Publish(BoonMessage{card.Boon.BoonValues, card.Spell, card.Runes}); }

    // Null until StartWith has run, which NextCards relies on.
    std::vector<OpenBoonWindow>* _rooms = nullptr;
};

TEST_F(Boons, EachKindChangesWhatItNames) {
    Fight();
    MageMana().RegenPerSec = 2;
    std::vector<std::pair<ElementType, bool>> locks;
    Get<SpellService>().OnUpdateLockElement.Add(&Rig(),
                                                [&](ElementType rune, bool on) { locks.emplace_back(rune, on); });
    // One message carries every kind tested here. The runes are named in it, so the random kinds
    // have a known target.
    Publish(BoonMessage{.Boons = {{IncreaseSpellDamage, 0.75f},
                                  {DecreaseSpellDamage, 0.25f},
                                  {RandomRuneDamageIncrease, 1},
                                  {RandomRuneCostIncrease, 2},
                                  {BlockRandomRune, 1},
                                  {IncreaseManaRegen, 1.2f},
                                  {IncreaseManaRegen, 1.2f},
                                  {IncreaseEnemyRagePerHit, 0.5f},
                                  {IncreaseEnemyManaDrop, 2},
                                  {SoftBonus, 40.9f}},
                        .RunesToChange = {.BlockRune = Air, .IncreaseCost = Water, .AddDamageBonus = Fire}});

    const auto& spells = Get<SpellService>();
    // The changes add up before they are applied: 10 * (1 + 0.75 - 0.25 + 1) = 25 for Fire. Water
    // lacks the rune's own bonus and gets 10 * 1.5 = 15. No run has passed, so boons act as soon
    // as they are published.
    EXPECT_EQ(spells.GetRuneDamage(Fire), 25);
    EXPECT_EQ(spells.GetRuneDamage(Water), 15);
    EXPECT_EQ(spells.GetManaCost(Water), 6);
    EXPECT_EQ(spells.GetManaCost(Fire), 4);
    EXPECT_THAT(locks, ElementsAre(std::pair(Air, true)));
    // The two regeneration boons multiply: 2 * 1.2 * 1.2 = 2.88.
    EXPECT_FLOAT_EQ(MageMana().RegenPerSec, 2.88f);
    EXPECT_THAT(World().EnemiesGlobalAffixes.Get(Mage()), FieldsAre(3, 1.5f));
    // Coins are whole, so the fraction of 40.9 is dropped.
    EXPECT_EQ(Get<CurrencyService>().GetResourceCount(CurrencyType::Soft), 40);
}

TEST_F(Boons, HealsLandInTheNextRunAndOneOfferMayHoldTwo) {
    Fight();
    Publish(BoonMessage{{{MaxHealthBonus, 0.1f}}});
    // The maximum rises at once from 200 to 220, while the 20 of health follows in the next run.
    EXPECT_THAT(World().Health.Get(Mage()), FieldsAre(200, 220, 0));
    Step();
    EXPECT_EQ(HealthOf(Mage()), 220);

    HealthOf(Mage()) = 10;
    Publish(BoonMessage{{{HealthRegen, 0.101f}, {MaxHealthBonus, 0.5f}}});
    Step();
    // Both shares are taken from the old maximum of 220: 0.101 * 220 = 22.22 is rounded up to 23,
    // and 0.5 * 220 = 110. Had the maximum grown first, the regeneration would have given 34.
    EXPECT_THAT(World().Health.Get(Mage()), FieldsAre(10 + 23 + 110, 330, 0));
}

TEST_F(Boons, AChoiceClosesTheRoomInTheNextRunButNotOneThatIsOnlyOpening) {
    StartWith({Offer("A", {{SoftBonus, 1}})});
    const auto& closed = Rig().Listen<CloseBoonWindow>();
    // The moment the walk into room 0 has ended and its window is not open yet.
    RunsUntil([&] { return RoomIndex() == 0 && World().MoveLevel.Get(World().RoomsEntity()).EndMove; });
    Publish(BoonMessage{});
    Step(5);
    EXPECT_EQ(_rooms->size(), 1u);
    EXPECT_THAT(closed, IsEmpty());

    Publish(BoonMessage{});
    EXPECT_EQ(RunsUntil([&] { return !closed.empty(); }), 1);
    EXPECT_EQ(RunsUntil(Mage(), StateType::Move), 1);
    // Only the second choice made a sound; the one that came too early was ignored altogether.
    EXPECT_EQ(TimesPlayed("select_boon"), 1);
}

TEST_F(Boons, OffersRunOutUntilARoomHasOneCardAndThenNone) {
    const BoonValue heal{HealthRegen, 1};
    const BoonValue vigour{MaxHealthBonus, 1};
    EXPECT_EQ(SelectedBoons::GetKey({heal, vigour}), 370);
    // Once and Twice hold the same two boons in opposite order and are still counted apart. With a
    // shared count, the two choices below would use up both.
    StartWith({Offer("Once", {heal, vigour}, 1), Offer("Twice", {vigour, heal}, 2), Offer("Never", {heal}, 0)});
    for (const char* choice : {"Twice", "Once"}) {
        const auto cards = NextCards();
        ASSERT_THAT(cards, Names("Once", "Twice"));
        Choose(cards.at(choice));
    }
    // Once has reached its limit of 1, while Twice has been chosen once and may be chosen again.
    const auto cards = NextCards();
    ASSERT_THAT(cards, Names("Twice"));
    Choose(cards.at("Twice"));

    // With no card left, rooms 3 to 5 open no window and the mage walks on through them. The one
    // window counted is that of the last NextCards.
    RunsUntil([&] { return RoomIndex() == 6; });
    EXPECT_EQ(_rooms->size(), 1u);
}

TEST_F(Boons, TheTutorialNamesOneRoomsOffersAndWeighsTheOthers) {
    // The numbers are two weights, the first for ordinary rooms and the second for tutorial ones.
    // Easy can be drawn only in the tutorial and Hard only outside it, while Named has neither
    // weight and a limit of 0.
    StartWith({{{}, 0, 1, "Easy", -1}, {{}, 1, 0, "Hard", -1}, {{}, 0, 0, "Named", 0}, {{}, 1, 1, "Any", -1}});
    Rig().TutorialRewards = true;
    Rig().TutorialBoons = {"Named", "Hard"};
    for (const auto& names :
         {Names("Hard", "Named"), Names("Easy", "Any"), Names("Easy", "Any"), Names("Hard", "Any")}) {
        EXPECT_THAT(NextCards(), names);
        // The names serve room 0 alone, in spite of weights and limit. Rooms 1 and 2 still draw by
        // the tutorial weights, and the flag goes off in room 2, so room 3 draws by the ordinary
        // ones.
        Rig().TutorialRewards = RoomIndex() < 2;
        Publish(BoonMessage{});
    }
}

TEST_F(Boons, TheRuneThatGetsDearerGetsStrongerAndIsNeverTheBlockedOne) {
    StartWith({Offer("All", {{RandomRuneCostIncrease, 1}, {RandomRuneDamageIncrease, 1}, {BlockRandomRune, 1}}),
               Offer("Plain", {{SoftBonus, 1}})});
    std::set<ElementType> blocked;
    // The index is still 18 after the choice in room 18, so the cards of room 19, the last, are
    // read as well.
    while (RoomIndex() < 19) {
        const auto cards = NextCards();
        const RunesToChange runes = cards.at("All").Runes;
        EXPECT_EQ(runes.IncreaseCost, runes.AddDamageBonus);
        EXPECT_NE(runes.IncreaseCost, runes.BlockRune);
        // A card without a rune boon names no runes.
        EXPECT_THAT(cards.at("Plain").Runes, FieldsAre(ElementType::None, ElementType::None, ElementType::None));
        blocked.insert(runes.BlockRune);
        Choose(cards.at("All"));
    }
    // A set is sorted and holds no duplicates, so this asks that each of the four runes was
    // blocked at least once in the twenty rooms.
    EXPECT_THAT(blocked, ElementsAre(Fire, Water, Air, Earth));
}

TEST_F(Boons, ASpellIsUpgradedOnceAndACardLeftWithoutOneStillPaysAndClosesTheRoom) {
    StartWith({Offer("Upgrade", {{SpellUpgrade, 1}}), Offer("Rich", {{SpellUpgrade, 1}, {SoftBonus, 9}})});
    Get<CurrencyService>().AddResource(CurrencyType::FireBallRecipe, 1);
    // The recipe can only be added once the services exist, so the level is started again with the
    // spell owned. It goes through the rig because the fixture's own Start would throw by now.
    Rig().Start();
    auto cards = NextCards();
    ASSERT_THAT(cards, Names("Upgrade", "Rich"));
    Choose(cards.at("Upgrade"));
    // The upgrade counts in this battle only: the world has the spell at level 2, while the
    // purchased level stays 1.
    EXPECT_EQ(World().PlayerSpellsLevelsMap.Get(Mage()).Value.at(SpellId::FireBall), 2);
    EXPECT_EQ(Get<PurchaseService>().PurchasedSpellsLevels().at(SpellId::FireBall), 1);

    cards = NextCards();
    // The only spell owned has had its upgrade. A card with nothing else to give is no longer
    // offered, but Rich still has its coins.
    ASSERT_THAT(cards, Names("Rich"));
    EXPECT_EQ(cards.at("Rich").Spell, nullptr);
    Choose(cards.at("Rich"));
    EXPECT_EQ(Get<CurrencyService>().GetResourceCount(CurrencyType::Soft), 9);
    EXPECT_EQ(RunsUntil([&] { return RoomIndex() == 2; }), 2);
}

}  // namespace
}  // namespace game
