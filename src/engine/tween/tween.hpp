#pragma once

#include <functional>

#include "engine/core/ease.hpp"
#include "engine/core/ref.hpp"

namespace engine {

namespace detail {
struct TweenState;
}

enum class LoopType { Restart, Yoyo };
inline constexpr int Forever = -1;

// A running tween or sequence (see Tweens). Dropping the handle does not stop it, and every
// operation on one that has ended does nothing.
class Tween {
public:
    Tween() = default;

    // OutQuad unless set.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    // `count` passes in all, or Forever. Only a single tween can yo-yo.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    // Goes on while the game is paused. Within a sequence, the sequence's setting holds.
    Tween Unscaled() const;
    // Also ends when this is destroyed.
    Tween LinkTo(const Tracked& owner) const;
    // Called when the delay is over.
    Tween OnStart(std::function<void()> callback) const;
    // Called when it has run to its end; not when it is killed.
    Tween OnComplete(std::function<void()> callback) const;

    // For sequences. The added tween belongs to the sequence from then on, and Tweens::Kill no longer reaches it.
    Tween Append(const Tween& tween) const;
    // Plays together with what was appended last.
    Tween Join(const Tween& tween) const;
    Tween Insert(float time, const Tween& tween) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(std::function<void()> callback) const;
    Tween InsertCallback(float time, std::function<void()> callback) const;

    bool IsActive() const;
    // Ends it where it stands.
    void Kill() const;
    void Pause() const;
    // Plays again from the beginning.
    void Restart() const;

private:
    friend class Tweens;
    explicit Tween(Ref<detail::TweenState> state) : _state(std::move(state)) {}

    template <class Change>
    Tween With(const Change& change) const;

    Ref<detail::TweenState> _state;
};

}  // namespace engine
