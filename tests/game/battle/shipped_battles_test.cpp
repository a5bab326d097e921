/*
 * Checks the shipped game data by playing it. The first two tests play a level inside a
 * constructor, then look at the end message, the coins gained and a text log of health values,
 * which lets two runs be compared turn by turn. The parameterized test takes the player's spells
 * through their levels: Promised works out an Outcome from a spell's data, Cast measures one in a
 * running battle, and the two must agree. Its casts share one battle, so Cast resets health and
 * stun first and waits for IsCalm before it returns.
 */
#include <fmt/format.h>

#include "game/battle/battle_fixture.hpp"
#include "game/battle/spell_service.hpp"
#include "game/data/static_data.hpp"
#include "game/services/economy/currency_service.hpp"
#include "game/services/economy/player_upgrade_service.hpp"

namespace game {
namespace {

// Plays the shipped first level through the bus, as the battle screen would: it takes the first card of
// every boon room and, if it fights at all, casts fireballs as the mana allows.
class FirstLevel {
public:
    FirstLevel(uint64_t seed, bool fights) : _engine({.Seed = seed}) {
        auto& wallet = _rig.Get<CurrencyService>();
        wallet.AddResource(CurrencyType::FireBallRecipe, 1);
        wallet.AddResource(CurrencyType::Soft, 1'000'000);
        // The idle mage skips this loop. The fighting one asks ten times for each of the three
        // stats, and the answer to a request is not looked at.
        for (int level = 0; fights && level < 10; ++level) {
            for (const StatType stat : {StatType::Damage, StatType::HealthPoints, StatType::ManaRegen}) {
                _rig.Get<PlayerUpgradeService>().TryUpgradeStat(stat);
            }
        }
        // Read after the upgrades, so what they cost does not count against what the level pays.
        const int coinsBefore = wallet.GetResourceCount(CurrencyType::Soft);

        // Subscribed before Start, so an offer published while the battle starts is caught too.
        auto& offers = _rig.Listen<OpenBoonWindow>();
        _rig.Start();
        // A turn is one second. A level still undecided after 900 turns leaves the loop without a
        // result, and Result() then throws on the empty optional.
        for (int turn = 0; turn < 900 && !_rig.Result(); ++turn) {
            // The list is emptied before the choice is published, so an offer that comes in reply
            // stays for the next turn. The exchanged list is a temporary that lives until Choose
            // returns, which keeps the card reference valid.
            if (!offers.empty()) Choose(std::exchange(offers, {}).back().Boons.at(0));
            if (fights) CastFireball();
            _engine.Run(1);
            NoteHealth();
        }
        CoinsGained = wallet.GetResourceCount(CurrencyType::Soft) - coinsBefore;
    }

    const EndLevelMessage& Result() const { return _rig.Result().value(); }
    const GameDTO& Data() const { return _rig.Get<StaticData>().GameDTO(); }

    // The cards taken, and everybody's health after each second.
    std::string Story;
    int CoinsGained = 0;

private:
    void Choose(const BoonWithPayload& card) {
        Story += card.Boon.Name;
        _rig.Get<Messenger>().Pub(BoonMessage{card.Boon.BoonValues, card.Spell, card.Runes});
    }

    // Prices the whole recipe before taking any mana, so a mage who cannot afford the last rune
    // pays for none. With no living enemy the mana is saved as well.
    void CastFireball() {
        auto& spells = _rig.Get<SpellService>();
        const std::vector<ElementType> runes = Data().Spell(SpellId::FireBall).Recipe();
        float cost = 0;
        for (const ElementType rune : runes) cost += spells.GetManaCost(rune);
        if (spells.ManaPool() < cost || _rig.World().Aspect().AliveEnemiesIt.IsEmpty()) return;
        for (const ElementType rune : runes) spells.SubtractMana(rune);
        spells.ConstructSpell(runes, {});
    }

    // Adds one line per turn, such as " 200 1000", in the order the store lists its entities. A
    // different value or order in a single second is enough to make two stories differ.
    void NoteHealth() {
        const GameAspect& world = _rig.World().Aspect();
        for (const Entity character : world.Health.Entities())
            Story += fmt::format(" {}", world.Health.Get(character).Value);
        Story += '\n';
    }

    // Must stay declared before _rig: members are initialized in order of declaration, and _rig is
    // built from the engine.
    test::GameEngine _engine;
    test::BattleRig _rig{_engine, test::BattleRig::ShippedData(_engine)};
};

TEST(FirstLevelPlay, IsWonByAMageWhoFightsAndTheSameSeedTellsTheSameStory) {
    const FirstLevel play(7, true);
    const LocationDTO& location = play.Data().LocationsList[0];
    const int rooms = int(location.Levels[0].RoomsList.size());
    EXPECT_THAT(play.Result(), testing::FieldsAre(location.Name, true, testing::_, testing::Gt(0), rooms, rooms));
    // The wallet may grow by more than the end message states, but not by less.
    EXPECT_GE(play.CoinsGained, play.Result().Soft);

    // Each temporary plays the level anew from its own engine, so equal stories show that the seed
    // alone decides the course of play.
    EXPECT_EQ(FirstLevel(7, true).Story, play.Story);
    EXPECT_NE(FirstLevel(8, true).Story, play.Story);
}

// Without upgrades or casts the level ends with 0 and 1 in the last two fields, where the won
// level has the room count in both.
TEST(FirstLevelPlay, IsLostInTheFirstRoomByAMageWhoDoesNothing) {
    const FirstLevel play(7, false);
    EXPECT_THAT(play.Result(),
                testing::FieldsAre(play.Data().LocationsList[0].Name, false, testing::IsEmpty(), 0, 0, 1));
}

// What a cast did, or what its data says it does.
struct Outcome {
    // For each enemy, the nearest first.
    std::vector<float> Damage;
    // In the same order as Damage, so an index means the same enemy in both lists.
    std::vector<float> StunTime;
    float Healed = 0;
    float Barrier = 0;
    float MirrorTime = 0;
    float ReturnTime = 0;
};

// Casts the shipped spells by their recipes at as many enemies as the parameter says.
class ShippedSpells : public BattleTest, public testing::WithParamInterface<size_t> {
protected:
    // What one rune is worth in this battle. A recipe of three runes therefore has a power of 30
    // in Promised.
    static constexpr float RuneDamage = 10;

    // The first matching entry wins. A missing tick time falls back to the player's default;
    // another missing figure throws, so a gap in the data cannot pass as zero.
    float Figure(const SpellDTO& spell, ActionType action, StatType type) const {
        for (const ActionStat& stat : spell.Stats) {
            if (stat.Action == action && stat.Type == type) return stat.Value;
        }
        if (type == StatType::TickTime) return _data.PlayerDto.DefaultTickTime;
        throw std::out_of_range("The sheet states no " + engine::EnumName(type) + " for " + engine::EnumName(action));
    }

    // A spell at level n performs the first n of its actions. The figures are assigned, not
    // summed, so a later action of the same kind replaces the earlier one.
    Outcome Promised(const SpellDTO& spell, int level) const {
        const float power = RuneDamage * float(spell.Recipe().size());
        Outcome outcome;
        float hit = 0, burn = 0, blast = 0, stun = 0;
        for (int i = 0; i < level; ++i) {
            const ActionType action = spell.Actions()[i];
            const auto figure = [&](StatType type) { return Figure(spell, action, type); };
            // An unfinished interval gives no tick: 3.5 seconds at one tick a second make 3.
            const auto ticks = [&] { return std::floor(figure(StatType::Duration) / figure(StatType::TickTime)); };
            using enum ActionType;
            switch (action) {
                case MakeDamage: hit = std::ceil(power * figure(StatType::DamageMultiplier)); break;
                case Bomb: blast = std::ceil(power * figure(StatType::DamageMultiplier)); break;
                case PeriodicDamage:
                case PeriodicDamage2:
                    // A burn goes by the strength of one rune, however long the recipe, and is
                    // rounded up per tick: 3 ticks at a multiplier of 0.25 make 3 * 3 = 9, not 8.
                    burn = ticks() * std::ceil(RuneDamage * figure(StatType::DamageMultiplier));
                    break;
                case Stun: stun = figure(StatType::Duration); break;
                case PeriodicHealing:
                // Healing is not rounded: the same 3 ticks at 0.25 give 7.5.
                case PeriodicHealing2: outcome.Healed = ticks() * RuneDamage * figure(StatType::HealMultiplier); break;
                case TemporaryHealth: outcome.Barrier = power * figure(StatType::HealMultiplier); break;
                case Mirror: outcome.MirrorTime = figure(StatType::Duration); break;
                case DamageReturn: outcome.ReturnTime = figure(StatType::Duration); break;
                default: ADD_FAILURE() << engine::EnumName(action) << " does nothing in a battle";
            }
        }
        for (int place = 0; place < int(GetParam()); ++place) {
            // A blast reaches everyone, while hit, burn and stun stop at the target limit. With
            // three enemies, a limit of 1, a hit of 20 and a blast of 50, the damage is 70, 50,
            // 50.
            const bool isReached = place < spell.TargetsNumber || spell.Id == SpellId::ChannelFireStorm;
            outcome.Damage.push_back(blast + (isReached ? hit + burn : 0));
            outcome.StunTime.push_back(isReached ? stun : 0);
        }
        return outcome;
    }

    Outcome Cast(const SpellDTO& spell, int level) {
        // Sorted by distance from the mage because Promised lists its figures for the nearest
        // enemy first.
        std::vector<Entity> enemies = World().AliveEnemiesIt.ToVector();
        std::ranges::sort(enemies, {},
                          [&](Entity enemy) { return glm::distance(PositionOf(enemy), PositionOf(Mage())); });
        // Clears what the previous cast left behind. The duration of a stun can still be read
        // after the stun has ended, so without the reset it would be credited to the next spell.
        for (const Entity enemy : enemies) {
            HealthOf(enemy) = 1000;
            World().CurrentStates.Get(enemy).DurationValue = 0;
        }
        // Low enough to leave room for healing, which is measured as the gain over 50.
        HealthOf(Mage()) = 50;
        World().PlayerSpellsLevelsMap.Get(Mage()).Value[spell.Id] = level;
        Get<SpellService>().ConstructSpell(spell.Recipe(), {});
        RunsUntil([&] { return World().MakeAttack.Has(Mage()); });

        Outcome outcome;
        // Read as soon as the attack appears, because the calm awaited below requires the barrier
        // to be gone.
        if (const auto* barrier = World().TemporaryHealth.Find(Mage())) outcome.Barrier = barrier->Amount;
        // The condition also serves as a stopwatch: it adds one frame per check while the effect
        // is on the mage, so it relies on being asked once a frame.
        RunsUntil([&] {
            outcome.MirrorTime += World().Mirror.Has(Mage()) ? Frame : 0;
            outcome.ReturnTime += World().DamageReturn.Has(Mage()) ? Frame : 0;
            return IsCalm();
        });
        outcome.Healed = HealthOf(Mage()) - 50;
        for (const Entity enemy : enemies) {
            outcome.Damage.push_back(1000 - HealthOf(enemy));
            outcome.StunTime.push_back(World().CurrentStates.Get(enemy).DurationValue);
        }
        return outcome;
    }

    // Only the characters and the rooms are left, and nothing is on them.
    bool IsCalm() {
        const GameAspect& world = World();
        const std::initializer_list<const engine::StoreBase*> passing{
            &world.Poison,       &world.PeriodicHealing, &world.TemporaryHealth, &world.Mirror,
            &world.DamageReturn, &world.NextStates,      &world.MakeAttack};
        // The enemies plus two more entities: 5 in a fight against three. A flight or a damage
        // number still in the world raises the count; effects sitting on a character do not, hence
        // the look into the stores.
        return world.EntityCount() == GetParam() + 2 &&
               std::ranges::all_of(passing, [](const auto* store) { return store->Entities().empty(); }) &&
               std::ranges::none_of(world.Enemies.Entities(),
                                    [&](Entity e) { return StateOf(e) == StateType::Disable; });
    }
};

TEST_P(ShippedSpells, DoWhatTheirDataSaysAtEveryLevel) {
    Fight(std::vector(GetParam(), Foe));
    std::vector<const SpellDTO*> spells;
    for (const SpellDTO& spell : Get<SpellService>().AllSpellsForDebug()) {
        if (spell.AvailableType == AvailableType::Enemy || spell.AvailableType == AvailableType::Fake) continue;
        Get<SpellService>().AddSpell(spell);
        spells.push_back(&spell);
    }
    // An empty list would let the loops below pass without a single cast.
    ASSERT_FALSE(spells.empty());

    for (const SpellDTO* spell : spells) {
        for (int level = 1; level <= spell->MaxLevel(); ++level) {
            SCOPED_TRACE(fmt::format("{} at level {}", spell->Name, level));
            const Outcome promised = Promised(*spell, level);
            const Outcome done = Cast(*spell, level);
            if (spell->Id == SpellId::ChannelFireStorm) {
                // How often it strikes depends on where an enemy stands: at least once in each pass.
                for (size_t i = 0; i < done.Damage.size(); ++i) {
                    EXPECT_GE(done.Damage[i], 3 * promised.Damage[i]);
                    // The total must be a whole number of strikes: with 12 promised, 36 and 48
                    // pass but 40 does not.
                    EXPECT_EQ(std::fmod(done.Damage[i], promised.Damage[i]), 0);
                }
            } else {
                // Exact comparison works because the promised damage is made of figures rounded up
                // to whole numbers.
                EXPECT_EQ(done.Damage, promised.Damage);
            }
            EXPECT_EQ(done.StunTime, promised.StunTime);
            EXPECT_NEAR(done.Healed, promised.Healed, 0.001f);
            EXPECT_NEAR(done.Barrier, promised.Barrier, 0.001f);
            // Times are counted in frames, so the start and the end may each be off by one.
            EXPECT_NEAR(done.MirrorTime, promised.MirrorTime, 2 * Frame);
            EXPECT_NEAR(done.ReturnTime, promised.ReturnTime, 2 * Frame);
        }
    }
}

// One enemy shows the plain effect; three show who is left out by the target limit and who is
// still caught by a blast.
INSTANTIATE_TEST_SUITE_P(Enemies, ShippedSpells, testing::Values(1, 3), testing::PrintToStringParamName());

}  // namespace
}  // namespace game
