/*
 * Drags a simulated finger over the screen and checks which swipes are reported, and when a lock
 * message silences them. The touch service feeds the swipe service on the same object, whose
 * events the fixture collects. The lock depends on the battle's system list, which hooks the touch
 * service into its start and end.
 */
#include <gmock/gmock.h>

#include "engine/ecs/systems.hpp"
#include "game/data/messages.hpp"
#include "game/services/input/swipe_input_service.hpp"
#include "game/services/input/touch_input_service.hpp"
#include "game/toolkit/messenger.hpp"
#include "support/game_engine.hpp"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum SwipeDirection;

class InputTest : public testing::Test, public engine::Tracked {
protected:
    InputTest() {
        auto& swipe = _touch.GetObject().GetComponent<SwipeInputService>();
        swipe.Initialize(_touch);
        swipe.OnSwipe.Add(this, [this](SwipeDirection direction) { _swipes.push_back(direction); });
    }

    std::vector<SwipeDirection> Swipe(engine::Vec2 movement, float seconds = 0.1f) {
        const engine::Vec2 start(500, 900);
        _game.Drag(start, start + movement, seconds);
        // Hands over the swipes and empties the list, so a call reports nothing from an earlier
        // drag.
        return std::exchange(_swipes, {});
    }

    test::GameEngine _game;
    TouchInputService& _touch = _game.Make<TouchInputService>("App/Input");
    std::vector<SwipeDirection> _swipes;
};

TEST_F(InputTest, ASwipeIsLongAndFastAndNamedAgainstTheFinger) {
    EXPECT_THAT(Swipe({150, 0}), ElementsAre(Left));
    EXPECT_THAT(Swipe({-101, 0}), ElementsAre(Right));
    EXPECT_THAT(Swipe({110, -150}), ElementsAre(Up));
    EXPECT_THAT(Swipe({0, 150}), ElementsAre(Down));
    // On equal movement the horizontal axis wins. Length is judged along an axis: (100, 100) is
    // about 141 long yet too short, while 101 along x is enough.
    EXPECT_THAT(Swipe({120, 120}), ElementsAre(Left));
    EXPECT_THAT(Swipe({100, 100}), IsEmpty());
    EXPECT_THAT(Swipe({150, 0}, 0.3f), IsEmpty());
}

TEST_F(InputTest, TheLockHoldsOnlyWhileABattleRuns) {
    Messenger messenger;
    engine::SystemList battle(_game);
    battle.AddServices(messenger).AddInitHook(_touch).AddDestroyHook(_touch);
    std::vector<bool> locks;
    _touch.OnLockedInput.Add(this, [&](bool locked) { locks.push_back(locked); });

    // Sent before Init, so nobody listens yet.
    messenger.Pub(InputLock{true});
    battle.Init();
    EXPECT_THAT(locks, IsEmpty());

    messenger.Pub(InputLock{true});
    messenger.Pub(InputLock{true});
    EXPECT_THAT(Swipe({150, 0}), IsEmpty());

    // Ends the battle without an unlock message. The swipe below works again, and the third lock
    // is not heard, so the list still has two entries.
    battle.Destroy();
    messenger.Pub(InputLock{true});
    EXPECT_THAT(Swipe({150, 0}), ElementsAre(Left));
    EXPECT_THAT(locks, ElementsAre(true, true));
}

}  // namespace
}  // namespace game
