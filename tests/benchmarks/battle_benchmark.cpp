#include <benchmark/benchmark.h>

#include "benchmarks/allocations.hpp"
#include "engine/scene/component_types.hpp"
#include "game/app/start_game.hpp"
#include "game/battle/spell_messages.hpp"
#include "playtest/battle_rig.hpp"

namespace {

using namespace game;

// One run of the battle world in which nothing is made: three poisoned enemies reload, three fireballs fly,
// three numbers rise, and the mage regains mana behind a mirror, a barrier, a heal and a damage return.
void BattleRun(benchmark::State& state) {
    test::Simulation simulation;
    RegisterGameComponents(simulation.Use<engine::ComponentTypes>());
    GameDTO data = test::BattleRig::ShippedData(simulation);
    data.LocationsList[0].Levels[0].RoomsList[0].EnemiesTypes.assign(3, EnemyId::Mushroom1);
    test::BattleRig rig(simulation, data);
    rig.Start();
    GameAspect& world = rig.World().Aspect();
    if (!simulation.RunUntil([&] { return world.AliveEnemiesIt.Count() == 3; })) {
        return state.SkipWithError("The enemies did not enter");
    }

    const Entity mage = world.PlayerEntity();
    world.Mirror.Add(mage, {1, 10});
    world.TemporaryHealth.Add(mage, {50, 10});
    world.PeriodicHealing.Add(mage, {5, 1, 1, 10});
    world.DamageReturn.Add(mage, {10});
    world.Mana.Get(mage).Value = 0;
    for (const Entity enemy : world.AliveEnemiesIt) {
        world.Poison.Add(enemy, {5, 1, 1, 10});
        world.DealDamage({.Target = enemy}, 1);
    }
    const SpellDTO& fireball = data.Spell(SpellId::FireBall);
    SpellMessage cast = MakeSpellMessage(fireball, fireball.Recipe());
    cast.TargetsNumber = 3;
    // Slow enough that the nearest cannot land between two rewinds.
    cast.FlyTime = 1;
    world.CastPlayerSpell(cast, 1);
    simulation.Step(2);

    // Everything moves in every run, but is put back before it can end.
    const auto rewind = [&world] {
        for (const Entity flight : world.Projectiles.Entities()) world.Projectiles.Get(flight).Transition = 0;
        for (const Entity number : world.DamageDisplay.Entities()) world.DamageDisplay.Get(number).Transition = 0;
        for (const Entity holder : world.Poison.Entities()) world.Poison.Get(holder) = {5, 1, 1, 10};
        for (const Entity waiting : world.ReloadAttack.Entities()) world.ReloadAttack.Get(waiting).Timer = 10;
        const Entity mage = world.PlayerEntity();
        world.Mirror.Get(mage).Duration = world.DamageReturn.Get(mage).Duration = 10;
        world.TemporaryHealth.Get(mage).Duration = 10;
        world.PeriodicHealing.Get(mage) = {5, 1, 1, 10};
        world.Mana.Get(mage).Value = 0;
    };

    constexpr int RunsBetweenRewinds = 16;
    const size_t allocationsBefore = test::AllocationCount();
    while (state.KeepRunningBatch(RunsBetweenRewinds)) {
        rewind();
        for (int run = 0; run < RunsBetweenRewinds; ++run) rig.World().Run();
    }
    const auto allocations = double(test::AllocationCount() - allocationsBefore);
    state.counters["allocations"] = {allocations, benchmark::Counter::kAvgIterations};
    state.counters["flights"] = double(world.ProjectilesIt.Count());
    state.counters["numbers"] = double(world.DamageDisplayIt.Count());
}
BENCHMARK(BattleRun)->Unit(benchmark::kMicrosecond);

}  // namespace
