#pragma once

#include <string>

#include "engine/scene/component.hpp"

namespace engine {
class JsonReader;
class Skeleton;
}  // namespace engine

namespace game {

// A status effect's object that is a skeleton.
class BaseBuffSkeletalAnimator : public engine::Component {
public:
    virtual void Show();
    // Loops from one second after the animation before it began.
    void Idle();
    void Hide();

protected:
    engine::Task<> DeactivateAfter(float seconds);

private:
    // The animations that it names must be its skeleton's.
    void CheckFields(const engine::JsonReader& fields) const override;

    engine::Ref<engine::Skeleton> _skeletalAnimator;
    std::string _show;
    std::string _idle;
    std::string _hide;

    ENGINE_FIELDS(BaseBuffSkeletalAnimator, engine::Component, _skeletalAnimator, _show, _idle, _hide);
};

// The mage's healing.
class HealingSkeletalView : public BaseBuffSkeletalAnimator {
public:
    // Without the flag it stays on until StopHealing.
    void PlayHealing(bool disableAfterShow);
    void StopHealing();

    ENGINE_FIELDS(HealingSkeletalView, BaseBuffSkeletalAnimator);
};

// The barrier of the mage's temporary health. Showing it calls off its ending.
class MirrorSkeletalView : public BaseBuffSkeletalAnimator {
public:
    void Show() override;
    void PlayDestroy();

private:
    engine::TaskHandle _disableRoutine;

    ENGINE_FIELDS(MirrorSkeletalView, BaseBuffSkeletalAnimator);
};

}  // namespace game
