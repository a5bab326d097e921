/*
 * Plays a tween by position instead of by increments: Seek gets the time since the start, works
 * out the pass and the place in it, and ShowAt applies that to the value or hands it on to the
 * steps. A sequence drives its steps through the same Seek, each with its own local time.
 * Callbacks may end a tween or its root at any point, so both are checked again after calls that
 * can run them. The Tween handle changes the shared state through With.
 */
#include "engine/tween/tween.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/core/math.hpp"
#include "engine/tween/tween_state.hpp"

namespace engine {

using detail::TweenState;
using detail::UsableTime;

void TweenState::Seek(double time, const TweenState& root) {
    // Durations are floats: without the slack, a step could miss the end of the sequence that it closes.
    constexpr double Slack = 1e-5;
    time += Slack - Delay;
    if (IsFinished || IsOver() || time < 0) return;

    if (!std::exchange(IsStarted, true)) {
        // Prepare is used up here, so a later pass or Restart starts from the value that was read
        // first.
        if (Prepare) Show = std::exchange(Prepare, nullptr)();
        if (OnStart) OnStart();
        if (IsOver() || root.IsOver()) return;
    }

    // With Duration 2 and Loops 3, time 6 finishes: the pass is 2 and the position shown is the
    // full 2. A zero Duration finishes at once, even when looping forever.
    const bool finished = Duration == 0 || (Loops != Forever && time >= double(Duration) * Loops);
    const int pass = finished ? std::max(Loops, 1) - 1 : ToInt(time / Duration);
    if (pass != Pass) {
        // The pass being left is played to its end first, so that its late steps still complete
        // and run their callbacks before they are rewound.
        if (IsSequence) ShowAt(Duration, root);
        for (const Step& step : Steps) step.Tween->Rewind();
        Pass = pass;
    }
    ShowAt(finished ? Duration : float(time - Slack - double(pass) * Duration), root);

    if (!finished || IsOver() || root.IsOver()) return;
    // Set before the callback, so that a Restart inside OnComplete clears it again and
    // Tweens::Update keeps the tween.
    IsFinished = true;
    if (OnComplete) OnComplete();
}

void TweenState::ShowAt(float time, const TweenState& root) {
    if (Show) {
        const float progress = Duration > 0 ? time / Duration : 1;
        // Odd yo-yo passes mirror the progress before easing: 0.25 of the way into pass 1 is eased
        // as 0.75.
        Show(Evaluate(Ease, IsYoyo && Pass % 2 == 1 ? 1 - progress : progress));
    }
    // Steps are sorted by start, so a long frame runs their callbacks in order. A step still ahead
    // gets a negative time and ignores it; at time 1.5, one that starts at 1 gets 0.5.
    for (size_t i = 0; i < Steps.size() && !root.IsOver(); ++i) Steps[i].Tween->Seek(time - Steps[i].Start, root);
}

void TweenState::Rewind() {
    Elapsed = 0;
    Pass = 0;
    IsStarted = IsFinished = false;
    for (const Step& step : Steps) step.Tween->Rewind();
}

void TweenState::Add(float start, std::shared_ptr<TweenState> tween) {
    if (!IsSequence) throw std::logic_error("Only a sequence takes steps");
    if (tween->Loops == Forever) throw std::logic_error("A step of a sequence cannot loop for ever");
    tween->IsNested = true;
    start = UsableTime(start);
    // The length is read once, so the delay and loops of a step must be set before it is added.
    Duration = std::max(Duration, start + tween->Length());
    // Goes behind the steps with the same start, which keeps them in the order of adding.
    const auto later = std::ranges::upper_bound(Steps, start, {}, &Step::Start);
    Steps.insert(later, {start, std::move(tween)});
}

template <class Change>
Tween Tween::With(const Change& change) const {
    if (_state) change(*_state);
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    return With([&](TweenState& state) { state.Ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
    return With([&](TweenState& state) { state.Delay = UsableTime(seconds); });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return With([&](TweenState& state) {
        if (state.IsSequence && type == LoopType::Yoyo) throw std::logic_error("A sequence cannot yo-yo");
        // Zero counts as one pass. Two yo-yo passes go out and back, ending at the start value.
        state.Loops = count < 0 ? Forever : std::max(count, 1);
        state.IsYoyo = type == LoopType::Yoyo;
    });
}

Tween Tween::Unscaled() const {
    return With([](TweenState& state) { state.IsUnscaled = true; });
}

Tween Tween::LinkTo(const Tracked& owner) const {
    return With([&](TweenState& state) { state.Link = owner.Life(); });
}

Tween Tween::OnStart(std::function<void()> callback) const {
    return With([&](TweenState& state) { state.OnStart = std::move(callback); });
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    return With([&](TweenState& state) { state.OnComplete = std::move(callback); });
}

Tween Tween::Append(const Tween& tween) const {
    // The old Duration becomes the start, and Add then extends it. Appending 1 and then 2 seconds
    // puts the second step at 1 and makes Duration 3; a Join after that also starts at 1.
    return With([&](TweenState& state) { Insert(state.LastStepStart = state.Duration, tween); });
}

Tween Tween::Join(const Tween& tween) const {
    return With([&](TweenState& state) { Insert(state.LastStepStart, tween); });
}

Tween Tween::Insert(float time, const Tween& tween) const {
    return With([&](TweenState& state) { state.Add(time, tween._state->shared_from_this()); });
}

Tween Tween::AppendInterval(float seconds) const {
    return With([&](TweenState& state) {
        // A Join after an interval starts together with the interval, not after it.
        state.LastStepStart = state.Duration;
        state.Duration += UsableTime(seconds);
    });
}

Tween Tween::AppendCallback(std::function<void()> callback) const {
    return With([&](TweenState& state) { InsertCallback(state.LastStepStart = state.Duration, std::move(callback)); });
}

Tween Tween::InsertCallback(float time, std::function<void()> callback) const {
    return With([&](TweenState& state) {
        // The step has no length, so it completes in the Seek that starts it, and OnComplete
        // serves as the callback.
        auto step = std::make_shared<TweenState>();
        step->OnComplete = std::move(callback);
        state.Add(time, std::move(step));
    });
}

bool Tween::IsActive() const {
    return _state && !_state->IsOver() && !_state->IsFinished;
}

void Tween::Kill() const {
    With([](TweenState& state) { state.End(); });
}

void Tween::Pause() const {
    With([](TweenState& state) { state.IsPaused = true; });
}

// Works only while the state lives: Tweens::Update ends a finished tween, after which the handle
// changes nothing. The delay runs again too.
void Tween::Restart() const {
    With([](TweenState& state) {
        state.Rewind();
        state.IsPaused = false;
    });
}

}  // namespace engine
