/*
 * Plays tweens on one object against a clock that moves only when a test advances it. The fixture
 * cuts time into frames of 0.05 seconds and updates the tweens after each, so expected positions
 * are plain arithmetic on the elapsed time. Callbacks append letters to one shared string, which
 * records both which of them ran and in what order.
 */
#include <gmock/gmock.h>

#include "engine/core/clock.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/object.hpp"
#include "engine/tween/tweens.hpp"

namespace engine {
namespace {

class TweenTest : public testing::Test {
protected:
    void Run(float seconds) {
        // Rounding keeps a quotient that falls just short of a whole number, such as 11.9999, from
        // losing a frame.
        for (int i = RoundToInt(seconds / 0.05f); i > 0; --i) {
            _clock.Advance(0.05f);
            _tweens.Update();
        }
    }
    Tween MoveX(float x, float duration) { return _tweens.Move(_object, {x, 0, 0}, duration).SetEase(Ease::Linear); }
    float X() const { return _object.Position().x; }
    std::function<void()> Note(char letter) {
        return [this, letter] { _notes += letter; };
    }

    Context _context;
    Clock _clock;
    Log _log;
    Random _random{1};
    // Built from the clock, log and random source, which must stay declared above it because
    // members are initialised in declaration order.
    Tweens _tweens{_clock, _log, _random};
    Object _object{_context, "Object"};
    std::string _notes;
};

TEST_F(TweenTest, TakesItsStartValueAfterTheDelayAndEasesOutByDefault) {
    _tweens.Move(_object, {20, 0, 0}, 1).SetDelay(0.5f).OnStart(Note('s')).OnComplete(Note('c'));
    Run(0.4f);
    _object.SetPosition({10, 0, 0});
    EXPECT_EQ(_notes, "");
    Run(0.6f);
    // The move is half done, and easing out has by then covered 0.75 of the way from 10 to 20.
    EXPECT_NEAR(X(), 17.5f, 1e-3);
    Run(0.5f);
    EXPECT_EQ(X(), 20);
    EXPECT_EQ(_notes, "sc");
    EXPECT_EQ(_tweens.ActiveCount(), 0u);
}

TEST_F(TweenTest, OnlyUnscaledTweensGoOnInAPause) {
    _clock.SetScale(0);
    MoveX(10, 1);
    _tweens.Scale(_object, 2, 1).Unscaled();
    Run(1);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(_object.LocalScale(), Vec3(2));
}

TEST_F(TweenTest, AYoyoComesBack) {
    MoveX(10, 1).SetLoops(2, LoopType::Yoyo).OnComplete(Note('c'));
    Run(1.25f);
    EXPECT_NEAR(X(), 7.5f, 1e-3);
    Run(0.75f);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(_notes, "c");
}

TEST_F(TweenTest, ASequencePlaysEveryStepInOrderEvenAcrossOneLongFrame) {
    // One loop lasts 0.7 seconds: the first move runs from 0.1 to 0.3, the joined scale from 0.1
    // to 0.5, and the second move starts only after the longer of the two.
    _tweens.Sequence(_object)
        .AppendInterval(0.1f)
        .Append(MoveX(10, 0.2f).OnComplete(Note('b')))
        .Join(_tweens.Scale(_object, 2, 0.4f))
        .Append(MoveX(4, 0.2f))
        .AppendCallback(Note('c'))
        .InsertCallback(0, Note('a'))
        .SetLoops(Forever);
    // The sequence has to survive this, since all positions and notes below come from it.
    _tweens.Kill(_object);
    Run(0.6f);
    EXPECT_NEAR(X(), 7, 1e-3);
    EXPECT_EQ(_object.LocalScale(), Vec3(2));
    // A single frame from 0.6 to 0.9 ends 0.2 into the second loop. It must run c and then a on
    // the way, and the first move is again halfway from 0 to 10.
    _clock.Advance(0.3f);
    _tweens.Update();
    EXPECT_EQ(_notes, "abca");
    EXPECT_NEAR(X(), 5, 1e-3);
}

TEST_F(TweenTest, KillingAndLinksEndATweenWhereItStandsWithoutCompletingIt) {
    auto owner = std::make_unique<Tracked>();
    MoveX(10, 1).LinkTo(*owner).OnComplete(Note('l'));
    Run(0.5f);
    owner.reset();
    _tweens.Scale(_object, 2, 0.1f).OnComplete(Note('k'));
    _tweens.Kill(_object);
    Run(1);
    EXPECT_NEAR(X(), 5, 1e-3);
    EXPECT_EQ(_notes, "");
}

TEST_F(TweenTest, APathPassesThroughItsPointsAndAShakeEndsAtRest) {
    _tweens.Path(_object, {{0, 0, 0}, {50, 40, 0}, {100, 0, 0}}, 1).SetEase(Ease::Linear);
    _tweens.ShakeRotation(_object, 1, {.Strength = Vec3(10)});
    Run(0.5f);
    EXPECT_LT(glm::distance(_object.Position(), Vec3(50, 40, 0)), 6);
    EXPECT_NE(_object.LocalRotation(), NoRotation);
    Run(0.5f);
    EXPECT_EQ(_object.Position(), Vec3(100, 0, 0));
    EXPECT_EQ(_object.LocalRotation(), NoRotation);
}

TEST_F(TweenTest, TimesThatComeOfDividingByZeroDoNoHarm) {
    const float nan = std::nanf("");
    _tweens.Sequence(_object).AppendInterval(nan).Append(MoveX(4, 0.5f).SetDelay(nan)).OnComplete(Note('a'));
    Run(0.25f);
    // A delay or interval that is not a number counts as none, so the move is halfway after 0.25
    // seconds.
    EXPECT_NEAR(X(), 2, 1e-3);
    Run(0.25f);
    EXPECT_EQ(_notes, "a");

    // The move still plays, but the endless interval after it keeps b from ever being noted.
    _tweens.Sequence(_object).Append(MoveX(8, 0.5f)).AppendInterval(INFINITY).OnComplete(Note('b'));
    Run(1);
    EXPECT_EQ(X(), 8);
    EXPECT_EQ(_notes, "a");
}

}  // namespace
}  // namespace engine
