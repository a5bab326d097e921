/*
 * Tests the toolkit's plain parts without an engine: the service locator, the messenger, the state
 * machine, and the helpers for weighted draws and short numbers. Ear notes the values that reach
 * it and Step writes its calls to a shared string, so the tests can compare whole sequences and
 * not just end results.
 */
#include <gmock/gmock.h>

#include "game/toolkit/helper.hpp"
#include "game/toolkit/messenger.hpp"
#include "game/toolkit/qel_extensions.hpp"
#include "game/toolkit/state_machine.hpp"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Ping {
    int Value;
};

struct Ear : engine::Tracked, IService {
    // Changes its own copy after noting the value: if two handlers shared one message, the second
    // would hear 2 where the test expects 1.
    void Hear(Ping ping) { Heard.push_back(ping.Value++); }
    std::vector<int> Heard;
};

TEST(ServiceLocator, ReplacesSilentlyAndNamesWhatIsMissing) {
    ServiceLocator services;
    EXPECT_THAT([&] { services.Get<Ear>(); }, ThrowsMessage<std::out_of_range>(HasSubstr("Ear")));
    services.Make<Ear>();
    Ear& second = services.Make<Ear>();
    EXPECT_EQ(&services.Get<Ear>(), &second);
}

TEST(Messenger, UnsubRemovesOneEqualHandlerAndEachGetsItsOwnCopy) {
    Messenger bus;
    Ear ear, stranger;
    bus.Sub<Ping>(&ear, &Ear::Hear);
    bus.Sub<Ping>(&ear, &Ear::Hear);
    // Handlers are matched by owner as well as by method, so this removes nothing and Ping{1} is
    // still heard twice.
    bus.Unsub<Ping>(&stranger, &Ear::Hear);
    bus.Pub(Ping{1});
    bus.Unsub<Ping>(&ear, &Ear::Hear);
    bus.Pub(Ping{2});
    bus.Unsub<Ping>(&ear, &Ear::Hear);
    bus.Pub(Ping{3});
    EXPECT_THAT(ear.Heard, ElementsAre(1, 1, 2));
    EXPECT_EQ(bus.CallbacksCount(), 0);
}

TEST(Messenger, ANestedDeliveryCompletesFirstAndAFailureStopsTheRest) {
    Messenger bus;
    Ear ear;
    bus.Sub<Ping>(&ear, [&](Ping ping) {
        // The inner Ping{2} passes through the whole list before the outer Ping{1} gets to the
        // ear, hence the order 2, 1. Ping{3} never gets there, because this handler throws first.
        if (ping.Value == 1) bus.Pub(Ping{2});
        if (ping.Value == 3) throw std::runtime_error("deaf");
    });
    bus.Sub<Ping>(&ear, &Ear::Hear);
    bus.Pub(Ping{1});
    EXPECT_THROW(bus.Pub(Ping{3}), std::runtime_error);
    EXPECT_THAT(ear.Heard, ElementsAre(2, 1));
}

TEST(Messenger, ChangingTheListBeingDeliveredFailsEvenInTheLastHandler) {
    struct Quitter : engine::Tracked {
        void Quit(Ping) { Bus.Unsub<Ping>(this, &Quitter::Quit); }
        Messenger Bus;
    } quitter;
    quitter.Bus.Sub<Ping>(&quitter, &Quitter::Quit);
    // No handler is left to be skipped here, yet the removal is still reported.
    EXPECT_THAT([&] { quitter.Bus.Pub(Ping{}); }, ThrowsMessage<std::logic_error>(HasSubstr("Ping")));
}

template <char Name>
struct Step : IState {
    explicit Step(std::string& trace) : Trace(trace) {}
    void OnEnter() override { Trace += {'+', Name}; }
    void OnExit() override { Trace += {'-', Name}; }
    void Tick() override { Trace += {'.', Name}; }
    std::string& Trace;
};

TEST(StateMachine, TakesOneTransitionATickItsOwnFirstAndInOrder) {
    std::string trace;
    Step<'a'> a(trace);
    Step<'b'> b(trace);
    Step<'c'> c(trace);
    StateMachine machine;
    machine.AddAnyTransition(c, [] { return true; });
    machine.AddTransition(a, c, [] { return false; });
    machine.AddTransition(a, b, [] { return true; });
    // Its condition would leave a "!" in the trace, so a clean trace proves that the search
    // stopped at the transition to b.
    machine.AddTransition(a, c, [&] { return !(trace += "!").empty(); });
    EXPECT_THROW(machine.Tick(), std::logic_error);

    machine.SetState(a);
    for (int i = 0; i < 3; ++i) machine.Tick();
    // Each tick runs the state and then looks for a transition. The way from a to b wins over the
    // one from any state, though that was added first. In c the latter still holds, but leads to
    // the current state and causes no exit or entry.
    EXPECT_EQ(trace, "+a.a-a+b.b-b+c.c");
}

TEST(Helper, AWeightedDrawOnABoundaryGoesToTheLaterItem) {
    struct Item {
        float Weight() const { return Share; }
        float Share;
    };
    const std::vector<Item> items{{1}, {0}, {1}};
    // The weights 1, 0, 1 cover 0 to 1, nothing, and 1 to 2. A draw of 1 thus passes over the item
    // without weight, and a draw of the full 2 still finds the last item.
    for (const auto& [draw, index] : {std::pair{0.f, 0}, {0.99f, 0}, {1.f, 2}, {2.f, 2}}) {
        EXPECT_EQ(&Helper::PickByWeight(items, draw), &items[index]) << draw;
    }
    EXPECT_THROW(Helper::PickByWeight(std::vector<Item>{}, 0), std::out_of_range);
}

TEST(Helper, NumbersReadShort) {
    const std::pair<int, const char*> cases[] = {{9999, "9999"},  {10000, "10K"},  {999999, "999K"},
                                                 {1234567, "1M"}, {INT_MAX, "2B"}, {-20000, "-20000"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(QelExtensions::ToShortString(value), text);
    EXPECT_EQ(Helper::MoneyString(-5), "0");
    // As a float, 0.15 times 100 comes out just above 15, and the text must not show it.
    EXPECT_EQ(Helper::FloatText(0.15f * 100), "15");
}

}  // namespace
}  // namespace game
