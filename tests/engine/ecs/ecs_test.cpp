/*
 * Checks entities, their record stores, queries and the list of systems. A world with three stores
 * and one query serves the first tests; they add and delete records, and watch when entities
 * vanish and what old handles still find. The systems test has one shared diary note every call,
 * so that the order of injection, hooks and systems can be read off as a list.
 */
#include <gmock/gmock.h>

#include "engine/ecs/query.hpp"
#include "engine/ecs/store.hpp"
#include "engine/ecs/systems.hpp"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Health {
    int Value = 0;
};
struct Death {};
// Reset leaves Kept alone on purpose of the test below, which uses it to see whether anything else
// clears a record.
struct Orders {
    void Reset() { Duration = -1; }
    int Duration = 0;
    int Kept = 0;
};

// Members are built in the order they are declared, so the stores must stand before the query that
// takes their addresses.
struct Aspect : World {
    Entity Spawn(int health) {
        const Entity entity = NewEntity();
        Healths.Add(entity, {health});
        return entity;
    }

    Store<Health> Healths{*this};
    Store<Death> Deaths{*this};
    Store<Orders> AllOrders{*this};
    // Matches entities that have Health and have no Death.
    Query AliveIt{{&Healths}, {&Deaths}};
};

TEST(World, AnEntityGoesWithItsLastRecordAndItsIdComesBackAsAnother) {
    Aspect world;
    const Entity first = world.Spawn(5);
    world.Deaths.Add(first);
    // Death is still there, so the entity lives on. It goes when that last record is deleted too.
    world.Healths.Del(first);
    EXPECT_TRUE(world.Contains(first));
    world.Deaths.Del(first);
    EXPECT_FALSE(world.Contains(first));

    const Entity second = world.NewEntity();
    // The id is used again, yet the old handle must not find the new entity's records.
    EXPECT_EQ(second.Id, first.Id);
    // The new record reads 0, not the 5 that the earlier entity had.
    EXPECT_EQ(world.Healths.Add(second).Value, 0);
    EXPECT_FALSE(world.Healths.Has(first));
    EXPECT_FALSE(world.Deaths.Has(Entity{}));
    EXPECT_THAT([&] { world.Healths.Get(first); }, ThrowsMessage<std::out_of_range>(HasSubstr("has no Health")));
    EXPECT_THROW(world.Deaths.Add(first), std::out_of_range);
    EXPECT_THROW(world.Healths.Add(second), std::out_of_range);
}

TEST(Store, ARecordsOwnResetReplacesTheDefaultOne) {
    Aspect world;
    const Entity entity = world.Spawn(1);
    EXPECT_EQ(world.AllOrders.Add(entity).Duration, -1);
    world.AllOrders.Get(entity) = {.Duration = 3, .Kept = 4};
    world.AllOrders.Del(entity);
    EXPECT_EQ(world.AllOrders.GetOrAdd(entity).Duration, -1);
    // The 4 outlived the deletion: a type's own Reset decides alone what a reused record starts
    // with, and this one sets just Duration.
    EXPECT_EQ(world.AllOrders.Get(entity).Kept, 4);
}

TEST(Query, AWalkSurvivesChangesAndRecordsStayPut) {
    Aspect world;
    std::vector<Entity> entities;
    for (int i = 0; i < 40; ++i) entities.push_back(world.Spawn(i));
    const Health* address = &world.Healths.Get(entities[0]);

    std::vector<int> seen, even;
    for (const Entity entity : world.AliveIt) {
        const int index = world.Healths.Get(entity).Value;
        seen.push_back(index);
        // Indexes 2, 6, 10 and so on delete the next entity, while 0, 4, 8 mark it dead. Either
        // way the walk must skip it, so 0, 2, 4 up to 38 are seen. The cast to void lets both
        // branches have the same type.
        index % 4 ? world.DelEntity(entities[index + 1]) : void(world.Deaths.Add(entities[index + 1]));
        // Entities born during the walk are not visited in it; a 1000 in `seen` would give them
        // away.
        for (int i = 0; i < 10; ++i) world.Spawn(1000);
    }
    for (int i = 0; i < 40; i += 2) even.push_back(i);
    EXPECT_EQ(seen, even);
    EXPECT_EQ(address, &world.Healths.Get(entities[0]));
    // Of the first 40, 20 are left, and 20 visits spawned 10 each: 20 + 200 = 220.
    EXPECT_EQ(world.AliveIt.Count(), 220u);
}

struct Diary {
    void InjectFrom(const SystemList&) { Lines.push_back("inject"); }
    void Init(SystemList&) { Lines.push_back("hook"); }
    void Destroy() { Lines.push_back("unhook"); }
    std::vector<std::string> Lines;
};

class Writer : public System {
public:
    Writer(const SystemList& systems, std::string name) : System(systems), _name(std::move(name)) {}
    void Init() override { _diary.Lines.push_back("init " + _name); }
    void Run() override { _diary.Lines.push_back("run " + _name); }

private:
    // Looked up while the system is being constructed, so the service has to be in the list before
    // the system is added.
    Diary& _diary = Inject();
    std::string _name;
};

TEST(SystemList, InjectsServicesAndCallsHooksInListOrder) {
    Context context;
    Diary diary;
    SystemList systems(context);
    EXPECT_THAT([&] { systems.Add<Writer>("early"); }, ThrowsMessage<std::out_of_range>(HasSubstr("Diary")));
    // Hooks run at their place in the list, here between a and b. The diary is handed over three
    // times but is injected once, before the first Init.
    systems.AddServices(diary).Add<Writer>("a").AddInitHook(diary).Add<Writer>("b").AddDestroyHook(diary);
    systems.Init();
    systems.Run();
    systems.Destroy();
    EXPECT_THAT(diary.Lines, ElementsAre("inject", "init a", "hook", "init b", "run a", "run b", "unhook"));
}

}  // namespace
}  // namespace engine
