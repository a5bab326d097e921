#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/tween/tween.hpp"

namespace engine::detail {

// A time that can be calculated with: not-a-number is none, and infinity is longer than any game.
inline float UsableTime(float seconds) {
    return seconds > 0 ? std::min(seconds, 1e9f) : 0;
}

// One tween, or a sequence of them. Only the tween library itself includes this.
struct TweenState : Tracked, std::enable_shared_from_this<TweenState> {
    struct Step {
        float Start;
        std::shared_ptr<TweenState> Tween;
    };

    // Plays up to this time since its start. `root` is the outermost sequence, which a callback may kill.
    void Seek(double time, const TweenState& root);
    void Rewind();
    void Add(float start, std::shared_ptr<TweenState> tween);

    float Length() const { return Delay + Duration * float(Loops); }
    bool IsOver() const { return !IsAlive() || Target.HasEnded() || Link.HasEnded(); }
    void End() { EndLife(); }

    Lifetime Target;
    Lifetime Link;
    // Reads the start value, once, and gives the function that shows an eased progress.
    std::function<std::function<void(float)>()> Prepare;
    std::function<void(float)> Show;
    std::function<void()> OnStart;
    std::function<void()> OnComplete;
    std::vector<Step> Steps;

    engine::Ease Ease = Ease::OutQuad;
    float Duration = 0;
    float Delay = 0;
    float LastStepStart = 0;
    int Loops = 1;
    bool IsYoyo = false;
    bool IsUnscaled = false;
    bool IsSequence = false;

    uint64_t BirthFrame = 0;
    double Elapsed = 0;
    int Pass = 0;
    bool IsNested = false;
    bool IsPaused = false;
    bool IsStarted = false;
    bool IsFinished = false;

private:
    void ShowAt(float time, const TweenState& root);
};

}  // namespace engine::detail
